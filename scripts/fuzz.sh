#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, against picture decoders built with the same
# instrumentation (scripts/fuzz-deps.sh), and runs each for a bounded time from its corpus in
# fuzz/corpus/ and the seed writers' inputs; fails on any crash. The run works on a copy of the
# corpus under build/fuzz, so the clone is not written unless --merge is given: the corpus is then
# replaced by the smallest set of inputs (`-merge=1`) that covers what the old corpus, the seeds and
# this run's finds cover together.
# Usage: scripts/fuzz.sh [--merge] [SECONDS_PER_TARGET] [TARGET...]
#   JOBS=N runs N targets at a time (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
merge=0
if [ "${1:-}" = --merge ]; then
  merge=1
  shift
fi
seconds="${1:-60}"
shift $(($# ? 1 : 0))
jobs=${JOBS:-2}
# Inputs are cut at 4 KiB: longer ones reach little that a shorter one cannot, and would make the
# corpus large. TIFF's public samples hold uncompressed strips that a cut copy no longer fills, so
# its inputs keep 16 KiB.
max_len_of() {
  case $1 in
    fuzz_picture_tiff) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

GLIMMER_FUZZ_PREFIX=$(scripts/fuzz-deps.sh | tail -n 1)
export GLIMMER_FUZZ_PREFIX
# A build configured against other libraries keeps what it found in its cache: start it afresh.
fresh=()
cache=build/fuzz/CMakeCache.txt
[ -e "$cache" ] && ! grep -qxE "CMAKE_PREFIX_PATH:[A-Z]*=$GLIMMER_FUZZ_PREFIX" "$cache" &&
  fresh=(--fresh)
cmake --preset fuzz "${fresh[@]}" >/dev/null
cmake --build --preset fuzz --target glimmer-fuzz

# Freed memory goes back to the system: otherwise the allocator keeps every size a decoder once
# asked for, and a long run's resident size climbs past the limit with little of it in use.
export ASAN_OPTIONS="allocator_release_to_os_interval_ms=100${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

build=build/fuzz/fuzz
work=build/fuzz/run
rm -rf "$work"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
for seeds in "$build"/seeds_*; do
  "$seeds" "$work/seeds" >/dev/null
done
cp -r fuzz/corpus/. "$work/corpus/"

targets=("$@")
((${#targets[@]})) || mapfile -t targets < <(cd "$build" && ls fuzz_*)

# New inputs go to the first folder, the run's copy of the corpus.
fuzz_one() {
  local name=$1 log="$work/$1.log" max_len
  max_len=$(max_len_of "$name")
  mkdir -p "$work/corpus/$name" "$work/seeds/$name"
  if ! "$build/$name" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="$work/artifacts/$name-" -print_final_stats=1 \
    "$work/corpus/$name" "$work/seeds/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz target $name found a fault; the crashing input is named in the log above" >&2
    return 1
  fi
  echo "fuzzed $name for ${seconds}s: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)," \
    "$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log") runs/s"
}

merge_one() {
  local name=$1 merged="$work/merged/$1" max_len
  max_len=$(max_len_of "$name")
  mkdir -p "$merged"
  "$build/$name" -merge=1 -max_len="$max_len" -rss_limit_mb=2048 -timeout=20 "$merged" \
    "$work/corpus/$name" "$work/seeds/$name" >"$work/$name.merge.log" 2>&1
  rm -rf "fuzz/corpus/$name"
  mkdir -p "fuzz/corpus/$name"
  cp "$merged"/* "fuzz/corpus/$name/" 2>/dev/null || true
  echo "fuzz/corpus/$name: $(ls "fuzz/corpus/$name" | wc -l) inputs," \
    "$(($(du -sb "fuzz/corpus/$name" | cut -f1) / 1024)) KiB"
}

failed=0
running=()
for name in "${targets[@]}"; do
  fuzz_one "$name" &
  running+=($!)
  if ((${#running[@]} >= jobs)); then
    wait "${running[0]}" || failed=1
    running=("${running[@]:1}")
  fi
done
for pid in "${running[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || exit 1

if ((merge)); then
  for name in "${targets[@]}"; do merge_one "$name"; done
fi
echo "fuzzing finished without findings"
