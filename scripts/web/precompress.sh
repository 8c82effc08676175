#!/usr/bin/env bash
# Keeps each compressible file of the site brotli- and gzip-compressed beside itself (FILE.br,
# FILE.gz), so a server sends the smallest form the browser accepts without compressing per
# request. Already-compressed files (the music, the icons) are left alone.
#   usage: scripts/web/precompress.sh SITE_DIR
set -euo pipefail
site=${1:?usage: scripts/web/precompress.sh SITE_DIR}

find "$site" -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.wasm' \
  -o -name '*.data' -o -name '*.webmanifest' \) -print0 |
  while IFS= read -r -d '' file; do
    brotli --force --best --output="$file.br" "$file" &
    gzip --force --best --keep --no-name "$file" &
    wait
  done
