#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A single-copy lock that cannot be taken at all (its name is taken by a folder) is no other
# copy: the game starts, and says once on standard error that it could not check and why.
source "$(dirname "$0")/harness.sh"
mkdir "$XDG_RUNTIME_DIR/tarvine.lock"
start_game
reason="$XDG_RUNTIME_DIR/tarvine.lock: Is a directory"
said=$(grep -c "^tarvine: no check for another running copy was possible ($reason)" \
  "$WORK/game.log" || true)
[ "$said" -eq 1 ] || fail "standard error said so $said times"
exit_game
