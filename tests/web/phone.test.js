// SPDX-License-Identifier: GPL-3.0-or-later
// The page laid out for a phone, in Chromium's phone emulation, upright and on its side: the
// table as large as the screen allows (its full width upright, its full height on its side),
// the bar for the thumb with a finger's targets and type doing what the menus do, every box
// inside the screen with its buttons inside its frame, and nothing that scrolls.
import { writeFileSync } from "node:fs";
import path from "node:path";

import { devices } from "@playwright/test";

import { dealHint } from "./core.js";
import { box, pagePoint, pilePoint } from "./driver.js";
import { expect, test } from "./fixtures.js";

const instant = new Date("2026-12-22T10:20:30.000Z");
const finger = 44;
const fingerType = 14;
// A deal the solver wins soon: its hint comes at once.
const hintedDeal = 2442628581;

const phones = ["Pixel 5", "Pixel 5 landscape", "iPhone 13", "iPhone 13 landscape"];

// Where each part of the page lies, in CSS pixels, and the type of the thumb's bar.
async function layout(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const bar = document.getElementById("ThumbBar");
    const texts = [...bar.querySelectorAll(".status span, .push")];
    return {
      table: rect(document.getElementById("client")),
      menuBar: rect(document.getElementById("menubar")),
      thumbBar: rect(bar),
      buttons: [...bar.querySelectorAll(".push")].map(rect),
      smallestType: Math.min(...texts.map((t) => parseFloat(getComputedStyle(t).fontSize))),
      scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
      screen: [innerWidth, innerHeight],
    };
  });
}

const inside = (inner, outer, slack = 0.5) => inner.left >= outer.left - slack &&
  inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
  inner.bottom <= outer.bottom + slack;
const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 ||
  a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;

async function tap(page, locator) {
  const at = await locator.boundingBox();
  await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
}

for (const name of phones) {
  const { defaultBrowserType, ...phone } = devices[name];
  const upright = phone.viewport.height > phone.viewport.width;
  test.describe(`on ${upright ? `a ${name} upright` : `a ${name.replace(" landscape", "")} on its side`}`, () => {
    test.use({ ...phone, timezoneId: "UTC" });

    test("the table takes the screen, the thumb's bar the rest, nothing scrolls",
      async ({ page, openGame }, testInfo) => {
        await openGame(instant);
        const shown = await layout(page);
        const [width, height] = shown.screen;
        const { table, menuBar, thumbBar } = shown;
        const screen = { left: 0, top: 0, right: width, bottom: height };
        for (const part of [table, menuBar, thumbBar]) expect(inside(part, screen)).toBe(true);
        expect(apart(table, menuBar)).toBe(true);
        expect(apart(table, thumbBar)).toBe(true);
        const across = (table.right - table.left) / width;
        const down = (table.bottom - table.top) / height;
        // Upright the table is as wide as the screen, with the thumb's bar below it; on its
        // side it is as high as the screen, the bars beside it.
        if (upright) {
          expect(across).toBeGreaterThan(0.98);
          expect(thumbBar.top).toBeGreaterThanOrEqual(table.bottom - 0.5);
        } else {
          expect(down).toBeGreaterThan(0.98);
          expect(menuBar.right).toBeLessThanOrEqual(table.left + 0.5);
          expect(thumbBar.left).toBeGreaterThanOrEqual(table.right - 0.5);
        }
        for (const button of shown.buttons) {
          expect(button.right - button.left).toBeGreaterThanOrEqual(finger);
          expect(button.bottom - button.top).toBeGreaterThanOrEqual(finger);
          expect(inside(button, thumbBar)).toBe(true);
        }
        expect(shown.smallestType).toBeGreaterThanOrEqual(fingerType);
        expect(shown.scroll).toEqual([width, height]);
        // A finger swiping over the thumb's bar and the menu bar moves nothing.
        const cdp = await page.context().newCDPSession(page);
        for (const part of [thumbBar, menuBar]) {
          const x = (part.left + part.right) / 2;
          const from = { x, y: part.bottom - 2 };
          await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [from] });
          for (let k = 1; k <= 4; ++k) {
            await cdp.send("Input.dispatchTouchEvent",
              { type: "touchMove", touchPoints: [{ x, y: from.y - 30 * k }] });
          }
          await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        }
        await cdp.detach();
        expect(await page.evaluate(() => [scrollX, scrollY])).toEqual([0, 0]);
        expect((await layout(page)).table).toEqual(table);

        const shot = await page.screenshot();
        testInfo.annotations.push({ type: "table",
          description: `${(table.right - table.left).toFixed(1)} x ${(table.bottom - table.top).toFixed(1)} CSS px of ${width} x ${height}: ${(across * 100).toFixed(1)} % across, ${(down * 100).toFixed(1)} % down` });
        if (process.env.TARVINE_SHOTS) {
          writeFileSync(path.join(process.env.TARVINE_SHOTS, `${name.replace(/ /g, "-")}.png`), shot);
        }
      });

    test("the thumb's bar deals, pauses and undoes as the menus do", async ({ page, openGame }) => {
      await openGame(instant);
      const bar = page.locator("#ThumbBar");
      const button = (caption) => bar.getByRole("button", { name: caption, exact: true });
      await expect(bar.locator(".clock")).toHaveText(await page.locator("#Clock").textContent());
      await expect(bar.locator(".label1")).toHaveText("Time to beat: 9999");
      await expect(button("Undo")).toBeDisabled();

      const places = page.locator("#Places");
      const first = await places.textContent();
      for (const place of [[2, 2], [1, 2]]) {
        const [x, y] = await pagePoint(page, pilePoint(place));
        await page.touchscreen.tap(x, y);
      }
      const moved = await places.textContent();
      expect(moved).not.toBe(first);
      await tap(page, button("Undo"));
      await expect(places).toHaveText(first);

      await tap(page, button("Pause"));
      await expect(page.locator("#PauseButton")).toHaveText("Resume");
      await expect(button("Deal")).toBeDisabled();
      await tap(page, button("Resume"));
      await expect(page.locator("#PauseButton")).toHaveText("Pause");

      await tap(page, button("Deal"));
      await expect(places).not.toHaveText(first);
    });

    test("every menu lies inside the screen, its rows' captions inside it",
      async ({ page, openGame }) => {
        await openGame(instant);
        for (const title of ["Game1", "Options1", "Help1"]) {
          await tap(page, page.locator(`#${title}`));
          const { menu, rows, screen } = await page.locator(`#${title} > .menu`).evaluate((m) => {
            const rect = (element) => {
              const r = element.getBoundingClientRect();
              return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
            };
            return {
              menu: rect(m),
              // Where each row's letters are drawn, which may run out of their element.
              rows: [...m.querySelectorAll(".item:not([hidden])")].map((row) => ({
                name: row.id, height: rect(row).bottom - rect(row).top,
                texts: [...row.querySelectorAll(".caption, .shortcut:not(:empty)")].map((text) => {
                  const letters = document.createRange();
                  letters.selectNodeContents(text);
                  return rect(letters);
                }) })),
              screen: { left: 0, top: 0, right: innerWidth, bottom: innerHeight },
            };
          });
          expect(inside(menu, screen), title).toBe(true);
          for (const { name, height, texts } of rows) {
            expect(height, name).toBeGreaterThanOrEqual(finger);
            for (const text of texts) expect(inside(text, menu), name).toBe(true);
          }
          await tap(page, page.locator(`#${title}`));
        }
      });

    test("the thumb's bar's Hint shows and tells the hint, as H does", async ({ page, openGame }) => {
      await openGame(instant, { hash: `#deal=${hintedDeal}` });
      const hint = page.locator("#ThumbBar").getByRole("button", { name: "Hint", exact: true });
      await tap(page, hint);
      await expect(page.locator("#HintFrame")).toBeVisible();
      await expect(page.locator("#Announcement")).toHaveText(dealHint(hintedDeal));
    });

    // Each box by the menus, then looked at: inside the screen, its buttons a finger's height
    // and inside its frame and, in the deck dialog, Browse inside its bevel.
    test("every box fits the screen, its buttons a finger's size inside its frame", async ({ page, openGame }) => {
      await openGame(instant);
      const boxes = [
        ["Game1", "HighScores1", "Low Times"],
        ["Game1", "ClearHighScores1", "Confirm"],
        ["Options1", "Deck1", "Select Deck Back"],
        ["Help1", "AboutTarvine1", "About Tarvine"],
      ];
      for (const [title, item, caption] of boxes) {
        await tap(page, page.locator(`#${title}`));
        await tap(page, page.locator(`#${item}`));
        const shown = box(page, caption);
        await expect(shown).toBeVisible();
        const parts = await shown.evaluate((frame) => {
          const rect = (element) => {
            const r = element.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
          };
          const bevel = frame.querySelector(".sunken");
          return {
            frame: rect(frame),
            buttons: [...frame.querySelectorAll(".body .push")].map((b) => ({
              name: b.textContent, rect: rect(b), inBevel: bevel?.contains(b) ?? false })),
            bevel: bevel ? rect(bevel) : null,
            browse: frame.querySelector("#Button1") ? rect(frame.querySelector("#Button1")) : null,
          };
        });
        const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
        expect(inside(parts.frame, { left: 0, top: 0, right: width, bottom: height }), caption)
          .toBe(true);
        for (const { name, rect } of parts.buttons) {
          expect(inside(rect, parts.frame), `${caption}: ${name}`).toBe(true);
          expect(rect.bottom - rect.top, `${caption}: ${name}`).toBeGreaterThanOrEqual(finger - 0.5);
        }
        if (parts.browse) expect(inside(parts.browse, parts.bevel), "Browse…").toBe(true);
        if (process.env.TARVINE_SHOTS) {
          await page.screenshot({ path: path.join(process.env.TARVINE_SHOTS,
            `${name.replace(/ /g, "-")}-${caption.replace(/ /g, "-")}.png`) });
        }
        const close = parts.buttons.find(({ name }) => ["Close", "Cancel", "OK"].includes(name));
        await page.touchscreen.tap((close.rect.left + close.rect.right) / 2,
          (close.rect.top + close.rect.bottom) / 2);
        await expect(shown).toBeHidden();
      }
    });
  });
}
