#!/bin/bash
# Shapes assets/tables/levels.tsv with `voltrane tune` (docs/difficulty.md):
#
#   tools/tune_fit/fit_rounds.sh measure WORK        every level with 9 balls and 1 to 7 defenders, 16 runs
#   tools/tune_fit/fit_rounds.sh fit WORK ROUNDS     fit a table from every run in WORK, play it, again
#
# Every run lands in a folder of WORK (run-*) and every later fit reads them all, so rounds add
# up: a field played in three rounds is known from 120 runs. A run plays the levels a wall (a level
# where the curve breaks a criterion) rests on afresh, 100 runs each (tune's --confirm). Each run has a
# seed of its own (SEED plus the runs already in WORK); judge the last table with a seed no run
# used. Earlier runs of any table can be put in WORK as run-* folders. Settings from the
# environment: VOLTRANE (default build/release/src/voltrane), JOBS (default one per core), RUNS
# (default 20), SEED (default 100), FIT_ARGS (more options of fit_levels.py, e.g. "--doubt 0.5").
set -euo pipefail
mode=${1:?measure or fit}
work=${2:?a work folder}
runs=${RUNS:-20}
seed=${SEED:-100}
jobs=()
[ -n "${JOBS:-}" ] && jobs=(--jobs "$JOBS")
# shellcheck source-path=SCRIPTDIR source=rounds_common.sh
source "$(dirname "$0")/rounds_common.sh"
"$bin" levels --raw > "$work/raw.tsv" 2>/dev/null

# play NAME TABLE RUNS: a seed of its own for every run the folder holds.
play() {
  VOLTRANE_ASSETS=$(assets_with "$1" "$2") "$bin" tune --runs "$3" --seed $((seed + $(runs_in_work))) \
    --out "$work/run-$1" "${jobs[@]}" | head -c 2000
}

case $mode in
  measure)
    for d in 1 2 3 4 5 6 7; do
      python3 "$here/fit_levels.py" --raw "$work/raw.tsv" --table "$assets/tables/levels.tsv" --flat $d \
        --out "$work/flat-$d.tsv"
      play "flat-$d" "$work/flat-$d.tsv" 16
    done
    ;;
  fit)
    rounds=${3:?how many rounds}
    table=$assets/tables/levels.tsv
    for r in $(seq 1 "$rounds"); do
      name=round-$(date +%H%M%S)-$r
      # shellcheck disable=SC2086
      python3 "$here/fit_levels.py" --raw "$work/raw.tsv" --table "$table" --out "$work/$name.tsv" ${FIT_ARGS:-} \
        "$work"/run-*/
      play "$name" "$work/$name.tsv" "$runs"
      table=$work/$name.tsv
    done
    echo "last table: $table (copy it to $assets/tables/levels.tsv once its plot looks right)"
    ;;
  *)
    echo "measure or fit, not $mode" >&2
    exit 2
    ;;
esac
