// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's components brought up to date from the view, as the desktop window's are:
// the client area's size, the table and the carried cards, the Deal and Pause buttons, the
// status line, cheat mode's lists and popup, and the table in words for assistive tools.
import {
  cssColour, element, iconCanvas, menuBarHeight, place, showActive, showCaption,
} from "./dom.js";
import { CarriedCanvas, TableCanvas } from "./table.js";

export class Form {
  constructor(description) {
    const get = (id) => document.getElementById(id);
    this.form = get("Form1");
    this.client = get("client");
    this.table = new TableCanvas(get("Base"), menuBarHeight);
    this.carried = new CarriedCanvas(get("TempPic"));
    this.base = get("Base");
    this.tempPic = get("TempPic");
    this.panel1 = get("Panel1");
    this.label1 = get("Label1");
    this.clock = get("Clock");
    this.deal = get("DealButton");
    this.pause = get("PauseButton");
    this.cheatPanels = [get("CheatPnl1"), get("CheatPnl2")];
    this.notice = get("Notice");
    this.cheatLists = [get("CheatList1"), get("CheatList2")];
    this.popup = get("PopupMenu1");
    this.popupSerial = 0;
    this.cursor = get("CursorFrame");
    // The hint's second ring, on where its move goes, drawn as the cursor is.
    this.hintFrame = get("HintFrame");
    this.places = get("Places");
    this.announcement = get("Announcement");
    for (const ring of [this.cursor, this.hintFrame]) {
      ring.style.setProperty("--ring", description.cursor.ring);
      ring.style.setProperty("--ring-colour", cssColour(description.cursor.colour));
    }
    // The game's own colours, for the style sheet, and the table's green for the browser's own
    // parts around the page.
    const root = document.documentElement.style;
    root.setProperty("--table-colour", cssColour(description.tableColour));
    const lowTimes = description.layouts.lowTimes;
    root.setProperty("--low-times-ground", cssColour(lowTimes.ground));
    root.setProperty("--low-times-text", cssColour(lowTimes.text));
    document.querySelector("meta[name=theme-color]").content = cssColour(description.tableColour);

    const texts = description.texts;
    // The window's caption and icon are the tab's.
    document.title = texts.windowCaption;
    document.querySelector("link[rel=icon]").href = iconCanvas(description.icons.window).toDataURL("image/png");
    showCaption(this.deal, texts.dealCaption);
    this.deal.dataset.hint = texts.dealHint;
    this.pause.dataset.hint = texts.pauseHint;
    // The whole window is an application to a screen reader, which passes it every key; the
    // places are a list whose active item is the cursor's, and the list holds the focus.
    this.form.setAttribute("aria-label", texts.windowCaption);
    this.places.setAttribute("aria-label", texts.tableName);
    this.base.setAttribute("aria-label", texts.tableName);
    this.tempPic.setAttribute("aria-label", texts.carriedName);
    this.pause.setAttribute("aria-description", texts.pauseDescription);
    this.clock.setAttribute("aria-label", texts.clockDescription);
    this.label1.setAttribute("aria-description", texts.label1Description);
    const lists = [[texts.suitListName, texts.suitListDescription],
                   [texts.rankListName, texts.rankListDescription]];
    description.cheatLists.forEach((items, i) => {
      const list = this.cheatLists[i];
      list.setAttribute("role", "listbox");
      list.setAttribute("aria-label", lists[i][0]);
      list.setAttribute("aria-description", lists[i][1]);
      list.style.setProperty("--item", description.cheatItemHeight);
      for (const text of items) list.append(element("li", "", text));
    });
    this.popup.setAttribute("aria-label", texts.popupName);
    this.add1 = this.popupItem("Add1", texts.add1);
    this.remove1 = this.popupItem("Remove1", texts.remove1);
    this.shown = {};
  }

  popupItem(name, caption) {
    const row = element("div", "item");
    row.id = name;
    row.setAttribute("role", "menuitem");
    const text = element("span", "caption");
    showCaption(text, caption);
    row.append(element("span", "tick"), text);
    row.addEventListener("pointerenter", () => row.classList.add("current"));
    row.addEventListener("pointerleave", () => row.classList.remove("current"));
    this.popup.append(row);
    return row;
  }

  render(view) {
    const [width, height] = [view.client.width, view.client.height];
    this.form.style.setProperty("--width", width);
    this.client.style.setProperty("--width", width);
    this.client.style.setProperty("--height", height);
    this.table.show(view);
    this.carried.show(view);
    place(this.panel1, [0, view.tableBottom, width, height]);

    place(this.deal, view.deal.rect);
    this.deal.disabled = !view.deal.enabled;
    place(this.pause, view.pause.rect);
    showCaption(this.pause, view.pause.caption);
    const [left, top, right, bottom] = view.pause.rect;
    this.pause.classList.toggle("cover", left <= 0 && top <= 0 && right >= width && bottom >= height);

    if (this.shown.clock !== view.clock) this.clock.textContent = view.clock;
    if (this.shown.label1 !== view.label1) this.label1.textContent = view.label1;
    this.shown = { clock: view.clock, label1: view.label1 };

    this.renderCheat(view.cheat);
    place(this.cursor, view.cursor.frame);
    this.cursor.hidden = !view.cursor.visible;
    [this.cursor.dataset.column, this.cursor.dataset.row] = view.cursor.place;
    place(this.hintFrame, view.hint.frame);
    this.hintFrame.hidden = !view.hint.visible;
    this.renderWords(view);
    for (const notice of view.notices) console.warn(notice);
  }

  // The table in words: its description and its places with the cursor's.
  renderWords(view) {
    if (view.description) {
      this.base.setAttribute("aria-description", view.description.table);
      this.tempPic.setAttribute("aria-description", view.description.carried);
      this.places.replaceChildren(...view.description.places.map(({ name }, i) => {
        const item = element("li", "", name);
        item.id = `Place${i}`;
        item.setAttribute("role", "option");
        return item;
      }));
    }
    showActive(this.places, view.cursor.visible ? this.places.children[view.cursor.index] : null);
  }

  // What was just done, for a screen reader to say (a polite live region).
  tell(text) {
    this.announcement.textContent = text;
  }

  // The keys come back to the table, for a screen reader to the cursor's place, whenever the
  // focus was left nowhere: at the start, after a box or a menu, after a press on the table.
  takeFocus() {
    const at = document.activeElement;
    if (!at || at === document.body || !at.isConnected || at.getClientRects().length === 0) {
      this.places.focus({ preventScroll: true });
    }
  }

  renderCheat(cheat) {
    this.cheatPanels.forEach((panel, i) => {
      place(panel, cheat.panels[i]);
      panel.hidden = !cheat.visible[i];
      [...this.cheatLists[i].children].forEach((item, k) => {
        item.classList.toggle("selected", k === cheat.selected[i]);
        item.setAttribute("aria-selected", String(k === cheat.selected[i]));
      });
    });
    this.add1.classList.toggle("disabled", !cheat.add1);
    this.remove1.classList.toggle("disabled", !cheat.remove1);
    const [serial, x, y] = cheat.popup;
    if (serial !== this.popupSerial) {
      this.popupSerial = serial;
      // A popup is a window of its own on the desktop, never cut off at the client's edge, and
      // kept on the screen, as it is here in the browser's window.
      this.popup.style.left = `calc(${x} * var(--pixel))`;
      this.popup.style.top = `calc(${y} * var(--pixel) + ${this.client.offsetTop}px)`;
      this.popup.hidden = false;
      const shown = this.popup.getBoundingClientRect();
      if (shown.right > innerWidth) {
        this.popup.style.left = `${Math.max(0, this.popup.offsetLeft - (shown.right - innerWidth))}px`;
      }
      if (shown.bottom > innerHeight) {
        this.popup.style.top = `${Math.max(0, this.popup.offsetTop - (shown.bottom - innerHeight))}px`;
      }
    }
  }
}
