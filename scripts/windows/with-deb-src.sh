#!/usr/bin/env bash
# Runs a command with Debian's source packages reachable through apt, and
# leaves the machine's apt sources as it found them.
#   usage: scripts/windows/with-deb-src.sh COMMAND [ARGUMENT...]
#
# This writes to the machine's apt sources, as root (or through sudo): when
# no deb-src entry is there yet, it adds one beside every Debian entry the
# machine already uses, so that no archive address is written down here, in
# /etc/apt/sources.list.d/velnoro-deb-src.sources (and .list for one-line
# entries), and runs apt-get update. Once the command has ended, those files
# go again and apt-get update runs once more. Where source packages are
# reachable already, it only runs the command.
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
deb822=/etc/apt/sources.list.d/velnoro-deb-src.sources
one_line=/etc/apt/sources.list.d/velnoro-deb-src.list

# shellcheck disable=SC2016 # $(CREATED_BY) is apt's field, not the shell's
if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources ||
    [[ -e "$deb822" || -e "$one_line" ]]; then
    exec "$@"
fi

remove_entries() {
    echo "with-deb-src: removing the deb-src entries from /etc/apt/sources.list.d" >&2
    "${sudo[@]}" rm -f "$deb822" "$one_line" "$deb822.tmp"
    "${sudo[@]}" apt-get update -q >&2 || true
}
trap remove_entries EXIT

echo "with-deb-src: adding deb-src entries to /etc/apt/sources.list.d for the time of: $*" >&2
. /etc/os-release
{
    # deb822 files: every stanza of this release's suites, as deb-src.
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" && "$file" != "$deb822" ]] || continue
        awk -v codename="$VERSION_CODENAME" '
            function flush() {
                if (stanza != "" && debian && suites) {
                    print stanza
                }
                stanza = ""; debian = 0; suites = 0
            }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { if ($0 ~ /(^|[[:space:]])deb([[:space:]]|$)/) debian = 1
                        stanza = stanza "Types: deb-src\n"; next }
            /^Suites:/ { if (index($0, codename)) suites = 1 }
            { stanza = stanza $0 "\n" }
            END { flush() }
        ' "$file"
    done
} | "${sudo[@]}" tee "$deb822.tmp" >/dev/null
# One-line entries: the same lines as deb-src.
if [[ -f /etc/apt/sources.list ]] && grep -qE '^deb[[:space:]]' /etc/apt/sources.list; then
    grep -E '^deb[[:space:]]' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        "${sudo[@]}" tee "$one_line" >/dev/null
fi
"${sudo[@]}" mv "$deb822.tmp" "$deb822"
"${sudo[@]}" apt-get update -q >&2
"$@"
