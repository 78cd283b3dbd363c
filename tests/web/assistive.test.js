// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools find on the page beside what it shows: each box a dialog of the game's
// application, named by its caption and described by what it tells, with the focus inside it and
// back on the table once it closes; the low times a list of their lines that Tab reaches and the
// arrows move through; and a place's action (a click on its item) the game's key there. (What a
// screen reader makes of it is tests/speech/page.sh's.)
import { box } from "./driver.js";
import { expect, test } from "./fixtures.js";

const instant = new Date("2026-12-22T10:20:30.000Z");

// Each box, the keys that open it, what it tells and the button that has the focus.
const boxes = [
  { caption: "Confirm", keys: ["Alt+G", "C"],
    tells: "Are you sure you want to delete these low times?", focused: "OK" },
  { caption: "About Tarvine", keys: ["Alt+H", "A"],
    tells: /^Tarvine Version \S+ Made by the Tarvine developers\.$/, focused: "OK" },
  { caption: "Low Times", keys: ["F10"], tells: "", focused: "Close" },
  { caption: "Select Deck Back", keys: ["Alt+O", "D"], tells: "", focused: "OK" },
];

for (const { caption, keys, tells, focused } of boxes) {
  test(`${caption} is a dialog of the application, the keys back on the table after it`, async ({
    page,
    openGame,
  }) => {
    await openGame(instant);
    await page.keyboard.press("ArrowRight");
    for (const key of keys) await page.keyboard.press(key);
    // Outside the application a screen reader takes the box for another document and says
    // nothing as its button takes the focus.
    const shown = page.getByRole("application", { name: "Tarvine" })
      .getByRole("dialog", { name: caption, exact: true });
    await expect(shown).toBeVisible();
    await expect(shown).toHaveAccessibleDescription(tells);
    await expect(shown.locator(".push", { hasText: focused })).toBeFocused();
    await page.keyboard.press("Escape");
    await expect(shown).toBeHidden();
    await expect(page.locator("#Places")).toBeFocused();
    await expect(page.locator("#Places")).toHaveAttribute("aria-activedescendant", "Place3");
  });
}

test("the low times are a list of their lines, reached by Tab, moved through by the arrows", async ({
  page,
  openGame,
}) => {
  await openGame(instant);
  await page.keyboard.press("F10");
  const low = box(page, "Low Times");
  const list = low.getByRole("listbox", { name: "Low times" });
  const lines = list.getByRole("option");
  await expect(lines).toHaveText(Array.from({ length: 10 }, (_, i) => `Knock Me Off!    ${100 * (i + 1)}`));
  const active = async () => {
    const id = await list.getAttribute("aria-activedescendant");
    return lines.evaluateAll((items, activeId) => items.findIndex((item) => item.id === activeId), id);
  };
  await page.keyboard.press("Tab");
  await expect(list).toBeFocused();
  const steps = [
    { key: null, line: 0 },
    { key: "ArrowDown", line: 1 },
    { key: "ArrowDown", line: 2 },
    { key: "ArrowUp", line: 1 },
    { key: "End", line: 9 },
    { key: "ArrowDown", line: 9 },
    { key: "Home", line: 0 },
    { key: "ArrowUp", line: 0 },
    { key: "PageDown", line: 9 },
  ];
  for (const { key, line } of steps) {
    if (key) await page.keyboard.press(key);
    expect(await active(), `after ${key}`).toBe(line);
    // Shown too: the active line in a dotted frame, and no other.
    const framed = await lines.evaluateAll((items) => items
      .map((item, i) => (getComputedStyle(item).outlineStyle === "dotted" ? i : -1))
      .filter((i) => i >= 0));
    expect(framed, `after ${key}`).toEqual([line]);
  }
  await page.keyboard.press("Tab");
  await expect(low.locator(".push", { hasText: "Close" })).toBeFocused();
  await page.keyboard.press("Shift+Tab");
  await expect(list).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(low).toBeHidden();
});

test("a place's action picks up and drops there, as its key does", async ({ page, openGame }) => {
  await openGame(instant);
  const places = page.getByRole("listbox", { name: "Card table" });
  const act = (name) => places.getByRole("option", { name }).dispatchEvent("click");
  const announcement = page.locator("#Announcement");
  const cursor = page.locator("#CursorFrame");
  await act(/^Stack, column 2 row 2: /);
  await expect(page.locator("#TempPic")).toBeVisible();
  await expect(announcement).toHaveText(/^Picked up /);
  await expect(cursor).toBeVisible();
  await expect(cursor).toHaveAttribute("data-column", "2");
  await expect(cursor).toHaveAttribute("data-row", "2");
  await act(/^Build pile, column 1 row 2: /);
  await expect(page.locator("#TempPic")).toBeHidden();
  await expect(announcement).toHaveText(/^Put .+ on Build pile, column 1 row 2$/);
  await expect(cursor).toHaveAttribute("data-column", "1");
});
