# shellcheck shell=bash disable=SC2034,SC2154
# Sourced by the rounds scripts once they have set $work: the assets the tables are played with
# ($assets), the game ($bin), WORK made, assets_with, and runs_in_work (the run-* folders WORK
# holds, which each script adds to its seed so every run has a seed of its own).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
assets=$(cd "${VOLTRANE_ASSETS:-$here/../../assets}" && pwd)
bin=${VOLTRANE:-build/release/src/voltrane}
mkdir -p "$work"

# shellcheck source-path=SCRIPTDIR source=assets_with.sh
source "$here/assets_with.sh"

runs_in_work() {
  find "$work" -maxdepth 1 -name 'run-*' | wc -l
}
