// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/cursor.h"

#include <algorithm>

#include "core/layout/geometry.h"
#include "core/layout/places.h"

namespace tarvine::inline core {
namespace {

// Row 1 of the two middle columns holds the buttons, so the cursor's highest row there is 2.
int FirstRow(int col) { return IsStackColumn(col) ? 2 : 1; }
// An empty reserve gives 0 here, below FirstRow's 1, so RowAt must not be called for it.
int LastRow(int col, int reserveCount) { return col == ReserveColumn ? reserveCount : 4; }

// The height of a place's middle, and the place of a column at a height: each row and each
// reserve card owns the band from its top to the next one's.
int MiddleOf(Place place) {
  // A covered reserve card shows an 18-pixel strip, and 9 is half of that.
  return place.Column == ReserveColumn ? geometry::ReserveCardTop(place.Row) + 9
                                       : geometry::PileTop(place.Row) + kFaceHeight / 2;
}
// The clamp brings heights above or below the column's places to its nearest row. From grid row 3
// the middle is 215, which gives reserve row (215 - 2) / 18 + 1 = 12; with five cards there, that
// becomes row 5.
std::int16_t RowAt(int col, int y, int reserveCount) {
  const int row = col == ReserveColumn ? (y - geometry::ReserveCardTop(1)) / 18 + 1
                                       : (y - geometry::PileTop(1)) / geometry::RowPitch + 1;
  return static_cast<std::int16_t>(std::clamp(row, FirstRow(col), LastRow(col, reserveCount)));
}

// The next column in the direction given (-1 or 1) that has a place at the height of this one:
// the stack columns have none beside the top row, so the top row runs court pile to court pile.
Place Across(Place from, int step, int reserveCount) {
  const int y = MiddleOf(from);
  int col = from.Column + step;
  while (IsStackColumn(col) && y < geometry::PileTop(FirstRow(col))) col += step;
  if (col < 1 || col > ReserveColumn || (col == ReserveColumn && reserveCount == 0)) return from;
  return {static_cast<std::int16_t>(col), RowAt(col, y, reserveCount)};
}

Place InColumn(Place from, int row, int reserveCount) {
  const Place to{from.Column, static_cast<std::int16_t>(row)};
  // End in an empty reserve asks for row 0, which is no cursor place, so the cursor stays where it
  // was.
  return IsCursorPlace(to, reserveCount) ? to : from;
}

}  // namespace

bool IsCursorPlace(Place place, int reserveCount) {
  if (place.Column == ReserveColumn) return place.Row >= 1 && place.Row <= reserveCount;
  return IsGridPile(place.Column, place.Row);
}

Place MoveCursor(Place from, CursorMove move, int reserveCount) {
  switch (move) {
    case CursorMove::Left:
      return Across(from, -1, reserveCount);
    case CursorMove::Right:
      return Across(from, 1, reserveCount);
    case CursorMove::Up:
      return InColumn(from, from.Row - 1, reserveCount);
    case CursorMove::Down:
      return InColumn(from, from.Row + 1, reserveCount);
    case CursorMove::Home:
      return InColumn(from, FirstRow(from.Column), reserveCount);
    case CursorMove::End:
      return InColumn(from, LastRow(from.Column, reserveCount), reserveCount);
  }
  return from;
}

Place SettleCursor(Place place, int reserveCount) {
  if (place.Column != ReserveColumn || place.Row <= reserveCount) return place;
  if (reserveCount > 0) return {place.Column, static_cast<std::int16_t>(reserveCount)};
  // The old row still serves as a height although its card is gone: reserve row 8 has its middle
  // at 137, which falls in row 2 of column 4.
  return {4, RowAt(4, MiddleOf(place), 0)};
}

ClientPoint PlacePoint(int clientWidth, Place place) {
  if (place.Column == ReserveColumn) {
    return {geometry::ReserveLeft(clientWidth) + kFaceWidth / 2, MiddleOf(place)};
  }
  // 34 is half of the 69-pixel outline PlaceBounds gives a grid slot, rounded down.
  return {geometry::PileLeft(clientWidth, place.Column) + 34, MiddleOf(place)};
}

}  // namespace tarvine::inline core
