// SPDX-License-Identifier: GPL-3.0-or-later
// The size of one table pixel on the screen, kept in the CSS property --pixel of the page: a
// whole number of device pixels (the nearest to the device pixel ratio, at least one), so the
// game keeps its logical size and stays crisp at every ratio. Everything of the game's window
// is sized in table pixels times --pixel.

function setPixel() {
  const ratio = window.devicePixelRatio;
  const devicePixels = Math.max(1, Math.round(ratio));
  document.documentElement.style.setProperty("--pixel", `${devicePixels / ratio}px`);
}

// The ratio changes with the browser's zoom and when the window moves to another screen;
// `changed` is told each time.
export function followDevicePixelRatio(changed = () => {}) {
  setPixel();
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    followDevicePixelRatio(changed);
    changed();
  }, { once: true });
}
