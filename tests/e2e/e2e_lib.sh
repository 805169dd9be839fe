# What the end-to-end tests share, sourced by each: a scratch folder removed at
# the end with every process started, failing with the program's log, bounded
# waits, an Xvfb server of their own, openbox, and where a window's frame
# stands on the screen.
#   work=$(mktemp -d); source e2e_lib.sh; remember_pid PID; fail MESSAGE...

pids_to_end=()
remember_pid() {
  pids_to_end+=("$1")
}

e2e_cleanup() {
  local pid
  for pid in "${pids_to_end[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A program that ignores the polite request gets the other one.
  sleep 0.2
  for pid in "${pids_to_end[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL (${mode:-e2e}): $*" >&2
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
  done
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

# start_x_server WIDTHxHEIGHT: Xvfb on a free display of its choosing.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  remember_pid $!
  wait_for 15 "Xvfb to start" test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_for 15 "the X server to answer" xdpyinfo
  unset QT_QPA_PLATFORM
  echo "X server on $DISPLAY"
}

# prop WINDOW NAME: the value of an X property, as xprop prints it after "=".
prop() {
  xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'
}

window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Openbox with its system-wide settings: the tester's own ones stay out.
start_window_manager() {
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  remember_pid $!
  wait_for 15 "openbox to manage the screen" window_manager_runs
  echo "window manager: openbox"
}

# frame_of WINDOW: "LEFT TOP WIDTH HEIGHT" of the window with the frame the
# window manager draws round it, from the X server itself.
frame_of() {
  local info left top width height extents l=0 r=0 t=0 b=0
  info=$(xwininfo -id "$1")
  left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(prop "$1" _NET_FRAME_EXTENTS 2>/dev/null || true)
  [ -n "$extents" ] && IFS=', ' read -r l r t b <<<"$extents"
  echo "$((left - l)) $((top - t)) $((width + l + r)) $((height + t + b))"
}

# title_buttons WINDOW: how many buttons the window manager's title bar shows
# right of the window's middle (the window's icon stands at the left): the
# frame's mapped square parts smaller than the title bar, as openbox draws them.
title_buttons() {
  local frame middle top id size x w h count=0
  frame=$(xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$frame" ] || fail "no frame round window $1"
  top=$(prop "$1" _NET_FRAME_EXTENTS | cut -d, -f3 | tr -d ' ')
  middle=$(($(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p') +
    $(xwininfo -id "$1" | sed -n 's/^ *Width: *//p') / 2))
  while read -r id size x; do
    w=${size%x*} h=${size#*x}
    [ "$w" = "$h" ] && [ "$w" -lt "$top" ] && [ "$x" -gt "$middle" ] || continue
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && count=$((count + 1))
  done < <(xwininfo -id "$frame" -tree |
    sed -n 's/^ *\(0x[0-9a-f]*\) .* \([0-9]*x[0-9]*\)+-*[0-9]*+-*[0-9]* *+\(-*[0-9]*\)+-*[0-9]*$/\1 \2 \3/p')
  echo "$count"
}

# lies_on_screen WHAT LEFT TOP WIDTH HEIGHT
lies_on_screen() {
  local what=$1 left=$2 top=$3 width=$4 height=$5
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] &&
    [ $((top + height)) -le "$screen_height" ] ||
    fail "$what (${width}x$height+$left+$top) does not lie wholly on the ${screen_width}x$screen_height screen"
}
