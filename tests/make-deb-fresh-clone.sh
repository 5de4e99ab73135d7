#!/usr/bin/env bash
# The README's package command on a fresh clone, as a newcomer runs it:
# scripts/make-deb.sh refuses the README's example maintainer and a missing
# one, and with a real one makes the .deb, naming that maintainer.
#   usage: make-deb-fresh-clone.sh SOURCE-DIR
# The clone is of the source's committed history (HEAD), as CI's is.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
src=$(realpath "${1:?usage: $0 SOURCE-DIR}")
clone="$harness_work/clone"
git clone --quiet "$src" "$clone"

refused() { # EXPECTED-TEXT ARGUMENT...
    local text=$1 said status=0
    shift
    said=$(bash "$clone/scripts/make-deb.sh" "$@" 2>&1) || status=$?
    echo "$said"
    [[ $status -eq 2 ]] && grep -qF -- "$text" <<<"$said"
}
check "refuses the README's example maintainer" refused "give your own name and address" \
    'Your Name <you@example.org>'
check "refuses no maintainer" refused "usage:"
check "refuses a maintainer without an address" refused "'Name <address>'" 'Velnoro tests'

maintainer='Velnoro tests <velnoro@example.org>'
deb=$(bash "$clone/scripts/make-deb.sh" "$maintainer" | tail -n1)
check "makes the .deb in build-deb/" test -f "$clone/build-deb/$(basename "$deb")"
check "the package names the maintainer given" equals "$maintainer" "$(dpkg-deb -f "$deb" Maintainer)"
check "it leaves build/ alone" test ! -e "$clone/build"

finish make-deb-fresh-clone
