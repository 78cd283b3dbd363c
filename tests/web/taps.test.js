// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu item and every box by tap on a phone, then a tap on a card: no tap of a menu or a
// box, nor its release, nor the click the browser makes of it, reaches what lies beneath once
// the menu or the box has gone (the Pause button lies under the menus' rows), and the next tap
// picks the card up.
import { devices } from "@playwright/test";

import { box, pagePoint, pilePoint } from "./driver.js";
import { expect, test } from "./fixtures.js";

async function tap(page, locator) {
  const at = await locator.boundingBox();
  await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
}

async function tapPile(page, place) {
  const [x, y] = await pagePoint(page, pilePoint(place));
  await page.touchscreen.tap(x, y);
}

// A box closed by a tap on one of its buttons, or on the close button of its caption bar.
const closedBy = (caption, button) => {
  const close = async (page) => {
    const shown = box(page, caption);
    await expect(shown).toBeVisible();
    await tap(page, button === "×" ? shown.locator(".caption-bar .close")
      : shown.locator(".body").getByRole("button", { name: button, exact: true }));
    await expect(shown).toBeHidden();
  };
  close.how = `${caption} closed by ${button}`;
  return close;
};

// A menu's item, and what follows it before the tap on a card.
const resumed = async (page) => {
  const pause = page.locator("#PauseButton");
  await expect(pause).toHaveText("Resume");
  // The cover takes the next tap, which resumes the game.
  await tapPile(page, [2, 2]);
  await expect(pause).toHaveText("Pause");
};
resumed.how = "resumed by a tap";

// The help's pages open in a tab of their own; the game's is brought back.
const helpShown = async (page, opened) => {
  await (await opened).close();
  await page.bringToFront();
};
helpShown.how = "the help's tab closed";
helpShown.opensTab = true;

const cases = [
  { item: ["Game1", "Deal1"] },
  { item: ["Game1", "Pause1"], then: resumed, everyPhone: true },
  { item: ["Game1", "HighScores1"], then: closedBy("Low Times", "Close") },
  { item: ["Game1", "HighScores1"], then: closedBy("Low Times", "×") },
  { item: ["Game1", "ClearHighScores1"], then: closedBy("Confirm", "OK") },
  { item: ["Game1", "ClearHighScores1"], then: closedBy("Confirm", "Cancel") },
  { item: ["Options1", "Deck1"], then: closedBy("Select Deck Back", "Cancel") },
  { item: ["Options1", "Deck1"], then: closedBy("Select Deck Back", "OK"), everyPhone: true },
  { item: ["Options1", "DragCards"], everyPhone: true },
  { item: ["Options1", "Autopause1"] },
  { item: ["Help1", "Help2"], then: helpShown },
  { item: ["Help1", "AboutTarvine1"], then: closedBy("About Tarvine", "OK") },
  { item: ["Undo1"], moved: true },
];

// Every case on one phone upright; the menu rows over the Pause button and a box on the others.
const phones = [
  { name: "Pixel 5", all: true },
  { name: "iPhone 13", all: false },
  { name: "Pixel 5 landscape", all: false },
];

for (const { name: phoneName, all } of phones) {
  const { defaultBrowserType, ...phone } = devices[phoneName];
  test.describe(phoneName, () => {
    test.use({ ...phone, timezoneId: "UTC" });
    for (const { item, then, moved } of cases.filter((c) => all || c.everyPhone)) {
      const name = `${moved ? "after a move, " : ""}${item.join(" › ")}${then ? `, ${then.how}` : ""}`;
      test(`${name}, then a tap that picks up`, async ({ page, openGame }) => {
        await openGame(new Date("2026-12-22T10:20:30.000Z"));
        if (moved) {
          await tapPile(page, [2, 2]);
          await tapPile(page, [1, 2]);
        }
        const opened = then?.opensTab ? page.context().waitForEvent("page") : null;
        for (const id of item) await tap(page, page.locator(`#${id}`));
        if (then) await then(page, opened);
        await expect(page.locator("#PauseButton")).toHaveText("Pause");
        await expect(page.locator(".menu:not([hidden])")).toHaveCount(0);
        await tapPile(page, [2, 3]);
        await expect(page.locator("#TempPic")).toBeVisible();
      });
    }
  });
}

// A touch the browser cancels mid-drag drops nothing: the cards stay carried, and the next tap
// drops them where it lands.
test.describe("Pixel 5, a touch cancelled", () => {
  const { defaultBrowserType, ...phone } = devices["Pixel 5"];
  test.use({ ...phone, timezoneId: "UTC" });
  test("keeps the cards carried until the next tap", async ({ page, openGame }) => {
    await openGame(new Date("2026-12-22T10:20:30.000Z"));
    const [x, y] = await pagePoint(page, pilePoint([2, 2]));
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await cdp.send("Input.dispatchTouchEvent",
      { type: "touchMove", touchPoints: [{ x: x - 20, y: y + 60 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
    await cdp.detach();
    const carried = page.locator("#TempPic");
    await expect(carried).toBeVisible();
    const places = page.locator("#Places");
    const before = await places.textContent();
    await tapPile(page, [1, 2]);
    await expect(carried).toBeHidden();
    await expect(places).not.toHaveText(before);
  });
});
