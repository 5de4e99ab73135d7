#!/usr/bin/env bash
# Installs the build into a staging prefix and checks the tree against the
# freedesktop layout: program, desktop entry, AppStream metainfo, icons,
# copyright, changelog and manual page. Then validates the desktop files
# and types into the installed program on the display it is given.
#   usage: install-tree.sh BUILD-DIR APP-ID VERSION ICON-SIZES QR-CONTENT [DONATION-ADDRESS]
# (the sizes in one argument: "16 32 ...")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
usage="usage: $0 BUILD-DIR APP-ID VERSION ICON-SIZES QR-CONTENT [DONATION-ADDRESS]"
build=${1:?$usage}
id=${2:?$usage}
version=${3:?$usage}
read -r -a icon_sizes <<<"${4:?$usage}"
qr_content=${5:?$usage}
address=${6:-}
stage="$harness_work/stage"

cmake --install "$build" --prefix "$stage/usr" >/dev/null

expected=(
    "usr/bin/velnoro"
    "usr/bin/velnoro-convert"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/doc/velnoro/copyright"
    "usr/share/doc/velnoro/changelog.gz"
    "usr/share/man/man1/velnoro.1.gz"
    "usr/share/man/man1/velnoro-convert.1.gz"
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
check "installed tree" equals "$(printf '%s\n' "${expected[@]}" | sort)" \
    "$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)"

for size in "${icon_sizes[@]}"; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon ${size}x${size}" equals "$size $size srgba" "$(identify -format '%w %h %[channels]' "$png")"
done
check "program is executable" test -x "$stage/usr/bin/velnoro"

desktop="$stage/usr/share/applications/$id.desktop"
metainfo="$stage/usr/share/metainfo/$id.metainfo.xml"
check "desktop-file-validate" desktop-file-validate "$desktop"
check "desktop entry names the icon" grep -qx "Icon=$id" "$desktop"
check "desktop entry names the program" grep -qx "Exec=velnoro" "$desktop"
check "appstreamcli validate" appstreamcli validate --pedantic "$metainfo"
check "metainfo id" grep -q "<id>$id</id>" "$metainfo"
check "metainfo launchable" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "metainfo release" grep -q "<release version=\"$version\"" "$metainfo"
manual="$stage/usr/share/man/man1/velnoro.1.gz"
# Rendered wide, without hyphenation, and in one line, to be searched.
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 MANROFFOPT=-rHY=0 man -l "$manual" 2>/dev/null | tr -s ' \n' '  ')
check "manual page: no warning from man or groff" equals "" \
    "$(LC_ALL=C.UTF-8 man --warnings -l "$manual" 2>&1 >/dev/null)"
for topic in "write the Esperanto letters with F1 to F6" "Shift+F10" "Enmeti literon" \
    "Konverti al ĉapelitaj literoj" "Linuxx gives Linux" "Ctrl+Shift+Z redoes" "Ctrl+0" \
    "unless the desktop keeps the clipboard" "QT_QPA_PLATFORM" "qt6-wayland"; do
    check "manual page covers: $topic" grep -qF -- "$topic" <<<"$rendered"
done
for topic in "Ĉapeligi laŭ la vortaro" "Kontroli literumadon" "Tajpi per x-sistemo"; do
    check "manual page covers: $topic" grep -qF -- "$topic" <<<"$rendered"
done
converter_manual="$stage/usr/share/man/man1/velnoro-convert.1.gz"
converter=$(LC_ALL=C.UTF-8 MANWIDTH=200 MANROFFOPT=-rHY=0 man -l "$converter_manual" 2>/dev/null |
    tr -s ' \n' '  ')
check "velnoro-convert's manual page: no warning from man or groff" equals "" \
    "$(LC_ALL=C.UTF-8 man --warnings -l "$converter_manual" 2>&1 >/dev/null)"
for topic in "--from-x" "--to-x" "--hats" "--in-place" "never leaves half a file" "EXIT STATUS" \
    "CRLF line ends are kept" "--from=NOTATION" "caret-before" "latin3" "broken" "NOTATIONS"; do
    check "velnoro-convert's manual page covers: $topic" grep -qF -- "$topic" <<<"$converter"
done
check "the installed velnoro-convert converts" equals "ĉu" \
    "$(printf cxu | "$stage/usr/bin/velnoro-convert" --from-x)"
check "changelog names this version" equals "velnoro ($version)" \
    "$(zcat "$stage/usr/share/doc/velnoro/changelog.gz" | head -n1 | grep -o '^velnoro ([^)]*)')"
check "installed program types letters" bash "$here/e2e/x11-letters.sh" "$stage/usr/bin/velnoro" "$version" "$qr_content" \
    ${address:+"$address"}

finish install-tree
