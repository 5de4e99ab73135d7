#!/usr/bin/env bash
# Makes apt find Debian's source packages: adds a deb-src entry beside every
# Debian entry the machine already uses, so no archive address is written
# down here. Does nothing when source packages are already reachable.
#   usage: scripts/windows/enable-deb-src.sh PACKAGE
set -euo pipefail
package=${1:?usage: $0 PACKAGE}
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

apt-cache showsrc "$package" 2>/dev/null | grep -q '^Package:' && exit 0

. /etc/os-release
list=/etc/apt/sources.list.d/velnoro-deb-src.sources
{
    # deb822 files: every stanza of this release's suites, as deb-src.
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" && "$file" != "$list" ]] || continue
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
} | "${sudo[@]}" tee "$list.tmp" >/dev/null
# One-line entries: the same lines as deb-src.
if [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb[[:space:]]' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        | "${sudo[@]}" tee "${list%.sources}.list" >/dev/null || true
fi
"${sudo[@]}" mv "$list.tmp" "$list"
"${sudo[@]}" apt-get update -q
