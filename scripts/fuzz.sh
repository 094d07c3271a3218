#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   scripts/fuzz.sh smoke          every target for a few seconds (part of ./test.sh)
#   scripts/fuzz.sh TARGET [ARGS]  one target with libFuzzer's own arguments, e.g. -runs=1000000
set -euo pipefail
cd "$(dirname "$0")/.."

# Optimised like a release build, with the sanitizers and assertions of a debug one.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O2 -g" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVEXLOR_BUILD_FUZZ=ON -DVEXLOR_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mode=${1:-smoke}
if [[ "$mode" == smoke ]]; then
  scripts/fuzz_smoke.sh build/fuzz
else
  shift
  exec "build/fuzz/tests/fuzz/$mode" "$@"
fi
