// SPDX-License-Identifier: GPL-3.0-or-later
// The page's table: the first deal for the page's clock, drawn pixel for pixel as the core
// draws it, and crisp at every device pixel ratio.
import { coreFirstTable, expect, test, windowFor } from "./fixtures.js";
import { compareScaled } from "./pixels.js";

// The table on the screen must be the core's table, each table pixel a square of `scale` device
// pixels, below the menu bar's 21 and but for the buttons over it. The table's logical size is
// 401 x 387 (the client area's 401 x 408 less the status line; `client` where the window holds
// more), its canvas 21 rows taller, which the bar covers; where the ratio is not whole, the
// layout's box may miss the device pixel by a fraction, which the browser snaps away.
async function expectTable(screenWithTable, scale, core, client = [401, 408]) {
  const { screen, box, buttons } = await screenWithTable();
  expect([box.x, box.y]).toEqual([0, 0]);
  expect(box.width).toBeCloseTo(client[0] * scale, 1);
  expect(box.height).toBeCloseTo(client[1] * scale, 1);
  const origin = { x: 0, y: 21 * scale };
  const { differing, first } = compareScaled(screen, origin, scale, core, 401, 387, buttons);
  expect(first).toBeNull();
  expect(differing).toBe(0);
}

// The page reads the local time of day, to the hundredth, as the desktop game does: the zones
// put the local time away from the universal one (by hours, and by half an hour), and the
// milliseconds must be cut to hundredths, not rounded.
const clocks = [
  { zone: "Asia/Kolkata", instant: "2026-12-22T04:50:30.789Z", local: "10:20:30.78" },
  { zone: "UTC", instant: "2026-06-01T00:00:00.000Z", local: "00:00:00.00" },
  { zone: "America/New_York", instant: "2026-07-01T03:59:59.999Z", local: "23:59:59.99" },
];

for (const { zone, instant, local } of clocks) {
  test.describe(`a start-up at ${local} local time (${zone})`, () => {
    test.use({ timezoneId: zone });

    test("shows the core's first table", async ({ openGame, screenWithTable }) => {
      await openGame(new Date(instant));
      await expectTable(screenWithTable, 1, coreFirstTable(local));
    });
  });
}

// The nearest whole number of device pixels to the ratio, at least one, makes a table pixel; at
// 1.25 the desktop window's height is no whole number of CSS pixels, and the next larger window
// holds a row more.
const ratios = [
  { ratio: 1, scale: 1 },
  { ratio: 1.25, scale: 1, client: [401, 409] },
  { ratio: 1.5, scale: 2 },
  { ratio: 2, scale: 2 },
  { ratio: 3, scale: 3 },
];

for (const { ratio, scale, client } of ratios) {
  test.describe(`at a device pixel ratio of ${ratio}`, () => {
    test.use({ deviceScaleFactor: ratio, timezoneId: "UTC", viewport: windowFor(ratio) });

    test(`draws each table pixel as ${scale} x ${scale} device pixels`, async ({
      openGame,
      screenWithTable,
    }) => {
      await openGame(new Date("2026-12-22T10:20:30.000Z"));
      await expectTable(screenWithTable, scale, coreFirstTable("10:20:30.00"), client);
    });
  });
}
