#!/usr/bin/env bash
# Drives the built program in a real X server: real key events from xdotool,
# the text read back through the clipboard with xclip, and the window's title,
# place and size as the X server reports them.
#   usage: x11-letters.sh PATH-TO-VELNORO VERSION QR-CONTENT [DONATION-ADDRESS]
# QR-CONTENT is what the notice's QR picture must read back as; without a
# DONATION-ADDRESS the build has none to copy.
# Runs on the display it is given; CTest starts it in scripts/xvfb-session.sh,
# so that it never touches a desktop. With VELNORO_E2E_WINE=1 the path is a
# launcher of the Windows build under Wine, and VELNORO_E2E_SET_CLIPBOARD a
# launcher of a Windows program that copies the texts to paste.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"

usage="usage: $0 PATH-TO-VELNORO VERSION QR-CONTENT [DONATION-ADDRESS]"
app=$(realpath "${1:?$usage}")
version=${2:?$usage}
qr_content=${3:?$usage}
address=${4:-}
wine=${VELNORO_E2E_WINE:-}
[[ -z "$wine" ]] || VELNORO_WINDOW_CLASS=velnoro.exe

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

is_alive() { # PID WINDOW
    kill -0 "$1" 2>/dev/null && xwininfo -id "$2" >/dev/null 2>&1
}

# A context menu, a popup window of the program's own while it is open:
# opened by a right click at X,Y in the window, or by the keys given for X
# alone; then the keys that choose from it.
window_count() { windows_of "$1" | wc -l; }
window_count_is() { [[ $(window_count "$1") -eq $2 ]]; }
menu_at() { # WINDOW PID X Y|KEYS KEY...
    local window=$1 pid=$2 before
    before=$(window_count "$pid")
    if [[ $3 =~ ^[0-9]+$ ]]; then
        xdotool mousemove --window "$window" "$3" "$4" click 3
        shift 4
    else
        xdotool key "$3"
        shift 3
    fi
    poll 10 window_count_is "$pid" $((before + 1)) || echo "the menu did not open" >&2
    xdotool key --delay 100 "$@"
    poll 10 window_count_is "$pid" "$before" || echo "the menu did not close" >&2
}
context_menu() { # WINDOW PID KEY...
    local window=$1 pid=$2
    shift 2
    menu_at "$window" "$pid" 600 300 "$@"
}

launch "$app"
first_pid=$launched
first=$(window_of "$first_pid")
check "title names the release" equals "Velnoro v ${version%.*.*}" "$(xdotool getwindowname "$first")"
geometry=$(xwininfo -id "$first")
field() { sed -n "s/^ *$1: *//p" <<<"$geometry"; }
x=$(field 'Absolute upper-left X')
y=$(field 'Absolute upper-left Y')
if [[ -z "$wine" ]]; then
    check "stored place" equals "280,111" "$x,$y"
else
    # Under Wine the X window is the client area, inside the caption and the
    # border that Wine draws as Windows does around the stored outer corner.
    just_inside() { [[ $x -ge 280 && $x -le 300 && $y -gt 111 && $y -le 150 ]] || echo "at $x,$y"; }
    check "client area just inside the stored corner" just_inside
fi
check "stored size" equals "745x696" "$(field 'Width')x$(field 'Height')"

# A fresh X session: nobody owns the clipboard or the primary selection.
# Every way of pasting must leave the program and its text as they were.
focus "$first"
xdotool type --delay 30 'abc'
xdotool key --delay 30 ctrl+v shift+Insert ctrl+shift+Insert
xdotool mousemove --window "$first" 300 200 click 2
# The program takes keys and clicks in order: once a menu opened after them
# has shown, the pastes are done, and the marker that reading the text back
# puts on the clipboard cannot be pasted by them on a busy machine.
menu_at "$first" "$first_pid" shift+F10 Escape
check "pasting nothing changes nothing" equals "abc" "$(window_text "$first")"
check "program alive after pasting nothing" is_alive "$first_pid" "$first"

# A real paste from another program; then an X client offers the text and
# exits, taking its clipboard with it, and pasting again does nothing.
# (xclip -quiet stays in the foreground, so that it is this one that is
# stopped and no other.)
clipboard_holds() { [[ "$(clipboard_text)" == "$1" ]]; }
nobody_offers_the_clipboard() { ! clipboard_text >/dev/null; }
offer_clipboard() { # TEXT; sets $owner
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    owner=$!
    poll 10 clipboard_holds "$1"
}
printf 'ĉu' | copy_elsewhere
focus "$first"
xdotool key --delay 30 End ctrl+v
check "paste from another program" equals "abcĉu" "$(window_text "$first")"
# Reading the text back made the program the owner; another program takes
# the clipboard over, and exits.
offer_clipboard 'ĉu'
kill "$owner"
poll 10 nobody_offers_the_clipboard
focus "$first"
xdotool key --delay 30 End ctrl+v
# Nothing is pasted. Under Wine, whose own clipboard may have taken in a text
# before its owner left (the marker a read-back put there), that text is; how
# far Wine got depends on how busy the machine is, and either is sound.
pasted_nothing_or_what_wine_held() {
    local text
    text=$(window_text "$first")
    [[ "$text" == abcĉu || (-n "$wine" && "$text" =~ ^abcĉu(velnoro-test-marker-[0-9]+)$) ]] ||
        { printf 'the text: %q\n' "$text"; false; }
}
check "paste after the owner has gone" pasted_nothing_or_what_wine_held
xdotool key --delay 30 ctrl+a BackSpace

focus "$first"
xdotool type --delay 30 'a'
xdotool key --delay 30 Tab shift+Tab ctrl+Tab alt+Tab ctrl+alt+Tab
xdotool key --delay 30 F1 F2 F3 F4 F5 F6
xdotool key --delay 30 shift+F1 shift+F2 shift+F3 shift+F4 shift+F5 shift+F6
xdotool key --delay 30 ctrl+shift+F3
xdotool key --delay 30 F7 shift+F7 F12
xdotool key --delay 30 Caps_Lock F3 Caps_Lock
xdotool type --delay 30 ' xyz'
xdotool key --delay 30 shift+Left shift+Left F4
expected='aŝĝŭĵĥĉŜĜŬĴĤĈŬŭ xĵ'
check "letters typed through X, Tab with any modifier typed nothing" equals "$expected" "$(window_text "$first")"

# A second program keeps its own text. (Under Wine without a window manager
# the focus does not pass between two programs' windows, so that is left to
# the Linux runs.)
topmost=$first
topmost_pid=$first_pid
if [[ -z "$wine" ]]; then
    launch "$app"
    topmost_pid=$launched
    second=$(window_of "$topmost_pid")
    topmost=$second
    focus "$second"
    xdotool type --delay 30 'du'
    xdotool key --delay 30 F6
    check "second window has its own text" equals "duĉ" "$(window_text "$second")"
    check "first window kept its text" equals "$expected" "$(window_text "$first")"
fi

# Rows of the window's text area that hold text, as clusters of rows with
# dark pixels in a screenshot: one cluster for each line the screen shows.
shown_text_lines() { # WINDOW
    local shot="$harness_work/shot.png"
    import -window "$1" "$shot"
    # The text area's place in the window: 2 px in from the frame's side, 18
    # below its top; the caret column at the far left is left out.
    convert "$shot" -crop 735x400+6+19 +repage -colorspace Gray -resize '1x400!' -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 { dark = ($3 + 0 < 245) } dark && !was { n++ } { was = dark } END { print n + 0 }'
}
shows_three_lines_or_more() { # WINDOW
    local lines
    lines=$(shown_text_lines "$1")
    [[ $lines -ge 3 ]] || { echo "$lines lines shown"; false; }
}

# A word longer than a line (a pasted address, a long compound) breaks at
# the edge and shows whole, over several lines. The screenshot is of the
# window on top: without a window manager the second covers the first.
focus "$topmost"
xdotool key --delay 30 ctrl+a BackSpace
xdotool type --delay 5 "$(printf 'm%.0s' $(seq 200))"
check "a 200-letter word shows on 3 lines or more" poll 15 shows_three_lines_or_more "$topmost"


# The right button held: the letter keys reach the text, and the menu opens
# only once the button comes up, as on Windows.
focus "$topmost"
xdotool key --delay 30 ctrl+a BackSpace
before=$(window_count "$topmost_pid")
xdotool mousemove --window "$topmost" 600 300 mousedown 3
xdotool key --delay 30 F1 shift+F6
check "no menu while the right button is held" window_count_is "$topmost_pid" "$before"
xdotool mouseup 3
check "the menu as the right button comes up" poll 10 window_count_is "$topmost_pid" $((before + 1))
xdotool key Escape
poll 10 window_count_is "$topmost_pid" "$before" || echo "the menu did not close" >&2
check "F-keys with the right button held reach the text" equals "ŝĈ" "$(window_text "$topmost")"

# A letter without its F-key, then an x-system sentence pasted from another
# program, selected and converted; one undo gives it back.
focus "$topmost"
xdotool key --delay 30 ctrl+a BackSpace
xdotool type --delay 30 'a '
context_menu "$topmost" "$topmost_pid" e Down Return # Enmeti literon, the second letter
printf 'Cxu vi sxatas gxin?' | copy_elsewhere
focus "$topmost"
xdotool key --delay 30 End space ctrl+v shift+Home
context_menu "$topmost" "$topmost_pid" n # Konverti al ĉapelitaj literoj
check "menu letter and conversion" equals "a ĝ Ĉu vi ŝatas ĝin?" "$(window_text "$topmost")"
focus "$topmost"
xdotool key --delay 30 ctrl+z
check "one undo gives the pasted sentence back" equals "a ĝ Cxu vi sxatas gxin?" \
    "$(window_text "$topmost")"

# With nothing selected the whole text is converted, and the writer goes on
# typing where the caret was.
focus "$topmost"
xdotool key --delay 30 ctrl+End Left Left Left # before "in?"
context_menu "$topmost" "$topmost_pid" n
xdotool type --delay 30 'X'
check "converting keeps the caret, typing goes on there" equals "a ĝ Ĉu vi ŝatas ĝXin?" \
    "$(window_text "$topmost")"

# From the letters to each notation, the whole text selected, and back with
# "Konverti al ĉapelitaj literoj", which reads them all.
to_notation_and_back() { # KEY TEXT NOTATION
    focus "$topmost"
    xdotool key --delay 30 ctrl+a
    context_menu "$topmost" "$topmost_pid" l "$1" # Konverti ĉapelitajn literojn al
    check "to $3" equals "$2" "$(window_text "$topmost")"
    context_menu "$topmost" "$topmost_pid" n
    check "from $3 back to the letters" equals "a ĝ Ĉu vi ŝatas ĝXin?" "$(window_text "$topmost")"
}
to_notation_and_back x 'a gx Cxu vi sxatas gxXXin?' "the x-system"
to_notation_and_back p 'a g^ C^u vi s^atas g^Xin?' "a caret after the letter"
to_notation_and_back t 'a \^g \^Cu vi \^satas \^gXin?' LaTeX
to_notation_and_back h 'a &#285; &#264;u vi &#349;atas &#285;Xin?' HTML

# Shift+F10 opens the same menu from the keyboard, at the caret; F10 alone
# types nothing.
focus "$topmost"
xdotool key --delay 30 ctrl+End F10
menu_at "$topmost" "$topmost_pid" shift+F10 e Down Down Return # Enmeti literon, the third letter
check "Shift+F10 opens the menu" equals "a ĝ Ĉu vi ŝatas ĝXin?ŭ" "$(window_text "$topmost")"

# The QR picture as the window shows it reads back as the build's.
qr_shown() {
    import -window "$topmost" "$harness_work/window.png" &&
        zbarimg --raw -q "$harness_work/window.png" 2>/dev/null | head -n1
}
check "the QR picture in the window reads back" equals "$qr_content" "$(qr_shown)"

# The donation address, copied from the notice's menu and the picture's.
copied_address_from() { # X Y
    printf 'malnova' | copy_elsewhere
    menu_at "$topmost" "$topmost_pid" "$1" "$2" k # Kopii la adreson
    poll 10 clipboard_is_not malnova && clipboard_text
}
if [[ -n "$address" ]]; then
    check "the notice's menu copies the address" equals "$address" "$(copied_address_from 300 470)"
    check "the picture's menu copies the address" equals "$address" "$(copied_address_from 100 550)"
fi

finish x11-letters
