#!/usr/bin/env bash
# Builds the probe against the wasm prefix and runs it under node: proof that every dependency
# links and runs. usage: scripts/web/probe/run.sh [CACHE_DIR]   (default build/web/deps)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=$(realpath -m "${1:-$here/../../../build/web/deps}")
source "$here/../game-cmake-args.sh" "$cache"
emcmake cmake -S "$here" -B "$cache/probe" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "${VT_WEB_CMAKE_ARGS[@]}" >"$cache/probe-configure.log" 2>&1 \
  || { tail -n 40 "$cache/probe-configure.log"; exit 1; }
cmake --build "$cache/probe" -j "${VT_WEB_JOBS:-$(nproc)}"
node --no-experimental-fetch "$cache/probe/probe.js"
