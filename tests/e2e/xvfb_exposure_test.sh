#!/usr/bin/env bash
# End-to-end run on an X server (through `xvfb-run -a`): the saver's frames reach the window
# straight from shared memory, past Qt's backing store; a window that covers the saver and goes
# again must uncover the picture shown last, never an older one Qt kept.
# Usage: xvfb_exposure_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start exposure

first='srgb(200,40,40)'
second='srgb(40,80,200)'

# Red for a second, then a crossfade to blue, which stays.
convert -size 640x480 "xc:rgb(200,40,40)" "$work/first.png"
convert -size 640x480 "xc:rgb(40,80,200)" "$work/second.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "ExitESC": true},
  "Strings": {"SaverName": "Exposure Saver", "EffectSet": [115]},
  "Items": [
    {"File": "first.png", "Extension": ".png", "ItemStretch": 1, "ItemEffect": [115],
     "ItemEffectSpeed": 4, "ItemSeconds": 1},
    {"File": "second.png", "Extension": ".png", "ItemStretch": 1, "ItemEffect": [115],
     "ItemEffectSpeed": 4, "ItemSeconds": 60}
  ]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"
e2e_run_saver /s

e2e_wait_for_pixel 320 240 "$first"
e2e_wait_for_pixel 320 240 "$second" 15

xmessage -geometry 400x300+120+90 "covering the saver" &
cover=$!
e2e_pids+=("$cover")
for _ in $(seq 50); do
  [[ $(e2e_pixel 320 240) == "$second" ]] || break
  sleep 0.1
done
[[ $(e2e_pixel 320 240) != "$second" ]] || fail "the covering window never showed"
kill "$cover"
wait "$cover" 2>/dev/null || true

e2e_wait_for_pixel 320 240 "$second" 3
e2e_wait_for_pixel 150 120 "$second" 1
echo "PASS: the uncovered part shows the picture shown last"
