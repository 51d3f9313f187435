#!/usr/bin/env bash
# Builds the libFuzzer target (tests/fuzz/) with Clang and runs it for a bounded time: every
# exported function on fuzzed arguments, the library against the reference model, results and
# exception flags bit for bit. Fails on any difference or sanitizer report.
#
#   tools/fuzz.sh [--seconds N] [--build DIR] [--library DIR] [--stop] [-- LIBFUZZER-OPTIONS...]
#
#   --seconds N    fuzz for N seconds (default 60)
#   --build DIR    the build directory (default build/fuzz): the library is built there with
#                  Clang as usual (Release, no sanitizers), the target with ASan and UBSan
#   --library DIR  fuzz the libqvl.so.1 of another build instead (for instance build/test, the
#                  GCC build), loaded through LD_LIBRARY_PATH
#   --stop         stop at the first difference, which libFuzzer keeps as a crash-* file;
#                  by default every distinct difference is reported and its first input kept
#   --             the rest goes to libFuzzer (-fork=8, -seed=1, -runs=N, ...)
#
# Seeds come from tests/fuzz/corpus/ (read only); what the fuzzer learns goes to DIR/fuzz-corpus,
# kept from run to run; differences go to DIR/fuzz-findings, emptied at each start. To reproduce
# one, run the target on the file: DIR/tests/fuzz/qvl_fuzz DIR/fuzz-findings/FILE
# Needs clang and libFuzzer's runtime (Debian: clang, libclang-rt-dev).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=60
build="$root/build/fuzz"
library=""
stop=0
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=${2:?--seconds needs a number}; shift 2 ;;
    --build) build=${2:?--build needs a directory}; shift 2 ;;
    --library) library=${2:?--library needs a build directory}; shift 2 ;;
    --stop) stop=1; shift ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "fuzz.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz.sh: --seconds takes a whole number, not $seconds" >&2; exit 2 ;;
esac
case "$build" in /*) ;; *) build="$root/$build" ;; esac

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQVL_BUILD_TESTS=ON -DQVL_BUILD_EXAMPLES=OFF -DQVL_BUILD_FUZZER=ON >/dev/null
cmake --build "$build" --target qvl_fuzz -j"$jobs" >/dev/null
fuzzer="$build/tests/fuzz/qvl_fuzz"

if [ -n "$library" ]; then
  case "$library" in /*) ;; *) library="$root/$library" ;; esac
  if [ ! -e "$library/libqvl.so.1" ]; then
    echo "fuzz.sh: no libqvl.so.1 in $library" >&2
    exit 2
  fi
  export LD_LIBRARY_PATH="$library${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
  echo "fuzz.sh: fuzzing $library/libqvl.so.1"
fi

corpus="$build/fuzz-corpus"
findings="$build/fuzz-findings"
mkdir -p "$corpus"
rm -rf "$findings"
mkdir -p "$findings"
if [ "$stop" -eq 0 ]; then
  export QVL_FUZZ_FINDINGS="$findings"
fi

echo "fuzz.sh: fuzzing for $seconds s"
status=0
"$fuzzer" -max_total_time="$seconds" -max_len=129 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" ${extra[@]+"${extra[@]}"} \
  "$corpus" "$root/tests/fuzz/corpus" || status=$?

found=$(find "$findings" -type f | wc -l)
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  echo "fuzz.sh: FAILED (libFuzzer exit status $status, $found inputs in $findings):" >&2
  find "$findings" -type f -printf '  %f\n' | sort >&2
  echo "fuzz.sh: reproduce one with: ${library:+LD_LIBRARY_PATH=$library }$fuzzer $findings/FILE" >&2
  exit 1
fi
echo "fuzz.sh: no difference in $seconds s"
