# SPDX-License-Identifier: GPL-3.0-or-later
# The status line's left end shows the Deal button's hint while the pointer rests on the button,
# and the time to beat again once it is back over the table.
source "$(dirname "$0")/harness.sh"
start_game
label() { convert "$SHOT" -crop "200x17+$((CLIENT_X + 2))+$((CLIENT_Y + 389))" -depth 8 rgb:- | md5sum; }
pointer_to 30 200
await_pixel 3 200 "$GREEN" "the table"
time_to_beat=$(label)
pointer_to $((114 + 44)) $((16 + 12))
hint_shown() { [ "$(label)" != "$time_to_beat" ]; }
shoot_until hint_shown || fail "no hint over the Deal button"
pointer_to 30 200
hint_gone() { [ "$(label)" = "$time_to_beat" ]; }
shoot_until hint_gone || fail "the time to beat did not come back"
