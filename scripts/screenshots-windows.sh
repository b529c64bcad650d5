#!/usr/bin/env bash
# Takes the documentation's Windows screenshots under Wine and Xvfb into
# docs/screenshots/windows-*.png (the README shows them beside the Qt ones): the demo saver's
# configuration dialog with each of its five tabs, cropped to the dialog's client area, then the
# playlist editor, the About window and the exit banner, each shown by the Windows window gallery
# with sample contents and saved by it once on screen. Wine runs in a scratch prefix that is
# removed at the end, so the user's own Wine setup and registry stay untouched.
# Usage: scripts/screenshots-windows.sh [WINDOWS_BUILD] [LINUX_BUILD_SRC]
#   (defaults build/windows and build/debug/src; needs glimmer.exe and glimmer-window-gallery.exe,
#   and the Linux glimmer-pack and glimmer-demo-media built)
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build=$(cd "${1:-build/windows}" && pwd)
linux_build=$(cd "${2:-build/debug/src}" && pwd)
out=$PWD/docs/screenshots
mkdir -p "$out"

saver_pid=
work=
cleanup() {
  if [[ -n $saver_pid ]]; then
    kill "$saver_pid" 2>/dev/null || true
    wait "$saver_pid" 2>/dev/null || true
  fi
  if [[ -n $work ]]; then
    WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true
    rm -rf "$work"
  fi
}
trap cleanup EXIT

# On the X server the script was started on again with --on-display.
dialog_tab_screenshots() {
  "$linux_build/tools/glimmer-demo-media" "$work/media" >/dev/null
  (cd "$work/media" && "$linux_build/tools/glimmer-pack" build manifest.json -o "$work/demo.scr" \
    --runtime "$windows_build/src/app/glimmer.exe" >/dev/null)
  # The tabs sit below the web banner band when the saver has a banner.
  local top=0
  if "$linux_build/tools/glimmer-pack" inspect "$work/demo.scr" --json |
    grep -Eq '"WebBannerSize": *[1-9]'; then
    top=69
  fi
  local name
  name=$("$linux_build/tools/glimmer-pack" inspect "$work/demo.scr" --json |
    sed -n 's/^ *"SaverName": *"\(.*\)",*$/\1/p' | head -n 1)

  wine "$work/demo.scr" /c &
  saver_pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1)
  sleep 2
  # The dialog's client area on the screen: Wine's X window of a decorated window is its
  # client area (no window manager draws a frame under Xvfb).
  local geometry x y width height
  geometry=$(xdotool getwindowgeometry --shell "$window")
  x=$(sed -n 's/^X=//p' <<<"$geometry")
  y=$(sed -n 's/^Y=//p' <<<"$geometry")
  width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")

  local tabs=(general position effects sound behavior) index
  for index in "${!tabs[@]}"; do
    # The tab control is at (10, 7) below the band; each tab is 76 by 20 pixels.
    xdotool mousemove $((x + 10 + 76 * index + 38)) $((y + top + 7 + 10)) click 1
    if [[ ${tabs[$index]} == effects ]]; then
      # An effect clicked in the list plays in the preview; the shot shows where it ended.
      xdotool mousemove $((x + 80)) $((y + top + 80)) click 1
      sleep 2
    fi
    sleep 0.5
    xdotool mousemove 0 0
    sleep 0.3
    import -window root -crop "${width}x${height}+${x}+${y}" +repage -strip \
      -define png:compression-level=9 "$out/windows-${tabs[$index]}.png"
    echo "$out/windows-${tabs[$index]}.png"
  done
  # Without a window manager the keyboard follows the pointer: Esc goes to the dialog under it.
  xdotool mousemove $((x + 5)) $((y + 5)) sleep 0.3 key Escape
  local _
  for _ in $(seq 100); do
    kill -0 "$saver_pid" 2>/dev/null || break
    sleep 0.1
  done
}

# Each window on a Wine desktop of its own of 800 x 600 (the exit banner shows it around the
# picture); the playlist editor and the About window are taken without their frames, as the Qt
# ones are.
auxiliary_windows_screenshots() {
  local gallery="$windows_build/src/win32/glimmer-window-gallery.exe" window target
  for window in playlist about exit-banner; do
    target="$out/windows-$window.png"
    wine explorer /desktop=Gallery,800x600 "$gallery" "$window" "$(winepath -w "$target")"
    echo "$target"
  done
}

if [[ ${3:-} == --on-display ]]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-shots.XXXXXX")
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >/dev/null 2>&1
  wineserver -w
  dialog_tab_screenshots
  auxiliary_windows_screenshots
  exit
fi
xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$windows_build" "$linux_build" --on-display
