# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after harness.sh by the won-game tests: the deal that the game starts with at a chosen
# time of day and the solver's steps for it, the screen compared with the core's table after
# each step, the win answered, the low times and the settings file checked. The sourcing test
# plays the steps: it defines play_steps INTERFACE, which win_game calls.
#   arguments of the sourcing test: PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve
#   PATH/TO/won_game_draw
SOLVE=$3
DRAW=$4
export WON_GAME_PROGRAM=$(realpath "$GAME")
GAME=$(cd "$(dirname "$0")" && pwd)/won_game_at.sh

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

start_at() {
  export WON_GAME_TIME=$1
  start_game
}

# Whether the table area in the last screenshot is the core's drawing after K steps, the two
# buttons left out, and whatever TABLE_MASK draws out of both (ImageMagick drawing options).
TABLE_MASK=()
table_matches() {
  local buttons=(-fill black -draw "rectangle 114,16 202,80" "${TABLE_MASK[@]}")
  convert "$SHOT" -crop "401x387+$CLIENT_X+$CLIENT_Y" +repage "${buttons[@]}" "$RUNTIME/table.png"
  convert "$TABLES/$1.ppm" -crop 401x387+0+0 +repage "${buttons[@]}" "$RUNTIME/expected.png"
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

# Sends keys to one window, as a player would after clicking into it.
keys_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --clearmodifiers "$@"
}

# Part of a window (all of it unless given) in the last screenshot, kept in the file given.
crop_window() {
  local id=$1 out=$2 geometry
  geometry=$(xdotool getwindowgeometry --shell "$id")
  eval "$geometry"
  convert "$SHOT" -crop "${5:-$WIDTH}x${6:-$HEIGHT}+$((X + ${3:-0}))+$((Y + ${4:-0}))" +repage "$out"
}

# The window brought to the front, as a player sees it, and its part kept as crop_window does.
shoot_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.5
  shoot
  crop_window "$@"
}

# Whether the window in the last screenshot is the picture given.
window_is() {
  crop_window "$1" "$RUNTIME/window.png"
  [ "$(compare -metric AE "$RUNTIME/window.png" "$2" null: 2>&1)" = 0 ]
}

# The low-times window's list, kept in the file given; then the window is closed.
shoot_low_times() {
  local low
  low=$(wait_box "Low Times") || fail "$2: Low Times did not open"
  shoot_window "$low" "$1" 8 8 257 161
  keys_to "$low" Return
  wait_box_gone "Low Times" "$low"
}

# The list against a drawing of the lines of the table the test expects.
expect_low_times() {
  local lines=() i
  for i in $(seq 1 10); do lines+=("${NAMES[i]}    ${TIMES[i]}"); done
  "$DRAW" lines "$RUNTIME/lines.png" "${lines[@]}" ||
    fail "the expected low times could not be drawn"
  same_picture "$1" "$RUNTIME/lines.png" "$2" || fail "$2: Low Times does not list ${lines[*]}"
}

# The congratulations; the prompt, which must offer the name last entered, all of it selected,
# and takes the name typed; the list that follows.
PLAYER="New Player"
answer_win() {
  local name=$1 box prompt
  box=$(wait_box tarvine) || fail "the win was not congratulated"
  PLAY_SECONDS=$(($(date +%s) - PLAY_START))
  shoot_window "$box" "$RUNTIME/box.png"
  keys_to "$box" Return
  wait_box_gone tarvine "$box"
  prompt=$(wait_box "Congrats!") || fail "no name prompt after the congratulations"
  "$DRAW" prompt "$RUNTIME/prompt.png" "You got a low time.  Please enter your name." "$PLAYER" ||
    fail "the expected prompt could not be drawn"
  xdotool windowfocus --sync "$prompt" 2>/dev/null || xdotool windowfocus "$prompt"
  # Its text cursor blinks; the drawing has it on.
  if ! shoot_until window_is "$prompt" "$RUNTIME/prompt.png"; then
    same_picture "$RUNTIME/window.png" "$RUNTIME/prompt.png" "prompt-$name" ||
      fail "the prompt does not ask for the name offering \"$PLAYER\""
  fi
  xdotool type --delay 40 "$name"
  keys_to "$prompt" Return
  wait_box_gone "Congrats!" "$prompt"
  PLAYER=$name
  shoot_low_times "$RUNTIME/won.png" "after the win of $name"
}

exit_game() {
  keys_to "$WIN" alt+g
  await_pixel 30 30 FFFFFF "the open Game menu"
  xdotool key x
  wait_exit || fail "the program did not end through Game, Exit"
  [ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
}

FILE=$WORK/tarvine2.dat

# Record INDEX of the settings file holds NAME and the number; the bytes after the name carry no
# meaning and are not looked at.
expect_record() {
  local at=$((258 * $1)) name=$2 number=$3 length text word
  length=$(od -An -tu1 -j "$at" -N1 "$FILE" | tr -d ' ')
  text=$(tail -c +$((at + 2)) "$FILE" | head -c "$length")
  word=$(od -An -td2 --endian=little -j $((at + 256)) -N2 "$FILE" | tr -d ' ')
  [ "$length" -eq "${#name}" ] && [ "$text" = "$name" ] && [ "$word" -eq "$number" ] ||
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
# and its file read back; the list seen after the win must be the table the file holds.
win_game() {
  local interface=$1 name=$2 options=$3 seconds
  wait_table 0 "the deal at $DEAL_TIME"
  play_steps "$interface"
  answer_win "$name"
  exit_game
  seconds=$(recorded_time "$name")
  # The clock counts ticks from the first accepted drop to the winning one.
  [ "$seconds" -ge 1 ] && [ "$seconds" -le $((PLAY_SECONDS + 2)) ] ||
    fail "the game took $PLAY_SECONDS s from its first drop, its recorded time is $seconds"
  # Each run starts with 9999 to beat, so each win is a personal best.
  "$DRAW" message "$RUNTIME/message.png" \
    "Good job!  Your time was $seconds.  You got a new personal best." ||
    fail "the expected congratulations could not be drawn"
  same_picture "$RUNTIME/box.png" "$RUNTIME/message.png" "message-$interface" ||
    fail "the congratulations do not tell the time $seconds and the personal best"
  insert_low_time "$name" "$seconds"
  expect_settings_file "$name" "$options"
  expect_low_times "$RUNTIME/won.png" "won-by-$interface"
}
