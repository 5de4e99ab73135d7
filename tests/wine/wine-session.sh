#!/usr/bin/env bash
# Runs the Windows program under Wine in a fresh prefix, on the display it is
# given, and types into it with the Linux end-to-end test (real X key events,
# the text read back through the clipboard, which Wine hands to X).
#   usage: wine-session.sh zip UNPACKED-ZIP-FOLDER VERSION QR-CONTENT [DONATION-ADDRESS]
#          wine-session.sh installer SETUP.EXE VERSION QR-CONTENT [DONATION-ADDRESS]
# The installer is run silently (/S), the installed program is tested, and
# the uninstaller must leave nothing of it behind. VELNORO_SET_CLIPBOARD_EXE
# names the helper that puts a text on the Windows clipboard
# (tests/wine/set-clipboard.cpp).
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/../lib/harness.sh"
usage="usage: $0 zip FOLDER|installer SETUP.EXE VERSION QR-CONTENT [ADDRESS]"
mode=${1:?$usage}
target=$(realpath "${2:?$usage}")
version=${3:?$usage}
qr_content=${4:?$usage}
address=${5:-}
set_clipboard_exe=$(realpath "${VELNORO_SET_CLIPBOARD_EXE:?the set-clipboard helper}")
export VELNORO_WINDOW_CLASS=velnoro.exe

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
WINEPREFIX="$harness_work/prefix"
# winemenubuilder would put the Start menu on this machine's own desktop menu.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
stop_wine() { "$wineserver" -k 2>/dev/null; }
on_exit stop_wine
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
programs="$user_dir/AppData/Local/Programs/Velnoro"
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnoro'
start_menu_entries() { find "$start_menu" -iname 'Velnoro*' 2>/dev/null; }
has_uninstall_entry() { "$wine" reg query "$uninstall_key" /v DisplayIcon 2>/dev/null | grep -qi 'velnoro.exe'; }

case "$mode" in
zip)
    exe="$target/velnoro.exe"
    ;;
installer)
    "$wine" "$target" /S
    "$wineserver" -w
    exe="$programs/velnoro.exe"
    check "installed for this user, without administrator rights" test -f "$exe"
    check "Start menu entry" grep -q 'Velnoro.*\.lnk$' <<<"$(start_menu_entries)"
    check "uninstaller registered with the program's icon" has_uninstall_entry
    check "the licences are installed beside the program" bash "$here/licences.sh" "$programs"
    # Started as a user starts it: its Start menu entry, opened by the shell.
    "$wine" start /unix "$(grep '/Velnoro\.lnk$' <<<"$(start_menu_entries)")"
    program_window() { [[ -n "$(windows_of 0)" ]]; }
    check "the Start menu entry starts Velnoro" poll 60 program_window
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac

# wine_launcher FILE EXE: FILE becomes a program that runs EXE under Wine.
wine_launcher() {
    printf '#!/bin/sh\nexec "%s" "%s"\n' "$wine" "$2" >"$1"
    chmod +x "$1"
}
launcher="$harness_work/launch-velnoro"
wine_launcher "$launcher" "$exe"
# The texts the tests paste come from a Windows program (harness.sh says why).
VELNORO_E2E_SET_CLIPBOARD="$harness_work/set-clipboard"
wine_launcher "$VELNORO_E2E_SET_CLIPBOARD" "$set_clipboard_exe"
export VELNORO_E2E_SET_CLIPBOARD
check "typed into under Wine" env VELNORO_E2E_WINE=1 bash "$here/../e2e/x11-letters.sh" "$launcher" \
    "$version" "$qr_content" ${address:+"$address"}
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
# Windows of the program are found by their class: the one above must be gone
# from the X server first, which may take a moment after its process.
no_program_window() { [[ -z "$(windows_of 0)" ]]; }
poll 30 no_program_window
check "keys typed during long commands reach the text under Wine" \
    env VELNORO_E2E_WINE=1 bash "$here/../e2e/x11-long-commands.sh" "$launcher"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w

# The dictionary, read by Hunspell from the program's folder: from the zip,
# unpacked into a folder whose name has letters beyond ASCII.
if [[ "$mode" == zip ]]; then
    accented="$WINEPREFIX/drive_c/Skribaĵoj ĉĝĥĵŝŭ/Velnoro"
    mkdir -p "$accented"
    cp -r "$target"/. "$accented"
    wine_launcher "$launcher" "$accented/velnoro.exe"
    poll 30 no_program_window
    check "typing in the x-system and the dictionary under Wine, from a folder named in Esperanto" \
        env VELNORO_E2E_WINE=1 bash "$here/../e2e/x11-writing-aids.sh" "$launcher"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w

    # The filter program from the same folder, on a file named in Esperanto:
    # the x-system, the dictionary's hats and a rewrite in place.
    printf 'Cxu vi sxatas gxin?\r\n' >"$accented/leterĉo.txt"
    printf 'Chu vi povas shanghi la paghon?\r\n' >"$accented/malnova.txt"
    converted() { "$wine" "$accented/velnoro-convert.exe" "$@" 2>/dev/null; }
    check "velnoro-convert.exe under Wine: the x-system, CRLF kept" equals \
        "$(printf 'Ĉu vi ŝatas ĝin?\r\n' | od -c)" "$(cd "$accented" && converted --from-x 'leterĉo.txt' | od -c)"
    printf 'C^u vi \\^satas &#285;in?\r\n' >"$accented/notacioj.txt"
    check "velnoro-convert.exe under Wine: every notation at once" equals \
        "$(printf 'Ĉu vi ŝatas ĝin?\r\n' | od -c)" "$(cd "$accented" && converted --from=any notacioj.txt | od -c)"
    check "velnoro-convert.exe under Wine: to Latin-3, byte for byte" equals \
        "$(printf '\xc6u vi \xfeatas \xf8in?\r\n' | od -c)" \
        "$(cd "$accented" && converted --from=any notacioj.txt | converted --to=latin3 | od -c)"
    (cd "$accented" && converted --hats --in-place malnova.txt) || true
    check "velnoro-convert.exe under Wine: hats from the dictionary, in place" equals \
        "Ĉu vi povas ŝanĝi la paĝon?" "$(tr -d '\r' <"$accented/malnova.txt")"
    # In a console (a terminal of its own here, which Wine makes the
    # program's console): every letter shown, at the console's own code page
    # and after chcp 65001, in the help, the text and a file's name.
    in_console() { # COMMAND-LINE
        (cd "$accented" && script -qec "$wine cmd /c '$1'" /dev/null) |
            sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | tr -d '\r'
    }
    check "velnoro-convert.exe in a console: the help's letters" grep -qF \
        '"Ĉapeligi laŭ la' <<<"$(in_console 'velnoro-convert.exe --help')"
    check "velnoro-convert.exe in a console: the text's letters, after chcp 65001" grep -qxF \
        'Ĉu vi ŝatas ĝin?' <<<"$(in_console 'chcp 65001 >nul & velnoro-convert.exe --from-x leterĉo.txt')"
    check "velnoro-convert.exe in a console: a file's name in a message" grep -qF \
        'mankas-ĉ.txt:' <<<"$(in_console 'velnoro-convert.exe --from-x mankas-ĉ.txt')"
    missing_status=0
    (cd "$accented" && "$wine" velnoro-convert.exe --from-x 'mankas ĉ.txt' 2>"$harness_work/missing.err") ||
        missing_status=$?
    check "velnoro-convert.exe, standard error to a file: the name's letters, in UTF-8, status 1" \
        equals "1 yes" "$missing_status $(grep -qF 'mankas ĉ.txt:' "$harness_work/missing.err" && echo yes)"
    # From a Unix pipe, whose writer is gone once it has written.
    pipe_status=0
    printf 'Cxu bone\r\n' | "$wine" "$accented/velnoro-convert.exe" --from-x >"$harness_work/piped" ||
        pipe_status=$?
    check "velnoro-convert.exe reads a pipe to its end" equals "$(printf 'Ĉu bone\r\n' | od -c) 0" \
        "$(od -c <"$harness_work/piped") $pipe_status"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    wine_launcher "$launcher" "$exe"
fi

# At 144 dpi (Wine's LogPixels) the whole window scales by 1.5 as one: its
# client area is 1.5 times the stored 745 x 696, so nothing is cut.
client_size() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
scaled_as_one() { # WINDOW
    [[ "$(client_size "$1")" =~ ^111[78]x104[34]$ ]] || { echo "client area $(client_size "$1")"; false; }
}
if [[ "$mode" == zip ]]; then
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
    "$wineserver" -w
    launch "$launcher"
    window=$(window_of "$launched")
    check "144 dpi: the window scaled as one, 1.5 times 745x696" poll 10 scaled_as_one "$window"
    [[ -z "${VELNORO_SHOT:-}" ]] || import -window "$window" "$VELNORO_SHOT"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
fi

# The uninstaller finishes from a copy of itself.
gone() { "$wineserver" -w; [[ ! -e "$1" ]]; }
# A value of the prefix's registry, every letter kept.
registry_value() { # KEY NAME
    /usr/bin/python3 "$here/registry-value.py" "$WINEPREFIX/user.reg" "$1" "$2"
}
# Removes Velnoro as Settings › Apps does, by the command its uninstall
# entry holds (silently here), and checks that nothing of it is left: its
# folder, its Start menu entry, and any registry key or file of its own.
uninstall_as_settings_does() { # WHAT FOLDER
    local command
    command=$(registry_value 'Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnoro' \
        UninstallString)
    "$wine" "${command//\"/}" /S
    check "$1, uninstalled by its entry: its folder is gone" poll 30 gone "$2"
    check "$1, uninstalled: the Start menu entry is gone" equals "" "$(start_menu_entries)"
    check "$1, uninstalled: nothing of it in the registry" equals "" \
        "$(grep -ai velnoro "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg")"
    check "$1, uninstalled: no file of its own" equals "" \
        "$(find "$WINEPREFIX/drive_c" -iname '*velnoro*' 2>/dev/null)"
}
# What Windows reads of a shortcut: its target as the names of the folders
# on the way, in UTF-16 (Wine's shell32 writes a lossy ANSI copy beside
# them, and resolves shortcuts through that, so that under Wine alone a
# shortcut into a folder named beyond its ANSI code page does not start).
shortcut_names() { # LNK-FILE TEXT
    /usr/bin/python3 -c 'import sys; sys.exit(open(sys.argv[1], "rb").read().find(sys.argv[2].encode("utf-16-le")) < 0)' "$1" "$2"
}
# Installs silently with the installer's own arguments, checks where it
# went and every path the installer wrote, and removes it again.
install_elsewhere() { # WHAT WINDOWS-FOLDER UNIX-FOLDER START-MENU [INSTALLER-ARGUMENTS]
    local what=$1 folder=$2 unix_folder=$3 start_menu=$4
    shift 4
    (cd "$(dirname "$target")" && "$wine" cmd /c "$(basename "$target") /S $*")
    "$wineserver" -w
    check "$what: installed there" test -f "$unix_folder/velnoro.exe"
    check "$what: the uninstall entry keeps every letter" equals \
        "\"$folder\\Uninstall.exe\" $folder\\velnoro.exe" \
        "$(registry_value 'Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnoro' \
            UninstallString) $(registry_value \
            'Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnoro' DisplayIcon)"
    check "$what: the install folder's key keeps every letter" equals "$folder" \
        "$(registry_value 'Software\Velnoro developers\Velnoro' @)"
    for shortcut in Velnoro Uninstall; do
        check "$what: its $shortcut shortcut names the folder's every letter" shortcut_names \
            "$start_menu/Velnoro ${version%.*.*}/$shortcut.lnk" "${folder##*\\}"
    done
    uninstall_as_settings_does "$what" "$unix_folder"
}

if [[ "$mode" == installer ]]; then
    uninstall_as_settings_does "the default folder" "$programs"
    # Into a folder named with Esperanto letters.
    install_elsewhere "a folder named in Esperanto" 'C:\Programoj ĉĝĥ\Velnoro' \
        "$WINEPREFIX/drive_c/Programoj ĉĝĥ/Velnoro" "$start_menu" '/D=C:\Programoj ĉĝĥ\Velnoro'
    # For an account named with Esperanto letters: its profile's folders,
    # where Windows looks them up, named so too.
    profile='C:\users\Ĵurnalisto Ŝanĝulo'
    shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
    esperanto_start_menu="$profile\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"
    "$wine" reg add "$shell_folders" /v 'Local AppData' /t REG_EXPAND_SZ \
        /d "$profile\\AppData\\Local" /f >/dev/null
    "$wine" reg add "$shell_folders" /v Programs /t REG_EXPAND_SZ /d "$esperanto_start_menu" /f \
        >/dev/null
    "$wineserver" -w
    esperanto_user="$WINEPREFIX/drive_c/users/Ĵurnalisto Ŝanĝulo"
    start_menu="$esperanto_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    install_elsewhere "an account named in Esperanto" \
        "$profile\\AppData\\Local\\Programs\\Velnoro" \
        "$esperanto_user/AppData/Local/Programs/Velnoro" "$start_menu"
fi

finish "wine-session $mode"
