#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two won games on a real X server, the first in the drag interface, the second in the click
# interface, each step checked on the screen or in the file:
# - the deal: the game starts with the time of day standing at a chosen hundredth, and its table
#   must be, pixel for pixel, the core's drawing of the deal for that time;
# - the play: the solver's winning steps for that deal, done with the mouse; after each step the
#   table must be the core's drawing after it;
# - the win: the congratulations box, found by its name, must read as the game's box drawn with
#   a time between 1 s and the seconds since the first drop, and the file must record that time;
#   Return answers it; the "Congrats!" prompt must offer the name last entered
#   ("New Player" at first, then the one read back from the file), and the name is typed in;
# - the low times: the list in the window that follows must be a drawing of the lines expected
#   (the defaults with the new name where its time ranks); Game, Exit ends the game with code 0;
#   tarvine2.dat must hold, byte by byte, the name, the option word and that table;
# - a restart: F10 must list the same lines again.
#   usage: bash won_game.sh PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve PATH/TO/won_game_draw
source "$(dirname "$0")/harness.sh"
SOLVE=$3
DRAW=$4

# The table the test expects, entry 1 first; it starts as the defaults.
NAMES=(-)
TIMES=(-)
for i in $(seq 1 10); do
  NAMES[i]="Knock Me Off!"
  TIMES[i]=$((i * 100))
done

# A new low time goes below the last smaller time, above every equal or greater one; the tenth
# entry drops out.
insert_low_time() {
  local i
  NAMES[10]=$1
  TIMES[10]=$2
  for i in 9 8 7 6 5 4 3 2 1; do
    if [ "${TIMES[i]}" -ge "$2" ]; then
      NAMES[i + 1]=${NAMES[i]}
      TIMES[i + 1]=${TIMES[i]}
      NAMES[i]=$1
      TIMES[i]=$2
    fi
  done
}

# Keeps both pictures under SHOTS when they differ.
same_picture() {
  local got=$1 expected=$2 name=$3 differ
  differ=$(compare -metric AE "$got" "$expected" null: 2>&1) || true
  [ "$differ" = 0 ] && return 0
  cp "$got" "$SHOTS/$TEST_NAME-$name-screen.png"
  cp "$expected" "$SHOTS/$TEST_NAME-$name-expected.png"
  echo "$name: $differ pixels differ" >&2
  return 1
}

# The first of the given times of day whose deal the solver wins: DEAL_TIME, the steps in
# $RUNTIME/steps, and in $TABLES/K.ppm the core's drawing of the table after K steps.
TABLES=$RUNTIME/tables
choose_deal() {
  local t
  for t in "$@"; do
    rm -rf "$TABLES"
    mkdir "$TABLES"
    if "$SOLVE" --time "$t" --tables "$TABLES" >"$RUNTIME/steps"; then
      DEAL_TIME=$t
      return 0
    fi
  done
  fail "the solver won none of the deals at $*"
}

# Whether the table area in the last screenshot is the core's drawing after K steps, the two
# buttons left out.
table_matches() {
  local buttons=(-fill black -draw "$(buttons_rectangle 1)") table="${CLIENT_WIDTH}x$TABLE_BOTTOM"
  convert "$SHOT" -crop "$table+$CLIENT_X+$CLIENT_Y" +repage "${buttons[@]}" "$RUNTIME/table.png"
  convert "$TABLES/$1.ppm" -crop "$table+0+0" +repage "${buttons[@]}" "$RUNTIME/expected.png"
  [ "$(compare -metric AE "$RUNTIME/table.png" "$RUNTIME/expected.png" null: 2>&1)" = 0 ]
}

# Waits for the screen to show the table after K steps; a drop is then done with.
wait_table() {
  shoot_until table_matches "$1" && return 0
  same_picture "$RUNTIME/table.png" "$RUNTIME/expected.png" "table-$1" ||
    fail "$2: the table is not the core's after $1 steps"
}

# Waits for the screen to leave the table after K steps: the pick has taken the cards up.
wait_pick() {
  shoot_until eval "! table_matches $1" || fail "$2: nothing was picked up"
}

# Waits until a window of this name other than the main window is mapped (the message box bears
# the program's file name, which xdotool's search matches to "Tarvine" as well); prints its id.
box_id() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$WIN" | head -n1 | grep .
}
wait_box() { wait_for box_id "$1"; }

box_open() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$2"; }
wait_box_gone() { wait_for eval "! box_open '$1' $2" || fail "the window \"$1\" stayed open"; }

# Part of a window (all of it unless given) in the last screenshot, kept in the file given.
crop_window() {
  local id=$1 out=$2 X Y WIDTH HEIGHT
  window_geometry "$id"
  convert "$SHOT" -crop "${5:-$WIDTH}x${6:-$HEIGHT}+$((X + ${3:-0}))+$((Y + ${4:-0}))" +repage "$out"
}

# Whether the window (or the part of it given as crop_window takes it) in the last screenshot is
# the picture given; it is kept in $RUNTIME/window.png.
window_is() {
  local id=$1 picture=$2
  shift 2
  crop_window "$id" "$RUNTIME/window.png" "$@"
  [ "$(compare -metric AE "$RUNTIME/window.png" "$picture" null: 2>&1)" = 0 ]
}

# Brings the window to the front, as a player would by clicking into it, and waits until it shows
# the picture given (the part of it given as crop_window takes it); keeps both pictures when it
# does not.
expect_window() {
  local id=$1 picture=$2 name=$3 what=$4
  shift 4
  wait_for take_focus "$id" || fail "$what: the window did not take the keyboard focus"
  if ! shoot_until window_is "$id" "$picture" "$@"; then
    same_picture "$RUNTIME/window.png" "$picture" "$name" || fail "$what"
  fi
}

# The low-times window, which must list the lines of the table the test expects; then it is
# closed.
expect_low_times() {
  local low lines=() i
  low=$(wait_box "Low Times") || fail "$2: Low Times did not open"
  for i in $(seq 1 10); do lines+=("${NAMES[i]}    ${TIMES[i]}"); done
  "$DRAW" lines "$RUNTIME/lines.png" "${lines[@]}" ||
    fail "the expected low times could not be drawn"
  expect_window "$low" "$RUNTIME/lines.png" "$1" "$2: Low Times does not list ${lines[*]}" \
    8 8 257 161
  keys_to "$low" Return
  wait_box_gone "Low Times" "$low"
}

# Step K + 1 from (X0, Y0) to (X1, Y1): one drag in the drag interface, two clicks in the click
# interface. The pointer stays on each pile until the screen shows the pick or the drop done, for
# the game names the pile from where the pointer is when it handles the button. Picked up, the
# cards lie where they lay until the pointer moves them, so it is nudged by four pixels towards
# the drop, staying on the card, before the pick is looked for.
move_cards() {
  local interface=$1 k=$2 x0=$3 y0=$4 x1=$5 y1=$6 what=$7
  pointer_to "$x0" "$y0"
  if [ "$interface" = drag ]; then xdotool mousedown 1; else xdotool click 1; fi
  pointer_to "$((x0 + (x1 > x0 ? 4 : -4)))" "$y0"
  wait_pick "$k" "$what"
  carry "$x0" "$y0" "$x1" "$y1"
  [ -n "$PLAY_START" ] || PLAY_START=$(date +%s)
  if [ "$interface" = drag ]; then xdotool mouseup 1; else xdotool click 1; fi
}

# Plays the solver's steps; after each but the winning one the screen must show the core's
# table. A pick alone (it turns a stack's card up) is a click in either interface.
play_steps() {
  local interface=$1 lines n i=0 k=0 col row x0 y0 what
  mapfile -t lines <"$RUNTIME/steps"
  n=${#lines[@]}
  PLAY_START=
  while [ "$i" -lt "$n" ]; do
    read -r _ col row <<<"${lines[i]}"
    pile_point "$col" "$row"
    x0=$PX
    y0=$PY
    what="step $((k + 1)), ${lines[i]}"
    i=$((i + 1))
    if [ "$i" -lt "$n" ] && [[ ${lines[i]} == place* ]]; then
      read -r _ col row <<<"${lines[i]}"
      pile_point "$col" "$row"
      what="$what, ${lines[i]}"
      i=$((i + 1))
      move_cards "$interface" "$k" "$x0" "$y0" "$PX" "$PY" "$what"
    else
      pointer_to "$x0" "$y0"
      xdotool click 1
    fi
    k=$((k + 1))
    if [ "$i" -lt "$n" ]; then wait_table "$k" "$what"; fi
  done
}

# The congratulations, which must tell the time the game took: a whole number of seconds from 1
# to PLAY_SECONDS + 2, the seconds since the first drop as the test counts them. Sets WON_SECONDS
# to the one it tells.
expect_congratulations() {
  local box=$1 seconds args=()
  PLAY_SECONDS=$(($(date +%s) - PLAY_START))
  # Each run starts with 9999 to beat, so each win is a personal best.
  for seconds in $(seq 1 $((PLAY_SECONDS + 2))); do
    args+=("$RUNTIME/message-$seconds.png"
      "Good job!  Your time was $seconds.  You got a new personal best.")
  done
  "$DRAW" message "${args[@]}" || fail "the expected congratulations could not be drawn"
  telling_a_time() {
    crop_window "$box" "$RUNTIME/box.png"
    for seconds in $(seq 1 $((PLAY_SECONDS + 2))); do
      if [ "$(compare -metric AE "$RUNTIME/box.png" "$RUNTIME/message-$seconds.png" null: 2>&1)" = 0 ]
      then
        WON_SECONDS=$seconds
        return 0
      fi
    done
    return 1
  }
  wait_for take_focus "$box" || fail "the congratulations did not take the keyboard focus"
  if ! shoot_until telling_a_time; then
    cp "$RUNTIME/box.png" "$SHOTS/$TEST_NAME-message-screen.png"
    fail "the congratulations tell none of the times from 1 to $((PLAY_SECONDS + 2)) s"
  fi
}

# The congratulations; the prompt, which must offer the name last entered, all of it selected,
# and takes the name typed; the list that follows, with the name where its time ranks.
PLAYER="New Player"
answer_win() {
  local name=$1 interface=$2 box prompt
  box=$(wait_box tarvine) || fail "the win was not congratulated"
  expect_congratulations "$box"
  keys_to "$box" Return
  wait_box_gone tarvine "$box"
  prompt=$(wait_box "Congrats!") || fail "no name prompt after the congratulations"
  "$DRAW" prompt "$RUNTIME/prompt.png" "You got a low time.  Please enter your name." "$PLAYER" ||
    fail "the expected prompt could not be drawn"
  # Its text cursor blinks; the drawing has it on.
  expect_window "$prompt" "$RUNTIME/prompt.png" "prompt-$name" \
    "the prompt does not ask for the name offering \"$PLAYER\""
  xdotool type --delay 40 "$name"
  keys_to "$prompt" Return
  wait_box_gone "Congrats!" "$prompt"
  PLAYER=$name
  insert_low_time "$name" "$WON_SECONDS"
  expect_low_times "won-by-$interface" "after the win of $name"
}

FILE=$WORK/tarvine2.dat

# Record INDEX of the settings file holds NAME and the number; the bytes after the name carry no
# meaning and are not looked at.
expect_record() {
  local at=$((258 * $1)) name=$2 number=$3 length text word
  length=$(od -An -tu1 -j "$at" -N1 "$FILE" | tr -d ' ')
  text=$(tail -c +$((at + 2)) "$FILE" | head -c "$length")
  word=$(od -An -td2 --endian=little -j $((at + 256)) -N2 "$FILE" | tr -d ' ')
  { [ "$length" -eq "${#name}" ] && [ "$text" = "$name" ] && [ "$word" -eq "$number" ]; } ||
    fail "record $1 of tarvine2.dat holds \"$text\" (length $length) and $word, not \"$name\" and $number"
}

# The time the file records for NAME.
recorded_time() {
  local i at length
  for i in $(seq 1 10); do
    at=$((258 * i))
    length=$(od -An -tu1 -j "$at" -N1 "$FILE" | tr -d ' ')
    if [ "$(tail -c +$((at + 2)) "$FILE" | head -c "$length")" = "$1" ]; then
      od -An -td2 --endian=little -j $((at + 256)) -N2 "$FILE" | tr -d ' '
      return 0
    fi
  done
  fail "tarvine2.dat holds no low time for $1"
}

expect_settings_file() {
  local name=$1 options=$2 i
  [ "$(stat -c %s "$FILE")" -eq 2838 ] || fail "tarvine2.dat is not 2838 bytes long"
  expect_record 0 "$name" "$options"
  for i in $(seq 1 10); do expect_record "$i" "${NAMES[i]}" "${TIMES[i]}"; done
}

# One won game: the deal checked, the steps played, the win answered with NAME, the program ended
# and its file read back: it must record the time the congratulations told, and hold the table
# the list showed after the win.
win_game() {
  local interface=$1 name=$2 options=$3 seconds
  wait_table 0 "the deal at $DEAL_TIME"
  play_steps "$interface"
  answer_win "$name" "$interface"
  exit_game
  seconds=$(recorded_time "$name")
  [ "$seconds" -eq "$WON_SECONDS" ] ||
    fail "the congratulations told $WON_SECONDS s, tarvine2.dat records $seconds"
  expect_settings_file "$name" "$options"
}

# Drag interface, with the options as the defaults leave them (option word 0). The table seen
# at start-up is the core's deal for the time of day; the win is congratulated, the prompt takes
# the name; the list seen after the win, and the file after Game, Exit, hold it where its time
# ranks among the defaults.
choose_deal 10:20:13.57 10:20:05.57 10:20:51.57 10:21:45.08
echo "drag: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_game_at "$DEAL_TIME"
win_game drag "Ada Dragger" 0
echo "drag: low times ${TIMES[*]:1}"

# Click interface: after a restart F10 lists the first name again; Drag Cards is unticked
# through the Options menu (the option word is 8 from then on, and the drops only land when
# clicked); the second name goes where its time ranks.
choose_deal 14:06:11.13 14:06:55.13 14:06:27.13 14:05:59.99
echo "click: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_game_at "$DEAL_TIME"
keys_to "$WIN" F10
expect_low_times after-restart "at the restart"
# The Options menu opens on "Deck..."; "Drag Cards" is the next item.
use_menu Options Down Return
win_game click "Bo Clicker" 8
echo "click: low times ${TIMES[*]:1}"

# Another start lists both names, and exits with the file as it found it.
start_game_at 08:00:00.00
keys_to "$WIN" F10
expect_low_times last-start "at the last start"
exit_game
expect_settings_file "Bo Clicker" 8
