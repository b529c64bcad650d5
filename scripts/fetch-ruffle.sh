#!/usr/bin/env bash
# Fetches the Flash emulator (Ruffle, the self-hosted npm package) into a cache outside the
# repository and leaves its runtime files (ruffle.js, its chunks and WebAssembly modules, the
# licences) in ~/.cache/glimmer/ruffle-<version>/runtime, where the build copies them beside the
# program. The tarball's checksum is pinned. Prints the runtime folder.
set -euo pipefail
version=0.6.0
sha256=f434cc95704c2cd594c8e0f06ae2dffa808b434da6723632c46b0e6a905c2a40
cache="${XDG_CACHE_HOME:-$HOME/.cache}/glimmer/ruffle-$version"
runtime="$cache/runtime"
tarball="$cache/ruffle-rs-ruffle-$version.tgz"

if [ ! -f "$runtime/ruffle.js" ]; then
  mkdir -p "$cache"
  if [ ! -f "$tarball" ]; then
    (cd "$cache" && npm pack --silent "@ruffle-rs/ruffle@$version" >/dev/null)
  fi
  if ! echo "$sha256  $tarball" | sha256sum --check --status; then
    echo "fetch-ruffle: $tarball does not have the pinned checksum" >&2
    rm -f "$tarball"
    exit 1
  fi
  unpacked="$(mktemp -d)"
  trap 'rm -rf "$unpacked"' EXIT
  tar -xzf "$tarball" -C "$unpacked"
  rm -rf "$runtime.new"
  mkdir -p "$runtime.new"
  cp "$unpacked"/package/ruffle.js "$unpacked"/package/core.ruffle.*.js \
    "$unpacked"/package/*.wasm "$unpacked"/package/LICENSE_* "$runtime.new/"
  rm -rf "$runtime"
  mv "$runtime.new" "$runtime"
fi
echo "$runtime"
