#!/usr/bin/env bash
# Builds the .deb with CPack, checks its metadata and lintian's verdict,
# installs it with apt, types into the installed program on the display it
# is given, and removes the package again.
#   usage: deb-package.sh BUILD-DIR VERSION QR-CONTENT [DONATION-ADDRESS]
# Installing needs root; without it the test is skipped (exit 77).
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
usage="usage: $0 BUILD-DIR VERSION QR-CONTENT [DONATION-ADDRESS]"
build=$(realpath "${1:?$usage}")
version=${2:?$usage}
qr_content=${3:?$usage}
address=${4:-}
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
was_installed=$(dpkg-query -W -f='${db:Status-Status}' velnoro 2>/dev/null || true)
remove_package() {
    [[ "$was_installed" == installed ]] || apt-get purge -y -q velnoro >/dev/null 2>&1
}
on_exit remove_package

# Without a contact there is no maintainer to name, and cpack says so.
no_maintainer_refused() {
    local said
    ! said=$(cd "$build" && cpack -G DEB -B "$harness_work/nameless" -D CPACK_PACKAGE_CONTACT= 2>&1) &&
        grep -qF "must name its maintainer" <<<"$said" && grep -qF "VELNORO_CONTACT" <<<"$said"
}
check "without a contact, cpack refuses the .deb and says why" no_maintainer_refused

(cd "$build" && cpack -G DEB -B "$harness_work" >"$harness_work/cpack.log" 2>&1) ||
    { cat "$harness_work/cpack.log"; exit 1; }
deb=$(ls "$harness_work"/velnoro_*.deb)
echo "built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)

check "file name carries the version" equals "velnoro_${version}_$(dpkg --print-architecture).deb" \
    "$(basename "$deb")"
check "libraries from the binary (shlibdeps)" grep -Eq "libqt6widgets6 \(>= [0-9]" <<<"$depends"
check "the C library from the binary (shlibdeps)" grep -Eq "libc6 \(>= " <<<"$depends"
check "the platform plugins the window needs" grep -q "qt6-qpa-plugins" <<<"$depends"
check "recommends Qt's Wayland plugin" equals "qt6-wayland" "$(dpkg-deb -f "$deb" Recommends)"
# Debian's own checker: no error and no warning. Its informational notes
# are printed but do not fail the test.
check "lintian: no errors, no warnings" lintian --tag-display-limit 0 --fail-on error,warning "$deb"
check "installs with apt" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "$deb"
check "installed version" equals "$version" "$(dpkg-query -W -f='${Version}' velnoro)"
installed=$(dpkg -L velnoro 2>/dev/null || true)
check "installs the program" grep -qx /usr/bin/velnoro <<<"$installed"
check "installs the desktop entry" grep -q '^/usr/share/applications/.*\.desktop$' <<<"$installed"
check "installs the metainfo" grep -q '^/usr/share/metainfo/.*\.metainfo\.xml$' <<<"$installed"
check "installs the icons" grep -q '^/usr/share/icons/hicolor/256x256/apps/' <<<"$installed"
check "installed program types letters" bash "$here/e2e/x11-letters.sh" /usr/bin/velnoro "$version" "$qr_content" \
    ${address:+"$address"}

finish deb-package
