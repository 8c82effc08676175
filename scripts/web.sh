#!/usr/bin/env bash
# Builds the game for the browser into a static site at build/web/site/: installs what is missing,
# builds the libraries for WebAssembly once (cached in build/web/deps, or VT_WEB_DEPS), makes the
# sounds and the icons with the desktop tools, then the game and its packed data, and keeps every
# file brotli- and gzip-compressed beside itself (.br, .gz) for the server to pick from.
#   scripts/web.sh                 build the site
#   scripts/web.sh --serve [PORT]  build, then serve it on 127.0.0.1 (default port 8080), compressed
#                                  as the browser accepts (scripts/web/serve.py)
#   scripts/web.sh --serve-lan [PORT]
#                                  build, then serve it on every network interface, for a phone
#                                  on the same network (anyone on that network can reach it)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=""
port=8080
case "${1:-}" in
  --serve) serve=127.0.0.1 ;;
  --serve-lan) serve=0.0.0.0 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--serve|--serve-lan [PORT]]" >&2; exit 2 ;;
esac
[[ -n "${2:-}" ]] && port=$2

jobs=${VT_WEB_JOBS:-$(nproc)}
# Several work trees may share one library cache (VT_WEB_DEPS).
deps=${VT_WEB_DEPS:-build/web/deps}
# A desktop build that is already configured may lend its sound tools (VT_WEB_HOST_BUILD).
host=${VT_WEB_HOST_BUILD:-build/web/host}
game=build/web/game
site=build/web/site

./scripts/install-deps.sh
./scripts/web/install-web-deps.sh
./scripts/web/build-web-deps.sh "$deps"

# The sounds come from the desktop build's generator and encoder: a wasm program cannot run here.
if [[ -z "${VT_WEB_HOST_BUILD:-}" ]]; then
  cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$host" -j"$jobs" --target vt_sounds vt_icons vt_ogg_encoder

# shellcheck source=web/game-cmake-args.sh
source scripts/web/game-cmake-args.sh "$deps"
emcmake cmake -S . -B "$game" -DCMAKE_BUILD_TYPE=Release "${VT_WEB_CMAKE_ARGS[@]}" \
  -DVT_WEB_HOST_SOUNDS="$PWD/$host/generated/sounds" -DVT_WEB_OGG_ENCODER="$PWD/$host/src/vt_ogg_encoder" >/dev/null
cmake --build "$game" -j"$jobs" --target voltrane

rm -rf "$site"
mkdir -p "$site/music" "$site/icons"
cp web/index.html web/page.js web/page.css web/save_guard.js web/manifest.webmanifest "$site/"
cp "$game"/src/voltrane.js "$game"/src/voltrane.wasm "$game"/src/voltrane.data "$site/"
cp "$game"/web-music/*.ogg "$site/music/"
for size in 32 128 256 512; do cp "$host/generated/icons/${size}x${size}.png" "$site/icons/"; done
./scripts/web/stamp-service-worker.sh "$site" web/service-worker.js
./scripts/web/precompress.sh "$site"
echo "web: the site is in $site ($(du -sh --exclude='*.br' --exclude='*.gz' "$site" | cut -f1))"

if [[ -n "$serve" ]]; then
  echo "web: serving on http://$serve:$port/ (Ctrl+C stops)"
  exec python3 scripts/web/serve.py "$site" --bind "$serve" --port "$port"
fi
