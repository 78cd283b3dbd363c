# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the harness sets without using it itself is there for the scripts that source it.
# shellcheck disable=SC2034
# Sourced by every end-to-end test and by the start of an installed game: a private X server
# (XVFB_SCREEN sets its size), the game started in an empty directory, with the time of day
# standing still when asked, input through xdotool, looks through ImageMagick's import.
# Screenshots of a failing step stay in the directory given as the second argument. The table's
# places come from the core through table_places (tests/e2e/table_places.cpp), named by
# TARVINE_TABLE_PLACES, which ctest sets.
#   usage: bash TEST.sh PATH/TO/tarvine SHOT_DIR [MORE ARGUMENTS OF THE TEST]
# Every wait is bounded by time, never by a count of tries, and none is a pause of a fixed length.
set -euo pipefail
# shellcheck source=tests/e2e/x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"

GAME=$1
SHOTS=$2
TEST_NAME=$(basename "$0" .sh)
mkdir -p "$SHOTS"

# Nothing the test does reaches a display other than its own.
unset DISPLAY
WORK=$(mktemp -d)
RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
export XDG_RUNTIME_DIR=$RUNTIME
# On a session bus of the test's own, the bus starts the AT-SPI bus at the first call to it, with
# its socket in the runtime directory: without the test's own it falls back to one in the user's
# cache, which the AT-SPI bus of any other test running alongside then takes over.
if [ -n "${TARVINE_TEST_BUS:-}" ]; then dbus-update-activation-environment XDG_RUNTIME_DIR; fi
GAME_PID=
XVFB_PID=

# The game and the server are ended and waited for however the test ends, so that neither
# outlives it.
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$GAME_PID"
  stop "$XVFB_PID"
  rm -rf "$WORK" "$RUNTIME"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  local shot="$SHOTS/$TEST_NAME-failed.png"
  if [ -n "${DISPLAY:-}" ]; then import -window root "$shot" 2>/dev/null || true; fi
  echo "FAIL: $*  (screenshot: $shot)" >&2
  if [ -s "$WORK/game.log" ]; then sed 's/^/game: /' "$WORK/game.log" >&2; fi
  exit 1
}

# Every wait gives up after this many seconds: far beyond what a loaded machine or a sanitizer
# build takes, so that only a fault runs one out.
WAIT_SECONDS=60

# Runs the check (a command) until it holds; false once WAIT_SECONDS have passed.
wait_for() {
  local end=$((SECONDS + WAIT_SECONDS))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# Runs the check (a command) again and again for this many seconds of real time (a decimal
# fraction allowed); false as soon as it fails. For what must stay as it is while time passes.
holds_for() {
  local end
  end=$(($(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1e9 }')))
  shift
  while [ "$(date +%s%N)" -lt "$end" ]; do
    "$@" || return 1
  done
}

# The table's places in a client area of the given width (by default the initial one), from
# table_places: CLIENT_WIDTH, CLIENT_HEIGHT, MIN_CLIENT_WIDTH, MIN_CLIENT_HEIGHT, TABLE_BOTTOM,
# FACE_WIDTH, FACE_HEIGHT, BUTTON_LEFT, PILE_CORNER and PILE_POINT; and DEAL_X, DEAL_Y, the
# middle of the Deal button, whose top and size the window lays out.
# shellcheck disable=SC2120 # the scripts that resize the window give a width
load_places() {
  local places
  places=$("${TARVINE_TABLE_PLACES:?names no table_places}" "$@") || fail "table_places $*"
  eval "$places"
  DEAL_X=$((BUTTON_LEFT + 44))
  DEAL_Y=28
}
# The top-left corner of pile (COL, ROW)'s card, or a point on it that names the pile: PX, PY.
pile_corner() { read -r PX PY <<<"${PILE_CORNER[$1,$2]:?no pile ($1, $2)}"; }
pile_point() { read -r PX PY <<<"${PILE_POINT[$1,$2]:?no pile ($1, $2)}"; }
# A stack's face-up card lies this far right of its corner, over the edges of its backs.
STACK_FACE_LEFT=13
# The first move of the tests that play: the face-up card of stack (2, 2) onto the empty build
# pile (1, 2) at its left. Sets FACE_LEFT and FACE_X, the left edge and the middle of the face;
# CARD_Y, the middle row of both cards; TARGET_X, a point of the build pile; TARGET_TOP, a row
# just inside its top edge.
first_move_places() {
  pile_corner 2 2
  FACE_LEFT=$((PX + STACK_FACE_LEFT))
  FACE_X=$((FACE_LEFT + FACE_WIDTH / 2))
  CARD_Y=$((PY + FACE_HEIGHT / 2))
  pile_corner 1 2
  TARGET_TOP=$((PY + 4))
  pile_point 1 2
  TARGET_X=$PX
}

# A start-up with the time of day standing still at TIME (HH:MM:SS.cc, UTC) makes the deal that
# the core's tools compute for that time (tarvine-solve --time, first_table). Timers and sleeps
# still run on the real clock, so the game's clock ticks. FROZEN_TIME is the time of the tests'
# fixed deal.
FROZEN_TIME=10:20:13.57
# Sets CLOCK_AT: the environment of a program whose clock stands at TIME.
clock_at() {
  local lib
  for lib in /usr/lib/*/faketime/libfaketime.so.1; do
    [ -e "$lib" ] && break
  done
  [ -e "$lib" ] || fail "libfaketime is not installed"
  # faketime reads the fraction of a second through a double: "13.57" stands still at
  # 13.569999999, in the hundredth before. Half a hundredth more lands inside the one meant. A
  # program built with AddressSanitizer wants its runtime first among the libraries; the
  # preloaded clock comes before it, which is harmless here.
  CLOCK_AT=(TZ=UTC LD_PRELOAD="$lib" FAKETIME="2026-01-01 ${1}5" FAKETIME_DONT_FAKE_MONOTONIC=1
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}
# Runs a command with its clock standing at TIME.
run_at() {
  clock_at "$1"
  shift
  env "${CLOCK_AT[@]}" "$@"
}

game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }

# Waits until a window with exactly this name is mapped; prints its id. Gives up at once when the
# game has ended.
wait_window() {
  local end=$((SECONDS + WAIT_SECONDS)) id
  while game_running && [ "$SECONDS" -lt "$end" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Sets X, Y, WIDTH and HEIGHT: where the window of this id lies on the screen, and its size.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

window_count() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}
no_window() { [ "$(window_count "$1")" -eq 0 ]; }

# Keys go to the window that holds the input focus; one sent before it has it is lost. There is
# no window manager: the test gives the focus where a player's click would.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
await_focus() { wait_for has_focus "$1" || fail "$2 does not have the keyboard focus"; }
take_focus() { xdotool windowfocus "$1" 2>/dev/null && has_focus "$1"; }
keys_to() {
  local id=$1
  shift
  wait_for take_focus "$id" || fail "window $id did not take the keyboard focus"
  xdotool key --clearmodifiers "$@"
}

# Starts the game in the empty directory, with the environment given (VAR=VALUE ...) and the
# arguments in GAME_ARGS, and sets
# WIN, and X, Y, WIDTH and HEIGHT of the main window. With the places loaded, also CLIENT_X and
# CLIENT_Y: the screen position of the client area's corner, which lies CLIENT_HEIGHT rows (SCALE
# device pixels each) above the window's bottom, below the menu bar.
SCALE=1
GAME_ARGS=()
start_game() {
  (cd "$WORK" && exec env "$@" "$GAME" "${GAME_ARGS[@]}" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
  WIN=$(wait_window Tarvine) || fail "the main window did not appear"
  wait_for take_focus "$WIN" || fail "the main window did not take the keyboard focus"
  window_geometry "$WIN"
  if [ -n "${CLIENT_HEIGHT:-}" ]; then
    CLIENT_X=$X
    CLIENT_Y=$((Y + HEIGHT - CLIENT_HEIGHT * SCALE))
  fi
}
# The same with the clock standing at TIME.
start_game_at() {
  clock_at "$1"
  shift
  start_game "${CLOCK_AT[@]}" "$@"
}

SHOT="$WORK/shot.png"
shoot() { import -window root "$SHOT"; }

# The colour of a screen pixel in the last screenshot, as RRGGBB; and of a client pixel.
screen_pixel() {
  convert "$SHOT" -crop "1x1+$1+$2" -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' | tr a-f A-F
}
pixel() { screen_pixel "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))"; }

pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

expect_pixel() {
  pixel_is "$1" "$2" "$3" || fail "$4: pixel ($1, $2) is $(pixel "$1" "$2"), not $3"
}

expect_not_pixel() {
  ! pixel_is "$1" "$2" "$3" || fail "$4: pixel ($1, $2) is $3"
}

# Takes screenshots until the check (a command) holds: the screen shows what the program did
# once it has got round to drawing it.
shoot_and_check() { shoot && "$@"; }
shoot_until() { wait_for shoot_and_check "$@"; }

await_pixel() { shoot_until pixel_is "$1" "$2" "$3" || expect_pixel "$@"; }
await_not_pixel() { shoot_until eval "! pixel_is $1 $2 $3" || expect_not_pixel "$@"; }

pointer_to() { xdotool mousemove "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))"; }

# A fingerprint of a rectangle of the last screenshot: on the screen, WIDTHxHEIGHT+X+Y; in the
# client area, X Y WIDTH HEIGHT.
shot_area() { convert "$SHOT" -crop "$1" -depth 8 rgb:- | md5sum; }
shot_rect() { shot_area "$3x$4+$((CLIENT_X + $1))+$((CLIENT_Y + $2))"; }

# Fingerprints of the status line's two texts in the last screenshot: the hint or the time to
# beat at its left end, the clock at its right end.
status_text() { shot_rect 2 $((TABLE_BOTTOM + 2)) 150 17; }
clock_text() { shot_rect $((CLIENT_WIDTH - 80)) $((TABLE_BOTTOM + 3)) 80 15; }

# The Deal and Pause buttons, which the toolkit draws with smooth text, as an ImageMagick
# rectangle that covers both at the scale given (by default 1), for pictures of the table to
# leave them out.
buttons_rectangle() {
  local s=${1:-1}
  echo "rectangle $((BUTTON_LEFT * s)),$((16 * s)) $(((BUTTON_LEFT + 89) * s - 1)),$((81 * s - 1))"
}

# Whether the rectangle X Y WIDTH HEIGHT of the client area looks otherwise in the last
# screenshot than the fingerprint given.
rect_changed() { [ "$(shot_rect "$1" "$2" "$3" "$4")" != "$5" ]; }

# Presses the left button on the client position (X, Y), or clicks it there with "click", and
# waits until the picked card follows the pointer. The game looks the pointer up when it handles
# the button, so the pointer stays on the card, nudged by four pixels towards TO_X, until the
# card is seen to move with it.
#   pick_up X Y TO_X [click]
pick_up() {
  local x=$1 y=$2 start
  pointer_to "$x" "$y"
  shoot
  start=$(shot_rect $((x - 30)) $((y - 30)) 60 60)
  if [ "${4:-}" = click ]; then xdotool click 1; else xdotool mousedown 1; fi
  pointer_to "$((x + ($3 > x ? 4 : -4)))" "$y"
  shoot_until rect_changed $((x - 30)) $((y - 30)) 60 60 "$start" || fail "the card at ($x, $y) did not follow the pointer"
}

# Carries the picked card from (X0, Y0) to (X1, Y1) in eight steps.
carry() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  for i in 1 2 3 4 5 6 7 8; do
    pointer_to "$((x0 + (x1 - x0) * i / 8))" "$((y0 + (y1 - y0) * i / 8))"
  done
}

# A left-button drag from one client position to another.
drag() {
  pick_up "$1" "$2" "$3"
  carry "$@"
  xdotool mouseup 1
}

# The drop-down menu that is open: its window id, printed; fails while there is none. Of the
# windows shown, a menu is the one that places itself, bypassing any window manager; its window
# type does not tell it, as the toolkit marks a menu shown a second time a normal window.
menu_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
no_menu() { ! menu_window >/dev/null; }

# Whether the last screenshot shows the menu drawn over MENU_AREA (X Y WIDTH HEIGHT of it given):
# its white ground in its corner, and something else there than the fingerprint BEFORE.
menu_drawn() {
  [ "$(screen_pixel $(($1 + $3 - 3)) $(($2 + $4 - 3)))" = FFFFFF ] &&
    [ "$(shot_area "$MENU_AREA")" != "$5" ]
}
# Whether the last screenshot no longer shows the menu as it looked open.
menu_gone() { [ "$(shot_area "$MENU_AREA")" != "$MENU_LOOK" ]; }

# Opens the main window's menu of this title by its access key, the title's first letter, and
# waits until it is drawn. Sets MENU_AREA, where it lies, and MENU_LOOK, how it looks.
open_menu() {
  local key before menu X Y WIDTH HEIGHT
  key=alt+$(tr '[:upper:]' '[:lower:]' <<<"${1:0:1}")
  wait_for take_focus "$WIN" || fail "the main window did not take the keyboard focus"
  import -window root "$WORK/before-menu.png"
  xdotool key --clearmodifiers "$key"
  menu=$(wait_for menu_window) || fail "the $1 menu did not open"
  window_geometry "$menu"
  MENU_AREA="${WIDTH}x$HEIGHT+$X+$Y"
  before=$(SHOT=$WORK/before-menu.png shot_area "$MENU_AREA")
  shoot_until menu_drawn "$X" "$Y" "$WIDTH" "$HEIGHT" "$before" || fail "the $1 menu was not drawn"
  MENU_LOOK=$(shot_area "$MENU_AREA")
}
# Waits until the menu's window has gone and the screen no longer shows it.
await_menu_closed() {
  wait_for no_menu || fail "the menu stayed open"
  shoot_until menu_gone || fail "the closed menu still shows"
}

# Opens the menu of this title, sends it the keys given, and waits until it has closed.
use_menu() {
  open_menu "$1"
  shift
  xdotool key "$@"
  await_menu_closed
}

# Waits for the game to end by itself and sets EXIT_CODE.
game_ended() { ! game_running; }
wait_exit() {
  wait_for game_ended || return 1
  EXIT_CODE=0
  wait "$GAME_PID" || EXIT_CODE=$?
  GAME_PID=
}

# Game, Exit through the access keys; the program must end with exit code 0.
exit_game() {
  use_menu Game x
  wait_exit || fail "the program did not end"
  [ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
}

GREEN=008000
start_x_server "$WORK" "$WAIT_SECONDS" || fail "no X server came up: $(cat "$WORK/xvfb.log")"
if [ -n "${TARVINE_TABLE_PLACES:-}" ]; then load_places; fi
