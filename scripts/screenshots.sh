#!/usr/bin/env bash
# Takes screenshots of the configuration dialog's five tabs, as the demo saver shows them, under
# Xvfb into docs/screenshots/ (the README shows them).
# Usage: scripts/screenshots.sh [BUILD_SRC_DIR]   (default build/release/src; needs the glimmer,
# glimmer-pack and glimmer-demo-media targets built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/release/src}" && pwd)
out=$PWD/docs/screenshots

if [[ -z ${GLIMMER_SCREENSHOTS_DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 800x600x24" env GLIMMER_SCREENSHOTS_DISPLAY=1 "$0" "$build"
fi

work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$build/tools/glimmer-demo-media" "$work/media" >/dev/null
"$build/tools/glimmer-pack" build "$work/media/manifest.json" -o "$work/demo.scr" \
  --runtime "$build/app/glimmer" >/dev/null
# The tabs sit below the web banner band when the saver has a banner.
top=0
if "$build/tools/glimmer-pack" inspect "$work/demo.scr" --json |
  grep -Eq '"WebBannerSize": *[1-9]'; then
  top=69
fi

# A settings folder of its own: the shots show the saver's defaults, and nothing is kept.
XDG_CONFIG_HOME="$work/config" "$build/app/glimmer" --file "$work/demo.scr" &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 1

mkdir -p "$out"
tabs=(general position effects sound behavior)
for index in "${!tabs[@]}"; do
  # The tab control is at (10, 7) below the band; each tab is 76 by 20 pixels.
  xdotool mousemove --window "$window" $((10 + 76 * index + 38)) $((top + 7 + 10)) click 1
  if [[ ${tabs[$index]} == effects ]]; then
    # An effect clicked in the list plays in the preview; the shot shows where it ended.
    xdotool mousemove --window "$window" 60 $((top + 7 + 20 + 40)) click 1
    sleep 2
  fi
  sleep 0.5
  xdotool mousemove 0 0
  import -window "$window" -strip -define png:compression-level=9 "$out/config-${tabs[$index]}.png"
  echo "$out/config-${tabs[$index]}.png"
done
