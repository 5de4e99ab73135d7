#!/usr/bin/env bash
# Runs a command in a Wayland session of its own: a headless sway (no
# screen, no input devices, the pixman renderer, no XWayland) with one
# output of the given size and scale, where every new window floats, as on
# a desktop that does not tile. Stops sway and waits for it before it
# returns the command's exit status.
#   usage: sway-session.sh [--output WIDTHxHEIGHT] [--scale SCALE] -- COMMAND [ARGUMENT...]
#
# sway refuses to run as root. Run as root, this creates a system user of
# its own for the session, runs sway as that user, and removes the user
# again; the command still runs as the caller, who may keep the checkout
# where that user cannot read it (in root's home, say). The command gets
# WAYLAND_DISPLAY (the full path of sway's socket), SWAYSOCK, and an
# XDG_RUNTIME_DIR and a HOME of its own in the session's folder.
set -euo pipefail

output=1366x768
scale=1
while [[ $# -gt 0 && "$1" != "--" ]]; do
    case "$1" in
    --output) output=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done
if [[ $# -lt 2 ]]; then
    echo "usage: $0 [--output WIDTHxHEIGHT] [--scale SCALE] -- COMMAND [ARGUMENT...]" >&2
    exit 2
fi
shift

work=$(mktemp -d)
chmod 755 "$work"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
client_runtime="$work/client-runtime"
mkdir -m 700 "$client_runtime"
as_user=()
user=
session_name=sway-session
# shellcheck source=scripts/lib/session.sh
. "$(dirname "$0")/lib/session.sh"
# Run from the EXIT trap.
# shellcheck disable=SC2317
stop() {
    session_stop_server
    [[ -z "$user" ]] || userdel "$user" 2>/dev/null || true
    rm -rf "$work"
}
session_start stop

if [[ $(id -u) -eq 0 ]]; then
    user="velnoro-wl$$"
    useradd --system --no-create-home --home-dir "$runtime" --shell /usr/sbin/nologin "$user"
    chown "$user" "$runtime"
    as_user=(runuser -u "$user" --)
fi

cat >"$work/config" <<EOF
xwayland disable
output HEADLESS-1 resolution $output scale $scale
for_window [app_id=".*"] floating enable
EOF
chmod 644 "$work/config"

sway_environment=(
    PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" LANG="${LANG:-C.UTF-8}"
)
session_log="$work/sway.log"
"${as_user[@]}" env -i "${sway_environment[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/config" >"$session_log" 2>&1 &
session_server=$!

# sway makes its Wayland socket and its IPC socket once it is ready.
display=
ipc=
# Called by session_wait_for.
# shellcheck disable=SC2317
sockets_made() {
    display=$(cd "$runtime" && find . -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' | head -n1)
    ipc=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s | head -n1)
    [[ -n "$display" && -n "$ipc" ]]
}
session_wait_for sockets_made

session_run env -i PATH="$PATH" HOME="$client_runtime" XDG_RUNTIME_DIR="$client_runtime" \
    LANG="${LANG:-C.UTF-8}" WAYLAND_DISPLAY="$runtime/$display" SWAYSOCK="$ipc" "$@"
