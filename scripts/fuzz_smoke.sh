#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz/ briefly from the fuzz build in BUILD_DIR; fails unless each
# one was built, ran and found nothing.
#   scripts/fuzz_smoke.sh BUILD_DIR
set -euo pipefail
build=$1
sources=$(dirname "$0")/../tests/fuzz

targets=()
for source in "$sources"/fuzz_*.cpp; do
  [[ -e "$source" ]] && targets+=("$(basename "$source" .cpp)")
done
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "no fuzz target in $sources" >&2
  exit 1
fi

for target in "${targets[@]}"; do
  program="$build/tests/fuzz/$target"
  if [[ ! -x "$program" ]]; then
    echo "fuzz target $target was not built ($program)" >&2
    exit 1
  fi
  log=$(mktemp)
  # -timeout: an input that runs this long counts as a hang, and the run fails with it.
  if ! "$program" -max_total_time=15 -timeout=60 -print_final_stats=1 >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "fuzz target $target found a failure" >&2
    exit 1
  fi
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  rm -f "$log"
  if [[ -z "$runs" || "$runs" -eq 0 ]]; then
    echo "fuzz target $target ran no input" >&2
    exit 1
  fi
  echo "$target: $runs inputs, no finding"
done
