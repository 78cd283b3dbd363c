// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pixels/canvas.h"

#include <algorithm>
#include <cstddef>

namespace tarvine::inline core {

namespace {

// Rows are stored top down without padding, three bytes to a pixel: in a bitmap 10 wide, (2, 1)
// starts at byte 36. Nothing is checked here, so callers clip first. The casts come before the
// multiplication so that it is not done in int.
std::size_t Offset(int width, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)) *
         3;
}

}  // namespace

// Negative sizes become 0. The buffer is sized from the clamped members, not the parameters, so
// width_ and height_ must be declared ahead of data_.
Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      data_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
  for (std::size_t i = 0; i < data_.size(); i += 3) {
    data_[i] = fill.r;
    data_[i + 1] = fill.g;
    data_[i + 2] = fill.b;
  }
}

// Keeps the top-left part common to both sizes; pixels gained have the constructor's default fill.
void Bitmap::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Bitmap resized(width, height);
  const int w = std::min(width_, resized.width_);
  const int h = std::min(height_, resized.height_);
  for (int y = 0; y < h; ++y) {
    // Rows are copied singly because their offsets depend on the width: going from 4 to 6 wide,
    // row 1 moves from byte 12 to byte 18.
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(Offset(width_, 0, y)), w * 3,
                resized.data_.begin() + static_cast<std::ptrdiff_t>(Offset(resized.width_, 0, y)));
  }
  *this = std::move(resized);
}

Rgb Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  const std::size_t o = Offset(width_, x, y);
  return {data_[o], data_[o + 1], data_[o + 2]};
}

void Bitmap::SetPixel(int x, int y, Rgb colour) {
  // Plot and StretchDraw rely on this test, as they pass on positions that may lie outside the
  // bitmap.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t o = Offset(width_, x, y);
  data_[o] = colour.r;
  data_[o + 1] = colour.g;
  data_[o + 2] = colour.b;
}

void Canvas::Plot(int x, int y, Rgb colour) {
  // Drawing the same thing twice restores the picture: with a black pen 200 becomes 55, then 200
  // again. The casts drop the high bits that ~ sets once the bytes are promoted to int.
  if (penMode == PenMode::NotXor) {
    const Rgb old = target_->Pixel(x, y);
    colour = {static_cast<std::uint8_t>(~(old.r ^ colour.r)),
              static_cast<std::uint8_t>(~(old.g ^ colour.g)),
              static_cast<std::uint8_t>(~(old.b ^ colour.b))};
  }
  target_->SetPixel(x, y, colour);
}

void Canvas::Rectangle(Rect r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, target_->Width());
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, target_->Height());
  for (int y = y0; y < y1; ++y) {
    // Edges are tested against r itself, not the clipped range, so a rectangle reaching past the
    // canvas gets no false frame along the canvas border.
    const bool edgeRow = y == r.top || y == r.bottom - 1;
    for (int x = x0; x < x1; ++x) {
      const bool edge = edgeRow || x == r.left || x == r.right - 1;
      Plot(x, y, edge ? penColor : brushColor);
    }
  }
}

// Writes past Plot, so the pen mode has no effect here, and there is no frame.
void Canvas::FillRect(Rect r) {
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, target_->Width());
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, target_->Height());
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) target_->SetPixel(x, y, brushColor);
  }
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
  CopyRect({x, y, x + source.Width(), y + source.Height()}, source,
           {0, 0, source.Width(), source.Height()});
}

// Never scales: the smaller of the two sizes is copied from the top-left corners, whatever the pen
// mode.
void Canvas::CopyRect(Rect destRect, const Bitmap& source, Rect sourceRect) {
  const int w = std::min(destRect.Width(), sourceRect.Width());
  const int h = std::min(destRect.Height(), sourceRect.Height());
  // Clip against both bitmaps at once: the offsets keep source and destination aligned.
  const int dx = destRect.left - sourceRect.left;
  const int dy = destRect.top - sourceRect.top;
  // With the destination's left at -5 and the source's at 0, dx is -5 and the copy starts at
  // source column 5, which lands on canvas column 0.
  const int sx0 = std::max({sourceRect.left, 0, -dx});
  const int sy0 = std::max({sourceRect.top, 0, -dy});
  const int sx1 = std::min({sourceRect.left + w, source.Width(), target_->Width() - dx});
  const int sy1 = std::min({sourceRect.top + h, source.Height(), target_->Height() - dy});
  // An empty row range ends the loop by itself, but an empty column range has to be caught before
  // offsets are formed from it.
  if (sx1 <= sx0) return;
  for (int sy = sy0; sy < sy1; ++sy) {
    const std::uint8_t* from = source.Data() + Offset(source.Width(), sx0, sy);
    std::uint8_t* to = target_->Data() + Offset(target_->Width(), sx0 + dx, sy + dy);
    std::copy_n(from, (sx1 - sx0) * 3, to);
  }
}

void Canvas::StretchDraw(Rect destRect, const Bitmap& source) {
  const int dw = destRect.Width(), dh = destRect.Height();
  // This also keeps the divisions below from dividing by zero.
  if (dw <= 0 || dh <= 0 || source.Width() <= 0 || source.Height() <= 0) return;
  for (int j = 0; j < dh; ++j) {
    // Takes the source row under the middle of the destination row: shrinking 4 rows to 2 picks
    // rows 1 and 3. The result stays below the source height, and the long long products keep
    // large sizes from overflowing.
    const int sy = static_cast<int>((2LL * j + 1) * source.Height() / (2LL * dh));
    for (int i = 0; i < dw; ++i) {
      const int sx = static_cast<int>((2LL * i + 1) * source.Width() / (2LL * dw));
      target_->SetPixel(destRect.left + i, destRect.top + j, source.Pixel(sx, sy));
    }
  }
}

void Canvas::SetPixel(int x, int y, Rgb colour) { target_->SetPixel(x, y, colour); }

}  // namespace tarvine::inline core
