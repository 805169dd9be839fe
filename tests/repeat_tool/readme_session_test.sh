#!/usr/bin/env bash
# The README's example session of quorvel-repeat, run as written on a copy of
# the sample picture it names: every command must print what the README shows
# after it, on both outputs together.
# Usage: readme_session_test.sh QUORVEL_REPEAT README PICTURE
set -euo pipefail

repeat=$(readlink -f "$1")
readme=$2
picture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The README's console block, line for line.
session=$(awk '/^```console$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' "$readme")
grep -q '^\$ quorvel-repeat ' <<<"$session" || fail "no console block with quorvel-repeat in $readme"
# The dry run's three lines: the copies, the size and the interpreter's memory.
grep -A3 -- '--dry-run$' <<<"$session" | grep -q '^Interpreter memory: about [0-9,]* bytes free' ||
  fail "the console block shows no dry run with its interpreter memory line"

mkdir "$work/bin"
ln -s "$repeat" "$work/bin/quorvel-repeat"
export PATH="$work/bin:$PATH"
cp "$picture" "$work/${picture##*/}"
cd "$work"

# Runs the command gathered so far and compares what it printed with the lines shown after it.
command= expected= steps=0
check() {
  [ -n "$command" ] || return 0
  actual=$(bash -c "$command" 2>&1 || true)
  [ "$actual" = "$expected" ] || fail "\$ $command"$'\n'"printed:"$'\n'"$actual"$'\n'"the README shows:"$'\n'"$expected"
  steps=$((steps + 1))
}
while IFS= read -r line; do
  if [[ $line == '$ '* ]]; then
    check
    command=${line#\$ } expected=
  else
    expected+=${expected:+$'\n'}$line
  fi
done <<<"$session"
check
echo "the README's session of $steps commands prints what it shows"
