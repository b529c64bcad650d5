#!/usr/bin/env bash
# End-to-end run of a built saver on an X server (run it through `xvfb-run -a`): the saver shows
# its picture full screen, a key press ends it, and the exit link reaches the desktop's opener.
# Usage: xvfb_saver_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start e2e

item_color='srgb(32,192,64)'
exit_url='https://example.org/goodbye?from=e2e'

# The saver: one single-colour picture filling the screen, ended by any key.
convert -size 64x48 "xc:rgb(32,192,64)" "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "End To End Saver", "ExitUrl": "$exit_url"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

# The desktop's URL opener, replaced by one that notes what it was given.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened.txt"
SCRIPT
chmod +x "$work/bin/xdg-open"

export PATH="$work/bin:$PATH"
e2e_run_saver /s

e2e_wait_for_pixel 320 240 "$item_color"
xdotool key a
e2e_expect_clean_end "the key press"

# xdg-open is started detached: give it a moment.
for _ in $(seq 50); do
  [[ -s $work/opened.txt ]] && break
  sleep 0.1
done
[[ -s $work/opened.txt ]] || fail "no link was opened"
opened=$(cat "$work/opened.txt")
[[ $opened == "$exit_url" ]] || fail "opened '$opened' instead of '$exit_url'"
echo "PASS: picture shown, key ended the saver, exit link opened"
