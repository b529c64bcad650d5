#!/usr/bin/env bash
# A saver started with its standard output and error closed, as daemons such as xautolock start
# their commands, runs as any other: it shows its picture until a key ends it. Qt's warning about
# the missing XDG_RUNTIME_DIR is written to standard error on the way, so a descriptor that took
# that number would receive it. Run it through `xvfb-run -a`.
# Usage: closed_streams_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-streams-XXXXXX")
saver_pid=
cleanup() {
  if [[ -n $saver_pid ]] && kill -0 "$saver_pid" 2>/dev/null; then kill "$saver_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

convert -size 64x48 "xc:rgb(32,192,64)" "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Closed Streams Saver"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
"$glimmer_pack" build "$work/manifest.json" -o "$work/test.scr" --runtime "$runtime" >/dev/null
chmod +x "$work/test.scr"

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
unset XDG_RUNTIME_DIR
"$work/test.scr" /s 1>&- 2>&- &
saver_pid=$!

centre_pixel() {
  import -window root "$work/screen.png" 2>/dev/null || return 0
  convert "$work/screen.png" -format '%[pixel:p{320,240}]' info: 2>/dev/null || true
}
shown=
deadline=$((SECONDS + 20))
while ((SECONDS < deadline)); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended before a key was pressed"
  if [[ $(centre_pixel) == "srgb(32,192,64)" ]]; then
    shown=yes
    break
  fi
  sleep 0.1
done
[[ -n $shown ]] || fail "the picture did not appear within 20 s"

xdotool key a
for _ in $(seq 50); do
  kill -0 "$saver_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$saver_pid" 2>/dev/null && fail "the saver still runs 5 s after the key press"
status=0
wait "$saver_pid" || status=$?
saver_pid=
[[ $status -eq 0 ]] || fail "the saver ended with status $status"
echo "PASS: with its standard streams closed the saver ran until the key"
