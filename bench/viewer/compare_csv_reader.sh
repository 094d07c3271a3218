#!/usr/bin/env bash
# Compares the viewer with a mature CSV reader on the same 24-hour reference log, side by side in
# one run: pandas.read_csv when a Python with pandas is installed (Debian: python3-pandas), else
# Python's csv module (its reader is written in C). The viewer's figure is the whole way from the
# file to the painted chart (BM_OpenToFirstPaint).
#   bench/viewer/compare_csv_reader.sh [BUILD_FOLDER]    (default: build-bench)
# The folder must hold a Release build with benchmarks, as scripts/bench.sh makes it.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${1:-build-bench}/bench/viewer/viewer_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/reference.csv"
"$bench" --write-reference-log="$log"

# The first Python that has pandas, else the first Python there is.
python=""
for candidate in python3 /usr/bin/python3; do
  command -v "$candidate" >/dev/null || continue
  [[ -z "$python" ]] && python=$candidate
  if "$candidate" -c "import pandas" 2>/dev/null; then
    python=$candidate
    break
  fi
done
[[ -n "$python" ]] || { echo "no python3 found" >&2; exit 1; }

"$python" - "$log" >"$work/reader.txt" <<'PYTHON'
import os, sys, time

path = sys.argv[1]
size = os.path.getsize(path)

def best_of(run, times=5):
    best = float("inf")
    for _ in range(times):
        start = time.perf_counter()
        rows = run()
        best = min(best, time.perf_counter() - start)
    return best, rows

try:
    import pandas
except ImportError:
    pandas = None

if pandas is not None:
    # The five header lines are skipped; every row's 47 fields are split and typed.
    def read_csv():
        return len(pandas.read_csv(path, skiprows=5, header=None))
    runs = [(f"pandas {pandas.__version__} read_csv", read_csv)]
else:
    import csv

    def split_only():
        with open(path, newline="") as f:
            return sum(1 for _ in csv.reader(f)) - 5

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
    runs = [("csv.reader, fields split", split_only), ("csv.reader, fields split and converted", split_and_convert)]

for name, run in runs:
    best, rows = best_of(run)
    print(f"python3 {name}: {best * 1000:.0f} ms, {rows / best / 1000:.0f}k rows/s, "
          f"{size / best / 1048576:.1f} MiB/s")
print(f"reader-ms {best * 1000:.1f}")  # the last reader: pandas, or csv with the numbers converted
PYTHON
grep -v '^reader-ms ' "$work/reader.txt"
reader_ms=$(sed -n 's/^reader-ms //p' "$work/reader.txt")

viewer=$("$bench" --benchmark_filter='BM_OpenToFirstPaint$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  grep '_median' | cut -d, -f3)
"$bench" --benchmark_filter='BM_(Parse|Load)ReferenceLog' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_.*_median'
awk -v viewer="$viewer" -v reader="$reader_ms" 'BEGIN {
  printf "viewer, file to painted chart (BM_OpenToFirstPaint, median of 5): %.0f ms\n", viewer
  printf "viewer / reader: %.2f\n", viewer / reader
}'
