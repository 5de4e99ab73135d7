#!/usr/bin/env bash
# Makes the Debian package of this source, ready to install: installs what
# is missing, builds the program in build-deb/ and packages it there.
#   usage: scripts/make-deb.sh 'Your Name <you@example.org>'
# The argument is the package's maintainer, as Debian asks every package to
# name one: your own name and address, not the example.
# Writes build-deb/velnoro_<version>_<architecture>.deb and prints its path last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
example='Your Name <you@example.org>'
usage="usage: $0 'Your Name <you@example.org>' (your own name and address)"
maintainer=${1:-}
if [[ $# -ne 1 || -z "$maintainer" ]]; then
    echo "$usage" >&2
    exit 2
fi
if [[ "$maintainer" == "$example" ]]; then
    echo "make-deb.sh: '$example' is the README's example; give your own name and address." >&2
    exit 2
fi
if [[ ! "$maintainer" =~ ^[^\<\>]+\ \<[^\<\>\ ]+@[^\<\>\ ]+\>$ ]]; then
    echo "make-deb.sh: the maintainer is written 'Name <address>', not '$maintainer'." >&2
    exit 2
fi

bash "$root/scripts/install-deps.sh" build package
build="$root/build-deb"
# A folder of its own, always Ninja: a build/ that another generator made
# stays as it is.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELNORO_BUILD_TESTS=OFF \
    "-DVELNORO_CONTACT=$maintainer" >/dev/null
cmake --build "$build" --parallel
rm -f "$build"/velnoro_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/velnoro_*.deb
