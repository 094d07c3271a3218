#!/usr/bin/env bash
# Installs what is missing, builds, and starts the simulator (or, with "viewer", the viewer).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh "$0${*:+ $*}"

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLOR_BUILD_TESTS=OFF -DVEXLOR_BUILD_BENCH=OFF
cmake --build build-run -j "$(nproc)"

case "${1:-simulator}" in
  viewer) exec build-run/viewer/Vistrel ;;
  simulator) exec build-run/simulator/Mimbral ;;
  *) echo "usage: ./run.sh [viewer]" >&2; exit 2 ;;
esac
