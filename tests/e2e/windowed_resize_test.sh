#!/usr/bin/env bash
# A saver in a normal window (--windowed) that the user resizes: the scene is laid out again for
# the new size, the picture fills the larger window and the background reaches its corners.
# Usage: windowed_resize_test.sh GLIMMER_PACK GLIMMER_RUNTIME [SCREENSHOT]
set -euo pipefail

glimmer_pack=$1
runtime=$2
screenshot=${3:-}
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start resize

# A green picture centred at its natural size (code 2) on a blue background.
convert -size 80x60 'xc:rgb(32,192,64)' "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 60, "Stretch": 2, "BackColor": 12607520, "BackColor2": 12607520,
              "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Resize Saver"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

e2e_run_saver --windowed 320x240

window=
for _ in $(seq 100); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
  window=$(xdotool search --onlyvisible --pid "$saver_pid" 2>/dev/null | tail -1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || fail "no window appeared"

pixel_at() {
  import -window "$window" "$work/window.png" 2>/dev/null || return 0
  convert "$work/window.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null || true
}
wait_for() {
  local x=$1 y=$2 want=$3
  for _ in $(seq 100); do
    [[ $(pixel_at "$x" "$y") == "$want" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Before: the picture in the middle of 320 x 240.
wait_for 160 120 'srgb(32,192,64)' || fail "the picture never appeared (centre: $(pixel_at 160 120))"

# At the screen's corner, so that the whole window is on screen to be captured.
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 640 400
# After: the picture in the middle of 640 x 400, the background in the far corner.
wait_for 320 200 'srgb(32,192,64)' || fail "the picture is not centred in the resized window"
wait_for 630 390 'srgb(32,96,192)' || fail "the background does not fill the resized window ($(pixel_at 630 390))"
[[ $(pixel_at 160 120) == 'srgb(32,96,192)' ]] || fail "the old picture is still at the old centre"
geometry=$(identify -format '%wx%h' "$work/window.png")
[[ $geometry == 640x400 ]] || fail "the window is $geometry"
[[ -n $screenshot ]] && cp "$work/window.png" "$screenshot"
echo "resized: the scene follows the window to $geometry"
