#!/usr/bin/env bash
# The README's example session of a command-line tool, run as written on a
# copy of the sample picture it names: every command must print what the
# README shows after it, on both outputs together. The session is the first
# console block that runs the tool; the other programs it runs come after.
# Usage: readme_session_test.sh TOOL README PICTURE [OTHER_PROGRAM...]
set -euo pipefail

tool=$(readlink -f "$1")
name=${1##*/}
readme=$2
picture=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The README's console block, line for line.
session=$(awk -v tool="$name" '
  /^```console$/ { inside = 1; block = ""; next }
  /^```$/ { if (inside && index(block, "\n$ " tool " ") > 0) { printf "%s", substr(block, 2); exit } inside = 0; next }
  inside { block = block "\n" $0 }' "$readme")
grep -q "^\\$ $name " <<<"$session" || fail "no console block with $name in $readme"
# quorvel-repeat's dry run has three lines: the copies, the size and the interpreter's memory.
if [ "$name" = quorvel-repeat ]; then
  grep -A3 -- '--dry-run$' <<<"$session" | grep -q '^Interpreter memory: about [0-9,]* bytes free' ||
    fail "the console block shows no dry run with its interpreter memory line"
fi

mkdir "$work/bin"
for program in "$tool" "$@"; do ln -s "$(readlink -f "$program")" "$work/bin/${program##*/}"; done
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
