#!/usr/bin/env bash
# The Flash player of the Qt saver, measured on an X server (run it through `xvfb-run -a -s
# "-screen 0 1920x1080x24"`): how soon a movie's picture follows its item's tick, the processor
# share and memory of the whole process tree (the saver and the web engine's processes) while a
# still movie shows, and whether the web engine runs before a movie is due and after the show has
# gone on without movies.
#
# Usage: bench/flash_player.sh BUILD_SRC_DIR [RUNS]
#   BUILD_SRC_DIR  the src folder of a build with the web engine, e.g. build/release/src (needs
#                  glimmer, glimmer-pack and glimmer-demo-media)
#   RUNS           runs of the latency measurement (default 5); the median is shown
# The emulator's files come from scripts/fetch-ruffle.sh unless GLIMMER_RUFFLE_DIR names them.
#
# CPU is (utime + stime) of every process in the tree from /proc/<pid>/stat over a window of
# seconds, as a share of one core; memory is VmRSS summed over the tree (shared pages counted in
# each process, as a process monitor shows them).
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"
export GLIMMER_RUFFLE_DIR=${GLIMMER_RUFFLE_DIR:-$("$here/scripts/fetch-ruffle.sh")}
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-flash-bench-XXXXXX")
saver=
stopSaver() {
  if [[ -n $saver ]] && kill -0 "$saver" 2>/dev/null; then
    kill "$saver"
    wait "$saver" 2>/dev/null || true
  fi
  saver=
}
trap 'stopSaver; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

"$build/tools/glimmer-demo-media" "$work/media" >/dev/null
# The demo's still movie has a night sky of 0x102040; its pictures are landscapes and rings.
movie_colour='#102040'
background='#404040'

# A saver of `items` (a JSON list) lasting `seconds` per picture.
makeSaver() {
  local name=$1 items=$2
  cat >"$work/media/$name.json" <<JSON
{
  "Trailer": {"Seconds": 3, "Stretch": 1, "Loop": true, "ExitKeyboard": true, "ExitESC": true,
              "BackColor": 4210752},
  "Strings": {"SaverName": "Flash bench"},
  "Items": $items
}
JSON
  "$build/tools/glimmer-pack" build "$work/media/$name.json" -o "$work/$name.scr" \
    --runtime "$build/app/glimmer" >/dev/null 2>&1
  chmod +x "$work/$name.scr"
}
movie='{"File": "night.swf", "Extension": ".swf", "ItemSeconds": 60, "ItemStretch": 2}'
picture='{"File": "morning.bmp", "Extension": ".bmp"}'
makeSaver movie_only "[$movie]"
makeSaver picture_then_movie "[$picture, $movie]"
makeSaver pictures_then_movie "[$picture, $picture, $picture, $movie]"
pictures=$(printf "$picture,%.0s" {1..40})
makeSaver movie_then_pictures "[${movie/60/8}, ${pictures%,}]"

startSaver() {
  "$work/$1.scr" /s >"$work/$1.log" 2>&1 &
  saver=$!
}

# The saver and every process below it.
tree() {
  local pids=("$saver") i=0
  while ((i < ${#pids[@]})); do
    for child in $(cat /proc/"${pids[$i]}"/task/*/children 2>/dev/null); do pids+=("$child"); done
    i=$((i + 1))
  done
  echo "${pids[@]}"
}
ticks() {
  local sum=0
  for pid in $(tree); do
    [[ -r /proc/$pid/stat ]] || continue
    # Fields 14 and 15 after the command, which may hold spaces, in parentheses.
    local fields
    fields=$(sed -E 's/^[0-9]+ \(.*\) //' "/proc/$pid/stat" 2>/dev/null) || continue
    sum=$((sum + $(awk '{ print $12 + $13 }' <<<"$fields")))
  done
  echo "$sum"
}
rssMiB() {
  local kib=0
  for pid in $(tree); do
    kib=$((kib + $(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)))
  done
  awk -v k="$kib" 'BEGIN { printf "%.0f", k / 1024 }'
}
engineProcesses() {
  local n=0
  for pid in $(tree); do
    grep -q QtWebEngineProcess "/proc/$pid/cmdline" 2>/dev/null && n=$((n + 1))
  done
  echo "$n"
}
cpuShare() {
  local seconds=$1 hz before after
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v d=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.0f", 100 * d / hz / s }'
}
centre=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print int(w / 2) "+" int(h / 2) }')
pixel() {
  import -window root -crop "1x1+$centre" -depth 8 txt:- 2>/dev/null | awk 'NR == 2 { print $3 }'
}
now() { date +%s.%N; }

# The movie's picture after the tick of its item. The movie alone: from the window's first
# showing (the background, before anything else) to the movie's colour. After a picture: from
# the first change away from the picture to the movie's colour.
latency() {
  local scenario=$1 tick= seen= picture= start p t
  startSaver "$scenario"
  start=$(now)
  while :; do
    p=$(pixel)
    p=${p,,}
    t=$(now)
    if [[ $p == "$movie_colour" ]]; then
      # The movie came within the same sample as its tick: under one sampling interval.
      seen=$t
      tick=${tick:-$t}
      break
    fi
    if [[ -z $tick && $p != '#000000' && -n $p ]]; then
      if [[ $scenario == movie_only ]]; then
        tick=$t
      elif [[ -z $picture && $p != "$background" ]]; then
        picture=$p
      elif [[ -n $picture && $p != "$picture" ]]; then
        tick=$t
      fi
    fi
    if awk -v t="$t" -v s="$start" 'BEGIN { exit !(t - s > 30) }'; then break; fi
  done
  stopSaver
  if [[ -z $seen || -z $tick ]]; then echo "nan"; return; fi
  awk -v a="$tick" -v b="$seen" 'BEGIN { printf "%.2f", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for scenario in movie_only picture_then_movie; do
  for ((i = 0; i < runs; i++)); do latency "$scenario"; echo; done >"$work/latency"
  printf '%-22s first picture after the tick: %s s (median of %d: %s)\n' "$scenario" \
    "$(median <"$work/latency")" "$runs" "$(tr '\n' ' ' <"$work/latency")"
done

# A still movie on screen: processor share and memory, after it has settled.
startSaver movie_only
sleep 6
printf 'still movie: %s %% of a core over 10 s, %s MiB in %s processes (%s of the web engine)\n' \
  "$(cpuShare 10)" "$(rssMiB)" "$(wc -w <<<"$(tree)")" "$(engineProcesses)"
stopSaver

# Before the first movie and after the last: is the web engine there? The movie is the fourth
# item: the engine is due while the third shows.
startSaver pictures_then_movie
sleep 1.5
printf 'first of three pictures before a movie: %s web engine processes, %s MiB\n' \
  "$(engineProcesses)" "$(rssMiB)"
stopSaver
# The movie shows for its first 8 s, pictures follow.
startSaver movie_then_pictures
sleep 5
printf 'movie showing (at 5 s): %s web engine processes, %s MiB\n' "$(engineProcesses)" "$(rssMiB)"
for at in 30 60; do
  sleep $((at == 30 ? 23 : 28))
  printf 'pictures only (at %d s): %s web engine processes, %s MiB, %s %% of a core\n' "$at" \
    "$(engineProcesses)" "$(rssMiB)" "$(cpuShare 2)"
done
stopSaver
