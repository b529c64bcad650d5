#!/usr/bin/env bash
# Cross-compiles Glimmer for 64-bit Windows into build/windows/: the runtime glimmer.exe,
# glimmer-pack.exe and the test programs, each a static program that needs no DLL beyond the
# system's own. Installs and builds the libraries first (cached, see windows-deps.sh).
# Usage: scripts/build-windows.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
GLIMMER_MINGW_PREFIX=$(scripts/windows-deps.sh | tail -n 1)
export GLIMMER_MINGW_PREFIX
# A compiler cache outside the clone makes every build after the first on a machine quick.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# pkg-config's answers are cached with the build: unless the last configuration that succeeded
# used this very prefix (a new recipe makes a new one), the build is configured afresh rather than
# kept pointing into another.
fresh=()
configured_prefix=build/windows/glimmer-mingw-prefix
[ "$(cat "$configured_prefix" 2>/dev/null)" = "$GLIMMER_MINGW_PREFIX" ] || fresh=(--fresh)
cmake --preset windows "${fresh[@]}" "${launcher[@]}" >/dev/null
echo "$GLIMMER_MINGW_PREFIX" >"$configured_prefix"
if (($#)); then
  cmake --build --preset windows --target "$@"
else
  cmake --build --preset windows
fi
