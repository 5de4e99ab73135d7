#!/usr/bin/env bash
# The licences that travel with a Windows build: a folder licenses beside
# velnoro.exe with Velnoro's own, Qt's (LGPL-3 and the GPL-3 it builds on,
# and the licences within Qt), the GCC runtime's and winpthreads', and a
# README that names Qt's Debian source version and what each covers.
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
if [[ -s "$licences/README.txt" ]] &&
    ! grep -qE "^  [0-9][^ ]*, unchanged; on a Debian system:" "$licences/README.txt"; then
    echo "licenses/README.txt does not name Qt's Debian source version"
    failed=1
fi
[[ $failed -eq 0 ]] && echo "licences: $(find "$licences" -type f -printf '%f ')"
[[ $failed -eq 0 ]]
