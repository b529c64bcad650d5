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

# Red for a second, then a crossfade to blue, which stays.
e2e_two_picture_show "$glimmer_pack" "$runtime" 115 4
e2e_run_saver /s

e2e_wait_for_pixel 320 240 "$e2e_old"
e2e_wait_for_pixel 320 240 "$e2e_new" 15

xmessage -geometry 400x300+120+90 "covering the saver" &
cover=$!
e2e_pids+=("$cover")
for _ in $(seq 50); do
  [[ $(e2e_pixel 320 240) == "$e2e_new" ]] || break
  sleep 0.1
done
[[ $(e2e_pixel 320 240) != "$e2e_new" ]] || fail "the covering window never showed"
kill "$cover"
wait "$cover" 2>/dev/null || true

e2e_wait_for_pixel 320 240 "$e2e_new" 3
e2e_wait_for_pixel 150 120 "$e2e_new" 1
echo "PASS: the uncovered part shows the picture shown last"
