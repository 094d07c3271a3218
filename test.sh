#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test (window tests under Xvfb), then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh "$0"

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" \
  -DVEXLOR_SANITIZE=ON -DVEXLOR_TEST_HOOKS=ON -DVEXLOR_WERROR=ON
cmake --build build -j "$jobs"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LIBGL_ALWAYS_SOFTWARE=1
rm -rf build/screens
# -noreset: by default the server resets whenever its last client leaves, and a window test that
# connects at that moment is cut off. Each test runs in a process of its own, so that moment comes
# many times in a run.
xvfb-run -a -s "-noreset -screen 0 1600x1000x24" ctest --test-dir build -j "$jobs" --output-on-failure

scripts/fuzz.sh smoke
echo "All tests passed; screens are in build/screens/."
