#!/usr/bin/env bash
# Builds Glimmer for Windows and tests it under Wine: the test programs, the settings as the
# registry holds them, then glimmer-pack.exe against the Linux glimmer-pack on the demo media
# (build, inspect --json and extract must give the same bytes), then the runtime glimmer.exe end
# to end on an X server (tests/windows/e2e.sh). Wine runs in a scratch prefix that is removed at
# the end, so the user's own Wine setup and registry stay untouched.
# Usage: scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/build-windows.sh

# Every saver carries the runtime: it must go out optimised and stripped, its debug information
# in the file beside it that its debug link names.
echo "test-windows: the runtime is stripped, its debug information kept apart; it needs Vista"
for program in build/windows/src/app/glimmer.exe build/windows/src/tools/glimmer-pack.exe; do
  sections=$(x86_64-w64-mingw32-objdump -h "$program")
  if grep -q '\.debug_' <<<"$sections" || ! grep -q '\.gnu_debuglink' <<<"$sections" ||
    ! x86_64-w64-mingw32-objdump -h "$program.debug" | grep '\.debug_info' >/dev/null; then
    echo "test-windows: $program carries debug information or lacks its debug file" >&2
    exit 1
  fi
  # The oldest system the programs run on is Windows Vista, and their headers say so.
  headers=$(x86_64-w64-mingw32-objdump -p "$program")
  grep -Eq '^MajorSubsystemVersion[[:space:]]+6$' <<<"$headers" ||
    { echo "test-windows: $program does not declare Windows 6.0" >&2; exit 1; }
done

# The Linux builder is the reference; the demo media come from the Linux generator. They are the
# test command's sanitizer build, so a run after it builds nothing again; the libraries' own
# leaks at exit are left out as in the Linux tests.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target glimmer glimmer-pack glimmer-demo-media

scratch=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-wine.XXXXXX")
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A machine without a sound card still gets a wave output: ALSA's null device, which takes the
# samples in real time, so that a play through the media control interface runs to its end.
printf '</usr/share/alsa/alsa.conf>\npcm.!default { type null }\n' >"$scratch/alsa.conf"
export ALSA_CONFIG_PATH="$scratch/alsa.conf"
# A new prefix (PREFIX) as the tests want it.
prepare_prefix() {
  echo "test-windows: preparing a Wine prefix"
  export WINEPREFIX=$1
  wineboot -i >/dev/null 2>&1
  # A program that crashes would otherwise wait for a click on Wine's crash dialog until the
  # test's time runs out; without the dialog the debugger prints its backtrace and the program ends.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  # The X display has no window manager: a window Wine leaves to one waits two seconds for it each
  # time it is hidden (every modal window of the front end), so Wine manages the windows itself.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
  wineserver -w
}
prepare_prefix "$scratch/prefix"

echo "test-windows: test programs under Wine"
# The front end makes windows and the desktop capture reads the screen: Wine needs an X server.
xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset windows -j2
wineserver -w

echo "test-windows: settings written through the registry store, read back with reg query"
saver="Glimmer Settings Check"
wine "$root/build/windows/tests/write_settings.exe" "$saver"
settings=$(wine reg query "HKCU\\Software\\Glimmerbox\\$saver" | tr -d '\r')
echo "$settings"
expect_value() {
  grep -Eq "^ +$1 +$2 +$3\$" <<<"$settings" ||
    { echo "test-windows: registry value $1 is not $2 $3" >&2; exit 1; }
}
expect_value Seconds REG_DWORD 0x2a
expect_value Effect REG_SZ AB
expect_value ExitESC REG_DWORD 0x1
expect_value UseCustomPlaylist REG_DWORD 0x0
# The sixteen settings: fifteen integers and the effect set.
[ "$(grep -Ec '^ +[A-Za-z]+ +REG_DWORD +0x[0-9a-f]+$' <<<"$settings")" = 15 ] ||
  { echo "test-windows: the integer settings are not all REG_DWORD" >&2; exit 1; }

echo "test-windows: glimmer-pack.exe against glimmer-pack"
linux_pack="$root/build/asan/src/tools/glimmer-pack"
windows_pack="$root/build/windows/src/tools/glimmer-pack.exe"
media="$scratch/media"
"$root/build/asan/src/tools/glimmer-demo-media" "$media" >/dev/null
mkdir -p "$scratch/linux" "$scratch/windows"
# Wine gives standard output CR LF line ends only where the program asks for text mode; the
# comparison is of bytes, so both sides are kept as written.
(cd "$media" && "$linux_pack" build manifest.json -o "$scratch/linux/demo.scr")
(cd "$media" && wine "$windows_pack" build manifest.json -o "$scratch/windows/demo.scr")
cmp "$scratch/linux/demo.scr" "$scratch/windows/demo.scr"
for side in linux windows; do
  pack=$linux_pack
  [ "$side" = linux ] || pack="wine $windows_pack"
  (cd "$scratch/$side" && $pack inspect --json demo.scr >inspect.json &&
    $pack extract demo.scr extracted >/dev/null)
done
cmp "$scratch/linux/inspect.json" "$scratch/windows/inspect.json"
diff -r "$scratch/linux/extracted" "$scratch/windows/extracted"
echo "test-windows: glimmer-pack.exe builds, inspects and extracts exactly as glimmer-pack"

echo "test-windows: glimmer.exe end to end (screenshots in build/windows/e2e/)"
# In a prefix of its own, as a user's system that has not run the test programs: after them, the
# saver's full-screen window has been seen to cover only part of the screen (not reproduced with
# either half of the programs, so the state they leave is not known yet).
wineserver -k >/dev/null 2>&1 || true
prepare_prefix "$scratch/e2e-prefix"
xvfb-run -a -s "-screen 0 1280x720x24" tests/windows/e2e.sh "$root/build/windows" \
  "$root/build/asan" "$root/build/windows/e2e"
