#!/usr/bin/env bash
# Renders the application icon in every size from its SVG master:
#   app/icons/velnoro-<N>.png   in each of VELNORO_ICON_SIZES (CMakeLists.txt), RGBA
#   app/icons/velnoro.ico       the six images for Windows, 32-bit with alpha,
#                               the 256-pixel one stored as PNG
# The results are committed; run this after changing app/icons/velnoro.svg.
# Needs librsvg2-bin (rsvg-convert) and icoutils (icotool).
set -euo pipefail
dir=$(cd "$(dirname "$0")/../app/icons" && pwd)
# The sizes are set once, in CMakeLists.txt.
read -r -a sizes <<<"$(sed -n 's/^set(VELNORO_ICON_SIZES \(.*\))$/\1/p' "$dir/../../CMakeLists.txt")"
[[ ${#sizes[@]} -gt 0 ]] || { echo "no VELNORO_ICON_SIZES in CMakeLists.txt" >&2; exit 1; }
for size in "${sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$dir/velnoro-$size.png" "$dir/velnoro.svg"
done
small=()
for size in "${sizes[@]}"; do
    [[ $size -eq ${sizes[-1]} ]] || small+=("$dir/velnoro-$size.png")
done
icotool --create --output "$dir/velnoro.ico" "${small[@]}" --raw="$dir/velnoro-${sizes[-1]}.png"
echo "rendered ${sizes[*]} and velnoro.ico in $dir"
