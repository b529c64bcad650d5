#!/usr/bin/env bash
# Installs everything Glimmer needs to build and test on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev liblzma-dev nlohmann-json3-dev libcli11-dev
  libjpeg62-turbo-dev libpng-dev libtiff-dev libgif-dev libdeflate-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core libpixman-1-dev
  libwmf-dev libwmf-0.2-7 libemf2svg-dev libemf2svg1 librsvg2-dev librsvg2-2
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libqt6multimediawidgets6 libxcb1-dev libxcb-shm0-dev
  qt6-wayland sway wtype grim libxcb-damage0-dev
  qt6-webengine-dev libqt6webenginecore6-bin
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-tools timgm6mb-soundfont
  xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick time jq
  dpkg-dev file man-db desktop-file-utils libxml2-utils lintian
  libwebp-dev libheif-dev libjxl-dev libexif-dev libturbojpeg0-dev
  libimage-exiftool-perl libjxl-tools gstreamer1.0-tools
  xscreensaver xautolock xss-lock dbus procps
)
# npm fetches the Flash emulator (scripts/fetch-ruffle.sh); a Node.js of its own may bring it.
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 \
    install -y --no-install-recommends "${missing[@]}"
fi
