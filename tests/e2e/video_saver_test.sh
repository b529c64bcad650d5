#!/usr/bin/env bash
# A saver with a real video between two pictures, on an X server without a hardware OpenGL (run
# it through `xvfb-run -a`): the video's frames move on screen, and the show goes on to the
# picture after it.
# Usage: video_saver_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start video

# Three seconds of moving colour bars with a sound track, as GStreamer writes an AVI.
gst-launch-1.0 -q videotestsrc num-buffers=45 horizontal-speed=8 \
  ! video/x-raw,width=320,height=240,framerate=15/1 ! jpegenc ! queue ! avimux name=mux \
  ! filesink location="$work/clip.avi" \
  audiotestsrc num-buffers=30 ! audioconvert ! audio/x-raw,format=S16LE,rate=22050,channels=1 \
  ! queue ! mux.
convert -size 64x48 'xc:rgb(200,30,30)' "$work/first.png"
convert -size 64x48 'xc:rgb(30,30,200)' "$work/last.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true, "MuteVideo": true},
  "Strings": {"SaverName": "Video Saver"},
  "Items": [{"File": "first.png", "Extension": ".png"}, {"File": "clip.avi", "Extension": ".avi"},
            {"File": "last.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"

e2e_run_saver /s

# Checksums of the screen while the video plays; the blue picture once it is over.
declare -A video_screens=()
last_shown=
for _ in $(seq 300); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
  import -window root "$work/screen.png" 2>/dev/null || continue
  pixel=$(convert "$work/screen.png" -format '%[pixel:p{20,20}]' info: 2>/dev/null || true)
  case $pixel in
    "srgb(200,30,30)") ;;
    "srgb(30,30,200)")
      if ((${#video_screens[@]} > 0)); then
        last_shown=yes
        break
      fi
      ;;
    *) video_screens[$(md5sum <"$work/screen.png" | cut -d' ' -f1)]=1 ;;
  esac
  sleep 0.1
done
((${#video_screens[@]} >= 3)) || fail "the video showed ${#video_screens[@]} different frames"
[[ -n $last_shown ]] || fail "the show never went on after the video"
echo "video: ${#video_screens[@]} different frames, then the next picture"
