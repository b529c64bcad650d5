#!/usr/bin/env bash
# End-to-end run of a saver with Flash movies on an X server (run it through `xvfb-run -a`): a
# zlib-compressed and an LZMA-compressed movie each put their picture on the screen, so does a
# real published movie (tests/flash_movies), and an item that is a text file named .swf is
# refused, its reason said once on standard error.
# Usage: xvfb_flash_test.sh GLIMMER_PACK GLIMMER_RUNTIME WRITE_TEST_MOVIE
# Exits 77 (skipped) when the Flash emulator's files are not beside the runtime.
set -euo pipefail

glimmer_pack=$1
runtime=$2
write_movie=$3
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"
if [[ ! -e $(dirname "$runtime")/ruffle/ruffle.js ]]; then
  echo "SKIP: no Flash emulator beside $runtime (scripts/fetch-ruffle.sh)"
  exit 77
fi

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start flash

# Each movie fills the screen (Stretch 1); its square covers the middle of the frame.
"$write_movie" "$work/zlib.swf" zlib 160 120 3366CC FFCC00
"$write_movie" "$work/lzma.swf" lzma 160 120 3366CC 20E040
echo "This is a note, not a movie, whatever its name says." >"$work/note.swf"
# Its stage is white, and it draws nothing at the middle.
cp "$(dirname "$0")/../flash_movies/swfobject-expressInstall.swf" "$work/real.swf"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 2, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Flash End To End"},
  "Items": [{"File": "zlib.swf", "Extension": ".swf", "ItemSeconds": 3},
            {"File": "note.swf", "Extension": ".swf"},
            {"File": "lzma.swf", "Extension": ".swf", "ItemSeconds": 3},
            {"File": "real.swf", "Extension": ".swf", "ItemSeconds": 3}]
}
JSON
# The text file is an error to the builder: built all the same, as a saver may have been made.
"$glimmer_pack" build "$work/manifest.json" -o "$work/test.scr" --runtime "$runtime" --warn-only \
  >/dev/null 2>"$work/build.log" || fail "glimmer-pack: $(cat "$work/build.log")"
chmod +x "$work/test.scr"

e2e_run_saver /s

# Waits until the centre of the screen shows the colour `$1`, give or take a little.
wait_for_colour() { e2e_wait_for_pixel 320 240 "$1" 30 9; }

wait_for_colour 'srgb(255,204,0)'
cp "$work/screen.png" "${GLIMMER_E2E_SCREENSHOT_DIR:-$work}/zlib-movie.png" 2>/dev/null || true
wait_for_colour 'srgb(32,224,64)'
cp "$work/screen.png" "${GLIMMER_E2E_SCREENSHOT_DIR:-$work}/lzma-movie.png" 2>/dev/null || true
wait_for_colour 'srgb(255,255,255)'
cp "$work/screen.png" "${GLIMMER_E2E_SCREENSHOT_DIR:-$work}/real-movie.png" 2>/dev/null || true

xdotool key a
e2e_expect_clean_end "the key press"

reason="glimmer: the Flash movie of item 1 cannot be shown: not a Flash movie"
said=$(grep -c "^$reason" "$work/saver.log" || true)
[[ $said -eq 1 ]] || fail "the refused item was reported $said times instead of once"
failed=$(grep "cannot be shown" "$work/saver.log" | grep -v -c "of item 1 " || true)
[[ $failed -eq 0 ]] || fail "a movie that plays was reported as failing"
echo "PASS: a zlib, an LZMA and a real movie played, the text file was refused once with its reason"
