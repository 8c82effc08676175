#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test: the
# unit tests, the fuzz targets briefly, and the web build in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
ctest --preset ci -j"$(nproc)"
./scripts/fuzz.sh 5
# The web build, played in headless Chromium.
VT_WEB_HOST_BUILD=build/ci ./scripts/web.sh
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node tests/web/play_in_browser.mjs build/web/site
node tests/web/degraded_browser.mjs build/web/site
node tests/web/phone_app.mjs build/web/site
node tests/web/serve_site.mjs build/web/site
node tests/web/site_fonts.mjs build/web/site
