// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layers.h"

#include <span>

#include "core/faces.h"

namespace tarvine {

namespace {

// Appends the parts of `from` that lie outside `hole`: up to four bands around it.
void AppendDifference(Rect from, Rect hole, std::vector<Rect>& out) {
  const Rect common = Intersection(from, hole);
  // Nothing is cut away, so the rectangle stays in one piece.
  if (common.Empty()) {
    out.push_back(from);
    return;
  }
  // The top and bottom bands take the full width and the side bands only the rows between, so no
  // two overlap. Cutting {2, 3, 5, 6} from {0, 0, 10, 10} gives {0, 0, 10, 3}, {0, 6, 10, 10}, {0,
  // 3, 2, 6} and {5, 3, 10, 6}. A rectangle wholly covered adds nothing.
  if (from.top < common.top) out.push_back({from.left, from.top, from.right, common.top});
  if (common.bottom < from.bottom) {
    out.push_back({from.left, common.bottom, from.right, from.bottom});
  }
  if (from.left < common.left) out.push_back({from.left, common.top, common.left, common.bottom});
  if (common.right < from.right) {
    out.push_back({common.right, common.top, from.right, common.bottom});
  }
}

}  // namespace

void Layers::Rectangle(Rect area, Rgb pen, Rgb brush) {
  Add({Kind::Rectangle, area, pen, brush, nullptr, {}, false});
}

// Only the picture's address is kept, so the bitmap must stay alive and in place until DrawOnto
// has run.
void Layers::Picture(int x, int y, const Bitmap& picture) {
  Add({Kind::Picture,
       {x, y, x + picture.Width(), y + picture.Height()},
       {},
       {},
       &picture,
       {},
       false});
}

void Layers::Face(int x, int y, TCard card) {
  Add({Kind::Face, {x, y, x + kFaceWidth, y + kFaceHeight}, {}, {}, nullptr, card, false});
}

// The order of adding is the stacking order: a later layer covers the earlier ones.
void Layers::Add(const Layer& layer) {
  // The same piece again on the same place shows nothing new: a run's top card is laid twice
  // at every step of its edge.
  if (!layers_.empty()) {
    const Layer& last = layers_.back();
    if (last.kind == layer.kind && last.area == layer.area && last.pen == layer.pen &&
        last.brush == layer.brush && last.picture == layer.picture && last.card == layer.card) {
      return;
    }
  }
  layers_.push_back(layer);
}

// Starts with the layer's area inside `within` and cuts out the area of each layer above it, every
// one counted as opaque over its whole rectangle. What remains is appended to parts_.
void Layers::AddVisibleParts(std::size_t index, Rect within) {
  Rect bounds = Intersection(layers_[index].area, within);  // around every piece left
  if (bounds.Empty()) return;
  pieces_.assign(1, bounds);
  for (std::size_t above = index + 1; above < layers_.size() && !pieces_.empty(); ++above) {
    const Rect& hole = layers_[above].area;
    // One test against the enclosing rectangle spares a test of each piece.
    if (Intersection(bounds, hole).Empty()) continue;
    cut_.clear();
    for (const Rect& piece : pieces_) AppendDifference(piece, hole, cut_);
    pieces_.swap(cut_);
    bounds = kNowhere;
    for (const Rect& piece : pieces_) bounds = Enclosing(bounds, piece);
  }
  parts_.insert(parts_.end(), pieces_.begin(), pieces_.end());
}

void Layers::DrawOnto(Canvas& canvas, Art& art, Rect within) {
  parts_.clear();
  partsOf_.clear();
  // The parts of all layers are found before anything is drawn, because drawing a face looks ahead
  // to the layers above it.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    partsOf_.push_back(parts_.size());
    AddVisibleParts(i, within);
  }
  // One closing entry, so that layer i's parts run from partsOf_[i] up to partsOf_[i + 1]. Layers
  // with 2, 0 and 3 parts give 0, 2, 2, 5.
  partsOf_.push_back(parts_.size());
  const auto partsOf = [&](std::size_t i) {
    return std::span<const Rect>(parts_.data() + partsOf_[i], partsOf_[i + 1] - partsOf_[i]);
  };
  const auto copyParts = [&](std::size_t i, const Bitmap& picture) {
    const Rect& area = layers_[i].area;
    for (const Rect& part : partsOf(i)) {
      canvas.CopyRect(part, picture,
                      {part.left - area.left, part.top - area.top, part.right - area.left,
                       part.bottom - area.top});
    }
  };

  // The caller's clip and pen mode are kept here and put back after drawing.
  const Rect clip = canvas.clipRect;
  const PenMode mode = canvas.penMode;
  canvas.penMode = PenMode::Copy;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = layers_[i];
    // Skips faces already laid along with an earlier layer of the same card, and layers that are
    // wholly hidden.
    if (layer.drawn || partsOf(i).empty()) continue;
    switch (layer.kind) {
      case Kind::Rectangle:
        canvas.penColor = layer.pen;
        canvas.brushColor = layer.brush;
        for (const Rect& part : partsOf(i)) {
          // The whole rectangle is drawn through each part's clip, so its outline stays on its own
          // edges and does not run around every part.
          canvas.clipRect = Intersection(part, clip);
          canvas.Rectangle(layer.area);
        }
        canvas.clipRect = clip;
        break;
      case Kind::Picture:
        copyParts(i, *layer.picture);
        break;
      case Kind::Face: {
        // Composed once, as far as it shows anywhere in this drawing, and laid wherever it shows.
        const auto sameFace = [&](const Layer& other) {
          return other.kind == Kind::Face && other.card == layer.card;
        };
        // Parts of {0, 0, 20, 10} on one layer and {0, 0, 10, 30} on another give {0, 0, 20, 30}.
        Rect shown = kNowhere;  // in the face's own coordinates
        for (std::size_t j = i; j < layers_.size(); ++j) {
          if (!sameFace(layers_[j])) continue;
          const Rect& area = layers_[j].area;
          for (const Rect& part : partsOf(j)) {
            shown = Enclosing(shown, {part.left - area.left, part.top - area.top,
                                      part.right - area.left, part.bottom - area.top});
          }
        }
        const Bitmap& face = ComposeFace(art, layer.card, shown);
        // Laying later layers ahead of their turn is harmless, as the visible parts of different
        // layers do not overlap.
        for (std::size_t j = i; j < layers_.size(); ++j) {
          if (!sameFace(layers_[j])) continue;
          copyParts(j, face);
          layers_[j].drawn = true;
        }
        break;
      }
    }
  }
  canvas.penMode = mode;
  // The next drawing starts from an empty stack, and the picture pointers are dropped with the
  // layers.
  layers_.clear();
}

}  // namespace tarvine
