#!/usr/bin/env bash
# The web page, the contact and the screenshot's address are build settings
# with no default: the project owns none of them. Without them the
# AppStream metainfo, the Debian copyright file and the manual page leave
# their fields out (and the metainfo validates with the network checks on);
# with them, here from a domain kept for examples, the fields are there.
#   usage: package-settings.sh SOURCE-DIR [GENERATOR]
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
src=$(realpath "${1:?usage: $0 SOURCE-DIR [GENERATOR]}")
generator=()
[[ -z "${2:-}" ]] || generator=(-G "$2")

configure() { # FOLDER CMAKE-ARGS...
    local folder="$harness_work/$1"
    shift
    cmake -S "$src" -B "$folder" "${generator[@]}" -DVELNORO_BUILD_TESTS=OFF "$@" >/dev/null
}
configure plain
configure given -DVELNORO_HOMEPAGE=https://velnoro.example.org/ \
    "-DVELNORO_CONTACT=Velnoro tests <velnoro@example.org>" \
    -DVELNORO_SCREENSHOT_URL=https://velnoro.example.org/screenshot.png
metainfo() { echo "$harness_work/$1/app/org.velnoro.velnoro.metainfo.xml"; }
lacks() { # FILE TEXT
    ! grep -qF "$2" "$1" || { echo "$1 holds $2"; false; }
}

check "no web page: none in the metainfo" lacks "$(metainfo plain)" "<url"
check "no screenshot: none in the metainfo" lacks "$(metainfo plain)" "<screenshot"
check "no contact or web page: none in the copyright file" lacks "$harness_work/plain/copyright" "Upstream-Contact"
check "no web page: no Source in the copyright file" lacks "$harness_work/plain/copyright" "Source:"
check "no web page: no SEE ALSO in the manual page" lacks "$harness_work/plain/velnoro.1" "SEE ALSO"
check "no contact: no Debian changelog to name a maintainer" test ! -e "$harness_work/plain/changelog"
# Without --no-net: a metainfo that names no address needs no network.
check "appstreamcli validate, network checks on" appstreamcli validate --pedantic "$(metainfo plain)"

check "the web page in the metainfo" grep -qF '<url type="homepage">https://velnoro.example.org/</url>' \
    "$(metainfo given)"
check "the screenshot in the metainfo" grep -qF '<image>https://velnoro.example.org/screenshot.png</image>' \
    "$(metainfo given)"
check "the metainfo validates" appstreamcli validate --no-net --pedantic "$(metainfo given)"
check "the contact in the copyright file" grep -qx 'Upstream-Contact: Velnoro tests <velnoro@example.org>' \
    "$harness_work/given/copyright"
check "the web page as the copyright file's Source" grep -qx 'Source: https://velnoro.example.org/' \
    "$harness_work/given/copyright"
check "the web page in the manual page" grep -qx 'https://velnoro.example.org/' "$harness_work/given/velnoro.1"
check "the maintainer in the Debian changelog" grep -q '^ -- Velnoro tests <velnoro@example.org>  ' \
    "$harness_work/given/changelog"

finish package-settings
