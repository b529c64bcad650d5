#!/usr/bin/env bash
# Takes the documentation's screenshots under Xvfb into docs/screenshots/ (the README shows them):
# the configuration dialog's five tabs as the demo saver shows them, then the playlist editor, the
# About window and the exit banner; then, when the Windows runtime has been built
# (build/windows), the same under Wine (scripts/screenshots-windows.sh).
# Usage: scripts/screenshots.sh [BUILD_SRC_DIR]   (default build/debug/src; needs the glimmer,
# glimmer-pack, glimmer-demo-media and glimmer-window-gallery targets built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/debug/src}" && pwd)
out=$PWD/docs/screenshots
mkdir -p "$out"

# The dialog's tabs, on the X server the script was started on again with --dialog-tabs.
saver_pid=
work=
cleanup() {
  if [[ -n $saver_pid ]]; then
    kill "$saver_pid" 2>/dev/null || true
    wait "$saver_pid" 2>/dev/null || true
  fi
  if [[ -n $work ]]; then rm -rf "$work"; fi
}
trap cleanup EXIT

dialog_tab_screenshots() {
  work=$(mktemp -d)

  "$build/tools/glimmer-demo-media" "$work/media" >/dev/null
  "$build/tools/glimmer-pack" build "$work/media/manifest.json" -o "$work/demo.scr" \
    --runtime "$build/app/glimmer" >/dev/null
  # The tabs sit below the web banner band when the saver has a banner.
  local top=0
  if "$build/tools/glimmer-pack" inspect "$work/demo.scr" --json |
    grep -Eq '"WebBannerSize": *[1-9]'; then
    top=69
  fi

  # A settings folder of its own: the shots show the saver's defaults, and nothing is kept.
  XDG_CONFIG_HOME="$work/config" "$build/app/glimmer" --file "$work/demo.scr" &
  saver_pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$saver_pid" | head -n 1)
  sleep 1

  local tabs=(general position effects sound behavior) index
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
}

# The playlist editor, the About window and the exit banner, each shown by the window gallery
# with sample contents and saved by Qt once on screen.
auxiliary_windows_screenshots() {
  local gallery="$build/qt/glimmer-window-gallery" window
  for window in playlist about exit-banner; do
    xvfb-run -a -s "-screen 0 1280x800x24" "$gallery" "$window" "$out/$window.png"
    echo "$out/$window.png"
  done
}

if [[ ${2:-} == --dialog-tabs ]]; then
  dialog_tab_screenshots
  exit
fi
xvfb-run -a -s "-screen 0 800x600x24" "$0" "$build" --dialog-tabs
auxiliary_windows_screenshots

# The Windows pictures, a section of their own: only where the Windows runtime is built.
if [[ -f build/windows/src/app/glimmer.exe ]]; then
  scripts/screenshots-windows.sh build/windows "$build"
fi
