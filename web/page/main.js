// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game in the one tab that may play it: the stored files handed over, the game
// started with the page's clock, sized to the browser's window and shown, then every input of
// the page sent on its route until the game closes or the page goes.
import { withTheOnlyCopy } from "./lock.js";
import { DataFile, Game, Input } from "./module.js";
import { Route } from "./route.js";
import { fitOnTouchScreen, followDevicePixelRatio, setPixel } from "./scale.js";
import { Storage } from "./storage.js";

async function play() {
  // The stored files are read while the module compiles.
  const storage = new Storage();
  const [game, stored] = await Promise.all([Game.load(), storage.load(Object.values(DataFile))]);
  for (const [name, bytes] of stored.files) game.inputWith(Input.PutFile, name, bytes);
  for (const [name, bytes] of stored.pictures) game.inputWith(Input.PutPicture, name, bytes);
  for (const [name, fault] of stored.unreadable.files) {
    game.inputWith(Input.PutUnreadableFile, name, null, fault);
  }
  for (const [name, fault] of stored.unreadable.pictures) {
    game.inputWith(Input.PutUnreadablePicture, name, null, fault);
  }
  const route = new Route(game, storage, new Map(stored.pictures));

  fitOnTouchScreen(game.description.initialClient);
  document.getElementById("Form1").hidden = false;
  // An address ending in "#deal=N" starts with deal N, one the game takes for a number.
  const deal = /^#deal=(.*)$/.exec(location.hash);
  if (!deal || !game.startAtDeal(deal[1])) game.start(new Date());
  route.render();
  route.resizeToWindow();
  route.send(Input.Show);
  ratioChanged = () => route.resizeToWindow();
  addEventListener("resize", () => {
    setPixel();
    route.resizeToWindow();
  });
  matchMedia("(pointer: coarse)").addEventListener("change", () => {
    setPixel();
    route.resizeToWindow();
  });
  addEventListener("keydown", (event) => route.key(event));
  for (const change of ["focus", "blur"]) addEventListener(change, () => route.activate());
  document.addEventListener("visibilitychange", () => route.activate());
  // Leaving the page closes the window; a page brought back from the browser's cache starts
  // afresh, as a new window would.
  addEventListener("pagehide", () => route.send(Input.Close));
  addEventListener("pageshow", (event) => {
    if (event.persisted) location.reload();
  });
  // Another deal's address typed or pasted over this one's starts the page afresh, with it.
  addEventListener("hashchange", () => location.reload());
  document.body.dataset.ready = "true";
  await route.ended;
}

// Once opened, the page starts without a network too (service-worker.js).
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service-worker.js").catch((error) => console.error(error));
}

let ratioChanged = () => {};
followDevicePixelRatio(() => ratioChanged());
// The game's own words say that another tab plays it.
withTheOnlyCopy(play, async () => (await Game.load()).description.texts.anotherTabPlays);
