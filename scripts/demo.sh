#!/usr/bin/env bash
# Builds Glimmer, makes a demo saver from media generated here and runs it: in a window when a
# display is present, otherwise headless for 20 virtual seconds with its frames written out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/fetch-ruffle.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release
build=build/release/src
out=out/demo
rm -rf "$out"
mkdir -p "$out"
"$build/tools/glimmer-demo-media" "$out/media"
"$build/tools/glimmer-pack" build "$out/media/manifest.json" -o "$out/demo.scr" \
  --runtime "$build/app/glimmer"

if [ -n "${DISPLAY:-}" ] && command -v xdpyinfo >/dev/null && xdpyinfo >/dev/null 2>&1; then
  echo "Running the demo saver in a window (Esc, a key, a click or a mouse movement ends it)."
  "$out/demo.scr" --windowed 1280x720
  echo "Demo saver: $out/demo.scr (run it with /s for full screen, or with no argument for its settings)"
else
  echo "No display: running the demo saver headless for 20 virtual seconds."
  "$build/app/glimmer" --headless --size 640x360 --until 20 --file "$out/demo.scr" \
    --frames "$out/frames" --events "$out/events.jsonl" --contact-sheet "$out/contact-sheet.png"
  echo "Frames:        $out/frames/ ($(ls "$out/frames" | wc -l) PNG files, one per screen change)"
  echo "Contact sheet: $out/contact-sheet.png"
  echo "Event log:     $out/events.jsonl"
  echo "Demo saver:    $out/demo.scr"
fi
