#!/usr/bin/env bash
# Compares the viewer's log parser with a mature CSV reader, Python's csv module (its reader is
# written in C), on the same 24-hour reference log.
#   bench/viewer/compare_csv_reader.sh [BUILD_FOLDER]    (default: build-bench)
# The folder must hold a Release build with benchmarks, as scripts/bench.sh makes it.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${1:-build-bench}/bench/viewer/viewer_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/reference.csv"
"$bench" --write-reference-log="$log"

/usr/bin/python3 - "$log" <<'PYTHON'
import csv, os, sys, time

path = sys.argv[1]
size = os.path.getsize(path)

def split_only():
    with open(path, newline="") as f:
        rows = 0
        for _ in csv.reader(f):
            rows += 1
    return rows - 5

def split_and_convert():
    # What the viewer does with each row: two integers and 43 numbers.
    with open(path, newline="") as f:
        reader = csv.reader(f)
        for _ in range(5):
            next(reader)
        rows = 0
        for row in reader:
            int(row[2]); int(row[3])
            [float(v) for v in row[4:47]]
            rows += 1
    return rows

for name, run in (("csv.reader, fields split", split_only),
                  ("csv.reader, fields split and converted", split_and_convert)):
    best = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        rows = run()
        best = min(best, time.perf_counter() - start)
    print(f"python3 {name}: {best * 1000:.0f} ms, {rows / best / 1000:.0f}k rows/s, "
          f"{size / best / 1048576:.1f} MiB/s")
PYTHON

"$bench" --benchmark_filter='BM_(Parse|Load)ReferenceLog' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_.*_median'
