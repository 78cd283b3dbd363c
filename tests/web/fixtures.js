// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test stands on: the built page served on 127.0.0.1 in a browser window the
// size of the desktop window's client area and menu bar, and the page's table and files read.
import path from "node:path";
import { fileURLToPath } from "node:url";

import { test as base, expect } from "@playwright/test";

import { serve } from "../../web/serve.mjs";
import { tableButtons } from "./in_page.js";
import { readPng } from "./pixels.js";

import { places } from "./core.js";

export { coreFirstTable } from "./core.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const pageDir = process.env.TARVINE_WEB_PAGE ?? path.join(top, "build-web/page");

// The page's menu bar, in table pixels (web/page/dom.js).
const menuBar = 21;

// The game's window fills the browser's: the client area the desktop window starts with, below
// the menu bar, in CSS pixels of a table pixel's size; where that is no whole number of CSS
// pixels, the window is the next larger one.
export function windowFor(ratio) {
  const pixel = Math.max(1, Math.round(ratio)) / ratio;
  return { width: Math.ceil(places.clientWidth * pixel),
           height: Math.ceil((places.clientHeight + menuBar) * pixel) };
}

// Opens the page with its clock standing at `instant` and waits until the table is drawn. With
// `ticking: false` the page's timers run only as the test lets them (page.clock.runFor); with a
// `hash`, the address ends in it.
async function openGame(page, site, instant, { ticking = true, hash = "" } = {}) {
  if (ticking) {
    await page.clock.setFixedTime(instant);
  } else {
    await page.clock.install({ time: new Date(instant.getTime() - 1000) });
    await page.clock.pauseAt(instant);
  }
  await page.goto(site + hash);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
}

// The device pixels of the whole page (or of the window alone, scrollbars and all), where the
// table's canvas lies among them, and the buttons over the table, in table pixels, each with a
// pixel around it where the browser may smooth its edge.
async function screenWithTable(page, { fullPage = true } = {}) {
  const box = await page.locator("#Base").evaluate((canvas) => {
    const r = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    return { x: r.x * ratio, y: r.y * ratio, width: r.width * ratio, height: r.height * ratio };
  });
  const buttons = await page.evaluate(tableButtons);
  return { screen: readPng(await page.screenshot({ fullPage })), box, buttons };
}

export const test = base.extend({
  site: [
    // Playwright reads a fixture's fixtures from its first parameter's pattern: here, none.
    // eslint-disable-next-line no-empty-pattern
    async ({}, use) => {
      const { server, url } = await serve(pageDir);
      await use(url);
      await new Promise((done) => server.close(done));
    },
    { scope: "worker" },
  ],
  openGame: async ({ page, site }, use) => {
    await use((instant, options) => openGame(page, site, instant, options));
  },
  screenWithTable: async ({ page }, use) => {
    await use((options) => screenWithTable(page, options));
  },
});

export { expect };
