#!/usr/bin/env bash
# Builds the .deb with CPack, checks its metadata, installs it with apt, runs
# the end-to-end test against the installed program, and removes it again.
#   usage: deb-package.sh BUILD-DIR VERSION
# Installing needs root; without it the test is skipped (exit 77).
set -uo pipefail
build=$(realpath "${1:?usage: $0 BUILD-DIR VERSION}")
version=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
work=$(mktemp -d)
was_installed=$(dpkg-query -W -f='${db:Status-Status}' velnoro 2>/dev/null || true)
cleanup() {
    [[ "$was_installed" == installed ]] || apt-get purge -y -q velnoro >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() { if eval "$2" >"$work/out" 2>&1; then echo "PASS: $1"; else echo "FAIL: $1"; sed 's/^/   | /' "$work/out" | tail -n 30; failures=$((failures + 1)); fi; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/velnoro_*.deb)
echo "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
check "file name carries the version" '[[ "$(basename "$deb")" == velnoro_${version}_*.deb ]]'
check "dependencies from the binary (shlibdeps)" \
    'grep -Eq "libqt6widgets6 \(>= [0-9]" <<<"$depends" && grep -Eq "libc6 \(>= " <<<"$depends"'
check "the platform plugins the window needs" 'grep -q "qt6-qpa-plugins" <<<"$depends"'
# Debian's own checker: no error and no warning. Its informational notes
# are printed but do not fail the test.
check "lintian: no errors, no warnings" \
    'lintian --tag-display-limit 0 --fail-on error,warning "$deb"'
check "installs with apt" 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "$deb"'
check "installed version" '[[ "$(dpkg-query -W -f="\${Version}" velnoro)" == "$version" ]]'
check "installed files" 'dpkg -L velnoro | grep -qx /usr/bin/velnoro && dpkg -L velnoro | grep -q "^/usr/share/applications/.*\.desktop$" && dpkg -L velnoro | grep -q "^/usr/share/metainfo/.*\.metainfo\.xml$" && dpkg -L velnoro | grep -q "^/usr/share/icons/hicolor/256x256/apps/"'
check "installed program types letters" 'bash "$here/e2e/x11-letters.sh" /usr/bin/velnoro'

echo "deb-package: $failures failed"
[[ $failures -eq 0 ]]
