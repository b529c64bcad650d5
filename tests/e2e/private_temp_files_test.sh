#!/usr/bin/env bash
# The temporary files of savers of one user (xscreensaver starts one per screen):
# - two savers side by side, headless and on X, each keep to a private folder of their own: each
#   shows only its own pictures, and one that ends leaves the other's music in place;
# - the folder of a saver killed outright is gone after the next start, and nothing stays behind;
# - a large movie is written without holding up the window or the key that ends the saver;
# - on a small temporary file system (a tmpfs in a mount namespace of its own; skipped where none
#   can be made), an item that does not fit is skipped at once, the failure is told once
#   (standard error, a headless event, a message in a presentation), and a key still ends the
#   saver at once; a full one is told the same way.
# Run through `xvfb-run -a`. Usage: private_temp_files_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-private-XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  if [[ -d $work/small ]] && mountpoint -q "$work/small"; then umount "$work/small" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do [[ -f $log ]] && sed "s|^|$(basename "$log"): |" "$log" >&2; done
  exit 1
}

# The web engine that plays Flash items frees objects with a size its own allocator does not
# match; in a sanitizer build that would end the saver before its clean-up (the engine's fault,
# not this code's, as in the Qt test program's options). Every other check stays.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}new_delete_type_mismatch=0"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
user_folder="$work/runtime/glimmer-$(id -u)"

# A WAV file of `seconds` of 8 kHz 8-bit mono sound, every sample `level` (an octal escape).
write_wav() {
  local file=$1 seconds=$2 level=$3 size=$(($2 * 8000))
  le32() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))\\$(printf %03o $((($1 >> 16) & 255)))\\$(printf %03o $((($1 >> 24) & 255)))"; }
  {
    printf 'RIFF'; le32 $((size + 36)); printf 'WAVEfmt '; le32 16
    printf '\001\000\001\000'; le32 8000; le32 8000; printf '\001\000\010\000'
    printf 'data'; le32 "$size"
    head -c "$size" /dev/zero | tr '\0' "$level"
  } >"$file"
}

# make_saver NAME COLOUR LEVEL: two pictures of one colour (a new one every second) and a
# 60-second melody whose samples tell the savers apart.
make_saver() {
  local name=$1 colour=$2 level=$3
  mkdir -p "$work/$name"
  convert -size 640x480 "xc:$colour" "$work/$name/one.bmp"
  convert -size 640x480 "xc:$colour" -fill white -draw 'point 0,0' "$work/$name/two.bmp"
  write_wav "$work/$name/tune.wav" 60 "$level"
  cat >"$work/$name/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "EffectSpeed": 10, "ExitKeyboard": true,
              "ExitESC": true, "AllowPresentation": true},
  "Strings": {"SaverName": "Private $name", "EffectSet": "\u0001"},
  "Items": [{"File": "one.bmp", "Extension": ".bmp"}, {"File": "two.bmp", "Extension": ".bmp"}],
  "Melodies": [{"File": "tune.wav", "Extension": ".wav"}]
}
JSON
  "$glimmer_pack" build "$work/$name/manifest.json" -o "$work/$name.scr" --runtime "$runtime" \
    >/dev/null 2>&1
  chmod +x "$work/$name.scr"
}
make_saver red 'rgb(255,0,0)' '\200'
make_saver blue 'rgb(0,0,255)' '\177'

# The private folder a running saver holds (its lock keeps the folder open).
run_folder_of() {
  local pid=$1 link
  for _ in $(seq 100); do
    for link in /proc/"$pid"/fd/*; do
      link=$(readlink "$link" 2>/dev/null) || continue
      if [[ $link == "$user_folder"/run-* ]]; then
        echo "$link"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

wait_for_file() {
  for _ in $(seq 150); do
    [[ -f $1 ]] && return 0
    sleep 0.1
  done
  return 1
}

# key_ends PID SECONDS LABEL: a key press ends the saver within that many seconds.
key_ends() {
  local pid=$1 seconds=$2 label=$3
  xdotool key a
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$label still runs $seconds s after the key"
  wait "$pid" 2>/dev/null || true
  pids=()
}

# Ends a saver with SIGTERM and waits for it.
stop_saver() {
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# has_event LOG CONDITION: a line of the event log meets the jq condition.
has_event() {
  jq -s -e "any(.[]; $2)" "$1" >/dev/null
}

# --- A small temporary file system, in a mount namespace of its own.
small_file_system() {
  mkdir "$work/small"
  if ! mount -t tmpfs -o size=16m,mode=700 tmpfs "$work/small" 2>/dev/null; then
    echo "SKIP: no tmpfs can be mounted here; the small temporary file system is not tried"
    return 0
  fi
  export XDG_RUNTIME_DIR="$work/small"
  # A Flash movie of 24 MB that packs to a few kilobytes, shown first.
  mkdir -p "$work/big"
  { printf 'FWS\012'; head -c $((24 * 1024 * 1024)) /dev/zero; } >"$work/big/big.swf"
  cp "$work/red/one.bmp" "$work/big/one.bmp"
  cat >"$work/big/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Private big"},
  "Items": [{"File": "big.swf", "Extension": ".swf"}, {"File": "one.bmp", "Extension": ".bmp"}]
}
JSON
  "$glimmer_pack" build "$work/big/manifest.json" -o "$work/big.scr" --runtime "$runtime" \
    >/dev/null 2>&1
  chmod +x "$work/big.scr"
  told='the temporary folder cannot take'

  "$work/big.scr" --headless --until 20 --size 160x120 --events "$work/big-events.jsonl" \
    >"$work/big-headless.log" 2>&1 || fail "the headless run on the small folder failed"
  has_event "$work/big-events.jsonl" \
    '.event == "item_skipped" and .index == 0 and (.reason | contains("no room"))' || fail "no skip of the item that does not fit"
  has_event "$work/big-events.jsonl" '.event == "item_shown" and .index == 1' ||
    fail "the show did not go on after the skipped item"
  [[ $(grep -c '"temp_folder_failed"' "$work/big-events.jsonl") -eq 1 ]] ||
    fail "the failure was not told exactly once in the event log"
  [[ $(grep -c "$told" "$work/big-headless.log") -eq 1 ]] ||
    fail "the failure was not told exactly once on standard error"
  echo "ok: headless, an item that does not fit is skipped and told once"

  QT_QPA_PLATFORM=xcb "$work/big.scr" /s >"$work/big-x11.log" 2>&1 &
  pids+=($!)
  local pid=$!
  xdotool search --sync --onlyvisible --name 'Private big' >/dev/null ||
    fail "the saver on X shows no window"
  key_ends "$pid" 3 "the saver on X"
  [[ $(grep -c "$told" "$work/big-x11.log") -eq 1 ]] ||
    fail "the saver on X did not tell the failure exactly once on standard error"
  echo "ok: on X, the item that does not fit is skipped, told, and a key ends the saver"

  # Full: nothing can be written at all.
  dd if=/dev/zero of="$work/small/filler" bs=1M status=none 2>/dev/null || true
  "$work/red.scr" --headless --until 5 --size 160x120 --events "$work/full-events.jsonl" \
    >"$work/full-headless.log" 2>&1 || true
  [[ $(grep -c '"temp_folder_failed"' "$work/full-events.jsonl") -eq 1 ]] ||
    fail "a full folder was not told exactly once in the event log"
  [[ $(grep -c "$told" "$work/full-headless.log") -eq 1 ]] ||
    fail "a full folder was not told exactly once on standard error"
  cp "$work/red.scr" "$work/show.exe"
  "$work/show.exe" --headless --until 5 --size 160x120 --events "$work/show-events.jsonl" \
    >"$work/show-headless.log" 2>&1 || true
  has_event "$work/show-events.jsonl" \
    '.event == "message_box" and (.text | contains("temporary folder"))' || fail "a presentation showed no message"
  QT_QPA_PLATFORM=offscreen timeout -s TERM 4 "$work/red.scr" /s >"$work/full-qt.log" 2>&1 || true
  [[ $(grep -c "$told" "$work/full-qt.log") -eq 1 ]] ||
    fail "the Qt saver did not tell a full folder exactly once on standard error"
  echo "ok: a full temporary folder is told once headless, in a presentation and on Qt"
}

if [[ ${PRIVATE_TEMP_SMALL:-} == yes ]]; then
  small_file_system
  exit 0
fi

# --- Two headless savers side by side: each shows only its own pictures.
for name in red blue; do
  "$work/$name.scr" --headless --until 100000 --size 160x120 --settled-frames \
    --frames "$work/frames-$name" >"$work/headless-$name.log" 2>&1 &
  pids+=($!)
done
red_pid=${pids[0]} blue_pid=${pids[1]}
red_folder=$(run_folder_of "$red_pid") || fail "the red headless saver holds no run folder"
blue_folder=$(run_folder_of "$blue_pid") || fail "the blue headless saver holds no run folder"
[[ $red_folder != "$blue_folder" ]] || fail "two savers share the folder $red_folder"
[[ $(stat -c %a "$red_folder") == 700 ]] || fail "$red_folder is not private"
sleep 3
stop_saver "$red_pid"
stop_saver "$blue_pid"
pids=()
for name in red blue; do
  want=$([[ $name == red ]] && echo 'srgb(255,0,0)' || echo 'srgb(0,0,255)')
  count=0
  for frame in "$work/frames-$name"/*.png; do
    [[ -f $frame ]] || continue
    pixel=$(convert "$frame" -format '%[pixel:p{80,60}]' info:)
    [[ $pixel == "$want" || $pixel == 'srgb(0,0,0)' ]] ||
      fail "the $name saver showed $pixel in $(basename "$frame")"
    count=$((count + 1))
  done
  ((count > 2)) || fail "the $name saver showed only $count frames"
done
[[ -z $(ls -A "$user_folder") ]] || fail "headless savers left $(ls -A "$user_folder")"
echo "ok: two headless savers kept to their own folders"

# --- Two savers on X: one that ends leaves the other's music alone.
for name in red blue; do
  QT_QPA_PLATFORM=xcb "$work/$name.scr" /s >"$work/x11-$name.log" 2>&1 &
  pids+=($!)
done
red_pid=${pids[0]} blue_pid=${pids[1]}
red_folder=$(run_folder_of "$red_pid") || fail "the red saver on X holds no run folder"
blue_folder=$(run_folder_of "$blue_pid") || fail "the blue saver on X holds no run folder"
[[ $red_folder != "$blue_folder" ]] || fail "two savers on X share the folder $red_folder"
wait_for_file "$red_folder/SSSND.wav" || fail "the red saver wrote no melody file"
wait_for_file "$blue_folder/SSSND.wav" || fail "the blue saver wrote no melody file"
cmp -s "$red_folder/SSSND.wav" "$work/red/tune.wav" || fail "the red saver plays another melody"
cmp -s "$blue_folder/SSSND.wav" "$work/blue/tune.wav" || fail "the blue saver plays another melody"
stop_saver "$red_pid"
[[ ! -e $red_folder ]] || fail "the red saver's folder outlived it: $(ls -A "$red_folder")"
cmp -s "$blue_folder/SSSND.wav" "$work/blue/tune.wav" ||
  fail "the red saver's end took the blue saver's melody"
echo "ok: two savers on X kept to their own folders"

# --- A saver killed outright: its folder goes at the next start.
kill -KILL "$blue_pid"
wait "$blue_pid" 2>/dev/null || true
pids=()
[[ -d $blue_folder ]] || fail "the killed saver's folder is already gone"
"$work/red.scr" --headless --until 2 --size 160x120 >"$work/next.log" 2>&1 ||
  fail "the next start failed"
[[ ! -e $blue_folder ]] || fail "the killed saver's folder is still there after the next start"
[[ -z $(ls -A "$user_folder") ]] || fail "left behind: $(ls -A "$user_folder")"
echo "ok: a killed saver's folder was removed at the next start"

# --- A movie of 1 GiB that fits: written on a worker, so the window shows and a key ends the
# saver at once while it is still being written; nothing of it stays.
mkdir -p "$work/large"
truncate -s 1G "$work/large/large.swf"
printf 'FWS\012' | dd of="$work/large/large.swf" conv=notrunc status=none
cat >"$work/large/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 5, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Private large"},
  "Items": [{"File": "large.swf", "Extension": ".swf"}]
}
JSON
"$glimmer_pack" build "$work/large/manifest.json" -o "$work/large.scr" --runtime "$runtime" \
  >/dev/null 2>&1
rm "$work/large/large.swf"
chmod +x "$work/large.scr"
QT_QPA_PLATFORM=xcb "$work/large.scr" /s >"$work/large-x11.log" 2>&1 &
pids+=($!)
large_pid=$!
xdotool search --sync --onlyvisible --name 'Private large' >/dev/null ||
  fail "the saver with a large movie shows no window"
large_folder=$(run_folder_of "$large_pid") || fail "the saver with a large movie holds no folder"
# Writing 1 GiB takes seconds: the window did not wait for it.
[[ ! -e $large_folder/SSIMG.swf ]] || fail "the window showed only once the movie was written"
key_ends "$large_pid" 2 "the saver writing a large movie"
[[ -z $(ls -A "$user_folder") ]] || fail "the large movie left $(ls -A "$user_folder")"
echo "ok: while a large movie is written, the window shows and a key ends the saver"

# The same savers, on a small temporary file system of their own.
namespace=(unshare --mount --propagation private)
[[ $(id -u) -eq 0 ]] || namespace=(unshare --map-root-user --mount --propagation private)
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "SKIP: no mount namespace here; the small temporary file system is not tried"
  exit 0
fi
PRIVATE_TEMP_SMALL=yes "${namespace[@]}" "$0" "$glimmer_pack" "$runtime"
