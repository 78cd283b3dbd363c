// SPDX-License-Identifier: GPL-3.0-or-later
// The one route between the page and the game: every input to the game, then every part of the
// page brought up to date from the view that follows it, the files it wrote stored, the clock's
// timer set, and the box it asks for shown; the box's answer comes back the same way.
import { Boxes } from "./boxes.js";
import { pixelSize } from "./dom.js";
import { Form } from "./form.js";
import { MenuBar } from "./menus.js";
import { Input, PlayKey } from "./module.js";
import { Notice } from "./notice.js";
import { connectPointer } from "./pointer.js";
import { fittedClient } from "./scale.js";
import { ThumbBar } from "./thumbs.js";

const playKeys = {
  ArrowLeft: PlayKey.Left,
  ArrowRight: PlayKey.Right,
  ArrowUp: PlayKey.Up,
  ArrowDown: PlayKey.Down,
  Home: PlayKey.Home,
  End: PlayKey.End,
  " ": PlayKey.Act,
  Enter: PlayKey.Act,
  Escape: PlayKey.Escape,
  h: PlayKey.Hint,
  H: PlayKey.Hint,
};
// A slice of the hint's search: short enough that an input waiting behind it is taken within a
// frame.
const hintSliceMilliseconds = 8;

// The page is away while another window has the keyboard or its tab is hidden.
function away() {
  return !document.hasFocus() || document.hidden;
}

export class Route {
  // `pictures` maps the names of the pictures handed to the game to their bytes.
  constructor(game, storage, pictures) {
    this.game = game;
    this.storage = storage;
    this.pictures = pictures;
    const description = game.description;
    this.files = description.files;
    const hint = (text) => this.hint(text);
    this.form = new Form(description);
    this.notice = new Notice(this.form.notice, description.texts.ok);
    this.menus = new MenuBar(document.getElementById("menubar"), description, {
      choose: (command) => this.send(Input.Command, command),
      hint,
      giveBack: () => this.form.takeFocus(),
    });
    this.thumbs = new ThumbBar(document.getElementById("ThumbBar"), {
      choose: (command) => this.send(Input.Command, command),
      askHint: () => this.send(Input.Key, PlayKey.Hint),
      hintCaption: description.texts.hintCaption,
    });
    this.boxes = new Boxes(document.getElementById("boxes"), description, {
      answer: (ok, text) => this.answer(ok, text),
      hint,
      pictureChosen: (file) => this.choosePicture(file),
    });
    connectPointer(this.form, {
      send: (...input) => this.send(...input),
      hint,
    });
    this.timer = { interval: 0, id: 0 };
    // Each slice of the hint's search is a task of its own, posted on a channel: timers nested
    // deep are held back by a few milliseconds each, messages are not.
    this.hintSlices = new MessageChannel();
    this.hintSlices.port1.onmessage = () => {
      this.hintSliced = false;
      this.send(Input.HintWork, hintSliceMilliseconds);
    };
    this.hintSliced = false;
    this.shownDeal = null;
    this.active = null;
    this.untold = "";
    this.shownHint = "";
    this.saving = Promise.resolve();
    this.ended = new Promise((resolve) => { this.end = resolve; });
  }

  // Hands one input to the game and shows what follows; returns whether the game took it.
  send(kind, a = 0, b = 0, c = 0, d = 0) {
    const taken = this.game.input(kind, a, b, c, d);
    this.render();
    return taken;
  }

  sendWith(kind, text, bytes = null, a = 0) {
    const taken = this.game.inputWith(kind, text, bytes, a);
    this.render();
    return taken;
  }

  hint(text) {
    if (text === this.shownHint) return;
    this.shownHint = text;
    this.sendWith(Input.Hint, text);
  }

  answer(ok, text) {
    this.activate();
    this.sendWith(Input.Answer, text, null, ok ? 1 : 0);
  }

  // Only as much of the file as the game ever looks at is read, so that a file of any size is.
  async choosePicture(file) {
    const bytes = new Uint8Array(await file.slice(0, this.game.description.maxPictureBytes)
      .arrayBuffer());
    this.pictures.set(file.name, bytes);
    this.game.inputWith(Input.PutPicture, file.name, bytes);
  }

  render() {
    const view = this.game.view();
    this.form.render(view);
    if (view.announcement !== undefined) this.tell(view.announcement);
    this.menus.render(view);
    this.thumbs.render(view);
    this.setTimer(view.timer);
    this.searchOn(view.hint.searching);
    this.showDeal(view.dealNumber);
    for (const { name, bytes } of view.written) this.store(name, bytes, view.deckBackFile);
    if (view.closed) {
      this.close();
      return;
    }
    if (this.boxes.show(view.box)) this.menus.close();
    else if (!this.menus.open) this.form.takeFocus();
    this.activate();
  }

  // Setting the interval the timer already has changes nothing, so a running clock keeps its
  // rhythm.
  setTimer(interval) {
    if (interval === this.timer.interval) return;
    clearInterval(this.timer.id);
    // The activation is brought up to date first: autopause reads it at the tick.
    const tick = () => {
      this.activate();
      this.send(Input.Tick);
    };
    this.timer = { interval, id: interval > 0 ? setInterval(tick, interval) : 0 };
  }

  // The hint's search goes on in slices, so that the inputs between them are taken, and any of
  // them cancels it.
  searchOn(searching) {
    if (!searching || this.hintSliced) return;
    this.hintSliced = true;
    this.hintSlices.port2.postMessage(null);
  }

  // The address ends in the number of the deal on the table, so that copying it shares the
  // deal; replaced, not added to the history, as deals follow.
  showDeal(deal) {
    if (deal === this.shownDeal) return;
    this.shownDeal = deal;
    history.replaceState(history.state, "", `#deal=${deal}`);
  }

  // A file the browser refuses to keep (its quota full, for one) leaves the one kept before; the
  // player is told once.
  store(name, bytes, deckBackFile) {
    const picture = name === this.files.cardBack && this.pictures.has(deckBackFile)
      ? [deckBackFile, this.pictures.get(deckBackFile)] : null;
    const saved = this.storage.save(name, new Uint8Array(bytes), picture).catch((error) => {
      console.error(error);
      if (this.refusalTold) return;
      this.refusalTold = true;
      this.notice.show(this.game.description.texts.storageRefused);
    });
    this.saving = this.saving.then(() => saved);
  }

  // What the game tells is said by a screen reader; what it tells while the page is away
  // (autopause's words) is kept until the page is back: whether Orca would say it in a browser
  // window that is not the active one depends on whether it has heard yet that the window is not.
  tell(text) {
    if (away()) {
      this.untold = text;
      return;
    }
    this.untold = "";
    this.form.tell(text);
  }

  // The window is active while the page has the focus, is shown and has no box up; the game
  // reads it at the clock's next tick, for autopause. What was told while the page was away is
  // told once it is back.
  activate() {
    if (!away() && this.untold) this.tell(this.untold);
    const active = !away() && !this.boxes.open;
    if (active === this.active) return;
    this.active = active;
    this.game.input(Input.Activate, active ? 1 : 0);
  }

  // The client area fills the browser's window below the menu bar, in whole table pixels, the
  // last one cut rather than rounded up, which would make the page a fraction larger than the
  // window and scroll it; on a touch screen it is the size fitted to the screen.
  resizeToWindow() {
    const fitted = fittedClient();
    if (fitted !== null) {
      this.send(Input.Resize, ...fitted);
      return;
    }
    const size = pixelSize();
    const bar = this.menus.bar.getBoundingClientRect().height;
    this.send(Input.Resize, Math.floor(window.innerWidth / size),
              Math.floor((window.innerHeight - bar) / size));
  }

  close() {
    if (this.closed) return;
    this.closed = true;
    this.setTimer(0);
    this.form.form.hidden = true;
    this.boxes.layer.replaceChildren();
    this.saving.then(() => {
      this.end();
      window.close();
    });
  }

  // The menus take their access keys and shortcuts first; the keys of keyboard play, without a
  // modifier, go to the game, each with whether it is a held key's repeat.
  key(event) {
    if (this.closed || this.boxes.open) return;
    if (this.menus.key(event)) {
      event.preventDefault();
      return;
    }
    if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
    const key = playKeys[event.key];
    if (key === undefined) return;
    event.preventDefault();
    this.send(Input.Key, key, event.repeat ? 1 : 0);
  }
}
