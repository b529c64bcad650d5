#!/usr/bin/env bash
# Draws the Windows runtime's icon (src/app/windows/glimmer.ico) from the project's own picture of
# the demo saver (docs/images/saver.png): the rings of its masked picture, cut round, at the sizes
# the shell asks for (16 to 64 pixels; a 256-pixel entry would add a quarter of a megabyte to every saver). Run it again after the picture changes; needs ImageMagick.
# Usage: scripts/make-windows-icon.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source=docs/images/saver.png
icon=src/app/windows/glimmer.ico
# The square around the rings' centre, below the caption.
convert "$source" -crop 260x260+110+50 +repage -resize 256x256 \
  \( +clone -alpha transparent -fill white -draw "circle 127.5,127.5 127.5,1" \) \
  -alpha set -compose copy_opacity -composite \
  -define icon:auto-resize=64,48,32,24,16 "$icon"
identify "$icon"
