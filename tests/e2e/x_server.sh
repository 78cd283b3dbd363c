# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end harness and by the benchmarks that measure on a real X server.
#   start_x_server SCRATCH_DIR SECONDS
# starts a private Xvfb (XVFB_SCREEN sets its size, 1024x768x24 by default), its output kept in
# SCRATCH_DIR/xvfb.log, and sets XVFB_PID and DISPLAY once it takes connections; false when none
# has come up within SECONDS. The caller ends the server.
#
# The server picks a display number no other server holds (its lock files decide) and writes it
# to the pipe once it takes connections; a server that cannot start closes the pipe. Without
# -noreset the server starts over whenever its last client leaves, and turns away whoever
# connects meanwhile.
start_x_server() {
  local ready=$1/x-ready display=
  mkfifo "$ready"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$ready" >"$1/xvfb.log" 2>&1 &
  # shellcheck disable=SC2034 # the caller ends the server by it
  XVFB_PID=$!
  read -r -t "$2" display <"$ready" || true
  rm -f "$ready"
  [ -n "$display" ] || return 1
  export DISPLAY=":$display"
}
