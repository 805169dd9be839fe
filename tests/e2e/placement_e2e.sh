#!/usr/bin/env bash
# The two windows at start under openbox on a screen too narrow for them side
# by side even at zoom 1, 800 × 768: the picture window stands below the main
# window, left edges aligned and the gap between them, the pair centred and
# wholly on the screen, and it is still there once the window manager has
# framed both; the main window keeps the keyboard.
#   placement_e2e.sh QUORVEL_BINARY
# Uses Xvfb (xvfb), xdotool, xdpyinfo, xprop and xwininfo (x11-utils) and openbox.
set -euo pipefail

quorvel=$1
mode=stacked
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

screen_width=800 screen_height=768
gap=8  # between the two windows

start_x_server "${screen_width}x${screen_height}"
start_window_manager
"$quorvel" >"$work/quorvel.log" 2>&1 &
remember_pid $!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) ||
  fail "the Quorvel window did not appear"
picture_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Picture$' | head -n 1) ||
  fail "the picture window did not appear"
# Past the time the pair is kept placed while the window manager frames it.
sleep 2.5

read -r ml mt mw mh <<<"$(frame_of "$main")"
read -r pl pt pw ph <<<"$(frame_of "$picture_window")"
found="main ${mw}x$mh+$ml+$mt, picture ${pw}x$ph+$pl+$pt"
lies_on_screen "the main window" "$ml" "$mt" "$mw" "$mh"
lies_on_screen "the picture window" "$pl" "$pt" "$pw" "$ph"
[ "$pl" -eq "$ml" ] && [ "$pt" -eq $((mt + mh + gap)) ] ||
  fail "the picture window does not stand $gap pixels below the main window, left edges aligned: $found"
[ "$mw" -ge "$pw" ] || fail "the picture window is wider than the main window at zoom 1: $found"
left_space=$ml right_space=$((screen_width - ml - mw))
top_space=$mt bottom_space=$((screen_height - pt - ph))
[ $((left_space - right_space)) -le 1 ] && [ $((right_space - left_space)) -le 1 ] &&
  [ $((top_space - bottom_space)) -le 1 ] && [ $((bottom_space - top_space)) -le 1 ] ||
  fail "the pair is not centred on the screen: $found"
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "the main window does not have the keyboard"
echo "$found: one above the other, centred on the ${screen_width}x$screen_height screen"
