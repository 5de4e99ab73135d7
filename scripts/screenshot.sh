#!/usr/bin/env bash
# Takes a picture of the running window in an X server of its own (Xvfb),
# with a line of Esperanto typed into it through real key events, and one
# of its About box at 200 % scale (docs/about.png).
#   usage: scripts/screenshot.sh [PATH-TO-VELNORO] [OUTPUT.png]
# Needs xvfb, xdotool, xclip and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=$(realpath "${1:-$root/build/app/velnoro}")
out=$(realpath -m "${2:-$root/docs/screenshot.png}")
bash "$root/scripts/xvfb-session.sh" -screen 0 1280x1024x24 -nolisten tcp -- \
    bash "$root/scripts/window-picture.sh" "$app" "$out"
QT_SCALE_FACTOR=2 bash "$root/scripts/xvfb-session.sh" -screen 0 2560x2048x24 -nolisten tcp -- \
    bash "$root/scripts/about-picture.sh" "$app" "$(dirname "$out")/about.png"
