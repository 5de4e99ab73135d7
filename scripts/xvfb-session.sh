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

session_name=xvfb-session
# shellcheck source=scripts/lib/session.sh
. "$(dirname "$0")/lib/session.sh"
work=$(mktemp -d)
# Run from the EXIT trap.
# shellcheck disable=SC2317
stop() {
    session_stop_server
    rm -rf "$work"
}
session_start stop

# The server accepts only clients that know this session's cookie. It reads
# every entry of its file whatever display the entry names.
cookie=$(mcookie)
touch "$work/server-auth" "$work/client-auth"
xauth -q -f "$work/server-auth" add :0 . "$cookie"

session_log="$work/server.log"
# There before the server starts, so that the wait below reads an empty file,
# not one the shell has yet to create.
: >"$work/display"
Xvfb -displayfd 3 -auth "$work/server-auth" -noreset "${server_args[@]}" \
    3>"$work/display" >"$session_log" 2>&1 &
session_server=$!

# Xvfb writes its display number, a whole line, once it accepts connections.
display=
# Called by session_wait_for.
# shellcheck disable=SC2317
display_written() { read -r display <"$work/display"; }
session_wait_for display_written

export DISPLAY=":$display"
export XAUTHORITY="$work/client-auth"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
session_run "$@"
