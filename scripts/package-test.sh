#!/usr/bin/env bash
# Builds the Debian package from the release build, checks its control data and contents,
# installs it with apt-get and runs the installed programs. A package that was not installed
# before the run is removed again at the end, so a developer's machine keeps its state.
# Usage: scripts/package-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What the installed runtime is asked to prove it starts.
runtime_check=(--version)

fail() {
  echo "package-test: FAIL: $*" >&2
  exit 1
}

scripts/install-deps.sh
scripts/fetch-ruffle.sh >/dev/null
# The packages' build: a release build under /usr with the distribution's build flags
# (hardening=+all: fortified functions, the strong stack protector, format checks, read-only
# relocations bound at start; PIE is the compiler's own default), without -g as the packages carry
# no debug symbols. Only the installed programs, the Flash plugin, the demo saver and the
# compressed documents are built (no benchmarks).
build_flags() {
  DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g \
    dpkg-buildflags --get "$1"
}
linker_flags=$(build_flags LDFLAGS)
cmake --preset package -DCMAKE_C_FLAGS="$(build_flags CPPFLAGS) $(build_flags CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(build_flags CPPFLAGS) $(build_flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" -DCMAKE_MODULE_LINKER_FLAGS="$linker_flags" >/dev/null
build=build/package
cmake --build --preset package --target glimmer glimmer-pack glimmer-flash glimmer-demo-saver \
  glimmer-demo-media glimmer-compressed-docs
rm -f "$build"/glimmer_*.deb "$build"/glimmer-flash_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
runtime_debs=("$build"/glimmer_*.deb)
flash_debs=("$build"/glimmer-flash_*.deb)
deb=${runtime_debs[0]}
flash_deb=${flash_debs[0]}
[[ -f $deb ]] || fail "cpack wrote no glimmer package"
[[ -f $flash_deb ]] || fail "cpack wrote no glimmer-flash package"
deb=$(realpath "$deb")
flash_deb=$(realpath "$flash_deb")
echo "package-test: $deb $flash_deb"

# What a distribution checks: not one error or warning (notes and pedantic hints aside).
lintian --fail-on error,warning -I \
  "$deb" "$flash_deb" || fail "lintian finds errors or warnings"

# True when PACKAGE is one of the names in the field of DEB (alternatives and versions aside).
has_relation() {
  local field
  field=$(dpkg-deb -f "$1" "$2")
  awk '{print $1}' <<<"$(tr ',|' '\n\n' <<<"$field")" | grep -Fx -- "$3" >/dev/null
}
# Every library a program links comes from a package its package depends on (dpkg-shlibdeps
# finds those), and what is loaded at run time, out of its sight, is named there too.
check_linked_packages() {
  local package=$1 program=$2 loaded library path owner
  loaded=$(ldd "$program")
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
    path=$(awk -v name="$library" '$1 == name && $2 == "=>" {print $3}' <<<"$loaded")
    [[ -n $path ]] || fail "$library is not found"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null || true)
    owner=${owner%%:*}
    [[ -n $owner ]] || fail "no package owns $path"
    has_relation "$package" Depends "$owner" || fail "$package: Depends lacks $owner (for $library)"
  done
}
dpkg-deb -I "$deb"
dpkg-deb -I "$flash_deb"
check_linked_packages "$deb" "$build/src/app/glimmer"
check_linked_packages "$deb" "$build/src/tools/glimmer-pack"
check_linked_packages "$flash_deb" "$build/src/app/glimmer-flash.so"
for package in gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
  has_relation "$deb" Depends "$package" || fail "glimmer: Depends lacks $package"
done
for package in gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav; do
  has_relation "$deb" Recommends "$package" || fail "glimmer: Recommends lacks $package"
done
# Without Qt's Wayland plug-in a Wayland session has no display the runtime can open.
has_relation "$deb" Depends qt6-wayland || fail "glimmer: Depends lacks qt6-wayland"
has_relation "$flash_deb" Depends glimmer || fail "glimmer-flash does not depend on glimmer"
has_relation "$flash_deb" Depends libqt6webenginecore6-bin ||
  fail "glimmer-flash: Depends lacks the web engine's helper process"
# The runtime needs none of the web engine: that is the plugin's.
if ldd "$build/src/app/glimmer" | grep -i webengine; then
  fail "the runtime links the web engine"
fi
if dpkg-deb -f "$deb" Depends | grep -i webengine; then
  fail "glimmer depends on the web engine"
fi

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/glimmer ./usr/bin/glimmer-pack ./usr/share/man/man1/glimmer.1.gz \
  ./usr/share/man/man1/glimmer-pack.1.gz ./usr/share/applications/glimmer-demo-settings.desktop \
  ./usr/share/xscreensaver/config/glimmer.xml ./usr/share/glimmer/demo.scr \
  ./usr/share/doc/glimmer/copyright ./usr/share/doc/glimmer/changelog.gz; do
  grep -q " $path\$" <<<"$contents" || fail "glimmer lacks $path"
done
if grep -E " \./usr/(share/glimmer/ruffle|lib/.*/glimmer-flash\.so)" <<<"$contents"; then
  fail "glimmer holds the Flash player's files"
fi
flash_contents=$(dpkg-deb -c "$flash_deb")
plugin_path=$(grep -oE '\./usr/lib/[^ ]*/glimmer/glimmer-flash\.so$' <<<"$flash_contents") ||
  fail "glimmer-flash lacks the plugin"
for path in ./usr/share/glimmer/ruffle/ruffle.js ./usr/share/glimmer/ruffle/LICENSE_MIT \
  ./usr/share/glimmer/ruffle/LICENSE_APACHE ./usr/share/doc/glimmer-flash/copyright; do
  grep -q " $path\$" <<<"$flash_contents" || fail "glimmer-flash lacks $path"
done

# The manual pages format without a warning from groff.
for page in docs/man/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$page: $warnings"
done

# A saver with two Flash movies among pictures, for the runtime without and with its Flash player.
media="$PWD/$build/demo-saver/media"
flash_saver=$(mktemp "${TMPDIR:-/tmp}/glimmer-flash-saver.XXXXXX")
cat >"$flash_saver.json" <<JSON
{"Trailer": {"Seconds": 1, "DisplayOrder": 0, "ExitMouseMove": false},
 "Items": [{"File": "$media/night.swf", "Extension": ".swf", "ItemSeconds": 1},
           {"File": "$media/morning.bmp", "Extension": ".bmp"},
           {"File": "$media/night.swf", "Extension": ".swf", "ItemSeconds": 1},
           {"File": "$media/waves.bmp", "Extension": ".bmp"}]}
JSON
"$build/src/tools/glimmer-pack" build "$flash_saver.json" -o "$flash_saver" >/dev/null 2>&1 ||
  fail "the Flash test saver does not build"
rm -f "$flash_saver.json"

installed_before=()
for package in glimmer glimmer-flash; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
    installed_before+=("$package")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-package.XXXXXX")
cleanup() {
  cd /
  rm -rf "$scratch" "$flash_saver"
  local package
  for package in glimmer-flash glimmer; do
    [[ " ${installed_before[*]} " == *" $package "* ]] && continue
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq "$package" >/dev/null 2>&1 ||
      true
  done
}
trap cleanup EXIT
apt_install() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 \
    install -y -qq --no-install-recommends --reinstall "$@" >/dev/null
}
# The runtime alone first: glimmer-flash goes, if a developer had it.
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq glimmer-flash >/dev/null 2>&1 || true
apt_install "$deb"

# The installed programs, from a folder that holds no build, on the installed demo saver.
cd "$scratch"
/usr/bin/glimmer "${runtime_check[@]}" >runtime-check.txt || fail "glimmer ${runtime_check[*]} failed"
/usr/bin/glimmer-pack --help >/dev/null || fail "glimmer-pack --help failed"
/usr/bin/glimmer-pack inspect /usr/share/glimmer/demo.scr >/dev/null ||
  fail "the installed demo saver does not inspect"
/usr/bin/glimmer --headless --size 320x240 --until 3 --file /usr/share/glimmer/demo.scr \
  --events events.jsonl >/dev/null || fail "the installed runtime does not play the demo saver"
grep -q '"event":"item_shown"' events.jsonl || fail "the demo saver showed nothing: $(head -c 300 events.jsonl)"
man -w glimmer >/dev/null && man -w glimmer-pack >/dev/null || fail "the manual pages are not found"
desktop-file-validate /usr/share/applications/glimmer-demo-settings.desktop ||
  fail "the desktop entry does not validate"
xmllint --noout /usr/share/xscreensaver/config/glimmer.xml || fail "the xscreensaver description is not XML"

# The Flash saver on an X server for a few seconds, then stopped as xscreensaver stops a saver;
# prints what the saver said and leaves its exit status in flash.status (143: it ran until the
# signal).
play_flash_saver() {
  local status=0
  XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 640x480x24" bash -c '
      "$1" --file "$2" --windowed 320x240 /s 2>"$3" &
      saver=$!
      sleep 6
      kill -TERM "$saver"
      wait "$saver"' _ /usr/bin/glimmer "$flash_saver" "$scratch/flash.log" || status=$?
  echo "$status" >"$scratch/flash.status"
  cat "$scratch/flash.log"
}
missing_player="Flash movies cannot play"
said=$(play_flash_saver)
[[ $(cat "$scratch/flash.status") -eq 143 ]] ||
  fail "without glimmer-flash the Flash saver ended early (status $(cat "$scratch/flash.status")): $said"
told=$(grep -c "$missing_player" <<<"$said" || true)
[[ $told -eq 1 ]] || fail "without glimmer-flash the saver should say once why Flash does not play: $said"
grep -q "glimmer-flash" <<<"$said" || fail "the reason does not name glimmer-flash: $said"
echo "package-test: without glimmer-flash the saver said: $(grep "$missing_player" <<<"$said")"

# With the Flash player the plugin loads and the movies start.
apt_install "$flash_deb"
[[ -f ${plugin_path#.} ]] || fail "the plugin is not at ${plugin_path#.}"
said=$(play_flash_saver)
if grep "$missing_player" <<<"$said"; then fail "the installed Flash player does not load"; fi
# The web engine's own end is not what this checks; an odd status is told, not hidden.
status=$(cat "$scratch/flash.status")
[[ $status -eq 143 ]] ||
  echo "package-test: note: with glimmer-flash the Flash saver ended with status $status, not 143" >&2
echo "package-test: PASS: the packages install and their programs run"
