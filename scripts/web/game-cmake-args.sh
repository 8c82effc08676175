#!/usr/bin/env bash
# The arguments that point `emcmake cmake` of the game at the wasm libraries of build-web-deps.sh.
# Sourced, it sets VT_WEB_CMAKE_ARGS and exports what the configure and link steps need; run, it
# prints the arguments one a line. The game's own web flags live in cmake/Web.cmake.
#   source scripts/web/game-cmake-args.sh [CACHE_DIR]   (default build/web/deps; its prefix/ is used)
#   emcmake cmake -S . -B build/web/game "${VT_WEB_CMAKE_ARGS[@]}"
vt_web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
vt_web_prefix=$(realpath -m "${1:-$vt_web_root/build/web/deps}/prefix")

# pkg-config (vorbisfile) must see the wasm prefix and none of the host's libraries.
export PKG_CONFIG_LIBDIR=$vt_web_prefix/lib/pkgconfig
export PKG_CONFIG_PATH=
# emscripten's optimising link steps load node modules from Debian's tree.
export NODE_PATH=/usr/share/nodejs

VT_WEB_CMAKE_ARGS=(
  -DCMAKE_PREFIX_PATH="$vt_web_prefix"
  -DCMAKE_FIND_ROOT_PATH="$vt_web_prefix"
  # Our own find modules for the libraries whose installed configs do not serve (cmake/web/).
  -DCMAKE_MODULE_PATH="$vt_web_root/cmake/web"
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
)

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  printf '%s\n' "${VT_WEB_CMAKE_ARGS[@]}"
fi
