#!/usr/bin/env bash
# Installs the built programs into a scratch prefix and checks that the desktop
# finds Quorvel there (the program, its desktop entry and both icon sizes),
# that quorvel-render, quorvel-repeat and quorvel-edit run from there without a display,
# and that the copyright file carries the whole licence, installed and in the
# package.
#   install_test.sh BUILD_DIR LICENSE
set -euo pipefail

build=$1
licence=$2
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
grep -qx 'Exec=quorvel %f' "$entry" || fail "the desktop entry does not start quorvel with the file it is given"
grep -qx 'Icon=quorvel' "$entry" || fail "the desktop entry does not name the icon"
for size in 16 32; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvel.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height stand at bytes 16-23 of its header.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //; s/ $//')
  [ "$dims" = "0 0 0 $size 0 0 0 $size" ] || fail "the ${size}x${size} icon is [$dims]"
done

render="$prefix/bin/quorvel-render"
[ -x "$render" ] || fail "no program at bin/quorvel-render"
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$render" --help) || fail "quorvel-render --help fails"
grep -q '^Usage: quorvel-render PICTURE' <<<"$usage" || fail "quorvel-render --help gives no usage"
# A line of colour 1 along the top row; a PNG's width and height stand at bytes 16-23.
printf '\xf0\x01\xf6\x00\x00\x9f\x00\xff' >"$prefix/picture"
env -u DISPLAY -u WAYLAND_DISPLAY "$render" "$prefix/picture" --visual "$prefix/visual.png" --scale 2 ||
  fail "quorvel-render cannot draw a picture"
dims=$(od -An -tu1 -j16 -N8 "$prefix/visual.png" | tr -s ' ' | sed 's/^ //; s/ $//')
[ "$dims" = "0 0 2 128 0 0 1 80" ] || fail "the 640 x 336 image is [$dims]"

repeat="$prefix/bin/quorvel-repeat"
[ -x "$repeat" ] || fail "no program at bin/quorvel-repeat"
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$repeat" --help) || fail "quorvel-repeat --help fails"
grep -q '^Usage: quorvel-repeat PICTURE --list' <<<"$usage" || fail "quorvel-repeat --help gives no usage"
# Two copies of the line, one and two rows further down.
printf '\xf0\x01\xf6\x00\x00\x9f\x00\xff' >"$prefix/picture"
env -u DISPLAY -u WAYLAND_DISPLAY "$repeat" "$prefix/picture" --command 1 --y-offset 1 --max-repetitions 2 \
  >"$prefix/repeat.log" || fail "quorvel-repeat cannot repeat a line"
[ "$(od -An -tx1 -v "$prefix/picture" | tr -s ' \n' ' ')" = " f0 01 f6 00 00 9f 00 f6 00 01 9f 01 f6 00 02 9f 02 ff " ] ||
  fail "quorvel-repeat wrote [$(od -An -tx1 -v "$prefix/picture")]"

edit="$prefix/bin/quorvel-edit"
[ -x "$edit" ] || fail "no program at bin/quorvel-edit"
# The line moved one row down.
env -u DISPLAY -u WAYLAND_DISPLAY "$edit" "$prefix/picture" --commands 1 --move 0 1 >"$prefix/edit.log" ||
  fail "quorvel-edit cannot move a line"
[ "$(od -An -tx1 -v -N7 "$prefix/picture" | tr -s ' \n' ' ')" = " f0 01 f6 00 01 9f 01 " ] ||
  fail "quorvel-edit wrote [$(od -An -tx1 -v "$prefix/picture")]"

# The licence paragraph of the machine-readable copyright file, its lines
# indented by one space and an empty line written as " .", is LICENSE.
copyright="$prefix/share/doc/quorvel/copyright"
[ -f "$copyright" ] || fail "no copyright file"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+"
sed -n '/^ The text of the GNU General Public License version 3 follows\.$/,$p' "$copyright" | tail -n +3 |
  sed 's/^ \.$//; s/^ //' >"$prefix/licence-text"
sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$licence" | cmp -s - "$prefix/licence-text" ||
  fail "the copyright file does not hold the text of $licence"

# The Debian package holds the same file.
(cd "$build" && cpack -G DEB -B "$prefix/package" --config CPackConfig.cmake) >"$prefix/cpack.log" 2>&1 ||
  { cat "$prefix/cpack.log" >&2; fail "cpack could not build the package"; }
dpkg-deb --fsys-tarfile "$prefix"/package/quorvel_*.deb | tar -xO ./usr/share/doc/quorvel/copyright |
  cmp -s - "$copyright" || fail "the package's copyright file is not the installed one"
dpkg-deb -c "$prefix"/package/quorvel_*.deb >"$prefix/package-contents"
for tool in quorvel-render quorvel-repeat quorvel-edit; do
  grep -q " ./usr/bin/$tool\$" "$prefix/package-contents" || fail "the package holds no $tool"
done

echo "installed: bin/quorvel, bin/quorvel-render, bin/quorvel-repeat, bin/quorvel-edit, the desktop entry, the 16 and 32 pixel icons and the copyright file; packaged alike"
