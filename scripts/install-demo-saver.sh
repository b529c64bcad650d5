#!/usr/bin/env bash
# Installs the demo saver as the user's screen saver: builds it (release), puts it into
# ~/.local/bin/glimmer-demo as one program with its package appended (the Flash player plugin into
# ~/.local/lib/glimmer, the Flash emulator's files into ~/.local/share/glimmer/ruffle), and adds
# "glimmer-demo --root" to the user's xscreensaver display modes (see
# add-xscreensaver-program.sh: an existing ~/.xscreensaver is kept as a copy and only its
# programs entry changes). Run it as the user whose saver it becomes, not as root.
# Usage: scripts/install-demo-saver.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
ruffle=$(scripts/fetch-ruffle.sh | tail -n 1)
cmake --preset release >/dev/null
cmake --build --preset release --target glimmer glimmer-pack glimmer-demo-media
build=build/release/src
media=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-demo-media.XXXXXX")
trap 'rm -rf "$media"' EXIT
"$build/tools/glimmer-demo-media" "$media" >/dev/null

bin="$HOME/.local/bin"
mkdir -p "$bin"
saver="$bin/glimmer-demo"
"$build/tools/glimmer-pack" build "$media/manifest.json" -o "$saver.new" \
  --runtime "$build/app/glimmer" >/dev/null
chmod 755 "$saver.new"
mv -f "$saver.new" "$saver"
echo "installed $saver"

# The Flash emulator's files go where the program looks for a user's own copy.
data="${XDG_DATA_HOME:-$HOME/.local/share}/glimmer"
mkdir -p "$data"
rm -rf "$data/ruffle.new"
cp -r "$ruffle" "$data/ruffle.new"
rm -rf "$data/ruffle"
mv "$data/ruffle.new" "$data/ruffle"
echo "installed the Flash emulator's files in $data/ruffle"
# The Flash player plugin, where the program looks for a user's own (built with the runtime when
# the web engine is installed).
plugin=build/release/src/app/glimmer-flash.so
if [ -f "$plugin" ]; then
  mkdir -p "$HOME/.local/lib/glimmer"
  cp "$plugin" "$HOME/.local/lib/glimmer/glimmer-flash.so.new"
  mv -f "$HOME/.local/lib/glimmer/glimmer-flash.so.new" "$HOME/.local/lib/glimmer/glimmer-flash.so"
  echo "installed the Flash player in $HOME/.local/lib/glimmer"
fi

# xscreensaver reads each program line as a shell command: the path is quoted for it.
scripts/add-xscreensaver-program.sh "$(printf '%q' "$saver") --root"
echo "Its settings: $saver     Try it: $saver --windowed 1280x720"
echo "xscreensaver-settings lists it as 'Glimmer'; 'xscreensaver-command -activate' starts it now."
