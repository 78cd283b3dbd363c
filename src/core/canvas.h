// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixels: a 24-bit RGB bitmap and the canvas operations the table drawing uses. Rectangles are
// (left, top, right, bottom) with right and bottom exclusive, everywhere.

#include <climits>
#include <cstdint>
#include <vector>

namespace tarvine {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb clBlack{0, 0, 0};
constexpr Rgb clWhite{255, 255, 255};
constexpr Rgb clGreen{0, 128, 0};  // the table
constexpr Rgb clRed{255, 0, 0};
constexpr Rgb clNavy{0, 0, 128};
constexpr Rgb clTeal{0, 128, 128};
constexpr Rgb clSilver{192, 192, 192};
constexpr Rgb clGrey{128, 128, 128};
constexpr Rgb clLime{0, 255, 0};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const Rect&) const = default;
};

// What two rectangles share; empty when they do not meet.
constexpr Rect Intersection(Rect a, Rect b) {
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

// A rectangle larger than any bitmap, for "no limit".
constexpr Rect kEverywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
// Nothing, and the start of a run of Enclosing: it encloses no point.
constexpr Rect kNowhere{kEverywhere.right, kEverywhere.bottom, kEverywhere.left, kEverywhere.top};

// The smallest rectangle around both.
constexpr Rect Enclosing(Rect a, Rect b) {
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgb fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Keeps what lies inside both the old and the new size; new pixels are white.
  void SetSize(int width, int height);

  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb colour);  // ignored outside the bitmap

  // Rows top-down, three bytes a pixel (r, g, b), no padding.
  const std::uint8_t* Data() const { return data_.data(); }
  std::uint8_t* Data() { return data_.data(); }
  int BytesPerLine() const { return width_ * 3; }

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> data_;
};

enum class PenMode { Copy, NotXor };

// Drawing on one bitmap with a pen and a brush that keep their settings between calls.
class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Rgb penColor = clBlack;
  PenMode penMode = PenMode::Copy;
  Rgb brushColor = clWhite;
  // Every operation leaves the pixels outside this rectangle alone.
  Rect clipRect = kEverywhere;

  // A 1-pixel frame in the pen colour from (left, top) to (right - 1, bottom - 1), the inside in
  // the brush colour; both through the pen mode.
  void Rectangle(Rect r);
  // The whole rectangle in the brush colour.
  void FillRect(Rect r);
  // The whole of source, opaque, with its top-left corner at (x, y).
  void Draw(int x, int y, const Bitmap& source);
  // sourceRect of source onto destRect of this canvas; both of the same size.
  void CopyRect(Rect destRect, const Bitmap& source, Rect sourceRect);
  // The whole of source scaled into destRect (nearest pixel).
  void StretchDraw(Rect destRect, const Bitmap& source);
  void SetPixel(int x, int y, Rgb colour);

 private:
  // r cut to the bitmap and to the clip rectangle.
  Rect Limits(Rect r) const;
  std::uint8_t* At(int x, int y) const;
  void CopyModeRectangle(Rect r, Rect drawn);
  void NotXorRectangle(Rect r, Rect drawn);
  Bitmap* target_;
};

}  // namespace tarvine
