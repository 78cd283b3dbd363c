#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed game through its launcher on a private X server, as a player's desktop
# would: the program found in its installed place runs in the player's data folder, finds the
# help document there (when PARTS, the parts installed as the install check names them, holds
# "help"), and Game, Exit leaves the settings file in that folder; without a data folder to be
# had, it plays in a private one.
#   usage: bash play_installed.sh LAUNCHER PROGRAM SHOT_DIR [PARTS]   (PARTS: "game help icons")
set -euo pipefail

# The harness starts the game from a directory of its own.
LAUNCHER=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
PROGRAM=$2
PARTS=" ${4:-game help icons} "
source "$(dirname "$0")/../e2e/harness.sh" "$LAUNCHER" "$3"

export XDG_DATA_HOME=$WORK/player
folder=$XDG_DATA_HOME/tarvine
start_game
[ "$(readlink "/proc/$GAME_PID/exe")" = "$(readlink -f "$PROGRAM")" ] ||
  fail "the launcher started $(readlink "/proc/$GAME_PID/exe"), not $PROGRAM"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$(cd "$folder" && pwd -P)" ] ||
  fail "the game does not run in its data folder $folder"
if [[ $PARTS == *" help "* ]]; then
  [ "$(head -c 4 "$folder/tarvine.chm")" = ITSF ] || fail "the help document is not in $folder"
fi

exit_game
[ -s "$folder/tarvine2.dat" ] || fail "the settings file is not in the data folder"
echo "the installed game started in $folder and wrote its settings there"

# With a file where the data folder's parent should be, the game is played all the same, in a
# private folder of its own, and the launcher says once that the run keeps nothing.
echo "not a folder" >"$WORK/a file"
export XDG_DATA_HOME=$WORK/a\ file
start_game
private=$(readlink "/proc/$GAME_PID/cwd")
[ "$(stat -c %a "$private")" = 700 ] || fail "the game runs in $private, not in a private folder"
[ "$(grep -c "scores and settings cannot be kept" "$WORK/game.log")" = 1 ] ||
  fail "the launcher did not say once that the run keeps nothing"
exit_game
echo "without a data folder the installed game played in $private"
