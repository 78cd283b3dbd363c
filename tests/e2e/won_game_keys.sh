#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A won game on a real X server played from the keyboard alone: the solver's steps for the deal
# at a chosen time of day, turned into the cursor's keys by the core's own session, Space to pick
# up and Return to drop. After every run of keys the cursor's frame must stand, whole and in its
# colour, where the core lays it out; after every step the screen must be the core's table with
# only the frame's ring left out of the comparison. The win is answered as in the mouse games,
# and the file read back.
#   usage: bash won_game_keys.sh PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve
#          PATH/TO/won_game_draw PATH/TO/keyboard_steps
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/won_game_steps.sh"
KEYBOARD_STEPS=$5
CURSOR=FF00FF

# The frame at client rectangle LEFT TOP RIGHT BOTTOM: its ring, two pixels wide, to leave out of
# the comparison with the table.
set_frame() {
  local l=$1 t=$2 r=$(($3 - 1)) b=$(($4 - 1))
  FRAME=("$@")
  TABLE_MASK=(-draw "rectangle $l,$t $r,$((t + 1))" -draw "rectangle $l,$((b - 1)) $r,$b"
    -draw "rectangle $l,$t $((l + 1)),$b" -draw "rectangle $((r - 1)),$t $r,$b")
}

# Whether the last screenshot shows the frame's ring all in the cursor's colour.
frame_shown() {
  local l=${FRAME[0]} t=${FRAME[1]} w=$((FRAME[2] - FRAME[0])) h=$((FRAME[3] - FRAME[1]))
  [ "$(convert "$SHOT" -crop "${w}x$h+$((CLIENT_X + l))+$((CLIENT_Y + t))" +repage \
    -fill "#$CURSOR" -draw "rectangle 2,2 $((w - 3)),$((h - 3))" -unique-colors -depth 8 txt:- |
    grep -c '#[0-9A-Fa-f]\{6\}')" = 1 ] && pixel_is "$l" "$t" "$CURSOR"
}
wait_frame() { shoot_until frame_shown || fail "$1: the cursor's frame is not at ${FRAME[*]}"; }

# Plays the keys; after each step but the winning one the screen must show the core's table.
play_steps() {
  local lines n i=0 k=0 verb key what next l t r b
  mapfile -t lines < <("$KEYBOARD_STEPS" "$DEAL_TIME" "$RUNTIME/steps") ||
    fail "the steps could not be turned into keys"
  n=${#lines[@]}
  PLAY_START=
  while [ "$i" -lt "$n" ]; do
    read -r verb _ <<<"${lines[i]}"
    what="step $((k + 1)), line $((i + 1)): ${lines[i]}"
    if [ "$verb" = go ]; then
      read -r verb l t r b key <<<"${lines[i]}"
      set_frame "$l" "$t" "$r" "$b"
      # shellcheck disable=SC2086
      xdotool key --clearmodifiers --delay 20 $key
      wait_frame "$what"
      i=$((i + 1))
      continue
    fi
    read -r verb key l t r b <<<"${lines[i]}"
    i=$((i + 1))
    [ "$key" = Return ] && [ -z "$PLAY_START" ] && PLAY_START=$(date +%s)
    xdotool key --clearmodifiers "$key"
    set_frame "$l" "$t" "$r" "$b"
    # A pick-up that a drop follows leaves the table for the carried cards; a pick-up alone
    # turns a stack's card up, which is a step of its own.
    next=$(printf '%s\n' "${lines[@]:i}" | grep -m1 '^act' || true)
    if [ "$key" = space ] && [[ $next == "act Return"* ]]; then
      wait_pick "$k" "$what"
      wait_frame "$what"
      continue
    fi
    k=$((k + 1))
    if [ "$i" -lt "$n" ]; then
      wait_table "$k" "$what"
      frame_shown || fail "$what: the cursor's frame is not at ${FRAME[*]}"
    fi
  done
}

choose_deal 10:20:13.57 10:20:05.57 10:20:51.57 10:21:45.08
echo "keys: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_game_at "$DEAL_TIME"
win_game keys "Kay Board" 0
echo "keys: low times ${TIMES[*]:1}"
