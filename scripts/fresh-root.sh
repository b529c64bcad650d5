#!/usr/bin/env bash
# Runs a command in a brand-new Debian 12 root, on a clone of one commit, so that nothing this
# machine has installed or cached takes part: what the command needs, the project's own scripts
# must install. The root is made with debootstrap, gets the machine's package sources, name
# resolution, npm settings and certificate authorities (npm and the registries are reached through
# them), and is removed with all its mounts at the end, whatever happens.
# Usage: scripts/fresh-root.sh [--keep] [--commit REV] [--cache DIR] [--] COMMAND...
#   --commit REV  the commit to clone (default HEAD; uncommitted changes do not take part)
#   --keep        leave the root in place afterwards (its path is printed)
#   --cache DIR   a folder of the machine's that the root sees as /root/.cache/glimmer; only
#                 caches that prove the recipe they were built by are reused from it
# Needs root (debootstrap, mount, chroot). Example: scripts/fresh-root.sh -- scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

commit=HEAD keep=0 cache=""
while (($#)); do
  case "$1" in
  --commit) commit=$2; shift 2 ;;
  --keep) keep=1; shift ;;
  --cache) cache=$2; shift 2 ;;
  --) shift; break ;;
  -*) echo "fresh-root: unknown option $1" >&2; exit 2 ;;
  *) break ;;
  esac
done
(($#)) || { echo "usage: scripts/fresh-root.sh [--keep] [--commit REV] [--cache DIR] [--] COMMAND..." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "fresh-root: needs root (debootstrap, mount and chroot)" >&2; exit 2; }
rev=$(git rev-parse --verify "$commit^{commit}")

log() { echo "fresh-root: $*" >&2; }

# The first Debian mirror of the machine's own sources: debootstrap takes its base from there.
debian_mirror() {
  local uri
  uri=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -v security | head -n 1 || true)
  [ -n "$uri" ] || uri=$(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' \
    /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1 || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

install_debootstrap() {
  command -v debootstrap >/dev/null && return 0
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends debootstrap >/dev/null
}

parent=${GLIMMER_FRESH_ROOT_PARENT:-/var/tmp}

# Every mount point at or below a folder, deepest first.
mounts_under() {
  findmnt -rn -o TARGET | awk -v dir="$1" 'index($0, dir "/") == 1 || $0 == dir' | sort -r
}

# A run that was killed outright could not undo its mounts: undo those of roots whose maker is gone.
remove_stale_roots() {
  local stale pid
  for stale in "$parent"/glimmer-root.*; do
    [ -d "$stale" ] || continue
    [ -f "$stale.pid" ] || continue
    pid=$(cat "$stale.pid")
    ! kill -0 "$pid" 2>/dev/null || continue
    mounts_under "$stale" | while read -r target; do umount -l "$target" 2>/dev/null || true; done
    [ -n "$(mounts_under "$stale")" ] || rm -rf --one-file-system "$stale" "$stale.pid"
  done
}
remove_stale_roots

root=$(mktemp -d "$parent/glimmer-root.XXXXXX")
# mktemp makes it private; as the new system's / it must be open to every user.
chmod 755 "$root"
echo $$ >"$root.pid"
mounted=()
cleanup() {
  local status=$? i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" 2>/dev/null || true
  done
  if ((keep)); then
    # Without its maker's number a kept root is never taken for a stale one.
    rm -f "$root.pid"
    log "the root is kept at $root"
  elif [ -z "$(mounts_under "$root")" ]; then
    rm -rf --one-file-system "$root" "$root.pid"
  else
    log "mounts under $root could not be undone; left in place"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_into() { # SOURCE TARGET [mount options...]
  local source=$1 target=$root$2
  shift 2
  mkdir -p "$target"
  mount "$@" "$source" "$target"
  mounted+=("$target")
  # Recursive binds must not carry unmounts made inside the root back to the machine.
  mount --make-rslave "$target" 2>/dev/null || true
}

install_debootstrap
started=$SECONDS
log "making a Debian 12 root in $root"
debootstrap --variant=minbase bookworm "$root" "$(debian_mirror)" >"$root.debootstrap.log" 2>&1 || {
  tail -n 20 "$root.debootstrap.log" >&2
  log "debootstrap failed"
  exit 1
}
rm -f "$root.debootstrap.log"

# What the machine reaches the archive and the npm registry with; nothing else is copied.
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
[ ! -f /etc/apt/sources.list ] || cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
[ ! -f /etc/npmrc ] || cp /etc/npmrc "$root/etc/npmrc"
if [ -d /usr/local/share/ca-certificates ]; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
# Until the root installs its own ca-certificates (which then takes in the authorities above),
# the machine's bundle lets downloads over TLS work.
mkdir -p "$root/etc/ssl/certs"
[ ! -f /etc/ssl/certs/ca-certificates.crt ] || cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/"

mount_into proc /proc -t proc
mount_into /sys /sys --rbind
mount_into /dev /dev --rbind
mount_into tmpfs /dev/shm -t tmpfs -o mode=1777
if [ -n "$cache" ]; then
  mkdir -p "$cache"
  mount_into "$cache" /root/.cache/glimmer --bind
fi

chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  bash -c 'apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    apt-get install -y -qq --no-install-recommends ca-certificates git sudo >/dev/null &&
    update-ca-certificates >/dev/null' || {
  log "the root's first packages (ca-certificates, git) could not be installed"
  exit 1
}

git clone -q --no-checkout "$repo" "$root/work/glimmer"
git -C "$root/work/glimmer" checkout -q --detach "$rev"
log "root ready in $((SECONDS - started)) s; running '$*' on $(git rev-parse --short "$rev")"

# A clean environment: only what a new user's login would have.
quoted=$(printf '%q ' "$@")
chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb \
  LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  GLIMMER_FRESH_ROOT=1 bash -c "cd /work/glimmer && $quoted"
