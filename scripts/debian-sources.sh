# Fetches Debian source packages through a private apt configuration kept under a cache folder,
# so that /etc stays untouched; sourced by the scripts that build libraries from Debian's sources.
# The caller sets `cache_root` and `suite` and defines `log`.
# shellcheck shell=bash

apt_root="$cache_root/apt"

# The machine's own package sources, turned into source entries (deb822 stanzas with
# `Types: deb` become `Types: deb-src`; one-line `deb` entries become `deb-src`), kept with the
# package lists under the cache.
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

# Every version the sources list for the package: a cache key built from them changes with any.
source_versions() {
  private_apt_cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -u |
    tr '\n' ' '
}

# The source as Debian builds it, unpacked into WORK/NAME. Some mirrors lack a package's Debian
# diff (pixman's .diff.gz on one mirror); the upstream tarball, checked by apt against the signed
# .dsc, is then used as it stands, which is only right for packages whose Debian diff touches no
# source file.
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

# Fetches every package of the caller's `sources` into WORK and builds it with the caller's
# build_NAME function (dots and dashes of the name become underscores), given the unpacked folder.
build_sources() {
  local work=$1 name
  for name in "${sources[@]}"; do
    log "building $name"
    mkdir -p "$work/$name-src"
    fetch_source "$name" "$work/$name-src"
    "build_${name//[.-]/_}" "$work/$name-src/$name"
  done
}
