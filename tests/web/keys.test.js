// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of keyboard play reach the game with whether each is a held key's repeat: a repeated
// Space then neither picks up nor drops, while a repeated arrow moves the cursor again.
import { expect, test } from "./fixtures.js";

async function cursorPlace(page) {
  const frame = page.locator("#CursorFrame");
  return [Number(await frame.getAttribute("data-column")),
          Number(await frame.getAttribute("data-row"))];
}

// Pressing a key down that is already down is its repeat.
async function hold(page, key, repeats) {
  for (let i = 0; i <= repeats; ++i) await page.keyboard.down(key);
  await page.keyboard.up(key);
}

test("a held key repeats a move of the cursor, never a click", async ({ page, openGame }) => {
  await openGame(new Date("2026-12-22T10:20:30.000Z"));
  const carried = page.locator("#TempPic");
  await page.keyboard.press("ArrowUp");
  const first = await cursorPlace(page);
  await hold(page, " ", 2);
  await expect(carried).toBeVisible();
  await hold(page, " ", 1);
  await expect(carried).toBeHidden();
  await hold(page, "ArrowDown", 1);
  expect(await cursorPlace(page)).toEqual([first[0], first[1] + 2]);
});
