#!/usr/bin/env bash
# Runs a command in an X server of its own (Xvfb) and stops that server, and
# waits until it is gone, before it returns the command's exit status.
#   usage: xvfb-session.sh [XVFB-ARGUMENT...] -- COMMAND [ARGUMENT...]
#
# Not xvfb-run --auto-servernum: that picks a display by its lock file alone
# and does not wait for its server to end, so a session that starts just as
# the last one ends can get a display whose server then goes away. Here the
# server picks a display on which it holds every socket (-displayfd), and
# the next session starts only after this server has exited.
#
# The server never resets (-noreset). By default Xvfb resets when its last
# client leaves, and drops any client whose connection it has not yet
# answered: a program started just as xdpyinfo (or an earlier program) ends
# then dies with "could not connect to display".
set -euo pipefail

server_args=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
    server_args+=("$1")
    shift
done
if [[ $# -lt 2 ]]; then
    echo "usage: $0 [XVFB-ARGUMENT...] -- COMMAND [ARGUMENT...]" >&2
    exit 2
fi
shift

work=$(mktemp -d)
server=
command=
# The two below run from traps.
# shellcheck disable=SC2317
stop_server() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
# Stopped from outside (a test's time-out), it stops the command too.
# shellcheck disable=SC2317
stop_command() {
    [[ -z "$command" ]] || kill "$command" 2>/dev/null || true
    exit "$1"
}
trap stop_server EXIT
trap 'stop_command 143' TERM
trap 'stop_command 130' INT

# The server accepts only clients that know this session's cookie. It reads
# every entry of its file whatever display the entry names.
cookie=$(mcookie)
touch "$work/server-auth" "$work/client-auth"
xauth -q -f "$work/server-auth" add :0 . "$cookie"

Xvfb -displayfd 3 -auth "$work/server-auth" -noreset "${server_args[@]}" \
    3>"$work/display" >"$work/server.log" 2>&1 &
server=$!

# Xvfb writes its display number, a whole line, once it accepts connections.
display=
for _ in $(seq 300); do
    read -r display <"$work/display" && break
    display=
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$display" ]]; then
    echo "xvfb-session: Xvfb did not start:" >&2
    tail -n 20 "$work/server.log" >&2
    exit 1
fi

export DISPLAY=":$display"
export XAUTHORITY="$work/client-auth"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

# In the background, so that a signal is handled at once, not once the
# command has ended; its input is still this script's.
"$@" <&0 &
command=$!
status=0
wait "$command" || status=$?
command=
if [[ $status -ne 0 ]] && ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb-session: the X server ended before the command did:" >&2
    tail -n 20 "$work/server.log" >&2
fi
exit "$status"
