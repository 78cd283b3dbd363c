// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pixels/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tarvine::inline core {

namespace {

std::size_t Offset(int width, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// The colour channels of a word, which the pen modes act on.
constexpr std::uint32_t kColourBits = 0x00ffffffu;

// NOT (pixel XOR colour) on the colour channels of `count` pixels, as pixel XOR the colour's
// complement.
void NotXorSpan(std::uint32_t* p, int count, Rgb colour) {
  const std::uint32_t flip = ~PixelWord(colour) & kColourBits;
  for (int i = 0; i < count; ++i) p[i] ^= flip;
}

void FillSpan(std::uint32_t* p, int count, Rgb colour) {
  if (count > 0) std::fill_n(p, count, PixelWord(colour));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  data_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  std::fill(data_.begin(), data_.end(), PixelWord(fill));
}

// Each word of the new bitmap is written once: from the old one where both overlap, white
// beside and below it.
void Bitmap::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Bitmap resized;
  resized.width_ = std::max(width, 0);
  resized.height_ = std::max(height, 0);
  resized.data_.resize(static_cast<std::size_t>(resized.width_) *
                       static_cast<std::size_t>(resized.height_));
  const int w = std::min(width_, resized.width_);
  const int h = std::min(height_, resized.height_);
  const std::uint32_t white = PixelWord(clWhite);
  for (int y = 0; y < resized.height_; ++y) {
    std::uint32_t* to = resized.data_.data() + Offset(resized.width_, 0, y);
    const int kept = y < h ? w : 0;
    std::copy_n(data_.data() + Offset(width_, 0, y), kept, to);
    std::fill(to + kept, to + resized.width_, white);
  }
  *this = std::move(resized);
}

Rgb Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return PixelColour(data_[Offset(width_, x, y)]);
}

void Bitmap::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  data_[Offset(width_, x, y)] = PixelWord(colour);
}

Rect Canvas::Limits(Rect r) const {
  return Intersection(Intersection(r, clipRect), {0, 0, target_->Width(), target_->Height()});
}

std::uint32_t* Canvas::At(int x, int y) const {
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

void Canvas::CopyModeRectangle(Rect r, Rect drawn) {
  const int width = drawn.Width();
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  // Every row between the top and bottom edges is the same: the first is drawn, the rest copied.
  const std::uint32_t* inside = nullptr;
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    std::uint32_t* row = At(drawn.left, y);
    if (y == r.top || y == r.bottom - 1) {
      FillSpan(row, width, penColor);
    } else if (inside != nullptr) {
      std::memcpy(row, inside, bytes);
    } else {
      FillSpan(row, width, brushColor);
      if (drawn.left == r.left) FillSpan(row, 1, penColor);
      if (drawn.right == r.right) FillSpan(row + width - 1, 1, penColor);
      inside = row;
    }
  }
}

void Canvas::NotXorRectangle(Rect r, Rect drawn) {
  const int width = drawn.Width();
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    std::uint32_t* row = At(drawn.left, y);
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
    if (drawn.right == r.right && to > from) {
      NotXorSpan(row + (to - 1), 1, penColor);
      to -= 1;
    }
    NotXorSpan(row + from, to - from, brushColor);
  }
}

void Canvas::FillRect(Rect r) {
  const Rect drawn = Limits(r);
  if (drawn.Empty()) return;
  for (int y = drawn.top; y < drawn.bottom; ++y)
    FillSpan(At(drawn.left, y), drawn.Width(), brushColor);
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
  CopyRect({x, y, x + source.Width(), y + source.Height()}, source,
           {0, 0, source.Width(), source.Height()});
}

void Canvas::CopyRect(Rect destRect, const Bitmap& source, Rect sourceRect) {
  const int w = std::min(destRect.Width(), sourceRect.Width());
  const int h = std::min(destRect.Height(), sourceRect.Height());
  // The offsets keep source and destination aligned while the block is cut to both bitmaps.
  const int dx = destRect.left - sourceRect.left;
  const int dy = destRect.top - sourceRect.top;
  const Rect dest = Limits({destRect.left, destRect.top, destRect.left + w, destRect.top + h});
  const Rect from = Intersection({dest.left - dx, dest.top - dy, dest.right - dx, dest.bottom - dy},
                                 {0, 0, source.Width(), source.Height()});
  if (from.Empty()) return;
  const std::size_t bytes = static_cast<std::size_t>(from.Width()) * sizeof(std::uint32_t);
  const auto sourceStride = static_cast<std::size_t>(source.Width());
  const auto destStride = static_cast<std::size_t>(target_->Width());
  const std::uint32_t* in = source.Data() + Offset(source.Width(), from.left, from.top);
  std::uint32_t* out = At(from.left + dx, from.top + dy);
  for (int rows = from.Height(); rows > 0; --rows, in += sourceStride, out += destStride) {
    // The edges of overlapping cards are columns one pixel wide: a copy of known size for them.
    if (from.Width() == 1) {
      *out = *in;
    } else {
      std::memcpy(out, in, bytes);
    }
  }
}

void Canvas::StretchDraw(Rect destRect, const Bitmap& source) {
  const int dw = destRect.Width(), dh = destRect.Height();
  if (dw <= 0 || dh <= 0 || source.Width() <= 0 || source.Height() <= 0) return;
  for (int j = 0; j < dh; ++j) {
    const int sy = static_cast<int>((2LL * j + 1) * source.Height() / (2LL * dh));
    for (int i = 0; i < dw; ++i) {
      const int sx = static_cast<int>((2LL * i + 1) * source.Width() / (2LL * dw));
      SetPixel(destRect.left + i, destRect.top + j, source.Pixel(sx, sy));
    }
  }
}

void Canvas::SetPixel(int x, int y, Rgb colour) {
  if (x < clipRect.left || y < clipRect.top || x >= clipRect.right || y >= clipRect.bottom) return;
  target_->SetPixel(x, y, colour);
}

}  // namespace tarvine::inline core
