#!/usr/bin/env bash
# Drives the built program in a real X server: real key events from xdotool,
# the text read back through the clipboard with xclip, and the window's title,
# place and size as the X server reports them.
#   usage: x11-letters.sh PATH-TO-VELNORO
# Starts its own Xvfb (scripts/xvfb-session.sh) so that it never touches a desktop.
# VELNORO_E2E_WINE=1 runs it on the Windows build under Wine;
# VELNORO_E2E_SETTLE is how long a slow program gets to take the focus (s).
set -euo pipefail

app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO}")
if [[ -z "${VELNORO_E2E_INSIDE_XVFB:-}" ]]; then
    export VELNORO_E2E_INSIDE_XVFB=1
    exec bash "$(dirname "$0")/../../scripts/xvfb-session.sh" -screen 0 1280x1024x24 -nolisten tcp -- \
        bash "$0" "$app"
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The X server answers before anything is started on it.
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
failures=0
pids=()
# What the programs print goes to a log that a failure shows.
log=$(mktemp)
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$log"' EXIT

check() { # name expected actual
    if [[ "$2" == "$3" ]]; then
        echo "PASS: $1"
    else
        echo "FAIL: $1"
        echo "   expected: $(printf '%q' "$2")"
        echo "   actual:   $(printf '%q' "$3")"
        failures=$((failures + 1))
    fi
}

# Starts one program in the background.
launch() {
    "$app" >>"$log" 2>&1 &
    pids+=($!)
}

# Prints the id of a window of ours that was not among those listed, once it
# is mapped. A sanitizer build on a busy machine may take a while: waits up
# to a minute.
new_window() { # ids-before
    for _ in $(seq 600); do
        local now
        now=$(xdotool search --onlyvisible --name '^Velnoro v 2\.0$' 2>/dev/null || true)
        for id in $now; do
            grep -qx "$id" <<<"$1" || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    echo "the window did not appear; the program said:" >&2
    tail -n 20 "$log" >&2
    return 1
}

windows() { xdotool search --onlyvisible --name '^Velnoro v 2\.0$' 2>/dev/null || true; }

focus() {
    xdotool windowfocus --sync "$1"
    sleep "${VELNORO_E2E_SETTLE:-0.3}" # let the program take the focus into its text area
}

# Everything in the window's text area, as a paste elsewhere would get it.
# The clipboard first holds a marker, so that a copy the program has not yet
# made cannot be mistaken for its text.
text_of() {
    local marker="velnoro-e2e-marker-$RANDOM" text
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    focus "$1"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    for _ in $(seq 300); do
        text=$(timeout 5 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null || true)
        [[ "$text" != "$marker" ]] && { printf '%s' "$text"; return 0; }
        sleep 0.1
    done
    echo "the program never copied its text" >&2
}

# Rows of the window's text area that hold text, as clusters of rows with
# dark pixels in a screenshot: one cluster for each line the screen shows.
shown_text_lines() {
    local shot
    shot=$(mktemp --suffix=.png)
    import -window "$1" "$shot"
    # The text area's place in the window: 2 px in from the frame's side, 18
    # below its top; the caret column at the far left is left out.
    convert "$shot" -crop 735x400+6+19 +repage -colorspace Gray -resize '1x400!' -depth 8 txt:- \
        | awk -F'[(,)]' 'NR > 1 { dark = ($3 + 0 < 245) } dark && !was { n++ } { was = dark } END { print n + 0 }'
    rm -f "$shot"
}

before=$(windows)
launch
first=$(new_window "$before")
check "title" "Velnoro v 2.0" "$(xdotool getwindowname "$first")"
geometry=$(xwininfo -id "$first")
field() { sed -n "s/^ *$1: *//p" <<<"$geometry"; }
if [[ -z "${VELNORO_E2E_WINE:-}" ]]; then
    check "left" 280 "$(field 'Absolute upper-left X')"
    check "top" 111 "$(field 'Absolute upper-left Y')"
else
    # Under Wine the X window is the client area, inside the caption and the
    # border that Wine draws as Windows does around the stored outer corner.
    x=$(field 'Absolute upper-left X')
    y=$(field 'Absolute upper-left Y')
    check "client area just inside the stored corner" yes \
        "$([[ $x -ge 280 && $x -le 300 && $y -gt 111 && $y -le 150 ]] && echo yes || echo "no, $x,$y")"
fi
check "width" 745 "$(field 'Width')"
check "height" 696 "$(field 'Height')"

# A fresh X session: nobody owns the clipboard or the primary selection.
# Every way of pasting must leave the program and its text as they were.
focus "$first"
xdotool type --delay 30 'abc'
xdotool key --delay 30 ctrl+v shift+Insert ctrl+shift+Insert
xdotool mousemove --window "$first" 300 200 click 2
sleep 0.5
check "program alive after pasting nothing" "yes" "$(kill -0 "${pids[0]}" 2>/dev/null && echo yes || echo no)"
check "pasting nothing changes nothing" "abc" "$(text_of "$first")"

# A real paste from another program; then that program exits and takes its
# clipboard with it, and pasting again does nothing. (xclip -quiet stays in
# the foreground, so that it is this one that is stopped and no other.)
offer_clipboard() { # text; prints the offering program's pid
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    echo $!
}
owner=$(offer_clipboard 'ĉu')
sleep 0.3
focus "$first"
xdotool key --delay 30 End ctrl+v
check "paste from another program" "abcĉu" "$(text_of "$first")"
# Reading the text back made the program the owner; another program takes
# the clipboard over, and exits.
owner=$(offer_clipboard 'ĉu')
sleep 0.3
kill "$owner" 2>/dev/null || true
sleep 0.3
focus "$first"
xdotool key --delay 30 End ctrl+v
check "paste after the owner has gone" "abcĉu" "$(text_of "$first")"
xdotool key --delay 30 ctrl+a BackSpace

focus "$first"
xdotool type --delay 30 'a'
xdotool key --delay 30 Tab shift+Tab
xdotool key --delay 30 F1 F2 F3 F4 F5 F6
xdotool key --delay 30 shift+F1 shift+F2 shift+F3 shift+F4 shift+F5 shift+F6
xdotool key --delay 30 ctrl+shift+F3
xdotool key --delay 30 F7 shift+F7 F12
xdotool key --delay 30 Caps_Lock F3 Caps_Lock
xdotool type --delay 30 ' xyz'
xdotool key --delay 30 shift+Left shift+Left F4
expected='aŝĝŭĵĥĉŜĜŬĴĤĈŬŭ xĵ'
check "letters typed through X, Tab typed nothing" "$expected" "$(text_of "$first")"

# A second program keeps its own text. (Under Wine without a window manager
# the focus does not pass between two programs' windows, so that is left to
# the Linux runs.)
topmost=$first
if [[ -z "${VELNORO_E2E_WINE:-}" ]]; then
    before=$(windows)
    launch
    second=$(new_window "$before")
    topmost=$second
    focus "$second"
    xdotool type --delay 30 'du'
    xdotool key --delay 30 F6
    check "second window has its own text" "duĉ" "$(text_of "$second")"
    check "first window kept its text" "$expected" "$(text_of "$first")"
fi

# A word longer than a line (a pasted address, a long compound) breaks at
# the edge and shows whole, over several lines. The screenshot is of the
# window on top: without a window manager the second covers the first.
focus "$topmost"
xdotool key --delay 30 ctrl+a BackSpace
xdotool type --delay 5 "$(printf 'm%.0s' $(seq 200))"
# A loaded machine (or Wine) may take a while to draw it all.
for _ in $(seq 30); do
    sleep 0.5
    lines=$(shown_text_lines "$topmost")
    [[ $lines -ge 3 ]] && break
done
check "a 200-letter word shows on 3 lines or more" yes "$([[ $lines -ge 3 ]] && echo yes || echo "no, $lines")"

# The context menu: a letter without its F-key, then an x-system sentence
# pasted from another program, selected and converted; one undo gives it back.
context_menu() { # window key...
    local window=$1
    shift
    xdotool mousemove --window "$window" 600 300 click 3
    sleep 0.5
    xdotool key --delay 150 "$@"
    sleep 0.3
}
focus "$topmost"
xdotool key --delay 30 ctrl+a BackSpace
xdotool type --delay 30 'a '
context_menu "$topmost" e Down Return # Enmeti literon, the second letter
printf 'Cxu vi sxatas gxin?' | xclip -selection clipboard -i >/dev/null 2>&1
focus "$topmost"
xdotool key --delay 30 End space ctrl+v shift+Home
context_menu "$topmost" x # Konverti x-sistemon al ĉapelitaj literoj
check "menu letter and conversion" "a ĝ Ĉu vi ŝatas ĝin?" "$(text_of "$topmost")"
focus "$topmost"
xdotool key --delay 30 ctrl+z
check "one undo gives the pasted sentence back" "a ĝ Cxu vi sxatas gxin?" "$(text_of "$topmost")"

echo "x11-letters: $failures failed"
[[ $failures -eq 0 ]]
