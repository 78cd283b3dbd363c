#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a throw-away root, never installing it on this machine, and
# checks what it lays out there as the install check does, the installed game started once
# through the launcher in /usr/games. Without a package named, builds one first with scripts/deb.
#   usage: bash check_package.sh SOURCE_DIR SHOT_DIR [PACKAGE.deb]
set -euo pipefail

SOURCE=$1
SHOTS=$2
if [ $# -ge 3 ]; then
  PACKAGE=$3
else
  "$SOURCE/scripts/deb"
  built=("$SOURCE"/build-deb/tarvine_*.deb)
  PACKAGE=${built[0]}
fi

ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

dpkg-deb -x "$PACKAGE" "$ROOT"
for dir in "$ROOT"/*; do
  [ "$dir" = "$ROOT/usr" ] || fail "the package installs outside /usr: /${dir#"$ROOT"/}"
done
[ ! -e "$ROOT/usr/bin" ] || fail "the package installs into /usr/bin, not /usr/games"
cmp -s "$SOURCE/debian/copyright" "$ROOT/usr/share/doc/tarvine/copyright" ||
  fail "the package does not carry debian/copyright"

bash "$SOURCE/tests/install/check_install.sh" "$SOURCE" "$SHOTS" games libexec/tarvine \
  "game help icons" prefix "$ROOT/usr"
echo "package checks passed"
