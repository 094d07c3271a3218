#!/usr/bin/env bash
# Builds without sanitizers (Release) and runs the benchmarks; the figures in the README come from
# this script. Extra arguments go to every benchmark program (e.g. --benchmark_filter=Draw).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh "$0${*:+ $*}"

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLOR_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"

for program in build-bench/bench/unit_bench build-bench/bench/viewer/viewer_bench; do
  [[ -x "$program" ]] && "$program" "$@"
done
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/presentation_bench "$@"
