#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/), then prints the table and judges the targets.
#
#   tools/bench.sh [--compiler gcc|clang] [--builtin-math | --varied | --array] [--baseline] [--smoke]
#                  [--repetitions N] [--min-time SECONDS] [--svg FILE] [--markdown FILE] [--jobs N]
#
#   --compiler     the compiler for the library and the harness (default: gcc)
#   --builtin-math instead of the main table, the built-in math's: the library built with
#                  QVL_BUILTIN_MATH=ON (in build/bench-<compiler>-builtin-math), its scalar
#                  functions beside the C library's and its builders beside cglm's and the
#                  default build's, in one run (bench/math.cpp; about ten seconds)
#   --varied       instead of the main table, the varied inputs' tables (bench/varied.cpp): the
#                  seven functions through pointers and the four builders against cglm's inline
#                  functions on random inputs, run from the default tree and then from the
#                  built-in math's tree (a few seconds each)
#   --array        instead of the main table, the array library's (bench/array.cpp): its forms
#                  of mat4 x vec4 (one matrix), add and normalize of Vec3 and slerp beside a loop
#                  of the per-record export, 4,096 elements (a few seconds)
#   --baseline     with --builtin-math or --varied: the library built with the baseline variant of
#                  the math alone (QVL_BUILTIN_BASELINE_ONLY, in build/bench-<compiler>-builtin-
#                  baseline), to measure it on a processor whose library would pick the FMA variant
#   --smoke        build everything, the built-in math's tree too, and run every benchmark for
#                  a moment: no timing is judged (what CI runs, so the benchmarks never rot)
#   --repetitions  repetitions of each benchmark, in random interleaved order (default: 15;
#                  31 for --builtin-math and --varied)
#   --min-time     seconds per repetition (default: 0.1; not used by --builtin-math)
#   --svg FILE     also draw the chart (SVG) from this run into FILE (not with --builtin-math)
#   --markdown FILE  also write the table (the two tables with --builtin-math, the four with
#                  --varied) as Markdown
#   --jobs N       parallel build jobs (default: 4)
#
# Needs (Debian packages): cmake, g++ or clang, libbenchmark-dev, libcglm-dev, libglm-dev,
# valgrind, binutils, python3. Installs nothing itself.
# Results go to build/bench-<compiler>/: bench.json (Google Benchmark) and counts.txt
# (instructions per item, from callgrind); --builtin-math and --varied print their tables only.
set -euo pipefail

compiler=gcc
smoke=0
builtin_math=0
baseline=0
varied=0
array=0
repetitions=
jobs=4
min_time=0.1
svg=
markdown=
while [ $# -gt 0 ]; do
  case "$1" in
    --compiler) compiler=$2; shift 2 ;;
    --smoke) smoke=1; shift ;;
    --builtin-math) builtin_math=1; shift ;;
    --baseline) baseline=1; shift ;;
    --varied) varied=1; shift ;;
    --array) array=1; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    --repetitions) repetitions=$2; shift 2 ;;
    --min-time) min_time=$2; shift 2 ;;
    --svg) svg=$2; shift 2 ;;
    --markdown) markdown=$2; shift 2 ;;
    -h|--help) sed -n '2,35p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
case "$compiler" in
  gcc) cc=gcc; cxx=g++ ;;
  clang) cc=clang; cxx=clang++ ;;
  *) echo "bench.sh: --compiler must be gcc or clang" >&2; exit 2 ;;
esac

if [ "$builtin_math" -eq 1 ] && [ "$varied" -eq 1 ]; then
  echo "bench.sh: --builtin-math and --varied are two different runs" >&2
  exit 2
fi
if { [ "$builtin_math" -eq 1 ] || [ "$varied" -eq 1 ]; } && [ -n "$svg" ]; then
  echo "bench.sh: --svg draws the main table's chart only" >&2
  exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-$compiler"
math_build="$root/build/bench-$compiler-builtin-math"
math_flags=()
if [ "$baseline" -eq 1 ]; then
  math_build="$root/build/bench-$compiler-builtin-baseline"
  math_flags=(-DCMAKE_CXX_FLAGS=-DQVL_BUILTIN_BASELINE_ONLY)
fi
cd "$root"

cmake --preset bench -B "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
if [ "$array" -eq 1 ]; then
  cmake --build "$build" -j"$jobs" --target qvl_bench_array >/dev/null
  array_args=()
  [ "$smoke" -eq 1 ] && array_args=(--smoke)
  [ -n "$repetitions" ] && array_args+=(--repetitions "$repetitions")
  [ -n "$markdown" ] && array_args+=(--markdown "$markdown")
  pin=()
  if command -v taskset >/dev/null && [ "$(nproc)" -gt 1 ]; then
    pin=(taskset -c "$(( $(nproc) - 1 ))")
  fi
  exec "${pin[@]}" "$build/bench/qvl_bench_array" "${array_args[@]}"
fi
if [ "$builtin_math" -eq 1 ]; then
  # Only the default library, for its builders' column.
  cmake --build "$build" -j"$jobs" --target qvl >/dev/null
elif [ "$varied" -eq 1 ]; then
  cmake --build "$build" -j"$jobs" --target qvl_bench_varied >/dev/null
else
  cmake --build "$build" -j"$jobs" >/dev/null
fi
if [ "$builtin_math" -eq 1 ] || [ "$varied" -eq 1 ] || [ "$smoke" -eq 1 ]; then
  cmake --preset bench -B "$math_build" -DQVL_BUILTIN_MATH=ON -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_CXX_COMPILER="$cxx" "${math_flags[@]}" >/dev/null
  cmake --build "$math_build" -j"$jobs" --target qvl_bench_math qvl_bench_varied >/dev/null
fi

# The ABI floor must be nothing but returns: no instruction of it may touch the stack.
floor_lib="$build/bench/libqvl_bench_floor.so"
[ "$builtin_math" -eq 1 ] && floor_lib="$math_build/bench/libqvl_bench_floor.so"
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

# The built-in math's run: its library's scalar functions beside the C library's, its builders
# beside cglm's and those of the default library (loaded from the other tree).
math_bench=("$math_build/bench/qvl_bench_math" --default-library "$build/libqvl.so")
if [ "$builtin_math" -eq 1 ]; then
  if [ "$smoke" -eq 1 ]; then
    math_args=(--smoke)
  else
    math_args=(--repetitions "${repetitions:-31}")
  fi
  [ -n "$markdown" ] && math_args+=(--markdown "$markdown")
  exec "${pin[@]}" "${math_bench[@]}" "${math_args[@]}"
fi

# The varied inputs' run: the same program from both trees, the default build's first.
varied_benches=("$build/bench/qvl_bench_varied" "$math_build/bench/qvl_bench_varied")
if [ "$varied" -eq 1 ]; then
  if [ "$smoke" -eq 1 ]; then
    varied_args=(--smoke)
  else
    varied_args=(--repetitions "${repetitions:-31}")
  fi
  [ -n "$markdown" ] && : >"$markdown"
  for program in "${varied_benches[@]}"; do
    if [ -n "$markdown" ]; then
      part=$(mktemp)
      "${pin[@]}" "$program" "${varied_args[@]}" --markdown "$part"
      { cat "$part"; echo; } >>"$markdown"
      rm -f "$part"
    else
      "${pin[@]}" "$program" "${varied_args[@]}"
    fi
    echo
  done
  exit 0
fi
repetitions=${repetitions:-15}

json="$build/bench.json"
counts="$build/counts.txt"
report_args=()
if [ "$smoke" -eq 1 ]; then
  "$build/bench/qvl_bench" --benchmark_min_time=0.001 --benchmark_out="$json" \
    --benchmark_out_format=json >/dev/null
  "$build/bench/qvl_bench_count"
  "${math_bench[@]}" --smoke >/dev/null
  for program in "${varied_benches[@]}"; do "$program" --smoke >/dev/null; done
  "$build/bench/qvl_bench_array" --smoke >/dev/null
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
