#!/bin/bash
# Renders the pictures enlarged for a look: every picture at 8x in one contact sheet, and the
# button bar as the main window shows it (six 61 x 23 buttons, 60 pixels apart, each face in
# a one-pixel black frame) in its normal, pressed and focused faces, at 3x.
#
#   tools/pictures/preview_pictures.sh [OUTPUT_FOLDER]     # default /tmp/meridex-pictures
#
# Needs ImageMagick (convert, montage).
set -euo pipefail
pictures="$(cd "$(dirname "$0")/../../resources/pictures" && pwd)"
out="${1:-/tmp/meridex-pictures}"
mkdir -p "$out/large"

for file in "$pictures"/*.xpm; do
  name="$(basename "$file" .xpm)"
  convert "$file" -background '#3a6ea5' -flatten -scale 800% "$out/large/$name.png"
done
montage "$out"/large/*.png -tile 6x -geometry +6+6 -background '#444466' "$out/sheet.png"

for first in 1001 2001 3001; do
  command=(convert -size 361x23 xc:black)
  for k in 0 1 2 3 4 5; do
    command+=("$pictures/$((first + k)).xpm" -geometry "+$((60 * k + 1))+1" -composite)
  done
  "${command[@]}" -scale 300% "$out/bar_$first.png"
done
montage "$out"/bar_*.png -tile 1x -geometry +4+8 -background '#444466' "$out/bar.png"
echo "$out/sheet.png $out/bar.png"
