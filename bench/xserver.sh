# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the measuring scripts.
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
# scheduler counts them.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d\n", ns }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
