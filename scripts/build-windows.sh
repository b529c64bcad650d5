#!/usr/bin/env bash
# Cross-compiles Glimmer for 64-bit Windows into build/windows/: the runtime glimmer.exe,
# glimmer-pack.exe and the test programs, each a static program that needs no DLL beyond the
# system's own. Installs and builds the libraries first (cached, see windows-deps.sh).
# Usage: scripts/build-windows.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
GLIMMER_MINGW_PREFIX=$(scripts/windows-deps.sh | tail -n 1)
export GLIMMER_MINGW_PREFIX
cmake --preset windows >/dev/null
if (($#)); then
  cmake --build --preset windows --target "$@"
else
  cmake --build --preset windows
fi
