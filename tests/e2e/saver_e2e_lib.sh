# Shared steps of the end-to-end saver tests on an X server; sourced by them.
# After `e2e_start NAME`: $work is a scratch folder removed at exit; every process whose id is in
# e2e_pids, and the saver still in $saver_pid, is stopped at exit; `fail MESSAGE` ends the test
# with the saver's log; `e2e_build_saver` turns $work/manifest.json into $work/test.scr.

e2e_start() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-$1-XXXXXX")
  e2e_pids=()
  saver_pid=
  trap e2e_cleanup EXIT
  export XDG_CONFIG_HOME="$work/config"
  export XDG_DATA_HOME="$work/data"
  export QT_QPA_PLATFORM=xcb
}

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}" ${saver_pid:-}; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  if [[ -f $work/saver.log ]]; then
    grep -v -e '^ALSA lib' -e '^AL lib' "$work/saver.log" | sed 's/^/saver: /' >&2
  fi
  exit 1
}

# Usage: e2e_build_saver GLIMMER_PACK GLIMMER_RUNTIME
e2e_build_saver() {
  "$1" build "$work/manifest.json" -o "$work/test.scr" --runtime "$2" >/dev/null 2>&1 ||
    fail "glimmer-pack could not build the saver"
  chmod +x "$work/test.scr"
}

# Starts the saver with ARGUMENTS, its output in $work/saver.log; its id in $saver_pid.
e2e_run_saver() {
  "$work/test.scr" "$@" >"$work/saver.log" 2>&1 &
  saver_pid=$!
  e2e_pids+=("$saver_pid")
}

# e2e_wait_for_end PID SECONDS: true when the process ended within the time.
e2e_wait_for_end() {
  local pid=$1 tenths=$(($2 * 10))
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# e2e_expect_clean_end WHAT [SECONDS]: the saver in $saver_pid ends within SECONDS (5) of WHAT,
# with status 0.
e2e_expect_clean_end() {
  local seconds=${2:-5} status=0
  e2e_wait_for_end "$saver_pid" "$seconds" || fail "the saver still runs $seconds s after $1"
  wait "$saver_pid" || status=$?
  saver_pid=
  [[ $status -eq 0 ]] || fail "the saver ended with status $status after $1"
}

# e2e_pixel X Y: the colour at X,Y of the screen, as srgb(r,g,b); the screen is kept in
# $work/screen.png. Prints nothing when the screen cannot be read yet.
e2e_pixel() {
  local pixel
  import -window root "$work/screen.png" 2>/dev/null || return 0
  pixel=$(convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null) || return 0
  # ImageMagick names a grey pixel by its one level.
  [[ $pixel =~ ^gray\(([0-9]+)\)$ ]] && pixel="srgb(${BASH_REMATCH[1]},${BASH_REMATCH[1]},${BASH_REMATCH[1]})"
  echo "$pixel"
}

# e2e_wait_for_pixel X Y COLOUR [SECONDS [TOLERANCE]]: until the screen shows COLOUR
# (srgb(r,g,b)) at X,Y, each channel within TOLERANCE (0); the saver must run all the while.
e2e_wait_for_pixel() {
  local want=$3 tenths=$((${4:-10} * 10)) tolerance=${5:-0} r g b seen=
  IFS=, read -r r g b <<<"${want//[^0-9,]/}"
  for _ in $(seq "$tenths"); do
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended before $1,$2 showed $want"
    seen=$(e2e_pixel "$1" "$2")
    if [[ $seen =~ ^srgb\(([0-9]+),([0-9]+),([0-9]+)\)$ ]]; then
      local dr=$((BASH_REMATCH[1] - r)) dg=$((BASH_REMATCH[2] - g)) db=$((BASH_REMATCH[3] - b))
      local limit=$((tolerance * tolerance))
      ((dr * dr <= limit && dg * dg <= limit && db * db <= limit)) && return 0
    fi
    sleep 0.1
  done
  fail "$1,$2 shows ${seen:-nothing} instead of $want"
}

# The colours of the two-picture show below.
e2e_old='srgb(200,40,40)'
e2e_new='srgb(40,80,200)'

# e2e_two_picture_show GLIMMER_PACK GLIMMER_RUNTIME EFFECT SPEED: $work/test.scr shows a red
# 640 x 480 picture for a second, then a blue one brought in by EFFECT at SPEED, which stays for a
# minute.
e2e_two_picture_show() {
  local size=640x480
  convert -size "$size" "xc:rgb(200,40,40)" "$work/old.png"
  convert -size "$size" "xc:rgb(40,80,200)" "$work/new.png"
  cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 1, "Stretch": 1, "ExitESC": true, "AllowPresentation": true},
  "Strings": {"SaverName": "Two Picture Saver", "EffectSet": [$3]},
  "Items": [
    {"File": "old.png", "Extension": ".png", "ItemStretch": 1, "ItemEffect": [$3],
     "ItemEffectSpeed": $4, "ItemSeconds": 1},
    {"File": "new.png", "Extension": ".png", "ItemStretch": 1, "ItemEffect": [$3],
     "ItemEffectSpeed": $4, "ItemSeconds": 60}
  ]
}
JSON
  e2e_build_saver "$1" "$2"
}
