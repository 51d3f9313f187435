#!/usr/bin/env python3
"""Turns the benchmark results into the table, the verdict on each target and a chart.

Ratios are the median over the repetitions of the ratio within each repetition, in which all
implementations ran by turns (with a single repetition, the ratio of the two results).

  bench_report.py --json bench.json [--json other.json ...] [--counts counts.txt]
                  [--svg chart.svg] [--markdown table.md] [--smoke]
  bench_report.py --callgrind DIR --write-counts counts.txt

The first --json is the run the table and the targets come from; every --json adds its QVL
bars to the chart (labelled with the compiler that built the library). All ratios are taken
between results of the same run. Standard library only.
"""
import argparse
import glob
import json
import os
import re
import sys

CASES = [
    "MultiplyMat4", "MultiplyMat4ByVec4", "Transpose", "Mat4d", "AddVec3", "DotVec3", "Cross",
    "NormalizeVec3", "MultiplyQuaternion", "NormalizeQuaternion", "Slerp", "QuaternionToMat4",
    "LookAt", "Perspective", "Rotate",
]
IMPLS = ["qvl", "cglm", "glm", "floor"]
# Measured only for the operations that pass or return a QvlMat4.
MOVE = "move"
MATRIX_CASES = ["MultiplyMat4", "MultiplyMat4ByVec4", "Transpose", "Mat4d"]

# (case, reference, limit, strict): qvl's throughput per item divided by the reference's must
# be at most the limit (below it when strict).
TARGETS = [
    ("AddVec3", "cglm", 1.0, False), ("DotVec3", "cglm", 1.0, False),
    ("Cross", "cglm", 1.0, False), ("NormalizeVec3", "cglm", 1.0, False),
    ("MultiplyQuaternion", "cglm", 1.0, False), ("NormalizeQuaternion", "cglm", 1.0, False),
    ("AddVec3", "floor", 1.3, False), ("DotVec3", "floor", 1.3, False),
    ("Cross", "floor", 1.3, False), ("MultiplyQuaternion", "floor", 1.3, False),
    ("MultiplyMat4", "floor", 1.3, False), ("MultiplyMat4ByVec4", "floor", 1.15, False),
    ("Transpose", "floor", 1.1, False), ("Mat4d", "floor", 1.1, False),
    ("QuaternionToMat4", "cglm", 1.3, False),
    ("LookAt", "cglm", 1.0, False), ("Perspective", "cglm", 1.0, False),
    ("Slerp", "cglm", 1.0, False), ("Rotate", "cglm", 1.2, False),
    ("LookAt", "glm", 1.0, True), ("Perspective", "glm", 1.0, True), ("Rotate", "glm", 1.0, True),
]


def read_counts_from_callgrind(directory):
    """Instructions per item for every 'Case/impl@items' dump of callgrind."""
    counts = {}
    for path in sorted(glob.glob(os.path.join(directory, "out.*"))):
        name, total = None, None
        with open(path, encoding="utf-8", errors="replace") as handle:
            for line in handle:
                match = re.match(r"desc: Trigger: Client Request: (\S+)@(\d+)", line)
                if match:
                    name, items = match.group(1), int(match.group(2))
                match = re.match(r"(?:summary|totals): (\d+)", line)
                if match and total is None:
                    total = int(match.group(1))
        if name and total is not None:
            counts[name] = total / items
    return counts


def read_counts(path):
    counts = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            parts = line.split()
            if len(parts) == 2:
                counts[parts[0]] = float(parts[1])
    return counts


class Run:
    """One benchmark run: per (kind, case, impl) the median per item."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as handle:
            data = json.load(handle)
        self.context = data.get("context", {})
        self.items = int(self.context.get("items_per_pass", "1024"))
        self.compiler = self.context.get("qvl_compiler", "?")
        self.values = {}
        # Per (kind, case): the list of every repetition's results, impl -> per item.
        self.samples = {}
        self.unit = "TSC ticks"
        self.repetitions = 1
        for bench in data["benchmarks"]:
            if bench.get("run_type") == "iteration" and int(bench.get("repetitions", 1)) > 1:
                kind, case = bench.get("run_name", bench["name"]).split("/")[:2]
                self.samples.setdefault((kind, case), []).append(
                    {i: bench[i] for i in IMPLS + [MOVE] if i in bench})
        medians = [b for b in data["benchmarks"] if b.get("aggregate_name") == "median"]
        entries = medians if medians else [b for b in data["benchmarks"]
                                           if b.get("run_type", "iteration") == "iteration"]
        if self.context.get("clock", "tsc") != "tsc":
            self.unit = "ns"
        self.have_cycles = bool(entries) and all("qvl_cycles" in b for b in entries)
        for bench in entries:
            self.repetitions = max(self.repetitions, int(bench.get("repetitions", 1)))
            kind, case = bench.get("run_name", bench["name"]).split("/")[:2]
            for impl in IMPLS + [MOVE]:
                if impl in bench:
                    self.values[(kind, case, impl)] = bench[impl]
                if impl + "_cycles" in bench:
                    self.values[("Cycles" + kind, case, impl)] = bench[impl + "_cycles"]

    def get(self, kind, case, impl):
        return self.values.get((kind, case, impl))

    def ratio(self, kind, case, impl, ref):
        """impl/ref: the median of the per-repetition ratios, else the ratio of the medians."""
        spread = self.ratio_spread(kind, case, impl, ref)
        if spread:
            return spread[0]
        return ratio(self.get(kind, case, impl), self.get(kind, case, ref))

    def ratio_spread(self, kind, case, impl, ref):
        """The median and quartiles of impl/ref over the repetitions, each ratio taken within
        one repetition (where all implementations ran by turns); None without repetitions."""
        ratios = sorted(s[impl] / s[ref] for s in self.samples.get((kind, case), [])
                        if impl in s and ref in s and s[ref])
        if len(ratios) < 2:
            return None
        return quantile(ratios, 0.5), quantile(ratios, 0.25), quantile(ratios, 0.75)


def quantile(values, q):
    """Linear interpolation between the closest ranks of sorted values."""
    position = (len(values) - 1) * q
    low = int(position)
    high = min(low + 1, len(values) - 1)
    return values[low] + (values[high] - values[low]) * (position - low)


def machine_model():
    model = "?"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as handle:
            for line in handle:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return model


def machine_description(run):
    model = machine_model()
    ctx = run.context
    return (f"{model}, {ctx.get('num_cpus', '?')} CPUs at {ctx.get('mhz_per_cpu', '?')} MHz; "
            f"library built with {run.compiler}; {run.items} items per pass; "
            f"medians of {run.repetitions} repetitions; ratios: medians of the per-repetition ratios")


def fmt(value, digits=1):
    return "-" if value is None else f"{value:.{digits}f}"


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def table_rows(run, counts):
    rows = []
    for case in CASES:
        t = {i: run.get("Throughput", case, i) for i in IMPLS + [MOVE]}
        lat = {i: run.get("Latency", case, i) for i in IMPLS}
        ins = {i: counts.get(f"{case}/{i}") for i in IMPLS + [MOVE]} if counts else {}
        rows.append([case] + [fmt(t[i]) for i in IMPLS + [MOVE]] +
                    [fmt(run.ratio("Throughput", case, "qvl", ref), 2)
                     for ref in ("cglm", "floor", MOVE, "glm")] +
                    [fmt(lat[i]) for i in ("qvl", "cglm", "floor")] +
                    [fmt(ins.get(i), 1) for i in ("qvl", "cglm", "glm", "floor", MOVE)])
    return rows


def headers(run):
    u = run.unit
    return (["Operation", f"qvl ({u})", "cglm", "GLM", "floor", "move", "qvl/cglm", "qvl/floor",
             "qvl/move", "qvl/GLM", "latency qvl", "latency cglm", "latency floor",
             "instr qvl", "instr cglm", "instr GLM", "instr floor", "instr move"])


def print_table(rows, head):
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    line = "  ".join(h.ljust(widths[i]) if i == 0 else h.rjust(widths[i]) for i, h in enumerate(head))
    print(line)
    print("-" * len(line))
    for row in rows:
        print("  ".join(c.ljust(widths[i]) if i == 0 else c.rjust(widths[i]) for i, c in enumerate(row)))


def markdown_table(rows, head):
    out = ["| " + " | ".join(head) + " |", "|" + "|".join(["---"] + ["---:"] * (len(head) - 1)) + "|"]
    for row in rows:
        out.append("| " + " | ".join([f"`{row[0]}`"] + row[1:]) + " |")
    return "\n".join(out) + "\n"


def judge(run):
    """Each target against the median of the per-repetition ratios (the ratio of the medians
    where there are no repetitions), with the quartiles of those ratios."""
    verdicts = []
    for case, ref, limit, strict in TARGETS:
        spread = run.ratio_spread("Throughput", case, "qvl", ref)
        r, low, high = spread if spread else (run.ratio("Throughput", case, "qvl", ref), None, None)
        if r is None:
            verdicts.append((case, ref, limit, strict, None, False, None, None))
            continue
        met = r < limit if strict else r <= limit
        verdicts.append((case, ref, limit, strict, r, met, low, high))
    return verdicts


def quartiles(low, high):
    return "" if low is None else f"[{low:.2f}-{high:.2f}]"


def draw_svg(runs, path):
    """One panel per run, side by side: throughput per item of each implementation."""
    series = [("QVL (libqvl.so)", "qvl", "#1f6feb"), ("cglm (libcglm.so)", "cglm", "#d1495b"),
              ("GLM (inline)", "glm", "#edae49"), ("ABI floor", "floor", "#8d8d8d"),
              ("move floor (matrices)", MOVE, "#c4c4c4")]
    bar, gap, label_w, panel_w, pad = 8, 8, 140, 400, 20
    group_h = bar * len(series) + gap
    top = 78
    width = label_w + len(runs) * (panel_w + pad)
    height = top + group_h * len(CASES) + 20
    base = runs[0]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="11">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="10" y="18" font-size="14" font-weight="bold">Throughput per call, '
           f'{base.unit} per item (lower is better); medians of {base.repetitions} repetitions</text>',
           f'<text x="10" y="34" fill="#555">{escape(machine_model())}; {base.items} '
           f'independent inputs per pass; each panel is one run</text>']
    x = 10
    for name, _, colour in series:
        out.append(f'<rect x="{x}" y="42" width="10" height="10" fill="{colour}"/>')
        out.append(f'<text x="{x + 14}" y="51">{escape(name)}</text>')
        x += 14 + 7 * len(name) + 18
    for g, case in enumerate(CASES):
        y0 = top + g * group_h
        out.append(f'<text x="{label_w - 6}" y="{y0 + group_h / 2}" text-anchor="end">{case}</text>')
    for p, run in enumerate(runs):
        x0 = label_w + p * (panel_w + pad)
        out.append(f'<text x="{x0}" y="70" font-weight="bold">library and harness built with '
                   f'{escape(run.compiler)}</text>')
        maximum = max((run.get("Throughput", c, i) or 0) for _, i, _ in series for c in CASES)
        scale = (panel_w - 40) / maximum if maximum else 1
        for g, case in enumerate(CASES):
            y0 = top + g * group_h
            for s_index, (_, impl, colour) in enumerate(series):
                value = run.get("Throughput", case, impl)
                if value is None:
                    continue
                y = y0 + s_index * bar
                w = max(1.0, value * scale)
                out.append(f'<rect x="{x0}" y="{y}" width="{w:.1f}" height="{bar - 1}" fill="{colour}"/>')
                out.append(f'<text x="{x0 + w + 3:.1f}" y="{y + bar - 1}" font-size="8">{value:.1f}</text>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as handle:
        handle.write("\n".join(out) + "\n")


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--json", action="append", default=[])
    parser.add_argument("--counts")
    parser.add_argument("--callgrind")
    parser.add_argument("--write-counts")
    parser.add_argument("--svg")
    parser.add_argument("--markdown")
    parser.add_argument("--smoke", action="store_true")
    args = parser.parse_args()

    if args.callgrind:
        counts = read_counts_from_callgrind(args.callgrind)
        if not counts:
            sys.exit("bench_report.py: no callgrind dumps in " + args.callgrind)
        with open(args.write_counts, "w", encoding="utf-8") as handle:
            for name in sorted(counts):
                handle.write(f"{name} {counts[name]:.2f}\n")
        return 0

    runs = [Run(path) for path in args.json]
    run = runs[0]
    counts = read_counts(args.counts) if args.counts else {}
    missing = [f"{k}/{c}/{i}" for k in ("Throughput", "Latency") for c in CASES for i in IMPLS
               if run.get(k, c, i) is None]
    missing += [f"{k}/{c}/{MOVE}" for k in ("Throughput", "Latency") for c in MATRIX_CASES
                if run.get(k, c, MOVE) is None]
    if missing:
        sys.exit("bench_report.py: missing results: " + ", ".join(missing))

    print(machine_description(run))
    print(f"Throughput: {run.unit} per item over {run.items} independent inputs; latency: per "
          f"item of a dependent chain; instr: instructions per item (callgrind, caller's loop included)")
    print("floor: QVL's signatures with empty bodies; move: for the matrix operations, bodies that "
          "only load the matrix arguments and store the matrix result")
    if not run.have_cycles:
        print("Core cycles: not offered by this kernel or hypervisor (perf_event); the time-stamp "
              "counter is shown instead")
    rows = table_rows(run, counts)
    head = headers(run)
    print()
    print_table(rows, head)
    if run.have_cycles:
        print()
        print("Core cycles per item (perf_event), throughput:")
        for case in CASES:
            print(f"  {case:<20} " + "  ".join(
                f"{i} {fmt(run.get('CyclesThroughput', case, i))}" for i in IMPLS))
    if args.markdown:
        with open(args.markdown, "w", encoding="utf-8") as handle:
            handle.write(markdown_table(rows, head))
            if not args.smoke:
                handle.write("\n| Target | qvl / reference | quartiles | Verdict |\n"
                             "|---|---:|---:|---|\n")
                for case, ref, limit, strict, r, met, low, high in judge(run):
                    relation = "<" if strict else "≤"
                    handle.write(f"| `{case}` vs {ref} {relation} {limit} | {fmt(r, 2)} | "
                                 f"{quartiles(low, high)} | {'met' if met else '**not met**'} |\n")
    if args.svg:
        draw_svg(runs, args.svg)

    print()
    if args.smoke:
        print("Smoke run: every benchmark ran; no timing is judged.")
        return 0
    verdicts = judge(run)
    print("Targets: the median of the per-repetition ratios, [first-third quartile]")
    for case, ref, limit, strict, r, met, low, high in verdicts:
        relation = "<" if strict else "<="
        print(f"  {'met    ' if met else 'NOT MET'}  {case:<20} qvl/{ref:<5} = {fmt(r, 2):>5} "
              f"{quartiles(low, high):<11}  (target {relation} {limit})")
    met_count = sum(1 for v in verdicts if v[5])
    print(f"{met_count} of {len(verdicts)} targets met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
