#!/usr/bin/env bash
# The real program on Wayland, in the sway session it is given (CTest runs it
# in scripts/sway-session.sh): the platform Qt picks by itself, the window as
# sway's own tree reports it, real key events from one virtual keyboard
# (wtype), the text read back through the clipboard (wl-paste), and the
# window's picture (grim).
#   usage: wayland.sh PATH-TO-VELNORO DONATION-URI [SCREENSHOT.png]
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
usage="usage: $0 PATH-TO-VELNORO DONATION-URI [SCREENSHOT.png]"
app=$(realpath "${1:?$usage}")
uri=${2:?$usage}
shot=${3:-$harness_work/window.png}
app_id=org.velnoro.velnoro

# As a desktop session sets them; Qt picks its platform by itself.
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM DISPLAY

# The program's windows in sway's tree, one line each, in logical pixels:
#   SHELL APP-ID X Y WIDTH HEIGHT TITLE-BAR-Y OUTPUT-WIDTH OUTPUT-HEIGHT SCALE
#   CONTENT-X CONTENT-Y CONTENT-WIDTH CONTENT-HEIGHT
# The rectangle holds the window's content and sway's borders; sway draws
# the title bar above it.
windows() {
    swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys

def walk(node, output):
    if node.get("type") == "output":
        output = node
    yield node, output
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child, output)

for node, output in walk(json.load(sys.stdin), None):
    if node.get("pid") and node.get("shell"):
        r, o, w = node["rect"], output["rect"], node["window_rect"]
        scale = output.get("scale", 1)
        scale = int(scale) if scale == int(scale) else scale
        print(node["shell"], node.get("app_id"), r["x"], r["y"], r["width"], r["height"],
              node["deco_rect"]["y"], o["width"], o["height"], scale,
              r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
'
}
has_a_window() { [[ -n "$(windows)" ]]; }
has_no_window() { [[ -z "$(windows)" ]]; }

# One virtual keyboard for the whole test: the first key a new one sends
# arrives with the keyboard's enter event, and Qt rightly drops that.
launch wtype -s 3600000
keys() { wtype -d 20 "$@"; }

# The platform Qt picks on the settings of the two main desktops.
for desktop in GNOME KDE; do
    XDG_CURRENT_DESKTOP=$desktop launch "$app"
    poll 60 has_a_window || program_said
    read -r shell id _ <<<"$(windows)"
    check "$desktop-like settings: native Wayland (xdg_shell), not XWayland" equals xdg_shell "$shell"
    check "$desktop-like settings: app_id" equals "$app_id" "$id"
    kill "$launched"
    poll 20 has_no_window
done

launch "$app"
pid=$launched
poll 60 has_a_window || program_said
read -r _ _ x y width height title_y screen_width screen_height scale cx cy cw ch <<<"$(windows)"
on_screen() {
    [[ $title_y -ge 0 && $x -ge 0 && $((x + width)) -le $screen_width &&
        $((y + height)) -le $screen_height ]] ||
        { echo "title bar at y $title_y, window $x,$y ${width}x$height on ${screen_width}x$screen_height"; false; }
}
check "the title bar and the whole window on the ${screen_width}x$screen_height screen" on_screen
echo "window ${cw}x$ch, with sway's borders ${width}x$height at $x,$y; title bar at y $title_y;" \
    "screen ${screen_width}x$screen_height at scale $scale"

# The clipboard's text, or nothing (and failure) while nobody offers one.
pasted() { timeout 5 wl-paste --no-newline 2>/dev/null; }
clipboard_is_not() { local text; text=$(pasted) && [[ "$text" != "$1" ]]; }
# The whole text, copied from the window as a writer copies it.
text_of_window() {
    local marker="velnoro-test-marker-$RANDOM$RANDOM"
    printf '%s' "$marker" | wl-copy
    keys -M ctrl -k a -k c -m ctrl
    # A long text, on a busy machine, may take the program a while to copy.
    poll 120 clipboard_is_not "$marker" || { echo "the program never copied its text" >&2; return 1; }
    pasted
}
alive() { kill -0 "$pid" 2>/dev/null && has_a_window; }

# A fresh session: nobody offers a clipboard. Pasting changes nothing, and
# the program lives on.
check "nobody offers a clipboard yet" equals "" "$(pasted || true)"
keys abc
keys -M ctrl -k v -m ctrl -M shift -k Insert -m shift
check "pasting nothing changes nothing" equals "abc" "$(text_of_window)"
check "the program is alive after pasting nothing" alive
keys -k BackSpace

keys -k Tab -M shift -k Tab -m shift
keys -k F1 -k F2 -k F3 -k F4 -k F5 -k F6
keys -M shift -k F1 -k F2 -k F3 -k F4 -k F5 -k F6 -m shift
keys -M ctrl -M shift -k F3 -m shift -m ctrl
check "letters typed through Wayland, Tab typed nothing" equals "ŝĝŭĵĥĉŜĜŬĴĤĈŬ" "$(text_of_window)"

# The Menu key opens the context menu; "Enmeti literon", its second letter.
keys -k End -k Menu -k e -k Down -k Return
check "a letter from the menu the Menu key opened" equals "ŝĝŭĵĥĉŜĜŬĴĤĈŬĝ" "$(text_of_window)"
keys -k End

# The window's picture: the QR picture reads back, and the notice's widest
# line shows whole, as wide as that line drawn in the same font.
grim -g "$cx,$cy ${cw}x$ch" "$shot"
check "the QR picture in the screenshot reads back" equals "$uri" \
    "$(zbarimg --raw -q "$shot" 2>/dev/null | head -n1)"

ui="$here/../../mainwindow/tform1.ui"
widest=$(sed -n 's/.*<string notr="true">\(Ne estas reklamoj.*\) *$/\1/p' "$ui")
# The strip holds the picture (250 wide) and the notice, right of it, above
# the frame's 2 px and the 23 px status bar: the notice's ink is the dark
# pixels right of the picture. (Whole scales only.)
notice_ink_width() {
    local strip_top=$(((ch - 23 - 2 - 250) * scale)) left=$((258 * scale))
    convert "$shot" -crop "$(((cw - 258) * scale))x$((250 * scale))+$left+$strip_top" +repage \
        -colorspace Gray -threshold 60% -negate -trim -format '%w' info:
}
line_width() {
    convert -density $((96 * scale)) -font DejaVu-Sans -pointsize 9 label:"$widest" -trim -format '%w' info:
}
as_wide() { # INK LINE
    (($1 * 100 >= $2 * 92 && $1 * 100 <= $2 * 108)) || { echo "ink $1 px, line $2 px"; false; }
}
check "the notice's widest line shows whole" as_wide "$(notice_ink_width)" "$(line_width)"

# Ctrl+Shift+X, then a probe "cx" that reads "ĉ" where typing in the
# x-system is on, and the probe taken away again. On a busy machine a chord
# from wtype now and then never reached the window (the text showed no trace
# of it, and the next chord turned the mode on); where the probe says the
# chord did not take, it is sent again, three times at most.
x_typing_chord() { # the probe as it reads once the chord took: ĉ or cx
    local took=$1 text
    for _ in 1 2 3; do
        keys -M ctrl -M shift -k x -m shift -m ctrl
        keys 'cx'
        text=$(text_of_window)
        keys -M ctrl -k End -m ctrl
        if [[ $text == *"$took" ]]; then
            keys -k BackSpace
            [[ $took == cx ]] && keys -k BackSpace
            return 0
        fi
        keys -k BackSpace
        [[ $took == ĉ ]] && keys -k BackSpace
        echo "Ctrl+Shift+X did not take; sent again" >&2
    done
    return 1
}

# Typing in the x-system, on with Ctrl+Shift+X: the letters come as the x's
# are typed; off again, x is x.
keys -M ctrl -k a -m ctrl -k BackSpace
check "Ctrl+Shift+X turns typing in the x-system on" x_typing_chord ĉ
keys 'Cxu vi sxatas gxin? Linux'
check "typed in the x-system" equals 'Ĉu vi ŝatas ĝin? Linux' "$(text_of_window)"
keys -M ctrl -k End -m ctrl
check "Ctrl+Shift+X turns it off" x_typing_chord cx
keys ' cx'
check "off again, x is x" equals 'Ĉu vi ŝatas ĝin? Linux cx' "$(text_of_window)"

# Bare text pasted from another program, its hats put back from the
# dictionary ("Ĉapeligi laŭ la vortaro", from the Menu key), typing on; then
# a word of two readings, the other one chosen from the menu at it.
keys -M ctrl -k a -m ctrl -k BackSpace
printf '%s' 'Cu vi povas sangi la pagon cirkau la horo?' | wl-copy
keys -M ctrl -k v -m ctrl -k Menu v
keys ' Jes'
check "hats put back from the dictionary, typing goes on" equals \
    'Ĉu vi povas ŝanĝi la paĝon ĉirkaŭ la horo? Jes' "$(text_of_window)"
keys -k End -M ctrl -k a -m ctrl -k BackSpace 'li lavis sin' -k Menu v
keys -k End -k Menu -k Down -k Return
check "a marked word's other reading from the menu" equals 'li lavis ŝin' "$(text_of_window)"

# Keys typed while long commands run, at once, as a writer types on: a
# paste, a conversion chosen from the menu and a zoom, each on about 2 MB of
# x-system text in one paragraph. Every key reaches the text after the
# command, in order.
keys -M ctrl -k a -m ctrl -k BackSpace
repeats=64000
repeated() { /usr/bin/python3 -c 'import sys; sys.stdout.write(sys.argv[1] * int(sys.argv[2]))' "$@"; }
repeated 'Cxu vi sxatas mangxi cxokoladon? ' "$repeats" | wl-copy
keys -M ctrl -k v -m ctrl P
keys -M shift -k F10 -m shift nQ1W2
keys -M ctrl -k plus -m ctrl Z -M ctrl -k 0 -m ctrl
long_text=$(text_of_window)
check "keys typed during a paste, a conversion and a zoom, in order" equals "? PQ1W2Z" \
    "${long_text: -8}"
check "the whole long text: converted, then every key" equals \
    "$({ repeated 'Ĉu vi ŝatas manĝi ĉokoladon? ' "$repeats"; printf PQ1W2Z; } | sha256sum)" \
    "$(printf '%s' "$long_text" | sha256sum)"

finish wayland
