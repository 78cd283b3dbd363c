#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the built page on 127.0.0.1, for playing and for the browser tests:
//   node serve.mjs DIR [PORT]   serves the files of DIR (PORT 0, the default, takes a free one)
//                              and prints the address.
// Only files whose real path lies inside DIR are served, to GET and HEAD; nothing is listed.
import { constants, realpathSync } from "node:fs";
import { open, realpath } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { pipeline } from "node:stream";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".webmanifest": "application/manifest+json",
};

// The file the URL names, opened, with its size; null when there is no such file to serve: none
// by that name, not a regular file, or one whose real path, through any symbolic links, lies
// outside the folder. Opened without blocking, since opening a named pipe waits for a writer.
async function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (name.endsWith("/")) name += "index.html";
  let file;
  try {
    file = await realpath(path.resolve(root, `.${name}`));
  } catch {
    return null;
  }
  if (!file.startsWith(root + path.sep)) return null;
  const handle = await open(file, constants.O_RDONLY | constants.O_NONBLOCK);
  try {
    const info = await handle.stat();
    if (info.isFile()) return { file, handle, size: info.size };
  } catch (error) {
    await handle.close();
    throw error;
  }
  await handle.close();
  return null;
}

function answer(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" }).end(`${text}\n`);
}

async function respond(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  const found = await fileFor(root, request.url);
  if (!found) {
    answer(response, 404, "Not found");
    return;
  }
  response.writeHead(200, {
    "Content-Type": types[path.extname(found.file)] ?? "application/octet-stream",
    "Content-Length": found.size,
    "Cache-Control": "no-cache",
  });
  if (request.method === "HEAD") {
    await found.handle.close();
    response.end();
    return;
  }
  // A read that fails once the answer has begun can only cut the answer short; a client that
  // goes away closes the file.
  pipeline(found.handle.createReadStream(), response, (error) => {
    if (error && error.code !== "ERR_STREAM_PREMATURE_CLOSE") {
      console.error(`${request.url}: ${error.message}`);
    }
  });
}

// Resolves to the running server and its address.
export function serve(dir, port = 0) {
  const root = realpathSync(dir);
  // A file that is there but cannot be opened or read answers 500, and the server goes on.
  const server = createServer((request, response) => {
    respond(root, request, response).catch((error) => {
      console.error(`${request.url}: ${error.message}`);
      if (response.headersSent) response.destroy();
      else answer(response, 500, "Could not be read");
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, port = "0"] = process.argv.slice(2);
  if (!dir || !/^\d+$/.test(port)) {
    console.error("usage: node serve.mjs DIR [PORT]");
    process.exit(2);
  }
  const { url } = await serve(dir, Number(port));
  console.log(`Tarvine is served at ${url}`);
}
