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
# shellcheck source=scripts/windows/cache.sh
. "$root/scripts/windows/cache.sh"
triplet=x86_64-w64-mingw32

version=$(dpkg-query -W -f='${source:Version}' libhunspell-dev)
recipe=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
cache_start hunspell-windows "hunspell-$version-$recipe" hunspell "$version"

echo "Building Hunspell for Windows" >&2
(
    cd "$cache_work/src"
    [[ -x configure ]] || autoreconf -fi >"$cache_work/autoreconf.log" 2>&1
    ./configure --host=$triplet --prefix="$cache_prefix" --disable-shared --enable-static \
        --disable-nls --without-ui --without-readline \
        CC=$triplet-gcc-posix CXX=$triplet-g++-posix CXXFLAGS="-O2 -DHUNSPELL_STATIC" \
        >"$cache_work/configure.log" 2>&1 || { tail -n 40 "$cache_work/configure.log" >&2; exit 1; }
    make -C src/hunspell -j"$(nproc)" >"$cache_work/build.log" 2>&1 \
        || { tail -n 40 "$cache_work/build.log" >&2; exit 1; }
    make -C src/hunspell install >"$cache_work/install.log" 2>&1 \
        || { tail -n 30 "$cache_work/install.log" >&2; exit 1; }
    cp COPYING COPYING.LESSER COPYING.MPL "$cache_prefix/" 2>/dev/null || cp COPYING* "$cache_prefix/"
)
cache_finish
