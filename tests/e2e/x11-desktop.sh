#!/usr/bin/env bash
# The real program on desktops as writers have them: a window manager
# (openbox) on a large screen and on small laptop screens, and once with the
# GNOME way of setting fonts (Qt's gtk3 platform theme, an 11 pt GTK font).
# Checks the window's frame against the screen as the X server reports it.
#   usage: x11-desktop.sh PATH-TO-VELNORO [SCREENSHOT-FOLDER]
set -euo pipefail

app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO [SCREENSHOT-FOLDER]}")
shots=${2:-}

# One run: its own Xvfb at the given size, openbox, the program. Prints
# "frame-left frame-top frame-right frame-bottom client-width client-height".
if [[ -z "${VELNORO_DESKTOP_RUN:-}" ]]; then
    failures=0
    check() { # name expected actual
        if [[ "$2" == "$3" ]]; then
            echo "PASS: $1"
        else
            echo "FAIL: $1"
            echo "   expected: $2"
            echo "   actual:   $3"
            failures=$((failures + 1))
        fi
    }
    run() { # screen-size name [env...]
        local size=$1 name=$2
        shift 2
        env VELNORO_DESKTOP_RUN=1 VELNORO_SHOT="${shots:+$shots/$name.png}" "$@" \
            bash "$(dirname "$0")/../../scripts/xvfb-session.sh" -screen 0 "${size}x24" -nolisten tcp -- \
            bash "$0" "$app"
    }
    on_screen() { # screen-size frame...
        local width=${1%x*} height=${1#*x}
        read -r left top right bottom _ <<<"$2"
        [[ $left -ge 0 && $top -ge 0 && $right -le $width && $bottom -le $height ]] \
            && echo yes || echo "no: frame $left,$top to $right,$bottom"
    }

    [[ -n "$shots" ]] && mkdir -p "$shots"
    # The stored place and size hold exactly where they fit.
    result=$(run 1600x1400 large)
    read -r left top _ _ width height <<<"$result"
    check "1600x1400: frame's corner at the stored place" "280 111" "$left $top"
    check "1600x1400: client area at the stored size" "745 696" "$width $height"

    for size in 1366x768 1024x600; do
        result=$(run "$size" "laptop-$size")
        check "$size: the whole frame is on screen" yes "$(on_screen "$size" "$result")"
        read -r left _ _ _ width _ <<<"$result"
        check "$size: the width kept" "745" "$width"
    done

    # The font GNOME users get: the notice needs more room and gets it, and
    # the window still fits a laptop's screen.
    config=$(mktemp -d)
    trap 'rm -rf "$config"' EXIT
    mkdir -p "$config/gtk-3.0"
    printf '[Settings]\ngtk-font-name=DejaVu Sans 11\n' >"$config/gtk-3.0/settings.ini"
    result=$(run 1366x768 gtk-11pt XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=gtk3)
    check "gtk3, 11 pt: the whole frame is on screen" yes "$(on_screen 1366x768 "$result")"
    read -r _ _ _ _ width _ <<<"$result"
    check "gtk3, 11 pt: the window widened for the notice" yes \
        "$([[ $width -gt 745 ]] && echo yes || echo "no, $width")"

    echo "x11-desktop: $failures failed"
    [[ $failures -eq 0 ]]
    exit
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# As on a desktop, the window manager runs before the program starts.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
sleep 0.5
"$app" >/dev/null 2>&1 &
program=$!
trap 'kill $program $wm 2>/dev/null || true' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velnoro v 2\.0$' 2>/dev/null \
    | head -n1 || true)
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 1 # the program's own correction once the frame is known

geometry=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$geometry"; }
x=$(field 'Absolute upper-left X')
y=$(field 'Absolute upper-left Y')
width=$(field 'Width')
height=$(field 'Height')
# left, right, top, bottom
read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[[ -n "${VELNORO_SHOT:-}" ]] && import -window root "$VELNORO_SHOT"
echo "$((x - fl)) $((y - ft)) $((x + width + fr)) $((y + height + fb)) $width $height"
