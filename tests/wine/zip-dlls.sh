#!/usr/bin/env bash
# Checks an unpacked Windows build folder: every DLL that velnoro.exe and its
# plugins import, directly or through another DLL, is in the folder unless it
# is Windows' own; and every DLL in the folder is imported by something or is
# one of Qt's plugins (platforms/, styles/), which Qt loads by itself.
#   usage: zip-dlls.sh FOLDER
set -euo pipefail
folder=$(realpath "${1:?usage: $0 FOLDER}")
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
lower() { tr '[:upper:]' '[:lower:]'; }

shipped=$(cd "$folder" && find . -maxdepth 1 -iname '*.dll' -printf '%f\n' | lower | sort)
queue=("$folder/velnoro.exe")
while IFS= read -r plugin; do queue+=("$plugin"); done < <(find "$folder/platforms" "$folder/styles" -iname '*.dll')
[[ ${#queue[@]} -ge 3 ]] || { echo "the platform or style plugin is missing"; exit 1; }
seen=""
missing=0
while [[ ${#queue[@]} -gt 0 ]]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(imports "$file" | lower); do
        grep -qx "$dll" <<<"$seen" && continue
        seen=$(printf '%s\n%s' "$seen" "$dll")
        if grep -qx "$dll" <<<"$shipped"; then
            queue+=("$(find "$folder" -maxdepth 1 -iname "$dll" | head -n1)")
        elif [[ "$dll" =~ ^(qt6|lib) ]]; then
            echo "imported but not shipped: $dll (by $(basename "$file"))"
            missing=$((missing + 1))
        fi
    done
done
unused=0
for dll in $shipped; do
    grep -qx "$dll" <<<"$seen" || { echo "shipped but never imported: $dll"; unused=$((unused + 1)); }
done
echo "shipped: $(echo $shipped)"
[[ $missing -eq 0 && $unused -eq 0 ]]
