// SPDX-License-Identifier: GPL-3.0-or-later
// The menus from the keyboard as on the desktop: the shortcuts F1, F2, F3, F10 and Ctrl+Z, and
// Alt with a title's letter then an item's; each key the game takes is kept from the browser,
// which has meanings of its own for most of them. F1 opens the help's pages in a tab of their
// own.
import { coreFirstTable } from "./core.js";
import { box, expectCoreTable, pilePoint, pointerTo } from "./driver.js";
import { expect, test } from "./fixtures.js";

test.use({ timezoneId: "UTC" });
const instant = new Date("2026-12-22T10:20:30.000Z");

// The deal's first move, from the first stack to the build pile beside it.
async function firstMove(page) {
  await pointerTo(page, pilePoint([2, 2]));
  await page.mouse.down();
  await pointerTo(page, pilePoint([1, 2]), 4);
  await page.mouse.up();
}

const dealt = async (page, first) => expect(page.locator("#Places")).not.toHaveText(first);
const undone = (page) => expectCoreTable(page, coreFirstTable("10:20:30.00"), "the move undone");
const opened = (caption) => (page) => expect(box(page, caption)).toBeVisible();

const cases = [
  { keys: ["F2"], then: dealt },
  { keys: ["Alt+G", "D"], then: dealt },
  { keys: ["F3"], then: (page) => expect(page.locator("#PauseButton")).toHaveText("Resume") },
  { keys: ["F10"], then: opened("Low Times") },
  { keys: ["Alt+G", "T"], then: opened("Low Times") },
  { keys: ["Alt+G", "C"], then: opened("Confirm") },
  { keys: ["Alt+O", "D"], then: opened("Select Deck Back") },
  { keys: ["Alt+H", "A"], then: opened("About Tarvine") },
  { keys: ["Control+Z"], moved: true, then: undone },
  { keys: ["Alt+U"], moved: true, then: undone },
];

for (const { keys, moved, then } of cases) {
  test(`${keys.join(", ")}${moved ? " after a move" : ""}`, async ({ page, openGame }) => {
    await openGame(instant);
    if (moved) await firstMove(page);
    // Whether each key's own meaning in the browser was kept from it, as the page's own
    // listeners have left it; a modifier alone means nothing to either.
    await page.evaluate(() => {
      window.kept = [];
      addEventListener("keydown", (event) => {
        if (!["Alt", "Control"].includes(event.key)) window.kept.push(event.defaultPrevented);
      });
    });
    const first = await page.locator("#Places").textContent();
    for (const key of keys) await page.keyboard.press(key);
    await then(page, first);
    expect(await page.evaluate(() => window.kept)).toEqual(keys.map(() => true));
  });
}

test("F1 opens the help's first page in a tab of its own", async ({ page, context, openGame }) => {
  await openGame(instant);
  const help = context.waitForEvent("page");
  await page.keyboard.press("F1");
  const shown = await help;
  await shown.waitForLoadState();
  expect(new URL(shown.url()).pathname).toBe("/help/index.html");
  await expect(shown.locator("h1")).toHaveText("Tarvine");
  await expect(shown.locator("a", { hasText: "Playing from the keyboard" })).toBeVisible();
  // The game's tab plays on.
  await page.bringToFront();
  await page.keyboard.press("F3");
  await expect(page.locator("#PauseButton")).toHaveText("Resume");
});
