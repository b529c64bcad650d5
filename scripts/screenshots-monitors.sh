#!/usr/bin/env bash
# Takes the screenshots of the demo saver on several monitors into docs/images/: an Xvfb screen
# split into RandR monitors, first two (the slideshow and the mirror), then three of different
# sizes (the third black).
# Usage: scripts/screenshots-monitors.sh [BUILD_SRC_DIR]   (default build/debug/src; needs the
# glimmer, glimmer-pack and glimmer-demo-media targets built)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
  build=$(cd "${1:-build/debug/src}" && pwd)
  out=$PWD/docs/images
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$build/tools/glimmer-demo-media" "$work/media" >/dev/null
  "$build/tools/glimmer-pack" build "$work/media/manifest.json" -o "$work/demo.scr" \
    --runtime "$build/app/glimmer" >/dev/null
  chmod +x "$work/demo.scr"
  # -noreset: the server keeps the monitors xrandr defines once xrandr has gone.
  xvfb-run -a -s "-noreset -screen 0 2048x768x24" "$0" --on-display "$work" two "$out"
  xvfb-run -a -s "-noreset -screen 0 2624x768x24" "$0" --on-display "$work" three "$out"
  exit 0
fi

work=$2
layout=$3
out=$4
xrandr --setmonitor Left 1024/271x768/203+0+0 screen >/dev/null
if [[ $layout == two ]]; then
  xrandr --setmonitor Right 1024/271x768/203+1024+0 none
else
  xrandr --setmonitor Middle 800/212x600/159+1024+0 none
  xrandr --setmonitor Right 800/212x600/159+1824+0 none
fi
xsetroot -solid '#3a6ea5'
xdotool mousemove 500 400
XDG_CONFIG_HOME="$work/config-$layout" QT_QPA_PLATFORM=xcb "$work/demo.scr" /s >/dev/null 2>&1 &
saver_pid=$!
# The second item has gone to the mirror and its transition has ended.
sleep "${SHOT_DELAY:-10}"
# A palette of 96 colours keeps the files small; the gradients stay smooth enough.
import -window root -strip -resize 50% +dither -colors 96 -define png:compression-level=9 \
  "$out/monitors-$layout.png"
echo "$out/monitors-$layout.png"
kill "$saver_pid"
wait "$saver_pid" 2>/dev/null || true
