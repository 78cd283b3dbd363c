// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's pause: the cover over the whole client area, which shows nothing of the table and
// gives it back untouched; and autopause, which pauses at the next tick once the page has lost
// the focus, unless it is unticked.
import { coreFirstTable } from "./core.js";
import { chooseFromMenu, expectCoreTable, pilePoint, pointerTo } from "./driver.js";
import { expect, test } from "./fixtures.js";
import { readPng } from "./pixels.js";

test.use({ timezoneId: "UTC" });
const instant = new Date("2026-12-22T10:20:30.000Z");

test("the pause cover hides the whole table", async ({ page, openGame }) => {
  await openGame(instant);
  await page.keyboard.press("F3");
  const cover = page.locator("#PauseButton");
  await expect(cover).toHaveText("Resume");
  // The cover is grey, its caption black: any other colour is the table showing.
  const shot = readPng(await page.locator("#client").screenshot());
  let coloured = 0;
  for (let i = 0; i < shot.data.length; i += 4) {
    const [r, g, b] = shot.data.subarray(i, i + 3);
    if (r !== g || g !== b) ++coloured;
  }
  expect(coloured).toBe(0);
  await cover.click();
  await expect(cover).toHaveText("Pause");
  await expectCoreTable(page, coreFirstTable("10:20:30.00"), "the table after the pause");
});

for (const autopause of [true, false]) {
  test(`the page losing the focus ${autopause ? "pauses" : "keeps the clock running"}` +
       ` with Autopause ${autopause ? "ticked" : "unticked"}`, async ({ page, context, openGame }) => {
    // The browser otherwise tells every page that it has the focus.
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setFocusEmulationEnabled", { enabled: false });
    await openGame(instant, { ticking: false });
    if (!autopause) await chooseFromMenu(page, "Options1", "Autopause1");
    // The deal's first move, from the first stack to the build pile beside it, starts the clock.
    await pointerTo(page, pilePoint([2, 2]));
    await page.mouse.down();
    await pointerTo(page, pilePoint([1, 2]), 4);
    await page.mouse.up();
    await page.clock.runFor(3000);
    await expect(page.locator("#Clock")).toHaveText(/^Time: 3\b/);

    const other = await context.newPage();
    await other.bringToFront();
    await page.clock.runFor(2000);
    await expect(page.locator("#PauseButton")).toHaveText(autopause ? "Resume" : "Pause");
    await expect(page.locator("#Clock")).toHaveText(autopause ? /^Time: 3\b/ : /^Time: 5\b/);
  });
}
