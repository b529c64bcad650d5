# Shared steps of the end-to-end saver tests on an X server; sourced by them.
# After `e2e_start NAME`: $work is a scratch folder removed at exit, every process whose id is in
# e2e_pids is stopped at exit, `fail MESSAGE` ends the test with the saver's log, and
# `e2e_build_saver` turns $work/manifest.json into $work/test.scr.

e2e_start() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-$1-XXXXXX")
  e2e_pids=()
  trap e2e_cleanup EXIT
  export XDG_CONFIG_HOME="$work/config"
  export XDG_DATA_HOME="$work/data"
  export QT_QPA_PLATFORM=xcb
}

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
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
