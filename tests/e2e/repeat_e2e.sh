#!/usr/bin/env bash
# Drives the real program in Xvfb with real key presses and clicks only: open
# a picture through the file chooser, select the fill, enter an x offset of 10
# and a maximum x of 45, Repeat, Quit; then the file must hold three copies.
#   repeat_e2e.sh QUORVEL_BINARY SCREENSHOT.png
# Uses Xvfb (xvfb), xdotool, xdpyinfo (x11-utils) and import (imagemagick).
set -euo pipefail

quorvel=$1
screenshot=$2

work=$(mktemp -d)
xvfb_pid=
quorvel_pid=
cleanup() {
  [ -n "$quorvel_pid" ] && kill "$quorvel_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for SECONDS DESCRIPTION COMMAND...: retries COMMAND until it succeeds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 15 "Xvfb to start" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
wait_for 15 "the X server to answer" xdpyinfo
unset QT_QPA_PLATFORM
echo "X server on $DISPLAY"

picture="$work/picture.001"
printf '\xF0\x04\xF8\x0A\x14\xFF' >"$picture"

"$quorvel" >"$work/quorvel.log" 2>&1 &
quorvel_pid=$!

main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) ||
  fail "the Quorvel window did not appear"
echo "main window $main"
xdotool windowfocus --sync "$main"

# Dialog units to window pixels: the dialog is 298 × 236 units wide and high.
eval "$(xdotool getwindowgeometry --shell "$main")"
win_width=$WIDTH
win_height=$HEIGHT
click_at_units() {
  local x=$(($1 * win_width / 298)) y=$(($2 * win_height / 236))
  xdotool mousemove --window "$main" "$x" "$y" click 1
}

focused_window_is_not_main() {
  [ "$(xdotool getwindowfocus)" != "$main" ]
}

focused_window_is_main() {
  [ "$(xdotool getwindowfocus)" = "$main" ]
}

picture_size_is() {
  [ "$(stat -c %s "$picture")" -eq "$1" ]
}

# The centre of Open (241, 23, 50, 14).
click_at_units 266 30
wait_for 20 "the file chooser" focused_window_is_not_main
chooser=$(xdotool getwindowfocus)
echo "file chooser $chooser"
sleep 0.5
xdotool type --delay 20 "$picture"
xdotool key --delay 50 Return
wait_for 20 "the file chooser to close" bash -c "! xdotool getwindowname $chooser"
xdotool windowfocus --sync "$main"
wait_for 10 "the focus back on the main window" focused_window_is_main

# The first line of the list (7, 51, 142, 178), then Down to the fill at offset 2.
xdotool mousemove --window "$main" $((40 * win_width / 298)) $((51 * win_height / 236 + 6)) click 1
sleep 0.2
xdotool key --delay 80 Down

# Alt+X: x offset; Alt+R: don't draw right of x. The fields hold their defaults.
xdotool key --delay 80 alt+x End BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 50 "10"
xdotool key --delay 80 alt+r End BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 50 "45"

# The centre of Repeat (241, 215, 50, 14).
click_at_units 266 222
wait_for 20 "the picture to be rewritten" picture_size_is 15
sleep 0.3  # let the Information text be painted before the screenshot

import -window "$main" "$screenshot" || fail "no screenshot of the main window"
echo "screenshot: $screenshot"

# The centre of Quit (241, 7, 50, 14).
click_at_units 266 14
wait_for 20 "Quorvel to end" bash -c "! kill -0 $quorvel_pid"
quorvel_pid=

expected="f0 04 f8 0a 14 f8 14 14 f8 1e 14 f8 28 14 ff"
actual=$(od -An -tx1 -v "$picture" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
if [ "$actual" != "$expected" ]; then
  cat "$work/quorvel.log" >&2
  fail "the picture holds [$actual], expected [$expected]"
fi
echo "the picture holds [$actual] as expected"
