#!/usr/bin/env bash
# Errors at start reach whoever started the saver without blocking a host: a missing or damaged
# package in the roles a host starts ends with status 1 within seconds and names the file on
# standard error (no box waits for a click), and without a display the program says so and ends
# with status 1 instead of aborting. Run through `xvfb-run -a`.
# Usage: startup_errors_test.sh GLIMMER_RUNTIME
set -euo pipefail

runtime=$1
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-errors-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/err.log ]] && sed 's/^/saver: /' "$work/err.log" >&2
  exit 1
}
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb

# run_saver LIMIT_SECONDS COMMAND...: the command's status (124 when it was still running at the
# limit), standard error in err.log.
run_saver() {
  local limit=$1
  shift
  local status=0
  timeout --kill-after=2 "$limit" "$@" 2>"$work/err.log" >/dev/null || status=$?
  echo "$status"
}

# expect_end WHAT EXPECTED_TEXT COMMAND...: status 1, the text on standard error. The limit only
# tells a box that waits for a click from a slow start (a sanitizer build on a busy machine takes
# seconds where a normal build takes half of one); the time taken is printed.
expect_end() {
  local what=$1 text=$2
  shift 2
  local started status elapsed
  started=$(date +%s%N)
  status=$(run_saver 20 "$@")
  elapsed=$((($(date +%s%N) - started) / 1000000))
  [[ $status -ne 124 && $status -ne 137 ]] || fail "$what: still running after 20 s (a box waits?)"
  [[ $status -eq 1 ]] || fail "$what: ended with status $status, not 1"
  grep -qF -- "$text" "$work/err.log" || fail "$what: standard error does not say: $text"
  echo "ok: $what (status 1 after $elapsed ms)"
}

missing="$work/missing.scr"
expect_end "missing --file, -root" "glimmer: $missing: " "$runtime" --file "$missing" -root

damaged="$work/damaged.scr"
head -c 20000 /dev/urandom >"$damaged"
expect_end "damaged --file, -root" "glimmer: $damaged: " "$runtime" --file "$damaged" -root
expect_end "damaged --file, --root" "glimmer: $damaged: " "$runtime" --file "$damaged" --root

expect_end "no display at all" "cannot open display" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$runtime" --file "$missing" /s
# A display name no server answers on is named in the message.
expect_end "a display nobody serves" 'cannot open display ":65000"' \
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65000 "$runtime" --file "$missing" /s
if grep -q "Aborted\|could not connect to display" "$work/err.log"; then
  fail "Qt's own abort message appeared"
fi
echo "PASS: start-up errors end the run with status 1 and say why"
