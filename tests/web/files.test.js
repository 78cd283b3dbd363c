// SPDX-License-Identifier: GPL-3.0-or-later
// The player's options and card back in the browser's storage: chosen through the menus and the
// deck dialog, whose Browse opens the browser's file chooser, stored as the very bytes the
// desktop game writes (the card back as the picture's own), and back after a reload, the table
// then drawn with that back as the core draws it, however large its picture. A damaged bitmap,
// or one with more pixels than the core decodes, is refused with the core's message and changes
// nothing.
import { createHash } from "node:crypto";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { cardFaceBytes, coreFirstTable, settingsBytes } from "./core.js";
import {
  box, chooseBack, chooseFromMenu, expectCoreTable, storedDigests, storedFiles,
} from "./driver.js";
import { expect, test } from "./fixtures.js";
import { bitmapFile } from "./pixels.js";

test.use({ timezoneId: "UTC" });

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const queens = path.join(top, "art/Queens.bmp");
const instant = new Date("2026-12-22T10:20:30.000Z");
const defaults = Array.from({ length: 10 }, (_, i) => ["Knock Me Off!", (i + 1) * 100]);

test("options and the card back kept over a reload, byte for byte", async ({ page, openGame }) => {
  await openGame(instant);
  await chooseFromMenu(page, "Options1", "Autopause1");
  await chooseFromMenu(page, "Options1", "DragCards");
  await chooseBack(page, queens);
  const want = {
    files: {
      "tarvine2.dat": Array.from(settingsBytes("New Player", false, false, defaults)),
      "cardface.dat": Array.from(cardFaceBytes("Queens.bmp")),
    },
    pictures: { "Queens.bmp": Array.from(readFileSync(queens)) },
  };
  expect(await storedFiles(page)).toEqual(want);

  await page.reload();
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  expect(await storedFiles(page)).toEqual(want);
  for (const item of ["Autopause1", "DragCards"]) {
    await expect(page.locator(`#${item}`)).toHaveAttribute("aria-checked", "false");
  }
  await expectCoreTable(page, coreFirstTable("10:20:30.00", queens), "the table with the back");
});

test("a damaged bitmap is not valid, and changes nothing", async ({ page, openGame }) => {
  const damaged = path.join(mkdtempSync(path.join(tmpdir(), "tarvine-back-")), "damaged.bmp");
  copyFileSync(queens, damaged);
  truncateSync(damaged, 4000);
  await openGame(instant);
  await chooseBack(page, damaged);
  const error = box(page, "Tarvine 2");
  await expect(error).toContainText("Bitmap image is not valid");
  await error.getByRole("button", { name: "OK" }).click();
  await expect(error).toBeHidden();
  await expectCoreTable(page, coreFirstTable("10:20:30.00"), "the table with its own back");
  expect((await storedFiles(page)).files).toEqual({});
});

test("a tab closed as the card back is written keeps the old files or the new, whole", async ({
  page, context, site, openGame,
}) => {
  await openGame(instant);
  await chooseFromMenu(page, "Options1", "DragCards");
  const options = Array.from(settingsBytes("New Player", true, false, defaults));
  await expect.poll(async () => (await storedFiles(page)).files["tarvine2.dat"]).toEqual(options);
  const old = { files: { "tarvine2.dat": options }, pictures: {} };
  const whole = {
    files: { "tarvine2.dat": options, "cardface.dat": Array.from(cardFaceBytes("Queens.bmp")) },
    pictures: { "Queens.bmp": Array.from(readFileSync(queens)) },
  };

  // The tab goes while the file naming the back and the picture are on their way to storage:
  // the name must never be kept without its picture, nor either in part.
  await chooseBack(page, queens, { closing: true });
  await page.close();
  const next = await context.newPage();
  await next.goto(site);
  await expect(next.locator("body")).toHaveAttribute("data-ready", "true");
  expect([old, whole]).toContainEqual(await storedFiles(next));
});

// Pictures far larger than the module's memory at the start: one the core takes (20 MB), and one
// whose pixels are more than it decodes (60 MB), refused as on the desktop.
const largeBacks = [
  { what: "a 20 MB back", width: 2600, height: 2600, taken: true },
  { what: "a 60 MB back", width: 4500, height: 4500, taken: false },
];

for (const { what, width, height, taken } of largeBacks) {
  test(`${what} is ${taken ? "shown and stored" : "not valid"}`, async ({ page, openGame }) => {
    const dir = mkdtempSync(path.join(tmpdir(), "tarvine-large-"));
    try {
      const file = path.join(dir, "large.bmp");
      const bytes = bitmapFile(width, height);
      writeFileSync(file, bytes);
      await openGame(instant);
      await chooseBack(page, file);
      if (!taken) {
        const error = box(page, "Tarvine 2");
        await expect(error).toContainText("Bitmap image is not valid");
        await error.getByRole("button", { name: "OK" }).click();
        await expectCoreTable(page, coreFirstTable("10:20:30.00"), "the table with its own back");
        expect((await storedFiles(page)).files).toEqual({});
        return;
      }
      // The picture is kept by its digest: a copy of 20 MB through the test's channel is slow.
      const digest = createHash("sha256").update(bytes).digest("hex");
      await expect.poll(() => storedDigests(page))
        .toEqual({ "large.bmp": { length: bytes.length, digest } });
      expect((await storedFiles(page, ["files"])).files).toEqual({
        "cardface.dat": Array.from(cardFaceBytes("large.bmp")),
      });
      await page.reload();
      await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
      await expectCoreTable(page, coreFirstTable("10:20:30.00", file), "the table with the back");
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
}

// The page reads no further into a picture than the core looks, so a file of any size is read:
// one of 3 GB, most of it after its pixels (a sparse file, which takes no room on the disk), is
// kept as far as the core reads, which draws the same back.
test("a back is kept as far as the core reads it", async ({ page, openGame }) => {
  const dir = mkdtempSync(path.join(tmpdir(), "tarvine-long-"));
  try {
    const file = path.join(dir, "long.bmp");
    const picture = bitmapFile(100, 100);
    const size = 3 * 2 ** 30;
    writeFileSync(file, picture);
    truncateSync(file, size);
    await openGame(instant);
    await chooseBack(page, file);
    await expect.poll(async () => Object.keys(await storedDigests(page))).toEqual(["long.bmp"]);
    const { length, digest } = (await storedDigests(page))["long.bmp"];
    expect(length).toBeGreaterThan(picture.length);
    expect(length).toBeLessThan(size);
    const kept = Buffer.concat([picture, Buffer.alloc(length - picture.length)]);
    expect(digest).toBe(createHash("sha256").update(kept).digest("hex"));
    await page.reload();
    await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
    const alone = path.join(dir, "alone.bmp");
    writeFileSync(alone, picture);
    await expectCoreTable(page, coreFirstTable("10:20:30.00", alone), "the table with the back");
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
