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
sway=
command=
# The two below run from traps.
# shellcheck disable=SC2317
stop_session() {
    if [[ -n "$sway" ]]; then
        kill "$sway" 2>/dev/null || true
        wait "$sway" 2>/dev/null || true
    fi
    [[ -z "$user" ]] || userdel "$user" 2>/dev/null || true
    rm -rf "$work"
}
# shellcheck disable=SC2317
stop_command() {
    [[ -z "$command" ]] || kill "$command" 2>/dev/null || true
    exit "$1"
}
trap stop_session EXIT
trap 'stop_command 143' TERM
trap 'stop_command 130' INT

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
"${as_user[@]}" env -i "${sway_environment[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/config" >"$work/sway.log" 2>&1 &
sway=$!

# sway makes its Wayland socket and its IPC socket once it is ready.
display=
ipc=
for _ in $(seq 300); do
    display=$(cd "$runtime" && find . -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' | head -n1)
    ipc=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s | head -n1)
    [[ -n "$display" && -n "$ipc" ]] && break
    kill -0 "$sway" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$display" || -z "$ipc" ]]; then
    echo "sway-session: sway did not start:" >&2
    tail -n 20 "$work/sway.log" >&2
    exit 1
fi

env -i PATH="$PATH" HOME="$client_runtime" XDG_RUNTIME_DIR="$client_runtime" \
    LANG="${LANG:-C.UTF-8}" WAYLAND_DISPLAY="$runtime/$display" SWAYSOCK="$ipc" "$@" <&0 &
command=$!
status=0
wait "$command" || status=$?
command=
if [[ $status -ne 0 ]] && ! kill -0 "$sway" 2>/dev/null; then
    echo "sway-session: sway ended before the command did:" >&2
    tail -n 20 "$work/sway.log" >&2
fi
exit "$status"
