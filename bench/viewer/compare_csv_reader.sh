#!/usr/bin/env bash
# Compares the viewer with a mature CSV reader on the same 24-hour reference log, side by side in
# one run: pandas.read_csv when a Python with pandas is installed (Debian: python3-pandas), else
# Python's csv module (its reader is written in C) splitting the fields and converting the numbers.
#   bench/viewer/compare_csv_reader.sh [BUILD_FOLDER]    (default: build-bench)
# The folder must hold a Release build with benchmarks, as scripts/bench.sh makes it.
#
# Both sides are timed the same way: the first read of the log in a process of its own, the read a
# user waits for. The runs alternate, viewer first (viewer, reader, viewer, ...), so a busy spell of
# the shared machine falls on both alike, and both are summed up the same way: minimum and median.
# - A viewer run is one viewer_bench process timing BM_FirstOpenToFirstPaint: its window open, the
#   way from the chosen file to the painted chart, once.
# - A reader run is one Python process timing one read of the log, from after the import of its
#   reader to the end of the read.
set -euo pipefail
export LC_ALL=C  # decimal points in the timings, as the programs print them
cd "$(dirname "$0")/../.."
bench=${1:-build-bench}/bench/viewer/viewer_bench
runs=9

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

# With "name" says which reader it is; otherwise reads the log once and says how long it took.
cat >"$work/reader.py" <<'PYTHON'
import sys, time

try:
    import pandas
except ImportError:
    pandas = None

if pandas is not None:
    name = f"pandas {pandas.__version__} read_csv"

    def read(path):
        # The five header lines are skipped; every row's 47 fields are split and typed.
        return len(pandas.read_csv(path, skiprows=5, header=None))
else:
    import csv
    name = "python3 csv.reader, fields split and converted"

    def read(path):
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

if sys.argv[1] == "name":
    print(name)
else:
    start = time.perf_counter()
    read(sys.argv[1])
    print(f"{(time.perf_counter() - start) * 1000:.1f}")
PYTHON

viewer_run() {
  "$bench" --benchmark_filter='^BM_FirstOpenToFirstPaint/' --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /^"BM_FirstOpenToFirstPaint/ && $5 == "ms" { print $3; found = 1 }
             END { exit !found }'
}

# Minimum and median of the numbers on standard input.
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f\n", v[1], median
  }'
}

"$bench" --benchmark_filter='BM_(Parse|Load)ReferenceLog' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_.*_median'

reader_name=$("$python" "$work/reader.py" name)
echo "viewer: BM_FirstOpenToFirstPaint, file to painted chart, the first load of a viewer_bench process"
echo "reader: $reader_name, the first read of a Python process, timed after the import"
viewer_times=()
reader_times=()
for ((run = 1; run <= runs; run++)); do
  viewer_times+=("$(viewer_run)")
  reader_times+=("$("$python" "$work/reader.py" "$log")")
  printf "run %d: viewer %.1f ms, reader %.1f ms\n" "$run" "${viewer_times[-1]}" "${reader_times[-1]}"
done

read -r viewer_min viewer_median < <(printf '%s\n' "${viewer_times[@]}" | summary)
read -r reader_min reader_median < <(printf '%s\n' "${reader_times[@]}" | summary)
awk -v vmin="$viewer_min" -v vmed="$viewer_median" -v rmin="$reader_min" -v rmed="$reader_median" \
    -v name="$reader_name" -v runs="$runs" 'BEGIN {
  printf "viewer over %d runs: minimum %.1f ms, median %.1f ms\n", runs, vmin, vmed
  printf "%s over %d runs: minimum %.1f ms, median %.1f ms\n", name, runs, rmin, rmed
  printf "ratio of medians: %.2f\n", vmed / rmed
  printf "ratio of minimums: %.2f\n", vmin / rmin
}'
