#!/usr/bin/env bash
# Drives the real program in Xvfb with real key presses and clicks only: a
# picture opened from the command line, a run of two lines selected in the
# list with a click and Shift+Down, deleted with the Delete key, brought back
# with Ctrl+Z; a fill copied with Ctrl+C and pasted with Ctrl+V behind another
# line; Ctrl+Z; then offsets typed into the dialog's x and y offset fields and
# the run moved by them, mirrored horizontally and vertically, each through the
# picture window's Edit menu by Alt+E and the item's letter, each undone with
# Ctrl+Z. After each edit quorvel-edit, given the same request on a copy of the
# same picture, must write the same file.
#   edit_e2e.sh QUORVEL_BINARY EDIT_BINARY
# Uses Xvfb (xvfb), xdotool and xdpyinfo (x11-utils).
set -euo pipefail

quorvel=$1
edit=$2
mode=edit
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# 0 colour 1, 1 a line, 2 a fill at (12, 22), 3 a fill at (155, 20), 4 the end.
write_picture() {
  printf '\xf0\x01\xf6\x0a\x14\x1e\x28\xf8\x0c\x16\xf8\x9b\x14\xff' >"$1"
}
picture="$work/picture.001"
write_picture "$picture"
original=$(od -An -tx1 -v "$picture")

bytes_of() {
  od -An -tx1 -v "$1"
}

picture_differs_from() {
  [ "$(bytes_of "$picture")" != "$1" ]
}

picture_is() {
  [ "$(bytes_of "$picture")" = "$1" ]
}

# same_as_tool NAME ARGUMENTS...: quorvel-edit on a fresh copy gives the window's bytes.
same_as_tool() {
  local name=$1
  shift
  local copy="$work/by-tool-$name"
  write_picture "$copy"
  "$edit" "$copy" "$@" >"$work/edit-$name.log" 2>&1 || fail "quorvel-edit $* failed"
  [ "$(bytes_of "$copy")" = "$(bytes_of "$picture")" ] ||
    fail "$name: the window wrote [$(bytes_of "$picture")], quorvel-edit [$(bytes_of "$copy")]"
  echo "$name: the window and quorvel-edit $* wrote the same bytes"
}

start_x_server 1920x1080
"$quorvel" "$picture" >"$work/quorvel.log" 2>&1 &
remember_pid $!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) ||
  fail "the Quorvel window did not appear"
wait_for 10 "the focus on the main window" test "$(xdotool getwindowfocus)" = "$main"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"

# The first line of the list (7, 51, 142, 178), as the repeat test clicks it.
click_first_line() {
  xdotool mousemove --window "$main" $((40 * WIDTH / 298)) $((51 * HEIGHT / 236 + 6)) click 1
  sleep 0.2
}

click_first_line
xdotool key --delay 80 Down shift+Down Delete
wait_for 10 "the run to be deleted" picture_differs_from "$original"
same_as_tool delete --commands 1-2 --delete

xdotool key --delay 80 ctrl+z
wait_for 10 "the deletion to be undone" picture_is "$original"
echo "Ctrl+Z gave back the picture's bytes"

click_first_line
xdotool key --delay 80 Down Down ctrl+c Down ctrl+v
wait_for 10 "the fill to be pasted" picture_differs_from "$original"
same_as_tool paste --commands 2 --copy-to "$work/by-tool-paste" --after 3

xdotool key --delay 80 ctrl+z
wait_for 10 "the paste to be undone" picture_is "$original"

picture_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Picture - ' | head -n 1) ||
  fail "the picture window did not appear"

# set_field MNEMONIC TEXT: the field's text replaced as a user types it.
set_field() {
  local text=$2
  xdotool key --delay 80 "alt+$1" End BackSpace BackSpace BackSpace BackSpace
  # xdotool type takes a leading minus for an option of its own.
  if [ "${text#-}" != "$text" ]; then
    xdotool key minus
    text=${text#-}
  fi
  xdotool type --delay 50 "$text"
}

# A click on the status bar gives the picture window the keyboard and selects nothing.
focus_picture_window() {
  eval "$(xdotool getwindowgeometry --shell "$picture_window")"
  xdotool mousemove --window "$picture_window" 10 $((HEIGHT - 6)) click 1
  wait_for 10 "the picture window to take the keyboard" \
    bash -c "[ \"\$(xdotool getwindowfocus)\" = $picture_window ]"
}

# edit_by_menu NAME LETTER ARGUMENTS...: the Edit menu's item chosen by its
# letter in the picture window, compared with quorvel-edit, then undone.
edit_by_menu() {
  local name=$1 letter=$2
  shift 2
  focus_picture_window
  xdotool key --delay 150 alt+e "$letter"
  wait_for 10 "the $name to be saved" picture_differs_from "$original"
  same_as_tool "$name" "$@"
  xdotool key --delay 80 ctrl+z
  wait_for 10 "the $name to be undone" picture_is "$original"
}

click_first_line
xdotool key --delay 80 Down shift+Down
set_field x 5
set_field y -3
edit_by_menu move m --commands 1-2 --move 5 -3

click_first_line
xdotool key --delay 80 Down shift+Down shift+Down
edit_by_menu mirror-horizontal h --commands 1-3 --mirror horizontal
edit_by_menu mirror-vertical v --commands 1-3 --mirror vertical
echo "Move, Mirror Horizontally and Mirror Vertically by the picture window's keys; Ctrl+Z after each"
