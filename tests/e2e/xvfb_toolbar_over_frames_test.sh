#!/usr/bin/env bash
# End-to-end run on an X server (through `xvfb-run -a`): the presentation's toolbar stays on top
# of a transition's frames, however the front end takes them to the window.
# Usage: xvfb_toolbar_over_frames_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start toolbar-over-frames

# A presentation (a copy named .exe): red for a second, then a slow crossfade to blue.
e2e_two_picture_show "$glimmer_pack" "$runtime" 115 1
mv "$work/test.scr" "$work/test.exe"
"$work/test.exe" >"$work/saver.log" 2>&1 &
saver_pid=$!
e2e_pids+=("$saver_pid")

e2e_wait_for_pixel 320 240 "$e2e_old"
# The toolbar sits at the bottom centre while the mouse moves.
x=300
for _ in $(seq 50); do
  x=$((x == 300 ? 340 : 300))
  xdotool mousemove "$x" 200
  toolbar=$(e2e_pixel 320 430)
  [[ -n $toolbar && $toolbar != "$e2e_old" ]] && break
  sleep 0.1
done
[[ -n $toolbar && $toolbar != "$e2e_old" ]] || fail "the toolbar never showed"

# Through the crossfade, until the middle of the screen is blue, the toolbar keeps its look.
mid_seen=
for _ in $(seq 200); do
  x=$((x == 300 ? 340 : 300))
  xdotool mousemove "$x" 200
  e2e_pixel 320 430 >/dev/null
  middle=$(convert "$work/screen.png" -format "%[pixel:p{320,240}]" info:)
  seen=$(convert "$work/screen.png" -format "%[pixel:p{320,430}]" info:)
  [[ $seen == "$toolbar" ]] || fail "during the transition the toolbar showed $seen ($middle in the middle)"
  [[ $middle != "$e2e_old" && $middle != "$e2e_new" ]] && mid_seen=yes
  [[ $middle == "$e2e_new" ]] && break
  sleep 0.05
done
[[ -n $mid_seen ]] || fail "no frame of the transition was seen"
[[ $middle == "$e2e_new" ]] || fail "the transition did not end ($middle in the middle)"
echo "PASS: the toolbar stayed over every frame"
