#!/usr/bin/env bash
# End-to-end runs of the Windows runtime under Wine on an X server of 1280x720 (run it through
# `xvfb-run -a -s "-screen 0 1280x720x24"`, in the Wine prefix of the caller): the demo saver
# started with /s shows the same first picture as the headless runtime and a key ends it; the
# bare runtime answers --version and --help and plays a saver named with --file; /p
# draws inside a window of another program and ends with it; a copy named .exe shows its
# toolbar and its Close button ends it; /c shows the dialog that Esc closes; /a ends at once; an
# exit banner shows when the saver ends and its close mark ends the process; a damaged package
# shows its one message box (its text also on standard error) and the process exits once it is
# closed. Screenshots are left in OUT for a look.
# The saver's resources are checked as the Screen Saver settings read them, and the tab pages'
# background under visual styles.
# Usage: e2e.sh WINDOWS_BUILD LINUX_BUILD OUT
set -euo pipefail

windows_build=$1
linux_build=$2
out=$3
: "${DISPLAY:?needs an X display: run through xvfb-run}"

runtime=$windows_build/src/app/glimmer.exe
probe=$windows_build/tests/win_probe.exe
work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-win-e2e.XXXXXX")
saver_pid=
cleanup() {
  if [[ -n $saver_pid ]] && kill -0 "$saver_pid" 2>/dev/null; then kill "$saver_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

fail() {
  echo "e2e: FAIL: $*" >&2
  exit 1
}

# Waits up to 10 s for the saver's process to end and sets `status` to its exit status.
status=
wait_for_exit() {
  for _ in $(seq 100); do
    if ! kill -0 "$saver_pid" 2>/dev/null; then
      status=0
      wait "$saver_pid" || status=$?
      saver_pid=
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits for the saver's window (captioned with the demo's name) to be on screen, so that what
# follows reaches a program that is up, however slowly it started on a loaded machine.
wait_for_window() {
  wine "$probe" window "Glimmer Demo" >/dev/null || fail "the saver's window did not appear"
  sleep 1
}

# The root-mean-square difference of two pictures, 0 (same) to 1.
difference() {
  local report
  # compare's status says whether the pictures differ: the figure is what counts here.
  report=$(compare -metric RMSE "$1" "$2" null: 2>&1) || true
  sed -n 's/.*(\(.*\)).*/\1/p' <<<"$report"
}

# The demo saver for Windows, and the headless runtime's first frame of it at the same size.
"$linux_build/src/tools/glimmer-demo-media" "$work/media" >/dev/null
(cd "$work/media" &&
  "$linux_build/src/tools/glimmer-pack" build manifest.json -o "$work/demo.scr" --runtime "$runtime" >/dev/null)
"$linux_build/src/app/glimmer" --headless --size 1280x720 --until 0 --file "$work/demo.scr" \
  --frames "$work/frames" >/dev/null
reference=$work/frames/frame-000001.png
cp "$reference" "$out/headless-first-item.png"

echo "e2e: the saver's resources: its own name for the Screen Saver settings, version, icon, manifest"
resources=$(wine "$probe" resources "$(winepath -w "$work/demo.scr")" | tr -d '\r')
echo "$resources"
[[ $resources == *"name: Glimmer Demo"$'\n'* ]] || fail "the saver's string 1 is not its name"
[[ $resources == *"version: "[0-9]*.[0-9]*.[0-9]*.[0-9]*$'\n'* ]] || fail "the saver has no version"
[[ $resources == *"icon: yes"$'\n'"manifest: yes" ]] || fail "the saver lacks its icon or manifest"

echo "e2e: /s full screen"
wine "$work/demo.scr" /s &
saver_pid=$!
best=1
for _ in $(seq 150); do
  import -window root "$work/screen.png" 2>/dev/null || continue
  score=$(difference "$work/screen.png" "$reference")
  if awk -v s="$score" -v b="$best" 'BEGIN { exit !(s < b) }'; then
    best=$score
    cp "$work/screen.png" "$out/full-screen.png"
  fi
  awk -v s="$best" 'BEGIN { exit !(s < 0.02) }' && break
  sleep 0.2
done
echo "e2e: screen against the headless frame: RMSE $best"
awk -v s="$best" 'BEGIN { exit !(s < 0.02) }' || fail "the first item differs from the headless frame"
echo "e2e: a second /s while the first runs ends at once"
timeout 30 wine "$work/demo.scr" /s || fail "the second saver did not end at once with status 0 ($?)"
kill -0 "$saver_pid" 2>/dev/null || fail "the first saver ended when a second one started"
xdotool key Escape
wait_for_exit || fail "the saver did not end on a key"
[[ $status == 0 ]] || fail "the saver ended with status $status"

echo "e2e: the bare runtime answers --version and --help and plays the saver named with --file"
# glimmer.exe carries no package: its name ending in .exe does not make it a presentation.
version=$(wine "$runtime" --version | tr -d '\r') || fail "glimmer.exe --version ended with status $?"
[[ $version == "glimmer "[0-9]* ]] || fail "glimmer.exe --version printed '$version'"
wine "$runtime" --help | grep -q "^Usage: glimmer" || fail "glimmer.exe --help printed no usage"
wine "$runtime" --file "$(winepath -w "$work/demo.scr")" /s &
saver_pid=$!
wait_for_window
xdotool key Escape
wait_for_exit || fail "glimmer.exe --file SAVER /s did not end on a key"
[[ $status == 0 ]] || fail "glimmer.exe --file SAVER /s ended with status $status"

echo "e2e: /p into another program's window"
wine "$probe" preview "$(winepath -w "$work/demo.scr")" || fail "the preview did not draw in its host or outlived it"

echo "e2e: a copy named .exe presents with its toolbar"
cp "$work/demo.scr" "$work/demo.exe"
wine "$work/demo.exe" &
saver_pid=$!
wait_for_window
# Movement shows the toolbar in a presentation; it does not end it.
xdotool mousemove 600 300 sleep 0.3 mousemove 640 360
wine "$probe" button "P&ause" || fail "the presentation shows no toolbar"
import -window root "$out/presentation.png"
kill -0 "$saver_pid" 2>/dev/null || fail "the presentation ended on mouse movement"
wine "$probe" press "&Close"
wait_for_exit || fail "the toolbar's Close did not end the presentation"
[[ $status == 0 ]] || fail "the presentation ended with status $status"

echo "e2e: /c shows the configuration dialog, Esc closes it and the settings are in the registry; /a ends at once"
wine "$work/demo.scr" /c &
saver_pid=$!
wine "$probe" button "Close" || fail "the configuration dialog shows no Close button"
import -window root "$out/configuration.png"
xdotool key Escape
wait_for_exit || fail "Esc did not close the configuration dialog"
[[ $status == 0 ]] || fail "the configuration dialog ended with status $status"
# Closing saves every setting: the sixteen values stand under the saver's key, with their types.
settings=$(wine reg query 'HKCU\Software\Glimmerbox\Glimmer Demo' | tr -d '\r')
echo "$settings"
grep -Eq '^ +Seconds +REG_DWORD +0x[0-9a-f]+$' <<<"$settings" ||
  fail "closing the configuration dialog did not store Seconds as REG_DWORD"
grep -Eq '^ +Effect +REG_SZ( |$)' <<<"$settings" ||
  fail "closing the configuration dialog did not store the effect set as REG_SZ"
[[ $(grep -Ec '^ +[A-Za-z]+ +REG_(DWORD|SZ)( |$)' <<<"$settings") == 16 ]] ||
  fail "closing the configuration dialog did not store all sixteen settings"
wine "$work/demo.scr" /a || fail "the password role ended with status $?"

echo "e2e: under visual styles the tab pages show the tab's body, not the dialog's face colour"
# A face colour unlike any theme's shows a page that paints itself in it instead of the body.
wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /t REG_SZ /d "200 120 120" /f >/dev/null
wine "$work/demo.scr" /c &
saver_pid=$!
wine "$probe" button "Close" >/dev/null || fail "the configuration dialog shows no Close button"
read -r _ left top width height <<<"$(wine "$probe" window "Glimmer Demo" | tr -d '\r')"
sleep 0.5
import -window root "$out/configuration-themed.png"
# Inside the General page, below its last group box.
page=$(convert "$out/configuration-themed.png" -format \
  "%[pixel:p{$((left + 100)),$((top + height - 50))}]" info:)
xdotool key Escape
wait_for_exit || fail "Esc did not close the configuration dialog"
wine reg delete 'HKCU\Control Panel\Colors' /v ButtonFace /f >/dev/null
echo "e2e: the page's background is $page"
[[ $page != "srgb(200,120,120)" ]] || fail "the tab page is painted in the face colour over the tab"

echo "e2e: the exit banner shows when the saver ends and holds the process until it is closed"
jq '.Blocks.ExitBanner = "preview.bmp" | .Trailer.ExitBannerExt = ".bmp"' \
  "$work/media/manifest.json" >"$work/media/banner.json"
(cd "$work/media" &&
  "$linux_build/src/tools/glimmer-pack" build banner.json -o "$work/banner.scr" --runtime "$runtime" >/dev/null)
wine "$work/banner.scr" /s &
saver_pid=$!
wait_for_window
xdotool key Escape
place=$(wine "$probe" window "Exit Banner" | tr -d '\r') || fail "no exit banner after the saver ended"
read -r _ left top width height <<<"$place"
echo "e2e: exit banner at $left,$top, $width x $height"
# Centred on the 1280 x 720 screen.
[[ $((left * 2 + width)) -le 1281 && $((left * 2 + width)) -ge 1279 &&
  $((top * 2 + height)) -le 721 && $((top * 2 + height)) -ge 719 ]] ||
  fail "the exit banner is not centred on the screen"
import -window root "$out/exit-banner.png"
kill -0 "$saver_pid" 2>/dev/null || fail "the process ended while the exit banner was shown"
# The close mark: 21 x 21, 9 pixels from the right edge and 8 from the top.
xdotool mousemove $((left + width - 9 - 10)) $((top + 8 + 10)) click 1
wait_for_exit || fail "a click on the close mark did not end the process"
[[ $status == 0 ]] || fail "the saver with an exit banner ended with status $status"

echo "e2e: a damaged package"
cp "$work/demo.scr" "$work/damaged.scr"
truncate -s -64 "$work/damaged.scr"
wine "$work/damaged.scr" /s 2>"$work/damaged.err" &
saver_pid=$!
wine "$probe" message "Screen Saver" || fail "no message box for the damaged package"
wait_for_exit || fail "the saver did not exit after its message"
[[ $status == 1 ]] || fail "a damaged package ended with status $status, not 1"
# The box's text also went to standard error, as on Linux.
grep -q "^Screen Saver: " "$work/damaged.err" ||
  fail "the message for the damaged package is not on standard error: $(cat "$work/damaged.err")"
# Below the fixed text the box names the file and the reason.
tr -d '\r' <"$work/damaged.err" >"$work/damaged.txt"
grep -q "^\* Windows error\$" "$work/damaged.txt" && grep -q "^File: .*damaged\.scr\$" "$work/damaged.txt" &&
  grep -q "^Reason: ." "$work/damaged.txt" ||
  fail "the damaged package's box does not name the file and the reason: $(cat "$work/damaged.txt")"

echo "e2e: every Windows end-to-end case passed"
