#!/usr/bin/env bash
# Makes the effect catalogue: docs/effects.md and one picture strip per effect in
# docs/images/effects/, from a headless run of the real transition engine over two of the demo's
# pictures. Every effect gets the same speed and screen size, so the strips compare with each other.
#
# Usage: scripts/effect-catalogue.sh BUILD_SRC_DIR [OUTPUT_DIR | --check]
#   BUILD_SRC_DIR  the src folder of a build (needs glimmer, glimmer-pack, glimmer-demo-media and
#                  glimmer-effect-list)
#   OUTPUT_DIR     where effects.md and images/effects/ go (default: docs/ of this clone)
#   --check        makes the catalogue anew and compares it with the one in docs/ (CI runs this):
#                  the page must be the same text, and every strip must exist with the same size
#                  and nearly the same pixels. Not the same bytes: the strips are reduced to a
#                  palette by ImageMagick, whose choice of colours may differ between versions
#                  without any effect having changed; a changed effect moves far more than that.
set -euo pipefail
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
if [ "${2:-}" = --check ]; then
  fresh=$(mktemp -d)
  trap 'rm -rf "$fresh"' EXIT
  "$0" "$build" "$fresh" >/dev/null
  diff -u docs/effects.md "$fresh/effects.md" || {
    echo "docs/effects.md is out of date: run scripts/effect-catalogue.sh $1" >&2
    exit 1
  }
  for strip in "$fresh"/images/effects/effect-*.png; do
    committed=docs/images/effects/$(basename "$strip")
    [ -f "$committed" ] || { echo "$committed is missing" >&2; exit 1; }
    # Root mean square difference over all channels, 0 to 1.
    difference=$(compare -metric RMSE "$committed" "$strip" null: 2>&1 | sed -nE 's/.*\((.*)\).*/\1/p')
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.02) }' || {
      echo "$committed differs from a fresh run (RMSE ${difference:-unknown}):" \
        "run scripts/effect-catalogue.sh $1" >&2
      exit 1
    }
  done
  echo "effect catalogue matches a fresh run"
  exit 0
fi
out=${2:-docs}
mkdir -p "$out/images/effects"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

width=160
height=120
speed=7          # a few dozen steps at this width: enough frames to pick five from
frames_per_strip=5

"$build/tools/glimmer-effect-list" >"$work/effects.tsv"
"$build/tools/glimmer-demo-media" "$work/media" >/dev/null

# One saver: each effect N brings in the waves over the morning picture, so that every strip goes
# the same way. The morning item before it comes without a transition (an empty effect set).
{
  printf '{\n  "Trailer": {"Seconds": 1, "DisplayOrder": 0, "Stretch": 1,\n'
  printf '              "EffectSpeed": %d, "DesktopStart": false},\n' "$speed"
  printf '  "Items": [\n'
  separator=''
  while IFS=$'\t' read -r number _; do
    printf '%s    {"File": "morning.bmp", "Extension": ".bmp", "ItemEffect": [], "ItemEffectSpeed": %d},\n' \
      "$separator" "$speed"
    printf '    {"File": "waves.bmp", "Extension": ".bmp", "ItemEffect": [%d], "ItemEffectSpeed": %d}' \
      "$number" "$speed"
    separator=$',\n'
  done <"$work/effects.tsv"
  printf '\n  ]\n}\n'
} >"$work/media/catalogue.json"
"$build/tools/glimmer-pack" build "$work/media/catalogue.json" -o "$work/catalogue.scr" \
  >/dev/null 2>"$work/pack.log" || { cat "$work/pack.log" >&2; exit 1; }

count=$(wc -l <"$work/effects.tsv")
# Each item shows for a second after its transition, which takes well under a second here; two
# items per effect.
"$build/app/glimmer" --headless --size "${width}x${height}" --until $((count * 4 + 2)) --seed 1 \
  --file "$work/catalogue.scr" --frames "$work/frames" --events "$work/events.jsonl" >/dev/null

# Each transition's frames, one line per transition: the effect number, then its frame files.
awk '
  /"event":"transition_started"/ { match($0, /"effect":[0-9]+/); effect = substr($0, RSTART + 9, RLENGTH - 9); line = effect; inside = 1; next }
  /"event":"screen_changed"/ && inside { match($0, /"file":"[^"]*"/); line = line " " substr($0, RSTART + 8, RLENGTH - 9); next }
  /"event":"transition_ended"/ && inside { print line; inside = 0 }
' "$work/events.jsonl" >"$work/transitions.txt"

rm -f "$out"/images/effects/effect-*.png
while read -r effect files; do
  strip="$out/images/effects/effect-$(printf %03d "$effect").png"
  # Item 0 comes back once the show wraps round, with the saver's own (empty) effect set.
  [ "$effect" -ge 1 ] && [ "$effect" -le "$count" ] && [ ! -e "$strip" ] || continue
  read -r -a frames <<<"$files"
  total=${#frames[@]}
  [ "$total" -gt 0 ] || { echo "effect $effect painted no frame" >&2; exit 1; }
  # Five frames from inside the transition, evenly spaced, leaving out the final full copy.
  picked=()
  for ((i = 1; i <= frames_per_strip; i++)); do
    picked+=("$work/frames/${frames[$(((total - 1) * i / (frames_per_strip + 1)))]}")
  done
  # A thin gap between frames; 32 undithered colours in an indexed PNG keep each strip to a few KB.
  convert "${picked[@]}" -bordercolor white -border 1x0 +append +dither -colors 32 -strip \
    -define png:exclude-chunks=date,time "PNG8:$strip"
done <"$work/transitions.txt"

{
  echo "# Effect catalogue"
  echo
  echo "The $count transition effects by number, as the effect list names them, with their family."
  echo "Each strip shows five moments of the effect bringing the waves in over the morning picture, at"
  echo "${width}×${height} and effect speed $speed. \`scripts/effect-catalogue.sh\` makes this page"
  echo "and its pictures from a headless run of the real transition engine; CI checks that they"
  echo "still match."
  echo
  echo "| No. | Name | Family | Frames |"
  echo "|---:|---|---|---|"
  while IFS=$'\t' read -r number caption family; do
    printf '| %d | %s | %s | ![%s](images/effects/effect-%03d.png) |\n' \
      "$number" "$caption" "$family" "$caption" "$number"
  done <"$work/effects.tsv"
} >"$out/effects.md"

made=$(ls "$out"/images/effects/effect-*.png | wc -l)
[ "$made" -eq "$count" ] || { echo "only $made of $count effects gave a strip" >&2; exit 1; }
echo "$count effects: $out/effects.md"
