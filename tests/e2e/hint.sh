#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The status line's left end shows the Deal button's hint while the pointer rests on the button,
# and the time to beat again once it is back over the table.
source "$(dirname "$0")/harness.sh"
start_game
pointer_to 30 200
await_pixel 3 200 "$GREEN" "the table"
time_to_beat=$(status_text)
pointer_to "$DEAL_X" "$DEAL_Y"
hint_shown() { [ "$(status_text)" != "$time_to_beat" ]; }
shoot_until hint_shown || fail "no hint over the Deal button"
pointer_to 30 200
hint_gone() { [ "$(status_text)" = "$time_to_beat" ]; }
shoot_until hint_gone || fail "the time to beat did not come back"
