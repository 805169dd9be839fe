#!/usr/bin/env bash
# Runs a command in an Xvfb server of its own under openbox (for Wine's
# windows, and an active window that keeps the keyboard), with the command's
# exit status.
#   with_x_server.sh COMMAND...
set -euo pipefail
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_lib.sh"
start_x_server 1280x1024 >/dev/null
start_window_manager >/dev/null
"$@"
