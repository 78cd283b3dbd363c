// SPDX-License-Identifier: GPL-3.0-or-later
// The page's store as a player's browser may leave it, set up through the browser's own
// IndexedDB before the page opens: at another version, without its stores or with one of them,
// holding something that is no file's bytes. The page starts whatever it holds; a file it cannot
// read is there but unreadable, as on the desktop: the defaults for the run, one line on the
// console, and never written over. A full quota is said once and loses nothing stored before;
// another tab may delete the store while the game plays.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { devices } from "@playwright/test";

import { cardFaceBytes, coreFirstTable, settingsBytes } from "./core.js";
import { chooseBack, chooseFromMenu, expectCoreTable, storedFiles } from "./driver.js";
import { expect, test } from "./fixtures.js";
import { bitmapFile } from "./pixels.js";

test.use({ timezoneId: "UTC" });

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const queens = path.join(top, "art/Queens.bmp");
const instant = new Date("2026-12-22T10:20:30.000Z");
const defaults = Array.from({ length: 10 }, (_, i) => ["Knock Me Off!", (i + 1) * 100]);
const settings = (name, autopause, dragCards) =>
  Array.from(settingsBytes(name, autopause, dragCards, defaults));
// A settings file of the player's own, with Autopause off.
const adas = settings("Ada", false, true);

// Opens a page of the site that runs no game, and there makes the store: `version`, and each
// object store named in `stores` with its entries, an array standing for bytes.
async function makeStore(page, site, { version, stores }) {
  await page.goto(`${site}no-game`);
  await page.evaluate(({ version, stores }) => new Promise((resolve, reject) => {
    const opening = indexedDB.open("tarvine", version);
    opening.onupgradeneeded = () => {
      for (const [name, entries] of Object.entries(stores)) {
        const store = opening.result.createObjectStore(name);
        for (const [key, value] of Object.entries(entries)) {
          store.put(Array.isArray(value) ? new Uint8Array(value) : value, key);
        }
      }
    };
    opening.onsuccess = () => {
      opening.result.close();
      resolve();
    };
    opening.onerror = () => reject(opening.error);
  }), { version, stores });
}

// The lines the page writes to the console about files it could not read.
function unreadableLines(page) {
  const lines = [];
  page.on("console", (message) => {
    if (message.text().includes("could not be read")) lines.push(message.text());
  });
  return lines;
}

const stores = [
  {
    what: "at a later version, with its stores",
    store: { version: 3, stores: { files: { "tarvine2.dat": adas }, pictures: {} } },
    autopause: false,
    kept: { "tarvine2.dat": settings("Ada", false, false) },
  },
  {
    what: "at version 1 without its stores",
    store: { version: 1, stores: {} },
    autopause: true,
    kept: { "tarvine2.dat": settings("New Player", true, false) },
  },
  {
    what: "with its files alone",
    store: { version: 1, stores: { files: { "tarvine2.dat": adas } } },
    autopause: false,
    kept: { "tarvine2.dat": settings("Ada", false, false) },
  },
  {
    what: "with its pictures alone",
    store: { version: 1, stores: { pictures: { "Other.bmp": [1, 2, 3] } } },
    autopause: true,
    kept: { "tarvine2.dat": settings("New Player", true, false) },
  },
  {
    what: "with the settings file stored as a number",
    store: { version: 1, stores: { files: { "tarvine2.dat": 5 }, pictures: {} } },
    autopause: true,
    unreadable: ["tarvine2.dat"],
    kept: { "tarvine2.dat": 5 },
  },
  {
    what: "with the card back's file stored as a text",
    store: { version: 1, stores: { files: { "cardface.dat": "Queens.bmp" }, pictures: {} } },
    autopause: true,
    unreadable: ["cardface.dat"],
    kept: { "tarvine2.dat": settings("New Player", true, false) },
  },
];

for (const { what, store, autopause, unreadable = [], kept } of stores) {
  test(`the page starts with its store ${what}`, async ({ page, site }) => {
    await makeStore(page, site, store);
    const lines = unreadableLines(page);
    await page.clock.setFixedTime(instant);
    await page.goto(site);
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await expectCoreTable(page, coreFirstTable("10:20:30.00"), "the table with its own back");
    await expect(page.locator("#Autopause1"))
      .toHaveAttribute("aria-checked", String(autopause));
    expect(lines.length, lines.join("\n")).toBe(unreadable.length);
    for (const [i, name] of unreadable.entries()) expect(lines[i]).toContain(name);

    // A changed option, then a chosen back, each stored in turn: once the back is, the option's
    // file is as it will stay.
    await chooseFromMenu(page, "Options1", "DragCards");
    await chooseBack(page, queens);
    await expect.poll(async () => Object.keys((await storedFiles(page)).pictures))
      .toContain("Queens.bmp");
    expect((await storedFiles(page, ["files"])).files).toEqual({
      ...kept,
      "cardface.dat": Array.from(cardFaceBytes("Queens.bmp")),
    });
  });
}

// Another tab, of a page that never lets go, holds the store at version 1 without its object
// stores, so they cannot be added: the page starts all the same, both data files unreadable for
// the run, and the back then chosen is kept once that tab has gone.
test("the page starts while another tab holds its store", async ({ page, context, site }) => {
  const holder = await context.newPage();
  await makeStore(holder, site, { version: 1, stores: {} });
  await holder.evaluate(() => new Promise((resolve) => {
    const opening = indexedDB.open("tarvine");
    opening.onsuccess = () => {
      window.held = opening.result;
      resolve();
    };
  }));
  const lines = unreadableLines(page);
  await page.clock.setFixedTime(instant);
  await page.goto(site);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  expect(lines.length, lines.join("\n")).toBe(2);
  for (const [i, name] of ["cardface.dat", "tarvine2.dat"].entries()) {
    expect(lines[i]).toContain(name);
  }
  await chooseBack(page, queens);

  await holder.close();
  await expect.poll(async () => storedFiles(page)).toEqual({
    files: { "cardface.dat": Array.from(cardFaceBytes("Queens.bmp")) },
    pictures: { "Queens.bmp": Array.from(readFileSync(queens)) },
  });
  await expect(page.getByRole("alert")).toBeHidden();
  await page.reload();
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  await expectCoreTable(page, coreFirstTable("10:20:30.00", queens), "the table with the back");
});

test("a full quota is said once and loses nothing stored before", async ({
  page, context, site,
}) => {
  const dir = mkdtempSync(path.join(tmpdir(), "tarvine-quota-"));
  try {
    const large = path.join(dir, "large.bmp");
    writeFileSync(large, bitmapFile(800, 800));
    await page.goto(`${site}no-game`);
    const browser = await context.newCDPSession(page);
    await browser.send("Storage.overrideQuotaForOrigin",
                       { origin: new URL(site).origin, quotaSize: 1 << 20 });
    const refusals = [];
    page.on("console", (message) => {
      if (message.type() === "error") refusals.push(message.text());
    });
    await page.clock.setFixedTime(instant);
    await page.goto(site);
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await chooseFromMenu(page, "Options1", "DragCards");
    const before = { "tarvine2.dat": settings("New Player", true, false) };
    await expect.poll(async () => (await storedFiles(page)).files).toEqual(before);

    const notice = page.getByRole("alert");
    await expect(notice).toBeHidden();
    await chooseBack(page, large);
    await expect(notice).toBeVisible();
    await expect(notice).toContainText("The browser refused to keep the game's files");
    await page.screenshot({ path: test.info().outputPath("refused.png") });
    expect(await storedFiles(page)).toEqual({ files: before, pictures: {} });
    // Its button is the notice's own: the table under it takes no press, which with Drag Cards
    // unticked would pick up the reserve's cards there.
    await notice.getByRole("button", { name: "OK" }).click();
    await expect(notice).toBeHidden();
    await expect(page.locator("#TempPic")).toBeHidden();

    // Refused again, the player is not told again.
    const seen = refusals.length;
    await chooseBack(page, large);
    await expect.poll(() => refusals.length).toBeGreaterThan(seen);
    await expect(notice).toBeHidden();

    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await expect(page.locator("#DragCards")).toHaveAttribute("aria-checked", "false");
    await expectCoreTable(page, coreFirstTable("10:20:30.00"), "the table with its own back");
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// On a phone the notice fits across the table and its button is a finger's size.
test.describe("on a phone", () => {
  const { defaultBrowserType, ...phone } = devices["Pixel 5"];
  test.use(phone);

  test("the refusal's notice is a finger's size", async ({ page, context, site }) => {
    await page.goto(`${site}no-game`);
    const browser = await context.newCDPSession(page);
    await browser.send("Storage.overrideQuotaForOrigin",
                       { origin: new URL(site).origin, quotaSize: 1 << 16 });
    await page.goto(site);
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    await page.locator("#Options1").tap();
    await page.locator("#DragCards").tap();
    const notice = page.getByRole("alert");
    await expect(notice).toBeVisible();
    const box = await notice.boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(phone.viewport.width);
    const ok = await notice.getByRole("button", { name: "OK" }).boundingBox();
    expect(Math.min(ok.width, ok.height)).toBeGreaterThanOrEqual(44);
    await notice.getByRole("button", { name: "OK" }).tap();
    await expect(notice).toBeHidden();
  });
});

test("another tab deletes the store while the game plays", async ({ page, context, site }) => {
  await page.goto(site);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  await chooseFromMenu(page, "Options1", "DragCards");
  await expect.poll(async () => (await storedFiles(page)).files)
    .toEqual({ "tarvine2.dat": settings("New Player", true, false) });

  const other = await context.newPage();
  await other.goto(`${site}no-game`);
  const deleting = await other.evaluate(() => new Promise((resolve) => {
    const deletion = indexedDB.deleteDatabase("tarvine");
    deletion.onblocked = () => resolve("blocked");
    deletion.onsuccess = () => resolve("deleted");
    deletion.onerror = () => resolve(String(deletion.error));
  }));
  expect(deleting).toBe("deleted");
  await other.close();

  // The next file the game writes is stored anew.
  await chooseFromMenu(page, "Options1", "Autopause1");
  await expect.poll(async () => storedFiles(page))
    .toEqual({ files: { "tarvine2.dat": settings("New Player", false, false) }, pictures: {} });
});
