// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone, in Chromium's phone emulation (touch, the phone's viewport and device
// pixel ratio), upright and on its side: the table fitted to the screen and drawn as the core
// draws it, nearest-neighbour; whole won games by taps and by touch drags, the canvas held
// against the core's table after every move, so that each tap and each drop must have landed on
// the pile the solver meant.
import { writeFileSync } from "node:fs";
import path from "node:path";

import { devices } from "@playwright/test";

import { places, solvedDeal } from "./core.js";
import { box, expectCoreTable, pagePoint, pilePoint } from "./driver.js";
import { coreFirstTable, expect, test } from "./fixtures.js";
import { readPng } from "./pixels.js";

test.setTimeout(120_000);

// A card's height: a touch drag carries the cards that far above the finger.
const lift = places.faceHeight;

// The phone's table on the screen: its canvas's box in CSS pixels, and a table pixel's size.
async function tableOnScreen(page) {
  return page.locator("#client").evaluate((client) => {
    const box = client.getBoundingClientRect();
    const size = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--pixel"));
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, size };
  });
}

async function tap(page, place) {
  const [x, y] = await pagePoint(page, pilePoint(place));
  await page.touchscreen.tap(x, y);
}

// The carried cards' width in table pixels, while they show: a card's alone, wider for a run,
// whose bottom card shows beside its top one.
const { faceWidth } = places;
const carriedWidth = (page) => page.locator("#TempPic").evaluate(
  (canvas) => (canvas.hidden ? 0 : canvas.width));

// Tap: tap the pile, then the other. Drag: the finger down on the pile, straight along in steps
// to a card's height below the other pile, and up there: the table after the drop tells that
// the cards rode a card's height above the finger, for they land on the pile the solver meant;
// to the pile just above, the finger strays only the few pixels between a card's height and a
// row's, and must still drag.
const gestures = {
  tap: async (page, from, to) => {
    await tap(page, from);
    await tap(page, to);
    return 0;
  },
  drag: async (page, from, to) => {
    const start = await pagePoint(page, pilePoint(from));
    const [x, y] = pilePoint(to);
    const end = await pagePoint(page, [x, y + lift]);
    const steps = Array.from({ length: 4 }, (_, i) =>
      [start[0] + ((end[0] - start[0]) * (i + 1)) / 4, start[1] + ((end[1] - start[1]) * (i + 1)) / 4]);
    const cdp = await page.context().newCDPSession(page);
    const finger = ([fx, fy]) => ({ touchPoints: [{ x: fx, y: fy }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", ...finger(start) });
    for (const step of steps) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", ...finger(step) });
    }
    const carried = await carriedWidth(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
    return carried;
  },
};

// Drag Cards unticked by taps on the menus, as a phone's player unticks it.
async function untickDragCards(page) {
  for (const id of ["Options1", "DragCards"]) {
    const at = await page.locator(`#${id}`).boundingBox();
    await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
  }
  await expect(page.locator("#DragCards")).toHaveAttribute("aria-checked", "false");
}

// Each phone, upright and on its side, and the games won on it: by taps, by drags, and by drags
// with Drag Cards unticked, where a drag still carries the cards it starts on.
const phones = [
  { orientation: "portrait", device: devices["Pixel 5"],
    games: [{ how: "tap" }, { how: "drag", unticked: true }] },
  { orientation: "landscape", device: devices["Pixel 5 landscape"], games: [{ how: "drag" }] },
  { orientation: "portrait", device: devices["iPhone 13"], games: [] },
  { orientation: "landscape", device: devices["iPhone 13 landscape"], games: [{ how: "tap" }] },
];

for (const { orientation, device, games } of phones) {
  const { defaultBrowserType, ...phone } = device;
  const name = `${phone.viewport.width} x ${phone.viewport.height}`;
  test.describe(`on a phone of ${name} in ${orientation}`, () => {
    test.use({ ...phone, timezoneId: "UTC" });

    test("fits the table to the screen, drawn as the core draws it", async ({ page, openGame }) => {
      await openGame(new Date("2026-12-22T10:20:30.000Z"));
      const shown = await tableOnScreen(page);
      const { width, height } = phone.viewport;
      // Inside the screen, and filling it across or down but for the bar above it.
      expect(shown.left).toBeGreaterThanOrEqual(0);
      expect(shown.right).toBeLessThanOrEqual(width + 0.5);
      expect(shown.bottom).toBeLessThanOrEqual(height + 0.5);
      expect(Math.max((shown.right - shown.left) / width, (shown.bottom - shown.top) / (height - 44)))
        .toBeGreaterThan(0.98);
      // Where the core's pixel and its eight neighbours are one colour, the screen shows that
      // colour at the pixel's middle: the table is drawn where the finger's point is mapped, to
      // within the device pixel by which nearest-neighbour scaling may move an edge.
      const core = coreFirstTable("10:20:30.00");
      const shot = await page.screenshot();
      if (process.env.TARVINE_SHOTS) {
        writeFileSync(path.join(process.env.TARVINE_SHOTS, `table-${name.replace(/ /g, "")}.png`), shot);
      }
      const screen = readPng(shot);
      const ratio = phone.deviceScaleFactor;
      const covered = await page.locator("#DealButton, #PauseButton").evaluateAll((buttons) =>
        buttons.map((b) => b.getBoundingClientRect()));
      const coreAt = (x, y) => core.data.subarray((y * core.width + x) * 3, (y * core.width + x) * 3 + 3);
      const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
      let differing = 0;
      let first = null;
      for (let y = 1; y < 386; ++y) {
        for (let x = 1; x < 400; ++x) {
          const want = coreAt(x, y);
          let uniform = true;
          for (let dy = -1; dy <= 1; ++dy) {
            for (let dx = -1; dx <= 1; ++dx) uniform &&= same(coreAt(x + dx, y + dy), want);
          }
          if (!uniform) continue;
          const [cx, cy] = [shown.left + (x + 0.5) * shown.size, shown.top + (y + 0.5) * shown.size];
          if (covered.some((r) => cx >= r.left - 1 && cx < r.right + 1 && cy >= r.top - 1 &&
                                  cy < r.bottom + 1)) continue;
          const at = (Math.floor(cy * ratio) * screen.width + Math.floor(cx * ratio)) * 4;
          const got = screen.data.subarray(at, at + 3);
          if (same(got, want)) continue;
          ++differing;
          first ??= `table pixel (${x}, ${y}) is ${[...got]}, the core's ${[...want]}`;
        }
      }
      expect(first).toBeNull();
      expect(differing).toBe(0);
    });

    for (const { how, unticked } of games) {
      test(`a game won by ${how}s${unticked ? " with Drag Cards unticked" : ""}`, async ({ page, openGame }) => {
        const time = "14:06:11.13";
        const { moves, tables } = solvedDeal(time);
        await openGame(new Date(`2026-12-22T${time}0Z`), { ticking: false });
        if (unticked) await untickDragCards(page);
        await expectCoreTable(page, tables[0], "the deal");
        let widest = 0;
        for (let k = 0; k < moves.length; ++k) {
          const { pick, place } = moves[k];
          const what = `move ${k + 1}, pick ${pick}${place ? `, place ${place}` : ""}`;
          if (place) {
            widest = Math.max(widest, await gestures[how](page, pick, place));
          } else {
            await tap(page, pick);
          }
          if (k === 0) await page.clock.runFor(52_000);
          if (k + 1 < moves.length) await expectCoreTable(page, tables[k + 1], what);
        }
        await expect(box(page, "Tarvine")).toContainText("Good job!  Your time was 52.");
        // Some drag carried a run of cards, not one card alone.
        if (how === "drag") expect(widest).toBeGreaterThan(faceWidth);
      });
    }
  });
}
