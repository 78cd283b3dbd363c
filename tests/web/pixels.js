// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the tests compare: the core's tables as binary portable pixmaps, the browser's
// screenshots as PNG; and bitmap files made to be chosen as a card back.
import { PNG } from "pngjs";

// { width, height, channels, data } of a P6 pixmap with a maximum value of 255.
export function readPpm(bytes) {
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 64).toString("latin1"));
  if (!header) throw new Error("not a binary portable pixmap");
  const width = Number(header[1]);
  const height = Number(header[2]);
  const data = bytes.subarray(header[0].length, header[0].length + width * height * 3);
  if (data.length !== width * height * 3) throw new Error("pixmap shorter than its size");
  return { width, height, channels: 3, data };
}

// A 24-bit bottom-up bitmap file of that size, each pixel's colour the sum of its column's and
// its row's, so that every part of a picture stretched onto the back shows.
export function bitmapFile(width, height) {
  const row = Math.ceil((width * 3) / 4) * 4;
  const file = Buffer.alloc(54 + row * height);
  file.write("BM", 0, "latin1");
  file.writeUInt32LE(file.length, 2);
  file.writeUInt32LE(54, 10);
  file.writeUInt32LE(40, 14);
  file.writeInt32LE(width, 18);
  file.writeInt32LE(height, 22);
  file.writeUInt16LE(1, 26);
  file.writeUInt16LE(24, 28);
  file.writeUInt32LE(row * height, 34);
  for (let y = 0; y < height; ++y) {
    const line = file.subarray(54 + row * y);
    for (let x = 0; x < width; ++x) {
      line[3 * x] = (x * 255) / width;
      line[3 * x + 1] = (y * 255) / height;
      line[3 * x + 2] = (((x ^ y) >> 4) & 1) * 255;
    }
  }
  return file;
}

export function readPng(bytes) {
  const png = PNG.sync.read(bytes);
  return { width: png.width, height: png.height, channels: 4, data: png.data };
}

function colour(picture, x, y) {
  const at = (y * picture.width + x) * picture.channels;
  return [picture.data[at], picture.data[at + 1], picture.data[at + 2]];
}

const inside = (x, y) => ([left, top, right, bottom]) =>
  x >= left && x < right && y >= top && y < bottom;

// Holds `screen` against `table` drawn at `scale` device pixels a table pixel with its top-left
// corner at device pixel `origin`, over the table's first `width` x `height` pixels but those in
// the rectangles `covered` ([left, top, right, bottom] in table pixels, where the page shows
// something over the table). Returns how many device pixels differ and the first that does.
export function compareScaled(screen, origin, scale, table, width, height, covered = []) {
  let differing = 0;
  let first = null;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (covered.some(inside(x, y))) continue;
      const want = colour(table, x, y);
      for (let dy = 0; dy < scale; ++dy) {
        for (let dx = 0; dx < scale; ++dx) {
          const sx = origin.x + x * scale + dx;
          const sy = origin.y + y * scale + dy;
          const got = colour(screen, sx, sy);
          if (got.every((v, i) => v === want[i])) continue;
          ++differing;
          first ??= `device pixel (${sx}, ${sy}), in table pixel (${x}, ${y}), is ${got}, ` +
                    `the table's is ${want}`;
        }
      }
    }
  }
  return { differing, first };
}

// The first of the status line's device pixels at its edges in `screen` that is not as the
// page's frame of it has it (`colours`, edge by edge: the top and left edges white, the bottom
// and right ones shadowed), the status line `height` device pixels high from row `top`, `width`
// wide, its edges `scale` thick; a scrollbar over it shows in the bottom or right one.
export function firstOffEdge(screen, top, width, height, scale, colours) {
  const colour = (x, y) => {
    const at = ((top + y) * screen.width + x) * screen.channels;
    return [...screen.data.subarray(at, at + 3)];
  };
  const edges = [];
  for (let x = scale; x < width - scale; ++x) edges.push([x, 0, "top"], [x, height - 1, "bottom"]);
  for (let y = scale; y < height - scale; ++y) edges.push([0, y, "left"], [width - 1, y, "right"]);
  for (const [x, y, edge] of edges) {
    const got = colour(x, y);
    if (got.some((v, i) => v !== colours[edge][i])) {
      return `the ${edge} edge's device pixel (${x}, ${top + y}) is ${got}, not ${colours[edge]}`;
    }
  }
  return null;
}
