// SPDX-License-Identifier: GPL-3.0-or-later
import { defineConfig } from "@playwright/test";

import { chromiumArgs, chromiumPath } from "./browser.js";

export default defineConfig({
  testDir: ".",
  testMatch: "*.test.js",
  outputDir: process.env.TARVINE_WEB_RESULTS ?? "../../build-web/test-results",
  fullyParallel: true,
  workers: 2,
  forbidOnly: true,
  reporter: "list",
  use: {
    browserName: "chromium",
    headless: true,
    // The desktop window's initial client area and menu bar, at a device pixel ratio of 1
    // (fixtures.js, windowFor).
    viewport: { width: 401, height: 429 },
    launchOptions: { executablePath: chromiumPath(), args: chromiumArgs },
  },
});
