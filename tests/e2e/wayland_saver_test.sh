#!/usr/bin/env bash
# The saver on Wayland, under sway's headless backend with three outputs: it goes full screen on
# every output (the slideshow on the first, its mirror on the second, black on the third), and a
# key typed through the virtual-keyboard protocol (wtype) ends it. sway refuses to run as root,
# so a root run hands the compositor and the saver to the unprivileged user "nobody".
# Usage: wayland_saver_test.sh GLIMMER_PACK GLIMMER_RUNTIME [SCREENSHOT]
set -euo pipefail

glimmer_pack=$1
runtime=$2
screenshot=${3:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-wayland-XXXXXX")
chmod 755 "$work"
runtime_dir="$work/runtime"
mkdir -m 700 "$runtime_dir"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody "$runtime_dir"
  as_user=(runuser -u nobody --)
fi
sway_pid=
saver_pid=
# The ids are those of runuser, which does not pass a TERM on to the program it started.
stop_with_children() {
  pkill -TERM -P "$1" 2>/dev/null
  kill "$1" 2>/dev/null
}
cleanup() {
  [[ -n $saver_pid ]] && stop_with_children "$saver_pid"
  [[ -n $sway_pid ]] && stop_with_children "$sway_pid"
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/saver.log ]] && grep -v -e '^ALSA lib' -e '^AL lib' "$work/saver.log" | sed 's/^/saver: /' >&2
  in_session env SWAYSOCK="$(ls "$runtime_dir"/sway-ipc.*.sock 2>/dev/null | head -1)" swaymsg -t get_tree 2>/dev/null | jq -c '.. | objects | select(.type? == "output" or .type? == "con" or .type? == "floating_con") | {type, name, rect, fullscreen_mode}' | head -20 >&2 || true
  [[ -f $work/sway.log ]] && tail -n 20 "$work/sway.log" | sed 's/^/sway: /' >&2
  exit 1
}

# A sanitizer build's options (the leak suppressions, the libraries kept loaded) reach the saver
# through the clean session.
sanitizer_options=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS LD_PRELOAD; do
  [[ -n ${!name:-} ]] && sanitizer_options+=("$name=${!name}")
done
in_session() {
  "${as_user[@]}" env -i PATH="$PATH" HOME="$runtime_dir" XDG_RUNTIME_DIR="$runtime_dir" \
    "${sanitizer_options[@]}" \
    WAYLAND_DISPLAY=wayland-glimmer XDG_CONFIG_HOME="$runtime_dir/config" \
    XDG_DATA_HOME="$runtime_dir/data" "$@"
}

convert -size 64x48 'xc:rgb(32,192,64)' "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Wayland Saver"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
"$glimmer_pack" build "$work/manifest.json" -o "$work/test.scr" --runtime "$runtime" >/dev/null 2>&1
chmod 755 "$work/test.scr"

cat >"$work/sway.conf" <<'CONFIG'
output HEADLESS-1 resolution 640x480 position 0 0
output HEADLESS-2 resolution 640x480 position 640 0
output HEADLESS-3 resolution 320x240 position 1280 0
CONFIG
chmod 644 "$work/sway.conf"
# The compositor makes its own socket name from WAYLAND_DISPLAY's absence; one of our own keeps
# it apart from any other session on the machine.
"${as_user[@]}" env -i PATH="$PATH" HOME="$runtime_dir" XDG_RUNTIME_DIR="$runtime_dir" \
  WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=3 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
  socket=$(find "$runtime_dir" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' -print -quit)
  [[ -n $socket ]] && break
  kill -0 "$sway_pid" 2>/dev/null || fail "sway did not start"
  sleep 0.1
done
[[ -n $socket ]] || fail "sway made no socket"
ln -s "$(basename "$socket")" "$runtime_dir/wayland-glimmer"

in_session env QT_QPA_PLATFORM=wayland "$work/test.scr" /s >"$work/saver.log" 2>&1 &
saver_pid=$!

pixel() {
  in_session grim -o "$1" "$runtime_dir/shot.png" 2>/dev/null || return 0
  convert "$runtime_dir/shot.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null || true
}
wait_for() {
  for _ in $(seq 100); do
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
    [[ $(pixel "$1" "$2" "$3") == "$4" ]] && return 0
    sleep 0.1
  done
  return 1
}
green='srgb(32,192,64)'
wait_for HEADLESS-1 2 2 "$green" && wait_for HEADLESS-1 637 477 "$green" ||
  fail "the first output is not covered (corner: $(pixel HEADLESS-1 637 477))"
[[ -n $screenshot ]] && cp "$runtime_dir/shot.png" "$screenshot"
wait_for HEADLESS-2 2 2 "$green" && wait_for HEADLESS-2 637 477 "$green" ||
  fail "the second output shows no mirror ($(pixel HEADLESS-2 320 240))"
wait_for HEADLESS-3 2 2 'srgb(0,0,0)' && wait_for HEADLESS-3 317 237 'srgb(0,0,0)' ||
  fail "the third output is not covered in black ($(pixel HEADLESS-3 160 120))"

# wtype uploads its own keymap before the key; a client busy at that moment may take the key
# under the keymap it had and drop it (seen under load), so the key is typed up to three times.
for attempt in 1 2 3; do
  in_session wtype -k Escape || fail "wtype could not type"
  for _ in $(seq 30); do
    kill -0 "$saver_pid" 2>/dev/null || break 2
    sleep 0.1
  done
  echo "the key of attempt $attempt did not end the saver; typing it again" >&2
done
kill -0 "$saver_pid" 2>/dev/null && fail "the saver still runs after three keys"
wait "$saver_pid" || fail "the saver ended with status $?"
saver_pid=
echo "wayland: full screen on three outputs, ended by a key"
