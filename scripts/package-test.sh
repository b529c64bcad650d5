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
# The package is laid out under /usr; only the installed programs and the demo saver are built
# (the release build's benchmarks are not part of the package).
cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build --preset release --target glimmer glimmer-pack glimmer-demo-saver
rm -f build/release/glimmer_*.deb
(cd build/release && cpack -G DEB >/dev/null)
debs=(build/release/glimmer_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "cpack wrote no package"
echo "package-test: $deb"

info=$(dpkg-deb -I "$deb")
echo "$info"
depends=$(dpkg-deb -f "$deb" Depends)
# True when PACKAGE is one of the names in Depends (alternatives and versions aside).
has_dependency() {
  awk '{print $1}' <<<"$(tr ',|' '\n\n' <<<"$depends")" | grep -Fx -- "$1" >/dev/null
}
# Every library the programs link comes from a package in Depends (dpkg-shlibdeps finds those),
# and the GStreamer plug-ins, loaded at run time, are named there too.
for program in build/release/src/app/glimmer build/release/src/tools/glimmer-pack; do
  loaded=$(ldd "$program")
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
    path=$(awk -v name="$library" '$1 == name && $2 == "=>" {print $3}' <<<"$loaded")
    [[ -n $path ]] || fail "$library is not found"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null || true)
    owner=${owner%%:*}
    [[ -n $owner ]] || fail "no package owns $path"
    has_dependency "$owner" || fail "Depends lacks $owner (for $library): $depends"
  done
done
has_dependency gstreamer1.0-plugins-base || fail "Depends lacks gstreamer1.0-plugins-base"
has_dependency qt6-wayland || fail "Depends lacks qt6-wayland"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/glimmer ./usr/bin/glimmer-pack ./usr/share/man/man1/glimmer.1 \
  ./usr/share/man/man1/glimmer-pack.1 ./usr/share/applications/glimmer-demo-settings.desktop \
  ./usr/share/xscreensaver/config/glimmer.xml ./usr/share/glimmer/demo.scr; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done

# The manual pages format without a warning from groff.
for page in docs/man/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$page: $warnings"
done

was_installed=no
dpkg-query -W -f='${Status}' glimmer 2>/dev/null | grep -q "install ok installed" && was_installed=yes
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-package.XXXXXX")
cleanup() {
  cd /
  rm -rf "$scratch"
  if [[ $was_installed == no ]]; then
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq glimmer >/dev/null
  fi
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 \
  install -y --no-install-recommends --reinstall "./$deb"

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
echo "package-test: PASS: the package installs and its programs run"
