# The cache of the one-off builds for Windows (Qt, Hunspell), outside the
# checkout: each build in a folder named by what it is built from and how,
# marked complete only once it is whole, so that a stale or half build is
# never used. Sourced, never run.
#
#   cache_start KIND NAME PACKAGE VERSION
#       where KIND's build of NAME goes (sets cache_prefix): if it is there
#       and complete, prints its folder and ends the script; otherwise
#       fetches Debian's source of PACKAGE at VERSION, unpacked into
#       $cache_work/src, and the build goes on
#   cache_finish
#       marks the build complete, clears its work folder, prints its folder
# shellcheck shell=bash

cache_root=${VELNORO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velnoro}
cache_prefix=
cache_work=

cache_start() { # KIND NAME PACKAGE VERSION
    local kind=$1 name=$2 package=$3 version=$4
    cache_prefix="$cache_root/$kind/$name"
    if [[ -f "$cache_prefix/.complete" ]]; then
        echo "$kind is built already: $cache_prefix" >&2
        echo "$cache_prefix"
        exit 0
    fi
    cache_work="$cache_root/$kind/work"
    rm -rf "$cache_work" "$cache_prefix"
    mkdir -p "$cache_work"
    echo "Fetching Debian's $package $version source" >&2
    (cd "$cache_work" && bash "$(dirname "${BASH_SOURCE[0]}")/with-deb-src.sh" \
        apt-get source --download-only "$package=$version" >&2)
    (cd "$cache_work" && dpkg-source --no-check -x "${package}_${version#*:}.dsc" src >&2)
}

cache_finish() {
    touch "$cache_prefix/.complete"
    rm -rf "$cache_work"
    echo "$cache_prefix"
}
