// SPDX-License-Identifier: GPL-3.0-or-later
// Cheat mode as on the desktop: Shift and Alt held on a press of the Deal button ask to enter it,
// but only with Autopause unticked (with it ticked the press is the button's, and deals), and
// then the press is no click on Deal; a right press on a pile
// then opens the suit list there, a suit the rank list, and a rank puts that card on the pile.
import { box, chooseFromMenu, pagePoint, pilePoint } from "./driver.js";
import { expect, test } from "./fixtures.js";

test.use({ timezoneId: "UTC" });

async function dealGesture(page) {
  const deal = await page.locator("#DealButton").boundingBox();
  await page.keyboard.down("Shift");
  await page.keyboard.down("Alt");
  await page.mouse.move(deal.x + 10, deal.y + 10);
  await page.mouse.down();
  await page.mouse.up();
  await page.keyboard.up("Alt");
  await page.keyboard.up("Shift");
}

// The middle of item `index` of a cheat list.
async function listItem(page, list, index) {
  const shown = await page.locator(list).boundingBox();
  const height = (shown.height / (await page.locator(`${list} li`).count()));
  return [shown.x + 8, shown.y + (index + 0.5) * height];
}

test("the Deal button's gesture, the lists and a card put on a pile", async ({ page, openGame }) => {
  await openGame(new Date("2026-12-22T10:20:30.000Z"));
  const places = page.locator("#Places");
  const first = await places.textContent();
  await dealGesture(page);
  await expect(page.locator("#boxes")).toBeEmpty();
  await expect(places).not.toHaveText(first);
  const stack = page.locator("#Places li", { hasText: "Stack, column 2 row 2:" });
  const before = await stack.textContent();

  await chooseFromMenu(page, "Options1", "Autopause1");
  const asked = box(page, "Information");
  for (const answer of ["Cancel", "OK"]) {
    await dealGesture(page);
    await expect(asked).toContainText("Entering Cheat Mode");
    // Return is the box's alone: the window behind it takes no key from it.
    await page.keyboard.press("ArrowDown");
    if (answer === "OK") await page.keyboard.press("Enter");
    else await asked.getByRole("button", { name: "Cancel" }).click();
    await expect(asked).toBeHidden();
    await expect(page.locator("#Options1")).toHaveAttribute("aria-checked",
                                                            String(answer === "OK"));
    await expect(page.locator("#CursorFrame")).toBeHidden();
    await expect(stack).toHaveText(before);
  }

  const [x, y] = await pagePoint(page, pilePoint([2, 2]));
  await page.mouse.click(x, y, { button: "right" });
  await expect(page.locator("#CheatPnl1")).toBeVisible();
  const suits = page.locator("#CheatPnl1").boundingBox();
  expect(Math.abs((await suits).x - x)).toBeLessThan(2);
  await page.mouse.click(...(await listItem(page, "#CheatList1", 1)));
  await expect(page.locator("#CheatPnl2")).toBeVisible();
  await page.mouse.click(...(await listItem(page, "#CheatList2", 12)));
  await expect(page.locator("#CheatPnl1")).toBeHidden();
  await expect(page.locator("#CheatPnl2")).toBeHidden();
  await expect(stack).toHaveText(/King of Hearts face up$/);
});
