// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the page as a player does, with the mouse and the keyboard, and reading back what it
// shows and stores: the table's canvas, the open box, the files in IndexedDB.
import path from "node:path";

import { expect } from "@playwright/test";

import { places } from "./core.js";
import { clientPlace, storedIn, tableImage } from "./in_page.js";
import { compareScaled, readPng } from "./pixels.js";

// A client point that the drawing and the pointer mapping both give to pile (col, row), from the
// core's geometry; the reserve is column 5.
export function pilePoint([col, row]) {
  return places.piles[`${col},${row}`].point;
}

// Where client point (x, y) is on the page, in CSS pixels: the middle of that table pixel.
export async function pagePoint(page, [x, y]) {
  const { left, top, pixel } = await page.evaluate(clientPlace);
  return [left + (x + 0.5) * pixel, top + (y + 0.5) * pixel];
}

export async function pointerTo(page, point, steps = 1) {
  const [x, y] = await pagePoint(page, point);
  await page.mouse.move(x, y, { steps });
}

export async function clickAt(page, point) {
  await pointerTo(page, point);
  await page.mouse.down();
  await page.mouse.up();
}

// The table as the canvas holds it, below the rows the menu bar covers.
export async function canvasTable(page) {
  const url = await page.evaluate(tableImage);
  return readPng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
}

// The canvas must hold the core's table, pixel for pixel.
export async function expectCoreTable(page, core, what) {
  const shown = await canvasTable(page);
  const { clientWidth, tableBottom } = places;
  expect([shown.width, shown.height], what).toEqual([clientWidth, tableBottom]);
  const { first } = compareScaled(shown, { x: 0, y: 0 }, 1, core, clientWidth, tableBottom);
  expect(first, what).toBeNull();
}

// The open box, found by its caption.
export function box(page, caption) {
  return page.getByRole("dialog", { name: caption, exact: true });
}

// A menu command chosen with the mouse: the menu's title, then the item.
export async function chooseFromMenu(page, title, item) {
  await page.locator(`#${title}`).click();
  await page.locator(`#${item}`).click();
}

// Deck..., Browse..., the picture chosen, OK; then, unless `closing`, the box gone.
export async function chooseBack(page, file, { closing = false } = {}) {
  await chooseFromMenu(page, "Options1", "Deck1");
  const deck = box(page, "Select Deck Back");
  await expect(deck).toBeVisible();
  const chooser = page.waitForEvent("filechooser");
  await deck.locator("#Button1").click();
  await (await chooser).setFiles(file);
  await expect(deck.locator("#Edit1")).toHaveValue(path.basename(file));
  await deck.locator("#OKBtn").click();
  if (!closing) await expect(deck).toBeHidden();
}

// The stored files, name by name, as bytes: of the stores named, by default both.
export async function storedFiles(page, stores = ["files", "pictures"]) {
  return page.evaluate(storedIn, stores);
}

// The stored pictures' lengths and SHA-256 digests in hexadecimal, name by name.
export async function storedDigests(page) {
  return page.evaluate(async () => {
    const done = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const db = await done(indexedDB.open("tarvine"));
    const store = db.transaction("pictures", "readonly").objectStore("pictures");
    const [names, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
    db.close();
    const hex = (digest) => Array.from(new Uint8Array(digest),
                                       (b) => b.toString(16).padStart(2, "0")).join("");
    const digests = await Promise.all(values.map((v) => crypto.subtle.digest("SHA-256", v)));
    return Object.fromEntries(names.map((name, i) => [name, {
      length: values[i].length,
      digest: hex(digests[i]),
    }]));
  });
}
