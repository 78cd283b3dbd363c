// SPDX-License-Identifier: GPL-3.0-or-later
// What every part of the page does with the game's places and captions: an element put at a
// rectangle of table pixels, and a caption with "&" before its access key shown underlined.

// The menu bar's height in table pixels: 20 and an edge, as on the desktop. The page's style
// reads it as --bar.
export const menuBarHeight = 21;
document.documentElement.style.setProperty("--bar", menuBarHeight);

// Puts `element` at rect [left, top, right, bottom] in table pixels of its parent.
export function place(element, [left, top, right, bottom]) {
  element.classList.add("placed");
  const style = element.style;
  style.setProperty("--left", left);
  style.setProperty("--top", top);
  style.setProperty("--w", right - left);
  style.setProperty("--h", bottom - top);
}

// Left, top, width and height, as the desktop's widgets are placed.
export function placeAt(element, left, top, width, height) {
  place(element, [left, top, left + width, top + height]);
}

// The caption's letters with the access key underlined ("&&" is a plain "&").
export function captionNodes(caption) {
  const nodes = [];
  let plain = "";
  for (let i = 0; i < caption.length; ++i) {
    if (caption[i] !== "&" || i + 1 >= caption.length) {
      plain += caption[i];
    } else if (caption[i + 1] === "&") {
      plain += "&";
      ++i;
    } else {
      if (plain) nodes.push(document.createTextNode(plain));
      plain = "";
      const key = document.createElement("u");
      key.textContent = caption[++i];
      nodes.push(key);
    }
  }
  if (plain) nodes.push(document.createTextNode(plain));
  return nodes;
}

export function showCaption(element, caption) {
  if (element.dataset.caption === caption) return;
  element.dataset.caption = caption;
  element.replaceChildren(...captionNodes(caption));
}

// The access key of a caption, in lower case; empty when it has none.
export function accessKey(caption) {
  for (let i = 0; i + 1 < caption.length; ++i) {
    if (caption[i] !== "&") continue;
    if (caption[i + 1] !== "&") return caption[i + 1].toLowerCase();
    ++i;
  }
  return "";
}

// Makes `active` (one of the list's items, or none) the list's active item for assistive tools,
// read as the list's focus moves to it, and for the style sheet. No item is marked selected: a
// screen reader follows a change of selection even in a list that does not have the focus, and
// would leave a box for it.
export function showActive(list, active) {
  for (const item of list.children) item.classList.toggle("active", item === active);
  if (active) list.setAttribute("aria-activedescendant", active.id);
  else list.removeAttribute("aria-activedescendant");
}

export function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// The size of one table pixel in CSS pixels (see scale.js).
export function pixelSize() {
  return parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--pixel"));
}

// A pointer event's place in table pixels of `over`'s top-left corner.
export function tablePoint(event, over) {
  const box = over.getBoundingClientRect();
  const size = pixelSize();
  return { x: Math.floor((event.clientX - box.left) / size),
           y: Math.floor((event.clientY - box.top) / size) };
}

// One of the game's icons ({ width, height, rgba }) on a canvas of its own.
export function iconCanvas({ width, height, rgba }) {
  const canvas = element("canvas");
  canvas.width = width;
  canvas.height = height;
  const pixels = new ImageData(new Uint8ClampedArray(rgba), width, height);
  canvas.getContext("2d").putImageData(pixels, 0, 0);
  return canvas;
}

// A tap's click comes after its release, at whatever lies under the finger by then: once a press
// or a release has closed a menu, the click that follows, wherever it lands, is the menu's and
// does nothing. The next press or key ends the wait, should no click come.
export function swallowTheClick() {
  const swallow = (event) => {
    event.preventDefault();
    event.stopPropagation();
    end();
  };
  const end = () => {
    document.removeEventListener("click", swallow, true);
    document.removeEventListener("pointerdown", end, true);
    document.removeEventListener("keydown", end, true);
  };
  document.addEventListener("click", swallow, true);
  document.addEventListener("pointerdown", end, true);
  document.addEventListener("keydown", end, true);
}

// One of the game's colours, [r, g, b], as the style sheet writes it.
export function cssColour([r, g, b]) {
  return `rgb(${r}, ${g}, ${b})`;
}
