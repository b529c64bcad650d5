#!/usr/bin/env bash
# Start to first frame of the demo saver, headless: wall time from process start to the first
# screen_changed, the processor time it took (user + system, steadier than wall time on a busy
# machine) and the peak memory of the process up to then.
#
# Usage: bench/start_to_first_frame.sh BUILD_SRC_DIR [RUNS]
#   BUILD_SRC_DIR  the src folder of a release build, e.g. build/release/src (needs the glimmer,
#                  glimmer-pack and glimmer-demo-media targets)
#   RUNS           runs per size (default 5); the median times and the largest peak are shown
#
# The run is cut off at the virtual time of the first screen change, so the process ends right
# after its first frame and /usr/bin/time sees exactly the start-up and that frame.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/glimmer-demo-media" "$work/media" >/dev/null
"$build/tools/glimmer-pack" build "$work/media/manifest.json" -o "$work/demo.scr" \
  --runtime "$build/app/glimmer" >/dev/null

firstScreenChangeSeconds() {
  "$build/app/glimmer" --headless --size "$1" --until 20 --seed 5 --file "$work/demo.scr" \
    --events "$work/events.jsonl"
  local ms
  ms=$(grep -m1 '"event":"screen_changed"' "$work/events.jsonl" | sed -E 's/.*"t":([0-9]+).*/\1/')
  awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }'
}

printf '%-10s %10s %10s %10s %6s\n' size wall_s cpu_s peak_MiB runs
for size in 1920x1080 3840x2160; do
  until=$(firstScreenChangeSeconds "$size")
  : >"$work/samples"
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M %U %S' -o "$work/time" "$build/app/glimmer" --headless --size "$size" \
      --until "$until" --seed 5 --file "$work/demo.scr" --events "$work/run.jsonl"
    grep -q '"event":"screen_changed"' "$work/run.jsonl" || { echo "no frame at $size" >&2; exit 1; }
    cat "$work/time" >>"$work/samples"
  done
  awk '{ print $1, $2, $3 + $4 }' "$work/samples" | sort -n -k3,3 | awk '{ print NR, $0 }' |
    sort -n -k2,2 | awk -v size="$size" '
      { wall[NR] = $2; cpu[$1] = $4; if ($3 > peak) peak = $3 }
      END {
        middle = int((NR + 1) / 2)
        printf "%-10s %10.3f %10.3f %10.1f %6d\n", size, wall[middle], cpu[middle], peak / 1024, NR
      }'
done
