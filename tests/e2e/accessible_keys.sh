#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessible tree read over AT-SPI, on a D-Bus session bus of the test's own, while keys move
# the cursor and play (accessible_keys.py): the places as the table's items, the cursor's place
# focused under its name, and a pick-up, a refusal, a drop, an undo and its undoing, and a hint,
# told there; and the action of a place, done over AT-SPI, picking up and putting down there.
#   usage: bash accessible_keys.sh PATH/TO/tarvine SHOT_DIR
if [ -z "${TARVINE_TEST_BUS:-}" ]; then
  export TARVINE_TEST_BUS=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
source "$(dirname "$0")/harness.sh"
# The listener first, as a screen reader runs before the programs it reads: the game's bridge
# learns which events are listened to as it starts (accessible_keys.py says why). The Python is
# the one Debian's pyatspi is installed for.
/usr/bin/python3 "$(dirname "$0")/accessible_keys.py" "$WORK/listening" "$WORK/started" &
READER_PID=$!
trap 'stop "$READER_PID"; cleanup' EXIT
reader_listens() { [ -e "$WORK/listening" ] || ! kill -0 "$READER_PID" 2>/dev/null; }
wait_for reader_listens || fail "the listener did not register"
# Qt's bridge otherwise waits for a screen reader to say it runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
touch "$WORK/started"
wait "$READER_PID" || fail "the accessible tree"
