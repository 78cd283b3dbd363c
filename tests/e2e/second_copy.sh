#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second copy started while one runs ends at once with exit code 0, and leaves the first with
# its one main window.
source "$(dirname "$0")/harness.sh"
start_game
second_code=0
(cd "$WORK" && timeout "$WAIT_SECONDS" "$GAME" >/dev/null 2>&1) || second_code=$?
[ "$second_code" -eq 0 ] || fail "the second copy ended with $second_code"
[ "$(window_count Tarvine)" -eq 1 ] || fail "a second main window appeared"
kill -0 "$GAME_PID" || fail "the first copy is gone"
