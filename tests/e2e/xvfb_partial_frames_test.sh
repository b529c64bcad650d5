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

# Red for a second, then blue sliding in from the right (effect 6) over about three seconds
# (320 steps of 9 ms on a 640-pixel screen).
e2e_two_picture_show "$glimmer_pack" "$runtime" 6 2
e2e_run_saver /s

e2e_wait_for_pixel 320 240 "$e2e_old"
# The first screen with blue at the right edge must still show red at the left.
for _ in $(seq 100); do
  right=$(e2e_pixel 630 240)
  [[ $right == "$e2e_new" ]] && break
  sleep 0.05
done
[[ $right == "$e2e_new" ]] || fail "the right edge never turned blue"
left=$(convert "$work/screen.png" -format "%[pixel:p{10,240}]" info:)
[[ $left == "$e2e_old" ]] || fail "when the right edge turned blue the left edge showed $left"
e2e_wait_for_pixel 10 240 "$e2e_new" 10
echo "PASS: the sliding picture came in at the right edge"
