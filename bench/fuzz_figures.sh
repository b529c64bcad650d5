#!/usr/bin/env bash
# Figures of each fuzz target from a corpus: executions per second, coverage (cov/ft) when the
# corpus is loaded and after SECONDS of fuzzing, and the slowest unit of the grown corpus (every
# unit run once on its own, its time in milliseconds as the fuzzer reports it).
#
# Usage: bench/fuzz_figures.sh FUZZ_BUILD_DIR CORPUS_DIR [SECONDS] [TARGET...]
#   FUZZ_BUILD_DIR  the fuzz folder of a fuzz build, e.g. build/fuzz/fuzz
#   CORPUS_DIR      a folder holding one folder of inputs per target (fuzz/corpus)
#   SECONDS         fuzzing time per target (default 15)
# Prints one line a target: name exec/s cov/ft-start cov/ft-end slowest-ms slowest-unit.
set -euo pipefail
build=$(cd "$1" && pwd)
corpus=$(cd "$2" && pwd)
seconds=${3:-15}
shift $(($# < 3 ? $# : 3))
# As scripts/fuzz.sh runs them.
export ASAN_OPTIONS="allocator_release_to_os_interval_ms=100${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

coverage() { sed -n -E "s/^#[0-9]+[[:space:]]+$1[[:space:]]+cov: ([0-9]+) ft: ([0-9]+).*/\1\/\2/p" "$2" | tail -n 1; }

slowest_unit() {
  local target=$1 folder=$2
  find "$folder" -type f -print0 | xargs -0 -r -n 64 "$target" -rss_limit_mb=2048 2>&1 |
    sed -n -E 's/^Executed (.*) in ([0-9]+) ms$/\2 \1/p' | sort -n | tail -n 1
}

targets=("$@")
((${#targets[@]})) || mapfile -t targets < <(cd "$build" && ls fuzz_* | sort)
printf '%-20s %8s %14s %14s %9s  %s\n' target exec/s start end slow-ms unit
for name in "${targets[@]}"; do
  max_len=4096  # as scripts/fuzz.sh cuts them
  [ "$name" = fuzz_picture_tiff ] && max_len=16384
  mkdir -p "$work/$name"
  [ -d "$corpus/$name" ] && cp -r "$corpus/$name/." "$work/$name/"
  log="$work/$name.log"
  "$build/$name" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/$name" >"$log" 2>&1 || true
  rate=$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$log")
  read -r ms unit < <(slowest_unit "$build/$name" "$work/$name" || true) || true
  printf '%-20s %8s %14s %14s %9s  %s\n' "$name" "${rate:-?}" "$(coverage INITED "$log")" \
    "$(coverage DONE "$log")" "${ms:-?}" "$(basename "${unit:-?}")"
  grep -q -E '^==[0-9]+==ERROR|^SUMMARY' "$log" && echo "  $name found a fault: see $log" >&2
done
