// SPDX-License-Identifier: GPL-3.0-or-later
// What the native build knows, for the browser tests to hold the page against: the table's
// places, the core's drawing of a first deal, the solver's winning steps with the table after each, and the bytes
// of the data files the desktop game writes.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { readPpm } from "./pixels.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const tool = (variable, built) => process.env[variable] ?? path.join(top, "build", built);
const firstTable = tool("TARVINE_FIRST_TABLE", "tests/web/first_table");
const solve = tool("TARVINE_SOLVE", "tools/solve/tarvine-solve");
const dataFile = tool("TARVINE_DATA_FILE", "tests/web/data_file");
const tablePlacesTool = tool("TARVINE_TABLE_PLACES", "tests/web/table_places");

// Where the table's places lie in the client area the window starts with, from the core's
// geometry (tests/e2e/table_places.cpp, --json): the client area, the top of its status line, a
// card's size, and for each pile "COL,ROW" its card's corner and a point the pointer mapping
// gives to that pile.
export const places = JSON.parse(execFileSync(tablePlacesTool, ["--json"]).toString());

// Base after a start-up at a time of day written HH:MM:SS.cc, as the desktop game draws it;
// with a picture, as it draws it with that card back chosen before; with a client size
// ([width, height]), as it draws it in a client area of that size.
export function coreFirstTable(timeOfDay, back = null, client = null) {
  const args = [timeOfDay, ...(back ? [back] : [])];
  if (client) args.unshift("--client", client.join("x"));
  return readPpm(execFileSync(firstTable, args, { maxBuffer: 1 << 26 }));
}

// The solver's win of the deal at that time of day, or of the deal with that number: its moves,
// each a pick with or without the place that follows it ({ pick: [col, row], place: [col, row] |
// null }), and tables[k], Base after k moves, for every move but the winning one.
export function solvedDeal(timeOfDayOrNumber) {
  const deal = typeof timeOfDayOrNumber === "number"
    ? [String(timeOfDayOrNumber)] : ["--time", timeOfDayOrNumber];
  const dir = mkdtempSync(path.join(tmpdir(), "tarvine-solve-"));
  try {
    const lines = execFileSync(solve, [...deal, "--tables", dir]).toString()
      .trim().split("\n").map((line) => line.split(" "));
    const moves = [];
    for (let i = 0; i < lines.length; ++i) {
      const [verb, col, row] = lines[i];
      if (verb !== "pick") throw new Error(`a place without its pick: ${lines[i].join(" ")}`);
      const next = lines[i + 1];
      const place = next?.[0] === "place" ? [Number(next[1]), Number(next[2])] : null;
      if (place) ++i;
      moves.push({ pick: [Number(col), Number(row)], place });
    }
    const tables = moves.map((_, k) => readPpm(readFileSync(path.join(dir, `${k}.ppm`))));
    return { moves, tables };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The hint the game gives at the start of the deal with that number, in its words.
export function dealHint(number) {
  return execFileSync(solve, ["--hint", String(number)]).toString().trim();
}

// "tarvine2.dat" for that name, options and low times ([name, time] pairs, best first).
export function settingsBytes(name, autopause, dragCards, lowTimes) {
  const args = ["settings", name, autopause ? "1" : "0", dragCards ? "1" : "0"];
  for (const [who, time] of lowTimes) args.push(who, String(time));
  return new Uint8Array(execFileSync(dataFile, args));
}

// "cardface.dat" naming that picture.
export function cardFaceBytes(name) {
  return new Uint8Array(execFileSync(dataFile, ["cardface", name]));
}
