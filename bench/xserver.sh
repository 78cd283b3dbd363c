# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the measuring scripts: a private Xvfb and an empty runtime folder in the caller's
# scratch folder $scratch, and a program started on it; the caller ends the server and the
# program.
# shellcheck source=tests/e2e/x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/x_server.sh"

# A private Xvfb, started as the end-to-end tests start theirs, and an empty runtime folder, both
# in the scratch folder given. Sets DISPLAY, XVFB_PID and XDG_RUNTIME_DIR; the caller ends the
# server.
start_private_x() {
  start_x_server "$1" 60 || { echo "no Xvfb: $(cat "$1/xvfb.log")" >&2; exit 1; }
  mkdir -m 700 "$1/runtime"
  export XDG_RUNTIME_DIR=$1/runtime
}

# Nanoseconds a process has run on a processor so far, all its threads together, as the kernel's
# scheduler counts them. awk's numbers are doubles, exact to 2^53, but Debian's mawk caps %d and
# prints large numbers in exponent form, so whole numbers are written with %.0f.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f\n", ns }'
}

# The median of whole numbers, one a line: a whole number, or one ending in .5.
median() {
  sort -n | awk '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf (m == int(m)) ? "%.0f\n" : "%.1f\n", m }'
}

# Of pairs "figure yardstick", one a line, each taken in the same round: the ratios' median, then
# the bounds of their middle half (the quartiles), as "median low high". A ratio of the same
# round's pair keeps a busy spell of a shared machine, which falls on both, out of it.
ratio_spread() {
  awk '$2 > 0 { print $1 / $2 }' | sort -g |
    awk '{ v[NR] = $1 } END {
      if (!NR) { print "0 0 0"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      q = int((NR + 3) / 4)
      printf "%.3f %.3f %.3f\n", m, v[q], v[NR + 1 - q]
    }'
}

# Starts the program in a fresh empty folder of $scratch on the display given, and waits (a
# minute at most) for its main window; sets pid, window, and client_x and client_y, the screen
# position of the client area's corner (its bottom 408 rows lie below the menu bar).
# shellcheck disable=SC2034,SC2154 # $scratch is the caller's; the caller uses what this sets
start_program() {
  local program=$1 display=$2 end=$((SECONDS + 60)) X Y HEIGHT
  window=""
  rm -rf "$scratch/run" && mkdir "$scratch/run"
  (cd "$scratch/run" && DISPLAY=$display exec "$program" >"$scratch/program.log" 2>&1) &
  pid=$!
  while [ "$SECONDS" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "$program showed no window" >&2; cat "$scratch/program.log" >&2; exit 1; }
  xdotool windowfocus "$window" 2>/dev/null || true
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|HEIGHT)=')"
  client_x=$X
  client_y=$((Y + HEIGHT - 408))
}
