#!/usr/bin/env bash
# Makes the manifest's field reference, docs/manifest-fields.md, from the package's own field
# tables (glimmer-manifest-fields walks them and fails when a field has no description or a
# description names no field).
#
# Usage: scripts/manifest-fields.sh BUILD_SRC_DIR [OUTPUT_FILE | --check]
#   BUILD_SRC_DIR  the src folder of a build (needs tools/glimmer-manifest-fields)
#   OUTPUT_FILE    where the page goes (default: docs/manifest-fields.md of this clone)
#   --check        makes the page anew and compares it with the one in docs/ (CI runs this)
set -euo pipefail
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
if [ "${2:-}" = --check ]; then
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  "$build/tools/glimmer-manifest-fields" >"$fresh"
  diff -u docs/manifest-fields.md "$fresh" || {
    echo "docs/manifest-fields.md is out of date: run scripts/manifest-fields.sh $1" >&2
    exit 1
  }
  echo "manifest field reference matches the field tables"
  exit 0
fi
out=${2:-docs/manifest-fields.md}
"$build/tools/glimmer-manifest-fields" >"$out.new"
mv "$out.new" "$out"
echo "manifest field reference: $out"
