#!/usr/bin/env bash
# A saver stopped the way screen-saver hosts and session managers stop it (SIGTERM, SIGINT,
# SIGHUP) ends promptly through its normal close, with the signal as its exit cause, and leaves
# none of its files in its private temporary folder. Runs headless, on Qt's offscreen platform
# and, when DISPLAY is set (through `xvfb-run -a`), on X.
# Usage: termination_signal_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start signal

# Large uncompressed pictures: each item spends a while as an 18 MB file in the temporary
# folder, the moment a kill used to leave it there. A new item every second.
convert -size 3000x2000 xc:red "$work/red.bmp"
convert -size 3000x2000 xc:blue "$work/blue.bmp"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "EffectSpeed": 10, "ExitESC": true},
  "Strings": {"SaverName": "Signal Test Saver", "EffectSet": "\u0001"},
  "Items": [{"File": "red.bmp", "Extension": ".bmp"}, {"File": "blue.bmp", "Extension": ".bmp"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# No desktop opener may run: the exit link goes to a stand-in.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

signal_number() { kill -l "$1"; }

# A background job of a script starts with SIGINT ignored, so an INT that comes before the saver
# has set up its handler is lost (on a busy machine start-up can take longer than the delay).
# The delays count from the moment the saver catches the signal.
wait_until_catching() {
  local pid=$1 bit caught
  bit=$((1 << ($(signal_number "$2") - 1)))
  for _ in $(seq 300); do
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
    [[ -n $caught ]] || return 1
    (((16#$caught & bit) != 0)) && return 0
    sleep 0.1
  done
  return 1
}

# run_and_stop LABEL SIGNAL DELAY COMMAND...: starts the saver, sends the signal after DELAY
# seconds, and checks how it ended.
run_and_stop() {
  local label=$1 signal=$2 delay=$3
  shift 3
  "$@" >"$work/saver.log" 2>&1 &
  saver_pid=$!
  wait_until_catching "$saver_pid" "$signal" || fail "$label: the saver never caught $signal"
  sleep "$delay"
  kill -0 "$saver_pid" 2>/dev/null || fail "$label: the saver ended before the $signal"
  kill "-$signal" "$saver_pid"
  # Generous for a machine busy with parallel builds: a debug saver still decoding its first
  # 18 MB picture there takes seconds to reach its loop, where it sees the signal.
  e2e_wait_for_end "$saver_pid" 15 || fail "$label: the saver still runs 15 s after $signal"
  local status=0
  wait "$saver_pid" || status=$?
  saver_pid=
  local expected=$((128 + $(signal_number "$signal")))
  [[ $status -eq $expected ]] || fail "$label: ended with status $status, not $expected"
  local left
  left=$(find "$work/runtime" -type f)
  [[ -z $left ]] || fail "$label: $signal left files behind: $left"
  echo "ok: $label $signal"
}

# Headless, the virtual clock runs items back to back: the signal lands at many moments.
for delay in 0.3 0.7 1.1 1.5; do
  for signal in TERM INT HUP; do
    run_and_stop "headless after ${delay}s" "$signal" "$delay" \
      "$work/test.scr" --headless --until 100000 --size 320x240
  done
done

for signal in TERM INT HUP; do
  run_and_stop "offscreen" "$signal" 2 env QT_QPA_PLATFORM=offscreen "$work/test.scr" /s
done

if [[ -n ${DISPLAY:-} ]]; then
  for signal in TERM INT HUP; do
    run_and_stop "X11" "$signal" 2 env QT_QPA_PLATFORM=xcb "$work/test.scr" /s
  done
fi
echo "PASS: every signal closed the saver and left no temporary files"
