#!/usr/bin/env bash
# Installs what is missing, builds the program and the filter program
# velnoro-convert (not their tests), and opens the program's window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target velnoro velnoro-convert

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Built $root/build/app/velnoro, but there is no graphical display to open it on." >&2
    echo "Run it from a desktop session, or see it under Xvfb: bash scripts/screenshot.sh" >&2
    exit 1
fi
exec "$root/build/app/velnoro"
