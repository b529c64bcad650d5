#!/usr/bin/env bash
# A saver on an X screen split into RandR monitors (run it through
# `xvfb-run -a -s "-noreset -screen 0 WxHx24"`: without -noreset the server resets when its last
# client leaves and forgets the monitors xrandr made). Layout "two": the main picture on monitor
# 0 and the mirror, at its own size, on monitor 1; a mouse move on monitor 1 ends the saver;
# monitor 1 taken away and given back while the saver runs; DisableTwoMonitors leaves monitor 1
# black. Layout "three", of different sizes: the mirror on monitor 1, monitor 2 black, and a
# mouse move there ends the saver.
# Usage: xvfb_monitors_test.sh GLIMMER_PACK GLIMMER_RUNTIME two|three
set -euo pipefail

glimmer_pack=$1
runtime=$2
layout=$3
: "${DISPLAY:?needs an X display: run through xvfb-run -a}"

source "$(dirname "$0")/saver_e2e_lib.sh"
e2e_start monitors

# The monitors: a first one of 1280x1024 holding the screen's output, the others beside it.
xrandr --setmonitor M0 1280/339x1024/271+0+0 screen >/dev/null
xrandr --setmonitor M1 1280/339x1024/271+1280+0 none
if [[ $layout == three ]]; then xrandr --setmonitor M2 1024/271x768/203+2560+0 none; fi
# The desktop in a colour no saver window has, so that a monitor left uncovered shows.
desktop_color='srgb(255,0,255)'
xsetroot -solid magenta

item_color='srgb(32,192,64)'
convert -size 64x48 "xc:rgb(32,192,64)" "$work/item.png"

# build_saver NAME DISABLE_TWO_MONITORS
build_saver() {
  cat >"$work/$1.json" <<JSON
{
  "Trailer": {"Seconds": 60, "Stretch": 1, "ExitKeyboard": true, "ExitESC": true,
              "ExitMouseMove": true, "DisableTwoMonitors": $2},
  "Strings": {"SaverName": "Monitors $1"},
  "Items": [{"File": "item.png", "Extension": ".png"}]
}
JSON
  "$glimmer_pack" build "$work/$1.json" -o "$work/$1.scr" --runtime "$runtime" >/dev/null
  chmod +x "$work/$1.scr"
}

pixel() {
  convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null || true
}

# wait_for X Y COLOUR: until the screen shows COLOUR at X,Y.
wait_for() { e2e_wait_for_pixel "$1" "$2" "$3"; }

expect_pixel() {
  local seen
  seen=$(pixel "$1" "$2")
  [[ $seen == "$3" ]] || fail "$4: $1,$2 shows $seen instead of $3"
}

# start_saver NAME X Y: the cursor rests at X,Y when the saver starts.
start_saver() {
  xdotool mousemove "$2" "$3"
  "$work/$1.scr" /s >"$work/saver.log" 2>&1 &
  saver_pid=$!
  e2e_pids+=("$saver_pid")
}

# end_by_move X Y: a move from where the cursor rests ends the saver.
end_by_move() {
  sleep 0.5
  xdotool mousemove "$1" "$2"
  e2e_expect_clean_end "the move to $1,$2"
}

build_saver mirror false
if [[ $layout == two ]]; then
  start_saver mirror 1900 500
  wait_for 640 512 "$item_color"
  wait_for 1920 512 "$item_color"
  # The mirror has its own size: the picture, stretched, reaches its far corner.
  expect_pixel 2559 1023 "$item_color" "the mirror's corner"
  expect_pixel 1279 1023 "$item_color" "the main window's corner"

  # Monitor 1 goes while the saver runs, and comes back.
  xrandr --delmonitor M1
  sleep 1
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended when a monitor went"
  xrandr --setmonitor M1 1280/339x1024/271+1280+0 none
  wait_for 1920 512 "$item_color"
  end_by_move 1930 520

  build_saver single true
  start_saver single 640 512
  wait_for 640 512 "$item_color"
  wait_for 1920 512 'srgb(0,0,0)'
  end_by_move 660 530
  echo "PASS: mirror on monitor 1, exit there, a monitor removed and added, DisableTwoMonitors"
else
  start_saver mirror 2800 400
  wait_for 640 512 "$item_color"
  wait_for 1920 512 "$item_color"
  wait_for 3000 400 'srgb(0,0,0)'
  expect_pixel 3583 767 'srgb(0,0,0)' "the third monitor's corner"
  # Below the third, smaller monitor lies no monitor: the desktop shows there.
  expect_pixel 3000 900 "$desktop_color" "the screen outside every monitor"
  end_by_move 2820 420
  echo "PASS: mirror on monitor 1, monitor 2 black, exit there"
fi
