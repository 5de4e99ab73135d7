#!/usr/bin/env bash
# Keys typed while a long command runs: a paste, a conversion chosen from the
# menu and a zoom, each on a text large enough to take seconds. Every key
# typed meanwhile reaches the text after the command, in order, the window's
# shortcut (Ctrl+Shift+X) in its place among them, and the wait
# cursor shows while the command runs. Then a command whose own work takes
# long: the window answers pings and is drawn whole meanwhile, and Escape
# stops it. Real key events from xdotool, the
# text read back through the clipboard, the cursor as the X server shows it.
#   usage: x11-long-commands.sh PATH-TO-VELNORO [openbox]
# Runs on the display it is given (CTest starts it in scripts/xvfb-session.sh);
# with "openbox", under that window manager. With VELNORO_E2E_WINE=1 the path
# is a launcher of the Windows build under Wine, and VELNORO_E2E_SET_CLIPBOARD
# a launcher of a Windows program that copies the texts to paste.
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

# About 4 MB of x-system text in one paragraph, as a long pasted mail would
# be: long enough that its conversion still runs when the keys come (with
# 2 MB it once ended first, on a busy machine).
sentence='Cxu vi sxatas mangxi cxokoladon? '
converted='Ĉu vi ŝatas manĝi ĉokoladon? '
repeats=128000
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

# while_busy COMMAND...: once the wait cursor shows, runs the command, which
# types, and fails if the command had already ended by the time it had.
while_busy() {
    poll 60 busy || { echo "no wait cursor showed"; where_the_keys_go; return 1; }
    "$@"
    busy || { echo "the command ended before the keys were typed: the test needs a larger text"; return 1; }
    poll 300 idle || { echo "the wait cursor never went away"; return 1; }
}
type_while_busy() { while_busy xdotool type --delay 30 "$@"; }

# Keys with the x-system's shortcut among them: typed before it, "cx" stays
# as it is; after it, "sx" is ŝ; the second one turns the mode off again.
keys_around_the_mode() {
    xdotool type --delay 30 'Q1cx'
    xdotool key ctrl+shift+x
    xdotool type --delay 30 'sx'
    xdotool key ctrl+shift+x
    xdotool type --delay 30 'W2'
}

copy_elsewhere <"$harness_work/pasted.txt"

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
xdotool key n # Konverti al ĉapelitaj literoj
poll 60 menu_closed || echo "the menu did not close"
check "keys and shortcuts typed during a conversion from the menu reach the text after it, in order" \
    while_busy keys_around_the_mode

xdotool key ctrl+plus
check "keys typed during a zoom reach the text after it" type_while_busy 'Z'
xdotool key ctrl+0
poll 300 idle

# A command whose own work takes long: "Ĉapeligi laŭ la vortaro" on words
# no counted text had, each read every way its letters may take hats. The
# window keeps answering its window manager's pings (one that gets no answer
# marks it "Not Responding" and offers to end the program), is drawn whole
# where the menu was, and Escape stops the command, the text as it was.
# Last, as the writer's text is pasted anew for it.
long_work() {
    /usr/bin/python3 - <<'PYTHON'
import random
random.seed(1887)
syllables = [c + v for c in "cghjs" for v in "aeiou"] + ["au", "eu"]
print(" ".join("".join(random.choice(syllables) for _ in range(5)) for _ in range(20000)), end="")
PYTHON
}

expected_digest() {
    { repeated "$converted" "$repeats"; printf 'PQ1cxŝW2Z'; } | sha256sum | cut -c1-64
}
text=$(window_text "$window")
check "the text ends with every key, in order" equals "? PQ1cxŝW2Z" "${text: -11}"
check "the whole text: converted, then every key" equals "$(expected_digest)" \
    "$(printf '%s' "$text" | sha256sum | cut -c1-64)"

long_work >"$harness_work/long-work.txt"
copy_elsewhere <"$harness_work/long-work.txt"
# The text area and the notice, as two screenshots show them: how many
# pixels differ, the caret's few aside.
text_area_differs() { # SHOT SHOT
    compare -metric AE -fuzz 10% -crop 700x600+20+30 "$1" "$2" null: 2>&1 || true
}
few_pixels() { [[ $(text_area_differs "$1" "$2") -lt 200 ]]; }
# Once the pasted text is in and drawn: two screenshots in a row alike.
settled() {
    mv "$harness_work/before.png" "$harness_work/earlier.png" 2>/dev/null
    import -window "$window" "$harness_work/before.png"
    [[ -f "$harness_work/earlier.png" ]] &&
        few_pixels "$harness_work/earlier.png" "$harness_work/before.png"
}
long_work_text() { printf '%s' "$(window_text "$window")" | sha256sum | cut -c1-64; }
long_work_digest=$(sha256sum <"$harness_work/long-work.txt" | cut -c1-64)
# The paste is seen on the screen, not asked for: a copy of the text now
# could outrun the paste and take the clipboard from under it.
focus "$window"
xdotool key ctrl+a
poll 30 settled || echo "the window kept changing after the selection"
mv "$harness_work/before.png" "$harness_work/selected.png"
xdotool key ctrl+v ctrl+Home
pasted() { settled && ! few_pixels "$harness_work/selected.png" "$harness_work/before.png"; }
poll 120 pasted || echo "the paste never showed"
xdotool key shift+F10
poll 30 menu_open || echo "the menu did not open"
xdotool key v # Ĉapeligi laŭ la vortaro
poll 60 menu_closed || echo "the menu did not close"
check "a long reading shows the wait cursor" poll 60 busy
check "the window answers its window manager while the command works" \
    /usr/bin/python3 "$here/ping-window.py" "$window" 2
import -window "$window" "$harness_work/during.png"
[[ -z "${VELNORO_E2E_LONG_WORK_SHOT:-}" ]] || cp "$harness_work/during.png" "$VELNORO_E2E_LONG_WORK_SHOT"
# Where the menu was, the text area and the notice are as before it opened
# (the status bar holds the progress).
check "the window drawn whole while the command works" \
    few_pixels "$harness_work/before.png" "$harness_work/during.png"
not_responding() { xprop -id "$window" WM_NAME _NET_WM_NAME _NET_WM_VISIBLE_NAME 2>/dev/null | grep -i 'not responding'; }
check "its title says nothing of not responding" equals "" "$(not_responding || true)"
busy_still() { busy || { echo "the command had ended: the test needs a longer reading"; false; }; }
check "still working when Escape comes" busy_still
xdotool key Escape
check "Escape stops the command" poll 30 idle
check "stopped, the text is as pasted" equals "$long_work_digest" "$(long_work_text)"

finish x11-long-commands
