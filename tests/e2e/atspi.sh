#!/usr/bin/env bash
# The window as a screen reader sees it: the program under Xvfb with its own
# session bus and AT-SPI bus, its accessible tree read by atspi-names.py.
#   usage: atspi.sh PATH-TO-VELNORO
set -euo pipefail
app=$(realpath "${1:?usage: $0 PATH-TO-VELNORO}")
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${VELNORO_ATSPI_INSIDE:-}" ]]; then
    export VELNORO_ATSPI_INSIDE=1
    exec bash "$here/../../scripts/xvfb-session.sh" -screen 0 1280x1024x24 -nolisten tcp -- \
        dbus-run-session -- bash "$0" "$app"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The X server answers before anything is started on it.
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
"$app" >/dev/null 2>&1 &
program=$!
trap 'kill $program $bus 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/atspi-names.py" Velnoro
