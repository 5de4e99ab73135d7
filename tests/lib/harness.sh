# The one harness of every shell test: checks, polling, clean-up, and the
# real program in a real window. Sourced, never run:
#   . "$(dirname "$0")/lib/harness.sh"
#
#   check NAME COMMAND [ARG...]  runs the command; PASS, or FAIL with the end
#                                of what it printed
#   equals EXPECTED ACTUAL       a command for check: the two are the same
#   poll SECONDS COMMAND [ARG...]  runs the command until it succeeds, every
#                                tenth of a second; fails once time is up
#   finish NAME                  prints the count of failures, and fails if
#                                there was one (a script's last command)
#   on_exit FUNCTION             runs FUNCTION when the script ends
#   launch PROGRAM [ARG...]      starts it in the background, its output in
#                                a log that a failure shows; sets $launched
#   window_of PID                prints the id of its mapped window, once there
#   window_text WINDOW           the whole text of a window's text area, as a
#                                paste elsewhere gets it (X11, clipboard)
#   copy_elsewhere <TEXT         another program copies the text: an X client,
#                                or under Wine the Windows program that
#                                VELNORO_E2E_SET_CLIPBOARD names
#
# The X helpers take the display they are given: a test that needs one runs
# inside scripts/xvfb-session.sh, which CTest puts round it.
# shellcheck shell=bash

set -euo pipefail

harness_work=$(mktemp -d)
harness_failures=0
harness_passes=0
harness_exit_functions=()
harness_pids=()

harness_cleanup() {
    local i
    for ((i = ${#harness_exit_functions[@]} - 1; i >= 0; i--)); do
        "${harness_exit_functions[i]}" || true
    done
    if [[ ${#harness_pids[@]} -gt 0 ]]; then
        kill "${harness_pids[@]}" 2>/dev/null || true
    fi
    rm -rf "$harness_work"
}
trap harness_cleanup EXIT

on_exit() {
    harness_exit_functions+=("$1")
}

check() {
    local name=$1
    shift
    if "$@" >"$harness_work/check.out" 2>&1; then
        echo "PASS: $name"
        harness_passes=$((harness_passes + 1))
    else
        echo "FAIL: $name"
        tail -n 60 "$harness_work/check.out" | sed 's/^/   | /'
        harness_failures=$((harness_failures + 1))
    fi
}

equals() {
    [[ "$1" == "$2" ]] && return 0
    printf 'expected: %q\nactual:   %q\n' "$1" "$2"
    return 1
}

poll() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

finish() {
    echo "$1: $harness_passes passed, $harness_failures failed"
    [[ $harness_failures -eq 0 ]]
}

# What the programs started here printed, for a failure to show.
harness_log="$harness_work/programs.log"
touch "$harness_log"

launch() {
    "$@" >>"$harness_log" 2>&1 &
    launched=$!
    harness_pids+=("$launched")
}

program_said() {
    echo "the program said:"
    tail -n 20 "$harness_log"
}

# The window class of the program under test: Qt names it after the
# executable; under Wine its windows belong to a process of Wine's own, and
# the class carries the .exe.
VELNORO_WINDOW_CLASS=${VELNORO_WINDOW_CLASS:-velnoro}

# Visible top-level windows of a process, or under Wine of the program's class.
windows_of() { # PID
    if [[ "$VELNORO_WINDOW_CLASS" == *.exe ]]; then
        xdotool search --onlyvisible --classname "^${VELNORO_WINDOW_CLASS//./\\.}\$" 2>/dev/null || true
    else
        xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
    fi
}

has_window() { # PID
    [[ -n "$(windows_of "$1")" ]]
}

# A sanitizer build on a busy machine, or Wine, may take a while: up to two
# minutes (a deadline, not a wait: the window is taken as soon as it shows).
window_of() { # PID
    if ! poll 120 has_window "$1"; then
        echo "no window of process $1 appeared" >&2
        program_said >&2
        return 1
    fi
    windows_of "$1" | head -n1
}

# Gives a window the keyboard focus, as a click on it would.
focus() { # WINDOW
    xdotool windowfocus --sync "$1"
}

# The clipboard's text, or nothing (and failure) while nobody offers one.
clipboard_text() {
    timeout 5 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null
}

clipboard_is_not() { # TEXT
    local text
    text=$(clipboard_text) && [[ "$text" != "$1" ]]
}

# Under Wine a text that an X client offers reaches the Windows clipboard
# when Wine's bridge gets round to it: on a busy machine after a paste that
# came later, which then pasted what an earlier X client had offered. A
# Windows writer copies from Windows programs, and so do the tests there:
# the text is on the Windows clipboard before the helper exits. Either way
# the clipboard as X reads it shows that the copy took.
copy_elsewhere() {
    local offered="$harness_work/offered"
    cat >"$offered"
    if [[ -n "${VELNORO_E2E_SET_CLIPBOARD:-}" ]]; then
        "$VELNORO_E2E_SET_CLIPBOARD" <"$offered" || return 1
    else
        xclip -selection clipboard -i <"$offered" >/dev/null 2>&1
    fi
    poll 30 clipboard_begins_as "$offered" ||
        { echo "the copied text never reached the clipboard" >&2; return 1; }
}
clipboard_begins_as() { # FILE
    [[ "$(clipboard_text | head -c 64)" == "$(head -c 64 "$1")" ]]
}

# The clipboard first holds a marker, so that a copy the program has not yet
# made cannot be mistaken for its text.
window_text() { # WINDOW
    local marker="velnoro-test-marker-$RANDOM$RANDOM"
    printf '%s' "$marker" | copy_elsewhere || return 1
    focus "$1"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    # A long text, on a busy machine, may take the program a while to copy.
    if ! poll 120 clipboard_is_not "$marker"; then
        echo "the program never copied its text" >&2
        return 1
    fi
    clipboard_text
}
