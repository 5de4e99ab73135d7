#!/usr/bin/env bash
# Checks scripts/xvfb-session.sh, which every X test runs in: the server
# serves one client after another without resetting in between, the command's
# exit status comes back, and the server is gone when the script returns,
# also when a time-out stops it.
#   usage: xvfb-session-test.sh
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
session="$here/../scripts/xvfb-session.sh"

in_session() { # COMMAND...
    bash "$session" -screen 0 640x480x24 -nolisten tcp -- "$@"
}

# A server that resets when its last client leaves clears the root window's
# properties, and drops a client that connects while it resets.
outlives() {
    in_session sh -c 'xprop -root -f VELNORO_PROBE 8s -set VELNORO_PROBE kept && sleep 0.3 &&
        xprop -root VELNORO_PROBE' | grep -qx 'VELNORO_PROBE(STRING) = "kept"'
}
check "the server outlives its last client" outlives

exit_status() {
    local status=0
    in_session sh -c 'exit 3' || status=$?
    equals 3 "$status"
}
check "the command's exit status comes back" exit_status

# The display's socket goes with its server.
socket_of() { echo "/tmp/.X11-unix/X${1#:}"; }
display_gone() { # DISPLAY
    [[ -n "$1" && ! -e "$(socket_of "$1")" ]] || { echo "display '$1' still there"; false; }
}

# (The single-quoted $DISPLAY and $1 are the session's, not this script's.)
# shellcheck disable=SC2016
gone_after_return() {
    display_gone "$(in_session sh -c 'echo "$DISPLAY"')"
}
check "the server is gone when it returns" gone_after_return

# shellcheck disable=SC2016
stopped_by_signal() {
    local started status=0 pid
    # Not through in_session: the signal goes to the session script itself.
    bash "$session" -screen 0 640x480x24 -nolisten tcp -- \
        sh -c 'echo "$DISPLAY" >"$1"; exec sleep 60' sh "$harness_work/display" &
    pid=$!
    poll 10 test -s "$harness_work/display" || { echo "the session did not start"; return 1; }
    started=$SECONDS
    kill -TERM "$pid"
    wait "$pid" || status=$?
    equals 143 "$status" || return 1
    ((SECONDS - started < 10)) || { echo "took $((SECONDS - started)) s"; return 1; }
    display_gone "$(cat "$harness_work/display")"
}
check "a time-out stops the command and the server at once" stopped_by_signal

finish xvfb-session
