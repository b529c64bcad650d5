#!/usr/bin/env bash
# End-to-end run of a built saver on an X server (run it through `xvfb-run -a`): the saver shows
# its picture full screen, a key press ends it, and the exit link reaches the desktop's opener.
# Usage: xvfb_saver_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-e2e-XXXXXX")
saver_pid=
cleanup() {
  if [[ -n $saver_pid ]] && kill -0 "$saver_pid" 2>/dev/null; then kill "$saver_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/saver.log ]] && sed 's/^/saver: /' "$work/saver.log" >&2
  exit 1
}

item_color='rgb(32,192,64)'
exit_url='https://example.org/goodbye?from=e2e'

# The saver: one single-colour picture filling the screen, ended by any key.
convert -size 64x48 "xc:$item_color" "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "End To End Saver", "ExitUrl": "$exit_url"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
"$glimmer_pack" build "$work/manifest.json" -o "$work/test.scr" --runtime "$runtime" >/dev/null
chmod +x "$work/test.scr"

# The desktop's URL opener, replaced by one that notes what it was given.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened.txt"
SCRIPT
chmod +x "$work/bin/xdg-open"

export PATH="$work/bin:$PATH"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb
"$work/test.scr" /s >"$work/saver.log" 2>&1 &
saver_pid=$!

centre_pixel() {
  import -window root "$work/screen.png" 2>/dev/null || return 0
  convert "$work/screen.png" -format '%[pixel:p{320,240}]' info: 2>/dev/null || true
}

# Wait until the screen shows the picture.
shown=
for _ in $(seq 100); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended before showing its picture"
  pixel=$(centre_pixel)
  if [[ $pixel == "srgb(32,192,64)" || $pixel == "$item_color" ]]; then
    shown=yes
    break
  fi
  sleep 0.1
done
[[ -n $shown ]] || fail "the picture never appeared (centre pixel: ${pixel:-none})"

xdotool key a

# The saver must end within a few seconds of the key.
for _ in $(seq 50); do
  kill -0 "$saver_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$saver_pid" 2>/dev/null && fail "the saver still runs 5 s after the key press"
status=0
wait "$saver_pid" || status=$?
saver_pid=
[[ $status -eq 0 ]] || fail "the saver ended with status $status"

# xdg-open is started detached: give it a moment.
for _ in $(seq 50); do
  [[ -s $work/opened.txt ]] && break
  sleep 0.1
done
[[ -s $work/opened.txt ]] || fail "no link was opened"
opened=$(cat "$work/opened.txt")
[[ $opened == "$exit_url" ]] || fail "opened '$opened' instead of '$exit_url'"
echo "PASS: picture shown, key ended the saver, exit link opened"
