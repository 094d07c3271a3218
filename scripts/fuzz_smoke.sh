#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz/ briefly from the fuzz build in BUILD_DIR; fails unless each
# one was built, ran, found nothing, ended within its time limit and left nothing in its temporary
# folder (TMPDIR, a fresh one for each target, removed with whatever a failed one left).
#   scripts/fuzz_smoke.sh BUILD_DIR
# FUZZ_SMOKE_TIME_LIMIT: seconds each target's whole run may take, its start included (default 180).
set -euo pipefail
build=$1
# libFuzzer's own limits bound the fuzzing and each input, not a target that hangs before its first
# input. 15 s of fuzzing and a last input of up to 60 s fit with ample room for a busy machine.
time_limit=${FUZZ_SMOKE_TIME_LIMIT:-180}
sources=$(dirname "$0")/../tests/fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A finding's input is kept where the smoke run was started, not in a target's temporary folder.
artifacts="$PWD/"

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
  log="$work/$target.log"
  temporary="$work/$target"
  mkdir "$temporary"
  # -timeout: an input that runs this long counts as a hang, and the run fails with it.
  status=0
  TMPDIR="$temporary" timeout --kill-after=10 "$time_limit" "$program" -max_total_time=15 -timeout=60 \
    -print_final_stats=1 -artifact_prefix="$artifacts" >"$log" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    cat "$log"
    if [[ $status -eq 124 || $status -eq 137 ]]; then  # stopped by timeout, by TERM or by KILL
      echo "fuzz target $target did not end within $time_limit s" >&2
    else
      echo "fuzz target $target found a failure" >&2
    fi
    exit 1
  fi
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [[ -z "$runs" || "$runs" -eq 0 ]]; then
    echo "fuzz target $target ran no input" >&2
    exit 1
  fi
  left=$(cd "$temporary" && find . -mindepth 1 | sort)
  if [[ -n "$left" ]]; then
    echo "fuzz target $target left this in its temporary folder:" >&2
    echo "$left" | sed 's/^/  /' >&2
    exit 1
  fi
  echo "$target: $runs inputs, no finding"
done
