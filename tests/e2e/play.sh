#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real drag of a stack's card onto an empty build pile, the clock counting after it, F3 pausing
# and resuming, F10 showing the ten default low times while autopause covers the table, and F3
# resuming once the list is closed.
source "$(dirname "$0")/harness.sh"
start_game
first_move_places
await_not_pixel "$FACE_X" "$TARGET_TOP" "$GREEN" "the face-up card of stack (2, 2)"
expect_pixel "$TARGET_X" "$TARGET_TOP" "$GREEN" "the empty build pile (1, 2) before the drag"

drag "$FACE_X" "$CARD_Y" "$TARGET_X" "$CARD_Y"
await_not_pixel "$TARGET_X" "$TARGET_TOP" "$GREEN" "the build pile (1, 2) after the drag"

first=$(clock_text)
clock_moved() { [ "$(clock_text)" != "$first" ]; }
shoot_until clock_moved || fail "the clock did not count"

xdotool key F3
await_not_pixel 3 200 "$GREEN" "the pause cover"
expect_not_pixel "$TARGET_X" "$TARGET_TOP" "$GREEN" "the pause cover over the pile"
paused=$(clock_text)
# A second and a half is more than a tick of the clock.
clock_stays() { shoot && [ "$(clock_text)" = "$paused" ]; }
holds_for 1.5 clock_stays || fail "the clock counted while paused"
xdotool key F3
await_pixel 3 200 "$GREEN" "the table after resuming"

xdotool key F10
LOW=$(wait_window "Low Times") || fail "Low Times did not open"
await_focus "$LOW" "Low Times"
window_geometry "$LOW"
# Each line of the list is a band of rows holding text over the teal ground.
bands() {
  convert "$SHOT" -crop "257x161+$((X + 8))+$((Y + HEIGHT - 220 + 8))" -depth 8 txt:- |
    awk -F'[:,]' '!/^#/ && $0 !~ /#008080/ { rows[$2] = 1 }
      END { n = 0; inside = 0
            for (y = 0; y < 161; y++) { if (y in rows) { if (!inside) n++; inside = 1 } else inside = 0 }
            print n }'
}
ten_lines() { [ "$(bands)" -eq 10 ]; }
shoot_until ten_lines || fail "Low Times shows $(bands) lines, not 10"

window_geometry "$WIN"
await_not_pixel 3 200 "$GREEN" "autopause behind Low Times"

# Closed, the list hands the keyboard back to the main window, whose F3 then resumes.
xdotool key Return
shoot_until no_window "Low Times" || fail "Low Times did not close"
await_focus "$WIN" "the main window after Low Times"
xdotool key F3
await_pixel 3 200 "$GREEN" "the table after F3 once Low Times has closed"
