#!/usr/bin/env bash
# Installs what the web build needs: Debian's emscripten, the host tools the libraries' configure
# steps run, and a deb-src entry so build-web-deps.sh can fetch Debian's sources. Does nothing
# when all is there.
set -euo pipefail

packages=(
  emscripten nodejs
  build-essential cmake ninja-build pkg-config make
  dpkg-dev xz-utils
  # The site is kept brotli-compressed beside itself, for servers that send it so, and carries
  # only the glyphs its texts use (pyftsubset).
  brotli fonttools
  # SQLite's Debian source has no amalgamation: its host build makes sqlite3.c with tclsh.
  tcl
  # Header-only libraries: the web build copies Debian's headers.
  libglm-dev libspdlog-dev libtomlplusplus-dev libtweeny-dev libcli11-dev
)
# Sources only, kept in a file of its own so it is plain what added it.
src_list=/etc/apt/sources.list.d/voltrane-web-deb-src.sources

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
need_src=0
[[ -f "$src_list" ]] || need_src=1
# The entry alone is not enough: apt's source lists must have been fetched too.
have_src_lists=0
apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Version:' && have_src_lists=1
[[ ${#missing[@]} -eq 0 && $need_src -eq 0 && $have_src_lists -eq 1 ]] && exit 0

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
if [[ $need_src -eq 1 ]]; then
  echo "Adding deb-src entry: $src_list"
  "${sudo_cmd[@]}" tee "$src_list" >/dev/null <<'SRC'
# Added by voltrane's scripts/web/install-web-deps.sh: the web build compiles Debian's own
# library sources for wasm (apt-get source). Remove this file to drop it.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi
"${sudo_cmd[@]}" apt-get update -qq
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
