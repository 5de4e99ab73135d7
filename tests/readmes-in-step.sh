#!/usr/bin/env bash
# README.md (English) and README.eo.md (Esperanto) say the same things in
# two languages: the same commands, in the same order, and the same key
# table.
#   usage: readmes-in-step.sh SOURCE-DIR
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
src=$(realpath "${1:?usage: $0 SOURCE-DIR}")
english="$src/README.md"
esperanto="$src/README.eo.md"

# The lines of the sh blocks, each without its comment.
commands() { # README
    awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 } inside' "$1" | sed 's/ *#.*$//'
}
# The key table's cells, without its first column (the words "key", "alone"...):
# its head row, F1 to F6, and the two rows after the separator.
key_table() { # README
    grep -E -A3 '^\| [^|]+ \| F1 \| F2 \| F3 \| F4 \| F5 \| F6 \|$' "$1" | grep -v -- '---' | cut -d'|' -f3-
}
has_commands() { [[ $(commands "$1" | grep -c .) -ge 5 ]] || { echo "too few commands in $1"; false; }; }

check "the English README has its commands" has_commands "$english"
check "the same commands in both" equals "$(commands "$english")" "$(commands "$esperanto")"
check "the same key table in both" equals "$(key_table "$english")" "$(key_table "$esperanto")"
check "the key table: F1 to F6, ŝ ĝ ŭ ĵ ĥ ĉ and the capitals" equals \
    " F1 | F2 | F3 | F4 | F5 | F6 |
 ŝ | ĝ | ŭ | ĵ | ĥ | ĉ |
 Ŝ | Ĝ | Ŭ | Ĵ | Ĥ | Ĉ |" "$(key_table "$english")"
check "each links the other" grep -qF '(README.eo.md)' "$english"
check "... and back" grep -qF '(README.md)' "$esperanto"

finish readmes-in-step
