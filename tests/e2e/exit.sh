#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Game, Exit through the access keys ends the program with exit code 0 and writes the settings.
source "$(dirname "$0")/harness.sh"
start_game
exit_game
[ "$(stat -c %s "$WORK/tarvine2.dat")" -eq 2838 ] || fail "tarvine2.dat was not written whole"
