// SPDX-License-Identifier: GPL-3.0-or-later
// The page in WebKit, the engine of every browser on an iPhone (here WebKitGTK, driven over
// WebDriver): the first table pixel for pixel as the core draws it, the page no larger than the
// window at the sizes players bring, a phone's at its ratio of 3 among them; a move by drag and
// one by clicks; the files kept over a reload; a second tab refused. The browser's clock stands
// still at one instant, as the core's tables are drawn for; its timers run.
import assert from "node:assert/strict";
import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { isDeepStrictEqual } from "node:util";

import { serve } from "../../../web/serve.mjs";
import { coreFirstTable, places, settingsBytes, solvedDeal } from "../core.js";
import { pilePoint } from "../driver.js";
import { clientPlace, pageFit, panelEdges, storedIn, tableButtons, tableImage }
  from "../in_page.js";
import { compareScaled, firstOffEdge, readPng } from "../pixels.js";
import { Session, startDriver } from "./webdriver.js";

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = process.env.TARVINE_WEB_PAGE ?? path.join(here, "../../../build-web/page");
const instant = "2026-12-22 10:20:30";
const timeOfDay = "10:20:30.00";
const defaults = Array.from({ length: 10 }, (_, i) => ["Knock Me Off!", (i + 1) * 100]);

// The device pixel ratios the browser is started at (GTK's scale, a whole number), one driver
// for each.
const ratios = [1, 3];
const drivers = new Map();
let site;
let server;
before(async () => {
  ({ server, url: site } = await serve(pageDir));
  // The wall clock stands still for the browser, which reads the time of day at start-up; its
  // timers, on the monotonic clock, run. The clock is preloaded, not set by the faketime
  // command: ended by a signal, as the driver is, that command leaves its semaphore behind,
  // and a later one given the same process id then fails to start.
  const clock = clockLibrary();
  for (const ratio of ratios) {
    drivers.set(ratio, await startDriver(["WebKitWebDriver"], {
      ...process.env, TZ: "UTC", LD_PRELOAD: clock, FAKETIME: instant,
      FAKETIME_DONT_FAKE_MONOTONIC: "1", GDK_SCALE: String(ratio),
    }));
  }
});
after(async () => {
  for (const driver of drivers.values()) await driver.stop();
  await new Promise((done) => server?.close(done));
});

// libfaketime, in the system's library folder for its architecture.
function clockLibrary() {
  const found = readdirSync("/usr/lib").map((arch) => `/usr/lib/${arch}/faketime/libfaketime.so.1`)
    .find((file) => existsSync(file));
  assert.ok(found, "libfaketime is not installed");
  return found;
}

// A session whose window is `width` x `height` CSS pixels at that device pixel ratio, the game
// started in it.
async function openGame(width, height, ratio = 1) {
  const session = await Session.start(drivers.get(ratio).base, {
    "webkitgtk:browserOptions": { binary: path.join(here, "browser.py"), args: ["--automation"] },
  });
  await session.size(width, height);
  await session.go(site);
  await session.until("the game", () => (document.body.dataset.ready === "true" || null));
  return session;
}

async function canvasTable(session) {
  const url = await session.run(tableImage);
  return readPng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
}

// Waits until `check` of what the page shows gives null (the page may take a frame or two to
// draw what it holds), then fails with what it last gave. `shown` reads it from the page.
async function expectShown(what, shown, check) {
  let found;
  for (let tries = 0; tries < 40; ++tries) {
    found = check(await shown());
    if (found === null) return;
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  assert.fail(`${what}: ${found}`);
}

// The canvas holds the core's table, pixel for pixel.
function expectTable(session, core, what) {
  return expectShown(what, () => canvasTable(session), (shown) => {
    const { clientWidth, tableBottom } = places;
    if (shown.width !== clientWidth || shown.height !== tableBottom) {
      return `${shown.width} x ${shown.height}`;
    }
    return compareScaled(shown, { x: 0, y: 0 }, 1, core, clientWidth, tableBottom).first;
  });
}

// Where client point (x, y) is on the page, in CSS pixels.
async function pagePoint(session, [x, y]) {
  const { left, top, pixel } = await session.run(clientPlace);
  return [left + (x + 0.5) * pixel, top + (y + 0.5) * pixel];
}

// Six points along the way from `a` to `b`, `b` the last.
const along = (a, b) => Array.from({ length: 6 }, (_, i) =>
  [a[0] + ((b[0] - a[0]) * (i + 1)) / 6, a[1] + ((b[1] - a[1]) * (i + 1)) / 6]);

// The client area for each window, in table pixels: the window's less the menu bar's 21 rows,
// a table pixel as many device pixels as the ratio.
const windows = [
  { browser: [401, 429], client: [401, 408] },
  { browser: [480, 602], client: [480, 581] },
  { browser: [800, 600], client: [800, 579] },
  { browser: [1280, 900], client: [1280, 879] },
  { what: "a phone's", browser: [390, 844], ratio: 3, client: [390, 823] },
];

test("the first table in each window, the page the window's size", async () => {
  for (const ratio of ratios) {
    const session = await openGame(401, 429, ratio);
    try {
      for (const { what, browser: [width, height], client } of windows.filter(
        (shown) => (shown.ratio ?? 1) === ratio)) {
        const name = `${what ?? "a"} window of ${width} x ${height} at a ratio of ${ratio}`;
        await session.size(width, height);
        await session.until(`${name}: the client area`, (size) => {
          const canvas = document.getElementById("Base");
          return canvas.width === size[0] && canvas.height === size[1] ? true : null;
        }, client);
        const fit = await session.run(pageFit);
        assert.deepEqual(fit.window, [width, height], `${name}: the viewport`);
        assert.deepEqual(fit.inside, fit.window, `${name}: the room inside the scrollbars`);
        assert.deepEqual(fit.scrolled, fit.window, `${name}: the page's size`);

        const buttons = await session.run(tableButtons);
        const edges = await session.run(panelEdges);
        const core = coreFirstTable(timeOfDay, null, client);
        const [tableWidth, tableHeight] = [client[0], client[1] - 21];
        const bar = 21 * ratio;
        await expectShown(`${name}: the table and the status line`, () => session.screenshot(),
                          (screen) => compareScaled(screen, { x: 0, y: bar }, ratio, core,
                                                    tableWidth, tableHeight, buttons).first ??
                            firstOffEdge(screen, bar + tableHeight * ratio, client[0] * ratio,
                                         bar, ratio, edges));
      }
    } finally {
      await session.end();
    }
  }
});

test("a move by drag, one by clicks, the files kept over a reload", async () => {
  const deal = solvedDeal(timeOfDay);
  const session = await openGame(401, 429);
  try {
    await expectTable(session, deal.tables[0], "the deal");
    const [drag, clicks] = deal.moves;
    const from = await pagePoint(session, pilePoint(drag.pick));
    const to = await pagePoint(session, pilePoint(drag.place));
    await session.pointer([from, "down", ...along(from, to), "up"]);
    await expectTable(session, deal.tables[1], "after the drag");

    await session.click("#Options1");
    await session.click("#DragCards");
    const pick = await pagePoint(session, pilePoint(clicks.pick));
    const place = await pagePoint(session, pilePoint(clicks.place));
    await session.pointer([pick, "down", "up", ...along(pick, place), "down", "up"]);
    await expectTable(session, deal.tables[2], "after the clicks");

    const want = { "tarvine2.dat": Array.from(settingsBytes("New Player", true, false, defaults)) };
    const stored = () => session.run(storedIn, ["files"]);
    const holding = ({ files }) => (isDeepStrictEqual(files, want) ? null : JSON.stringify(files));
    await expectShown("the options stored", stored, holding);
    await session.reload();
    await session.until("the game again", () => (document.body.dataset.ready === "true" || null));
    assert.deepEqual((await stored()).files, want, "the options after the reload");
    assert.equal(await session.run(() => document.getElementById("DragCards").ariaChecked),
                 "false", "Drag Cards after the reload");
    await expectTable(session, deal.tables[0], "the deal after the reload");
  } finally {
    await session.end();
  }
});

test("a second tab is refused while the first plays", async () => {
  const session = await openGame(401, 429);
  try {
    await session.newWindow();
    await session.go(site);
    const refused = await session.until("the refusal", () => (
      document.body.dataset.ready === "refused"
        ? [document.body.innerText.trim(), document.getElementById("Form1").hidden] : null));
    assert.deepEqual(refused, ["Tarvine is already open in another tab.", true]);
  } finally {
    await session.end();
  }
});
