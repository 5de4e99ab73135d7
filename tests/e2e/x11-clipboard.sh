#!/usr/bin/env bash
# Copying out, then closing. Without a clipboard manager the X11 clipboard
# goes with the program that copied; with one running (Debian's
# xfce4-clipman, as on an Xfce desktop; GNOME and KDE keep it themselves),
# text copied with "Kopii ĉion" can still be pasted once the window is closed
# the ordinary way (Alt+F4 under openbox). Runs on the display and the
# session bus it is given.
#   usage: x11-clipboard.sh PATH-TO-VELNORO
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO}")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

launch openbox --sm-disable
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 10 window_manager_runs

clipboard_holds() { [[ "$(clipboard_text)" == "$1" ]]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
menu_open() { [[ $(windows_of "$1" | wc -l) -gt 1 ]]; }

# Types "saluton ĉiuj" into a new window, copies it all from the context
# menu, and closes the window with Alt+F4.
copy_then_close() {
    local pid window status=0
    launch "$app"
    pid=$launched
    window=$(window_of "$pid")
    focus "$window"
    xdotool type --delay 30 'saluton '
    xdotool key F6
    xdotool type --delay 30 'iuj'
    # Another program's text first, seen on the clipboard before the copy:
    # xclip takes the clipboard in the background, and on a busy machine
    # took it after the copy it was to come before.
    printf 'malnova' | copy_elsewhere || return 1
    xdotool mousemove --window "$window" 300 200 click 3
    poll 60 menu_open "$pid" || { echo "the menu did not open"; return 1; }
    xdotool key o # Kopii ĉi&on
    poll 60 clipboard_holds 'saluton ĉiuj' || { echo "Kopii ĉion copied nothing"; return 1; }
    focus "$window"
    xdotool key alt+F4
    poll 60 has_ended "$pid" || { echo "Alt+F4 did not end the program"; return 1; }
    wait "$pid" || status=$?
    equals 0 "$status"
}

check "without a clipboard manager: copy, then close" copy_then_close
check "without a clipboard manager the copied text goes with the window" equals "" \
    "$(clipboard_text || true)"

launch xfce4-clipman
clipman_runs() { xdotool search --classname '^xfce4-clipman$' >/dev/null 2>&1; }
check "xfce4-clipman runs" poll 30 clipman_runs
check "with xfce4-clipman: copy, then close" copy_then_close
check "with xfce4-clipman the copied text outlives the window" equals 'saluton ĉiuj' \
    "$(clipboard_text)"

finish x11-clipboard
