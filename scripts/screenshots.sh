#!/usr/bin/env bash
# Takes the documentation's screenshots under Xvfb into docs/screenshots/.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default build/debug; the Qt targets must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
out=docs/screenshots
mkdir -p "$out"

# The playlist editor, the About window and the exit banner, each shown by the window gallery
# with sample contents and saved by Qt once on screen.
auxiliary_windows_screenshots() {
  local gallery="$build/src/qt/glimmer-window-gallery"
  cmake --build "$build" --target glimmer-window-gallery >/dev/null
  local window
  for window in playlist about exit-banner; do
    xvfb-run -a -s "-screen 0 1280x800x24" "$gallery" "$window" "$out/$window.png"
    echo "$out/$window.png"
  done
}

auxiliary_windows_screenshots
