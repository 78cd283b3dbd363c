// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixels: a 32-bit bitmap and the canvas operations the table drawing uses. Rectangles are
// (left, top, right, bottom) with right and bottom exclusive, everywhere.
//
// A pixel is one 32-bit word 0xFFRRGGBB in the machine's own byte order: the layout Qt paints
// fastest (its Format_RGB32), so the desktop shows a bitmap without converting it. Painted onto
// the screen's own 32-bit format, a bitmap in that layout is a plain copy of rows where one in
// the page's byte order R, G, B, A costs seven times as much; the page's module puts the words
// into its canvas's byte order as it copies what was redrawn, which it did for three bytes a
// pixel before. The top byte is always 0xFF, whatever is drawn: the pen modes act on the colour
// channels alone.

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvine::inline core {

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

// The word of a colour, and the colour of a word.
constexpr std::uint32_t PixelWord(Rgb colour) {
  return 0xff000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
}
constexpr Rgb PixelColour(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
          static_cast<std::uint8_t>(word)};
}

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

  // Rows top-down, one word a pixel (see above), no padding.
  const std::uint32_t* Data() const { return data_.data(); }
  std::uint32_t* Data() { return data_.data(); }
  int BytesPerLine() const { return width_ * 4; }

  bool operator==(const Bitmap&) const = default;

 private:
  // Leaves new words unwritten, so that a new bitmap's memory is written once, by its fill.
  template <typename T>
  struct Unfilled : std::allocator<T> {
    template <typename U>
    struct rebind {
      using other = Unfilled<U>;
    };
    template <typename U>
    void construct(U* at) {
      ::new (static_cast<void*>(at)) U;
    }
    using std::allocator<T>::allocator;
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t, Unfilled<std::uint32_t>> data_;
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
  std::uint32_t* At(int x, int y) const;
  void CopyModeRectangle(Rect r, Rect drawn);
  void NotXorRectangle(Rect r, Rect drawn);
  Bitmap* target_;
};

}  // namespace tarvine::inline core
