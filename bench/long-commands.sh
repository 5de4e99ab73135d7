#!/usr/bin/env bash
# Times the long commands as a writer meets them, on the real program: one
# paragraph of 5 MB of bare Esperanto pasted, then "Ĉapeligi laŭ la vortaro",
# a zoom step, the conversion to the x-system, and the menu opened with the
# spell-check on. Each is timed from its key to the wait cursor's end (to
# the menu's window for the menu), as the X server shows them, and while it
# runs the window is pinged as a window manager does, once a second: the
# longest answer is printed beside it ("none" where a ping got no answer
# within a second, as a window manager would then mark the window).
#   usage: bench/long-commands.sh PATH-TO-VELNORO [wine SET-CLIPBOARD-LAUNCHER]
# Runs on the display it is given, as the X11 tests do (scripts/xvfb-session.sh).
# With "wine", PATH-TO-VELNORO is a launcher of velnoro.exe under Wine and the
# text comes from the Windows program SET-CLIPBOARD-LAUNCHER starts.
here=$(cd "$(dirname "$0")" && pwd)
e2e="$here/../tests/e2e"
# shellcheck source=tests/lib/harness.sh
. "$here/../tests/lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO [wine SET-CLIPBOARD-LAUNCHER]}")
set_clipboard=
if [[ "${2:-}" == wine ]]; then
    VELNORO_WINDOW_CLASS=velnoro.exe
    set_clipboard=${3:?the launcher of the Windows clipboard program}
fi
export QT_QPA_PLATFORM=xcb

# The messages the tests measure on, without their hats, in one paragraph of
# 5 MB.
/usr/bin/python3 - "$here/../tests/data/messages-eo.txt" >"$harness_work/paragraph.txt" <<'PYTHON'
import sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
words = " ".join(line.split("\t", 2)[2] for line in lines if line.count("\t") >= 2).split()
text = " ".join(words).translate(str.maketrans("ĉĝĥĵŝŭĈĜĤĴŜŬ", "cghjsuCGHJSU"))
sys.stdout.write((text + " ") * (5_000_000 // (len(text) + 1) + 1))
PYTHON

launch "$app"
window=$(window_of "$launched")
xdotool mousemove --window "$window" 300 200
focus "$window"
cursor() { /usr/bin/python3 "$e2e/cursor-shape.py"; }
idle_cursor=$(cursor)
busy() { [[ "$(cursor)" != "$idle_cursor" ]]; }
idle() { [[ "$(cursor)" == "$idle_cursor" ]]; }
window_count() { windows_of "$launched" | wc -l; }
menu_open() { [[ $(window_count) -gt 1 ]]; }
menu_closed() { [[ $(window_count) -eq 1 ]]; }
now_ms() { date +%s%3N; }

# pinged_until_idle START: pings once a second until the wait cursor goes,
# then prints the time since START and the longest answer.
pinged_until_idle() {
    local start=$1 longest=0 answer
    while busy; do
        if ! answer=$(/usr/bin/python3 "$e2e/ping-window.py" "$window" 1); then
            poll 3600 idle
            echo "$(($(now_ms) - start)) ms, a ping got no answer within a second"
            return
        fi
        ((answer > longest)) && longest=$answer
        sleep 1
    done
    echo "$(($(now_ms) - start)) ms, the longest ping answer $longest ms"
}
timed() { # LABEL KEY...: the keys, then the time to the command's end
    local label=$1 start
    shift
    start=$(now_ms)
    xdotool key "$@"
    poll 30 busy || { echo "| $label | no wait cursor showed |"; return; }
    echo "| $label | $(pinged_until_idle "$start") |"
}
from_menu() { # LABEL ITEM-KEY
    xdotool key shift+F10
    poll 30 menu_open || echo "the menu did not open"
    timed "$1" "$2"
}

if [[ -n "$set_clipboard" ]]; then
    "$set_clipboard" <"$harness_work/paragraph.txt"
else
    xclip -quiet -selection clipboard -i <"$harness_work/paragraph.txt" >/dev/null 2>&1 &
    harness_pids+=("$!")
fi
offered() { [[ "$(clipboard_text | head -c 10)" == "$(head -c 10 "$harness_work/paragraph.txt")" ]]; }
poll 60 offered
echo "| what, one 5 MB paragraph | time, and the longest ping answer meanwhile |"
echo "|---|---|"
timed "paste" ctrl+v
xdotool key ctrl+Home
from_menu "Ĉapeligi laŭ la vortaro" v
timed "zoom one step" ctrl+plus
from_menu "the conversion to the x-system" s
poll 600 idle
xdotool key shift+F10
poll 600 menu_open || echo "the menu did not open"
xdotool key u # Kontroli literumadon
poll 30 menu_closed
poll 600 idle
start=$(now_ms)
xdotool key shift+F10
poll 600 menu_open
echo "| the menu opened, the spell-check on | $(($(now_ms) - start)) ms |"
xdotool key Escape
finish long-commands >/dev/null
