#!/usr/bin/env bash
# End-to-end run on an X server (through `xvfb-run -a`): frames that change part of the screen
# land where they belong, whichever way the front end takes to the window. A slide from the
# right brings the new picture in at the right edge first.
# Usage: xvfb_partial_frames_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start partial-frames

old='srgb(200,40,40)'
new='srgb(40,80,200)'

# Red for a second, then blue sliding in from the right (effect 6) over about three seconds
# (320 steps of 9 ms on a 640-pixel screen).
convert -size 640x480 "xc:rgb(200,40,40)" "$work/old.png"
convert -size 640x480 "xc:rgb(40,80,200)" "$work/new.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "ExitESC": true},
  "Strings": {"SaverName": "Partial Frames Saver", "EffectSet": [6]},
  "Items": [
    {"File": "old.png", "Extension": ".png", "ItemStretch": 1, "ItemEffect": [6],
     "ItemEffectSpeed": 2, "ItemSeconds": 1},
    {"File": "new.png", "Extension": ".png", "ItemStretch": 1, "ItemEffect": [6],
     "ItemEffectSpeed": 2, "ItemSeconds": 60}
  ]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"
e2e_run_saver /s

e2e_wait_for_pixel 320 240 "$old"
# The first screen with blue at the right edge must still show red at the left.
for _ in $(seq 100); do
  right=$(e2e_pixel 630 240)
  [[ $right == "$new" ]] && break
  sleep 0.05
done
[[ $right == "$new" ]] || fail "the right edge never turned blue"
left=$(convert "$work/screen.png" -format "%[pixel:p{10,240}]" info:)
[[ $left == "$old" ]] || fail "when the right edge turned blue the left edge showed $left"
e2e_wait_for_pixel 10 240 "$new" 10
echo "PASS: the sliding picture came in at the right edge"
