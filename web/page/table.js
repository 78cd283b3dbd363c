// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the game's Base bitmap on the table's canvas, one canvas pixel a table pixel.

export class TableCanvas {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
  }

  // Takes the view's table size, then draws what the view says changed.
  show(view) {
    const { width, height } = view.table;
    if (width !== this.canvas.width || height !== this.canvas.height) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.canvas.style.setProperty("--width", width);
      this.canvas.style.setProperty("--height", height);
    }
    const { left, top, right, bottom } = view.changed;
    if (right <= left || bottom <= top) return;
    const image = new ImageData(view.base.pixels, view.base.width, view.base.height);
    this.context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
  }
}
