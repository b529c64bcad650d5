#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time; fails on any crash.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
build=build/fuzz/fuzz
corpus=build/fuzz/corpus
mkdir -p "$corpus"
for seeds in "$build"/seeds_*; do
  [ -x "$seeds" ] && "$seeds" "$corpus"
done
# The PngSuite pictures of the tests cover depths and interlacing the writers don't make.
mkdir -p "$corpus/fuzz_picture_png"
cp tests/pictures/pngsuite/*.png "$corpus/fuzz_picture_png/"
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  mkdir -p "$corpus/$name"
  echo "fuzzing $name for ${seconds}s"
  log="build/fuzz/$name.log"
  mkdir -p build/fuzz/artifacts
  if ! "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
      -artifact_prefix=build/fuzz/artifacts/ \
      -print_final_stats=1 "$corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz target $name found a fault; the crashing input is named in the log above" >&2
    exit 1
  fi
  tail -n 8 "$log"
done
echo "fuzzing finished without findings"
