#!/usr/bin/env python3
"""The build matrix: every configuration that must give the same bits, as one table.

    python3 tools/generate/matrix.py --rows     # the rows, one a line, for tools/matrix.sh
    python3 tools/generate/matrix.py --write    # rewrite cmake/presets/matrix.json
    python3 tools/generate/matrix.py --check    # fail if cmake/presets/matrix.json is stale

The table below is the matrix: the native rows (compiler x optimisation), the special native
rows (the portable build, the sanitizers), the cross targets and the re-run of a native row's
tests with the C library's code for processors without FMA; each of them once with the
platform's math and once with the built-in math; and the built-in row with the portable square
root. From it come cmake/presets/matrix.json (each row a configure, build, test and workflow
preset, matrix-<row>, included by CMakePresets.json) and --rows, which tools/matrix.sh reads:

    name|what|configure preset|build preset|test preset|build tree|heavy

(the build tree relative to the source tree; heavy is 1 where the tests run under an emulator
or the sanitizers, which tools/matrix.sh starts first on its first run).

outputs(root) is what the generator writes: {"cmake/presets/matrix.json": its text}.
"""

import json
import pathlib
import sys

PRESETS = "cmake/presets/matrix.json"
WIDTH = 100  # a JSON value goes on one line where it fits in this many columns

# ------------------------------------------------------------------------------------------------
# The table: the rows with the platform's math, in the order they are listed and reported; each
# has a twin with the built-in math, <row>-builtin, listed after all of them.
# ------------------------------------------------------------------------------------------------
COMPILERS = {  # row word: what, C and C++ compiler
    "gcc": ("GCC", "gcc", "g++"),
    "clang": ("Clang", "clang", "clang++"),
}
OPTIMISATIONS = {  # row word: the Release flags
    "O0": "-O0",
    "O2": "-O2",
    "O3-native": "-O3 -march=native",
}
SANITIZERS = ("-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all "
              "-fno-omit-frame-pointer")
# Native rows beyond compiler x optimisation: row, what, compiler, Release flags, more cache
# variables, test preset.
SPECIAL = [
    ("gcc-O2-scalar", "GCC, -O2, the portable build without SSE2 intrinsics (QVL_SCALAR)",
     "gcc", OPTIMISATIONS["O2"], {"QVL_SCALAR": "ON"}, "matrix-run"),
    ("asan-ubsan", "GCC, AddressSanitizer + UndefinedBehaviorSanitizer, -O1",
     "gcc", SANITIZERS, {"CMAKE_EXE_LINKER_FLAGS": "-fsanitize=address,undefined",
                         "CMAKE_SHARED_LINKER_FLAGS": "-fsanitize=address,undefined"},
     "sanitized-run"),
]
TARGETS = [  # cross rows: row, toolchain file in cmake/toolchains/, what
    ("x86-32", "i686-linux-gnu", "32-bit x86, SSE2 arithmetic (i686 cross compiler)"),
    ("aarch64", "aarch64-linux-gnu", "aarch64 under qemu-user"),
    ("riscv64", "riscv64-linux-gnu", "riscv64 under qemu-user"),
    ("ppc64le", "powerpc64le-linux-gnu", "ppc64le under qemu-user"),
    ("mingw-x64", "x86_64-w64-mingw32", "Windows x64 DLL (mingw-w64) under wine64"),
    ("wasm", "wasm32-emscripten", "WebAssembly (emscripten) under Node"),
]
# Rows that build nothing of their own but run other tests in another row's build: row, what
# ({tree} the row whose build it is), that row, test preset.
RERUNS = [
    ("libm-nofma", "{tree}'s corpus replay, glibc.cpu.hwcaps=-AVX2,-FMA", "gcc-O2",
     "corpus-without-fma"),
]
# Built-in rows without a twin: row, what, the built-in row it varies, more cache variables.
BUILTIN_ONLY = [
    ("gcc-O2-builtin-sqrt", "GCC, -O2, built-in math, the square root from integer arithmetic",
     "gcc-O2-builtin", {"QVL_BUILTIN_SQRT_PORTABLE": "ON"}),
]
# Every row's configuration: Release, with the tests, without the benchmarks, in build/<preset>.
# A preset inherits only from its own file and the files that file includes, so this one and
# the test preset matrix-run take the settings of CMakePresets.json's presets named default
# (its generator; its test output and execution) by copy, not by inheritance.
BASE = {
    "name": "matrix",
    "hidden": True,
    "description": "A row of the build matrix (tools/matrix.sh): Release, with the tests, "
                   "without the benchmarks, in build/<preset>",
    "binaryDir": "${sourceDir}/build/${presetName}",
    "cacheVariables": {"CMAKE_BUILD_TYPE": "Release", "QVL_BUILD_TESTS": "ON",
                       "QVL_BUILD_BENCH": "OFF"},
    "warnings": {"unusedCli": False},
}

# How a row runs its tests: the hidden test presets its test preset inherits.
TEST_KINDS = [
    {
        "name": "matrix-run",
        "hidden": True,
        "description": "A matrix row's tests, none for longer than 15 minutes",
        "execution": {"timeout": 900},
    },
    {
        "name": "sanitized-run",
        "hidden": True,
        "inherits": "matrix-run",
        "description": "Every sanitizer report fatal, leaks too (but MPFR's caches, "
                       "tools/lsan.supp); without the tests that cannot run under the "
                       "sanitizers: abi_library and abi_array_library (the instrumented libraries "
                       "need their run-times), the consumer tests and rust_bindings (uninstrumented "
                       "programs linked to it, which the run-time refuses to start), cpp_calls "
                       "(which does not use the library; under detect_stack_use_after_return "
                       "its -O3 -march=native by-value matrices crash inside AddressSanitizer's "
                       "fake stack)",
        "environment": {
            "ASAN_OPTIONS": "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
                            "strict_init_order=1",
            "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1",
            "LSAN_OPTIONS": "suppressions=${sourceDir}/tools/lsan.supp",
        },
        "filter": {"exclude": {"name": "^abi_(array_)?library$|^consumer_|^rust_bindings$|"
                                        "^cpp_calls$"}},
    },
    {
        "name": "short-run",
        "hidden": True,
        "inherits": "matrix-run",
        "description": "10,000 and 2,000 generated cases per function: the cross rows' built-in "
                       "twins, whose model takes the built-in functions from the library (no "
                       "MPFR for the target); their formulas are what the same target's default "
                       "row checks in full, and the corpus replay checks the built-in functions "
                       "in full",
        "environment": {"QVL_CONFORMANCE_CASES": "10000", "QVL_CONFORMANCE_ROUNDING_CASES": "2000"},
    },
    {
        "name": "corpus-without-fma",
        "hidden": True,
        "inherits": "matrix-run",
        "description": "Only the corpus replays, with the C library's code for processors "
                       "without FMA",
        "environment": {"GLIBC_TUNABLES": "glibc.cpu.hwcaps=-AVX2,-FMA"},
        "filter": {"include": {"name": "corpus"}},
    },
]


class Row:
    """One configuration. A row with `tree` set builds nothing of its own: it runs its tests
    in the build of the row named there."""

    def __init__(self, name, what, cache=None, toolchain=None, tests="matrix-run", tree=None):
        self.name = name
        self.what = what
        self.cache = cache or {}
        self.toolchain = toolchain
        self.tests = tests
        self.tree = tree

    @property
    def configure(self):
        return f"matrix-{self.tree or self.name}"

    @property
    def heavy(self):  # under an emulator, or instrumented
        return self.toolchain is not None or "sanitize" in self.cache.get(
            "CMAKE_EXE_LINKER_FLAGS", "")


def native(compiler, flags, extra=None):
    _, c, cxx = COMPILERS[compiler]
    return {"CMAKE_C_COMPILER": c, "CMAKE_CXX_COMPILER": cxx, "CMAKE_C_FLAGS_RELEASE": flags,
            "CMAKE_CXX_FLAGS_RELEASE": flags, **(extra or {})}


def builtin_twin(row, rerun_what):
    """The row with the built-in math. A cross row's twin runs fewer generated cases: its model
    takes the built-in functions from the library itself."""
    tree = row.tree and f"{row.tree}-builtin"
    what = rerun_what.format(tree=tree) if tree else f"{row.what}, built-in math"
    tests = "short-run" if row.toolchain and row.tests == "matrix-run" else row.tests
    return Row(f"{row.name}-builtin", what, {**row.cache, "QVL_BUILTIN_MATH": "ON"},
               row.toolchain, tests, tree)


def rows():
    """The matrix, in the order it is listed and reported."""
    platform = [Row(f"{compiler}-{level}", f"{COMPILERS[compiler][0]}, {flags}",
                    native(compiler, flags))
                for compiler in COMPILERS for level, flags in OPTIMISATIONS.items()]
    platform += [Row(name, what, native(compiler, flags, extra), tests=tests)
                 for name, what, compiler, flags, extra, tests in SPECIAL]
    platform += [Row(name, what, toolchain=f"${{sourceDir}}/cmake/toolchains/{file}.cmake")
                 for name, file, what in TARGETS]
    reruns = {name: what for name, what, _, _ in RERUNS}
    platform += [Row(name, what.format(tree=tree), tests=tests, tree=tree)
                 for name, what, tree, tests in RERUNS]
    builtin = [builtin_twin(row, reruns.get(row.name, "")) for row in platform]
    by_name = {row.name: row for row in builtin}
    builtin += [Row(name, what, {**by_name[base].cache, **extra}, by_name[base].toolchain,
                    by_name[base].tests) for name, what, base, extra in BUILTIN_ONLY]
    return platform + builtin


# ------------------------------------------------------------------------------------------------
# The presets
# ------------------------------------------------------------------------------------------------
def user_default(user, kind):
    """The settings of the user file's preset named default of this kind."""
    preset = next(p for p in user[kind] if p["name"] == "default")
    if "inherits" in preset:
        raise ValueError(f"CMakePresets.json: the {kind} default inherits; copy its parents too")
    return {key: value for key, value in preset.items()
            if key not in ("name", "hidden", "description")}


def with_default(base, settings):
    """base with the default's settings after its name and description; base's own settings,
    objects merged member by member, win."""
    merged = {key: base[key] for key in ("name", "hidden", "description")}
    for key, value in settings.items():
        merged[key] = {**value, **base[key]} if isinstance(value, dict) and key in base else value
    merged.update({key: value for key, value in base.items() if key not in merged})
    return merged


def presets(table, user):
    built = [row for row in table if row.tree is None]
    configure = [with_default(BASE, user_default(user, "configurePresets"))]
    for row in built:
        preset = {"name": row.configure, "inherits": "matrix"}
        if row.toolchain:
            preset["toolchainFile"] = row.toolchain
        if row.cache:
            preset["cacheVariables"] = row.cache
        configure.append(preset)
    return {
        "version": 6,
        "configurePresets": configure,
        "buildPresets": [{"name": row.configure, "configurePreset": row.configure}
                         for row in built],
        "testPresets": [with_default(TEST_KINDS[0], user_default(user, "testPresets"))]
        + TEST_KINDS[1:] + [
            {"name": f"matrix-{row.name}", "inherits": row.tests, "configurePreset": row.configure}
            for row in table],
        "workflowPresets": [
            {"name": f"matrix-{row.name}", "displayName": row.what, "steps": [
                {"type": "configure", "name": row.configure},
                {"type": "build", "name": row.configure},
                {"type": "test", "name": f"matrix-{row.name}"}]}
            for row in table],
    }


def dump(value, indent=0, used=0):
    """JSON with each object or array on one line where it fits (`used` columns of the line
    are taken before it and by the comma after it), else one member a line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if isinstance(value, dict) and value:
        flat = "{ " + flat[1:-1] + " }"
    if not isinstance(value, (dict, list)) or not value or used + len(flat) <= WIDTH:
        return flat
    inner = indent + 2
    if isinstance(value, dict):
        members = [f"{json.dumps(key)}: " for key in value]
        members = [key + dump(item, inner, inner + len(key) + 1)
                   for key, item in zip(members, value.values())]
        opening, closing = "{", "}"
    else:
        members = [dump(item, inner, inner + 1) for item in value]
        opening, closing = "[", "]"
    return (opening + "\n" + ",\n".join(" " * inner + member for member in members) + "\n"
            + " " * indent + closing)


def matrix_json(root):
    user = json.loads((root / "CMakePresets.json").read_text(encoding="utf-8"))
    note = ("Generated by tools/generate/matrix.py from its table of the build matrix: edit the "
            "table, not this file (python3 tools/generate/matrix.py --write)")
    head = {"version": 6, "vendor": {"qvl": {"generated": note}}}
    return dump({**head, **presets(rows(), user)}) + "\n"


def outputs(root):
    """{relative path: text} of the files this module generates."""
    return {PRESETS: matrix_json(pathlib.Path(root))}


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent.parent
    if argv == ["--rows"]:
        for row in rows():
            print("|".join([row.name, row.what, row.configure, row.configure,
                            f"matrix-{row.name}", f"build/{row.configure}",
                            "1" if row.heavy else "0"]))
        return 0
    if argv in (["--write"], ["--check"]):
        stale = []
        for relative, text in outputs(root).items():
            path = root / relative
            current = path.read_text(encoding="utf-8") if path.is_file() else None
            if current == text:
                continue
            if argv == ["--check"]:
                stale.append(relative)
            else:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
                print(f"tools/generate/matrix.py: wrote {relative}")
        for relative in stale:
            print(f"tools/generate/matrix.py: {relative} differs from the table: run "
                  f"python3 tools/generate/matrix.py --write", file=sys.stderr)
        return 1 if stale else 0
    if argv in (["-h"], ["--help"]):
        print(__doc__)
        return 0
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
