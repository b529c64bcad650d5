#!/usr/bin/env bash
# A preview belongs to its host's window: into a window that does not exist it ends at once,
# and when the host's window is destroyed later it ends with it. Run through `xvfb-run -a`.
# Usage: preview_parent_test.sh GLIMMER_PACK GLIMMER_RUNTIME
set -euo pipefail

glimmer_pack=$1
runtime=$2
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start preview

convert -size 64x48 xc:green "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30},
  "Strings": {"SaverName": "Preview Test Saver"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
e2e_build_saver "$glimmer_pack" "$runtime"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# A window id that names nothing: below the first id the server hands to any client.
for arguments in "/p 4660" "-window-id 0x1234" "--window-id=0x1234"; do
  # shellcheck disable=SC2086
  "$work/test.scr" $arguments >"$work/saver.log" 2>&1 &
  pid=$!
  e2e_pids+=("$pid")
  e2e_wait_for_end "$pid" 5 || fail "'$arguments' into a missing window still runs after 5 s"
  status=0
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || fail "'$arguments' ended with status $status"
  echo "ok: $arguments into a missing window ended at once"
done

# A host window that exists, then goes away while the preview runs in it.
xmessage -geometry 300x200+10+10 -name glimmerhost "preview host" &
host_pid=$!
e2e_pids+=("$host_pid")
host_window=$(xdotool search --sync --classname glimmerhost | head -n 1)
[[ -n $host_window ]] || fail "the host window did not appear"

child_count() {
  xwininfo -children -id "$host_window" 2>/dev/null | sed -n 's/^ *\([0-9][0-9]*\) child.*/\1/p'
}
children_before=$(child_count)
children_before=${children_before:-0}

"$work/test.scr" /p "$host_window" >"$work/saver.log" 2>&1 &
saver_pid=$!
e2e_pids+=("$saver_pid")
# The preview must go inside the host's window and keep running there.
embedded=
for _ in $(seq 50); do
  kill -0 "$saver_pid" 2>/dev/null || fail "the preview ended although its window exists"
  children=$(child_count)
  if [[ ${children:-0} -gt $children_before ]]; then
    embedded=yes
    break
  fi
  sleep 0.1
done
[[ -n $embedded ]] || fail "the preview never went into the host's window"
sleep 1
kill -0 "$saver_pid" 2>/dev/null || fail "the preview ended although its window exists"

kill "$host_pid"
wait "$host_pid" 2>/dev/null || true
e2e_wait_for_end "$saver_pid" 3 || fail "the preview still runs 3 s after its window was destroyed"
status=0
wait "$saver_pid" || status=$?
[[ $status -eq 0 ]] || fail "the preview ended with status $status after its window went"
echo "PASS: previews end with their window"
