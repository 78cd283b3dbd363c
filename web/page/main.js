// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game with the page's clock and shows its table at the initial client size.
import { Game } from "./module.js";
import { followDevicePixelRatio } from "./scale.js";
import { TableCanvas } from "./table.js";

followDevicePixelRatio();
const game = await Game.load();
const client = document.getElementById("client");
const table = new TableCanvas(document.getElementById("Base"));

function show() {
  const view = game.view();
  client.style.setProperty("--width", view.client.width);
  client.style.setProperty("--height", view.client.height);
  table.show(view);
  return view;
}

game.start(new Date());
const created = show();
// The first resize gives the window the size it was created with, as on the desktop.
game.resize(created.client.width, created.client.height);
show();
document.body.dataset.ready = "true";
