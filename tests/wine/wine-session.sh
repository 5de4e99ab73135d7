#!/usr/bin/env bash
# Runs the Windows program under Wine in a fresh prefix and a fresh Xvfb, and
# types into it with the Linux end-to-end test (real X key events, the text
# read back through the clipboard, which Wine hands to X).
#   usage: wine-session.sh zip UNPACKED-ZIP-FOLDER
#          wine-session.sh installer SETUP.EXE
# The installer is run silently (/S), the installed program is tested, and
# the uninstaller must leave nothing of it behind.
set -euo pipefail
mode=${1:?usage: $0 zip FOLDER | installer SETUP.EXE}
target=$(realpath "${2:?usage: $0 zip FOLDER | installer SETUP.EXE}")
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z "${VELNORO_WINE_INSIDE_XVFB:-}" ]]; then
    export VELNORO_WINE_INSIDE_XVFB=1
    exec bash "$here/../../scripts/xvfb-session.sh" -screen 0 1600x1400x24 -nolisten tcp -- \
        bash "$0" "$@"
fi

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
launcher="$WINEPREFIX/launch-velnoro"
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
pass() { echo "PASS: $1"; }

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
programs="$user_dir/AppData/Local/Programs/Velnoro"
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnoro'

case "$mode" in
zip)
    exe="$target/velnoro.exe"
    ;;
installer)
    "$wine" "$target" /S
    "$wineserver" -w
    exe="$programs/velnoro.exe"
    [[ -f "$exe" ]] && pass "installed for this user, without administrator rights" \
        || fail "installed for this user: no $exe"
    shortcut=$(find "$start_menu" -iname 'Velnoro*.lnk' 2>/dev/null | head -n1)
    [[ -n "$shortcut" ]] && pass "Start menu entry: ${shortcut#"$start_menu"/}" \
        || fail "no Start menu entry under $start_menu"
    "$wine" reg query "$uninstall_key" /v DisplayIcon 2>/dev/null | grep -qi 'velnoro.exe' \
        && pass "uninstaller registered with the program's icon" \
        || fail "no uninstall entry with the icon under $uninstall_key"
    ;;
*)
    echo "unknown mode: $mode" >&2
    exit 2
    ;;
esac

printf '#!/bin/sh\nexec "%s" "%s"\n' "$wine" "$exe" >"$launcher"
chmod +x "$launcher"
if VELNORO_E2E_INSIDE_XVFB=1 VELNORO_E2E_WINE=1 VELNORO_E2E_SETTLE=1 bash "$here/../e2e/x11-letters.sh" "$launcher"; then
    pass "typed into under Wine"
else
    fail "typed into under Wine"
fi
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

# At 144 dpi (Wine's LogPixels) the whole window scales by 1.5 as one: its
# client area is 1.5 times the stored 745 x 696, so nothing is cut.
if [[ "$mode" == zip ]]; then
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
    "$wineserver" -w
    "$launcher" >/dev/null 2>&1 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velnoro v 2\.0$' 2>/dev/null \
        | head -n1 || true)
    sleep 1
    size=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [[ -n "${VELNORO_SHOT:-}" && -n "$window" ]] && import -window "$window" "$VELNORO_SHOT"
    case "$size" in
    111[78]x104[34]) pass "144 dpi: the window scaled as one, $size" ;;
    *) fail "144 dpi: client area $size, not 1.5 times 745x696" ;;
    esac
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
fi

if [[ "$mode" == installer ]]; then
    "$wine" "$programs/Uninstall.exe" /S
    "$wineserver" -w
    sleep 2 # the uninstaller finishes from a copy of itself
    "$wineserver" -w
    [[ ! -e "$programs" ]] && pass "uninstalled: the program's folder is gone" \
        || fail "uninstalled: left $(find "$programs" | head -n5 | tr '\n' ' ')"
    [[ -z "$(find "$start_menu" -iname 'Velnoro*' 2>/dev/null)" ]] \
        && pass "uninstalled: the Start menu entry is gone" || fail "Start menu entry left behind"
    if "$wine" reg query "$uninstall_key" >/dev/null 2>&1; then
        fail "uninstall entry left in the registry"
    else
        pass "uninstalled: the registry entry is gone"
    fi
fi

echo "wine-session $mode: $failures failed"
[[ $failures -eq 0 ]]
