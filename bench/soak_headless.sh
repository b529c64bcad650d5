#!/usr/bin/env bash
# Soak of the demo saver, headless: 24 virtual hours (or HOURS) with music, enter sounds and GIFs,
# one item per virtual second. Samples the process's resident memory and open descriptors each
# time the virtual clock passes a whole hour; both should stay flat after the first hour. The run
# goes a minute past the last hour so that its sample is taken while the saver still runs.
#
# Usage: bench/soak_headless.sh BUILD_SRC_DIR [HOURS]
#   BUILD_SRC_DIR  the src folder of a build (needs glimmer, glimmer-pack, glimmer-demo-media)
set -euo pipefail
build=$(cd "$1" && pwd)
hours=${2:-24}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/tools/glimmer-demo-media" "$work/media" >/dev/null
# One item per second: the package's seconds setting 1 and no item keeps its own time.
python3 - "$work/media/manifest.json" <<'PY'
import json, sys
path = sys.argv[1]
manifest = json.load(open(path))
manifest["Trailer"]["Seconds"] = 1
for item in manifest["Items"]:
    item["ItemSeconds"] = 0
json.dump(manifest, open(path, "w"), indent=2)
PY
"$build/tools/glimmer-pack" build "$work/media/manifest.json" -o "$work/soak.scr" \
  --runtime "$build/app/glimmer" >/dev/null

"$build/app/glimmer" --headless --size 320x180 --until $((hours * 3600 + 60)) --seed 7 \
  --file "$work/soak.scr" --events "$work/events.jsonl" &
pid=$!

echo "virtual_hour rss_kib open_fds"
next=1
while kill -0 "$pid" 2>/dev/null && [ "$next" -le "$hours" ]; do
  sleep 1
  # The log grows with every frame; only its end is read.
  t=$(tail -c 4096 "$work/events.jsonl" 2>/dev/null | tail -n 1 | sed -nE 's/.*"t":([0-9]+).*/\1/p')
  # The last line may still be half written.
  [[ "$t" =~ ^[0-9]+$ ]] || continue
  while [ "$next" -le "$hours" ] && [ "$t" -ge $((next * 3600000)) ]; do
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo -)
    fds=$( (ls "/proc/$pid/fd" 2>/dev/null || true) | wc -l)
    echo "$next $rss $fds"
    next=$((next + 1))
  done
done
wait "$pid"
