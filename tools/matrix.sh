#!/usr/bin/env bash
# Builds and tests QVL in every configuration that must give the same bits, each in
# build/matrix/<name>, and prints a summary. Exits non-zero if any configuration fails.
#
#   tools/matrix.sh [--quick] [--clean] [--list] [name...]
#
#   --quick   fewer generated cases in the differential and rounding-mode tests
#             (every build and every other test is unchanged)
#
# Every configuration comes twice: as it is, and as <name>-builtin with the library's own math
# (QVL_BUILTIN_MATH), whose corpus replays read tests/conformance/corpus-builtin-math.bin and
# exempt only the functions still taken from the C library.
#   --clean   delete each configuration's build tree first
#   --list    print the configurations and exit
#   name...   run only these configurations (default: all)
#
# QVL_MATRIX_JOBS sets the number of parallel build and test jobs (default: the number of
# processors, at most 4).
set -uo pipefail
builtin_configs=()

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/matrix"
tc="$root/cmake/toolchains"

cpus=$(nproc 2>/dev/null || echo 2)
jobs=${QVL_MATRIX_JOBS:-$(( cpus < 4 ? cpus : 4 ))}

# name | what it is | extra configure arguments (;-separated) | test environment (;-separated)
# A toolchain's build type is Release, so the library's own flags (no FMA contraction, SSE
# arithmetic on 32-bit x86) sit on top of the usual -O3.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
configs=(
  "gcc-O0|GCC, -O0|-DCMAKE_C_COMPILER=gcc;-DCMAKE_CXX_COMPILER=g++;-DCMAKE_C_FLAGS_RELEASE=-O0;-DCMAKE_CXX_FLAGS_RELEASE=-O0|"
  "gcc-O2|GCC, -O2|-DCMAKE_C_COMPILER=gcc;-DCMAKE_CXX_COMPILER=g++;-DCMAKE_C_FLAGS_RELEASE=-O2;-DCMAKE_CXX_FLAGS_RELEASE=-O2|"
  "gcc-O3-native|GCC, -O3 -march=native|-DCMAKE_C_COMPILER=gcc;-DCMAKE_CXX_COMPILER=g++;-DCMAKE_C_FLAGS_RELEASE=-O3 -march=native;-DCMAKE_CXX_FLAGS_RELEASE=-O3 -march=native|"
  "clang-O0|Clang, -O0|-DCMAKE_C_COMPILER=clang;-DCMAKE_CXX_COMPILER=clang++;-DCMAKE_C_FLAGS_RELEASE=-O0;-DCMAKE_CXX_FLAGS_RELEASE=-O0|"
  "clang-O2|Clang, -O2|-DCMAKE_C_COMPILER=clang;-DCMAKE_CXX_COMPILER=clang++;-DCMAKE_C_FLAGS_RELEASE=-O2;-DCMAKE_CXX_FLAGS_RELEASE=-O2|"
  "clang-O3-native|Clang, -O3 -march=native|-DCMAKE_C_COMPILER=clang;-DCMAKE_CXX_COMPILER=clang++;-DCMAKE_C_FLAGS_RELEASE=-O3 -march=native;-DCMAKE_CXX_FLAGS_RELEASE=-O3 -march=native|"
  "gcc-O2-scalar|GCC, -O2, the portable build without SSE2 intrinsics (QVL_SCALAR)|-DCMAKE_C_COMPILER=gcc;-DCMAKE_CXX_COMPILER=g++;-DCMAKE_C_FLAGS_RELEASE=-O2;-DCMAKE_CXX_FLAGS_RELEASE=-O2;-DQVL_SCALAR=ON|"
  "asan-ubsan|GCC, AddressSanitizer + UndefinedBehaviorSanitizer, -O1|-DCMAKE_C_COMPILER=gcc;-DCMAKE_CXX_COMPILER=g++;-DCMAKE_C_FLAGS_RELEASE=-O1 -g $sanitize;-DCMAKE_CXX_FLAGS_RELEASE=-O1 -g $sanitize;-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined;-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined|ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=$root/tools/lsan.supp"
  "x86-32|32-bit x86, SSE2 arithmetic (i686 cross compiler)|-DCMAKE_TOOLCHAIN_FILE=$tc/i686-linux-gnu.cmake|"
  "aarch64|aarch64 under qemu-user|-DCMAKE_TOOLCHAIN_FILE=$tc/aarch64-linux-gnu.cmake|"
  "riscv64|riscv64 under qemu-user|-DCMAKE_TOOLCHAIN_FILE=$tc/riscv64-linux-gnu.cmake|"
  "ppc64le|ppc64le under qemu-user|-DCMAKE_TOOLCHAIN_FILE=$tc/powerpc64le-linux-gnu.cmake|"
  "mingw-x64|Windows x64 DLL (mingw-w64) under wine64|-DCMAKE_TOOLCHAIN_FILE=$tc/x86_64-w64-mingw32.cmake|"
  # The library as a static archive linked into each test program (wasm has no shared
  # libraries in the usual sense); round to nearest only, and no exception flags.
  "wasm|WebAssembly (emscripten) under Node|-DCMAKE_TOOLCHAIN_FILE=$tc/wasm32-emscripten.cmake|"
  # Not a build of its own: gcc-O2's corpus replay again, with the C library's non-FMA math.
  "libm-nofma|gcc-O2's corpus replay, glibc.cpu.hwcaps=-AVX2,-FMA|@gcc-O2|GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA"
)
# Each configuration once more with the library's own math (QVL_BUILTIN_MATH), as <name>-builtin:
# its corpus replays read the corpus of the built-in math, which allows platform-math
# differences only for the functions still taken from the C library. The cross builds (whose
# model takes the built-in functions from the library, having no MPFR for the target) run the
# generated tests with the --quick counts: their formulas are the code the same target's default
# row checks in full, and the built-in functions are checked by the corpus replay, in full.
for entry in "${configs[@]}"; do
  IFS='|' read -r name what args envs <<<"$entry"
  if [[ $args == @* ]]; then
    args="$args-builtin"
  else
    if [[ $args == *CMAKE_TOOLCHAIN_FILE* ]]; then
      envs="$envs${envs:+;}QVL_CONFORMANCE_CASES=${QVL_CONFORMANCE_CASES:-10000}"
      envs="$envs;QVL_CONFORMANCE_ROUNDING_CASES=${QVL_CONFORMANCE_ROUNDING_CASES:-2000}"
    fi
    args="$args${args:+;}-DQVL_BUILTIN_MATH=ON"
  fi
  builtin_configs+=("$name-builtin|$what, built-in math|$args|$envs")
done
configs+=("${builtin_configs[@]}")

# Tests that replay the golden corpus (for the libm-nofma row). Tests that a sanitizer build
# cannot pass: the instrumented library needs the sanitizer run-times (abi_library), and the
# consumer tests and the Rust binding's tests (built by cargo) link uninstrumented programs
# against it, which the run-time refuses to start. cpp_calls does not use the library (it
# checks qvl.hpp against stand-ins of its own); under detect_stack_use_after_return its
# -O3 -march=native by-value matrices crash inside AddressSanitizer's fake stack.
corpus_regex='corpus'
asan_exclude='^abi_library$|^consumer_|^rust_bindings$|^cpp_calls$'

quick=0 clean=0 list=0
selected=()
for arg in "$@"; do
  case $arg in
    --quick) quick=1 ;;
    --clean) clean=1 ;;
    --list) list=1 ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    -*) echo "matrix: unknown option $arg" >&2; exit 2 ;;
    *) selected+=("$arg") ;;
  esac
done

names=()
for entry in "${configs[@]}"; do names+=("${entry%%|*}"); done
if [ $list -eq 1 ]; then
  for entry in "${configs[@]}"; do
    IFS='|' read -r name what _ <<<"$entry"
    printf '%-24s %s\n' "$name" "$what"
  done
  exit 0
fi
for name in "${selected[@]}"; do
  case " ${names[*]} " in *" $name "*) ;; *) echo "matrix: no configuration '$name' (try --list)" >&2; exit 2 ;; esac
done
[ ${#selected[@]} -gt 0 ] || selected=("${names[@]}")

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ $quick -eq 1 ]; then
  export QVL_CONFORMANCE_CASES=${QVL_CONFORMANCE_CASES:-10000}
  export QVL_CONFORMANCE_ROUNDING_CASES=${QVL_CONFORMANCE_ROUNDING_CASES:-2000}
fi
mkdir -p "$out"

# Reads a test log and prints "passed/total".
count_tests() {
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -1)
  if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    echo "$(( BASH_REMATCH[2] - BASH_REMATCH[1] ))/${BASH_REMATCH[2]}"
  else
    echo "-"
  fi
}

# Sums "N cases in all" over the summary lines that start with $2 in the full test output.
count_cases() {
  local log=$1 kind=$2
  [ -f "$log" ] || { echo "-"; return; }
  awk -v kind="$kind" '
    index($0, kind ":") == 1 && match($0, /[0-9]+ cases in all/) {
      n += substr($0, RSTART, RLENGTH - 13); seen = 1
    }
    END { if (seen) print n; else print "-" }' "$log"
}

# The corpus replay's verdict (conformance_corpus): "corpus: N cases, M library differences",
# then the platform-math differences where the build takes any math function from the platform.
corpus_result() {
  local log=$1
  [ -f "$log" ] || { echo "-"; return; }
  local line
  line=$(grep -E '^corpus: [0-9]+ cases, [0-9]+ library differences(, [0-9]+ platform-math differences)?( \(.*\))?$' "$log" | tail -1)
  [ -n "$line" ] && echo "$line" || echo "-"
}

# Whether a build takes any of the corpus's seven math functions from the platform.
takes_platform_math() {
  grep -qxE 'sinf|cosf|tanf|acosf|atanf|expf|logf' "$1/tests/abi/platform-math.txt" 2>/dev/null
}

run_config() {
  local name=$1 args=$2 envs=$3
  local dir="$out/$name" start=$SECONDS status=ok
  local -a cmake_args=() test_env=() ctest_args=()
  IFS=';' read -r -a test_env <<<"$envs"
  [ -n "$envs" ] || test_env=()

  if [[ $args == @* ]]; then
    # A re-run of another configuration's tests under a different environment.
    local base=${args#@}
    dir="$out/$base"
    if [ ! -f "$dir/CTestTestfile.cmake" ]; then
      echo "   ($base is not built: building it first)"
      run_config "$base" "$(config_field "$base" 3)" "" >/dev/null || true
    fi
    ctest_args=(-R "$corpus_regex")
    local log="$out/$name.test.log"
  else
    IFS=';' read -r -a cmake_args <<<"$args"
    [ $clean -eq 1 ] && rm -rf "$dir"
    mkdir -p "$dir"
    local log="$dir/test.log"
    [ "${name%-builtin}" = asan-ubsan ] && ctest_args=(-E "$asan_exclude")
    if ! cmake -S "$root" -B "$dir" "${generator[@]}" --no-warn-unused-cli \
        -DCMAKE_BUILD_TYPE=Release -DQVL_BUILD_TESTS=ON -DQVL_BUILD_BENCH=OFF \
        "${cmake_args[@]}" >"$dir/configure.log" 2>&1; then
      status="configure failed"
    elif ! cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1; then
      status="build failed"
    fi
    if [ "$status" != ok ]; then
      result["$name"]="$status|-|-|-|-|$(( SECONDS - start ))|$dir/${status%% *}.log"
      return 1
    fi
  fi

  if ! env "${test_env[@]}" ctest --test-dir "$dir" -j "$jobs" --output-on-failure \
      --no-tests=error --timeout 900 "${ctest_args[@]}" >"$log" 2>&1; then
    status="tests failed"
  fi
  local full="$dir/Testing/Temporary/LastTest.log"
  local tests diff rnd corpus
  tests=$(count_tests "$log")
  diff=$(count_cases "$full" differential)
  rnd=$(count_cases "$full" "rounding modes")
  corpus=$(corpus_result "$full")
  # With the whole math built in, the replay has nothing to exempt and must say so.
  if [[ $corpus == *platform-math* ]] && [ -f "$dir/tests/abi/platform-math.txt" ] &&
      ! takes_platform_math "$dir"; then
    status="platform-math exemption without platform math"
  fi
  # A re-run counts only its corpus replay.
  [[ $args == @* ]] && { diff="-"; rnd="-"; }
  result["$name"]="$status|$tests|$diff|$rnd|$corpus|$(( SECONDS - start ))|$log"
  [ "$status" = ok ]
}

config_field() {
  local entry
  for entry in "${configs[@]}"; do
    if [ "${entry%%|*}" = "$1" ]; then
      IFS='|' read -r -a fields <<<"$entry"
      echo "${fields[$(( $2 - 1 ))]:-}"
      return
    fi
  done
}

declare -A result
failed=0
total_start=$SECONDS
echo "QVL build matrix: ${#selected[@]} configuration(s), $jobs job(s), trees in $out"
for name in "${selected[@]}"; do
  printf '== %-24s %s\n' "$name" "$(config_field "$name" 2)"
  if ! run_config "$name" "$(config_field "$name" 3)" "$(config_field "$name" 4)"; then
    failed=1
  fi
  IFS='|' read -r status tests diff rnd corpus secs log <<<"${result[$name]}"
  printf '   %s (%ss)%s\n' "$status" "$secs" "$([ "$status" = ok ] || echo ": see $log")"
done

echo
printf '%-24s %-14s %-9s %-12s %-12s %6s  %s\n' config result tests differential rounding time corpus
printf '%-24s %-14s %-9s %-12s %-12s %6s  %s\n' ------ ------ ----- ------------ -------- ---- ------
for name in "${selected[@]}"; do
  IFS='|' read -r status tests diff rnd corpus secs log <<<"${result[$name]}"
  printf '%-24s %-14s %-9s %-12s %-12s %5ss  %s\n' "$name" "$status" "$tests" "$diff" "$rnd" "$secs" "$corpus"
done
echo "total $(( SECONDS - total_start ))s"
if [ $failed -ne 0 ]; then
  echo "matrix: FAILED" >&2
  exit 1
fi
echo "matrix: all configurations passed"
