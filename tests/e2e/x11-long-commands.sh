#!/usr/bin/env bash
# Keys typed while a long command runs: a paste, a conversion chosen from the
# menu and a zoom, each on a text large enough to take seconds. Every key
# typed meanwhile reaches the text after the command, in order, and the wait
# cursor shows while the command runs. Real key events from xdotool, the
# text read back through the clipboard, the cursor as the X server shows it.
#   usage: x11-long-commands.sh PATH-TO-VELNORO [openbox]
# Runs on the display it is given (CTest starts it in scripts/xvfb-session.sh);
# with "openbox", under that window manager. With VELNORO_E2E_WINE=1 the path
# is a launcher of the Windows build under Wine, and VELNORO_E2E_SET_CLIPBOARD
# a launcher of a Windows program that offers the text to paste.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
usage="usage: $0 PATH-TO-VELNORO [openbox]"
app=$(realpath "${1:?$usage}")
[[ -z "${VELNORO_E2E_WINE:-}" ]] || VELNORO_WINDOW_CLASS=velnoro.exe
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

if [[ "${2:-}" == openbox ]]; then
    launch openbox --sm-disable
    window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    poll 10 window_manager_runs
fi

launch "$app"
pid=$launched
window=$(window_of "$pid")

# About 2 MB of x-system text in one paragraph, as a long pasted mail would
# be: converting it takes over a second on a fast machine.
sentence='Cxu vi sxatas mangxi cxokoladon? '
converted='Ĉu vi ŝatas manĝi ĉokoladon? '
repeats=64000
repeated() { /usr/bin/python3 -c 'import sys; sys.stdout.write(sys.argv[1] * int(sys.argv[2]))' "$@"; }
repeated "$sentence" "$repeats" >"$harness_work/pasted.txt"

cursor() { /usr/bin/python3 "$here/cursor-shape.py"; }
# The cursor over the text area while the program waits for the writer.
xdotool mousemove --window "$window" 300 200
focus "$window"
idle_cursor=$(cursor)
busy() { [[ "$(cursor)" != "$idle_cursor" ]]; }
idle() { [[ "$(cursor)" == "$idle_cursor" ]]; }

# For a failure: which window had the keys, and what the program said.
where_the_keys_go() {
    echo "focus on window $(xdotool getwindowfocus 2>/dev/null), the program's: $(windows_of "$pid" | tr '\n' ' ')"
    program_said
}

# type_while_busy KEYS...: once the wait cursor shows, types the keys, and
# fails if the command had already ended by the time they were typed.
type_while_busy() {
    poll 60 busy || { echo "no wait cursor showed"; where_the_keys_go; return 1; }
    xdotool type --delay 30 "$@"
    busy || { echo "the command ended before the keys were typed: the test needs a larger text"; return 1; }
    poll 300 idle || { echo "the wait cursor never went away"; return 1; }
}

# Another program offers the text: an X client, or under Wine the Windows
# program that VELNORO_E2E_SET_CLIPBOARD names, which reads it from its input.
if [[ -n "${VELNORO_E2E_SET_CLIPBOARD:-}" ]]; then
    "$VELNORO_E2E_SET_CLIPBOARD" <"$harness_work/pasted.txt"
else
    xclip -quiet -selection clipboard -i <"$harness_work/pasted.txt" >/dev/null 2>&1 &
    harness_pids+=("$!")
fi
clipboard_offered() { [[ "$(clipboard_text | head -c 10)" == "Cxu vi sxa" ]]; }
poll 30 clipboard_offered

xdotool key ctrl+v
check "keys typed during a paste reach the text after it" type_while_busy 'P'

# The menu from the keyboard, then its conversion, whose command starts the
# moment the menu closes: typing goes on then, as a writer does. (Keys typed
# while the menu is still open are the menu's; and while it holds the
# pointer, the cursor differs from the text area's too.)
window_count() { windows_of "$pid" | wc -l; }
menu_open() { [[ $(window_count) -gt 1 ]]; }
menu_closed() { [[ $(window_count) -eq 1 ]]; }
xdotool key shift+F10
poll 30 menu_open || echo "the menu did not open"
xdotool key x
poll 60 menu_closed || echo "the menu did not close"
check "keys typed during a conversion from the menu reach the text after it" type_while_busy 'Q1' 'W2'

xdotool key ctrl+plus
check "keys typed during a zoom reach the text after it" type_while_busy 'Z'
xdotool key ctrl+0
poll 300 idle

expected_digest() {
    { repeated "$converted" "$repeats"; printf 'PQ1W2Z'; } | sha256sum | cut -c1-64
}
text=$(window_text "$window")
check "the text ends with every key, in order" equals "? PQ1W2Z" "${text: -8}"
check "the whole text: converted, then every key" equals "$(expected_digest)" \
    "$(printf '%s' "$text" | sha256sum | cut -c1-64)"

finish x11-long-commands
