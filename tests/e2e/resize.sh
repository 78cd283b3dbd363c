#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resizing: the table follows the client width, and a window made smaller than its minimum takes
# the minimum back.
source "$(dirname "$0")/harness.sh"
start_game
window_geometry "$WIN"
menu_height=$((HEIGHT - CLIENT_HEIGHT))
pile_corner 5 1
old_reserve_x=$((PX + 27))
reserve_y=$((PY + 4))

load_places 600
xdotool windowsize "$WIN" "$CLIENT_WIDTH" $((500 + menu_height))
pile_corner 5 1
await_not_pixel $((PX + 27)) "$reserve_y" "$GREEN" "the reserve at the right edge of a wider window"
await_pixel "$old_reserve_x" "$reserve_y" "$GREEN" "the reserve's old place"
expect_not_pixel "$DEAL_X" "$DEAL_Y" "$GREEN" "the Deal button's new place"

xdotool windowsize "$WIN" 200 200
at_minimum() {
  window_geometry "$WIN"
  [ "$WIDTH" -eq "$MIN_CLIENT_WIDTH" ] && [ "$HEIGHT" -eq $((MIN_CLIENT_HEIGHT + menu_height)) ]
}
shoot_until at_minimum || fail "the window stayed at ${WIDTH}x${HEIGHT}"
