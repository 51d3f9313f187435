#!/usr/bin/env bash
# Runs the README's quick starts as a new user types them, on a fresh clone of this checkout's
# HEAD: the set-up command, the first program, then every `sh` block of the Bindings section. A
# line of a block that starts with "# " is the output the command before it must print (a
# trailing "…" marks a prefix); a command commented "# optional" is left out, so the quick
# starts are shown to work without the optional steps.
#
#   tools/quickstart.sh [--keep] [--help]
#
#   --keep   leave the clone (its path is printed) instead of removing it
set -euo pipefail

keep=0
for argument in "$@"; do
  case "$argument" in
    --keep) keep=1 ;;
    -h | --help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    *) echo "quickstart.sh: unknown argument '$argument' (see --help)" >&2; exit 2 ;;
  esac
done

top=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
work=$(mktemp -d "${TMPDIR:-/tmp}/qvl-quickstart.XXXXXX")
if [ "$keep" -eq 0 ]; then trap 'rm -rf "$work"' EXIT; fi
git clone -q "$top" "$work/qvl"
cd "$work/qvl"
echo "quickstart.sh: a fresh clone in $work/qvl"

failures=0
# check COMMAND EXPECTED: runs the command (a few lines of shell), shows its output, and checks
# that the expected line is among what it printed.
check() {
  local command=$1 expected=$2 output
  printf '$ %s\n' "$command"
  if ! output=$(bash -euo pipefail -c "$command" 2>&1); then
    printf '%s\n' "$output" | tail -n 20
    echo "quickstart.sh: FAILED: the command above exits with an error" >&2
    failures=$((failures + 1))
    return
  fi
  printf '%s\n' "$output" | tail -n 5
  if [ -n "$expected" ]; then
    local prefix=${expected%…}
    prefix=${prefix%"${prefix##*[![:space:]]}"}
    if ! printf '%s\n' "$output" | grep -q -F -e "$prefix"; then
      echo "quickstart.sh: FAILED: expected a line with: $prefix" >&2
      failures=$((failures + 1))
    fi
  fi
}

check "cmake --workflow --preset release" "wrote build/release/examples/cube.svg"

# The first program (its C block saved as first.c) and the Bindings section's sh blocks, one
# command group per record: the lines up to the next expected-output line or the block's end (a
# heredoc stays with its command).
mapfile -d '' records < <(python3 - README.md <<'EOF'
import sys

text = open(sys.argv[1], encoding="utf-8").read()


def section(title):
    return text.split(f"\n## {title}\n", 1)[1].split("\n## ", 1)[0]


def blocks(part, language):
    return [piece.split("```", 1)[0] for piece in part.split(f"```{language}\n")[1:]]


def record(command, expected=""):
    sys.stdout.write(command + "\x1f" + expected + "\0")


first = section("A first program")
record("cat > first.c <<'QVL_FIRST_PROGRAM'\n" + blocks(first, "c")[0] + "QVL_FIRST_PROGRAM")
for block in blocks(first, "sh") + blocks(section("Bindings"), "sh"):
    command = []
    for line in block.splitlines():
        if line.startswith("# "):
            record("\n".join(command), line[2:])
            command = []
        elif "# optional" not in line:
            command.append(line)
    if command:
        record("\n".join(command))
EOF
)
[ ${#records[@]} -gt 0 ] || { echo "quickstart.sh: no sh blocks in the README's Bindings section" >&2; exit 1; }
for record in "${records[@]}"; do
  check "${record%%$'\x1f'*}" "${record#*$'\x1f'}"
done

if [ "$failures" -gt 0 ]; then
  echo "quickstart.sh: $failures of the README's quick-start steps failed" >&2
  exit 1
fi
echo "quickstart.sh: every quick start in the README runs as written"
