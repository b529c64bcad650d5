#!/usr/bin/env bash
# xscreensaver's settings show a mode in a window far larger than a saver's preview picture: the
# saver plays its slideshow there in small, the items following one another, instead of the
# picture blown up; /p with the window's id in hex embeds as -window-id does. Run through
# `xvfb-run -a`.
# Usage: live_preview_test.sh GLIMMER_PACK GLIMMER_RUNTIME [SCREENSHOT]
set -euo pipefail

glimmer_pack=$1
runtime=$2
screenshot=${3:-}
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start live

convert -size 64x48 'xc:rgb(200,30,30)' "$work/red.png"
convert -size 64x48 'xc:rgb(30,30,200)' "$work/blue.png"
convert -size 152x112 'xc:rgb(30,200,30)' BMP3:"$work/preview.bmp"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "ExitMouseMove": true, "ExitKeyboard": true},
  "Strings": {"SaverName": "Live Preview Saver"},
  "Blocks": {"Preview": "preview.bmp"},
  "Items": [{"File": "red.png", "Extension": ".png"}, {"File": "blue.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

xmessage -geometry 400x300+0+0 -name glimmerhost "preview host" &
e2e_pids+=($!)
host=$(xdotool search --sync --classname glimmerhost | head -n 1)
[[ -n $host ]] || fail "the host window did not appear"
host_hex=$(printf '0x%x' "$host")

e2e_run_saver /p "$host_hex"

centre() {
  import -window root "$work/screen.png" 2>/dev/null || return 0
  convert "$work/screen.png" -format '%[pixel:p{200,150}]' info: 2>/dev/null || true
}
declare -A seen=()
for _ in $(seq 100); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the preview ended by itself"
  pixel=$(centre)
  seen[$pixel]=1
  [[ -n ${seen["srgb(200,30,30)"]:-} && -n ${seen["srgb(30,30,200)"]:-} ]] && break
  # The mouse over the preview ends nothing.
  xdotool mousemove $((100 + RANDOM % 200)) $((50 + RANDOM % 200))
  sleep 0.1
done
[[ -n $screenshot ]] && cp "$work/screen.png" "$screenshot"
[[ -z ${seen["srgb(30,200,30)"]:-} ]] || fail "the preview picture was blown up over the window"
[[ -n ${seen["srgb(200,30,30)"]:-} && -n ${seen["srgb(30,30,200)"]:-} ]] ||
  fail "the slideshow did not play in the window (seen: ${!seen[*]})"
# Nothing of the saver outside its host: no top-level window of its own.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
for window in $(xdotool search --onlyvisible --pid "$saver_pid" 2>/dev/null); do
  parent=$(xwininfo -tree -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  [[ $parent != "$root" ]] || fail "the preview opened a window of its own ($(printf '0x%x' "$window"))"
done
echo "live preview: the items follow one another in the host's window"
