// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window fills the browser's below the menu bar and follows its size, never below the
// desktop window's minimum client area of 370 x 378, where the page scrolls instead. From the
// minimum up the page is the window's size and no larger, at every device pixel ratio: in a
// browser that shows its scrollbars, as a Linux desktop's do, none shows and covers the table or
// the status line.
import { chromiumArgs, chromiumPath } from "./browser.js";
import { coreFirstTable, expect, test } from "./fixtures.js";
import { pageFit, panelEdges } from "./in_page.js";
import { compareScaled, firstOffEdge } from "./pixels.js";

test.use({
  launchOptions: {
    executablePath: chromiumPath(),
    args: chromiumArgs,
    ignoreDefaultArgs: ["--hide-scrollbars"],
  },
});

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

// The client area in table pixels for a browser's window in CSS pixels: as many whole table
// pixels (the ratio's nearest whole number of device pixels) as the window holds below the bar,
// the last cut where the window ends within one.
const windows = [
  { browser: [370, 399], ratio: 1, client: [370, 378] },
  { browser: [480, 602], ratio: 1, client: [480, 581] },
  { browser: [800, 600], ratio: 1, client: [800, 579] },
  { browser: [1280, 900], ratio: 1, client: [1280, 879] },
  { browser: [480, 602], ratio: 1.25, client: [600, 731] },
  { browser: [800, 600], ratio: 1.5, client: [600, 429] },
  { browser: [370, 399], ratio: 2, client: [370, 378] },
  { browser: [1280, 900], ratio: 2, client: [1280, 879] },
];

for (const { browser: [width, height], ratio, client } of windows) {
  test.describe(`a window of ${width} x ${height} at a device pixel ratio of ${ratio}`, () => {
    test.use({ deviceScaleFactor: ratio, timezoneId: "UTC", viewport: { width, height } });

    test("holds the page and shows the core's table and status line", async ({
      page,
      openGame,
      screenWithTable,
    }) => {
      await openGame(new Date("2026-12-22T10:20:30.000Z"));
      await expect.poll(() => page.evaluate(() => {
        const canvas = document.getElementById("Base");
        return [canvas.width, canvas.height];
      })).toEqual(client);
      const fit = await page.evaluate(pageFit);
      expect(fit.inside, "the room inside the scrollbars").toEqual(fit.window);
      expect(fit.scrolled, "the page's size").toEqual(fit.window);
      const edges = await page.evaluate(panelEdges);

      const scale = Math.max(1, Math.round(ratio));
      const bar = 21 * scale;
      const { screen, buttons } = await screenWithTable({ fullPage: false });
      const table = [client[0], client[1] - 21];
      const core = coreFirstTable("10:20:30.00", null, client);
      const { first } = compareScaled(screen, { x: 0, y: bar }, scale, core, ...table, buttons);
      expect(first, "the table").toBeNull();
      const top = bar + table[1] * scale;
      // Where the ratio is not whole the browser smooths the frame's edges into the pixels
      // beside them (the status line's place and edges in CSS pixels are seldom lengths its
      // layout can hold exactly); there the page's size alone tells that no scrollbar covers it.
      if (Number.isInteger(ratio)) {
        const edge = firstOffEdge(screen, top, client[0] * scale, 21 * scale, scale, edges);
        expect(edge, "the status line").toBeNull();
      }
    });
  });
}
