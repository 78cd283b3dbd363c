// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test stands on: the built page served on 127.0.0.1, and the core's own
// drawing of a first deal, from the native build.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { test as base, expect } from "@playwright/test";

import { serve } from "../../web/serve.mjs";
import { readPng, readPpm } from "./pixels.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const pageDir = process.env.TARVINE_WEB_PAGE ?? path.join(top, "build-web/page");
const firstTable = process.env.TARVINE_FIRST_TABLE ?? path.join(top, "build/tests/web/first_table");

// Base after a start-up at a time of day written HH:MM:SS.cc, as the desktop game draws it.
export function coreFirstTable(timeOfDay) {
  return readPpm(execFileSync(firstTable, [timeOfDay], { maxBuffer: 1 << 24 }));
}

// Opens the page with its clock standing at `instant` and waits until the table is drawn.
async function openGame(page, site, instant) {
  await page.clock.setFixedTime(instant);
  await page.goto(site);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
}

// The device pixels of the whole page, and where the table's canvas lies among them.
async function screenWithTable(page) {
  const box = await page.locator("#Base").evaluate((canvas) => {
    const r = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    return { x: r.x * ratio, y: r.y * ratio, width: r.width * ratio, height: r.height * ratio };
  });
  return { screen: readPng(await page.screenshot({ fullPage: true })), box };
}

export const test = base.extend({
  site: [
    async ({}, use) => {
      const { server, url } = await serve(pageDir);
      await use(url);
      await new Promise((done) => server.close(done));
    },
    { scope: "worker" },
  ],
  openGame: async ({ page, site }, use) => {
    await use((instant) => openGame(page, site, instant));
  },
  screenWithTable: async ({ page }, use) => {
    await use(() => screenWithTable(page));
  },
});

export { expect };
