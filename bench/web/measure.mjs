#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's figures in headless Chromium, printed one a line (name, median, unit):
//   navigation   milliseconds from the navigation's start to the first table drawn, each run in
//                a fresh browser context (nothing cached, nothing stored), median of RUNS;
//   move         microseconds for one carried mouse move and its view in the WebAssembly module,
//   drawing      and for a full drawing of the table and its view, the same work as
//                bench/web/web_bench.cpp, medians of 9 rounds;
//   read         microseconds for the same carried move with the page's reading of its view
//                (Game.view()), which has no native counterpart;
//   page         the page's files compressed with gzip, as a server sends them, in kB;
//   hint         milliseconds from the key H to the hint told, the page opened at each DEAL
//   hint90       (#deal=N): the median and the 90th percentile over the deals.
//
//   node bench/web/measure.mjs PAGE_DIR RUNS [DEAL...]
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(top, "tests/web/package.json"));
const { chromium } = require("playwright-core");
const { chromiumArgs, chromiumPath } = await import(path.join(top, "tests/web/browser.js"));
const { serve } = await import(path.join(top, "web/serve.mjs"));

const [pageDir, runsText = "21", ...deals] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node bench/web/measure.mjs PAGE_DIR [RUNS [DEAL...]]");
  process.exit(2);
}
const runs = Number(runsText);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const { server, url } = await serve(pageDir);
const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
const viewport = { width: 401, height: 429 };

// The moment the page says its table is drawn, on the page's own clock, whose zero is the
// navigation's start.
const navigations = [];
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (document.body?.dataset.ready !== "true") return;
      window.tableDrawnAt = performance.now();
      observer.disconnect();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.tableDrawnAt !== undefined);
  navigations.push(await page.evaluate(() => window.tableDrawnAt));
  await context.close();
}

const context = await browser.newContext({ viewport });
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => document.body.dataset.ready === "true");
const work = await page.evaluate(async () => {
  const { Game, Input } = await import("./module.js");
  const game = await Game.load();
  const m = game.module;
  const x0 = 2 * 80 - 72 + 30;
  const y0 = 2 * 85 - 80 + 35;
  const period = 80;
  const xOf = (i) => { const at = i % period; return x0 + 3 * (at <= period / 2 ? at : period - at); };
  m._tarvine_input(Input.Start, 10, 20, 30, 0);
  m._tarvine_view();
  m._tarvine_input(Input.Resize, 401, 408, 0, 0);
  m._tarvine_view();
  m._tarvine_input(Input.Show, 0, 0, 0, 0);
  m._tarvine_view();
  m._tarvine_input(Input.PointerDown, 0, 0, x0, y0);
  m._tarvine_view();
  const rounds = (count, step) => {
    const each = [];
    for (let round = 0; round < 10; ++round) {
      const start = performance.now();
      for (let i = 0; i < count; ++i) step(i);
      each.push(((performance.now() - start) * 1000) / count);
    }
    return each.slice(1);  // the first round warms up
  };
  let i = 0;
  // Enough moves a round that the page's coarse clock counts each round to within a percent.
  const move = rounds(40000, () => {
    m._tarvine_input(Input.PointerMove, 0, 0, xOf(++i), y0);
    m._tarvine_view();
  });
  const read = rounds(40000, () => {
    m._tarvine_input(Input.PointerMove, 0, 0, xOf(++i), y0);
    game.view();
  });
  const drawing = rounds(400, () => {
    m._tarvine_input(Input.Show, 0, 0, 0, 0);
    m._tarvine_view();
  });
  return { move, drawing, read };
});

// The key's event and the announcement that follows it, on the page's clock: the search runs in
// the page's own slices, as a player's does.
const hints = [];
for (const deal of deals) {
  const hinted = await browser.newPage({ viewport });
  await hinted.goto(`${url}#deal=${deal}`);
  await hinted.waitForFunction(() => document.body.dataset.ready === "true");
  await hinted.evaluate(() => {
    addEventListener("keydown", () => { window.hintAsked = performance.now(); }, true);
    new MutationObserver(() => { window.hintTold = performance.now(); })
      .observe(document.getElementById("Announcement"), { childList: true, characterData: true, subtree: true });
  });
  await hinted.keyboard.press("h");
  await hinted.waitForFunction(() => window.hintTold !== undefined, null, { timeout: 10000 });
  hints.push(await hinted.evaluate(() => window.hintTold - window.hintAsked));
  await hinted.close();
}
await browser.close();
server.close();
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
};

let gzipped = 0;
for (const name of readdirSync(pageDir)) {
  if (/\.(html|css|js|wasm)$/.test(name)) {
    gzipped += gzipSync(readFileSync(path.join(pageDir, name)), { level: 9 }).length;
  }
}
console.log(`navigation ${median(navigations).toFixed(1)} ms`);
console.log(`move ${median(work.move).toFixed(2)} us`);
console.log(`drawing ${median(work.drawing).toFixed(2)} us`);
console.log(`read ${median(work.read).toFixed(2)} us`);
console.log(`page ${(gzipped / 1000).toFixed(1)} kB`);
if (hints.length > 0) {
  console.log(`hint ${percentile(hints, 0.5).toFixed(1)} ms`);
  console.log(`hint90 ${percentile(hints, 0.9).toFixed(1)} ms`);
}
