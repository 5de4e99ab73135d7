#!/usr/bin/env bash
# Takes a picture of the running window under Xvfb, with a line of Esperanto
# typed into it through real key events.
#   usage: scripts/screenshot.sh [PATH-TO-VELNORO] [OUTPUT.png]
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=$(realpath "${1:-$root/build/app/velnoro}")
out=$(realpath -m "${2:-$root/docs/screenshot.png}")

if [[ -z "${VELNORO_INSIDE_XVFB:-}" ]]; then
    export VELNORO_INSIDE_XVFB=1
    exec bash "$root/scripts/xvfb-session.sh" -screen 0 1280x1024x24 -nolisten tcp -- \
        bash "$0" "$app" "$out"
fi

export QT_QPA_PLATFORM=xcb
"$app" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velnoro v ' | head -n1)
xdotool windowfocus --sync "$wid"
sleep 0.3
# "Ĉu vi ŝatas ĝin? Ĵaŭdon ĥoro kantos." written the way a user writes it.
xdotool key --delay 40 shift+F6
xdotool type --delay 40 'u vi '
xdotool key F1
xdotool type --delay 40 'atas '
xdotool key F2
xdotool type --delay 40 'in? '
xdotool key shift+F4
xdotool type --delay 40 'a'
xdotool key F3
xdotool type --delay 40 'don '
xdotool key F5
xdotool type --delay 40 'oro kantos.'
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window "$wid" "$out"
echo "wrote $out"
