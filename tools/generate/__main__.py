"""Writes every committed file that is derived rather than written by hand.

    python3 tools/generate.py                          # rewrite them in the source tree
    python3 tools/generate.py --check [--scratch DIR]  # write them into DIR and compare
    (or, from tools/: python3 -m generate [--check ...])

One module per family of outputs, each with outputs(root) -> {relative path: text or bytes}:
    abi           tests/abi/exports.txt, tests/api/declarations.txt, tests/abi/math_exports.cmake
                  (the exports the list tags /* math */, checked against the source);
    conformance   tests/conformance/functions.def and model-functions.h, the reference model's
                  side of the list (the /* copied */ tag) and its declarations;
    python        bindings/python/qvl/_functions.py;
    np_arrays     bindings/python/qvl/_np_functions.py;
    rust          bindings/rust/qvl-sys/src/functions.rs;
    javascript    bindings/js/lib/functions.js, bindings/js/qvl.d.ts;
    seeds         tests/fuzz/corpus/ (a directory the generator owns: stray files are removed);
    calls         tests/bindings/calls.txt;
    forms         tests/cpp/forms.h from the bindings' forms (and checks the Rust forms against
                  bindings/rust/qvl/src/lib.rs);
    rust_driver   tests/bindings/rust/src/calls.rs, the cross-binding test's Rust calls, from
                  the Rust forms;
    defaults      the default C++ and Rust forms of the functions without forms of their own,
                  between the marker lines of include/qvl.hpp and bindings/rust/qvl/src/lib.rs;
    peers         nothing: checks that each function has its row in tests/peers/peers.cpp or
                  the tag /* nopeer */;
    docs          docs/bindings.md and README.md's API index;
    arrays        the array forms' declarations in include/qvl-array.h, their names
                  (src/array/names.h) and libqvl-array's export list (tests/abi/array-exports.txt);
    builtin_math  src/builtin-math/tables.h, from tools/builtin-math/ (mpmath);
    matrix        cmake/presets/matrix.json, the build matrix's presets, from its row table.
All but the last two read src/qvl-functions.def, the one list of functions, through functions.py,
which also holds the one table of its C types. The steps to add a function are in HACKING.md
("Adding a function"); this generator is one of them.

--check writes everything into DIR (a temporary directory if none is given), compares it with
the source tree and fails naming each file that differs and the command that mends it; the
test generated_files_current runs it, and the build target regenerate runs the generator.
Writing leaves a file that is already right untouched, so a rebuild after it compiles nothing.
"""

import argparse
import difflib
import importlib
import pathlib
import sys
import tempfile

from .functions import FIX, ROOT, Failure, MissingTool

# The output modules, in the order they run.
MODULES = (
    "abi",
    "conformance",
    "python",
    "np_arrays",
    "rust",
    "javascript",
    "seeds",
    "calls",
    "forms",
    "rust_driver",
    "defaults",
    "peers",
    "docs",
    "arrays",
    "builtin_math",
    "matrix",
)


def outputs():
    """{path: text or bytes} of every output, the directories the generator owns, and the
    failures met (a missing tool fails the run, after everything else is done)."""
    files = {}
    directories = []
    failures = []
    for name in MODULES:
        module = importlib.import_module(f"{__package__}.{name}")
        directories += getattr(module, "DIRECTORIES", ())
        try:
            produced = module.outputs(ROOT)
        except MissingTool as failure:
            failures.append(str(failure))
            continue
        for path in produced:
            if path in files:
                raise Failure(f"tools/generate/{name}.py: {path} is written by two modules")
        files.update(produced)
    return files, directories, failures


def as_bytes(content):
    return content.encode("utf-8") if isinstance(content, str) else content


def write(path, content):
    """Writes content to path unless it already holds it; True if it wrote."""
    data = as_bytes(content)
    if path.is_file() and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return True


def members(files, directory):
    return {path for path in files if path.startswith(directory + "/")}


def write_all(root, files, directories):
    """Writes everything under root, and removes the files of the generated directories that
    are not generated; the paths written or removed."""
    changed = [p for p, content in files.items() if write(root / p, content)]
    for directory in directories:
        generated = members(files, directory)
        for stale in sorted((root / directory).iterdir()):
            if f"{directory}/{stale.name}" not in generated:
                stale.unlink()
                changed.append(f"{directory}/{stale.name}")
    return changed


def text_diff(expected, actual, path, limit=40):
    try:
        expected_lines = expected.decode("utf-8").splitlines(True)
        actual_lines = actual.decode("utf-8").splitlines(True)
    except UnicodeDecodeError:
        return ""
    lines = list(difflib.unified_diff(actual_lines, expected_lines, f"{path} (in the tree)",
                                      f"{path} (generated)"))
    shown = "".join(lines[:limit])
    if len(lines) > limit:
        shown += f"... ({len(lines) - limit} more lines of difference)\n"
    return shown


def check(scratch, files, directories, kept):
    """Writes everything under scratch and compares it with the tree; the differences. Where
    the scratch directory is kept, they name the generated copy."""
    write_all(scratch, files, directories)
    differences = []

    def compare(relative):
        generated = (scratch / relative).read_bytes()
        tree = ROOT / relative
        copy = f" (generated: {scratch / relative})" if kept else ""
        if not tree.is_file():
            differences.append(f"{relative} is missing{copy}")
        elif tree.read_bytes() != generated:
            differences.append(f"{relative} differs from what the generator writes{copy}:\n"
                               + text_diff(generated, tree.read_bytes(), relative))

    for relative in files:
        compare(relative)
    for directory in directories:
        if (ROOT / directory).is_dir():
            generated = members(files, directory)
            for extra in sorted((ROOT / directory).iterdir()):
                if f"{directory}/{extra.name}" not in generated:
                    differences.append(f"{directory}/{extra.name} is not generated any more")
    return differences


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write into a scratch directory and compare with the tree")
    parser.add_argument("--scratch", type=pathlib.Path,
                        help="the scratch directory of --check (default: a temporary one)")
    options = parser.parse_args()
    if options.scratch and not options.check:
        parser.error("--scratch goes with --check")
    try:
        files, directories, failures = outputs()
    except Failure as failure:
        print(f"tools/generate.py: {failure}", file=sys.stderr)
        return 1

    total = len(files)
    if options.check:
        if options.scratch:
            differences = check(options.scratch.resolve(), files, directories, True)
        else:
            with tempfile.TemporaryDirectory(prefix="qvl-generated-") as scratch:
                differences = check(pathlib.Path(scratch), files, directories, False)
        for difference in differences:
            print(f"tools/generate.py: {difference}", file=sys.stderr)
        for failure in failures:
            print(f"tools/generate.py: {failure}", file=sys.stderr)
        if differences:
            print(f"tools/generate.py: {len(differences)} generated file(s) out of date: run\n"
                  f"  {FIX}\nand commit the result with the change that caused it",
                  file=sys.stderr)
        if differences or failures:
            return 1
        print(f"tools/generate.py: all {total} generated files are current")
        return 0

    changed = write_all(ROOT, files, directories)
    for path in changed:
        print(f"tools/generate.py: {'wrote' if (ROOT / path).exists() else 'removed'} {path}")
    for failure in failures:
        print(f"tools/generate.py: {failure}", file=sys.stderr)
    if failures:
        return 1
    print(f"tools/generate.py: {total} generated files, {len(changed)} changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
