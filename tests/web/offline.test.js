// SPDX-License-Identifier: GPL-3.0-or-later
// The page once opened starts without a network: the browser set offline and the page reloaded
// shows the game, its table drawn; a new version replaces the stored one; and the page names
// its manifest, whose icons are served.
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { serve } from "../../web/serve.mjs";
import { expectCoreTable } from "./driver.js";
import { coreFirstTable, expect, test } from "./fixtures.js";

test.use({ timezoneId: "UTC" });

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const pageDir = process.env.TARVINE_WEB_PAGE ?? path.join(top, "build-web/page");

test("the page reloads without a network after a first visit", async ({ page, context, openGame }) => {
  await openGame(new Date("2026-12-22T10:20:30.000Z"));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  await expectCoreTable(page, coreFirstTable("10:20:30.00"), "offline");
  // Help's pages were kept too.
  const help = await page.evaluate(async () => (await fetch("help/index.html")).status);
  expect(help).toBe(200);
});

test("the manifest names the game, its colour and its icons", async ({ page, openGame }) => {
  await openGame(new Date("2026-12-22T10:20:30.000Z"));
  const manifest = await page.evaluate(async () => {
    const href = document.querySelector("link[rel=manifest]").href;
    const read = await (await fetch(href)).json();
    const icons = [];
    for (const icon of read.icons) {
      const image = new Image();
      image.src = new URL(icon.src, href).href;
      await image.decode();
      icons.push([icon.sizes, `${image.naturalWidth}x${image.naturalHeight}`]);
    }
    return { name: read.name, theme: read.theme_color, icons };
  });
  expect(manifest.name).toBe("Tarvine");
  expect(manifest.theme).toBe("#008000");
  for (const [declared, drawn] of manifest.icons) expect(drawn).toBe(declared);
});

// A new version of the page, built into a copy of the served folder while a tab has the old
// one: the next start stores it, and the start after that, offline, shows it.
test("a new version replaces the stored page at the next start", async ({ browser }) => {
  const dir = mkdtempSync(path.join(tmpdir(), "tarvine-page-"));
  cpSync(pageDir, dir, { recursive: true });
  const { server, url } = await serve(dir);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await page.evaluate(() => navigator.serviceWorker.ready);
    const stores = () => page.evaluate(() => caches.keys());
    const [first] = await stores();

    // The new version: its style gives the page another background; the build writes the
    // worker for it anew.
    appendFileSync(path.join(dir, "style.css"), "\nhtml { background: rgb(1, 2, 3); }\n");
    const worker = readFileSync(path.join(dir, "service-worker.js"), "utf8");
    const files = JSON.parse(/const files = (\[.*\]);/.exec(worker)[1]).filter((f) => f !== "./");
    execFileSync("cmake", [`-DPAGE_DIR=${dir}`, `-DFILES=${files.join(";")}`,
                           `-DTEMPLATE=${path.join(top, "web/worker/service-worker.js.in")}`,
                           `-DOUTPUT=${path.join(dir, "service-worker.js")}`,
                           "-P", path.join(top, "web/worker/write.cmake")]);

    const background = () => page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    // The start asks for the worker anew; the new one, once active, has the only store.
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing ?? registration.waiting;
      if (!worker) return;
      await new Promise((active) => {
        const check = () => worker.state === "activated" && active();
        worker.addEventListener("statechange", check);
        check();
      });
    });
    expect(await stores()).toEqual([expect.not.stringMatching(first)]);
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    expect(await background()).toBe("rgb(1, 2, 3)");
  } finally {
    await context.close();
    await new Promise((done) => server.close(done));
    rmSync(dir, { recursive: true, force: true });
  }
});
