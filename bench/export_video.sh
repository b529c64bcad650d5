#!/usr/bin/env bash
# Video export of the demo saver: 60 virtual seconds at 1920x1080, 30 fps, on two cores, for each
# container. The goal is at least real time (60 s of video written in at most 60 s of wall time).
# The second saver is the demo with a video item after its first picture: 20 s of moving colour
# bars at 1280x720, 30 fps (H.264 with an AAC tone, made here with GStreamer's test sources),
# shown full screen, so a third of the export is a movie scaled to 1080p.
# Prints the wall time, the processor time, the peak memory and the file's size, and checks with
# GStreamer's discoverer that the file holds what was asked for.
#
# Usage: bench/export_video.sh BUILD_SRC_DIR [CORES]
#   BUILD_SRC_DIR  the src folder of a release build, e.g. build/release/src (needs the glimmer,
#                  glimmer-pack and glimmer-demo-media targets)
#   CORES          the cores to run on, for taskset (default 0,1)
set -euo pipefail
build=$(cd "$1" && pwd)
cores=${2:-0,1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/glimmer-demo-media" "$work/media" >/dev/null
"$build/tools/glimmer-pack" build "$work/media/manifest.json" -o "$work/demo.scr" \
  --runtime "$build/app/glimmer" >/dev/null

gst-launch-1.0 -q videotestsrc pattern=smpte horizontal-speed=4 num-buffers=600 ! \
  video/x-raw,width=1280,height=720,framerate=30/1 ! x264enc speed-preset=veryfast ! mux. \
  audiotestsrc num-buffers=940 samplesperbuffer=1024 volume=0.3 ! audioconvert ! avenc_aac ! \
  mux. mp4mux name=mux ! filesink location="$work/media/bars.mp4"
jq '.Items |= (.[:1] + [.[0] + {File: "bars.mp4", Extension: ".mp4", CaptionText: "",
                                ItemStretch: 1}] + .[1:])' \
  "$work/media/manifest.json" >"$work/media/video.json"
"$build/tools/glimmer-pack" build "$work/media/video.json" -o "$work/video.scr" \
  --runtime "$build/app/glimmer" >/dev/null

printf '%-11s %8s %8s %9s %10s %s\n' file wall_s cpu_s peak_MiB size_KiB discoverer
for run in demo.mp4 demo.webm demo.mkv video.mp4 video.webm video.mkv; do
  saver=${run%.*}
  out="$work/$run"
  /usr/bin/time -f '%e %M %U %S' -o "$work/time" taskset -c "$cores" "$build/app/glimmer" \
    --export "$out" --file "$work/$saver.scr" --size 1920x1080 --fps 30 --until 60 2>/dev/null
  read -r wall peak user system <"$work/time"
  facts="(gst-discoverer-1.0 missing: gstreamer1.0-plugins-base-apps)"
  if command -v gst-discoverer-1.0 >/dev/null; then
    facts=$(gst-discoverer-1.0 "$out" | awk '
      /Duration:/ { d = $2 } /Width:/ { w = $2 } /Height:/ { h = $2 } /Frame rate:/ { f = $3 }
      /audio #/ || /audio:/ { a = "audio" }
      END { printf "%s %sx%s %s fps %s", d, w, h, f, a }')
  fi
  awk -v c="$run" -v wall="$wall" -v user="$user" -v sys="$system" -v peak="$peak" \
    -v size="$(stat -c %s "$out")" -v facts="$facts" \
    'BEGIN { printf "%-11s %8.2f %8.2f %9.0f %10.0f %s\n", c, wall, user + sys, peak / 1024, size / 1024, facts }'
done
