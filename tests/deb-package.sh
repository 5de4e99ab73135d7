#!/usr/bin/env bash
# Builds the .deb with CPack and checks it without changing what the machine
# has installed: its metadata, lintian's verdict, that apt would install it
# (a simulation), and the program unpacked from it, typed into on the
# display it is given. Only where Velnoro is not installed, and the test runs
# as root, is the package also installed with apt, typed into, and purged
# again; otherwise that part is skipped with a line that says why.
#   usage: deb-package.sh BUILD-DIR VERSION QR-CONTENT [DONATION-ADDRESS]
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
usage="usage: $0 BUILD-DIR VERSION QR-CONTENT [DONATION-ADDRESS]"
build=$(realpath "${1:?$usage}")
version=${2:?$usage}
qr_content=${3:?$usage}
address=${4:-}
letters_test() { # PROGRAM
    bash "$here/e2e/x11-letters.sh" "$1" "$version" "$qr_content" ${address:+"$address"}
}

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
check "Hunspell from the binary (shlibdeps)" grep -Eq "(^|, )libhunspell-[0-9.]+-0(,| |$)" <<<"$depends"
check "the system's Esperanto dictionary" grep -q "myspell-eo" <<<"$depends"
check "recommends Qt's Wayland plugin" equals "qt6-wayland" "$(dpkg-deb -f "$deb" Recommends)"
# Debian's own checker: no error and no warning. Its informational notes
# are printed but do not fail the test.
check "lintian: no errors, no warnings" lintian --tag-display-limit 0 --fail-on error,warning "$deb"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
check "holds the program" grep -qx ./usr/bin/velnoro <<<"$contents"
check "holds the desktop entry" grep -q '^\./usr/share/applications/.*\.desktop$' <<<"$contents"
check "holds the metainfo" grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents"
check "holds the icons" grep -q '^\./usr/share/icons/hicolor/256x256/apps/' <<<"$contents"
check "apt would install it (simulated)" apt-get install -s -q "$deb"

unpacked="$harness_work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
check "the program unpacked from the package types letters" letters_test "$unpacked/usr/bin/velnoro"

installed=$(dpkg-query -W -f='${db:Status-Status} ${Version}' velnoro 2>/dev/null || true)
if [[ "$installed" == installed* ]]; then
    echo "SKIP: installing with apt: Velnoro ${installed#installed } is installed on this machine, and the test leaves it as it is"
elif [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing with apt needs root"
else
    purge() { apt-get purge -y -q velnoro >/dev/null 2>&1; }
    on_exit purge
    check "installs with apt" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
    check "installed version" equals "$version" "$(dpkg-query -W -f='${Version}' velnoro)"
    check "installed program types letters" letters_test /usr/bin/velnoro
    check "purged again" purge
fi

finish deb-package
