#!/usr/bin/env bash
# A saver whose first item, a Flash movie, inflates to 2 GB from a 2 MB package, run on X: the
# time from the start to a visible window, and from a key pressed then to the end of the process.
# Once on a 64 MB tmpfs (the item does not fit: it is skipped), once on the disk (it fits: it is
# written on a worker while the window shows), each with what stayed in the temporary folder.
#
# Usage: xvfb-run -a bench/huge_item_start.sh BUILD_SRC_DIR
#   BUILD_SRC_DIR  the src folder of a build, e.g. build/release/src
# Needs root (or user namespaces) for the tmpfs, about 2.1 GB free on the disk of $TMPDIR, xdotool.
set -euo pipefail
build=$(cd "$1" && pwd)
: "${DISPLAY:?run through xvfb-run -a}"
work=$(mktemp -d)
trap 'umount "$work/small" 2>/dev/null || true; rm -rf "$work"' EXIT

truncate -s 2047M "$work/huge.swf"
printf 'FWS\012' | dd of="$work/huge.swf" conv=notrunc status=none
convert -size 64x48 xc:red "$work/red.bmp"
cat >"$work/manifest.json" <<JSON
{"Trailer": {"Seconds": 1, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
 "Strings": {"SaverName": "Huge"},
 "Items": [{"File": "huge.swf", "Extension": ".swf"}, {"File": "red.bmp", "Extension": ".bmp"}]}
JSON
"$build/tools/glimmer-pack" build "$work/manifest.json" -o "$work/huge.scr" \
  --runtime "$build/app/glimmer" >/dev/null 2>&1
rm "$work/huge.swf"
chmod +x "$work/huge.scr"
echo "package: $(($(stat -c %s "$work/huge.scr") / 1024)) KiB including the runtime"

seconds_since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'; }

measure() {
  local label=$1 folder=$2 start pid
  start=$(date +%s.%N)
  XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb \
    "$work/huge.scr" /s >"$work/run.log" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name Huge >/dev/null
  echo "$label: window after $(seconds_since "$start") s"
  sleep 0.5
  start=$(date +%s.%N)
  xdotool key a
  while kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
  echo "$label: ended $(seconds_since "$start") s after the key," \
    "$(find "$folder" -type f | wc -l) files left"
  grep 'temporary folder' "$work/run.log" | sed "s|^|$label: |" || true
}

mkdir -m 700 "$work/small" "$work/disk"
if mount -t tmpfs -o size=64m,mode=700 tmpfs "$work/small" 2>/dev/null; then
  measure "64 MB tmpfs" "$work/small"
else
  echo "64 MB tmpfs: cannot mount one here"
fi
measure "disk" "$work/disk"
