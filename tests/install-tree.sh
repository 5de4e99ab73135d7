#!/usr/bin/env bash
# Installs the build into a staging prefix and checks the tree against the
# freedesktop layout: program, desktop entry, AppStream metainfo, icons.
# Then validates the desktop files and starts the installed program.
#   usage: install-tree.sh BUILD-DIR APP-ID VERSION ICON-SIZES   (sizes as CMake's list: 16;32;...)
set -uo pipefail
build=${1:?usage: $0 BUILD-DIR APP-ID VERSION}
id=${2:?}
version=${3:?}
read -r -a icon_sizes <<<"${4//;/ }"
here=$(cd "$(dirname "$0")" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0

pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
check() { if eval "$2" >/tmp/velnoro-check.$$ 2>&1; then pass "$1"; else fail "$1"; sed 's/^/   | /' /tmp/velnoro-check.$$; fi; rm -f /tmp/velnoro-check.$$; }

cmake --install "$build" --prefix "$stage/usr" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

expected=(
    "usr/bin/velnoro"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/doc/velnoro/copyright"
    "usr/share/doc/velnoro/changelog.gz"
    "usr/share/man/man1/velnoro.1.gz"
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
check "installed tree" '[[ "$actual" == "$(printf "%s\n" "${expected[@]}" | sort)" ]] || { diff <(echo "$actual") <(printf "%s\n" "${expected[@]}" | sort); false; }'

for size in "${icon_sizes[@]}"; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon ${size}x${size}" '[[ "$(identify -format "%w %h %[channels]" "$png")" == "$size $size srgba" ]]'
done
check "program is executable" '[[ -x "$stage/usr/bin/velnoro" ]]'

desktop="$stage/usr/share/applications/$id.desktop"
metainfo="$stage/usr/share/metainfo/$id.metainfo.xml"
check "desktop-file-validate" 'desktop-file-validate "$desktop"'
check "desktop entry names the icon and the program" \
    'grep -qx "Icon=$id" "$desktop" && grep -qx "Exec=velnoro" "$desktop"'
check "appstreamcli validate" 'appstreamcli validate --no-net --pedantic "$metainfo"'
check "metainfo id, launchable and release" \
    'grep -q "<id>$id</id>" "$metainfo" && grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" && grep -q "<release version=\"$version\"" "$metainfo"'
check "manual page reads" 'man -l "$stage/usr/share/man/man1/velnoro.1.gz" 2>&1 | grep -q "write the Esperanto letters with F1 to F6"'
check "changelog names this version" 'zcat "$stage/usr/share/doc/velnoro/changelog.gz" | head -n1 | grep -qF "velnoro ($version)"'
check "installed program types letters" 'bash "$here/e2e/x11-letters.sh" "$stage/usr/bin/velnoro"'

echo "install-tree: $failures failed"
[[ $failures -eq 0 ]]
