#!/usr/bin/env bash
# Every screen of the game at a phone's sizes, one contact sheet per size and language, for people
# to look at (not a test): docs/screenshots/phone/SIZE-LANGUAGE.png.
#
#   bash scripts/phone_screens.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR holds the built program (default build/ci); needs ImageMagick (montage, convert).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/ci}"
out="${2:-$root/docs/screenshots/phone}"
game="$build/src/voltrane"
command -v montage >/dev/null || { echo "phone_screens: needs montage and convert (Debian: imagemagick)" >&2; exit 1; }
[[ -x "$game" ]] || { echo "phone_screens: no program at $game" >&2; exit 1; }
# ImageMagick's own convert, beside its montage (another program of that name may come first).
convert="$(dirname "$(command -v montage)")/convert"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each step: a label, then the commands that lead to it from the one before.
steps=(
  "main|"
  "settings|click OpenSettingUI;wait 0.6"
  "language|click OpenTrans;wait 0.6"
  "rate|click TransManager.UIHide;wait 0.6;click SettingManager.UIHide;wait 0.6;click OpenRateUI;wait 0.6"
  "skins|click RateUsManger.UIHide;wait 0.6;click OpenSkinUI;wait 0.6"
  "skin locked|click CarNumUp;wait 0.6"
  "skin list|click ShowSkinList;wait 0.6"
  "card box|click SkinManager.UIHide;wait 0.6;click OpenBoxUI;wait 0.6"
  "puzzle|click BoxManager.UIHide;wait 0.6;click OpenPuzzleUI;wait 0.6"
  "missions|click ExtraReward.UIHide;wait 0.6;click OpenMissionUI;wait 0.6"
  "level gift|click MissionManager.UIHide;wait 0.6;click OpenLevelGiftUI;wait 0.6"
  "HUD|click LevelGift.UIHide;wait 0.6;click GameStart;wait 0.5"
  "pause|click PauseGame;wait 0.2"
  "result|click UIHide;wait 0.2;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;tap 195 600;wait 0.25;wait 2.5"
)

for size in 390x844 540x960; do
  w="${size%x*}"
  h="${size#*x}"
  for language in English French Russian; do
    run="$work/$size-$language"
    mkdir -p "$run"
    {
      echo "wait 0.2"
      echo "screenshot $run/00.png"
      echo "click on_get_reward"
      echo "wait 0.6"
      n=1
      for step in "${steps[@]}"; do
        IFS=';' read -ra commands <<<"${step#*|}"
        for c in "${commands[@]}"; do
          # Taps are written for 390 px wide; scale them to the size.
          if [[ "$c" == tap* ]]; then read -r _ x y <<<"$c"; c="tap $((x * w / 390)) $((y * h / 844))"; fi
          [[ -n "$c" ]] && echo "$c"
        done
        printf 'screenshot %s/%02d.png\n' "$run" "$n"
        n=$((n + 1))
      done
      echo "quit"
    } >"$run/script.txt"
    HOME="$run" XDG_CONFIG_HOME= "$game" --headless --seed 7 --size "$size" --lang "$language" --ads instant \
      --data-dir "$run/data" --script "$run/script.txt" >"$run/log.txt" 2>&1
    labels=("daily reward")
    for step in "${steps[@]}"; do labels+=("${step%%|*}"); done
    args=()
    i=0
    for label in "${labels[@]}"; do
      args+=(-label "$label" "$(printf '%s/%02d.png' "$run" "$i")")
      i=$((i + 1))
    done
    montage "${args[@]}" -tile 8x -geometry "+6+6" -pointsize 18 -background '#e8eef6' \
      -title "$size $language" "$work/sheet.png"
    # 256 colours keep the text sharp at a fraction of the size.
    "$convert" "$work/sheet.png" +dither -colors 256 "PNG8:$out/$size-$language.png"
    echo "phone_screens: $out/$size-$language.png"
  done
done
