#!/usr/bin/env bash
# Installs every dependency, builds (warnings are errors) and runs all tests.
# Usage: scripts/test.sh [PRESET]   (asan by default: AddressSanitizer and UndefinedBehaviorSanitizer;
# debug and tsan also work)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-asan}"
scripts/install-deps.sh
scripts/fetch-ruffle.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j2
