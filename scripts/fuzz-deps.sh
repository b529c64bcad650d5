#!/usr/bin/env bash
# Builds the picture decoders (libjpeg-turbo, libpng, giflib, libtiff) from Debian's own source
# packages with the fuzzer's coverage instrumentation and the sanitizers, so that the fuzz targets
# see and steer the decoders' branches, not only the project's. Shared libraries of the same names
# and versions as the machine's: a fuzz program loads these, and so do the machine's libraries it
# links (FreeType's libpng among them). Built once per machine into a cache prefix outside the
# clone, reused while the source versions, the compiler and this script stay the same.
# Prints the prefix on its last line.
# Usage: scripts/fuzz-deps.sh
set -euo pipefail

suite=bookworm
# Debian source package name -> what core links from it.
sources=(libjpeg-turbo libpng1.6 giflib tiff)
# The fuzz build's own flags. Pointer-overflow checks are left out in the libraries: in
# libjpeg-turbo's Huffman encoder alone they cost clang over a minute of optimising.
flags="-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined"
flags+=" -fno-sanitize=pointer-overflow"

log() { echo "fuzz-deps: $*" >&2; }

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/glimmer"
# shellcheck source=scripts/debian-sources.sh
source "$(dirname "$0")/debian-sources.sh"

# The cache key covers the source versions, the compiler and the recipe.
cache_key() {
  local versions="" name
  for name in "${sources[@]}"; do versions+="$name=$(source_versions "$name");"; done
  versions+="$(clang --version | head -n 1);"
  versions+="$(cat "$0" "$(dirname "$0")/debian-sources.sh" | sha256sum | cut -c1-16)"
  printf '%s' "$versions" | sha256sum | cut -c1-16
}

cmake_configure() {
  local source=$1
  shift
  CC=clang CFLAGS="$flags" cmake -S "$source" -B "$source/glimmer-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$prefix" -Wno-dev "$@" >/dev/null
}

# The decoder library alone: libjpeg-turbo always builds its programs too, so its library, headers
# and pkg-config file are installed by hand. SIMD is off, so the C paths are the ones fuzzed.
build_libjpeg_turbo() {
  local build=$1/glimmer-build
  cmake_configure "$1" -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
  cmake --build "$build" -j2 --target jpeg >/dev/null
  cp -P "$build"/libjpeg.so* "$prefix/lib/"
  install -m 644 "$1"/{jpeglib.h,jerror.h,jmorecfg.h} "$build/jconfig.h" "$prefix/include/"
  install -m 644 "$build/pkgscripts/libjpeg.pc" "$prefix/lib/pkgconfig/"
}

build_libpng1_6() {
  cmake_configure "$1" -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON
  cmake --build "$1/glimmer-build" -j2 >/dev/null
  cmake --install "$1/glimmer-build" >/dev/null
}

# giflib's makefile builds programs and documentation too; only the shared library is wanted.
build_giflib() {
  make -C "$1" -j2 CC=clang OFLAGS="$flags -Wno-unknown-warning-option" libgif.so >/dev/null
  cp -P "$1"/libgif.so* "$prefix/lib/"
  install -m 644 "$1/gif_lib.h" "$prefix/include/"
}

build_tiff() {
  cmake_configure "$1" -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF \
    -Djpeg=ON -Dzlib=ON -Dold-jpeg=ON -Djbig=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF \
    -Dlibdeflate=OFF -Dlerc=OFF -Dcxx=OFF -DJPEG_LIBRARY="$prefix/lib/libjpeg.so" \
    -DJPEG_INCLUDE_DIR="$prefix/include"
  cmake --build "$1/glimmer-build" -j2 >/dev/null
  cmake --install "$1/glimmer-build" >/dev/null
}

build_all() {
  local work
  work=$(mktemp -d "$cache_root/fuzz-build.XXXXXX")
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$work'" EXIT
  rm -rf "$prefix"
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  build_sources "$work"
  rm -rf "${prefix:?}/share" "${prefix:?}/bin"
  date -u +%FT%TZ >"$prefix/.complete"
}

main() {
  mkdir -p "$cache_root"
  update_private_lists
  prefix="$cache_root/fuzz-$(cache_key)"
  if [ ! -e "$prefix/.complete" ]; then
    local started=$SECONDS
    build_all
    log "built the instrumented decoders in $((SECONDS - started)) s"
  fi
  echo "$prefix"
}

main "$@"
