#!/usr/bin/env bash
# Renders the application icon in every size from its SVG master:
#   app/icons/velnoro-<N>.png   16, 32, 48, 64, 128 and 256 pixels, RGBA
#   app/icons/velnoro.ico       the six images for Windows, 32-bit with alpha,
#                               the 256-pixel one stored as PNG
# The results are committed; run this after changing app/icons/velnoro.svg.
# Needs librsvg2-bin (rsvg-convert) and icoutils (icotool).
set -euo pipefail
dir=$(cd "$(dirname "$0")/../app/icons" && pwd)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$dir/velnoro-$size.png" "$dir/velnoro.svg"
done
small=()
for size in "${sizes[@]}"; do
    [[ $size -eq 256 ]] || small+=("$dir/velnoro-$size.png")
done
icotool --create --output "$dir/velnoro.ico" "${small[@]}" --raw="$dir/velnoro-256.png"
echo "rendered ${sizes[*]} and velnoro.ico in $dir"
