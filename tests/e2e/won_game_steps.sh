# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced after harness.sh by the won-game tests: the deal that the game starts with at a chosen
# time of day and the solver's steps for it, the screen compared with the core's table after
# each step, the win answered, the low times and the settings file checked. The sourcing test
# plays the steps: it defines play_steps INTERFACE, which win_game calls, and sets PLAY_START,
# the time of the first drop.
#   arguments of the sourcing test: PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve
#   PATH/TO/won_game_draw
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
# buttons left out, and whatever TABLE_MASK draws out of both (ImageMagick drawing options).
TABLE_MASK=()
table_matches() {
  local buttons=(-fill black -draw "$(buttons_rectangle 1)" "${TABLE_MASK[@]}")
  local table="${CLIENT_WIDTH}x$TABLE_BOTTOM"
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
# the window's caption, "Tarvine", as the main window does); prints its id.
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

# Whether the box in the last screenshot is one of the congratulations drawn for 1 to
# PLAY_SECONDS + 2 seconds; sets WON_SECONDS to the time it tells.
telling_a_time() {
  local seconds
  crop_window "$1" "$RUNTIME/box.png"
  for seconds in $(seq 1 $((PLAY_SECONDS + 2))); do
    if [ "$(compare -metric AE "$RUNTIME/box.png" "$RUNTIME/message-$seconds.png" null: 2>&1)" = 0 ]
    then
      WON_SECONDS=$seconds
      return 0
    fi
  done
  return 1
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
  wait_for take_focus "$box" || fail "the congratulations did not take the keyboard focus"
  if ! shoot_until telling_a_time "$box"; then
    cp "$RUNTIME/box.png" "$SHOTS/$TEST_NAME-message-screen.png"
    fail "the congratulations tell none of the times from 1 to $((PLAY_SECONDS + 2)) s"
  fi
}

# The congratulations; the prompt, which must offer the name last entered, all of it selected,
# and takes the name typed; the list that follows, with the name where its time ranks.
PLAYER="New Player"
answer_win() {
  local name=$1 interface=$2 box prompt
  box=$(wait_box Tarvine) || fail "the win was not congratulated"
  expect_congratulations "$box"
  keys_to "$box" Return
  wait_box_gone Tarvine "$box"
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
