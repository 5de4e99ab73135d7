#!/usr/bin/env bash
# The real program on desktops as writers have them: a window manager
# (openbox) on a large screen and on small laptop screens, and once with the
# GNOME way of setting fonts (Qt's gtk3 platform theme, an 11 pt GTK font).
# Checks the window's frame against the screen as the X server reports it.
# Each desktop is an X server of its own, at its own size.
#   usage: x11-desktop.sh PATH-TO-VELNORO [SCREENSHOT-FOLDER]
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO [SCREENSHOT-FOLDER]}")
shots=${2:-}
[[ -z "$shots" ]] || mkdir -p "$shots"

desktop() { # SCREEN-SIZE NAME [VARIABLE=VALUE...]: prints what desktop-window.sh prints
    local size=$1 name=$2
    shift 2
    env "$@" bash "$here/../../scripts/xvfb-session.sh" -screen 0 "${size}x24" -nolisten tcp -- \
        bash "$here/desktop-window.sh" "$app" "${shots:+$shots/$name.png}"
}
on_screen() { # SCREEN-SIZE FRAME...
    local width=${1%x*} height=${1#*x} left top right bottom
    read -r left top right bottom _ <<<"$2"
    [[ $left -ge 0 && $top -ge 0 && $right -le $width && $bottom -le $height ]] ||
        { echo "frame $left,$top to $right,$bottom on a ${1} screen"; false; }
}

# The stored place and size hold exactly where they fit.
result=$(desktop 1600x1400 large)
read -r left top _ _ width height <<<"$result"
check "1600x1400: frame's corner at the stored place" equals "280 111" "$left $top"
check "1600x1400: client area at the stored size" equals "745 696" "$width $height"

for size in 1366x768 1024x600; do
    result=$(desktop "$size" "laptop-$size")
    check "$size: the whole frame is on screen" on_screen "$size" "$result"
    read -r _ _ _ _ width _ <<<"$result"
    check "$size: the width kept" equals 745 "$width"
done

# The font GNOME users get: the notice needs more room and gets it, and the
# window still fits a laptop's screen.
config="$harness_work/config"
mkdir -p "$config/gtk-3.0"
printf '[Settings]\ngtk-font-name=DejaVu Sans 11\n' >"$config/gtk-3.0/settings.ini"
result=$(desktop 1366x768 gtk-11pt XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=gtk3)
check "gtk3, 11 pt: the whole frame is on screen" on_screen 1366x768 "$result"
read -r _ _ _ _ width _ <<<"$result"
wider() { [[ $1 -gt 745 ]] || { echo "width $1"; false; }; }
check "gtk3, 11 pt: the window widened for the notice" wider "$width"

finish x11-desktop
