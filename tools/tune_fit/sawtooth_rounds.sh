#!/bin/bash
# Shapes assets/tables/levels.tsv as a sawtooth with `voltrane tune` and sawtooth_fit.py
# (docs/difficulty.md):
#
#   tools/tune_fit/sawtooth_rounds.sh measure WORK      every level with each parity and count of
#                                                       defenders, BALLS balls, RUNS runs
#   tools/tune_fit/sawtooth_rounds.sh fit WORK NAME     fit a table from every run in WORK and play
#                                                       it (RUNS runs, the criteria judged)
#   tools/tune_fit/sawtooth_rounds.sh repair WORK NAME BASE
#                                                       the table of round BASE, its levels under the
#                                                       floors fitted again, played as NAME
#
# Settings from the environment: VOLTRANE (default build/release/src/voltrane), JOBS (default 6),
# RUNS (default 8 to measure, 100 to fit), PRACTISED (practised runs, default 6 / 20), BALLS
# (default 5), DEFENDERS (default "2 3 4 5 6 7"), SEED (default 300; each run adds the runs in WORK).
set -euo pipefail
mode=${1:?measure or fit}
work=${2:?a work folder}
jobs=${JOBS:-6}
seed=${SEED:-300}
# shellcheck source-path=SCRIPTDIR source=rounds_common.sh
source "$(dirname "$0")/rounds_common.sh"

# play NAME TABLE RUNS PRACTISED [more tune options]
play() {
  local name=$1 table=$2 runs=$3 practised=$4
  shift 4
  VOLTRANE_ASSETS=$(assets_with "$name" "$table") "$bin" tune --runs "$runs" --practised "$practised" \
    --seed $((seed + $(runs_in_work))) --jobs "$jobs" --out "$work/run-$name" "$@" 2>/dev/null | tee "$work/run-$name.txt" || true
}

case $mode in
  measure)
    for parity in odd even; do
      for d in ${DEFENDERS:-2 3 4 5 6 7}; do
        python3 "$here/sawtooth_fit.py" flat --table "$assets/tables/levels.tsv" --parity $parity --defenders "$d" \
          --balls "${BALLS:-5}" --out "$work/flat-$parity-$d.tsv"
        play "flat-$parity-$d" "$work/flat-$parity-$d.tsv" "${RUNS:-8}" "${PRACTISED:-6}" --confirm 0 | tail -n 12 | head -n 1
      done
    done
    ;;
  fit)
    name=${3:?a name for the table}
    python3 "$here/sawtooth_fit.py" fit --table "$assets/tables/levels.tsv" --out "$work/$name.tsv" "$work"/run-*/
    play "$name" "$work/$name.tsv" "${RUNS:-100}" "${PRACTISED:-20}" --confirm 0
    echo "table: $work/$name.tsv (copy it to $assets/tables/levels.tsv once it passes)"
    ;;
  repair)
    name=${3:?a name for the table}
    base=${4:?the round to repair}
    python3 "$here/sawtooth_fit.py" fit --table "$assets/tables/levels.tsv" --base "$work/$base.tsv" \
      --repair "$work/run-$base" --out "$work/$name.tsv" "$work"/run-*/
    play "$name" "$work/$name.tsv" "${RUNS:-100}" "${PRACTISED:-20}" --confirm 0
    ;;
  *)
    echo "measure, fit or repair, not $mode" >&2
    exit 2
    ;;
esac
