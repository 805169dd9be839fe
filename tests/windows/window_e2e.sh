#!/usr/bin/env bash
# Drives quorvel.exe under Wine in Xvfb with real key presses: the main
# dialog opens a copy of a picture given on its command line; the fill is
# selected in the command list with Tab and Down, the x offset and the
# rightmost x are typed after their labels' mnemonics, and Alt+P repeats,
# which must write what quorvel-repeat.exe writes for the same request; a
# maximum x left of the command makes the exclamation box and writes nothing;
# Ctrl+Z and Ctrl+Y undo and redo on the file; the system menu's About item
# opens the About box, Enter closes it; Escape ends the program. Openbox runs
# without its Alt+Space binding, which would take the system menu's key, and
# the driver gives each new window the keyboard, as Wine does not on a server
# without a desktop of its own.
# Then Open: a game's directory file typed into the system's file chooser,
# and the game's picture chooser, Down and Enter, open its second picture.
# Escape ends it. Started again with the game and --picture 2, the picture
# window must show what quorvel-render.exe draws of it. Then the
# run of lines 7 and 8, selected with Down and Shift+Down, repeated 5 to the
# right and 2 down, must change the game as quorvel-repeat.exe changes a copy of it.
#   window_e2e.sh QUORVEL_EXE REPEAT_EXE RENDER_EXE PICTURE GAME_FOLDER SCREENSHOT.png
set -euo pipefail

quorvel=$1
repeat=$2
render=$3
picture_source=$4
game_source=$5
screenshot=$6

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_lib.sh"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all
start_x_server 1280x1024
mkdir -p "$work/config/openbox"
sed '/<keybind key="A-space">/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml >"$work/config/openbox/rc.xml"
start_window_manager
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot could not make the Wine prefix"

mkdir -p "$work/picture" "$work/tool"
cp "$picture_source" "$work/picture/picture.001"
cp "$picture_source" "$work/tool/picture.001"
cp -r "$game_source" "$work/game"
cp -r "$game_source" "$work/tool/game"
picture="$work/picture/picture.001"
original=$(md5sum <"$picture")

wine "$quorvel" "Z:${picture//\//\\}" >"$work/quorvel.log" 2>&1 &
remember_pid $!

# windows_named TITLE: the ids of the visible top-level windows with that title.
windows_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}
window_count_is() {
  [ "$(windows_named "$1" | wc -l)" -eq "$2" ]
}
focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  sleep 0.3
}
keys() {
  xdotool key --delay 80 "$@"
  sleep 0.4
}
picture_is() {
  [ "$(md5sum <"$picture")" = "$1" ]
}

wait_for 30 "the main dialog" window_count_is Quorvel 1
wait_for 15 "the picture window" window_count_is "Picture - picture.001" 1
main=$(windows_named Quorvel)
echo "main dialog and picture window are up"
sleep 1
import -window root "$screenshot"

# The fill, line 1 of the list; x offset 10, no copy right of x 45.
focus "$main"
keys Tab Down
keys alt+x End BackSpace BackSpace BackSpace BackSpace 1 0
keys alt+r End BackSpace BackSpace BackSpace 1 0 0
keys alt+p
wait_for 15 "the repeated picture to be saved" bash -c "[ \"\$(md5sum <'$picture')\" != '$original' ]"
repeated=$(md5sum <"$picture")
wine "$repeat" "Z:${work//\//\\}\\tool\\picture.001" --command 1 --x-offset 10 --max-x 100 >"$work/repeat.log" 2>&1 ||
  fail "quorvel-repeat.exe failed"
cmp -s "$picture" "$work/tool/picture.001" || fail "the window wrote another picture than quorvel-repeat.exe"
echo "Repeat wrote what quorvel-repeat.exe writes for the same request"

# A leftmost x right of the rightmost: the exclamation box, the file stays,
# and the keyboard goes to the rightmost x, whose text is typed over.
focus "$main"
keys alt+f End BackSpace BackSpace BackSpace 2 0 0
keys alt+p
wait_for 15 "the message box" window_count_is Quorvel 2
box=$(windows_named Quorvel | grep -v "^$main\$")
focus "$box"
keys Return
wait_for 15 "the message box to close" window_count_is Quorvel 1
picture_is "$repeated" || fail "a refused Repeat changed the picture"
# The keyboard is in the rightmost x, its text selected: 159 replaces it.
focus "$main"
keys 1 5 9 alt+f End BackSpace BackSpace BackSpace 0 alt+p
wait_for 15 "the second Repeat to be saved" bash -c "[ \"\$(md5sum <'$picture')\" != '$repeated' ]"
wine "$repeat" "Z:${work//\//\\}\\tool\\picture.001" --command 1 --x-offset 10 --max-x 159 >>"$work/repeat.log" 2>&1 ||
  fail "quorvel-repeat.exe failed"
cmp -s "$picture" "$work/tool/picture.001" || fail "the second Repeat was not the rightmost x typed after the box"
second=$(md5sum <"$picture")
echo "a refused request showed the box, left the picture alone and gave the keyboard to the rightmost x"

# Undo and redo with the list focused, where the keys are the dialog's.
keys alt+x shift+Tab shift+Tab
keys ctrl+z
wait_for 15 "Undo to restore the picture" picture_is "$repeated"
keys ctrl+z
wait_for 15 "the second Undo to restore the picture" picture_is "$original"
keys ctrl+y
wait_for 15 "Redo to repeat again" picture_is "$repeated"
echo "Ctrl+Z and Ctrl+Y undid and redid the Repeat on the file"

# About through the system menu: its last item, below the one Wine adds.
focus "$main"
keys alt+space
sleep 0.5
import -window root "$work/system-menu.png"
keys Up Return
wait_for 15 "the About box" window_count_is "About Quorvel" 1
focus "$(windows_named "About Quorvel")"
keys Return
wait_for 15 "the About box to close" window_count_is "About Quorvel" 0
echo "the system menu's About item opened the About box and Enter closed it"

# The file chooser takes a typed path; the game's chooser opens a picture.
focus "$main"
keys alt+o
wait_for 15 "the file chooser" window_count_is Open 1
focus "$(windows_named Open)"
xdotool type --delay 40 "Z:${work//\//\\}\\game\\picdir"
keys Return
wait_for 15 "the picture chooser" window_count_is "Open Picture - game" 1
focus "$(windows_named "Open Picture - game")"
keys Down Return
wait_for 15 "the picture chooser to close" window_count_is "Open Picture - game" 0
wait_for 15 "the game's second picture in the picture window" window_count_is "Picture - game picture 2" 1
echo "the file chooser and the game's picture chooser opened the game's second picture"
focus "$main"
keys Escape
wait_for 15 "the program to end" window_count_is Quorvel 0
echo "Escape ended the program"

# The game's picture from the command line, for a start that knows its keyboard.
wine "$quorvel" "Z:${work//\//\\}\\game" --picture 2 >>"$work/quorvel.log" 2>&1 &
remember_pid $!
wait_for 30 "the main dialog with the game" window_count_is Quorvel 1
wait_for 15 "the game's picture from the command line" window_count_is "Picture - game picture 2" 1
main=$(windows_named Quorvel)
sleep 1

# The view stands below the menu bar, at the frame's left; its first rows
# below the bar must be the render at the window's zoom (4 x 2 pixels a pixel).
wine "$render" "Z:${work//\//\\}\\tool\\game" --picture 2 --visual "Z:${work//\//\\}\\render.png" --scale 2 \
  >"$work/render.log" 2>&1 || fail "quorvel-render.exe failed"
frame=$(windows_named "Picture - game picture 2")
xdotool mousemove 0 0
sleep 0.5
import -window "$frame" "$work/frame.png"
size=$(identify -format '%wx%h' "$work/render.png")
matched=
for top in $(seq 0 60); do
  convert "$work/frame.png" -crop "$size+0+$top" +repage "$work/view.png"
  differing=$(compare -metric AE "$work/render.png" "$work/view.png" null: 2>&1 || true)
  if [ "$differing" = 0 ]; then matched=$top; break; fi
done
[ -n "$matched" ] || fail "the picture window does not show what quorvel-render.exe draws"
echo "the picture window shows what quorvel-render.exe draws, pixel for pixel, $matched pixels below its top"

# A run of two lines with Shift+Down, repeated into the game.
focus "$main"
keys Tab Down Down Down Down Down Down Down shift+Down
keys alt+x End BackSpace BackSpace BackSpace 5 alt+y End BackSpace BackSpace BackSpace 2 alt+p
wait_for 15 "the run's copies to be saved into the game" bash -c "! cmp -s '$work/game/vol.0' '$work/tool/game/vol.0'"
wine "$repeat" "Z:${work//\//\\}\\tool\\game" --picture 2 --commands 7-8 --x-offset 5 --y-offset 2 >>"$work/repeat.log" 2>&1 ||
  fail "quorvel-repeat.exe failed on the game"
for file in picdir vol.0; do
  cmp -s "$work/game/$file" "$work/tool/game/$file" || fail "the window wrote another $file than quorvel-repeat.exe"
done
echo "the run selected with Shift+Down was repeated into the game as quorvel-repeat.exe repeats it"

focus "$main"
keys Escape
wait_for 15 "the program to end" window_count_is Quorvel 0
echo "Escape ended the program again"
