#!/usr/bin/env bash
# A saver on a display scaled by 2 (QT_SCALE_FACTOR=2, as on a HiDPI screen) composes at the
# display's pixels: a picture of one-pixel stripes keeps its stripes, never doubled into pairs.
# Usage: hidpi_saver_test.sh GLIMMER_PACK GLIMMER_RUNTIME [SCREENSHOT]
set -euo pipefail

glimmer_pack=$1
runtime=$2
screenshot=${3:-}
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start hidpi

# 200 x 200 of one-pixel black and white columns, centred at its natural size (code 2).
convert -size 200x200 pattern:vertical2 -negate "$work/stripes.png"
convert "$work/stripes.png" -format '%[pixel:p{0,0}] %[pixel:p{1,0}]' info: >"$work/pattern.txt"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 60, "Stretch": 2, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "HiDPI Saver"},
  "Items": [{"File": "stripes.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

export QT_SCALE_FACTOR=2
e2e_run_saver /s

# The screen is 640 x 480: the picture's middle is at the screen's middle.
row() {
  import -window root "$work/screen.png" 2>/dev/null || return 0
  convert "$work/screen.png" -crop 8x1+316+240 -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' | tr '\n' ' '
}
stripes=
for _ in $(seq 100); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
  line=$(row)
  case $line in
    "#000000 #FFFFFF #000000 #FFFFFF "* | "#FFFFFF #000000 #FFFFFF #000000 "*)
      stripes=single
      break
      ;;
    "#000000 #000000 #FFFFFF #FFFFFF "* | "#FFFFFF #FFFFFF #000000 #000000 "* | \
      "#000000 #FFFFFF #FFFFFF #000000 "* | "#FFFFFF #000000 #000000 #FFFFFF "*)
      stripes=doubled
      ;;
  esac
  sleep 0.1
done
[[ -n $screenshot ]] && cp "$work/screen.png" "$screenshot"
[[ $stripes == single ]] || fail "the stripes are ${stripes:-not on screen} (row: $line)"
echo "scaled by 2: one-pixel stripes stay one pixel wide"
