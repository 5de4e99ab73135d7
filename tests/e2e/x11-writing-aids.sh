#!/usr/bin/env bash
# What helps a writer without F-keys, in the real program in a real X
# server, used as a writer uses it: typing in the x-system, turned on with its
# shortcut, typos mended on the way; bare text pasted from another program,
# "Ĉapeligi laŭ la vortaro" from the menu, typing on; a marked word's other
# reading chosen from the menu at the caret, both ways; the spell-check
# turned on, its red underline seen in a screenshot, a suggestion chosen, and
# a paragraph of megabytes pasted with it on; the program without its
# dictionary.
#   usage: x11-writing-aids.sh PATH-TO-VELNORO
# With VELNORO_E2E_WINE=1 the path is a launcher of the Windows build under
# Wine, and VELNORO_E2E_SET_CLIPBOARD a launcher of a Windows program that
# copies the texts to paste; VELNORO_E2E_SHOT, if set, names where to keep
# the screenshot with the underline.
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
# A menu that a key opens (Shift+F10: the menu at the caret), then the keys
# that choose from it.
menu_by() { # OPENING-KEY KEY...
    local before
    before=$(windows_of "$pid" | wc -l)
    focus "$window"
    xdotool key "$1"
    shift
    poll 20 window_count_is $((before + 1)) || echo "the menu did not open" >&2
    xdotool key --delay 100 "$@"
    poll 60 window_count_is "$before" || echo "the menu did not close" >&2
}
menu_keys() { menu_by shift+F10 "$@"; }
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

# A writer's hands: a typo mended with Backspace, the x after it; an
# address, whose @ comes after its first x; capitals; the made letter an
# undo step of its own.
xdotool key --delay 30 ctrl+shift+x
xdotool type --delay 30 'Mi mango'
xdotool key --delay 30 BackSpace
xdotool type --delay 30 'xi sxz'
xdotool key --delay 30 BackSpace
xdotool type --delay 30 'atas LINUX: sxako.cxambro@example.com https://example.org/cxefpagxo'
check "typed and mended in the x-system" equals \
    'Mi manĝi ŝatas LINUX: sxako.cxambro@example.com https://example.org/cxefpagxo' \
    "$(window_text "$window")"
clear_text
xdotool type --delay 30 'sxi'
xdotool key --delay 30 ctrl+z
check "one undo after the letter typed after the pair" equals 'ŝ' "$(window_text "$window")"
# A missed hat mended later: the caret back after the c, then the x.
clear_text
xdotool type --delay 30 'ac eti'
xdotool key --delay 30 Home Right Right
xdotool type --delay 30 'x'
check "an x typed back in a word makes the letter" equals 'aĉ eti' "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+z
check "and one undo gives the pair back" equals 'acx eti' "$(window_text "$window")"
xdotool key --delay 30 ctrl+shift+x
clear_text

# Bare text from another program, its hats put back from the dictionary (the
# first use reads the dictionary); typing goes on at the caret.
printf '%s' 'Cu vi povas sangi la pagon cirkau la horo?' | copy_elsewhere
focus "$window"
xdotool key --delay 30 ctrl+v
menu_keys v # Ĉapeligi laŭ la vortaro
focus "$window"
xdotool type --delay 30 ' Jes'
check "hats put back, and typing goes on" equals \
    'Ĉu vi povas ŝanĝi la paĝon ĉirkaŭ la horo? Jes' "$(window_text "$window")"

# A letter in lines, one of them English, pasted: the English line stays as
# it is, and the Esperanto lines around it get their hats.
clear_text
printf '%s\n%s\n%s' 'Saluton!' 'which car should I take' 'Cu vi venos hodiau?' | copy_elsewhere
focus "$window"
xdotool key --delay 30 ctrl+v
menu_keys v
check "an English line stays, the Esperanto around it gets its hats" equals \
    $'Saluton!\nwhich car should I take\nĈu vi venos hodiaŭ?' "$(window_text "$window")"

# A translator's line typed with its access keys marked inside words, and an
# ending on an acronym: the marks stay where they were typed.
clear_text
xdotool type --delay 30 'Konservi ci_ujn, Anstatauigi ci&on au la KD-on'
menu_keys v
check "access keys stay where they stand, the words get their hats" equals \
    'Konservi ĉi_ujn, Anstataŭigi ĉi&on aŭ la KD-on' "$(window_text "$window")"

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

# A reading the dictionary chose offers the word as typed, and the other
# way round: "pagon" became "paĝon", and the menu at it offers "pagon".
clear_text
xdotool type --delay 30 'Mi vidis pagon sin.'
menu_keys v
check "the chosen reading" equals 'Mi vidis paĝon sin.' "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 Home ctrl+Right ctrl+Right Right
menu_keys Down Return
check "the word as typed, chosen from the menu at the marked word" equals \
    'Mi vidis pagon sin.' "$(window_text "$window")"

# Through the marked words from the keyboard: F7 goes to the next one and
# opens the menu of its readings, on from the last to the first; Shift+F7
# goes to the one before.
clear_text
xdotool type --delay 30 'sin kaj ago'
menu_keys v
focus "$window"
xdotool key --delay 30 ctrl+End
menu_by F7 Down Return
check "F7 after the last mark: the first, its reading chosen" equals 'ŝin kaj ago' \
    "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+Home
menu_by shift+F7 Down Return
check "Shift+F7 before the first mark: the last, its reading chosen" equals 'ŝin kaj aĝo' \
    "$(window_text "$window")"

# Text with its hats, pasted, two left out: "mangis" shows that this writer
# leaves hats out, and the words beside "celoj" show it one of those slips.
clear_text
printf '%s' 'Ĉu vi mangis? Kaŝas la enhavon de la elektitaj celoj.' | copy_elsewhere
focus "$window"
xdotool key --delay 30 ctrl+v
menu_keys v
check "text with its hats: the slips left out get theirs" equals \
    'Ĉu vi manĝis? Kaŝas la enhavon de la elektitaj ĉeloj.' "$(window_text "$window")"

# h-system text: a word of the dictionary that no counted text has, and a
# word nothing knows, read by its letters and marked; F7 goes to that mark,
# and its menu gives back the word as typed.
clear_text
xdotool type --delay 30 'Shanghu la jughadreghimon kaj la busho'
menu_keys v
check "h-system pairs read, a word nothing knows too" equals \
    'Ŝanĝu la juĝadreĝimon kaj la buŝo' "$(window_text "$window")"
focus "$window"
xdotool key --delay 30 ctrl+End
menu_by F7 Down Return
check "F7 at the word read by its letters: the word as typed" equals \
    'Ŝanĝu la jughadreghimon kaj la buŝo' "$(window_text "$window")"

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

# A paragraph of a megabyte without a line break, pasted with the
# spell-check on: the window takes keys after it, and closes when asked.
long_paragraph() { printf 'cxiuj vortoj estas ankoraux tie sen linifino %.0s' $(seq 22500); }
long_paragraph | copy_elsewhere
focus "$window"
xdotool key --delay 30 ctrl+a ctrl+v ctrl+End
xdotool type --delay 30 'fi'
ends_with_fi() { [[ "$(window_text "$window")" == *' fi' ]]; }
check "a 1 MB paragraph pasted with the spell-check on, typed after" ends_with_fi
xdotool key --delay 30 ctrl+a BackSpace
gone() { ! kill -0 "$pid" 2>/dev/null; }
/usr/bin/python3 "$here/close-window.py" "$window"
check "the window closes when asked" poll 60 gone

# Without its dictionary (hidden by a mount namespace of the program's own,
# where the machine allows one): the first command says so in a message
# box of its own, the text stays, and the second finds the items saying
# why, with no box again.
if [[ -z "${VELNORO_E2E_WINE:-}" ]] && unshare --mount --map-root-user true 2>/dev/null; then
    mkdir "$harness_work/no-dictionary"
    # shellcheck disable=SC2016 # the inner shell expands them
    launch unshare --mount --map-root-user sh -c \
        'mount --bind "$1" /usr/share/hunspell && exec "$2"' sh "$harness_work/no-dictionary" "$app"
    pid=$launched
    window=$(window_of "$pid")
    focus "$window"
    xdotool type --delay 30 'Cu vi?'
    before=$(windows_of "$pid" | wc -l)
    focus "$window"
    xdotool key shift+F10
    poll 20 window_count_is $((before + 1)) || echo "the menu did not open" >&2
    xdotool key --delay 100 v
    check "no dictionary: a message box says so" poll 20 window_count_is $((before + 1))
    message=$(windows_of "$pid" | grep -vx "$window" | head -n1)
    import -window "$message" "$harness_work/no-dictionary.png" 2>/dev/null || true
    [[ -z "${VELNORO_E2E_NO_DICTIONARY_SHOT:-}" ]] ||
        cp "$harness_work/no-dictionary.png" "$VELNORO_E2E_NO_DICTIONARY_SHOT"
    xdotool key Return
    check "no dictionary: the box closes" poll 20 window_count_is "$before"
    # The item now says why and does nothing: its letter chooses nothing.
    menu_keys v Escape
    check "no dictionary: no box the second time" window_count_is "$before"
    check "no dictionary: the text stays as typed" equals 'Cu vi?' "$(window_text "$window")"
else
    echo "SKIP: the program without its dictionary (no mount namespace here, or Wine)"
fi

finish x11-writing-aids
