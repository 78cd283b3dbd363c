// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, built from the core's description of it: titles that open their menus, the one
// command on the bar itself, ticks, shortcuts, access keys (Alt and the letter on the bar, the
// letter alone in an open menu), the arrow keys, and each item's hint while the pointer is on
// it. What an item does is the game's command; its caption, state and tick come from the view.
import { accessKey, element, showCaption, swallowTheClick } from "./dom.js";

// "F2", "Ctrl+Z": whether a key event is that shortcut.
function matchesShortcut(shortcut, event) {
  if (!shortcut) return false;
  const parts = shortcut.split("+");
  const key = parts.pop();
  const ctrl = parts.includes("Ctrl");
  if (event.ctrlKey !== ctrl || event.altKey || event.metaKey) return false;
  return event.key.toLowerCase() === key.toLowerCase();
}

export class MenuBar {
  // `choose(command)` carries out an item's command, `hint(text)` shows an item's hint.
  // `giveBack()` returns the keys to the window once a menu has closed.
  constructor(bar, description, { choose, hint, giveBack }) {
    this.bar = bar;
    this.choose = choose;
    this.hint = hint;
    this.giveBack = giveBack;
    this.entries = [];  // { title, item, menu, rows: [{ item, row }] }
    this.rowsByCommand = new Map();
    this.open = null;
    for (const item of description.menuBar) this.entries.push(this.addEntry(item));
    // A press anywhere else closes an open menu, and does nothing more.
    document.addEventListener("pointerdown", (event) => {
      if (!this.open || this.bar.contains(event.target)) return;
      event.preventDefault();
      event.stopPropagation();
      this.close();
      swallowTheClick();
    }, true);
  }

  addEntry(item) {
    const title = element("div", "title");
    title.id = item.name;
    title.setAttribute("role", "menuitem");
    showCaption(title, item.caption);
    this.bar.append(title);
    const entry = { title, item, menu: null, rows: [] };
    if (item.command !== null) {
      this.rowsByCommand.set(item.command, { item, row: title });
      title.addEventListener("click", () => this.trigger(item, title));
      title.addEventListener("pointerenter", () => this.hint(item.hint));
      title.addEventListener("pointerleave", () => this.hint(""));
      return entry;
    }
    if (item.checkable) title.setAttribute("aria-checked", "false");
    title.setAttribute("aria-haspopup", "menu");
    const menu = element("div", "menu");
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", title.textContent);
    menu.hidden = true;
    title.append(menu);
    entry.menu = menu;
    for (const sub of item.items) {
      if (sub.command === null) {
        menu.append(element("div", "separator"));
        continue;
      }
      const row = this.addRow(menu, sub);
      entry.rows.push({ item: sub, row });
      this.rowsByCommand.set(sub.command, { item: sub, row });
    }
    title.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || menu.contains(event.target)) return;
      if (this.open === entry) this.close(); else this.show(entry);
    });
    title.addEventListener("pointerenter", () => {
      if (this.open && this.open !== entry) this.show(entry);
    });
    menu.addEventListener("pointerleave", () => {
      this.setCurrent(null);
      this.hint("");
    });
    return entry;
  }

  addRow(menu, item) {
    const row = element("div", "item");
    row.id = item.name;
    row.setAttribute("role", item.checkable ? "menuitemcheckbox" : "menuitem");
    const tick = element("span", "tick");
    const caption = element("span", "caption");
    showCaption(caption, item.caption);
    row.append(tick, caption, element("span", "shortcut", item.shortcut));
    menu.append(row);
    row.addEventListener("pointerenter", () => {
      this.setCurrent(row);
      this.hint(item.hint);
    });
    row.addEventListener("pointerup", (event) => {
      if (event.button !== 0) return;
      swallowTheClick();
      this.trigger(item, row);
    });
    return row;
  }

  // The items' captions, states and ticks, and cheat mode's tick on Options1, as the view has
  // them.
  render(view) {
    for (const [command, { row }] of this.rowsByCommand) {
      const state = view.items[command];
      const caption = row.querySelector(".caption") ?? row;
      showCaption(caption, state.caption);
      row.hidden = !state.visible;
      row.classList.toggle("disabled", !state.enabled);
      row.setAttribute("aria-disabled", String(!state.enabled));
      if (row.getAttribute("role") === "menuitemcheckbox") {
        row.setAttribute("aria-checked", String(state.checked));
        row.querySelector(".tick").textContent = state.checked ? "\u2713" : "";
      }
    }
    for (const { title, item } of this.entries) {
      if (item.command === null && item.checkable) {
        title.setAttribute("aria-checked", String(view.options1Checked));
      }
    }
    this.view = view;
  }

  // An item's caption as the view has it; a menu's title as described.
  captionOf(item) {
    return item.command === null ? item.caption : this.view.items[item.command].caption;
  }

  usable(item, row) {
    const state = this.view?.items[item.command];
    return state && state.enabled && state.visible && !row.hidden;
  }

  trigger(item, row) {
    if (!this.usable(item, row)) return;
    this.close();
    this.choose(item.command);
  }

  show(entry) {
    if (this.open) this.open.menu.hidden = true;
    this.open?.title.classList.remove("open");
    this.open?.title.setAttribute("aria-expanded", "false");
    this.open = entry;
    entry.title.classList.add("open");
    entry.title.setAttribute("aria-expanded", "true");
    entry.menu.hidden = false;
    this.setCurrent(null);
  }

  close() {
    if (!this.open) return;
    this.open.menu.hidden = true;
    this.open.title.classList.remove("open");
    this.open.title.setAttribute("aria-expanded", "false");
    this.open = null;
    this.current = null;
    this.hint("");
    this.giveBack();
  }

  // The current item holds the focus, so that a screen reader speaks it, its tick included.
  setCurrent(row) {
    this.current?.classList.remove("current");
    this.current = row;
    if (!row) return;
    row.classList.add("current");
    row.tabIndex = -1;
    row.focus({ preventScroll: true });
  }

  // The rows of the open menu a player can move to: the shown ones.
  shownRows() {
    return this.open.rows.filter(({ row }) => !row.hidden);
  }

  moveCurrent(step) {
    const rows = this.shownRows();
    if (rows.length === 0) return;
    const at = rows.findIndex(({ row }) => row === this.current);
    const next = at < 0 ? (step > 0 ? 0 : rows.length - 1) : (at + step + rows.length) % rows.length;
    this.setCurrent(rows[next].row);
    this.hint(rows[next].item.hint);
  }

  switchMenu(step) {
    const menus = this.entries.filter((e) => e.menu);
    const at = menus.indexOf(this.open);
    this.show(menus[(at + step + menus.length) % menus.length]);
    this.moveCurrent(1);
  }

  // A key while the window has the keyboard; true when the menus took it.
  key(event) {
    if (this.open) return this.keyInMenu(event);
    if (event.altKey && !event.ctrlKey && event.key.length === 1) {
      const letter = event.key.toLowerCase();
      const entry = this.entries.find((e) => accessKey(this.captionOf(e.item)) === letter &&
                                             !e.title.hidden);
      if (!entry) return false;
      if (entry.menu) {
        this.show(entry);
        this.moveCurrent(1);
      } else {
        this.trigger(entry.item, entry.title);
      }
      return true;
    }
    for (const [, { item, row }] of this.rowsByCommand) {
      if (matchesShortcut(item.shortcut, event)) {
        this.trigger(item, row);
        return true;
      }
    }
    return false;
  }

  keyInMenu(event) {
    switch (event.key) {
      case "Escape":
        this.close();
        return true;
      case "ArrowDown":
        this.moveCurrent(1);
        return true;
      case "ArrowUp":
        this.moveCurrent(-1);
        return true;
      case "ArrowLeft":
        this.switchMenu(-1);
        return true;
      case "ArrowRight":
        this.switchMenu(1);
        return true;
      case "Enter":
      case " ": {
        const found = this.open.rows.find(({ row }) => row === this.current);
        if (found) this.trigger(found.item, found.row);
        return true;
      }
      default:
        break;
    }
    if (event.key.length === 1) {
      const letter = event.key.toLowerCase();
      const found = this.shownRows().find(({ item }) => accessKey(this.captionOf(item)) === letter);
      if (found) this.trigger(found.item, found.row);
      return true;
    }
    return true;
  }
}
