"""The export list, the declarations the header is held to, and the exports that compute with
the math: tests/abi/exports.txt, tests/api/declarations.txt, tests/abi/math_exports.cmake."""

import re

from .functions import CHECKLIST, LIST, Failure, declaration, read, read_list


def exports_txt(functions):
    lines = [f"# Generated from {LIST} by tools/generate.py: do not edit. One exported name "
             "a line."]
    lines += [f.name for f in functions]
    return "\n".join(lines) + "\n"


def declarations_txt(functions):
    lines = [f"# Generated from {LIST} by tools/generate.py: do not edit. The declarations",
             "# include/qvl.h must make, in this order (tests/api/check_header.cmake)."]
    lines += [declaration(f) for f in functions]
    return "\n".join(lines) + "\n"


# The library's exports that call the math are written with these macros (src/scalar.h): the
# seven functions as QVL_MATH_ENTRIES(Name, ...), the others as QVL_MATH_EXPORT or
# QVL_MATH_FUNCTION(Result, QVL_Name, ...). The list's /* math */ tags must name the same ones.
MATH_SOURCES = ("src/scalar.h", "src/vector-geometry.h", "src/matrix-arithmetic.h",
                "src/matrix-transforms.h", "src/quaternions.h")
MATH_USE = re.compile(r"^QVL_MATH_(?:ENTRIES\((\w+),|(?:EXPORT|FUNCTION)\([^,]+, QVL_(\w+),)",
                      re.MULTILINE)


def math_in_source(root):
    """{name without QVL_: file} of the exports the source writes as math users."""
    found = {}
    for path in MATH_SOURCES:
        for match in MATH_USE.finditer(read(root, path)):
            found[match.group(1) or match.group(2)] = path
    return found


def check_math_tags(root, functions):
    tagged = {f.name[len("QVL_"):] for f in functions if f.uses_math}
    source = math_in_source(root)
    for name in sorted(set(source) - tagged):
        raise Failure(f"{LIST}: QVL_{name} computes with the math ({source[name]} defines it "
                      f"with QVL_MATH_...) but its line has no /* math */ tag: add it "
                      f"({CHECKLIST})")
    for name in sorted(tagged - set(source)):
        raise Failure(f"{LIST}: QVL_{name} is tagged /* math */ but no file of "
                      f"{', '.join(MATH_SOURCES)} defines it with QVL_MATH_EXPORT, "
                      f"QVL_MATH_FUNCTION or QVL_MATH_ENTRIES: define it so, or drop the tag "
                      f"({CHECKLIST})")


def math_exports_cmake(root, functions):
    check_math_tags(root, functions)
    names = [f.name[len("QVL_"):] for f in functions if f.uses_math]
    lines = [f"# Generated from {LIST} by tools/generate.py: do not edit. The exports that",
             "# compute with the math functions (the list's /* math */ entries), without QVL_:",
             "# the ones whose code may hold the FMA variant's fused instructions",
             "# (check_fused.cmake).",
             "set(qvl_math_exports"]
    lines += [f"  {name}" for name in names]
    lines.append(")")
    return "\n".join(lines) + "\n"


def outputs(root):
    functions, _ = read_list(root / LIST)
    return {
        "tests/abi/exports.txt": exports_txt(functions),
        "tests/api/declarations.txt": declarations_txt(functions),
        "tests/abi/math_exports.cmake": math_exports_cmake(root, functions),
    }
