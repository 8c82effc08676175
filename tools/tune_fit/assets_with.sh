# shellcheck shell=bash disable=SC2154
# Sourced by the fit scripts. assets_with NAME TABLE: a folder WORK/assets-NAME like the shipped
# assets ($assets) with TABLE as its level data; prints its path. Needs $work and $assets.
assets_with() {
  local dir=$work/assets-$1
  rm -rf "$dir"
  mkdir -p "$dir/tables"
  for f in "$assets"/*; do [ "$(basename "$f")" = tables ] || ln -s "$f" "$dir/"; done
  for f in "$assets"/tables/*; do [ "$(basename "$f")" = levels.tsv ] || ln -s "$f" "$dir/tables/"; done
  cp "$2" "$dir/tables/levels.tsv"
  echo "$dir"
}
