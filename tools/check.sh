#!/usr/bin/env bash
# A quick check before pushing: the C and C++ sources are formatted as .clang-format says, and
# the library with its tests builds and passes in the default (SSE2 on x86) and the portable
# (QVL_SCALAR) configurations. The whole determinism matrix is tools/matrix.sh.
#
#   tools/check.sh [--format-only]
#
# Usable as a pre-push hook:  ln -s ../../tools/check.sh .git/hooks/pre-push
# Needs clang-format (Debian's package of that name), cmake and a C++ compiler.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

format_only=0
case "${1:-}" in
  --format-only) format_only=1 ;;
  "") ;;
  *) echo "check.sh: unknown argument $1" >&2; exit 2 ;;
esac

# Every tracked C and C++ source (the X-macro lists and assembly are not C++ and are kept by
# hand), but the generated src/builtin-math/tables.h: tools/generate.py lays it out itself, as
# this style does, and the test generated_files_current holds it to that, so that another
# clang-format version can neither fail it nor be asked to rewrite it.
mapfile -t sources < <(git ls-files '*.c' '*.h' '*.cpp' '*.hpp' ':!src/builtin-math/tables.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "check.sh: formatting differs from .clang-format; run: clang-format -i \$(git ls-files '*.c' '*.h' '*.cpp' '*.hpp' ':!src/builtin-math/tables.h')" >&2
  exit 1
fi
echo "check.sh: formatting of ${#sources[@]} files is clean"
[ "$format_only" -eq 1 ] && exit 0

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
