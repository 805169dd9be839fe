#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks that the desktop
# finds it there: the program, its desktop entry and both icon sizes.
#   install_test.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$prefix/bin/quorvel" ] || fail "no program at bin/quorvel"
entry="$prefix/share/applications/quorvel.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=quorvel' "$entry" || fail "the desktop entry does not start quorvel"
grep -qx 'Icon=quorvel' "$entry" || fail "the desktop entry does not name the icon"
for size in 16 32; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvel.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height stand at bytes 16-23 of its header.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //; s/ $//')
  [ "$dims" = "0 0 0 $size 0 0 0 $size" ] || fail "the ${size}x${size} icon is [$dims]"
done
echo "installed: bin/quorvel, its desktop entry and the 16 and 32 pixel icons"
