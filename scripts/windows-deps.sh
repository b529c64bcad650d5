#!/usr/bin/env bash
# Installs the MinGW-w64 cross compilers and Wine, and builds the picture and font libraries for
# 64-bit Windows from Debian's own source packages, so the Windows build decodes and draws with the
# same code as the Linux one. The libraries are static, built once per machine into a cache prefix
# outside the clone and reused while their source versions and this script stay the same.
# Prints the prefix on its last line.
# Usage: scripts/windows-deps.sh [--key]
set -euo pipefail

host=x86_64-w64-mingw32
suite=bookworm
# Debian source package name -> what core links from it.
sources=(libjpeg-turbo libpng1.6 tiff giflib freetype pixman xz-utils)
# Header-only libraries are the same for every system: the machine's own copies are placed in the
# prefix with their CMake package files, so a cross build finds them without seeing /usr/include.
header_packages=(nlohmann-json3-dev libcli11-dev)
packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 wine xvfb xauth nasm dpkg-dev
  cmake ninja-build make pkg-config googletest nlohmann-json3-dev libcli11-dev)

log() { echo "windows-deps: $*" >&2; }

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 \
    install -y --no-install-recommends "${missing[@]}"
}

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/glimmer"
# shellcheck source=scripts/debian-sources.sh
source "$(dirname "$0")/debian-sources.sh"

# The tools the libraries are built with: another compiler, C runtime or assembler makes other
# objects, so each of their versions is part of the recipe.
toolchain_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  binutils-mingw-w64-x86-64 libz-mingw-w64-dev nasm cmake)

# What the prefix is built from, one line per input: the source versions, the header-only
# libraries, the tools and this script. The cache key is its hash, and the completion stamp holds
# it in full, so a prefix is reused only when it was built by the same recipe.
recipe() {
  local name
  for name in "${sources[@]}"; do echo "source $name=$(source_versions "$name")"; done
  for name in "${header_packages[@]}" "${toolchain_packages[@]}"; do
    echo "package $name=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null || echo none)"
  done
  echo "compiler $($host-gcc-posix --version | head -n 1)"
  echo "script $(cat "${BASH_SOURCE[0]}" "$(dirname "${BASH_SOURCE[0]}")/debian-sources.sh" |
    sha256sum | cut -d' ' -f1)"
}

cache_key() {
  printf '%s\n' "$1" | sha256sum | cut -c1-16
}

toolchain_file() {
  cat >"$1" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER $host-gcc-posix)
set(CMAKE_CXX_COMPILER $host-g++-posix)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$host $prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_LIBRARY /usr/$host/lib/libz.a CACHE FILEPATH "")
set(ZLIB_INCLUDE_DIR /usr/$host/include CACHE PATH "")
EOF
}

cmake_build() {
  local source=$1
  shift
  cmake -S "$source" -B "$source/glimmer-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -Wno-dev "$@" >/dev/null
  cmake --build "$source/glimmer-build" -j2 >/dev/null
  cmake --install "$source/glimmer-build" >/dev/null
}

# Configures with autotools and builds and installs only the library's own folder (`make -C
# SUBDIR`), leaving out its tests and demos. The top folder's install would also have placed the
# pkg-config file, so that one file is installed by hand: only it, since the build also writes an
# "uninstalled" variant pointing into the build folder, which pkg-config would prefer.
autotools_build() {
  local source=$1 subdir=$2 pc_file=$3
  shift 3
  (cd "$source" && ./configure --host=$host --prefix="$prefix" --enable-static --disable-shared \
    CC=$host-gcc-posix CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" "$@" >/dev/null &&
    make -C "$subdir" -j2 >/dev/null 2>&1 && make -C "$subdir" install >/dev/null &&
    install -m 644 "$pc_file" "$prefix/lib/pkgconfig/")
}

build_libjpeg_turbo() {
  cmake_build "$1" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_JPEG8=OFF -DCMAKE_ASM_NASM_COMPILER=nasm
}

build_libpng1_6() {
  cmake_build "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_BUILD_ZLIB=OFF -DSKIP_INSTALL_PROGRAMS=ON
}

build_tiff() {
  cmake_build "$1" -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF \
    -Djpeg=ON -Dzlib=ON -Dold-jpeg=ON -Djbig=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF \
    -Dlibdeflate=OFF -Dlerc=OFF -Dcxx=OFF -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" \
    -DJPEG_INCLUDE_DIR="$prefix/include"
}

# giflib's makefile builds programs and a shared library too; only the static library is wanted.
build_giflib() {
  (cd "$1" && make -j2 CC=$host-gcc-posix AR=$host-ar libgif.a >/dev/null &&
    install -m 644 libgif.a "$prefix/lib/" && install -m 644 gif_lib.h "$prefix/include/")
}

# FreeType's gzip support uses the MinGW zlib: disabled, it would build its own copy, whose
# symbols clash with zlib's in a static program.
build_freetype() {
  cmake_build "$1" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_pixman() {
  autotools_build "$1" pixman pixman-1.pc --disable-gtk --disable-libpng --disable-openmp
}

# Only liblzma, which reads the frame size of LZMA-compressed Flash movies: no programs, scripts,
# translations or threads (the movies' headers are decoded on the thread that shows them).
build_xz_utils() {
  (cd "$1" && ./configure --host=$host --prefix="$prefix" --enable-static --disable-shared \
    CC=$host-gcc-posix --disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo \
    --disable-lzma-links --disable-scripts --disable-doc --disable-nls --disable-threads \
    >/dev/null && make -C src/liblzma -j2 >/dev/null 2>&1 && make -C src/liblzma install >/dev/null)
}

copy_header_only_libraries() {
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"
}

# The prefix serves a build only if a program compiles and links against every library the way
# the Windows build does: pkg-config's static flags from the prefix alone, every include folder
# they name present. Checked before the prefix is stamped complete.
check_prefix_links() {
  local probe="$work/probe.c" cflags libs folder
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig:/usr/$host/lib/pkgconfig"
  export PKG_CONFIG_PATH=""
  local modules=(libjpeg libpng libtiff-4 freetype2 pixman-1 liblzma)
  cflags=$(pkg-config --cflags "${modules[@]}")
  libs=$(pkg-config --static --libs "${modules[@]}")
  for folder in $(pkg-config --cflags-only-I "${modules[@]}"); do
    [ -d "${folder#-I}" ] || {
      log "the prefix's pkg-config files name the missing include folder ${folder#-I}"
      return 1
    }
  done
  cat >"$probe" <<'EOF'
#include <stdio.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <gif_lib.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pixman.h>
#include <zlib.h>
#include <lzma.h>
int main(void) {
  struct jpeg_error_mgr error;
  FT_Library fonts;
  int ok = jpeg_std_error(&error) != NULL && png_access_version_number() != 0 &&
           TIFFGetVersion() != NULL && GifErrorString(D_GIF_ERR_READ_FAILED) != NULL &&
           FT_Init_FreeType(&fonts) == 0 && pixman_version() != 0 && zlibVersion() != NULL &&
           lzma_version_number() != 0;
  return ok ? 0 : 1;
}
EOF
  # shellcheck disable=SC2086 # the flags are words
  $host-gcc-posix -static -DLZMA_API_STATIC $cflags "$probe" -o "$work/probe.exe" $libs -lgif -lz || {
    log "no program links against the libraries in $prefix"
    return 1
  }
}

build_all() {
  work=$(mktemp -d "$cache_root/build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  rm -rf "$prefix"
  mkdir -p "$prefix/lib" "$prefix/include"
  toolchain="$work/toolchain.cmake"
  toolchain_file "$toolchain"
  build_sources "$work"
  copy_header_only_libraries
  rm -rf "${prefix:?}/share/man" "${prefix:?}/share/doc" "${prefix:?}/bin"
  check_prefix_links || exit 1
  printf '%s\n' "$1" >"$prefix/.complete"
}

# A prefix is reused only with a stamp that names this very recipe.
prefix_is_complete() {
  [ -e "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$1" ]
}

# --key prints only the cache key, for a CI cache named by it.
main() {
  install_packages
  mkdir -p "$cache_root"
  update_private_lists
  local current_recipe
  current_recipe=$(recipe)
  if [ "${1:-}" = --key ]; then
    cache_key "$current_recipe"
    return
  fi
  prefix="$cache_root/mingw-$(cache_key "$current_recipe")"
  if ! prefix_is_complete "$current_recipe"; then
    local started=$SECONDS
    build_all "$current_recipe"
    log "built the libraries in $((SECONDS - started)) s"
  fi
  echo "$prefix"
}

main "$@"
