#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first deal on the green table: six stacks, empty outlined build piles, sixteen reserve cards.
source "$(dirname "$0")/harness.sh"
start_game
pile_corner 5 16
await_not_pixel $((PX + 27)) $((PY + 4)) "$GREEN" "the last reserve card"

expect_pixel 3 200 "$GREEN" "the strip left of the first column"
for col in 1 4; do
  for row in 1 2 3 4; do
    pile_corner "$col" "$row"
    expect_pixel "$PX" "$((PY + 40))" 000000 "outline of empty pile ($col, $row)"
    expect_pixel "$((PX + 30))" "$((PY + 40))" "$GREEN" "inside empty pile ($col, $row)"
  done
done
for col in 2 3; do
  for row in 2 3 4; do
    pile_corner "$col" "$row"
    face=$((PX + STACK_FACE_LEFT))
    expect_not_pixel "$((PX + 1))" "$((PY + 40))" "$GREEN" "backs of stack ($col, $row)"
    expect_not_pixel "$((face + 27))" "$((PY + 4))" "$GREEN" "face of stack ($col, $row)"
    expect_pixel "$((face + 60))" "$((PY + 40))" "$GREEN" "right of stack ($col, $row)"
  done
done
for i in $(seq 1 16); do
  pile_corner 5 "$i"
  expect_not_pixel $((PX + 27)) $((PY + 4)) "$GREEN" "reserve card $i"
done
expect_pixel $((PX + 27)) $((PY + FACE_HEIGHT + 4)) "$GREEN" "below the reserve"
expect_pixel 3 $((TABLE_BOTTOM + 11)) FFFFFF "the status line"
