# The skeleton that scripts/xvfb-session.sh and scripts/sway-session.sh
# share: a display server of their own, started, waited for, and stopped
# (and waited for again) whatever happens, with a command run on it.
# Sourced, never run. The caller sets session_name, and session_server and
# session_log once it has started its server, and calls session_start first.
#
#   session_start STOP-FUNCTION  traps: STOP-FUNCTION when the script ends;
#                                TERM or INT stop the command too
#   session_stop_server          stops the server and waits until it is gone
#   session_wait_for FUNCTION    calls FUNCTION every tenth of a second until
#                                it succeeds, for up to 30 s while the server
#                                lives; otherwise says so, with the server's
#                                log, and exits 1
#   session_run COMMAND...       runs the command with this script's input,
#                                and exits with its status (saying so when
#                                the server ended first)
# shellcheck shell=bash

session_name=${session_name:-session}
session_server=
session_log=
session_command=

# Run from traps.
# shellcheck disable=SC2317
session_stop_command() {
    [[ -z "$session_command" ]] || kill "$session_command" 2>/dev/null || true
    exit "$1"
}

session_start() {
    # The stop function and the command's stop run from traps.
    # shellcheck disable=SC2064
    trap "$1" EXIT
    trap 'session_stop_command 143' TERM
    trap 'session_stop_command 130' INT
}

# Run from traps.
# shellcheck disable=SC2317
session_stop_server() {
    if [[ -n "$session_server" ]]; then
        kill "$session_server" 2>/dev/null || true
        wait "$session_server" 2>/dev/null || true
    fi
}

session_server_said() {
    tail -n 20 "$session_log" >&2
}

session_wait_for() {
    local _
    for _ in $(seq 300); do
        "$1" && return 0
        kill -0 "$session_server" 2>/dev/null || break
        sleep 0.1
    done
    echo "$session_name: the server did not start:" >&2
    session_server_said
    exit 1
}

session_run() {
    # In the background, so that a signal is handled at once, not once the
    # command has ended; its input is still this script's.
    "$@" <&0 &
    session_command=$!
    local status=0
    wait "$session_command" || status=$?
    session_command=
    if [[ $status -ne 0 ]] && ! kill -0 "$session_server" 2>/dev/null; then
        echo "$session_name: the server ended before the command did:" >&2
        session_server_said
    fi
    exit "$status"
}
