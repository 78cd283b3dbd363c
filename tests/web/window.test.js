// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window fills the browser's below the menu bar and follows its size, never below the
// desktop window's minimum client area of 370 x 378, where the page scrolls instead.
import { expect, test } from "./fixtures.js";

const sizes = [
  { browser: [640, 520], client: [640, 499] },
  { browser: [300, 300], client: [370, 378] },
  { browser: [380, 700], client: [380, 679] },
  { browser: [401, 429], client: [401, 408] },
];

test("the client area follows the browser's window", async ({ page, openGame }) => {
  await openGame(new Date("2026-12-22T10:20:30.000Z"));
  for (const { browser: [width, height], client } of sizes) {
    await page.setViewportSize({ width, height });
    const shown = () => page.evaluate(() => {
      const area = document.getElementById("client");
      const canvas = document.getElementById("Base");
      return [area.offsetWidth, area.offsetHeight, canvas.width, canvas.height];
    });
    // The table's canvas holds the client area but its status line of 21 rows, and the menu
    // bar's 21 rows over it: as high as the client area.
    await expect.poll(shown, { message: `${width} x ${height}` })
      .toEqual([...client, ...client]);
  }
});
