#!/usr/bin/env bash
# Peak memory (maximum resident set) of a photo show at 3840 x 2160: a saver of one 24-megapixel
# JPEG, run headless for 30 virtual seconds and as the Qt saver under Xvfb for 20 seconds, and
# the headless start of the same saver at that size (one virtual second).
#
# Usage: bench/photo_memory.sh BUILD_SRC_DIR [PHOTO.jpg]
#   BUILD_SRC_DIR  the src folder of a build, e.g. build/release/src
#   PHOTO.jpg      the photo to show; without it, the largest wallpaper of the Debian package
#                  plasma-workspace-wallpapers (GPL-2+, fetched with apt-get download, not
#                  installed) is scaled to 6000 x 4000 with ImageMagick.
# Needs xvfb-run and /usr/bin/time (GNU time).
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ $# -ge 2 ]; then
  cp "$2" "$work/photo.jpg"
else
  (cd "$work" && apt-get download plasma-workspace-wallpapers >/dev/null 2>&1)
  dpkg -x "$work"/plasma-workspace-wallpapers_*.deb "$work/x"
  wallpaper=$(find "$work/x" -name '5120x2880.jpg' -printf '%s %p\n' | sort -n | tail -1 | cut -d' ' -f2)
  convert "$wallpaper" -resize '6000x4000!' -quality 90 "$work/photo.jpg"
fi
echo "photo: $(identify -format '%w x %h, %b' "$work/photo.jpg")"

cat >"$work/manifest.json" <<JSON
{"Strings": {"SaverName": "Photo"},
 "Items": [{"File": "photo.jpg", "Extension": ".jpg", "CaptionText": "A photo", "CaptionColor": 16777215, "CaptionBackColor": 4202496}]}
JSON
"$build/tools/glimmer-pack" build "$work/manifest.json" -o "$work/photo.scr" \
  --runtime "$build/app/glimmer" >/dev/null

peak_mib() { grep 'Maximum resident' | awk '{ printf "%.0f MiB", $6 / 1024 }'; }

echo "headless start (1 s):   $(/usr/bin/time -v "$build/app/glimmer" --headless --size 3840x2160 \
  --until 1 --file "$work/photo.scr" 2>&1 >/dev/null | peak_mib)"
echo "headless show (30 s):   $(/usr/bin/time -v "$build/app/glimmer" --headless --size 3840x2160 \
  --until 30 --file "$work/photo.scr" 2>&1 >/dev/null | peak_mib)"
# timeout is the child that /usr/bin/time waits for; its resource use includes the saver's peak.
echo "Qt saver (20 s, Xvfb):  $(xvfb-run -a -s '-screen 0 3840x2160x24' bash -c \
  "/usr/bin/time -v timeout -s TERM 20 '$work/photo.scr' /s" 2>&1 | peak_mib)"
