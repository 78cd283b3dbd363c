// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests read inside the page, the same in every browser that drives it: each function
// runs in the page (Playwright's evaluate, a WebDriver script), so it stands alone, using nothing
// from outside its body.

// The client area's top-left corner on the page and a table pixel's size, in CSS pixels.
export function clientPlace() {
  const box = document.getElementById("client").getBoundingClientRect();
  const size = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--pixel"));
  return { left: box.left, top: box.top, pixel: size };
}

// The table as the canvas holds it, below the rows the menu bar covers, as a PNG data URL,
// which carries it over quicker than the pixels one by one.
export function tableImage() {
  const canvas = document.getElementById("Base");
  const bar = Number(getComputedStyle(document.documentElement).getPropertyValue("--bar"));
  const table = document.createElement("canvas");
  table.width = canvas.width;
  table.height = canvas.height - bar;
  table.getContext("2d").drawImage(canvas, 0, -bar);
  return table.toDataURL("image/png");
}

// The buttons over the table, in table pixels of the client area, each with a pixel around it
// where the browser may smooth its edge.
export function tableButtons() {
  const canvas = document.getElementById("Base");
  const pixel = canvas.getBoundingClientRect().width / canvas.width;
  const client = document.getElementById("client").getBoundingClientRect();
  return ["DealButton", "PauseButton"].map((id) => {
    const b = document.getElementById(id).getBoundingClientRect();
    return [b.left - client.left, b.top - client.top, b.right - client.left,
            b.bottom - client.top].map((v, i) => Math.round(v / pixel) + (i < 2 ? -1 : 1));
  });
}

// The colours of the status line's frame, edge by edge, as [red, green, blue].
export function panelEdges() {
  const panel = getComputedStyle(document.getElementById("Panel1"));
  return Object.fromEntries(["top", "left", "bottom", "right"].map((edge) =>
    [edge, panel[`border-${edge}-color`].match(/\d+/g).slice(0, 3).map(Number)]));
}

// The browser's window, the room inside its scrollbars and the page's size, in CSS pixels.
export function pageFit() {
  const root = document.documentElement;
  return {
    window: [innerWidth, innerHeight],
    inside: [root.clientWidth, root.clientHeight],
    scrolled: [root.scrollWidth, root.scrollHeight],
  };
}

// The stored files of the stores named, name by name, as bytes (what is kept as no bytes, as
// it is kept). The store is opened at whatever version it has, and neither made when there is
// none nor given a store it lacks, which counts as empty.
export function storedIn(stores) {
  return new Promise((resolve, reject) => {
    const found = Object.fromEntries(stores.map((store) => [store, {}]));
    const opening = indexedDB.open("tarvine");
    opening.onupgradeneeded = () => opening.transaction.abort();
    opening.onerror = () => {
      if (opening.error.name === "AbortError") resolve(found);
      else reject(opening.error);
    };
    opening.onsuccess = () => {
      const db = opening.result;
      const there = stores.filter((store) => db.objectStoreNames.contains(store));
      if (there.length === 0) {
        db.close();
        resolve(found);
        return;
      }
      const read = db.transaction(there, "readonly");
      for (const store of there) {
        const cursor = read.objectStore(store).openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) return;
          found[store][at.key] = ArrayBuffer.isView(at.value) ? Array.from(at.value) : at.value;
          at.continue();
        };
      }
      read.oncomplete = () => {
        db.close();
        resolve(found);
      };
    };
  });
}
