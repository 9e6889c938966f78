#!/bin/sh
# Renders the PNG sizes of the two icons from their drawings, the SVG files in
# res/icons/hicolor/scalable: the application icon (also the program's window icon) and the
# icon of an EDS file. Run it after changing a drawing, and commit the PNG files with it.
#   scripts/icons.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" librsvg2-bin
icons="$root/res/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  for drawing in "$icons"/scalable/apps/*.svg "$icons"/scalable/mimetypes/*.svg; do
    kind=$(basename "$(dirname "$drawing")")
    mkdir -p "$icons/${size}x${size}/$kind"
    rsvg-convert -w "$size" -h "$size" "$drawing" -o "$icons/${size}x${size}/$kind/$(basename "$drawing" .svg).png"
  done
done
echo "icons: rendered into $icons"
