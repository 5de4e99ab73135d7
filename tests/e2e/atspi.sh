#!/usr/bin/env bash
# The window as a screen reader sees it: the program's accessible tree read
# over AT-SPI by atspi-names.py. Runs on the display and the session bus it
# is given; CTest starts it in scripts/xvfb-session.sh and dbus-run-session.
#   usage: atspi.sh PATH-TO-VELNORO
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO}")
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

launch /usr/libexec/at-spi-bus-launcher --launch-immediately
accessibility_bus_answers() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
poll 10 accessibility_bus_answers
launch "$app"
check "names, descriptions and roles over AT-SPI" /usr/bin/python3 "$here/atspi-names.py" Velnoro
finish atspi
