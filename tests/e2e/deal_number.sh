#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A deal's number on the command line: "tarvine --deal N" starts with deal N, whatever the time
# of day, its table pixel for pixel the core's drawing of that deal; a number that is not one
# ends the program with its usage and exit code 2, before any window.
#   usage: bash deal_number.sh PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve PATH/TO/won_game_draw
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/won_game_steps.sh"

number=2442628581
mkdir -p "$TABLES"
"$SOLVE" --tables "$TABLES" "$number" >"$RUNTIME/steps" || fail "the solver did not win deal $number"

# The time of day's own deal would be another.
GAME_ARGS=(--deal "$number")
start_game_at "$FROZEN_TIME"
wait_table 0 "the deal numbered $number"
exit_game

for bad in 4294967296 twelve ""; do
  code=0
  (cd "$WORK" && timeout "$WAIT_SECONDS" "$GAME" --deal "$bad" >"$RUNTIME/out" 2>&1) || code=$?
  [ "$code" -eq 2 ] || fail "--deal '$bad' ended with $code"
  grep -q '^usage: tarvine \[--deal N\]' "$RUNTIME/out" || fail "--deal '$bad' gave no usage"
done
