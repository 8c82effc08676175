#!/usr/bin/env bash
# Writes the site's service worker from its template: the list of files it keeps for offline
# play, and a version made of their contents, so that a new build is a new worker (which the
# browser installs beside the old one and uses from the next launch on).
#   usage: scripts/web/stamp-service-worker.sh SITE_DIR TEMPLATE
set -euo pipefail
site=${1:?usage: scripts/web/stamp-service-worker.sh SITE_DIR TEMPLATE}
template=${2:?usage: scripts/web/stamp-service-worker.sh SITE_DIR TEMPLATE}

files=$(cd "$site" && find . -type f ! -name '*.br' ! -name '*.gz' ! -name 'service-worker.js' | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$site" && printf '%s\n' "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(printf '%s\n' "$files" | sed "s|.*|  '&',|")
# './' stands for the page itself, as the browser asks for it.
list="  './',"$'\n'"$list"
awk -v version="$version" -v list="$list" '
  /@VERSION@/ { sub(/@VERSION@/, version) }
  /@FILES@/ { print list; next }
  { print }
' "$template" >"$site/service-worker.js"
