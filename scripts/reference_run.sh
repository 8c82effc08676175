#!/usr/bin/env bash
# The reference run: plays each seeded script of tests/reference/ headless and compares the log,
# the analytics events and the save it leaves with the recorded ones, byte for byte. A change that
# is meant to alter them records them anew with --record, and the diff shows what changed.
#   scripts/reference_run.sh [--record] [VOLTRANE]    (default build/ci/src/voltrane)
set -euo pipefail
cd "$(dirname "$0")/.."
record=false
if [[ "${1:-}" == "--record" ]]; then
  record=true
  shift
fi
voltrane="$(realpath "${1:-build/ci/src/voltrane}")"
build="$(dirname "$(dirname "$voltrane")")"
cases=tests/reference
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The player's own settings and language stay out of it: the same run on every machine.
export XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8 LC_MESSAGES= LANG=C.UTF-8 SDL_AUDIODRIVER=dummy

failed=0
for script in "$cases"/*.script; do
  name="$(basename "$script" .script)"
  # The first line holds the run's options: "# run: --level N --seed S ...".
  read -r -a options < <(sed -n '1s/^# run: //p' "$script")
  data="$work/$name"
  out="$work/$name.out"
  mkdir -p "$data" "$out"
  status=0
  # The folders differ between machines and runs; they read DATA and BUILD.
  "$voltrane" --headless --script "$script" --data-dir "$data" "${options[@]}" 2>&1 |
    sed -e "s#$data#DATA#g" -e "s#$build#BUILD#g" >"$out/log" || status=$?
  echo "exit $status" >>"$out/log"
  cp "$data/analytics.jsonl" "$out/events" 2>/dev/null || : >"$out/events"
  "$voltrane" prefs dump --data-dir "$data" 2>&1 | sed "s#$data#DATA#g" >"$out/save"
  for part in log events save; do
    recorded="$cases/$name.$part"
    if $record; then
      cp "$out/$part" "$recorded"
    elif ! cmp -s "$out/$part" "$recorded"; then
      echo "reference run $name: the $part differs from $recorded"
      diff "$recorded" "$out/$part" | head -20 || true
      failed=1
    fi
  done
done
if $record; then
  echo "recorded into $cases/"
elif ((failed)); then
  echo "re-record with: scripts/reference_run.sh --record [VOLTRANE]"
  exit 1
else
  echo "reference run: every log, event list and save is as recorded"
fi
