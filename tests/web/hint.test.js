// SPDX-License-Identifier: GPL-3.0-or-later
// A deal anyone can share, and the hint: the page's address names the deal on its table, an
// address naming a deal opens with it, pixel for pixel the core's drawing of that deal; H shows
// and tells the first move of a way to win, as the core finds it, and the next key takes its
// second ring away.
import { coreFirstTable, dealHint, solvedDeal } from "./core.js";
import { canvasTable, expectCoreTable } from "./driver.js";
import { compareScaled } from "./pixels.js";
import { expect, test } from "./fixtures.js";

test.use({ timezoneId: "UTC" });

const number = 2442628581;
const instant = new Date("2026-12-22T10:20:30.570Z");

async function dealInAddress(page) {
  const hash = await page.evaluate(() => location.hash);
  const found = /^#deal=(\d+)$/.exec(hash);
  expect(found, hash).not.toBeNull();
  return Number(found[1]);
}

test("an address with a deal's number opens that deal, whatever the clock", async ({
  openGame,
  page,
}) => {
  await openGame(instant, { hash: `#deal=${number}` });
  await expectCoreTable(page, solvedDeal(number).tables[0], "the deal named in the address");
  expect(await dealInAddress(page)).toBe(number);
});

test("without a number the address gets the time of day's, and F2 the next deal's", async ({
  openGame,
  page,
  browser,
  site,
}) => {
  await openGame(instant, { hash: "#deal=not-a-number" });
  await expectCoreTable(page, coreFirstTable("10:20:30.57"), "the time of day's deal");
  const first = await dealInAddress(page);

  await page.keyboard.press("F2");
  await expect.poll(() => dealInAddress(page)).not.toBe(first);
  const second = await dealInAddress(page);
  const dealt = await canvasTable(page);
  // The copied address, opened elsewhere, shows the same table.
  const other = await browser.newPage({ viewport: page.viewportSize() });
  await other.goto(`${site}#deal=${second}`);
  await expect(other.locator("body")).toHaveAttribute("data-ready", "true");
  const opened = await canvasTable(other);
  await other.close();
  expect(compareScaled(opened, { x: 0, y: 0 }, 1, dealt, 401, 387).first).toBeNull();
});

test("H shows and tells the core's hint, and the next key takes the second ring away", async ({
  openGame,
  page,
}) => {
  await openGame(instant, { hash: `#deal=${number}` });
  const ring = page.locator("#HintFrame");
  await expect(ring).toBeHidden();
  await page.keyboard.press("h");
  await expect(ring).toBeVisible();
  await expect(page.locator("#CursorFrame")).toBeVisible();
  await expect(page.locator("#Announcement")).toHaveText(dealHint(number));
  // A hint is not a move: the table is as it was dealt.
  await expectCoreTable(page, solvedDeal(number).tables[0], "the table after the hint");
  await page.keyboard.press("ArrowDown");
  await expect(ring).toBeHidden();
});
