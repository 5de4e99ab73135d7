#!/usr/bin/env bash
# What the run under Wine cannot see of an unpacked Windows build: a DLL that
# nothing loads. Every DLL beside velnoro.exe must be imported by the program
# or by another binary of the folder; Qt's plugins (platforms/, styles/) are
# loaded by Qt itself. That the folder holds every DLL it needs, the program
# starting and typing under Wine in a fresh prefix proves.
#   usage: zip-dlls.sh FOLDER
set -euo pipefail
folder=$(realpath "${1:?usage: $0 FOLDER}")

imported=$(find "$folder" -iname '*.exe' -o -iname '*.dll' | while IFS= read -r binary; do
    x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'
done | tr '[:upper:]' '[:lower:]' | sort -u)

unused=0
while IFS= read -r dll; do
    if ! grep -qxF "$(tr '[:upper:]' '[:lower:]' <<<"$dll")" <<<"$imported"; then
        echo "shipped but loaded by nothing: $dll"
        unused=$((unused + 1))
    fi
done < <(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | sort)
echo "shipped: $(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f ' | sort)"
[[ $unused -eq 0 ]]
