#!/usr/bin/env bash
# The hosts that start a saver when the user is idle, each run for real on an X server of its own:
# xscreensaver 6 with the saver added to the user's display modes by the installer's script (to a
# new file and to an existing one), xautolock running it as its "command when idle", and the
# listener for GNOME's idle signal from the Linux notes on a private session bus (the signal sent
# as gnome-session sends it). Each time the saver must fill the screen with its picture, and a key
# must end it.
# xscreensaver runs no display mode for root, so as root the test runs as "nobody".
# Usage: idle_hookups_test.sh GLIMMER_PACK GLIMMER_RUNTIME ADD_PROGRAM_SCRIPT
set -euo pipefail

cases=(xscreensaver-new xscreensaver-existing xautolock idle-signal)
if [[ ${1:-} != --on-display ]]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-hookups-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  as_user=()
  if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # A fresh X server per host, so nothing one host leaves on the screen is seen by the next.
  status=0
  for case_name in "${cases[@]}"; do
    "${as_user[@]}" env -u XDG_RUNTIME_DIR -u DISPLAY -u XAUTHORITY TMPDIR="$work" \
      xvfb-run -a -s "-screen 0 640x480x24" "$0" --on-display "$work" "$case_name" "$@" ||
      status=1
  done
  exit "$status"
fi

work=$2
case_name=$3
glimmer_pack=$4
runtime=$5
add_program=$6
children=()
cleanup() {
  local pid
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

fail() {
  echo "FAIL: $case_name: $*" >&2
  ps -o pid,ppid,stat,etime,args -u "$(id -u)" >&2 || true
  for log in "$work"/*.log; do
    [[ -f $log ]] && sed "s|^|$(basename "$log"): |" "$log" >&2
  done
  exit 1
}

# The saver: one green picture filling the screen, ended by any key, as one program.
item_color='srgb(32,192,64)'
work="$work/$case_name"
mkdir -p "$work"
convert -size 64x48 "xc:rgb(32,192,64)" "$work/item.png"
cat >"$work/manifest.json" <<JSON
{
  "Trailer": {"Seconds": 30, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true},
  "Strings": {"SaverName": "Idle Hook-up Saver"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
mkdir -p "$work/bin"
saver="$work/bin/green-saver"
"$glimmer_pack" build "$work/manifest.json" -o "$saver" --runtime "$runtime" >/dev/null
chmod +x "$saver"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb

centre_pixel() {
  import -window root "$work/screen.png" 2>/dev/null || return 0
  convert "$work/screen.png" -format '%[pixel:p{320,240}]' info: 2>/dev/null || true
}

# Waits until the screen's centre shows the saver's picture; prints the saver's process id.
wait_for_picture() {
  local pixel= deadline=$((SECONDS + 90))
  while ((SECONDS < deadline)); do
    pixel=$(centre_pixel)
    if [[ $pixel == "$item_color" ]]; then
      pgrep -f -n "^$saver" || fail "the picture is shown but no saver process runs"
      return
    fi
    sleep 0.1
  done
  fail "the saver's picture did not appear within 90 s (centre pixel: ${pixel:-none})"
}

# Gone, or a zombie: a host that exits right after stopping its saver leaves the reaping to
# whoever adopts it, which in a container may be nobody.
has_ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [[ $state == Z* ]]
}

wait_for_end() {
  local pid=$1 deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    has_ended "$pid" && return 0
    sleep 0.1
  done
  fail "the saver (pid $pid) still runs 30 s after the key"
}

# xscreensaver holds the keyboard itself and, in the first moments after it blanked (longer on a
# loaded machine), can let a key pass unheeded: the key is pressed again every few seconds until
# the saver ends. The saver's own exit rule is not in play here, xscreensaver's is.
press_until_end() {
  local pid=$1 deadline=$((SECONDS + 30)) next=0
  while ((SECONDS < deadline)); do
    has_ended "$pid" && return 0
    if ((SECONDS >= next)); then
      xdotool key a
      next=$((SECONDS + 3))
    fi
    sleep 0.1
  done
  fail "the saver (pid $pid) still runs 30 s after the first key"
}

# Waits a little for a host told to quit, then stops it.
stop_host() {
  local pid=$1
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

parent_name() { ps -o comm= -p "$(ps -o ppid= -p "$1" | tr -d ' ')"; }

# Starts the xscreensaver daemon and waits until it answers on the display; its process id is
# left in xscreensaver_pid. Once, in a CI run under heavy load, the daemon ended silently right
# after its start line, before any saver was started: a daemon that ends (or stays mute) before
# it answers is started once more, with its exit status logged so a cause can be told.
start_xscreensaver() {
  local name=$1 attempt daemon status
  for attempt in 1 2; do
    xscreensaver -no-splash -verbose >>"$work/xscreensaver-$name.log" 2>&1 &
    daemon=$!
    xscreensaver_pid=$daemon
    children+=("$daemon")
    # Times are generous: on a machine busy with parallel builds, a debug saver and its hosts
    # take many seconds to start.
    local deadline=$((SECONDS + 60))
    while ((SECONDS <= deadline)); do
      if xscreensaver-command -time >/dev/null 2>&1; then
        return 0
      fi
      kill -0 "$daemon" 2>/dev/null || break
      sleep 0.2
    done
    status=0
    if kill -0 "$daemon" 2>/dev/null; then
      kill "$daemon" 2>/dev/null || true
    fi
    wait "$daemon" 2>/dev/null || status=$?
    echo "note: $name: xscreensaver (attempt $attempt) ended before it answered, status $status" >&2
  done
  return 1
}

# xscreensaver, with the user's file written or edited by the installer's script.
run_xscreensaver() {
  local name=$1
  export HOME="$work/home-$name"
  mkdir -p "$HOME"
  if [[ $name == existing ]]; then
    # A user's own choices: no fading, and the mode at index 2 (the one to be added) chosen.
    printf 'mode:\t\tone\nselected:\t2\nfade:\t\tFalse\nunfade:\t\tFalse\nprograms:\t\\\n\t\tmaze --root \\n\\\n-\t\tdeco --root \\n\n' \
      >"$HOME/.xscreensaver"
  fi
  "$add_program" "$saver --root" >/dev/null
  start_xscreensaver "$name" || fail "xscreensaver did not answer on the display"
  local daemon=$xscreensaver_pid
  xscreensaver-command -activate >/dev/null || fail "xscreensaver did not take the activation"
  local pid
  pid=$(wait_for_picture)
  [[ $(parent_name "$pid") == xscreensaver-gf* ]] || fail "the saver was not started by xscreensaver"
  grep -q -- '--root' <<<"$(tr '\0' ' ' <"/proc/$pid/cmdline")" || fail "the saver was not given --root"
  grep -q '^XSCREENSAVER_WINDOW=0x' <<<"$(tr '\0' '\n' <"/proc/$pid/environ")" ||
    fail "the saver was not given XSCREENSAVER_WINDOW"
  press_until_end "$pid"
  [[ $(centre_pixel) != "$item_color" ]] || fail "the screen still shows the saver after the key"
  xscreensaver-command -exit >/dev/null || true
  stop_host "$daemon"
  echo "PASS: xscreensaver ($name file) ran the saver in its window; a key ended it"
}

# xautolock: "run this command when idle", started at once with -locknow (the idle time is its
# longest, so it cannot start the saver again on its own during the test).
run_xautolock() {
  xautolock -time 60 -locker "$saver /s" >"$work/xautolock.log" 2>&1 &
  local daemon=$!
  children+=("$daemon")
  # -locknow fails until the daemon has announced itself on the display, and a request that
  # arrives while it still sets itself up is lost: it is repeated until the saver runs.
  local deadline=$((SECONDS + 30))
  until pgrep -f "^$saver" >/dev/null || ((SECONDS > deadline)); do
    xautolock -locknow >/dev/null 2>&1 || true
    sleep 1
  done
  local pid
  pid=$(wait_for_picture)
  xdotool key a
  wait_for_end "$pid"
  xautolock -exit >/dev/null 2>&1 || true
  stop_host "$daemon"
  echo "PASS: xautolock ran the saver as its idle command; a key ended it"
}

# GNOME's idle signal, followed by the listener line of the Linux notes.
run_idle_signal() {
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  children+=("${bus##*$'\n'}")
  dbus-monitor --session "type='signal',interface='org.gnome.SessionManager.Presence',member='StatusChanged'" |
    while read -r line; do
      case $line in *"uint32 3"*) "$saver" /s & ;; esac
    done >"$work/listener.log" 2>&1 &
  children+=("$!")
  local pid=
  # The monitor needs a moment to subscribe; the signal is sent until the saver shows.
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    dbus-send --session --type=signal /org/gnome/SessionManager/Presence \
      org.gnome.SessionManager.Presence.StatusChanged uint32:3
    sleep 0.5
    pgrep -f "^$saver" >/dev/null && break
  done
  pid=$(wait_for_picture)
  xdotool key a
  wait_for_end "$pid"
  echo "PASS: the idle-signal listener ran the saver; a key ended it"
}

case $case_name in
  xscreensaver-new) run_xscreensaver new ;;
  xscreensaver-existing) run_xscreensaver existing ;;
  xautolock) run_xautolock ;;
  idle-signal) run_idle_signal ;;
esac
