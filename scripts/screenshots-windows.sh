#!/usr/bin/env bash
# Takes the documentation's Windows screenshots under Wine and Xvfb into docs/screenshots/ (the
# README shows them beside the Qt ones): the playlist editor, the About window and the exit
# banner of the Win32 front end, each shown by the Windows window gallery with sample contents
# and saved by it once on screen. Wine runs in a scratch prefix that is removed at the end.
# Usage: scripts/screenshots-windows.sh [BUILD_DIR]   (default build/windows; needs the
# glimmer-window-gallery target of the windows preset built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/windows}" && pwd)
out=$PWD/docs/screenshots
mkdir -p "$out"

# Each window on a Wine desktop of its own of 800 x 600 (the exit banner shows it around the
# picture); the playlist editor and the About window are taken without their frames, as the Qt
# ones are.
windows_auxiliary_windows_screenshots() {
  local gallery="$build/src/win32/glimmer-window-gallery.exe" window target
  for window in playlist about exit-banner; do
    target="$out/windows-$window.png"
    wine explorer /desktop=Gallery,800x600 "$gallery" "$window" "$(winepath -w "$target")"
    echo "$target"
  done
}

if [[ ${2:-} == --on-display ]]; then
  windows_auxiliary_windows_screenshots
  exit
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-wine.XXXXXX")
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
# A small screen: the exit banner's picture shows the whole screen it is centred on.
xvfb-run -a -s "-screen 0 800x600x24" "$0" "$build" --on-display
