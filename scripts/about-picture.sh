#!/usr/bin/env bash
# On the display it is given: starts the program, opens its About box from
# the keyboard (Shift+F10, "Pri Velnoro") and writes a picture of the box.
# scripts/screenshot.sh runs it in an X server of its own, at 200 % scale.
#   usage: about-picture.sh PATH-TO-VELNORO OUTPUT.png
# shellcheck source=scripts/lib/picture.sh
. "$(dirname "$0")/lib/picture.sh"
xdotool key shift+F10
about_box() { xdotool search --onlyvisible --name '^Pri Velnoro$' 2>/dev/null | head -n1; }
menu_open() { [[ $(windows_of "$launched" | wc -l) -gt 1 ]]; }
poll 10 menu_open
xdotool key p # Pri Velnoro
has_about_box() { [[ -n "$(about_box)" ]]; }
poll 20 has_about_box
box=$(about_box)
# The box is drawn once its picture holds the key table's letters in black.
drawn() { import -window "$box" "$out" && [[ $(convert "$out" -threshold 50% -format '%[fx:mean]' info:) != 1 ]]; }
poll 10 drawn
echo "wrote $out"
