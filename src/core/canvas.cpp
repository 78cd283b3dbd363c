// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tarvine {

namespace {

// Stores pixels as packed r, g, b bytes and draws rectangles, copies and scaled pictures into
// them. The rectangle and copy operations first cut their area to the clip rectangle and the
// bitmap, then write whole rows of raw bytes through At and Offset. Neither of those checks its
// coordinates, so the cut must come first. StretchDraw works pixel by pixel through the checked
// SetPixel instead.
std::size_t Offset(int width, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)) *
         3;
}

}  // namespace

// Negative sizes become 0. The byte count is computed from the members, not the arguments, which
// works because width_ and height_ are declared, and so initialised, before data_.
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

// Builds a new white bitmap and copies the shared top-left block into it, so pointers taken
// earlier from Data() are no longer valid after a real change of size.
void Bitmap::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Bitmap resized(width, height);
  const int w = std::min(width_, resized.width_);
  const int h = std::min(height_, resized.height_);
  for (int y = 0; y < h; ++y) {
    // Rows are copied one at a time because the row lengths differ: going from 55 to 69 pixels
    // wide, row y starts at byte 165 * y in the old data and 207 * y in the new.
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(Offset(width_, 0, y)), w * 3,
                resized.data_.begin() + static_cast<std::ptrdiff_t>(Offset(resized.width_, 0, y)));
  }
  *this = std::move(resized);
}

Rgb Bitmap::Pixel(int x, int y) const {
  // Reading outside the bitmap gives black rather than an error.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  const std::size_t o = Offset(width_, x, y);
  return {data_[o], data_[o + 1], data_[o + 2]};
}

void Bitmap::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t o = Offset(width_, x, y);
  data_[o] = colour.r;
  data_[o + 1] = colour.g;
  data_[o + 2] = colour.b;
}

namespace {

// Writes `count` pixels of one colour from p on: the first by hand, then ever longer copies of
// what is already written.
void FillSpan(std::uint8_t* p, int count, Rgb colour) {
  if (count <= 0) return;
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  const std::size_t total = static_cast<std::size_t>(count) * 3;
  for (std::size_t done = 3; done < total;) {
    // Copying no more than is already written keeps the two memcpy ranges apart. For 5 pixels, 15
    // bytes, the written part grows from 3 to 6, 12 and 15.
    const std::size_t n = std::min(done, total - done);
    std::memcpy(p + done, p, n);
    done += n;
  }
}

// NOT (pixel XOR colour) for `count` pixels, as pixel XOR the colour's complement.
void NotXorSpan(std::uint8_t* p, int count, Rgb colour) {
  // For example, black becomes 255 here, and a byte of 200 turns into 55; drawing the same colour
  // again brings back 200.
  const std::uint8_t r = static_cast<std::uint8_t>(~colour.r);
  const std::uint8_t g = static_cast<std::uint8_t>(~colour.g);
  const std::uint8_t b = static_cast<std::uint8_t>(~colour.b);
  for (int i = 0; i < count; ++i, p += 3) {
    p[0] ^= r;
    p[1] ^= g;
    p[2] ^= b;
  }
}

}  // namespace

// The result can have its right edge left of its left edge when nothing is shared, so callers test
// Empty() before using its width or calling At.
Rect Canvas::Limits(Rect r) const {
  return Intersection(Intersection(r, clipRect), {0, 0, target_->Width(), target_->Height()});
}

std::uint8_t* Canvas::At(int x, int y) const {
  return target_->Data() + Offset(target_->Width(), x, y);
}

void Canvas::Rectangle(Rect r) {
  if (r.Empty()) return;
  const Rect drawn = Limits(r);
  if (drawn.Empty()) return;
  if (penMode == PenMode::Copy) {
    CopyModeRectangle(r, drawn);
  } else {
    NotXorRectangle(r, drawn);
  }
}

// The frame belongs to the edges of r, not of drawn: with r.left at 10 and a clip starting at 12,
// the left frame column is not drawn and the row starts with the brush colour.
void Canvas::CopyModeRectangle(Rect r, Rect drawn) {
  const int width = drawn.Width();
  const std::size_t bytes = static_cast<std::size_t>(width) * 3;
  // Every row between the top and bottom edges is the same: the first is drawn, the rest copied.
  const std::uint8_t* inside = nullptr;
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    std::uint8_t* row = At(drawn.left, y);
    if (y == r.top || y == r.bottom - 1) {
      FillSpan(row, width, penColor);
    } else if (inside != nullptr) {
      std::memcpy(row, inside, bytes);
    } else {
      FillSpan(row, width, brushColor);
      if (drawn.left == r.left) FillSpan(row, 1, penColor);
      // The last pixel of the row, as drawn.right is exclusive.
      if (drawn.right == r.right) FillSpan(row + bytes - 3, 1, penColor);
      inside = row;
    }
  }
}

// Each row is worked out separately, since the result depends on the pixels already there. Each
// pixel must be changed exactly once, because a second XOR with the same colour would undo the
// first.
void Canvas::NotXorRectangle(Rect r, Rect drawn) {
  const int width = drawn.Width();
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    std::uint8_t* row = At(drawn.left, y);
    if (y == r.top || y == r.bottom - 1) {
      NotXorSpan(row, width, penColor);
      continue;
    }
    int from = 0;  // the inside of the row, between its frame pixels
    int to = width;
    if (drawn.left == r.left) {
      NotXorSpan(row, 1, penColor);
      from = 1;
    }
    // In a rectangle one pixel wide the left frame pixel is also the right one; from and to are
    // then both 1, and this test stops it from being inverted twice.
    if (drawn.right == r.right && to > from) {
      NotXorSpan(row + static_cast<std::size_t>(to - 1) * 3, 1, penColor);
      to -= 1;
    }
    NotXorSpan(row + static_cast<std::size_t>(from) * 3, to - from, brushColor);
  }
}

// Ignores penMode and draws no frame: one row is filled and then copied to the rows below.
void Canvas::FillRect(Rect r) {
  const Rect drawn = Limits(r);
  if (drawn.Empty()) return;
  const std::uint8_t* first = At(drawn.left, drawn.top);
  FillSpan(At(drawn.left, drawn.top), drawn.Width(), brushColor);
  for (int y = drawn.top + 1; y < drawn.bottom; ++y) {
    std::memcpy(At(drawn.left, y), first, static_cast<std::size_t>(drawn.Width()) * 3);
  }
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
  CopyRect({x, y, x + source.Width(), y + source.Height()}, source,
           {0, 0, source.Width(), source.Height()});
}

// Nothing is scaled: when the sizes differ, the smaller width and height are used. Rows go through
// memcpy, so source must not be the target bitmap with overlapping blocks.
void Canvas::CopyRect(Rect destRect, const Bitmap& source, Rect sourceRect) {
  const int w = std::min(destRect.Width(), sourceRect.Width());
  const int h = std::min(destRect.Height(), sourceRect.Height());
  // The offsets keep source and destination aligned while the block is cut to both bitmaps.
  const int dx = destRect.left - sourceRect.left;
  const int dy = destRect.top - sourceRect.top;
  const Rect dest = Limits({destRect.left, destRect.top, destRect.left + w, destRect.top + h});
  // Maps the clipped destination back into the source. With destRect.left 10 and sourceRect.left
  // 35, dx is -25; a clip at 12 then starts reading at column 37. An empty destination stays empty
  // here.
  const Rect from = Intersection({dest.left - dx, dest.top - dy, dest.right - dx, dest.bottom - dy},
                                 {0, 0, source.Width(), source.Height()});
  if (from.Empty()) return;
  const std::size_t bytes = static_cast<std::size_t>(from.Width()) * 3;
  const std::size_t sourceStride = static_cast<std::size_t>(source.BytesPerLine());
  const std::size_t destStride = static_cast<std::size_t>(target_->BytesPerLine());
  const std::uint8_t* in = source.Data() + Offset(source.Width(), from.left, from.top);
  std::uint8_t* out = At(from.left + dx, from.top + dy);
  for (int rows = from.Height(); rows > 0; --rows, in += sourceStride, out += destStride) {
    // The edges of overlapping cards are columns one pixel wide: a copy of known size for them.
    if (bytes == 3) {
      std::memcpy(out, in, 3);
    } else {
      std::memcpy(out, in, bytes);
    }
  }
}

void Canvas::StretchDraw(Rect destRect, const Bitmap& source) {
  const int dw = destRect.Width(), dh = destRect.Height();
  if (dw <= 0 || dh <= 0 || source.Width() <= 0 || source.Height() <= 0) return;
  for (int j = 0; j < dh; ++j) {
    // Samples at the centre of each destination pixel: 4 source rows drawn onto 2 take rows 1 and
    // 3. The quotient stays below the source height, and the long long products avoid int
    // overflow.
    const int sy = static_cast<int>((2LL * j + 1) * source.Height() / (2LL * dh));
    for (int i = 0; i < dw; ++i) {
      const int sx = static_cast<int>((2LL * i + 1) * source.Width() / (2LL * dw));
      SetPixel(destRect.left + i, destRect.top + j, source.Pixel(sx, sy));
    }
  }
}

void Canvas::SetPixel(int x, int y, Rgb colour) {
  // The clip rectangle is tested here and the bitmap's own bounds in Bitmap::SetPixel.
  if (x < clipRect.left || y < clipRect.top || x >= clipRect.right || y >= clipRect.bottom) return;
  target_->SetPixel(x, y, colour);
}

}  // namespace tarvine
