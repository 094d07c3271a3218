#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   scripts/fuzz.sh smoke          every target for a few seconds (part of ./test.sh)
#   scripts/fuzz.sh TARGET [ARGS]  one target with libFuzzer's own arguments, e.g. -runs=1000000
set -euo pipefail
cd "$(dirname "$0")/.."

# Optimised like a release build, with the sanitizers and assertions of a debug one.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O2 -g" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVEXLOR_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mode=${1:-smoke}
if [[ "$mode" == smoke ]]; then
  for target in build/fuzz/tests/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    log=$(mktemp)
    if ! "$target" -max_total_time=15 -print_final_stats=1 >"$log" 2>&1; then
      cat "$log"
      echo "fuzz target $(basename "$target") found a failure" >&2
      exit 1
    fi
    echo "$(basename "$target"): $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') inputs, no finding"
    rm -f "$log"
  done
else
  shift
  exec "build/fuzz/tests/fuzz/$mode" "$@"
fi
