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
sources=(libjpeg-turbo libpng1.6 tiff giflib freetype pixman)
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
apt_root="$cache_root/apt"

# The machine's own package sources, turned into source entries (deb822 stanzas with
# `Types: deb` become `Types: deb-src`; one-line `deb` entries become `deb-src`), kept with the
# package lists under the cache so that /etc stays untouched.
write_source_entries() {
  mkdir -p "$apt_root/sources" "$apt_root/lists/partial" "$apt_root/archives/partial"
  local out="$apt_root/sources/glimmer-src.sources" found=0 file
  : >"$out"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    sed -e 's/^Types:.*$/Types: deb-src/' "$file" >>"$out"
    printf '\n' >>"$out"
    found=1
  done
  local list="$apt_root/sources/glimmer-src.list"
  : >"$list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n -e 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$list"
    [ -s "$list" ] && found=1
  done
  ((found)) || {
    log "no package source entries found in /etc/apt"
    exit 1
  }
}

private_apt_options() {
  printf '%s\n' -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_root/sources" \
    -o Dir::State::Lists="$apt_root/lists" -o Dir::Cache="$apt_root/cache" \
    -o Dir::Cache::Archives="$apt_root/archives" -o Debug::NoLocking=1 \
    -o APT::Sandbox::User=root
}

private_apt() {
  local options
  mapfile -t options < <(private_apt_options)
  apt-get "${options[@]}" "$@"
}

private_apt_cache() {
  local options
  mapfile -t options < <(private_apt_options)
  apt-cache "${options[@]}" "$@"
}

update_private_lists() {
  write_source_entries
  mkdir -p "$apt_root/cache"
  private_apt update -qq
}

# Every version the sources list for the package: the key changes with any of them.
source_versions() {
  private_apt_cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -u |
    tr '\n' ' '
}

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
  echo "script $(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)"
}

cache_key() {
  printf '%s\n' "$1" | sha256sum | cut -c1-16
}

# The source as Debian builds it. Some mirrors lack a package's Debian diff (pixman's .diff.gz on
# this machine's mirror); the upstream tarball, checked by apt against the signed .dsc, is then
# used as it stands, which is only right for packages whose Debian diff touches no source file.
fetch_source() {
  local name=$1 work=$2
  if (cd "$work" && private_apt source -qq --download-only "$name/$suite" >/dev/null 2>&1); then
    (cd "$work" && dpkg-source --no-check -x ./*.dsc "$name" >/dev/null)
    return
  fi
  local orig
  orig=$(ls "$work"/*.orig.tar.* 2>/dev/null | head -n 1)
  if [ -z "$orig" ] || [ "$(ls "$work"/*.dsc 2>/dev/null | wc -l)" -ne 1 ]; then
    log "cannot fetch the source of $name"
    exit 1
  fi
  log "no Debian diff for $name on the mirror: building its checked upstream tarball"
  mkdir -p "$work/$name"
  tar -xf "$orig" -C "$work/$name" --strip-components=1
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
  local modules=(libjpeg libpng libtiff-4 freetype2 pixman-1)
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
int main(void) {
  struct jpeg_error_mgr error;
  FT_Library fonts;
  int ok = jpeg_std_error(&error) != NULL && png_access_version_number() != 0 &&
           TIFFGetVersion() != NULL && GifErrorString(D_GIF_ERR_READ_FAILED) != NULL &&
           FT_Init_FreeType(&fonts) == 0 && pixman_version() != 0 && zlibVersion() != NULL;
  return ok ? 0 : 1;
}
EOF
  # shellcheck disable=SC2086 # the flags are words
  $host-gcc-posix -static $cflags "$probe" -o "$work/probe.exe" $libs -lgif -lz || {
    log "no program links against the libraries in $prefix"
    return 1
  }
}

build_all() {
  local name
  work=$(mktemp -d "$cache_root/build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  rm -rf "$prefix"
  mkdir -p "$prefix/lib" "$prefix/include"
  toolchain="$work/toolchain.cmake"
  toolchain_file "$toolchain"
  for name in "${sources[@]}"; do
    log "building $name"
    mkdir -p "$work/$name-src"
    fetch_source "$name" "$work/$name-src"
    "build_${name//[.-]/_}" "$work/$name-src/$name"
  done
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
