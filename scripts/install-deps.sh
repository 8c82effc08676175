#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev libglm-dev libfmt-dev libtweeny-dev
  libtomlplusplus-dev libspdlog-dev libcli11-dev
  libvorbis-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# Only the test run needs a virtual display and image tools, clang for the fuzz targets, and a
# browser with Node.js to play the web build (Node may come from elsewhere with its npm).
if [[ "${1:-}" == "--test" ]]; then
  packages+=(xvfb xauth appstream desktop-file-utils clang libclang-rt-dev chromium)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
