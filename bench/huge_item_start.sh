#!/usr/bin/env bash
# Savers whose content inflates to gigabytes from a few MB of package, run on X: the time from the
# start to a visible window, and from a key pressed then to the end of the process. Three cases:
# a first item that is a 2 GB Flash movie, a 2 GB built-in melody (with a small picture item), and
# a first item that is a picture of nearly 1 GiB. Each once on a 64 MB tmpfs (the file does not
# fit: it is left out) and once on the disk (it fits: it is written on a worker while the window
# shows), each with what stayed in the temporary folder.
#
# Usage: xvfb-run -a bench/huge_item_start.sh BUILD_SRC_DIR [CASE...]
#   BUILD_SRC_DIR  the src folder of a build, e.g. build/release/src
#   CASE           flash, melody, picture (all three when none is named)
# Needs root (or user namespaces) for the tmpfs, about 2.1 GB free on the disk of $TMPDIR, xdotool.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
cases=("$@")
((${#cases[@]})) || cases=(flash melody picture)
: "${DISPLAY:?run through xvfb-run -a}"
work=$(mktemp -d)
trap 'umount "$work/small" 2>/dev/null || true; rm -rf "$work"' EXIT

convert -size 64x48 xc:red "$work/red.bmp"

# A file of zeros of the given size that starts with the given header file's bytes.
padded() {
  local header=$1 size=$2 out=$3
  truncate -s "$size" "$out"
  dd if="$header" of="$out" conv=notrunc status=none
}

manifest() {
  case $1 in
    flash)
      printf 'FWS\012' >"$work/header"
      padded "$work/header" 2047M "$work/huge"
      echo '"Items": [{"File": "huge", "Extension": ".swf"}, {"File": "red.bmp", "Extension": ".bmp"}]'
      ;;
    melody)
      # A WAV header for 8-bit mono samples filling the file: the builder checks the content.
      python3 - "$work/header" <<'PY'
import struct, sys
size = 2047 << 20
fmt = struct.pack("<IHHIIHH", 16, 1, 1, 8000, 8000, 1, 8)
header = b"RIFF" + struct.pack("<I", size - 8) + b"WAVEfmt " + fmt
open(sys.argv[1], "wb").write(header + b"data" + struct.pack("<I", size - 44))
PY
      padded "$work/header" 2047M "$work/huge"
      echo '"Items": [{"File": "red.bmp", "Extension": ".bmp"}],'
      echo '"Melodies": [{"File": "huge", "Extension": ".wav"}]'
      ;;
    picture)
      convert -size 64x48 xc:blue "$work/header.bmp"
      padded "$work/header.bmp" 1000M "$work/huge"
      echo '"Items": [{"File": "huge", "Extension": ".bmp"}, {"File": "red.bmp", "Extension": ".bmp"}]'
      ;;
  esac
}

build_saver() {
  local kind=$1
  cat >"$work/manifest.json" <<JSON
{"Trailer": {"Seconds": 1, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
 "Strings": {"SaverName": "Huge"},
 $(manifest "$kind")}
JSON
  "$build/tools/glimmer-pack" build "$work/manifest.json" -o "$work/huge.scr" \
    --runtime "$build/app/glimmer" >/dev/null 2>&1
  rm -f "$work/huge"
  chmod +x "$work/huge.scr"
  echo "$kind package: $(($(stat -c %s "$work/huge.scr") / 1024)) KiB including the runtime"
}

seconds_since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'; }

measure() {
  local label=$1 folder=$2 start pid
  start=$(date +%s.%N)
  XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb \
    "$work/huge.scr" /s >"$work/run.log" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name Huge >/dev/null
  echo "$label: window after $(seconds_since "$start") s"
  sleep 0.5
  start=$(date +%s.%N)
  xdotool key a
  while kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
  echo "$label: ended $(seconds_since "$start") s after the key," \
    "$(find "$folder" -type f | wc -l) files left"
  grep 'temporary folder' "$work/run.log" | sed "s|^|$label: |" || true
}

for kind in "${cases[@]}"; do
  build_saver "$kind"
  rm -rf "$work/small" "$work/disk" "$work/config"
  mkdir -m 700 "$work/small" "$work/disk"
  if mount -t tmpfs -o size=64m,mode=700 tmpfs "$work/small" 2>/dev/null; then
    measure "$kind, 64 MB tmpfs" "$work/small"
    umount "$work/small"
  else
    echo "$kind, 64 MB tmpfs: cannot mount one here"
  fi
  measure "$kind, disk" "$work/disk"
done
