#!/usr/bin/env bash
# Drives the real program in Xvfb with real key presses and clicks only: open
# the file chooser and cancel it, open a picture through it (its name typed in
# another case), select the fill,
# enter an x offset of 10 and a maximum x of 45, Repeat; select a run of two
# lines with Shift+Down and repeat it, then one with Shift+click and repeat it,
# Quit; then the file must hold every copy. The keyboard focus is never forced: the program must
# take it at start and get it back whenever the chooser closes. The picture
# window beside the main window must show what quorvel-render draws after
# Open and after Repeat, without ever taking the keyboard. Then a copy of a
# game through Open and its picture chooser, by keys only (Open starts in the
# picture's folder, and the game's names are typed there in another case):
# Escape leaves the open picture, Down, Down, Up and Enter open the game's
# second picture; the next Open starts in the game's folder.
# quorvel-repeat, given the window's requests on a copy of the same picture,
# must write the same file.
#   repeat_e2e.sh MODE QUORVEL_BINARY RENDER_BINARY REPEAT_BINARY SCREENSHOT.png GAME_FOLDER
# Besides SCREENSHOT.png (the main window) it saves SCREENSHOT-with-picture.png
# (both windows, with the preview of the request before Repeat) and, under
# openbox, SCREENSHOT-title.png (the main window's title bar).
# MODE is "bare" (no window manager, so nobody else hands the focus on, on a
# 1920 x 1080 screen) or "openbox" (under a real window manager, which also
# shows the title bar with the close button alone and must find the window
# neither resizable, maximizable nor minimizable, on a laptop's 1366 x 768 screen). In both the two windows must
# start side by side, wholly on the screen; under openbox the picture window
# must stay on it through every zoom and both screens.
# Uses Xvfb (xvfb), xdotool, xdpyinfo and xprop (x11-utils), import
# (imagemagick) and openbox.
set -euo pipefail

mode=$1
quorvel=$2
render=$3
repeat=$4
screenshot=$5
game_source=$6
both_screenshot="${screenshot%.png}-with-picture.png"
title_screenshot="${screenshot%.png}-title.png"
case "$mode" in
  bare | openbox) ;;
  *)
    echo "usage: repeat_e2e.sh bare|openbox QUORVEL_BINARY RENDER_BINARY REPEAT_BINARY SCREENSHOT.png GAME_FOLDER" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

if [ "$mode" = openbox ]; then
  screen_width=1366 screen_height=768
else
  screen_width=1920 screen_height=1080
fi

focused_window_is_main() {
  [ "$(xdotool getwindowfocus)" = "$main" ]
}

focused_window_is_not_main() {
  [ "$(xdotool getwindowfocus)" != "$main" ]
}

picture_size_is() {
  [ "$(stat -c %s "$picture")" -eq "$1" ]
}

start_quorvel() {
  "$quorvel" >"$work/quorvel.log" 2>&1 &
  quorvel_pid=$!
  remember_pid $quorvel_pid
  main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) ||
    fail "the Quorvel window did not appear"
  echo "main window $main"
  wait_for 10 "the focus on the main window at start" focused_window_is_main
}

# Where the main window stands once the pair is placed.
read_main_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  win_x=$X
  win_y=$Y
  win_width=$WIDTH
  win_height=$HEIGHT
}

# Dialog units to window pixels: the dialog is 298 × 236 units wide and high.
click_at_units() {
  local x=$(($1 * win_width / 298)) y=$(($2 * win_height / 236))
  xdotool mousemove --window "$main" "$x" "$y" click 1
}

geometry_is_unchanged() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  [ "$X,$Y,$WIDTH,$HEIGHT" = "$win_x,$win_y,$win_width,$win_height" ]
}

# The frame the window manager draws: its title, and a size nobody can change.
check_window_frame() {
  local title hints actions action left top width height
  # What the program names its window, and what openbox shows in the title bar.
  for title in _NET_WM_NAME _NET_WM_VISIBLE_NAME; do
    [ "$(prop "$main" $title)" = '"Quorvel"' ] || fail "$title is [$(prop "$main" $title)], expected \"Quorvel\""
  done
  hints=$(xprop -id "$main" WM_NORMAL_HINTS)
  echo "$hints" | grep -q "minimum size: $win_width by $win_height" &&
    echo "$hints" | grep -q "maximum size: $win_width by $win_height" ||
    fail "the size hints do not fix the size at ${win_width}x$win_height: $hints"
  actions=$(prop "$main" _NET_WM_ALLOWED_ACTIONS)
  for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT \
    _NET_WM_ACTION_MINIMIZE; do
    case "$actions" in *"$action"*) fail "the window manager allows $action" ;; esac
  done
  # The close button alone, where the resizable picture window shows minimize, maximize and close.
  [ "$(title_buttons "$picture_window")" = 3 ] ||
    fail "the picture window's title bar shows $(title_buttons "$picture_window") buttons, not minimize, maximize, close"
  [ "$(title_buttons "$main")" = 1 ] || fail "the main window's title bar shows $(title_buttons "$main") buttons, not close alone"
  read -r left top width height <<<"$(frame_of "$main")"
  import -window root -crop "${width}x$(($(prop "$main" _NET_FRAME_EXTENTS | cut -d, -f3) + 4))+$left+$top" +repage \
    "$title_screenshot" || fail "no screenshot of the title bar"
  # As a user would try it: another client asks for a new size, then a double
  # click on the title bar, which maximizes a window in openbox's settings.
  xdotool windowsize "$main" 800 600
  sleep 0.3
  geometry_is_unchanged || fail "a request for 800x600 resized the window"
  top=$(prop "$main" _NET_FRAME_EXTENTS | cut -d, -f3 | tr -d ' ')
  xdotool mousemove $((win_x + win_width / 2)) $((win_y - top / 2)) click --repeat 2 --delay 80 1
  sleep 0.3
  geometry_is_unchanged || fail "a double click on the title bar changed the window"
  wait_for 10 "the focus on the main window after the title bar" focused_window_is_main
  echo "title bar \"Quorvel\" with the close button alone ($title_screenshot); the window can be neither resized," \
    "maximized nor minimized"
}

# The picture window opens beside the main window without the keyboard.
find_picture_window() {
  picture_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Picture$' | head -n 1) ||
    fail "the picture window did not appear"
  sleep 0.5
  focused_window_is_main || fail "the picture window took the keyboard at start"
  echo "picture window $picture_window"
  check_placement
}

# Both windows wholly on the screen, and neither covers the other.
check_placement() {
  local ml mt mw mh pl pt pw ph
  read -r ml mt mw mh <<<"$(frame_of "$main")"
  read -r pl pt pw ph <<<"$(frame_of "$picture_window")"
  lies_on_screen "the main window" "$ml" "$mt" "$mw" "$mh"
  lies_on_screen "the picture window" "$pl" "$pt" "$pw" "$ph"
  [ $((ml + mw)) -le "$pl" ] || [ $((pl + pw)) -le "$ml" ] || [ $((mt + mh)) -le "$pt" ] ||
    [ $((pt + ph)) -le "$mt" ] ||
    fail "the windows overlap: main ${mw}x$mh+$ml+$mt, picture ${pw}x$ph+$pl+$pt"
  echo "main window ${mw}x$mh+$ml+$mt and picture window ${pw}x$ph+$pl+$pt lie side by side on the screen"
}

picture_width_is() {
  [ "$(xwininfo -id "$picture_window" | sed -n 's/^ *Width: *//p')" -eq "$1" ]
}

# view_key KEY WIDTH: a View key in the picture window, whose view is then
# WIDTH pixels wide; the window must still lie wholly on the screen.
view_key() {
  local left top width height
  xdotool key "$1"
  wait_for 10 "the picture window $2 pixels wide after $1" picture_width_is "$2"
  sleep 0.3  # a move may follow the new size
  read -r left top width height <<<"$(frame_of "$picture_window")"
  lies_on_screen "after $1 the picture window" "$left" "$top" "$width" "$height"
  echo "after $1 the picture window is ${width}x$height+$left+$top"
}

# In the picture window, as a user would: zoom 3 and 4, both screens, then
# back to the visual screen at zoom 2. Both screens at zoom 4 are 2,560
# pixels wide, more than the screen: the zoom that fits is taken instead.
check_views_stay_on_screen() {
  local x y
  eval "$(xdotool getwindowgeometry --shell "$picture_window")"
  x=$((WIDTH / 2)) y=$((HEIGHT / 2))
  xdotool mousemove --window "$picture_window" "$x" "$y" click 1
  wait_for 10 "the picture window to take the keyboard after a click" bash -c \
    "[ \"\$(xdotool getwindowfocus)\" = $picture_window ]"
  view_key ctrl+plus 960
  view_key ctrl+plus 1280
  view_key b 1280
  view_key v 640
  check_placement
}

picture_title_is() {
  [ "$(xdotool getwindowname "$picture_window")" = "$1" ]
}

# view_differs_at SHOT RENDER Y: how many pixels of the 640 x 336 view, taken
# Y pixels below the window's top, differ from the render.
view_differs_at() {
  compare -metric AE "$1[640x336+0+$3]" "$2" null: 2>&1 || true
}

# check_picture_view WHAT [PICTURE...]: the view shows what quorvel-render
# draws of the picture now (the picture file, or a game and --picture N).
check_picture_view() {
  local what=$1 y differing
  shift
  [ $# -gt 0 ] || set -- "$picture"
  "$render" "$@" --visual "$work/render.png" --scale 2 || fail "quorvel-render cannot draw the picture"
  sleep 0.5  # the view follows the list at once; the X server may lag a little
  import -window "$picture_window" "$work/picture-window.png" || fail "no screenshot of the picture window"
  # The view stands below the menu bar, whose height the style decides.
  if [ -z "${view_top:-}" ]; then
    for y in $(seq 0 80); do
      if [ "$(view_differs_at "$work/picture-window.png" "$work/render.png" "$y")" = 0 ]; then
        view_top=$y
        break
      fi
    done
    [ -n "${view_top:-}" ] || fail "the picture window does not show the rendered picture after $what"
  fi
  differing=$(view_differs_at "$work/picture-window.png" "$work/render.png" "$view_top")
  [ "$differing" = 0 ] || fail "after $what, $differing pixels of the picture window differ from the render"
  echo "after $what the picture window shows the rendered picture ($view_top pixels below its top)"
}

# Both windows in one image: the screen cut to the box round them.
save_both_windows() {
  local left top right bottom
  eval "$(xdotool getwindowgeometry --shell "$main")"
  left=$X top=$Y right=$((X + WIDTH)) bottom=$((Y + HEIGHT))
  eval "$(xdotool getwindowgeometry --shell "$picture_window")"
  [ "$X" -lt "$left" ] && left=$X
  [ "$Y" -lt "$top" ] && top=$Y
  [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
  [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
  import -window root -crop "$((right - left + 16))x$((bottom - top + 52))+$((left - 8))+$((top - 44))" +repage \
    "$both_screenshot" || fail "no screenshot of both windows"
  echo "screenshot of both windows: $both_screenshot"
}

# Clicks Open (241, 23, 50, 14) and waits until the chooser has the keyboard.
show_chooser() {
  click_at_units 266 30
  wait_for 20 "the file chooser" focused_window_is_not_main
  chooser=$(xdotool getwindowfocus)
  sleep 0.5
}

chooser_is_closed() {
  ! xdotool getwindowname "$chooser"
}

close_chooser_with() {
  local what=$1
  shift
  xdotool "$@"
  wait_for 20 "the file chooser to close ($what)" chooser_is_closed
  wait_for 10 "the focus back on the main window after $what" focused_window_is_main
  echo "file chooser $chooser closed with $what; the main window has the keyboard"
}

start_x_server "${screen_width}x${screen_height}"
if [ "$mode" = openbox ]; then start_window_manager; fi

# Blue line along y 5, then a red fill at (10, 20) below it.
picture="$work/picture.001"
printf '\xF0\x01\xF6\x00\x05\x9F\x05\xF0\x04\xF8\x0A\x14\xFF' >"$picture"
mkdir "$work/tool"
cp "$picture" "$work/tool/picture.001"

start_quorvel
find_picture_window
read_main_geometry
if [ "$mode" = openbox ]; then check_window_frame; fi

show_chooser
close_chooser_with Cancel key Escape
# The file's whole path with its name in another case: the one file that matches it opens.
show_chooser
xdotool type --delay 20 "$work/PICTURE.001"
close_chooser_with Open key --delay 50 Return
wait_for 10 "the picture window's title" picture_title_is "Picture - picture.001"
check_picture_view Open

picture_window_size() {
  xwininfo -id "$picture_window" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' x
}

# The pointer over the picture, with its position and colours in the status
# bar, and off it again: the picture window keeps its size.
check_hover_keeps_size() {
  local size step
  size=$(picture_window_size)
  for step in 1 40 80 120 160 200 240 280 330; do
    xdotool mousemove --window "$picture_window" $((step * 2)) $((20 + step))
    sleep 0.05
  done
  xdotool mousemove --window "$main" 10 10
  sleep 0.3
  [ "$(picture_window_size)" = "$size" ] || fail "hovering over the picture resized its window from $size to $(picture_window_size)"
  echo "hovering over the picture left its window at ${size%x}"
}
check_hover_keeps_size

# The first line of the list (7, 51, 142, 178), then Down to the fill at offset 7.
click_first_line() {
  xdotool mousemove --window "$main" $((40 * win_width / 298)) $((51 * win_height / 236 + 6)) click 1
  sleep 0.2
}
click_first_line
xdotool key --delay 80 Down Down Down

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

# Alt+X: x offset; Alt+R: don't draw right of x. The fields hold their defaults.
set_field x 10
set_field r 45

sleep 0.3  # the preview follows every keystroke
focused_window_is_main || fail "the preview took the keyboard"
save_both_windows

# The centre of Repeat (241, 215, 50, 14).
click_at_units 266 222
wait_for 20 "the picture to be rewritten" picture_size_is 22
sleep 0.3  # let the Information text be painted before the screenshot

import -window "$main" "$screenshot" || fail "no screenshot of the main window"
echo "screenshot: $screenshot"

# The colour command at the top marks nothing and previews nothing, so the view is the plain picture.
click_first_line
check_picture_view Repeat
focused_window_is_main || fail "the picture window took the keyboard"

# A run by the keys: the line at y 5 and the colour behind it, twice 10 pixels further down.
click_first_line
xdotool key --delay 80 Down shift+Down
set_field x 0
set_field y 10
set_field r 159
set_field m 2
click_at_units 266 222
wait_for 20 "the picture to hold the copies of the run picked by the keys" picture_size_is 36
echo "a run picked with Shift+Down repeated"

# list_row_top: the first pixel row, below the list's top, in the colour of
# its selected line, in a column (140 dialog units in) right of the texts.
list_row_top() {
  local x=$((140 * win_width / 298)) top=$((51 * win_height / 236)) height=$((178 * win_height / 236))
  import -window "$main" "$work/list.png" || fail "no screenshot of the list"
  # awk reads to the end: a pipe it left early would fail the pipeline.
  convert "$work/list.png" -crop "1x$height+$x+$top" +repage txt:- | awk -v colour="$1" '
    NR > 1 && $3 == colour && !found { print NR - 2; found = 1 }'
}

# The list's rows, measured from the selection moving one line down.
click_first_line
import -window "$main" "$work/list.png" || fail "no screenshot of the list"
selected_colour=$(convert "$work/list.png" -crop "1x1+$((140 * win_width / 298))+$((51 * win_height / 236 + 6))" \
  +repage txt:- | awk 'NR == 2 { print $3 }')
first_row=$(list_row_top "$selected_colour")
xdotool key Down
sleep 0.2
row_height=$(($(list_row_top "$selected_colour") - first_row))
[ "$row_height" -gt 4 ] || fail "the list's rows measure $row_height pixels"
click_line() {
  xdotool mousemove --window "$main" $((140 * win_width / 298)) \
    $((51 * win_height / 236 + first_row + $1 * row_height + row_height / 2)) "${@:2}"
  sleep 0.2
}

# A run by the mouse: the fills at x 30 and 40, each copy 50 pixels right of the one before.
click_line 9 click 1
click_line 10 keydown shift click 1 keyup shift
set_field x 50
set_field y 0
click_at_units 266 222
wait_for 20 "the picture to hold the copies of the run picked by the mouse" picture_size_is 48
echo "a run picked with Shift+click repeated (rows of $row_height pixels)"

# The request for the long picture further down, while the fields take keys
# and a small picture is open: in the long one each keystroke would draw the
# preview anew, and a key that comes while the progress window shows is its
# own. One copy a pixel up and left, as far as a line's corner at (1, 1) can go.
set_field x -1
set_field y -1
set_field m 1

picture_chooser_has_keyboard() {
  [ "$(xdotool getwindowname "$(xdotool getwindowfocus)")" = "Open Picture - mygame" ]
}

# open_game_chooser: Open, which starts in the open picture's folder, the
# game's folder and directory file typed there in upper case (the game has
# them in lower case), Enter; the picture chooser then has the keyboard.
open_game_chooser() {
  show_chooser
  xdotool type --delay 20 "MYGAME/PICDIR"
  xdotool key --delay 50 Return
  wait_for 20 "the picture chooser to take the keyboard" picture_chooser_has_keyboard
  chooser=$(xdotool getwindowfocus)
  sleep 0.3
}

game="$work/mygame"
cp -r "$game_source" "$game"
open_game_chooser
close_chooser_with Escape key Escape
picture_title_is "Picture - picture.001" || fail "Escape in the picture chooser changed the open picture"
open_game_chooser
close_chooser_with "Down, Down, Up and Enter" key --delay 80 Down Down Up Return
wait_for 10 "the picture window's title for the game's picture" picture_title_is "Picture - mygame picture 2"
check_picture_view "the picture chooser" "$game" --picture 2

if [ "$mode" = openbox ]; then check_views_stay_on_screen; fi

# At zoom 1 the status bar's parts are narrowest: the pointer's text is cut,
# and still the window keeps its size.
xdotool mousemove --window "$picture_window" 20 40 click 1
wait_for 10 "the picture window to take the keyboard" bash -c "[ \"\$(xdotool getwindowfocus)\" = $picture_window ]"
view_key ctrl+minus 320
check_hover_keeps_size

# progress_window_is TITLE: a progress window of that title shows.
progress_window_is() {
  xdotool search --onlyvisible --name "^$1\$"
}
no_progress_window() {
  ! xdotool search --onlyvisible --name '^(Opening|Drawing|Repeating|Undoing|Redoing)$'
}

box_has_keyboard() {
  [ "$(xdotool getwindowname "$(xdotool getwindowfocus)")" = quorvel ]
}

# through_progress TITLE WHAT [box]: the work just started shows a progress
# window of that title, and once it closes (and the message box that follows,
# if any, with Enter) the keyboard is back in the main window.
through_progress() {
  wait_for 20 "a progress window titled $1 ($2)" progress_window_is "$1"
  wait_for 60 "the progress window of $2 to close" no_progress_window
  if [ "${3:-}" = box ]; then
    wait_for 10 "the message box after $2" box_has_keyboard
    xdotool key Return
  fi
  sleep 0.5  # a window that takes the keyboard late would take it by now
  focused_window_is_main || fail "after the progress window of $2 the keyboard is in $(xdotool getwindowname \
    "$(xdotool getwindowfocus)")"
  echo "$2 showed a progress window titled $1; the keyboard is back in the main window"
}

# A picture whose drawing takes over a second: two million lines from (1, 1)
# to (159, 166) and on to (10, 10), seven bytes each (yes ends each with the
# last 10). It stands in the game's folder, where Open now starts.
long_picture="$game/picture.long"
{
  printf '\xF0\x01'
  (yes $'\xF6\x01\x01\x9F\xA6\x0A' || true) | head -n 4000000  # yes ends on the broken pipe
  printf '\xFF'
} >"$long_picture"
show_chooser
xdotool type --delay 20 "Picture.Long"
xdotool key Return
through_progress Opening "the Open of a long picture"
picture_title_is "Picture - picture.long" || fail "the long picture did not open"
# Its second line, a selection that marks a line drawn four million times.
click_line 1 click 1
through_progress Drawing "a selection in the long picture"
long_size=$(stat -c %s "$long_picture")
click_at_units 266 222
# The box after the save says that the picture is too large for a game.
through_progress Repeating "a Repeat in the long picture" box
[ "$(stat -c %s "$long_picture")" -eq $((long_size + 7)) ] || fail "the Repeat in the long picture made no copy"

# The centre of Quit (241, 7, 50, 14).
click_at_units 266 14
wait_for 20 "Quorvel to end" bash -c "! kill -0 $quorvel_pid"
quorvel_pid=

expected="f0 01 f6 00 05 9f 05 f0 04 f6 00 0f 9f 0f f0 04 f6 00 19 9f 19 f0 04 f8 0a 14 f8 14 14 f8 1e 14 f8 28 14\
 f8 50 14 f8 5a 14 f8 82 14 f8 8c 14 ff"
actual=$(od -An -tx1 -v "$picture" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$actual" = "$expected" ] || fail "the picture holds [$actual], expected [$expected]"
echo "the picture holds [$actual] as expected"

# The same requests without a window, with the fields as the window held them:
# the fill on line 3, the run of lines 1 and 2, then that of lines 9 and 10.
# repeat_without_window COUNT OPTIONS...: quorvel-repeat on the copy must say it made COUNT copies.
repeat_without_window() {
  local count=$1 text
  shift
  text=$(env -u DISPLAY "$repeat" "$work/tool/picture.001" "$@") || fail "quorvel-repeat $* failed"
  [ "$text" = "$count repetitions of the operation were created. Modified picture resource was saved to disk." ] ||
    fail "quorvel-repeat $* says [$text]"
}
repeat_without_window 3 --command 3 --x-offset 10 --max-x 45
repeat_without_window 2 --commands 1-2 --x-offset 0 --y-offset 10 --max-x 159 --max-repetitions 2
repeat_without_window 2 --commands 9-10 --x-offset 50 --y-offset 0 --max-x 159 --max-repetitions 2
cmp -s "$picture" "$work/tool/picture.001" || fail "quorvel-repeat wrote another picture than the window"
echo "quorvel-repeat, given the same three requests, wrote the same picture as the window"
