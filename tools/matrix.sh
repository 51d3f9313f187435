#!/usr/bin/env bash
# Builds and tests QVL in every configuration that must give the same bits and prints a summary.
# Exits non-zero if any configuration fails.
#
#   tools/matrix.sh [--quick] [--clean] [--list] [name...]
#
#   --quick   fewer generated cases in the differential and rounding-mode tests
#             (every build and every other test is unchanged)
#   --clean   delete each configuration's build tree first (not the compiler cache,
#             build/matrix-ccache)
#   --list    print the configurations and exit
#   name...   run only these configurations (default: all)
#
# Each configuration is the workflow preset matrix-<name> (configure, build and test, in
# build/matrix-<name>), which tools/generate/matrix.py writes from its table into
# cmake/presets/matrix.json: `cmake --workflow --preset matrix-<name>` runs one alone,
# with the same cache variables and the same tests in the same environment. This script runs
# the list, several configurations side by side, each step with its share of the processors, and
# keeps each one's logs in build/matrix-logs/<name>.*.log.
#
# QVL_MATRIX_CCACHE=0 compiles without ccache, which is otherwise used where installed.
# QVL_MATRIX_JOBS is the number of processors to use (default: all this process may run on);
# QVL_MATRIX_ROWS the number of configurations at once (default: a quarter of that, at least
# two), each building and testing with QVL_MATRIX_JOBS / QVL_MATRIX_ROWS jobs, at least two.
# Configurations run longest first, as long as the last run of each took.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
logs="$root/build/matrix-logs"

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

# The rows, one a line: name|what|configure preset|build preset|test preset|build tree|heavy
# (the build tree relative to $root; heavy: the row runs under an emulator or the sanitizers),
# from the matrix's table, which also writes the presets.
rows_text=$(python3 "$root/tools/generate/matrix.py" --rows) ||
  { echo "matrix: cannot read the rows from $root/tools/generate/matrix.py" >&2; exit 2; }

declare -A what config_preset build_preset test_preset tree heavy
names=()
while IFS='|' read -r name w c b t d x; do
  names+=("$name")
  what[$name]=$w config_preset[$name]=$c build_preset[$name]=$b test_preset[$name]=$t
  tree[$name]=$root/$d heavy[$name]=$x
done <<<"$rows_text"

if [ $list -eq 1 ]; then
  for name in "${names[@]}"; do printf '%-24s %s\n' "$name" "${what[$name]}"; done
  exit 0
fi
for name in "${selected[@]}"; do
  [ -n "${tree[$name]+set}" ] || { echo "matrix: no configuration '$name' (try --list)" >&2; exit 2; }
done
[ ${#selected[@]} -gt 0 ] || selected=("${names[@]}")

processors=${QVL_MATRIX_JOBS:-$(nproc 2>/dev/null || echo 2)}
lanes=${QVL_MATRIX_ROWS:-$(( processors / 4 > 2 ? processors / 4 : 2 ))}
# What several rows compile alike (GoogleTest in a cross row and its built-in twin, most test
# programs) is compiled once: ccache, with a cache of the matrix's own, hands out the object file
# the compiler wrote the first time. The directory a compilation runs in is left out of the
# comparison: only the debug information of the sanitizer rows names it.
if command -v ccache >/dev/null 2>&1 && [ "${QVL_MATRIX_CCACHE:-1}" != 0 ]; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_DIR=${CCACHE_DIR:-$root/build/matrix-ccache} CCACHE_NOHASHDIR=1
fi
if [ $quick -eq 1 ]; then
  export QVL_CONFORMANCE_CASES=${QVL_CONFORMANCE_CASES:-10000}
  export QVL_CONFORMANCE_ROUNDING_CASES=${QVL_CONFORMANCE_ROUNDING_CASES:-2000}
fi
mkdir -p "$logs"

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
# then the platform-math differences where the build takes its math functions from the platform.
corpus_result() {
  local log=$1 line
  [ -f "$log" ] || { echo "-"; return; }
  line=$(grep -E '^corpus: [0-9]+ cases, [0-9]+ library differences(, [0-9]+ platform-math differences)?( \(.*\))?$' "$log" | tail -1)
  [ -n "$line" ] && echo "$line" || echo "-"
}

# Runs one configuration's workflow, step by step, and writes its summary line to
# $logs/<name>.result: status|tests|differential|rounding|corpus|seconds|log.
run_row() {
  local name=$1 dir=${tree[$1]} start=$SECONDS status=ok log
  local tests=- diff=- rnd=- corpus=-
  if ! cmake --preset "${config_preset[$name]}" >"$logs/$name.configure.log" 2>&1; then
    status="configure failed" log="$logs/$name.configure.log"
  elif ! cmake --build --preset "${build_preset[$name]}" -j "$jobs" >"$logs/$name.build.log" 2>&1; then
    status="build failed" log="$logs/$name.build.log"
  else
    log="$logs/$name.test.log"
    ctest --preset "${test_preset[$name]}" -j "$jobs" >"$log" 2>&1 || status="tests failed"
    # The tree's full test output, before another configuration's run in it replaces it.
    cp "$dir/Testing/Temporary/LastTest.log" "$logs/$name.tests.log" 2>/dev/null
    tests=$(count_tests "$log")
    corpus=$(corpus_result "$logs/$name.tests.log")
    # A re-run of another configuration's tests in its tree counts only its corpus replay.
    if [ "${config_preset[$name]}" = "matrix-$name" ]; then
      diff=$(count_cases "$logs/$name.tests.log" differential)
      rnd=$(count_cases "$logs/$name.tests.log" "rounding modes")
    fi
    # Every configuration replays the corpus without a library difference; with the math built
    # in, nothing comes from the platform, so no difference may be put down to it either.
    if [ "$status" = ok ]; then
      if [[ $corpus != *", 0 library differences"* ]]; then
        status="corpus replay failed"
      elif grep -qx 'QVL_BUILTIN_MATH:BOOL=ON' "$dir/CMakeCache.txt" &&
          [[ $corpus =~ [1-9][0-9]*\ platform-math ]]; then
        status="platform-math differences with the built-in math"
      fi
    fi
  fi
  echo "$status|$tests|$diff|$rnd|$corpus|$(( SECONDS - start ))|$log" >"$logs/$name.result"
  printf '   %-24s %s (%ss)%s\n' "$name" "$status" "$(( SECONDS - start ))" \
    "$([ "$status" = ok ] || echo ": see $log")"
}

# Configurations that share a build tree (a re-run of another's tests) run one after the other,
# in one lane, the tree's own first; the lanes run longest first.
declare -A chain cost
order=()
for name in "${selected[@]}"; do
  d=${tree[$name]}
  [ -n "${chain[$d]+set}" ] || order+=("$d")
  if [ "${config_preset[$name]}" = "matrix-$name" ]; then
    chain[$d]="$name ${chain[$d]:-}"
  else
    chain[$d]="${chain[$d]:-} $name"
  fi
done
if [ -f "$logs/times" ]; then
  while read -r name secs; do cost[$name]=$secs; done <"$logs/times"
fi
estimate() { # the last run's time, or a guess
  local name=$1
  echo "${cost[$name]:-$([ "${heavy[$name]}" = 1 ] && echo 100 || echo 30)}"
}
mapfile -t order < <(for d in "${order[@]}"; do
  total=0
  for name in ${chain[$d]}; do total=$(( total + $(estimate "$name") )); done
  echo "$total $d"
done | sort -s -k1,1nr | cut -d' ' -f2-)

# Fewer lanes than asked where fewer are needed, each with more jobs.
[ "$lanes" -le ${#order[@]} ] || lanes=${#order[@]}
jobs=$(( (processors + lanes - 1) / lanes ))
[ $jobs -ge 2 ] || jobs=2

run_lane() {
  local d=$1 name failed=0
  if [ $clean -eq 1 ]; then rm -rf "$d"; fi
  for name in ${chain[$d]}; do run_row "$name" || failed=1; done
  return $failed
}

for name in "${selected[@]}"; do rm -f "$logs/$name.result"; done
total_start=$SECONDS
echo "QVL build matrix: ${#selected[@]} configuration(s), $lanes at once with $jobs job(s) each, logs in $logs"
running=0
for d in "${order[@]}"; do
  if [ $running -ge "$lanes" ]; then
    wait -n
    running=$(( running - 1 ))
  fi
  read -r -a members <<<"${chain[$d]}"
  echo "== ${members[*]}"
  run_lane "$d" &
  running=$(( running + 1 ))
done
wait

failed=0
echo
printf '%-24s %-14s %-9s %-12s %-12s %6s  %s\n' config result tests differential rounding time corpus
printf '%-24s %-14s %-9s %-12s %-12s %6s  %s\n' ------ ------ ----- ------------ -------- ---- ------
for name in "${selected[@]}"; do
  result="configure failed|-|-|-|-|-|-"
  [ -f "$logs/$name.result" ] && result=$(cat "$logs/$name.result")
  IFS='|' read -r status tests diff rnd corpus secs log <<<"$result"
  [ "$status" = ok ] || failed=1
  [ "$secs" = - ] || cost[$name]=$secs
  printf '%-24s %-14s %-9s %-12s %-12s %5ss  %s\n' "$name" "$status" "$tests" "$diff" "$rnd" "$secs" "$corpus"
done
for name in "${!cost[@]}"; do echo "$name ${cost[$name]}"; done | sort >"$logs/times"
echo "total $(( SECONDS - total_start ))s"
if [ $failed -ne 0 ]; then
  echo "matrix: FAILED" >&2
  exit 1
fi
echo "matrix: all configurations passed"
