// SPDX-License-Identifier: GPL-3.0-or-later
// One copy at a time: a second tab of the game says in one line that the game is open in
// another tab and does nothing else, while the first plays on; once the first has gone, a new
// tab plays.
import { expect, test } from "./fixtures.js";

test("a second tab is refused while the first plays", async ({ page, context, site }) => {
  await page.goto(site);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");

  const second = await context.newPage();
  await second.goto(site);
  await expect(second.locator("body")).toHaveAttribute("data-ready", "refused");
  await expect(second.locator("body")).toHaveText("Tarvine is already open in another tab.");
  await expect(second.locator("#Form1")).toBeHidden();
  await expect(second.locator("#Base")).toHaveJSProperty("width", 300);

  await page.bringToFront();
  await page.keyboard.press("F3");
  await expect(page.locator("#PauseButton")).toHaveText("Resume");

  await page.close();
  const third = await context.newPage();
  await third.goto(site);
  await expect(third.locator("body")).toHaveAttribute("data-ready", "true");
});
