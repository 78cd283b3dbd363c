// SPDX-License-Identifier: GPL-3.0-or-later
// The first table waits on no file that is asked for only once another has arrived: the game's
// code and every module the page runs are asked for by index.html at once, before main.js is
// there to import them, each fetched once, the code compiled from that one request.
import { expect, test } from "./fixtures.js";

// The page's own clock, which the resource timings need, is left as it is.
test("every file the first table needs is asked for at once, and once", async ({ page, site }) => {
  await page.goto(site);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  const fetched = await page.evaluate(() => performance.getEntriesByType("resource")
    .map(({ name, startTime, responseEnd }) => ({
      file: new URL(name).pathname.slice(1), startTime, responseEnd,
    }))
    .filter(({ file }) => /\.(js|wasm)$/.test(file)));
  const files = fetched.map(({ file }) => file);
  for (const needed of ["main.js", "module.js", "interface.js", "tarvine.js", "tarvine.wasm"]) {
    expect(files).toContain(needed);
  }
  expect(new Set(files).size, `each fetched once: ${files.join(", ")}`).toBe(files.length);
  const main = fetched.find(({ file }) => file === "main.js");
  for (const { file, startTime } of fetched) {
    expect(startTime, `${file} asked for before main.js arrived`).toBeLessThan(main.responseEnd);
  }
});
