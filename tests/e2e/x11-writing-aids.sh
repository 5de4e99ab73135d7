#!/usr/bin/env bash
# What helps a writer without F-keys, in the real program in a real X
# server, used as a writer uses it: typing in the x-system, turned on with its
# shortcut; bare text pasted from another program, "Ĉapeligi laŭ la vortaro"
# from the menu, typing on; a marked word's other reading chosen from the
# menu at the caret; the spell-check turned on, its red underline seen in a
# screenshot, and a suggestion chosen.
#   usage: x11-dictionary.sh PATH-TO-VELNORO
# With VELNORO_E2E_WINE=1 the path is a launcher of the Windows build under
# Wine; VELNORO_E2E_SHOT, if set, names where to keep the screenshot with
# the underline.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"

app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO}")
[[ -z "${VELNORO_E2E_WINE:-}" ]] || VELNORO_WINDOW_CLASS=velnoro.exe
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

launch "$app"
pid=$launched
window=$(window_of "$pid")

window_count_is() { [[ $(windows_of "$pid" | wc -l) -eq $1 ]]; }
# The menu from the keyboard at the caret (Shift+F10), then the keys that
# choose from it.
menu_keys() { # KEY...
    local before
    before=$(windows_of "$pid" | wc -l)
    focus "$window"
    xdotool key shift+F10
    poll 20 window_count_is $((before + 1)) || echo "the menu did not open" >&2
    xdotool key --delay 100 "$@"
    poll 60 window_count_is "$before" || echo "the menu did not close" >&2
}
clear_text() {
    focus "$window"
    xdotool key --delay 30 ctrl+a BackSpace
}
text_is() { [[ "$(window_text "$window")" == "$1" ]]; }

# Typing in the x-system, on and off with Ctrl+Shift+X: the letters come as
# the x's are typed.
focus "$window"
xdotool key --delay 30 ctrl+shift+x
xdotool type --delay 30 'Cxu vi sxatas gxin? Linux'
check "typed in the x-system" equals 'Ĉu vi ŝatas ĝin? Linux' "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+End
xdotool type --delay 30 ' sx'
xdotool key --delay 30 ctrl+z
check "one undo gives the pair back as typed" equals 'Ĉu vi ŝatas ĝin? Linux sx' \
    "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+End ctrl+shift+x
xdotool type --delay 30 ' cx'
check "off again, x is x" equals 'Ĉu vi ŝatas ĝin? Linux sx cx' "$(window_text "$window")"
clear_text

# Bare text from another program, its hats put back from the dictionary (the
# first use reads the dictionary); typing goes on at the caret.
printf '%s' 'Cu vi povas sangi la pagon cirkau la horo?' | xclip -selection clipboard -i
focus "$window"
xdotool key --delay 30 ctrl+v
menu_keys v # Ĉapeligi laŭ la vortaro
focus "$window"
xdotool type --delay 30 ' Jes'
check "hats put back, and typing goes on" equals \
    'Ĉu vi povas ŝanĝi la paĝon ĉirkaŭ la horo? Jes' "$(window_text "$window")"

# "sin" and "ŝin" are both words: "sin" stays, marked, and the menu at it
# offers "ŝin" first.
clear_text
xdotool type --delay 30 'li lavis sin'
menu_keys v
check "the ambiguous word stays" equals 'li lavis sin' "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+End
menu_keys Down Return
check "its other reading chosen from the menu" equals 'li lavis ŝin' "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+z
check "one undo gives the word back" equals 'li lavis sin' "$(window_text "$window")"

# The spell-check, on from the menu: a red wavy underline under the unknown
# word, in the window as the X server shows it.
clear_text
xdotool type --delay 30 'Mi vidas cxiuj'
shot="$harness_work/spelling.png"
red_pixels() {
    import -window "$window" "$shot" &&
        convert "$shot" -crop 735x400+6+19 +repage -fx 'r > 0.6 && r - g > 0.3 && r - b > 0.3' \
            -format '%[fx:round(mean * w * h)]' info:
}
# The wave under a word of five letters is some fifteen red pixels at the
# default font.
has_red() { [[ $(red_pixels) -gt 5 ]] && cp "$shot" "$harness_work/underlined.png"; }
check "no red underline before the spell-check is on" equals 0 "$(red_pixels)"
menu_keys u # Kontroli literumadon
check "the unknown word underlined in red" poll 30 has_red
[[ -z "${VELNORO_E2E_SHOT:-}" ]] || cp "$harness_work/underlined.png" "$VELNORO_E2E_SHOT"
focus "$window"
xdotool key --delay 30 ctrl+End
menu_keys Down Return
check "the suggestion chosen" equals 'Mi vidas ĉiuj' "$(window_text "$window")"
no_red() { [[ $(red_pixels) -eq 0 ]]; }
check "no red underline once the word is right" poll 30 no_red

finish x11-writing-aids
