#!/usr/bin/env bash
# The arguments for `emcmake cmake` of the game against the wasm prefix of build-web-deps.sh.
# Sourced, it sets VT_WEB_CMAKE_ARGS (VT_WEB_DEPS_CMAKE_ARGS: the dependency part alone) and
# exports what the configure and link steps need; run, it prints the arguments one a line.
#   source scripts/web/game-cmake-args.sh [PREFIX]    (default build/web/deps/prefix)
#   emcmake cmake -S . -B build/web/game "${VT_WEB_CMAKE_ARGS[@]}"
vt_web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
vt_web_prefix=$(realpath -m "${1:-$vt_web_root/build/web/deps/prefix}")

# pkg-config (vorbisfile) must see the wasm prefix and none of the host's libraries.
export PKG_CONFIG_LIBDIR=$vt_web_prefix/lib/pkgconfig
export PKG_CONFIG_PATH=
# emscripten's optimising link steps load node modules from Debian's tree.
export NODE_PATH=/usr/share/nodejs

VT_WEB_DEPS_CMAKE_ARGS=(
  -DCMAKE_PREFIX_PATH="$vt_web_prefix"
  -DCMAKE_FIND_ROOT_PATH="$vt_web_prefix"
  # Our own find modules for the libraries whose installed configs do not serve (cmake/web/).
  -DCMAKE_MODULE_PATH="$vt_web_root/cmake/web"
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
  -DCMAKE_CXX_FLAGS=-fexceptions
  # SDL2's audio calls these JS helpers; the '$' names travel in a file, the shell would eat them.
  "-DCMAKE_EXE_LINKER_FLAGS=-fexceptions -sALLOW_MEMORY_GROWTH=1 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$vt_web_root/scripts/web/sdl-library-funcs.json"
)
VT_WEB_CMAKE_ARGS=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release
  "${VT_WEB_DEPS_CMAKE_ARGS[@]}"
  -DVT_WEB=ON -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF
)

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  printf '%s\n' "${VT_WEB_CMAKE_ARGS[@]}"
fi
