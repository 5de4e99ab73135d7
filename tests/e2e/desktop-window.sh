#!/usr/bin/env bash
# One desktop of x11-desktop.sh: openbox on the display it is given, then
# the program, as a writer starts it. Prints the window's frame and client
# size once all of the frame is on the screen, or after 15 s if it never is:
#   FRAME-LEFT FRAME-TOP FRAME-RIGHT FRAME-BOTTOM CLIENT-WIDTH CLIENT-HEIGHT
#   usage: desktop-window.sh PATH-TO-VELNORO [SCREENSHOT.png]
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO [SCREENSHOT.png]}")
shot=${2:-}

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# As on a desktop, the window manager runs before the program starts.
launch openbox --sm-disable
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 10 window_manager_runs

launch "$app"
window=$(window_of "$launched")

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
frame() {
    local geometry x y width height left right top bottom
    geometry=$(xwininfo -id "$window")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
    width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
    height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom)) $width $height"
}
# The frame is known once the window manager has framed the window; the
# program then corrects its place and size.
frame_on_screen() {
    local result
    result=$(frame 2>/dev/null) || return 1
    read -r l t r b _ <<<"$result"
    [[ -n "$b" && $l -ge 0 && $t -ge 0 && $r -le $screen_width && $b -le $screen_height ]]
}
poll 15 frame_on_screen || true
[[ -z "$shot" ]] || import -window root "$shot"
frame
