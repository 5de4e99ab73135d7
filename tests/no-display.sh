#!/usr/bin/env bash
# The program started where there is no graphical desktop: it says so in one
# line, naming what it looked for, and ends with status 1; Qt's own abort
# (status 134, "Reinstalling the application may fix this problem") is not
# what the user sees.
#   usage: no-display.sh PATH-TO-VELNORO
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO}")

# A display number that no server here answers at.
unused_display=:$((500 + RANDOM % 400))
while [[ -e "/tmp/.X11-unix/X${unused_display#:}" ]]; do
    unused_display=:$((500 + RANDOM % 400))
done

says_one_line() { # EXPECTED-WORDS VARIABLE=VALUE...
    local words=$1 status=0 said
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 30 "$app" 2>&1) ||
        status=$?
    printf '%s\n' "$said"
    equals 1 "$status" &&
        equals 1 "$(printf '%s\n' "$said" | wc -l)" &&
        grep -qF -- "$words" <<<"$said" &&
        ! grep -qi "reinstall" <<<"$said"
}

check "no display at all" says_one_line "neither DISPLAY nor WAYLAND_DISPLAY is set"
check "an X display that nobody answers at" says_one_line "DISPLAY=$unused_display" \
    DISPLAY="$unused_display"
check "asked for X11 without a display" says_one_line "neither DISPLAY nor WAYLAND_DISPLAY" \
    QT_QPA_PLATFORM=xcb
check "a Wayland display that nobody answers at" says_one_line "WAYLAND_DISPLAY=velnoro-none" \
    WAYLAND_DISPLAY=velnoro-none XDG_RUNTIME_DIR="$harness_work"

finish no-display
