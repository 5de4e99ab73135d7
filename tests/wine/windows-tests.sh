#!/usr/bin/env bash
# Proves the Windows build on the real executable: its resources, then the
# portable zip and the installer under Wine in a fresh prefix and a fresh
# Xvfb each, typed into through real X key events and read back through the
# clipboard.
#   usage: windows-tests.sh BUILD-WINDOWS-DIR TST-WINRESOURCES TST-STOREDREADINGS
# TST-WINRESOURCES and TST-STOREDREADINGS are the resource test and the
# stored readings' test of a native build of the same source.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
usage="usage: $0 BUILD-WINDOWS-DIR TST-WINRESOURCES TST-STOREDREADINGS"
build=$(realpath "${1:?$usage}")
resource_test=$(realpath "${2:?$usage}")
readings_test=$(realpath "${3:?$usage}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
address=$(sed -n 's/^VELNORO_DONATION_ADDRESS:STRING=//p' "$build/CMakeCache.txt")
# What the build drew into the notice's QR picture, read back from the picture.
qr_content=$(zbarimg --raw -q "$build/tools/donation/donation-qr.png" | head -n1)
zip="$build/velnoro-$version-win64.zip"
installer="$build/velnoro-$version-win64.exe"
unpacked="$harness_work/zip"
unzip -q "$zip" -d "$unpacked"

# The resources of the executable that was built, read by the same test that
# reads the resource script's compiled form.
resources_of_exe() {
    x86_64-w64-mingw32-windres -i "$unpacked/velnoro.exe" -O res -o "$harness_work/velnoro-exe.res" &&
        VELNORO_RES_FILE="$harness_work/velnoro-exe.res" "$resource_test"
}
check "resources of velnoro.exe: icon group, version block, manifest" resources_of_exe

# GUI subsystem: no console window opens with it.
check "velnoro.exe is a GUI program" grep -qF "(Windows GUI)" \
    <<<"$(x86_64-w64-mingw32-objdump -p "$unpacked/velnoro.exe")"
# The filter program beside it is a console program, for pipes and scripts.
check "velnoro-convert.exe is a console program" grep -qF "(Windows CUI)" \
    <<<"$(x86_64-w64-mingw32-objdump -p "$unpacked/velnoro-convert.exe")"
# It links the text engine alone, which needs no window.
check "velnoro-convert.exe imports no Qt GUI or Widgets" equals "" \
    "$(x86_64-w64-mingw32-objdump -p "$unpacked/velnoro-convert.exe" | grep -E 'DLL Name: Qt6(Gui|Widgets)' || true)"
check "the zip holds no DLL that nothing loads" bash "$here/zip-dlls.sh" "$unpacked"
check "the zip holds the licences" bash "$here/licences.sh" "$unpacked"
# The hats read the words of counted text from the readings worked out at
# build time, made with the native build's dictionary: they are used only if
# the dictionary the zip carries reads as that one.
check "the zip's dictionary is the one the stored readings were worked out with" \
    env VELNORO_PACKAGED_DICTIONARY="$unpacked/dictionaries" "$readings_test" \
    packagedDictionaryFitsTheTable
echo "zip: $(du -k "$zip" | cut -f1) KB, installer: $(du -k "$installer" | cut -f1) KB"

in_wine_session() { # MODE TARGET
    VELNORO_SET_CLIPBOARD_EXE="$build/tests/wine/set-clipboard.exe" \
        bash "$here/../../scripts/xvfb-session.sh" -screen 0 1600x1400x24 -nolisten tcp -- \
        bash "$here/wine-session.sh" "$1" "$2" "$version" "$qr_content" ${address:+"$address"}
}
check "the zipped program types letters under Wine" in_wine_session zip "$unpacked"
check "the installer installs, the program types letters, the uninstaller cleans up" \
    in_wine_session installer "$installer"

finish windows-tests
