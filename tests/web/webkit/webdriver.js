// SPDX-License-Identifier: GPL-3.0-or-later
// A WebDriver client, as small as the WebKit tests need: WebKitWebDriver started on a free port
// with the browser it drives, sessions over its HTTP interface, scripts run in the page, the
// mouse moved and pressed, the window sized, screenshots taken.
import { spawn } from "node:child_process";
import { createServer } from "node:net";

import { readPng } from "../pixels.js";

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function call(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}

// Starts `command` (WebKitWebDriver and what comes before it, such as a clock set for it) with
// the port appended, in a process group of its own, and waits until it takes sessions. Returns
// { base, stop }; stop ends the group, for what comes before may leave the driver a child of
// its own.
export async function startDriver(command, env) {
  const port = await freePort();
  const [program, ...args] = command;
  const driver = spawn(program, [...args, `--port=${port}`],
                       { env, stdio: ["ignore", "inherit", "inherit"], detached: true });
  const exited = new Promise((resolve) => driver.on("exit", resolve));
  const base = `http://127.0.0.1:${port}`;
  for (;;) {
    const gone = await Promise.race([exited.then(() => true),
                                     new Promise((resolve) => setTimeout(resolve, 50, false))]);
    if (gone) throw new Error(`${program} ended before it took sessions`);
    try {
      if ((await call(base, "GET", "/status")).ready) break;
    } catch {
      // not listening yet
    }
  }
  return {
    base,
    stop: async () => {
      process.kill(-driver.pid, "SIGTERM");
      await exited;
    },
  };
}

export class Session {
  static async start(base, capabilities) {
    const { sessionId } = await call(base, "POST", "/session",
                                     { capabilities: { alwaysMatch: capabilities } });
    return new Session(`${base}/session/${sessionId}`);
  }

  constructor(url) {
    this.url = url;
  }

  command(method, path, body) {
    return call(this.url, method, path, body);
  }

  end() {
    return this.command("DELETE", "");
  }

  go(address) {
    return this.command("POST", "/url", { url: address });
  }

  reload() {
    return this.command("POST", "/refresh", {});
  }

  // The window's size in CSS pixels, which is its viewport's: the browser shows nothing else.
  size(width, height) {
    return this.command("POST", "/window/rect", { width, height });
  }

  // Runs `fn` (a function standing alone) in the page with `args`; its result, awaited.
  async run(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(...Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    const { value, error } = await this.command("POST", "/execute/async", { script, args });
    if (error) throw new Error(`in the page: ${error}`);
    return value;
  }

  // Runs `fn` until it gives something other than null (or undefined, which comes over as
  // null), and gives that; `what` names it.
  async until(what, fn, ...args) {
    for (let tries = 0; tries < 200; ++tries) {
      const value = await this.run(fn, ...args);
      if (value !== null && value !== undefined) return value;
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
    throw new Error(`never came: ${what}`);
  }

  async screenshot() {
    const png = await this.command("GET", "/screenshot");
    return readPng(Buffer.from(png, "base64"));
  }

  // The mouse moved and pressed: `steps` are points to move to ([x, y] in CSS pixels of the
  // viewport, taken to whole ones) and "down" and "up" for the button.
  pointer(steps) {
    const actions = steps.map((step) => {
      if (step === "down") return { type: "pointerDown", button: 0 };
      if (step === "up") return { type: "pointerUp", button: 0 };
      const [x, y] = step.map(Math.floor);
      return { type: "pointerMove", origin: "viewport", x, y, duration: 0 };
    });
    return this.command("POST", "/actions", {
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
    });
  }

  async click(selector) {
    const found = await this.command("POST", "/element",
                                     { using: "css selector", value: selector });
    const id = Object.values(found)[0];
    return this.command("POST", `/element/${id}/click`, {});
  }

  async newWindow() {
    const { handle } = await this.command("POST", "/window/new", { type: "window" });
    await this.command("POST", "/window", { handle });
    return handle;
  }
}
