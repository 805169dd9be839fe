#!/usr/bin/env bash
# Runs a command in an Xvfb server of its own under openbox (for Wine's
# windows, and an active window that keeps the keyboard), with the command's
# exit status. Wine gets a prefix of its own too: a prefix's desktop takes the
# X server of the first program that started it, which for a prefix shared
# with the window-free tests may be none.
#   with_x_server.sh COMMAND...
set -euo pipefail
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_lib.sh"
start_x_server 1280x1024 >/dev/null
start_window_manager >/dev/null
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot could not make the Wine prefix"
status=0
"$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
