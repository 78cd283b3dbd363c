// SPDX-License-Identifier: GPL-3.0-or-later
// The server scripts/play-web starts: it prints the address it serves the page on, on
// 127.0.0.1, and there gives the page's files with their types, and nothing from outside the
// page's folder (by a path or by a link) nor to any method but GET and HEAD; a file it cannot
// read is refused and the next asker served.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import {
  chmodSync, copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync,
} from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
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

// A folder of entries that the server must refuse without falling over: after each refusal the
// page is served again. Root opens a file of mode 000 all the same, so when run as root the
// server runs as nobody, who cannot.
const refused = [
  { what: "a file that cannot be opened", path: "/locked.html", status: [404, 500] },
  { what: "a named pipe, which would block a read", path: "/pipe.js", status: [404] },
  { what: "a link to nothing", path: "/dangling.js", status: [404] },
  { what: "a link out of the folder", path: "/leak.txt", status: [404] },
  { what: "a file through a linked folder outside", path: "/outside/hostname", status: [404] },
  { what: "a folder", path: "/folder", status: [404] },
];

function faultyFolder() {
  const dir = mkdtempSync(path.join(tmpdir(), "tarvine-serve-"));
  chmodSync(dir, 0o755);
  writeFileSync(path.join(dir, "index.html"), "<p>the page</p>\n");
  writeFileSync(path.join(dir, "locked.html"), "<p>not for you</p>\n", { mode: 0o000 });
  execFileSync("mkfifo", [path.join(dir, "pipe.js")]);
  symlinkSync(path.join(dir, "missing.js"), path.join(dir, "dangling.js"));
  symlinkSync("/etc/hostname", path.join(dir, "leak.txt"));
  symlinkSync("/etc", path.join(dir, "outside"));
  mkdirSync(path.join(dir, "folder"));
  // A link that stays inside the folder is served as the file it names.
  symlinkSync("index.html", path.join(dir, "same.html"));
  return dir;
}

// The server runs from a copy beside the folder, which nobody may read wherever the tree is.
function serverOf(dir) {
  const copy = path.join(dir, "..", `${path.basename(dir)}-serve.mjs`);
  copyFileSync(path.join(top, "web/serve.mjs"), copy);
  chmodSync(copy, 0o644);
  const unprivileged = process.getuid() === 0
    ? ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"] : [];
  const [program, ...args] = [...unprivileged, process.execPath, copy, dir];
  return { server: spawn(program, args, { stdio: ["ignore", "pipe", "inherit"] }), copy };
}

test("the server refuses what it cannot or must not serve, and serves on", async () => {
  const dir = faultyFolder();
  const { server, copy } = serverOf(dir);
  try {
    const [line] = await once(createInterface({ input: server.stdout }), "line");
    const address = /(http:\/\/127\.0\.0\.1:\d+\/)$/.exec(line)?.[1];
    expect(address, line).toBeTruthy();
    expect((await ask(address, "/same.html", "GET")).status, "a link inside").toBe(200);
    for (const { what, path: at, status } of refused) {
      expect(status, what).toContain((await ask(address, at, "GET")).status);
      expect((await ask(address, "/", "GET")).status, `the page after ${what}`).toBe(200);
    }
  } finally {
    server.kill();
    rmSync(dir, { recursive: true, force: true });
    rmSync(copy, { force: true });
  }
});
