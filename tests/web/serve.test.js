// SPDX-License-Identifier: GPL-3.0-or-later
// The server scripts/play-web starts: it prints the address it serves the page on, on
// 127.0.0.1, and there gives the page's files with their types, and nothing from outside the
// page's folder nor to any method but GET and HEAD.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { request } from "node:http";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

import { expect, test } from "@playwright/test";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const pageDir = process.env.TARVINE_WEB_PAGE ?? path.join(top, "build-web/page");

// The path goes as it is written: no client's tidying of it.
function ask(address, at, method) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(address);
    const asked = request({ hostname, port, path: at, method }, (response) => {
      response.resume();
      resolve({ status: response.statusCode, type: response.headers["content-type"] });
    });
    asked.on("error", reject);
    asked.end();
  });
}

const requests = [
  { what: "the page", path: "/", status: 200, type: "text/html; charset=utf-8" },
  { what: "the module", path: "/tarvine.wasm", status: 200, type: "application/wasm" },
  { what: "a script", path: "/main.js", status: 200, type: "text/javascript; charset=utf-8" },
  { what: "a missing file", path: "/nothing.js", status: 404 },
  // The build tree's own file beside the page's folder, asked for as a browser never would.
  { what: "a way out of the folder", path: "/../CMakeCache.txt", status: 404 },
  { what: "a way out, escaped", path: "/%2e%2e/CMakeCache.txt", status: 404 },
  { what: "a way out, escaped slash", path: "/..%2fCMakeCache.txt", status: 404 },
  { what: "a write", path: "/index.html", method: "PUT", status: 405 },
];

test("the server prints its address and serves only the page's files", async () => {
  const server = spawn(process.execPath, [path.join(top, "web/serve.mjs"), pageDir],
                       { stdio: ["ignore", "pipe", "inherit"] });
  try {
    const [line] = await once(createInterface({ input: server.stdout }), "line");
    const address = /^Tarvine is served at (http:\/\/127\.0\.0\.1:\d+\/)$/.exec(line)?.[1];
    expect(address, line).toBeTruthy();
    for (const { what, path: at, method = "GET", status, type } of requests) {
      const response = await ask(address, at, method);
      expect(response.status, what).toBe(status);
      if (type) expect(response.type, what).toBe(type);
    }
  } finally {
    server.kill();
  }
});
