# The start that scripts/window-picture.sh and scripts/about-picture.sh
# share: the program started on the display they are given, its window
# focused. Sourced, never run, with the script's arguments:
#   PATH-TO-VELNORO OUTPUT.png
# Sets app, out, launched (the program's process) and window.
# shellcheck shell=bash

# shellcheck source=tests/lib/harness.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO OUTPUT.png}")
out=$(realpath -m "${2:?usage: $0 PATH-TO-VELNORO OUTPUT.png}")
export QT_QPA_PLATFORM=xcb

launch "$app"
window=$(window_of "$launched")
focus "$window"
mkdir -p "$(dirname "$out")"
