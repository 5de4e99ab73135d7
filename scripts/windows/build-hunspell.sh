#!/usr/bin/env bash
# Builds Hunspell's library for Windows, static, from Debian's own hunspell
# source with mingw-w64, once: the source of the very libhunspell that the
# Linux program links. The result lives in a cache outside the checkout, in
# a folder named by the source version and a hash of this script and the
# toolchain file, so a stale build is never used.
#   usage: scripts/windows/build-hunspell.sh
# Prints the install prefix on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain="$root/cmake/toolchain-mingw-w64-x86_64.cmake"
cache=${VELNORO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velnoro}
triplet=x86_64-w64-mingw32

version=$(dpkg-query -W -f='${source:Version}' libhunspell-dev)
recipe=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
prefix="$cache/hunspell-windows/hunspell-$version-$recipe"

if [[ -f "$prefix/.complete" ]]; then
    echo "Hunspell for Windows is built already: $prefix" >&2
    echo "$prefix"
    exit 0
fi

work="$cache/hunspell-windows/work"
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Fetching Debian's hunspell $version source" >&2
(cd "$work" && bash "$root/scripts/windows/with-deb-src.sh" \
    apt-get source --download-only "hunspell=$version" >&2)
(cd "$work" && dpkg-source --no-check -x hunspell_"${version#*:}".dsc src >&2)

echo "Building Hunspell for Windows" >&2
(
    cd "$work/src"
    [[ -x configure ]] || autoreconf -fi >"$work/autoreconf.log" 2>&1
    ./configure --host=$triplet --prefix="$prefix" --disable-shared --enable-static \
        --disable-nls --without-ui --without-readline \
        CC=$triplet-gcc-posix CXX=$triplet-g++-posix CXXFLAGS="-O2 -DHUNSPELL_STATIC" \
        >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
    make -C src/hunspell -j"$(nproc)" >"$work/build.log" 2>&1 \
        || { tail -n 40 "$work/build.log" >&2; exit 1; }
    make -C src/hunspell install >"$work/install.log" 2>&1 \
        || { tail -n 30 "$work/install.log" >&2; exit 1; }
    cp COPYING COPYING.LESSER COPYING.MPL "$prefix/" 2>/dev/null || cp COPYING* "$prefix/"
)
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
