// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places of the table by column and row. Columns 1 to 4 and rows 1 to 4 are the grid: build
// piles in the outer columns, stacks in the middle ones, whose top-row slots hold the buttons
// instead. Column 5 is the reserve, whose rows are its cards.

namespace tarvine::inline core {

inline constexpr int ReserveColumn = 5;
// The reserve never holds more cards than a deal leaves in it.
inline constexpr int ReserveLimit = 16;

constexpr bool IsGridSlot(int col, int row) { return col >= 1 && col <= 4 && row >= 1 && row <= 4; }
constexpr bool IsBuildColumn(int col) { return col == 1 || col == 4; }
constexpr bool IsStackColumn(int col) { return col == 2 || col == 3; }
constexpr bool IsButtonSlot(int col, int row) { return IsStackColumn(col) && row == 1; }
// A grid slot that holds a pile: any but the buttons' two.
constexpr bool IsGridPile(int col, int row) {
  return IsGridSlot(col, row) && !IsButtonSlot(col, row);
}

}  // namespace tarvine::inline core
