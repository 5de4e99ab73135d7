#!/usr/bin/env bash
# Builds Qt for Windows from Debian's own qtbase source with mingw-w64, once:
# the source of the very qtbase this machine builds the Linux program with.
# The result lives in a cache outside the checkout, in a folder named by the
# source version and a hash of what shapes the build (the configure options
# below, the toolchain file and the unity build's file list), so a stale
# build is never used and a second run builds nothing.
#   usage: scripts/windows/build-qt.sh
# Prints the install prefix on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain="$root/cmake/toolchain-mingw-w64-x86_64.cmake"
unity="$root/cmake/QtForWindowsUnityBuild.cmake"
# shellcheck source=scripts/windows/cache.sh
. "$root/scripts/windows/cache.sh"

# Shared, Release, and only what Velnoro ships: Qt Core, Gui and Widgets,
# the windows platform plugin and the Vista style. What else of qtbase has
# a switch is off: the other modules and the Test library, the Direct2D
# platform plugin (direct2d1_1; the direct2d feature itself stays, as Qt Gui
# builds the DirectWrite fonts under it), FreeType (Windows draws with its
# own fonts) and with it the offscreen plugin, the dialogs and views the
# window never shows, and the image and text formats it never reads or
# writes, so that nothing at start-up loads them. The input dialog and the
# table view stay, as the Vista style uses them, and so does the minimal
# platform plugin, which has no switch in qtbase 6.4. The third-party
# libraries are Qt's bundled ones. Core, Gui, Widgets and HarfBuzz are
# unity builds (cmake/QtForWindowsUnityBuild.cmake).
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF
    -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF -DFEATURE_freetype=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_filesystemmodel=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_graphicsview=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
)

# The same qtbase as the Linux build's, by its Debian source version.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
recipe=$( (printf '%s\n' "${qt_options[@]}"; cat "$toolchain" "$unity") | sha256sum | cut -c1-12)
cache_start qt-windows "qtbase-$version-$recipe" qt6-base "$version"

echo "Configuring Qt for Windows" >&2
cmake -S "$cache_work/src" -B "$cache_work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$cache_prefix" \
    -DCMAKE_PROJECT_INCLUDE="$unity" \
    "${qt_options[@]}" \
    >"$cache_work/configure.log" 2>&1 || { tail -n 60 "$cache_work/configure.log" >&2; exit 1; }

echo "Building Qt for Windows (about 20 minutes on two idle cores)" >&2
cmake --build "$cache_work/build" --parallel >"$cache_work/build.log" 2>&1 \
    || { tail -n 60 "$cache_work/build.log" >&2; exit 1; }
cmake --install "$cache_work/build" >"$cache_work/install.log" 2>&1 \
    || { tail -n 30 "$cache_work/install.log" >&2; exit 1; }
cache_finish
