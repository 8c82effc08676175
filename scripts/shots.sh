#!/usr/bin/env bash
# Pictures of the screens and windows at their key moments, for people to look at: plays each
# script of tools/shots/ headless in every language of strings.tsv, and writes DIR/LANGUAGE/*.png.
#   scripts/shots.sh DIR [VOLTRANE]    (default build/ci/src/voltrane)
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 1)); then
  echo "usage: scripts/shots.sh DIR [VOLTRANE]" >&2
  exit 2
fi
mkdir -p "$1"
out="$(realpath "$1")"
voltrane="$(realpath "${2:-build/ci/src/voltrane}")"
scripts="$(realpath tools/shots)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

mapfile -t languages < <(head -1 assets/tables/strings.tsv | tr '\t' '\n' | tail -n +2 | tr -d '\r')
for language in "${languages[@]}"; do
  mkdir -p "$out/$language"
  for script in "$scripts"/*.script; do
    name="$(basename "$script" .script)"
    read -r -a options < <(sed -n '1s/^# run: //p' "$script")
    # A fresh save each time, so every picture shows a first launch; the pictures land in the
    # language's folder, where the script's relative names point.
    (cd "$out/$language" &&
      "$voltrane" --headless --script "$script" --data-dir "$work/$language-$name" --lang "$language" \
        "${options[@]}" >"$work/$language-$name.log" 2>&1) || {
      echo "shots: $name in $language failed:" >&2
      tail -5 "$work/$language-$name.log" >&2
      exit 1
    }
    grep -h '\[warn\] click' "$work/$language-$name.log" | sed "s#^#shots: $name in $language: #" >&2 || true
  done
done
echo "shots: $(find "$out" -name '*.png' | wc -l) pictures in $out"
