#!/usr/bin/env bash
# Checks scripts/xvfb-session.sh, which every X test runs in: the server
# serves one client after another without resetting in between, the command's
# exit status comes back, and the server is gone when the script returns,
# also when a time-out stops it.
#   usage: xvfb-session.sh
set -uo pipefail
session="$(cd "$(dirname "$0")/.." && pwd)/scripts/xvfb-session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { if eval "$2" >"$work/out" 2>&1; then echo "PASS: $1"; else echo "FAIL: $1"; sed 's/^/   | /' "$work/out" | tail -n 20; failures=$((failures + 1)); fi; }

# A server that resets when its last client leaves clears the root window's
# properties, and drops a client that connects while it resets.
outlives() {
    bash "$session" -screen 0 640x480x24 -nolisten tcp -- sh -c \
        'xprop -root -f VELNORO_PROBE 8s -set VELNORO_PROBE kept && sleep 0.3 && xprop -root VELNORO_PROBE' |
        grep -qx 'VELNORO_PROBE(STRING) = "kept"'
}
check "the server outlives its last client" outlives

exit_status() {
    local status=0
    bash "$session" -screen 0 640x480x24 -nolisten tcp -- sh -c 'exit 3' || status=$?
    [[ $status -eq 3 ]] || { echo "exit status $status"; false; }
}
check "the command's exit status comes back" exit_status

# The display's socket goes with its server.
socket_of() { echo "/tmp/.X11-unix/X${1#:}"; }

gone_after_return() {
    local display
    display=$(bash "$session" -screen 0 640x480x24 -nolisten tcp -- sh -c 'echo "$DISPLAY"')
    [[ -n "$display" && ! -e "$(socket_of "$display")" ]] || { echo "display '$display' still there"; false; }
}
check "the server is gone when it returns" gone_after_return

stopped_by_signal() {
    bash "$session" -screen 0 640x480x24 -nolisten tcp -- sh -c 'echo "$DISPLAY" >"$1"; exec sleep 60' sh \
        "$work/display" &
    local pid=$! status=0 display=
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.1
    done
    display=$(cat "$work/display")
    kill -TERM "$pid"
    local started=$SECONDS
    wait "$pid" || status=$?
    [[ $status -eq 143 ]] || { echo "exit status $status"; false; } || return 1
    ((SECONDS - started < 10)) || { echo "took $((SECONDS - started)) s"; false; } || return 1
    [[ -n "$display" && ! -e "$(socket_of "$display")" ]] || { echo "display '$display' still there"; false; }
}
check "a time-out stops the command and the server at once" stopped_by_signal

echo "xvfb-session: $failures failed"
[[ $failures -eq 0 ]]
