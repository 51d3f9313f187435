#!/usr/bin/env bash
# A quick check before pushing: every language in the tree is linted, then the library with its
# tests builds and passes in the default (SSE2 on x86) and the portable (QVL_SCALAR)
# configurations. The whole determinism matrix is tools/matrix.sh.
#
#   tools/check.sh [--lint-only] [--require-all]
#
#   --lint-only     the linters only, no builds
#   --require-all   a linter whose tool is missing fails the check instead of being skipped
#                   (also when CI=true in the environment, as in CI)
#
# The linters, each over every tracked file of its language:
#   C, C++        clang-format --dry-run --Werror, as .clang-format says   (Debian: clang-format)
#   Rust          cargo fmt --check and cargo clippy --all-targets with clippy::pedantic and
#                 -D warnings, in bindings/rust and tests/bindings/rust
#                 (Debian: cargo, rustc, rustfmt, rust-clippy)
#   shell         shellcheck on every *.sh and every script with a sh or bash shebang
#                 (Debian: shellcheck)
#   Python        python3 -m pyflakes on every *.py                       (Debian: python3-pyflakes)
# A linter whose tool is missing is skipped with a line naming the Debian package to install.
# The builds need cmake, ninja-build and a C++ compiler.
#
# Usable as a pre-push hook (it then ignores git's arguments and checks the work tree pushed from):
#   ln -s ../../tools/check.sh .git/hooks/pre-push
set -euo pipefail

usage() { sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$(readlink -f "$0")"; }

lint_only=0
require_all=0
[ "${CI:-}" = true ] && require_all=1
if [ "$(basename "$0")" = pre-push ]; then
  # git runs the hook from the top of the work tree, with the remote's name and address.
  root=$(git rev-parse --show-toplevel)
else
  root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
  for argument in "$@"; do
    case "$argument" in
      --lint-only | --format-only) lint_only=1 ;;
      --require-all) require_all=1 ;;
      -h | --help) usage; exit 0 ;;
      *) echo "check.sh: unknown argument $argument (tools/check.sh --help)" >&2; exit 2 ;;
    esac
  done
fi
cd "$root"

failed=()
# missing WHAT TOOL PACKAGES: a linter that cannot run here, skipped or (--require-all) failed.
missing() {
  if [ "$require_all" -eq 1 ]; then
    echo "check.sh: $1: $2 not found; install Debian's $3" >&2
    failed+=("$1 (no $2)")
  else
    echo "check.sh: $1 skipped: $2 not found (Debian: apt-get install $3)"
  fi
}

# C and C++: every tracked source (the X-macro lists and assembly are not C++ and are kept by
# hand), but the generated src/builtin-math/tables.h: tools/generate.py lays it out itself, as
# this style does, and the test generated_files_current holds it to that, so that another
# clang-format version can neither fail it nor be asked to rewrite it.
c_pathspecs=('*.c' '*.h' '*.cpp' '*.hpp' ':!src/builtin-math/tables.h')
lint_c() {
  local sources
  mapfile -t sources < <(git ls-files "${c_pathspecs[@]}")
  if ! command -v clang-format >/dev/null 2>&1; then
    missing "C and C++ formatting" clang-format clang-format
  elif clang-format --dry-run --Werror "${sources[@]}"; then
    echo "check.sh: C and C++ formatting of ${#sources[@]} files is clean"
  else
    echo "check.sh: formatting differs from .clang-format; run:" \
      "clang-format -i \$(git ls-files$(printf " '%s'" "${c_pathspecs[@]}"))" >&2
    failed+=("C and C++ formatting")
  fi
}

# Rust: the bindings' workspace and the cross-binding test's crate, offline, with their target
# directory in build/lint so that nothing is written beside the sources.
rust_projects=(bindings/rust tests/bindings/rust)
lint_rust() {
  local project
  if ! command -v cargo >/dev/null 2>&1; then
    missing "Rust formatting" cargo "cargo rustc rustfmt"
    missing "Rust lints (clippy)" cargo "cargo rustc rust-clippy"
    return
  fi
  if ! cargo fmt --version >/dev/null 2>&1; then
    missing "Rust formatting" rustfmt rustfmt
  else
    for project in "${rust_projects[@]}"; do
      if (cd "$project" && cargo fmt --check); then
        echo "check.sh: Rust formatting of $project is clean"
      else
        echo "check.sh: $project differs from rustfmt's layout; run: (cd $project && cargo fmt)" >&2
        failed+=("Rust formatting of $project")
      fi
    done
  fi
  if ! cargo clippy --version >/dev/null 2>&1; then
    missing "Rust lints (clippy)" cargo-clippy rust-clippy
  else
    for project in "${rust_projects[@]}"; do
      # The feature bundled compiles the library into the crate, so clippy needs no build of it
      # (the lint stage runs before any).
      if (cd "$project" && CARGO_TARGET_DIR="$root/build/lint/cargo" \
          cargo clippy --quiet --offline --locked --all-targets --features qvl/bundled \
            -- -D warnings -W clippy::pedantic); then
        echo "check.sh: clippy (pedantic) finds nothing in $project"
      else
        echo "check.sh: clippy's findings in $project above" >&2
        failed+=("clippy in $project")
      fi
    done
  fi
}

# Shell: the *.sh files and the scripts without the suffix (.ci/run) that start with a sh or
# bash shebang.
lint_shell() {
  local scripts=() file first
  while IFS= read -r file; do
    first=""
    [ -f "$file" ] && { IFS= read -r first <"$file" || true; }
    case "$file:$first" in
      *.sh:* | *:'#!'*/sh | *:'#!'*/bash | *:'#!'*' sh' | *:'#!'*' bash') scripts+=("$file") ;;
    esac
  done < <(git ls-files)
  if ! command -v shellcheck >/dev/null 2>&1; then
    missing "shell scripts" shellcheck shellcheck
  elif shellcheck "${scripts[@]}"; then
    echo "check.sh: shellcheck finds nothing in ${#scripts[@]} shell scripts"
  else
    failed+=("shellcheck")
  fi
}

# Python: pyflakes, from whichever Python 3 has it (a virtual environment's or pyenv's python3
# may not see Debian's module; /usr/bin/python3 does).
lint_python() {
  local sources python=""
  mapfile -t sources < <(git ls-files '*.py')
  for candidate in python3 /usr/bin/python3; do
    if "$candidate" -m pyflakes --version >/dev/null 2>&1; then
      python=$candidate
      break
    fi
  done
  if [ -z "$python" ]; then
    missing "Python sources" "python3 -m pyflakes" python3-pyflakes
  elif "$python" -m pyflakes "${sources[@]}"; then
    echo "check.sh: pyflakes finds nothing in ${#sources[@]} Python files"
  else
    failed+=("pyflakes")
  fi
}

lint_c
lint_rust
lint_shell
lint_python
if [ ${#failed[@]} -gt 0 ]; then
  (IFS=';'; echo "check.sh: failed:${failed[*]/#/ }" >&2)
  exit 1
fi
[ "$lint_only" -eq 1 ] && exit 0

# The presets' own build trees (build/test, build/test-scalar), so that a later
# `cmake --workflow --preset test` has nothing left to build.
jobs=$(nproc 2>/dev/null || echo 2)
for config in test test-scalar; do
  cmake --preset "$config" >/dev/null
  cmake --build --preset "$config" -j"$jobs" >/dev/null
  ctest --preset "$config" -j"$jobs" >/dev/null ||
    { echo "check.sh: tests failed in the $config configuration (ctest --preset $config)" >&2; exit 1; }
  echo "check.sh: $config configuration builds and passes"
done
