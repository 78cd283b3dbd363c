# SPDX-License-Identifier: GPL-3.0-or-later
# The first deal on the green table: six stacks, empty outlined build piles, sixteen reserve cards.
source "$(dirname "$0")/harness.sh"
start_game
await_not_pixel $((336 + 27)) $((18 * 15 + 2 + 4)) "$GREEN" "the last reserve card"

expect_pixel 3 200 "$GREEN" "the strip left of the first column"
for col in 1 4; do
  for row in 1 2 3 4; do
    x0=$((80 * col - 72)); y0=$((85 * row - 80))
    expect_pixel "$x0" "$((y0 + 40))" 000000 "outline of empty pile ($col, $row)"
    expect_pixel "$((x0 + 30))" "$((y0 + 40))" "$GREEN" "inside empty pile ($col, $row)"
  done
done
for col in 2 3; do
  for row in 2 3 4; do
    x0=$((80 * col - 72)); y0=$((85 * row - 80))
    expect_not_pixel "$((x0 + 1))" "$((y0 + 40))" "$GREEN" "backs of stack ($col, $row)"
    expect_not_pixel "$((x0 + 13 + 27))" "$((y0 + 4))" "$GREEN" "face of stack ($col, $row)"
    expect_pixel "$((x0 + 13 + 60))" "$((y0 + 40))" "$GREEN" "right of stack ($col, $row)"
  done
done
for i in $(seq 1 16); do
  expect_not_pixel $((336 + 27)) $((18 * (i - 1) + 2 + 4)) "$GREEN" "reserve card $i"
done
expect_pixel $((336 + 27)) 356 "$GREEN" "below the reserve"
expect_pixel 3 398 FFFFFF "the status line"
