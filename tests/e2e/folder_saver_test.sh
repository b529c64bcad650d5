#!/usr/bin/env bash
# A saver from a folder of photos as a phone and a desktop leave them: `glimmer-pack new` on a WebP,
# an SVG, a JPEG stored sideways with its EXIF orientation, a HEIC, an AVIF, a JPEG XL, a video and
# an Ogg melody, then
# `build`, then a headless run whose frames show every picture upright (top and bottom halves in
# their own colours) and whose log shows the video and the melody played.
# Usage: folder_saver_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-folder-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
photos="$work/Trip"
mkdir -p "$photos"

# Each picture upright is 160x128: its top half in one colour, its bottom half in another.
upright() { convert -size 160x64 "xc:$1" -size 160x64 "xc:$2" -append "$3"; }
upright 'rgb(0,200,0)' 'rgb(240,220,0)' "$work/webp.png"
convert "$work/webp.png" -define webp:lossless=true "$photos/1 garden.webp"
cat >"$photos/2 sky.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="160" height="128">
  <rect x="0" y="0" width="160" height="64" fill="rgb(0,200,220)"/>
  <rect x="0" y="64" width="160" height="64" fill="rgb(220,0,200)"/>
</svg>
SVG
# Stored turned a quarter to the left, with the orientation that turns it back (6: a quarter
# right), as a camera held upright writes it.
upright 'rgb(220,30,30)' 'rgb(30,30,220)' "$work/jpeg.png"
convert "$work/jpeg.png" -rotate -90 -quality 95 "$photos/3 harbour.jpg"
exiftool -q -n -overwrite_original -Orientation=6 "$photos/3 harbour.jpg"
upright 'rgb(250,250,250)' 'rgb(20,20,20)' "$work/heic.png"
convert "$work/heic.png" -quality 90 "$photos/4 lake.heic"
upright 'rgb(250,140,0)' 'rgb(0,120,60)' "$work/avif.png"
convert "$work/avif.png" -quality 90 "$photos/5 hill.avif"
upright 'rgb(120,60,200)' 'rgb(200,200,120)' "$work/jxl.png"
cjxl --quiet -d 0 "$work/jxl.png" "$photos/6 field.jxl" >/dev/null 2>&1
gst-launch-1.0 -q videotestsrc num-buffers=10 ! video/x-raw,width=160,height=128 ! jpegenc ! \
  avimux ! filesink location="$photos/7 waves.avi" >/dev/null
gst-launch-1.0 -q audiotestsrc num-buffers=20 ! audioconvert ! vorbisenc ! oggmux ! \
  filesink location="$photos/music.ogg" >/dev/null
echo "not media" >"$photos/notes.txt"

"$glimmer_pack" new "$photos" --captions >/dev/null || fail "glimmer-pack new failed"
manifest="$photos/manifest.json"
[[ $(jq -r '[.Items[].File] | join(",")' "$manifest") == "1 garden.webp,2 sky.svg,3 harbour.jpg,4 lake.heic,5 hill.avif,6 field.jxl,7 waves.avi" ]] ||
  fail "the items are not the folder's media by name: $(jq -c '.Items' "$manifest")"
[[ $(jq -r '.Melodies[0].File' "$manifest") == music.ogg ]] || fail "the melody is missing"
[[ $(jq -r '.Items[2].CaptionText' "$manifest") == "3 harbour" ]] || fail "no caption from the name"
"$glimmer_pack" new "$photos" >/dev/null 2>&1 && fail "an existing manifest was overwritten"

# The check below looks at whole halves: no caption, no transition, each item 2 s.
jq '.Items[] |= del(.CaptionText) | .Strings.EffectSet = [] | .Trailer.Seconds = 2' \
  "$manifest" >"$photos/plain.json"
"$glimmer_pack" build "$photos/plain.json" -o "$work/trip.scr" >"$work/built.txt" 2>"$work/build.log" ||
  fail "the build failed: $(cat "$work/build.log")"
grep -q 'Items\[2\] (3 harbour.jpg): turned upright (EXIF orientation 6, losslessly)' "$work/built.txt" ||
  fail "the build does not say it turned the JPEG losslessly: $(cat "$work/built.txt")"

"$runtime" --headless --size 320x256 --until 20 --file "$work/trip.scr" --frames "$work/frames" \
  --events "$work/events.jsonl" >/dev/null || fail "the saver did not run"

# The first frame after each item appears.
frame_of_item() {
  awk -v index_field="\"index\":$1," '
    $0 ~ /"event":"item_shown"/ && index($0, index_field) { wanted = 1; next }
    wanted && /"event":"screen_changed"/ { match($0, /"file":"[^"]*"/); print substr($0, RSTART + 8, RLENGTH - 9); exit }
  ' "$work/events.jsonl"
}
colour_at() { convert "$work/frames/$1" -format "%[pixel:p{$2,$3}]" info:; }
near() {  # near ACTUAL EXPECTED: each channel within 40
  python3 - "$1" "$2" <<'PY'
import re, sys
a, b = (list(map(int, re.findall(r"\d+", s)))[:3] for s in sys.argv[1:3])
sys.exit(0 if all(abs(x - y) <= 40 for x, y in zip(a, b)) else 1)
PY
}
check_upright() {
  local index=$1 top=$2 bottom=$3 frame seen
  frame=$(frame_of_item "$index")
  [[ -n $frame ]] || fail "item $index was never on screen"
  seen=$(colour_at "$frame" 80 40)
  near "$seen" "$top" || fail "item $index: the top is $seen, not $top ($frame)"
  seen=$(colour_at "$frame" 80 216)
  near "$seen" "$bottom" || fail "item $index: the bottom is $seen, not $bottom ($frame)"
}
check_upright 0 'rgb(0,200,0)' 'rgb(240,220,0)'
check_upright 1 'rgb(0,200,220)' 'rgb(220,0,200)'
check_upright 2 'rgb(220,30,30)' 'rgb(30,30,220)'
check_upright 3 'rgb(250,250,250)' 'rgb(20,20,20)'
check_upright 4 'rgb(250,140,0)' 'rgb(0,120,60)'
check_upright 5 'rgb(120,60,200)' 'rgb(200,200,120)'
grep '"event":"item_shown"' "$work/events.jsonl" | grep '"index":6,' | grep -q '"kind":"video"' ||
  fail "item 6 was not shown as a video"
grep '"event":"media_started"' "$work/events.jsonl" | grep -q '"file":"SSIMG.avi"' ||
  fail "the video did not play: $(grep media_ "$work/events.jsonl" | head -5)"
grep -q '"event":"melody_started"' "$work/events.jsonl" || fail "the melody did not start"
echo "PASS: a folder's WebP, SVG, turned JPEG, HEIC, AVIF, JPEG XL, video and Ogg melody play, pictures upright"
