// SPDX-License-Identifier: GPL-3.0-or-later
// The browser the tests drive: the Chromium named by TARVINE_CHROMIUM, else the first chromium
// on PATH, else Debian's. Playwright never downloads one of its own.
import { accessSync, constants } from "node:fs";
import path from "node:path";

function executable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

export function chromiumPath() {
  if (process.env.TARVINE_CHROMIUM) return process.env.TARVINE_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(dir, "chromium");
    if (dir && executable(candidate)) return candidate;
  }
  return "/usr/bin/chromium";
}

// Without these, Chromium reaches for Google's hosts, which this closed network refuses.
export const chromiumArgs = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
