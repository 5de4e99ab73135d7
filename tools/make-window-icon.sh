#!/usr/bin/env bash
# Draws the main window's title-bar icon: a green five-pointed star on white,
# 17 x 16 pixels, 24-bit RGB with no alpha channel. The picture is committed;
# run this only to change it. Needs ImageMagick (Debian: imagemagick).
set -euo pipefail
out="$(dirname "$0")/../mainwindow/images/form1-icon.png"
star="8.0,0.4 9.8,5.7 15.4,5.8 10.9,9.2 12.6,14.5 8.0,11.3 3.4,14.5 5.1,9.2 0.6,5.8 6.2,5.7"
convert -size 17x16 xc:white -fill '#1a9e2a' -stroke '#0f6e1c' -strokewidth 0.6 \
    -draw "polygon $star" -alpha off -define png:color-type=2 -define png:bit-depth=8 \
    -strip "PNG24:$out"
echo "wrote $out"
