#!/usr/bin/env bash
# The licences that travel with a Windows build: a folder licenses beside
# velnoro.exe with Velnoro's own, Qt's (LGPL-3 and the GPL-3 it builds on,
# and the licences within Qt), the GCC runtime's and winpthreads', those of
# Hunspell, the Esperanto dictionary and FreeDict's headwords, and a README
# that names the Debian source versions and what each covers; and the
# dictionary itself in dictionaries/, in UTF-8.
#   usage: licences.sh FOLDER
set -euo pipefail
folder=$(realpath "${1:?usage: $0 FOLDER}")
licences="$folder/licenses"
failed=0
holds() { # FILE TEXT
    if [[ ! -s "$licences/$1" ]]; then
        echo "missing: licenses/$1"
        failed=1
    elif ! grep -qF -- "$2" "$licences/$1"; then
        echo "licenses/$1 does not say: $2"
        failed=1
    fi
}
holds Velnoro.txt "MIT License"
holds LGPL-3.0.txt "GNU LESSER GENERAL PUBLIC LICENSE"
holds GPL-3.0.txt "GNU GENERAL PUBLIC LICENSE"
holds Qt-copyright.txt "Upstream-Name"
holds GCC-runtime.txt "GCC RUNTIME LIBRARY EXCEPTION"
holds mingw-w64.txt "winpthreads"
holds README.txt "libwinpthread-1.dll"
holds GPL-2.0.txt "GNU GENERAL PUBLIC LICENSE"
holds Hunspell-copyright.txt "MPL 1.1/GPL 2.0/LGPL 2.1"
holds myspell-eo-copyright.txt "Sergio Pokrovskij"
holds FreeDict-copyright.txt "freedict"
holds README.txt "apt-get source myspell-eo="
holds README.txt "apt-get source hunspell="
if ! grep -qx "SET UTF-8" "$folder/dictionaries/eo.aff" 2>/dev/null ||
    ! grep -q "^ĉirkaŭ" "$folder/dictionaries/eo.dic" 2>/dev/null; then
    echo "dictionaries/eo.aff and eo.dic are missing, or not in UTF-8"
    failed=1
fi
if [[ -s "$licences/README.txt" ]] &&
    ! grep -qE "^  [0-9][^ ]*, unchanged; on a Debian system:" "$licences/README.txt"; then
    echo "licenses/README.txt does not name Qt's Debian source version"
    failed=1
fi
[[ $failed -eq 0 ]] && echo "licences: $(find "$licences" -type f -printf '%f ')"
[[ $failed -eq 0 ]]
