#!/usr/bin/env bash
# Velnoro for 64-bit Windows, built here: installs what is missing, builds Qt
# for Windows once (cached outside the checkout), cross-builds the program,
# packages the portable zip and the installer, and tests both under Wine.
#   usage: scripts/build-windows.sh
# Writes build-windows/velnoro-<version>-win64.zip and .exe.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build windows

started=$SECONDS
qt=$(bash "$root/scripts/windows/build-qt.sh" | tail -n1)
echo "Qt for Windows: $qt ($((SECONDS - started)) s)"
started=$SECONDS
hunspell=$(bash "$root/scripts/windows/build-hunspell.sh" | tail -n1)
echo "Hunspell for Windows: $hunspell ($((SECONDS - started)) s)"

# The build-time tools (address check, QR drawing, the stored readings) run
# here, so they come from a native build of the same source, and so does the
# test that reads the executable's resources back.
started=$SECONDS
cmake -S "$root" -B "$root/build-host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVELNORO_BUILD_TESTS=ON >/dev/null
cmake --build "$root/build-host" --target velnoro-check-address velnoro-make-qr \
    velnoro-make-stored-readings tst_winresources tst_storedreadings

cmake -S "$root" -B "$root/build-windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64-x86_64.cmake" \
    -DVELNORO_BUILD_TESTS=OFF \
    -DVELNORO_HUNSPELL_DIR="$hunspell" \
    -DVELNORO_HOST_TOOLS_DIR="$root/build-host/tools/donation" \
    -DVELNORO_HOST_BUILD_DIR="$root/build-host" \
    -DVELNORO_QT_SOURCE_VERSION="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
cmake --build "$root/build-windows" --parallel
(cd "$root/build-windows" && cpack -G "ZIP;NSIS")
echo "cross-build and packages: $((SECONDS - started)) s"

started=$SECONDS
status=0
# A copy of the output for its last line; tee must not reopen our own output
# (/dev/stderr), which truncates it when it is a file.
output=$(mktemp)
bash "$root/tests/wine/windows-tests.sh" "$root/build-windows" \
    "$root/build-host/tests/tst_winresources" "$root/build-host/tests/tst_storedreadings" |
    tee "$output" || status=$?
echo "Wine tests: $((SECONDS - started)) s"
# The tests' own count closes the output.
tail -n1 "$output"
rm -f "$output"
exit $status
