#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/), then prints the table and judges the targets.
#
#   tools/bench.sh [--compiler gcc|clang] [--smoke] [--repetitions N] [--min-time SECONDS]
#                  [--svg FILE] [--markdown FILE]
#
#   --compiler     the compiler for the library and the harness (default: gcc)
#   --smoke        build everything and run every benchmark for a moment: no timing is judged
#                  (what CI runs, so the benchmarks never rot)
#   --repetitions  repetitions of each benchmark, in random interleaved order (default: 15)
#   --min-time     seconds per repetition (default: 0.1)
#   --svg FILE     also draw the chart (SVG) from this run into FILE
#   --markdown FILE  also write the table as Markdown into FILE
#
# Needs (Debian packages): cmake, g++ or clang, libbenchmark-dev, libcglm-dev, libglm-dev,
# valgrind, binutils, python3. Installs nothing itself.
# Results go to build/bench-<compiler>/: bench.json (Google Benchmark) and counts.txt
# (instructions per item, from callgrind).
set -euo pipefail

compiler=gcc
smoke=0
repetitions=15
min_time=0.1
svg=
markdown=
while [ $# -gt 0 ]; do
  case "$1" in
    --compiler) compiler=$2; shift 2 ;;
    --smoke) smoke=1; shift ;;
    --repetitions) repetitions=$2; shift 2 ;;
    --min-time) min_time=$2; shift 2 ;;
    --svg) svg=$2; shift 2 ;;
    --markdown) markdown=$2; shift 2 ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
case "$compiler" in
  gcc) cc=gcc; cxx=g++ ;;
  clang) cc=clang; cxx=clang++ ;;
  *) echo "bench.sh: --compiler must be gcc or clang" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-$compiler"
cd "$root"

cmake --preset bench -B "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build "$build" -j4 >/dev/null

# The ABI floor must be nothing but returns: no instruction of it may touch the stack.
floor_lib="$build/bench/libqvl_bench_floor.so"
if command -v objdump >/dev/null && objdump -d "$floor_lib" | grep -q '<FLOOR_'; then
  if objdump -d --no-show-raw-insn "$floor_lib" |
      awk '/^[0-9a-f]+ <FLOOR_/{f=1; next} /^$/{f=0} f' | grep -E '%[re]?sp|%[re]?bp|push|pop'; then
    echo "bench.sh: the ABI floor touches the stack" >&2
    exit 1
  fi
fi

pin=()
if command -v taskset >/dev/null && [ "$(nproc)" -gt 1 ]; then
  pin=(taskset -c "$(( $(nproc) - 1 ))")
fi

json="$build/bench.json"
counts="$build/counts.txt"
report_args=()
if [ "$smoke" -eq 1 ]; then
  "$build/bench/qvl_bench" --benchmark_min_time=0.001 --benchmark_out="$json" \
    --benchmark_out_format=json >/dev/null
  "$build/bench/qvl_bench_count"
  report_args+=(--smoke)
else
  "${pin[@]}" "$build/bench/qvl_bench" --benchmark_min_time="$min_time" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=false --benchmark_out="$json" \
    --benchmark_out_format=json >/dev/null
  dumps="$build/callgrind"
  rm -rf "$dumps" && mkdir -p "$dumps"
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$dumps/out.%p" \
    "$build/bench/qvl_bench_count" 2>/dev/null
  python3 "$root/tools/bench_report.py" --callgrind "$dumps" --write-counts "$counts"
  report_args+=(--counts "$counts")
fi
[ -n "$svg" ] && report_args+=(--svg "$svg")
[ -n "$markdown" ] && report_args+=(--markdown "$markdown")
python3 "$root/tools/bench_report.py" --json "$json" "${report_args[@]}"
