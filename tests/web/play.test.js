// SPDX-License-Identifier: GPL-3.0-or-later
// Whole won games in the page, by mouse drags, by clicks and by the keyboard: the solver's
// winning moves for the deal of a start-up at a chosen time, each done as a player does it, the table on the canvas
// held against the core's after every move; then the congratulations, the name prompt offering
// the name last entered, and the low times that follow; and the player's file, read back after
// a reload, byte for byte the desktop game's.
import { settingsBytes, solvedDeal } from "./core.js";
import { box, chooseFromMenu, clickAt, expectCoreTable, pilePoint, pointerTo, storedFiles }
  from "./driver.js";
import { expect, test } from "./fixtures.js";

test.use({ timezoneId: "UTC" });
// A game is some seventy moves, each checked.
test.setTimeout(120_000);

const defaults = Array.from({ length: 10 }, (_, i) => ["Knock Me Off!", (i + 1) * 100]);

// A new low time goes below the last smaller time, above every equal or greater one; the tenth
// entry drops out.
function withLowTime(table, name, time) {
  const at = table.findIndex(([, t]) => t >= time);
  const kept = [...table];
  kept.splice(at < 0 ? kept.length : at, 0, [name, time]);
  return kept.slice(0, 10);
}

// The keyboard cursor's place, as the page shows it on the cursor's frame.
async function cursorPlace(page) {
  const frame = page.locator("#CursorFrame");
  return [Number(await frame.getAttribute("data-column")),
          Number(await frame.getAttribute("data-row"))];
}

// The arrow keys to the place: across to its column, then up or down to its row; from a court
// pile, whose row goes across to the other court pile only, down first unless the place is in
// the top row. The first key only shows the cursor.
async function cursorTo(page, [col, row]) {
  if (await page.locator("#CursorFrame").isHidden()) await page.keyboard.press("ArrowUp");
  for (let at = await cursorPlace(page); at[0] !== col || at[1] !== row;) {
    const offTheTopRow = at[1] === 1 && at[0] <= 4 && row !== 1;
    const key = at[0] !== col && !offTheTopRow ? (at[0] < col ? "ArrowRight" : "ArrowLeft")
                                               : (at[1] < row ? "ArrowDown" : "ArrowUp");
    await page.keyboard.press(key);
    const next = await cursorPlace(page);
    if (next[0] === at[0] && next[1] === at[1]) throw new Error(`${key} stays at ${at}`);
    at = next;
  }
}

async function keyAt(page, place) {
  await cursorTo(page, place);
  await page.keyboard.press("Space");
}

// Drag: press on the pile, carry the cards over, release. Click: click the pile, then the other.
// Keyboard: the cursor to the pile, Space, the cursor to the other, Space.
const interfaces = {
  drag: async (page, from, to) => {
    await pointerTo(page, pilePoint(from));
    await page.mouse.down();
    await pointerTo(page, pilePoint(to), 6);
    await page.mouse.up();
  },
  click: async (page, from, to) => {
    await clickAt(page, pilePoint(from));
    await pointerTo(page, pilePoint(to), 6);
    await page.mouse.down();
    await page.mouse.up();
  },
  key: async (page, from, to) => {
    await keyAt(page, from);
    await keyAt(page, to);
  },
};
const picks = { drag: (page, at) => clickAt(page, pilePoint(at)), key: keyAt };
picks.click = picks.drag;

// Plays the moves; after each but the winning one the canvas must be the core's table. The
// clock is let run `seconds` after the first move, which starts it.
async function playWin(page, { moves, tables }, how, seconds) {
  for (let k = 0; k < moves.length; ++k) {
    const { pick, place } = moves[k];
    const what = `move ${k + 1}, pick ${pick}${place ? `, place ${place}` : ""}`;
    if (place) {
      await interfaces[how](page, pick, place);
    } else {
      await picks[how](page, pick);
    }
    if (k === 0) await page.clock.runFor(seconds * 1000);
    if (k + 1 < moves.length) await expectCoreTable(page, tables[k + 1], what);
  }
}

async function expectLowTimes(page, table) {
  const low = box(page, "Low Times");
  await expect(low).toBeVisible();
  await expect(low.getByRole("option")).toHaveText(table.map(([n, t]) => `${n}    ${t}`));
  return low;
}

const games = [
  { how: "drag", time: "10:20:13.57", seconds: 37, name: "Ada Lovelace" },
  { how: "click", time: "14:06:11.13", seconds: 52, name: "Grace" },
  { how: "key", time: "10:20:05.57", seconds: 95, name: "Émile Zola" },
];

for (const { how, time, seconds, name } of games) {
  test(`a game won by ${how}s, its low time kept over a reload`, async ({ page, openGame }) => {
    const deal = solvedDeal(time);
    await openGame(new Date(`2026-12-22T${time}0Z`), { ticking: false });
    if (how === "click") await chooseFromMenu(page, "Options1", "DragCards");
    await expectCoreTable(page, deal.tables[0], "the deal");
    await playWin(page, deal, how, seconds);

    const congratulations = box(page, "Tarvine");
    await expect(congratulations).toContainText(
      `Good job!  Your time was ${seconds}.  You got a new personal best.`);
    await page.keyboard.press("Enter");
    const prompt = box(page, "Congrats!");
    await expect(prompt).toContainText("You got a low time.  Please enter your name.");
    const line = prompt.getByRole("textbox");
    await expect(line).toHaveValue("New Player");
    expect(await line.evaluate((field) => [field.selectionStart, field.selectionEnd]))
      .toEqual([0, "New Player".length]);
    await page.keyboard.type(name);
    await page.keyboard.press("Enter");
    const table = withLowTime(defaults, name, seconds);
    const low = await expectLowTimes(page, table);
    if (how === "key") await page.keyboard.press("Enter");
    else await low.locator("button.push", { hasText: "Close" }).click();
    await expect(low).toBeHidden();
    // The keys that answered the boxes were theirs alone: nothing was picked up on the new deal.
    await expect(page.locator("#TempPic")).toBeHidden();
    await expect(page.locator("#Label1")).toHaveText(`Time to beat: ${seconds}`);

    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    const files = await storedFiles(page);
    expect(files.files["tarvine2.dat"])
      .toEqual(Array.from(settingsBytes(name, true, how !== "click", table)));
    await page.keyboard.press("F10");
    await expectLowTimes(page, table);
  });
}
