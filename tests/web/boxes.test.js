// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes with a layout of their own stand as the game lays them out, every part where the
// game's description puts it, in table pixels from the box's corner, and in the game's colours;
// the table's ground is the game's green.
import { box } from "./driver.js";
import { expect, test } from "./fixtures.js";

// Each box, how to open it, and its parts by the page's selector and the layout's name.
const boxes = [
  { caption: "About Tarvine", keys: ["Alt+H", "A"], layout: "about",
    parts: { ".sunken": "panel", "button.push": "ok" } },
  { caption: "Low Times", keys: ["F10"], layout: "lowTimes",
    parts: { ".memo": "lines", "button.push": "close" } },
  { caption: "Select Deck Back", keys: ["Alt+O", "D"], layout: "deck",
    parts: { ".sunken": "bevel", "#Edit1": "fileName", "#Button1": "browse", "#OKBtn": "ok",
             "#CancelBtn": "cancel" } },
];

// The game's description, from a module of its own in the page.
function description(page) {
  return page.evaluate(async () => (await (await import("./module.js")).Game.load()).description);
}

const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;

for (const { caption, keys, layout, parts } of boxes) {
  test(`${caption} stands as the game lays it out`, async ({ page, openGame }) => {
    await openGame(new Date("2026-12-22T10:20:30.000Z"));
    const laid = (await description(page)).layouts[layout];
    for (const key of keys) await page.keyboard.press(key);
    const shown = box(page, caption);
    await expect(shown).toBeVisible();
    const placed = await shown.evaluate((dialog, selectors) => {
      const pixel = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--pixel"));
      const body = dialog.querySelector(".body").getBoundingClientRect();
      const at = (element) => {
        const r = element.getBoundingClientRect();
        return [r.left - body.left, r.top - body.top, r.width, r.height].map((v) => v / pixel);
      };
      const found = { box: [0, 0, body.width / pixel, body.height / pixel] };
      for (const [selector, name] of selectors) found[name] = at(dialog.querySelector(selector));
      return found;
    }, Object.entries(parts));
    expect(placed.box).toEqual(laid.box);
    for (const name of Object.values(parts)) {
      expect(placed[name].map(Math.round), name).toEqual(laid[name]);
    }
  });
}

test("the low times and the table are in the game's colours", async ({ page, openGame }) => {
  await openGame(new Date("2026-12-22T10:20:30.000Z"));
  const { layouts, tableColour } = await description(page);
  const style = (selector, property) => page.locator(selector).first()
    .evaluate((element, p) => getComputedStyle(element)[p], property);
  expect(await style("#client", "backgroundColor")).toBe(rgb(tableColour));
  await page.keyboard.press("F10");
  await expect(box(page, "Low Times")).toBeVisible();
  expect(await style(".lowtimes .body", "backgroundColor")).toBe(rgb(layouts.lowTimes.ground));
  expect(await style(".lowtimes .memo", "color")).toBe(rgb(layouts.lowTimes.text));
});
