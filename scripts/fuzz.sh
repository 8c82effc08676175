#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for a bounded time over its seed corpus in fuzz/corpus/. Usage: scripts/fuzz.sh [SECONDS]
# (default 5 each). Inputs the fuzzer finds go to a scratch folder, never into the corpus; a crash
# leaves its input in build/fuzz/findings/ and fails the run. Without clang it says so and passes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ is not installed (scripts/install-deps.sh --test installs it)"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"${FUZZ_JOBS:-6}" --target fuzz_all

findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$scratch/$name"
  echo "fuzz: $name for ${seconds}s"
  if ! "build/fuzz/fuzz/fuzz_$name" "$scratch/$name" "$corpus" -max_total_time="$seconds" \
      -artifact_prefix="$findings/$name-" -print_final_stats=0 >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log"
    failed+=("$name")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: ${failed[*]} found a fault; the inputs are in $findings"
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a fault"
