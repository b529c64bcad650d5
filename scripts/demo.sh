#!/usr/bin/env bash
# Builds Glimmer, makes a demo saver from media generated here and shows what is inside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
tools=build/release/src/tools
out=out/demo
rm -rf "$out"
mkdir -p "$out"
"$tools/glimmer-demo-media" "$out/media"
"$tools/glimmer-pack" build "$out/media/manifest.json" -o "$out/demo.scr"
"$tools/glimmer-pack" inspect "$out/demo.scr"
echo
echo "Demo saver: $out/demo.scr (media and manifest in $out/media)"
