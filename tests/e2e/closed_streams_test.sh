#!/usr/bin/env bash
# A saver started with its standard output and error closed, as daemons such as xautolock start
# their commands, runs as any other: it shows its picture until a key ends it. Qt's warning about
# the missing XDG_RUNTIME_DIR is written to standard error on the way, so a descriptor that took
# that number would receive it. Run it through `xvfb-run -a`.
# Usage: closed_streams_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start streams

convert -size 64x48 "xc:rgb(32,192,64)" "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Closed Streams Saver"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

unset XDG_RUNTIME_DIR
"$work/test.scr" /s 1>&- 2>&- &
saver_pid=$!
e2e_pids+=("$saver_pid")

e2e_wait_for_pixel 320 240 'srgb(32,192,64)' 20
xdotool key a
e2e_expect_clean_end "the key press"
echo "PASS: with its standard streams closed the saver ran until the key"
