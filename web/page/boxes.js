// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes the game asks for, each an in-page modal window like its desktop twin: a caption
// bar with a close button over the box's own contents, in the middle of the game's window. Every
// text comes from the game; the answer goes back to it as an input. Return presses the default
// button, Escape and the close button cancel, Alt and a letter press the button of that access
// key, and Tab stays inside the box. To assistive tools each is a dialog named by its caption,
// inside the game's window (Form1, an application to a screen reader, index.html): outside it,
// Orca takes the box for another document and says nothing as its button takes the focus.
import {
  accessKey, captionNodes, element, iconCanvas, pixelSize, placeAt, showActive,
} from "./dom.js";

// The help document's first page.
const helpPage = "help/index.html";

// An element placed where a part of a box's layout, [left, top, width, height], puts it.
function place(shown, [left, top, width, height]) {
  placeAt(shown, left, top, width, height);
}

function pushButton(caption, onClick) {
  const button = element("button", "push");
  button.type = "button";
  button.append(...captionNodes(caption));
  button.dataset.key = accessKey(caption);
  button.addEventListener("click", onClick);
  return button;
}

function icon(kind) {
  const shown = element("div", `icon ${kind}`, kind === "Error" ? "\u00d7" :
                                              kind === "Question" ? "?" : "i");
  shown.setAttribute("aria-hidden", "true");
  return shown;
}

const touchScreen = matchMedia("(pointer: coarse)");
// A finger's target, in CSS pixels.
const finger = 44;

// On a touch screen a box's buttons are a finger's height: the box's rows are drawn taller
// (--pixel-y, style.css), its type and its widths kept, as far as the screen's height lets them;
// where it is too low for that, the buttons of the lowest row still take a finger's height and
// the frame grows below them. A box wider than the screen is drawn smaller. The box stays inside
// the screen, its buttons inside its frame.
function fitForFinger(box) {
  if (!touchScreen.matches) return;
  const pixel = pixelSize();
  if (box.offsetWidth > innerWidth) {
    box.style.setProperty("--pixel", `${(pixel * innerWidth) / box.offsetWidth}px`);
  }
  const body = box.querySelector(".body.placed");
  const buttons = [...box.querySelectorAll(".body .push.placed")];
  if (!body || buttons.length === 0) return;
  const number = (element, name) => parseFloat(element.style.getPropertyValue(name));
  const rows = (element) => number(element, "--h");
  const bottom = (element) => number(element, "--top") + rows(element);
  const height = rows(body);
  const space = innerHeight - (box.offsetHeight - body.offsetHeight);
  let y = Math.max(pixel, Math.min(finger / Math.min(...buttons.map(rows)), space / height));
  const lowest = Math.max(...[...body.querySelectorAll(":scope > .placed")].map(bottom));
  const last = buttons.filter((button) => bottom(button) >= lowest);
  const shortest = Math.min(...last.map(rows));
  if (last.length > 0 && shortest * y < finger) {
    y = Math.min(y, (space - finger) / (height - shortest));
    body.style.setProperty("--h", height + (finger - shortest * y) / y);
    for (const button of last) button.style.minHeight = `${finger}px`;
  }
  box.style.setProperty("--pixel-y", `${y}px`);
}

// The bold type runs wider than the label's width was made for; rather than let the field beside
// it cover the colon, the label is condensed until its caption fits, as on the desktop.
function fitToWidth(label) {
  const room = label.clientWidth;
  label.style.width = "auto";
  const needed = label.scrollWidth;
  label.style.removeProperty("width");
  if (needed > room) label.style.transform = `scaleX(${room / needed})`;
}

// Lines shown one under the other, each an item of a list that Tab reaches and the arrow keys
// move through, for a screen reader to read them one by one; the first is active at the start.
function lineList(id, lines, name) {
  const list = element("ul", "memo");
  list.id = id;
  list.tabIndex = 0;
  list.setAttribute("role", "listbox");
  list.setAttribute("aria-label", name);
  list.append(...lines.map((text, i) => {
    const item = element("li", "", text);
    item.id = `${id}${i}`;
    item.setAttribute("role", "option");
    return item;
  }));
  const items = [...list.children];
  let at = 0;
  showActive(list, items[at]);
  const steps = { ArrowUp: -1, ArrowDown: 1, PageUp: -items.length, PageDown: items.length,
                  Home: -items.length, End: items.length };
  list.addEventListener("keydown", (event) => {
    const step = steps[event.key];
    if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    at = Math.max(0, Math.min(items.length - 1, at + step));
    showActive(list, items[at]);
  });
  return list;
}

export class Boxes {
  // `answer(ok, text)` gives the game the box's answer; `hint(text)` shows a hint;
  // `pictureChosen(file)` hands over a picture the player chose, and resolves once it is.
  constructor(layer, description, { answer, hint, pictureChosen }) {
    this.layer = layer;
    this.description = description;
    this.texts = description.texts;
    this.answer = answer;
    this.hint = hint;
    this.pictureChosen = pictureChosen;
    this.shownSerial = 0;
    // The open box; the one just answered, until the view after the answer; and the one answered
    // for another to follow, kept until the view after that (see show).
    this.shown = null;
    this.answered = null;
    this.passed = null;
    // While a box is open every key is its own, wherever the focus is.
    this.keys = null;
    document.addEventListener("keydown", (event) => {
      if (this.open && this.keys) this.keys(event);
    }, true);
    // The deck dialog keeps its field between openings, as the desktop's does.
    this.deckFile = "";
  }

  get open() {
    return this.shown !== null;
  }

  // Shows the view's box unless it is already shown; false when there is none to show. A box
  // answered for another to follow stays, out of sight, until the view after the one that shows
  // the next: a screen reader whose focus it held then reads the next as a box of its own, its
  // caption first. (Removed at once, Orca takes the next box for the same one, which it was in.)
  show(box) {
    this.passed?.remove();
    this.passed = null;
    if (!box) {
      this.answered?.remove();
      this.answered = null;
      return false;
    }
    if (box.serial === this.shownSerial) return true;
    this.shownSerial = box.serial;
    const make = {
      Message: () => this.message(box.caption, box, null, ["ok"]),
      Confirm: () => this.message(box.caption, box, box.icon, ["ok", "cancel"]),
      Error: () => this.message(this.texts.applicationTitle, box, box.icon, ["ok"]),
      NameInput: () => this.nameInput(box),
      LowTimesWindow: () => this.lowTimes(box),
      About: () => this.about(box),
      DeckBack: () => this.deck(box),
    }[box.kind];
    if (!make) {
      // Help: the help document's pages, served beside the game, in a tab of their own, as the
      // desktop opens the document in a window of its own beside the game's.
      window.open(helpPage, "_blank");
      this.answer(true, "");
      return false;
    }
    make();
    return true;
  }

  // A window of the box's kind: `body` its contents, `cancel` what Escape and the close button
  // do, `accept` what Return does where no button has the focus, `first` what takes the focus.
  // A box that tells a `message` (an element of its body) is described by it, so that a screen
  // reader reads it with the caption as the box opens. (Not an alert dialog: Orca reads an alert's
  // every part as it appears, then the focused button with all of it again.)
  window(name, caption, body, { cancel, accept, first, message }) {
    const box = element("div", `box ${name}`);
    box.id = name;
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-label", caption);
    if (message) {
      message.id = `${name}Text`;
      box.setAttribute("aria-describedby", message.id);
    }
    const bar = element("div", "caption-bar");
    bar.append(element("span", "", caption));
    const close = element("button", "close", "\u00d7");
    close.type = "button";
    close.tabIndex = -1;
    close.setAttribute("aria-label", this.texts.closeButtonName);
    close.addEventListener("click", cancel);
    bar.append(close);
    body.classList.add("body");
    box.append(bar, body);
    // The box has the keyboard wherever the focus was left, as a modal box has on the desktop;
    // a key it takes goes no further, not even to the window once the box has closed.
    this.keys = (event) => {
      if (!box.contains(document.activeElement)) first?.focus();
      const taken = () => {
        event.preventDefault();
        event.stopPropagation();
      };
      if (event.key === "Escape") {
        taken();
        cancel();
      } else if (event.key === "Enter") {
        taken();
        const focused = document.activeElement;
        if (focused?.classList.contains("push") && box.contains(focused)) focused.click();
        else accept();
      } else if (event.altKey && event.key.length === 1) {
        taken();
        [...box.querySelectorAll(".push")].find((b) => b.dataset.key === event.key.toLowerCase())
          ?.click();
      } else if (event.key === "Tab") {
        taken();
        this.keepTab(box, event.shiftKey);
      }
    };
    this.layer.append(box);
    this.shown = box;
    fitForFinger(box);
    // In the middle of the game's window, as the desktop puts a box over its owner.
    const owner = document.getElementById("Form1").getBoundingClientRect();
    const left = Math.max(0, owner.left + (owner.width - box.offsetWidth) / 2);
    const top = Math.max(0, owner.top + (owner.height - box.offsetHeight) / 2);
    box.style.left = `${Math.round(left)}px`;
    box.style.top = `${Math.round(top)}px`;
    first?.focus();
    this.passed = this.answered;
    this.answered = null;
    if (this.passed) {
      this.passed.classList.add("passed");
      for (const name of ["role", "aria-modal", "aria-label", "aria-describedby"]) {
        this.passed.removeAttribute(name);
      }
    }
    return box;
  }

  keepTab(box, backwards) {
    const stops = [...box.querySelectorAll("button.push, input:not([hidden]), [role=listbox]")];
    if (stops.length === 0) return;
    const at = stops.indexOf(document.activeElement);
    stops[(at + (backwards ? -1 : 1) + stops.length) % stops.length].focus();
  }

  done(ok, text = "") {
    this.answered = this.shown;
    this.shown = null;
    this.answer(ok, text);
  }

  // The standard boxes: an icon (or none), the text, and OK with or without Cancel.
  message(caption, box, iconKind, buttons) {
    const body = element("div");
    if (iconKind && iconKind !== "None") body.append(icon(iconKind));
    const text = element("div", "text", box.text);
    body.append(text);
    const row = element("div", "buttons");
    const ok = pushButton(this.texts.ok, () => this.done(true));
    ok.classList.add("default");
    row.append(ok);
    const cancelOk = buttons.includes("cancel");
    if (cancelOk) row.append(pushButton(this.texts.cancel, () => this.done(false)));
    body.append(row);
    this.window("message", caption, body, {
      cancel: () => this.done(!cancelOk),
      accept: () => ok.click(),
      first: ok,
      message: text,
    });
  }

  nameInput(box) {
    const body = element("div");
    body.append(element("label", "prompt", box.text));
    const line = element("input", "line");
    line.type = "text";
    line.maxLength = this.description.maxInputLength;
    line.value = [...box.defaultText].slice(0, this.description.maxInputLength).join("");
    line.setAttribute("aria-label", box.text);
    body.append(line);
    const row = element("div", "buttons");
    const ok = pushButton(this.texts.ok, () => this.done(true, line.value));
    ok.classList.add("default");
    row.append(ok, pushButton(this.texts.cancel, () => this.done(false)));
    body.append(row);
    this.window("input", box.caption, body, {
      cancel: () => this.done(false),
      accept: () => ok.click(),
      first: line,
    });
    line.select();
  }

  // Form2, the low-times window, laid out as the game lays it out.
  lowTimes(box) {
    const layout = this.description.layouts.lowTimes;
    const body = element("div");
    place(body, layout.box);
    body.style.position = "relative";
    const memo = lineList("LowTimesLines", box.lines, this.texts.lowTimesListName);
    memo.setAttribute("aria-description", this.texts.lowTimesListDescription);
    place(memo, layout.lines);
    const close = pushButton(this.texts.lowTimesClose, () => this.done(true));
    close.classList.add("default");
    place(close, layout.close);
    body.append(memo, close);
    this.window("lowtimes", box.caption, body, {
      cancel: () => this.done(true),
      accept: () => close.click(),
      first: close,
    });
  }

  // AboutBox, laid out as the game lays it out; its hint over all of it.
  about(box) {
    const t = this.texts;
    const layout = this.description.layouts.about;
    const body = element("div");
    place(body, layout.box);
    body.style.position = "relative";
    const panel = element("div", "sunken");
    place(panel, layout.panel);
    const inner = element("div", "raised");
    place(inner, layout.panelInside);
    panel.append(inner);
    const shown = iconCanvas(this.description.icons.about);
    shown.className = "about-icon";
    place(shown, layout.icon);
    panel.append(shown);
    const label = ([left, top], text) => {
      const made = element("div", "label bold", text);
      made.style.left = `calc(${left} * var(--pixel))`;
      made.style.top = `calc(${top} * var(--pixel-y, var(--pixel)))`;
      panel.append(made);
      return made;
    };
    label(layout.productName, t.productName);
    label(layout.version, t.versionPrefix + t.version);
    label(layout.makers, t.makers);
    const comments = label(layout.comments, t.comments);
    place(comments, layout.comments);
    comments.style.whiteSpace = "pre-wrap";
    const ok = pushButton(t.ok, () => this.done(true));
    ok.classList.add("default", "bold");
    place(ok, layout.ok);
    body.append(panel, ok);
    const made = this.window("about", box.caption, body, {
      cancel: () => this.done(true),
      accept: () => ok.click(),
      first: ok,
      message: panel,
    });
    made.addEventListener("pointerenter", () => this.hint(t.aboutHint));
    made.addEventListener("pointerleave", () => this.hint(""));
  }

  // DeckForm, laid out as the game lays it out: the bevel, the name's field with Browse below it,
  // OK and Cancel at the bottom. Browse opens the browser's file chooser; the chosen picture is
  // handed to the game under its file's name, which fills the field.
  deck(box) {
    const t = this.texts;
    const layout = this.description.layouts.deck;
    const body = element("div", "bold");
    place(body, layout.box);
    body.style.position = "relative";
    const bevel = element("div", "sunken");
    place(bevel, layout.bevel);
    const label = element("label", "label", t.deckFileLabel);
    place(label, layout.fileCaption);
    label.htmlFor = "Edit1";
    const line = element("input", "line");
    line.id = "Edit1";
    line.type = "text";
    line.value = this.deckFile;
    place(line, layout.fileName);
    line.addEventListener("input", () => { this.deckFile = line.value; });
    const chooser = element("input");
    chooser.type = "file";
    chooser.accept = t.bitmapFilesPattern.replace(/^\*/, "");
    chooser.hidden = true;
    chooser.addEventListener("change", async () => {
      const file = chooser.files[0];
      if (!file) return;
      await this.pictureChosen(file);
      line.value = this.deckFile = file.name;
    });
    const browse = pushButton(t.deckBrowse, () => chooser.click());
    browse.id = "Button1";
    place(browse, layout.browse);
    const finish = (ok) => this.done(ok, line.value);
    const ok = pushButton(t.ok, () => finish(true));
    ok.id = "OKBtn";
    ok.classList.add("default");
    place(ok, layout.ok);
    const cancel = pushButton(t.deckCancel, () => finish(false));
    cancel.id = "CancelBtn";
    place(cancel, layout.cancel);
    body.append(bevel, label, line, browse, ok, cancel, chooser);
    this.window("deck", box.caption, body, {
      cancel: () => finish(false),
      accept: () => ok.click(),
      first: ok,
    });
    fitToWidth(label);
  }
}
