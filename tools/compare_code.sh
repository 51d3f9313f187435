#!/usr/bin/env bash
# Compares the machine code of two builds of the library, function by function: every exported
# QVL_ function and every internal function they reach by calls and jumps, with addresses and
# displacements normalised away (a function moved, or a table placed elsewhere, is not a
# difference; an instruction changed is).
#
#   tools/compare_code.sh OLD.so NEW.so [OBJDUMP]
#
# OBJDUMP defaults to objdump; for an aarch64 build pass aarch64-linux-gnu-objdump (Debian's
# binutils-aarch64-linux-gnu). Exits 0 when the code is identical and prints the differing
# functions' listings (unified diff) otherwise. Needs nm, objdump and python3.
set -euo pipefail

case "${1:-}" in
  -h | --help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
esac
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: compare_code.sh OLD.so NEW.so [OBJDUMP] (compare_code.sh --help)" >&2
  exit 2
fi
old=$1
new=$2
objdump=${3:-objdump}
nm=${objdump%objdump}nm

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

listing() {
  # $1 library, $2 output: the normalised listing of every reached function, sorted by name.
  "$nm" --defined-only -S "$1" >"$scratch/symbols"
  "$nm" -D --defined-only "$1" >"$scratch/exports"
  "$objdump" -d -w --no-show-raw-insn "$1" >"$scratch/disassembly"
  python3 - "$scratch/symbols" "$scratch/exports" "$scratch/disassembly" >"$2" <<'EOF'
import re
import sys

symbols, exports, disassembly = sys.argv[1:]

# Function symbols: address -> names, and name -> (address, size). An export chosen when the
# library is loaded (i) is its resolver, whose code names both choices: both are followed.
by_name = {}
names_at = {}
for line in open(symbols):
    fields = line.split()
    if len(fields) != 4 or fields[2] not in "tTwWi":
        continue
    address, size, name = int(fields[0], 16), int(fields[1], 16), fields[3]
    by_name[name] = (address, size)
    names_at.setdefault(address, []).append(name)

roots = sorted(line.split()[2] for line in open(exports)
               if len(line.split()) == 3 and line.split()[2].startswith("QVL_"))
if len(roots) != 84:
    sys.exit("compare_code.sh: %d QVL_ exports, not 84" % len(roots))

instructions = {}
for line in open(disassembly):
    match = re.match(r"\s*([0-9a-f]+):\t(.*)$", line)
    if match:
        instructions[int(match.group(1), 16)] = match.group(2).rstrip()


def canonical(name):
    # One name per address: an exported alias and its hidden definition are one function.
    address = by_name[name][0]
    return min(names_at[address], key=lambda n: (n.startswith("QVL_") is False, n))


def normalise(text):
    text = re.sub(r"\s+", " ", text)
    # "call 1234 <f>", "b.ne 5678 <f+0x10>", "# 9abc <table>": keep the symbol only.
    text = re.sub(r"\b[0-9a-f]+ <", "<", text)
    # x86 RIP-relative displacements, aarch64 page addresses and their low parts.
    text = re.sub(r"-?0x[0-9a-f]+\(%rip\)", "X(%rip)", text)
    text = re.sub(r"^(adrp\s+\w+, )\S+", r"\1PAGE", text)
    return text


def referenced(text):
    return re.findall(r"<([^>+@]+)(?:\+0x[0-9a-f]+)?>", text)


seen = set()
pending = [canonical(n) for n in roots if n in by_name]
listings = {}
while pending:
    name = pending.pop()
    if name in seen:
        continue
    seen.add(name)
    address, size = by_name[name]
    body = []
    for a in sorted(k for k in instructions if address <= k < address + size):
        text = instructions[a]
        body.append(normalise(text))
        mnemonic = text.split()[0] if text.split() else ""
        if mnemonic.startswith(("call", "j", "b", "bl", "cb", "tb")) or "<" in text:
            for target in referenced(text):
                if target in by_name and canonical(target) != name:
                    pending.append(canonical(target))
    listings[name] = body

for name in sorted(listings):
    print("== %s" % name)
    for line in listings[name]:
        print("  " + line)
EOF
}

listing "$old" "$scratch/old.txt"
listing "$new" "$scratch/new.txt"
# QVL_COMPARE_KEEP=DIR keeps the two listings (DIR/old.txt, DIR/new.txt) for a closer look.
if [ -n "${QVL_COMPARE_KEEP:-}" ]; then
  mkdir -p "$QVL_COMPARE_KEEP"
  cp "$scratch/old.txt" "$scratch/new.txt" "$QVL_COMPARE_KEEP/"
fi
functions=$(grep -c '^== ' "$scratch/new.txt")
if diff -u "$scratch/old.txt" "$scratch/new.txt" >"$scratch/diff"; then
  echo "compare_code.sh: identical machine code in all $functions functions"
  exit 0
fi
changed=$(python3 - "$scratch/old.txt" "$scratch/new.txt" <<'EOF'
import sys


def read(path):
    functions, name = {}, None
    for line in open(path):
        if line.startswith("== "):
            name = line[3:].strip()
            functions[name] = []
        else:
            functions[name].append(line)
    return functions


old, new = read(sys.argv[1]), read(sys.argv[2])
print(" ".join(sorted(n for n in set(old) | set(new) if old.get(n) != new.get(n))))
EOF
)
cat "$scratch/diff"
echo "compare_code.sh: the machine code differs in: $changed" >&2
exit 1
