#!/usr/bin/env bash
# The fuzz smoke run passes only when every fuzz target of tests/fuzz/ was built, ran inputs, found
# nothing and left nothing in its temporary folder. Stand-in targets in a build folder of the test's
# own play the built ones.
set -uo pipefail
smoke=$(dirname "$0")/../../scripts/fuzz_smoke.sh
sources=$(dirname "$0")/../fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

targets=()
for source in "$sources"/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done

# A stand-in target that reports `units` inputs run and ends with `status`.
stand_in() {
  local path=$1 units=$2 status=$3
  printf '#!/bin/sh\necho "stat::number_of_executed_units: %s"\nexit %s\n' "$units" "$status" >"$path"
  chmod +x "$path"
}

# A stand-in target that runs inputs and finds nothing, but leaves a file in its temporary folder.
leaving_stand_in() {
  local path=$1
  printf '#!/bin/sh\nmkdir "${TMPDIR:?}/card" && : >"$TMPDIR/card/picture.rlp"\n' >"$path"
  printf 'echo "stat::number_of_executed_units: 1234"\n' >>"$path"
  chmod +x "$path"
}

# A stand-in target whose start never returns, before any input: one that waits, and one that
# ignores the polite request to end.
hanging_stand_in() {
  local path=$1 ignoring_term=$2
  if [[ $ignoring_term == yes ]]; then
    printf '#!/bin/sh\ntrap "" TERM\nwhile :; do sleep 1; done\n' >"$path"
  else
    printf '#!/bin/sh\nexec sleep 600\n' >"$path"
  fi
  chmod +x "$path"
}

# Builds a folder with every target standing in, then lets `change` alter one of them.
build_folder() {
  local name=$1
  mkdir -p "$work/$name/tests/fuzz"
  for target in "${targets[@]}"; do stand_in "$work/$name/tests/fuzz/$target" 1234 0; done
  echo "$work/$name"
}

failures=0
# Runs the smoke run over `folder`; it must `pass` or `fail`, and, when given, say `told`.
expect() {
  local what=$1 wanted=$2 folder=$3 told=${4:-} output status
  output=$("$smoke" "$folder" 2>&1)
  status=$?
  if [[ "$wanted" == pass && $status -ne 0 ]] || [[ "$wanted" == fail && $status -eq 0 ]]; then
    echo "FAILED: $what: wanted the smoke run to $wanted, it exited $status:"
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  elif [[ -n "$told" && "$output" != *"$told"* ]]; then
    echo "FAILED: $what: the smoke run did not say \"$told\":"
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

expect "every target built and running" pass "$(build_folder all)"

expect "nothing built" fail "$work/empty"

folder=$(build_folder missing)
rm "$folder/tests/fuzz/${targets[-1]}"
expect "one target not built" fail "$folder"

folder=$(build_folder finding)
stand_in "$folder/tests/fuzz/${targets[0]}" 1234 1
expect "one target finding a failure" fail "$folder"

folder=$(build_folder idle)
stand_in "$folder/tests/fuzz/${targets[0]}" 0 0
expect "one target running no input" fail "$folder"

folder=$(build_folder leaving)
leaving_stand_in "$folder/tests/fuzz/${targets[0]}"
expect "one target leaving a file in its temporary folder" fail "$folder" \
  "fuzz target ${targets[0]} left this in its temporary folder:
  ./card
  ./card/picture.rlp"

# A few seconds stand for the run's real limit; a smoke run that waits for the target instead runs
# into this test's own time limit.
export FUZZ_SMOKE_TIME_LIMIT=2
for ignoring_term in no yes; do
  folder=$(build_folder "hanging-$ignoring_term")
  hanging_stand_in "$folder/tests/fuzz/${targets[1]}" "$ignoring_term"
  expect "one target hanging before its first input (ignoring TERM: $ignoring_term)" fail "$folder" \
    "fuzz target ${targets[1]} did not end within 2 s"
done
unset FUZZ_SMOKE_TIME_LIMIT

[[ $failures -eq 0 ]]
