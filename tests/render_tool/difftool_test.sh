#!/usr/bin/env bash
# The README's git difftool recipe, run as written in a scratch repository:
# on a changed, an added and a deleted picture, with no question per file,
# with and without a viewer, and with an xdg-open that fails if it is called;
# each run must remove the temporary folder it made.
# Usage: difftool_test.sh QUORVEL_RENDER README
set -euo pipefail

render=$1
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The README's shell block that configures the tool, line for line.
recipe=$(awk '/^```sh$/ { block = ""; inside = 1; next }
              /^```$/ { if (inside && block ~ /difftool\.agipic\.cmd/) { printf "%s", block; exit } inside = 0; next }
              inside { block = block $0 "\n" }' "$readme")
[ -n "$recipe" ] || fail "no shell block with difftool.agipic.cmd in $readme"

# quorvel-render by its name, as after an install, and an xdg-open that must not be needed.
mkdir "$work/bin"
ln -s "$render" "$work/bin/quorvel-render"
printf '#!/bin/sh\ntouch "%s/xdg-open-called"\nexit 97\n' "$work" >"$work/bin/xdg-open"
# The fake viewer keeps a copy of each image it is shown, numbered in order.
printf '#!/bin/sh\nfor image; do n=$(ls "%s/viewed" | wc -l); cp "$image" "%s/viewed/$n-${image##*/}"; done\n' \
  "$work" "$work" >"$work/bin/fake-viewer"
chmod +x "$work/bin/xdg-open" "$work/bin/fake-viewer"
mkdir "$work/viewed" "$work/tmp"
export PATH="$work/bin:$PATH" TMPDIR="$work/tmp"
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1

# Three small pictures: one colour line each, told apart by their colour.
picture() { printf "\\xF0\\x$1\\xF6\\x00\\x00\\x9F\\x00\\xFF"; }
repo="$work/repo"
mkdir -p "$repo/mygame"
cd "$repo"
git init -q
git config user.email test@localhost
git config user.name test
picture 01 >mygame/picture.012
picture 02 >mygame/picture.013
git add . && git commit -qm first
picture 03 >mygame/picture.012
git rm -q mygame/picture.013
picture 04 >mygame/picture.014
git add . && git commit -qm second
picture 05 >mygame/picture.012  # changed in the work tree

# What each side should look like: the picture drawn directly, or blank for a missing side.
mkdir "$work/expected"
for colour in 01 02 03 04 05; do
  picture "$colour" >"$work/expected/$colour"
  quorvel-render "$work/expected/$colour" --visual "$work/expected/$colour.png"
done
printf '\xFF' >"$work/expected/blank"
quorvel-render "$work/expected/blank" --visual "$work/expected/blank.png"

# The recipe leaves nothing behind in the temporary folders' place.
no_leftovers() {
  [ -z "$(ls -A "$work/tmp")" ] || fail "the recipe leaves behind: $(ls -A "$work/tmp")"
}

# As written, without a viewer: no question, and the two images' names.
output=$(bash -c "$recipe" 2>&1 </dev/null) || fail "the recipe fails: $output"
case $output in *Launch*) fail "git asked a question: $output" ;; esac
read -r old new <<<"$(grep '\.old\.png ' <<<"$output")" || fail "no image names in: $output"
[ "${old##*/}" = picture.012.old.png ] && [ "${new##*/}" = picture.012.new.png ] || fail "names: $old $new"
[ "${old%/*}" = "${new%/*}" ] && [ "${old%/*/*}" = "$work/tmp" ] || fail "not one new temporary folder: $old $new"
no_leftovers

# The same with a viewer, which sees both images before they go.
git config agipic.viewer fake-viewer
output=$(git difftool -y -t agipic -- mygame/picture.012 2>&1 </dev/null) || fail "git difftool fails: $output"
[ "$(ls "$work/viewed")" = "$(printf '0-picture.012.old.png\n1-picture.012.new.png')" ] ||
  fail "the viewer was shown: $(ls "$work/viewed")"
cmp -s "$work/viewed/0-picture.012.old.png" "$work/expected/03.png" ||
  fail "the old side of the work-tree change is not the committed picture"
cmp -s "$work/viewed/1-picture.012.new.png" "$work/expected/05.png" ||
  fail "the new side of the work-tree change is not the changed picture"
no_leftovers
rm "$work/viewed"/*

# With a viewer, between the two commits: a change, a deletion and an addition.
output=$(git difftool -y -t agipic HEAD~1 HEAD 2>&1 </dev/null) || fail "git difftool fails: $output"
grep -q 'picture.013.new is empty' <<<"$output" || fail "the deleted side gives no warning: $output"
grep -q 'picture.014.old is empty' <<<"$output" || fail "the added side gives no warning: $output"
expected=(
  0-picture.012.old.png:01 1-picture.012.new.png:03
  2-picture.013.old.png:02 3-picture.013.new.png:blank
  4-picture.014.old.png:blank 5-picture.014.new.png:04
)
[ "$(ls "$work/viewed" | wc -l)" = ${#expected[@]} ] || fail "the viewer was shown: $(ls "$work/viewed")"
for pair in "${expected[@]}"; do
  cmp -s "$work/viewed/${pair%%:*}" "$work/expected/${pair##*:}.png" || fail "${pair%%:*} is not picture ${pair##*:}"
done
no_leftovers
[ ! -e "$work/xdg-open-called" ] || fail "the recipe called xdg-open"
echo "difftool recipe: a work-tree change without a viewer, and a change, a deletion and an addition with one"
