#!/usr/bin/env bash
# A real interpreter shows what Quorvel saved into a game. Quorvel opens
# picture 1 of a copy of Country of Origin from the command line (the title
# picture, which the game shows as soon as it starts), repeats the vertical
# line of command 5 six times 8 pixels to the right by real keys, saves and
# quits. ScummVM then starts the game under Xvfb, and a screenshot of its
# window must show, where the game draws its picture (below the status line,
# at ScummVM's scale), what quorvel-render draws of the changed picture, in
# every pixel, and not the picture as it was.
#   scummvm_e2e.sh QUORVEL_BINARY RENDER_BINARY SCUMMVM_BINARY GAME_FOLDER SCREENSHOT.png
# Every wait is bounded and ScummVM is ended however the test ends.
set -euo pipefail

quorvel=$1
render=$2
scummvm=$3
game_source=$4
screenshot=$5
mode=scummvm

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

[ -x "$scummvm" ] || fail "no ScummVM at $scummvm (scripts/setup.sh installs the package scummvm)"

focused_window_is() {
  [ "$(xdotool getwindowfocus)" = "$1" ]
}

game_picture_changed() {
  ! cmp -s "$game/picdir" "$work/picdir.before"
}

# Quorvel, started on picture 1, repeats command 5 and quits.
change_picture() {
  "$quorvel" "$game" --picture 1 >"$work/quorvel.log" 2>&1 &
  local pid=$!
  remember_pid $pid
  local main
  main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) ||
    fail "the Quorvel window did not appear"
  wait_for 10 "the focus on the main window" focused_window_is "$main"
  timeout 20 xdotool search --sync --onlyvisible --name '^Picture - game picture 1$' >/dev/null ||
    fail "the picture window does not name picture 1 of the game"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  # The first line of the list (7, 51, 142, 178 in dialog units of a 298 × 236 dialog), then down to line 5.
  xdotool mousemove --window "$main" $((40 * WIDTH / 298)) $((51 * HEIGHT / 236 + 6)) click 1
  sleep 0.2
  xdotool key --delay 60 Down Down Down Down Down
  xdotool key --delay 60 alt+x End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "8"
  xdotool key --delay 60 alt+m End BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "6"
  # Repeat (241, 215, 50, 14), then Quit (241, 7, 50, 14) once the game has the picture.
  xdotool mousemove --window "$main" $((266 * WIDTH / 298)) $((222 * HEIGHT / 236)) click 1
  wait_for 20 "the picture to be saved into the game" game_picture_changed
  xdotool mousemove --window "$main" $((266 * WIDTH / 298)) $((14 * HEIGHT / 236)) click 1
  wait_for 20 "Quorvel to end" bash -c "! kill -0 $pid"
  grep -q . "$work/quorvel.log" && { cat "$work/quorvel.log" >&2; fail "Quorvel said something"; }
  echo "Quorvel saved the changed picture 1 into the game"
}

scummvm_window() {
  xdotool search --onlyvisible --name 'AGI' | head -n 1 | grep .
}

# differing_at SHOT RENDER X Y: how many pixels of the render differ from the
# shot there. ScummVM widens the EGA colours from 6 bits (AA becomes AC), so a
# colour may be a little off.
differing_at() {
  compare -metric AE -fuzz 3% "$1[${picture_width}x${picture_height}+$3+$4]" "$2" null: 2>&1 || true
}

# Finds the row of the window where the changed picture stands; the status
# line, when the game shows one, is above it.
find_changed_picture() {
  local y
  import -window "$window" "$screenshot" 2>/dev/null || return 1
  for y in $(seq 0 $((win_height - picture_height))); do
    if [ "$(differing_at "$screenshot" "$work/changed.png" 0 "$y")" = 0 ]; then
      picture_top=$y
      return 0
    fi
  done
  return 1
}

game="$work/game"
cp -r "$game_source" "$game"
cp "$game/picdir" "$work/picdir.before"

start_x_server 1920x1080
change_picture

export SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$scummvm" --config="$work/scummvm.ini" --savepath="$work" --no-fullscreen --scaler=normal --scale-factor=2 \
  --no-filtering --path="$game" --auto-detect >"$work/scummvm.log" 2>&1 &
remember_pid $!
wait_for 30 "the ScummVM window" scummvm_window
window=$(scummvm_window)
eval "$(xdotool getwindowgeometry --shell "$window")"
win_height=$HEIGHT
# The game's screen is 320 × 200, an AGI pixel two of its pixels wide; the picture 168 rows of it.
scale=$((WIDTH / 320))
[ "$scale" -ge 1 ] && [ $((WIDTH % 320)) -eq 0 ] || fail "the ScummVM window is $WIDTH pixels wide, no multiple of 320"
picture_width=$((320 * scale))
picture_height=$((168 * scale))
"$render" "$game" --picture 1 --visual "$work/changed.png" --scale "$scale" || fail "quorvel-render cannot draw it"
echo "ScummVM window $window: ${WIDTH}x$HEIGHT, scale $scale"
# The game draws its own mouse pointer; it stays off the window.
xdotool mousemove 1910 1070

wait_for 30 "the game to show the changed picture" find_changed_picture
echo "the game shows the changed picture $picture_top pixels below the window's top"
[ "$picture_top" -eq $((8 * scale)) ] || fail "the picture stands at row $picture_top, not below a status line of 8 rows"

# The picture as it was does not match there: the copies are what the game shows.
"$render" "$game_source" --picture 1 --visual "$work/before.png" --scale "$scale" || fail "cannot draw the old picture"
changed=$(differing_at "$screenshot" "$work/before.png" 0 "$picture_top")
[ "$changed" -gt 0 ] || fail "the screenshot shows the picture as it was"
echo "the screenshot differs from the old picture in $changed pixels: the repetitions are there"
echo "screenshot: $screenshot"
