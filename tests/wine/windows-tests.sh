#!/usr/bin/env bash
# Proves the Windows build on the real executable: its resources, then the
# portable zip and the installer under Wine in a fresh prefix, typed into
# through real X key events and read back through the clipboard.
#   usage: windows-tests.sh BUILD-WINDOWS-DIR
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD-WINDOWS-DIR}")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$build/velnoro-$version-win64.zip"
installer="$build/velnoro-$version-win64.exe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() { # name command...
    local name=$1
    shift
    if "$@" >"$work/out" 2>&1; then
        echo "PASS: $name"
        passes=$((passes + 1))
    else
        echo "FAIL: $name"
        sed 's/^/   | /' "$work/out" | tail -n 40
        failures=$((failures + 1))
    fi
}

# The resources of the executable that was built, read by the same test that
# reads the resource script's compiled form.
unzip -q "$zip" -d "$work/zip"
resources_of_exe() {
    x86_64-w64-mingw32-windres -i "$work/zip/velnoro.exe" -O res -o "$work/velnoro-exe.res" &&
        VELNORO_RES_FILE="$work/velnoro-exe.res" "$root/build-host/tests/tst_winresources"
}
cmake -S "$root" -B "$root/build-host" -DVELNORO_BUILD_TESTS=ON >/dev/null 2>&1
cmake --build "$root/build-host" --target tst_winresources >/dev/null
check "resources of velnoro.exe: icon group, version block, manifest" resources_of_exe

# GUI subsystem: no console window opens with it.
subsystem() { [[ "$(x86_64-w64-mingw32-objdump -p "$work/zip/velnoro.exe")" == *"(Windows GUI)"* ]]; }
check "velnoro.exe is a GUI program" subsystem

# Exactly the DLLs it loads: each import of the program and of the plugins is
# in the zip or is Windows' own, and nothing in the zip goes unused.
dlls_complete() { bash "$here/zip-dlls.sh" "$work/zip"; }
check "the zip holds exactly the DLLs the program loads" dlls_complete
echo "zip: $(du -k "$zip" | cut -f1) KB, installer: $(du -k "$installer" | cut -f1) KB"

check "the zipped program types letters under Wine" \
    bash "$here/wine-session.sh" zip "$work/zip"
check "the installer installs, the program types letters, the uninstaller cleans up" \
    bash "$here/wine-session.sh" installer "$installer"

echo "windows-tests: $passes passed, $failures failed"
[[ $failures -eq 0 ]]
