#!/usr/bin/env bash
# On the display it is given: starts the program, types a line of Esperanto
# into it through real key events, as a writer would, and writes a picture
# of its window. scripts/screenshot.sh runs it in an X server of its own.
#   usage: window-picture.sh PATH-TO-VELNORO OUTPUT.png
# shellcheck source=scripts/lib/picture.sh
. "$(dirname "$0")/lib/picture.sh"
# "Ĉu vi ŝatas ĝin? Ĵaŭdon ĥoro kantos."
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
# The picture once the program has taken every key: its text reads back
# whole. Reading it selected it all; the picture waits until the selection's
# highlight (Fusion's, #308cc6) has gone again.
typed() { [[ "$(window_text "$window")" == "Ĉu vi ŝatas ĝin? Ĵaŭdon ĥoro kantos." ]]; }
poll 10 typed
xdotool key ctrl+End
picture_without_selection() {
    import -window "$window" "$out" &&
        ! convert "$out" -format %c histogram:info: | grep -qi '#308CC6'
}
poll 10 picture_without_selection
echo "wrote $out"
