#!/usr/bin/env python3
"""Writes qvl/_functions.py, the Python side of every function, from src/qvl-functions.def.

    python3 bindings/python/generate.py            # rewrite qvl/_functions.py
    python3 bindings/python/generate.py --check    # fail, with a diff, if it is out of date

The test python_generated runs the check, so a change to the list of functions cannot leave the
package behind: regenerate and commit the result with the change.

Python names follow one rule: the C name without QVL_, with an underscore before each capital
letter that follows a lower-case letter or a digit, all in lower case. So QVL_AddVec3 is
add_vec3, QVL_MultiplyMat4ByVec4 multiply_mat4_by_vec4, QVL_MultiplyVec3f multiply_vec3f,
QVL_DivideQuaternionF divide_quaternion_f, QVL_SinF sin_f, QVL_NLerp nlerp and QVL_Vec4i vec4i.
Parameters are named by the same rule (AspectRatio becomes aspect_ratio, FOV fov).
"""

import argparse
import difflib
import keyword
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_LIST = HERE.parent.parent / "src" / "qvl-functions.def"
DEFAULT_OUTPUT = HERE / "qvl" / "_functions.py"

# The C types of the list and what stands for them here: the ctypes type of an argument, the
# type a raw call returns, the type the Python function returns, and its annotation.
ARGUMENT = {
    "float": "c_float",
    "int32_t": "c_int32",
    "QvlBool": "c_int32",
    "QvlVec2": "Vec2",
    "QvlVec3": "Vec3",
    "QvlVec4": "Vec4",
    "QvlQuaternion": "Quaternion",
    "QvlMat4": "Mat4",
}
# A raw float result is a Float, whose bytes are the library's: a Python float would quiet a
# signalling NaN. The Python functions return floats, and 1 or 0 as a bool.
RAW_RESULT = dict(ARGUMENT, float="Float")
PYTHON_RESULT = ARGUMENT
ANNOTATION = {
    "float": "float",
    "int32_t": "int",
    "QvlBool": "bool",
    "QvlVec2": "Vec2",
    "QvlVec3": "Vec3",
    "QvlVec4": "Vec4",
    "QvlQuaternion": "Quaternion",
    "QvlMat4": "Mat4",
}
FAMILIES = {
    "Scalar": "Scalar functions",
    "VectorConstructors": "Vector constructors",
    "VectorArithmetic": "Component-wise vector arithmetic and equality",
    "VectorGeometry": "Dot, cross, length and normalisation",
    "MatrixArithmetic": "Matrix construction and arithmetic",
    "Projections": "Projection matrices",
    "Transforms": "Transform matrices",
    "QuaternionArithmetic": "Quaternion construction and arithmetic",
    "QuaternionInterpolation": "Quaternion interpolation and conversion",
}

ENTRY = re.compile(r"^QVL_FUNCTION(\d)\((.*)\)\s*$")


def snake_case(name):
    """The Python name of a C function or parameter name (see the top of this file)."""
    if name.startswith("QVL_"):
        name = name[len("QVL_") :]
    python = re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()
    return python + "_" if keyword.iskeyword(python) else python


def read_list(path):
    """The list's entries in order: (family, result, name, [(type, parameter), ...])."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = ENTRY.match(line)
        if not match:
            continue
        arity = int(match.group(1))
        fields = [field.strip() for field in match.group(2).split(",")]
        family, result, name, rest = fields[0], fields[1], fields[2], fields[3:]
        where = f"{path}:{number}"
        if len(rest) != 2 * arity:
            sys.exit(f"{where}: QVL_FUNCTION{arity} with {len(rest) // 2} parameters")
        if family not in FAMILIES:
            sys.exit(f"{where}: unknown family {family}")
        parameters = list(zip(rest[0::2], rest[1::2]))
        for type_name in [result] + [t for t, _ in parameters]:
            if type_name not in ANNOTATION:
                sys.exit(f"{where}: type {type_name} has no Python counterpart here")
        entries.append((family, result, name, parameters))
    if not entries:
        sys.exit(f"{path}: no QVL_FUNCTION lines")
    python_names = [snake_case(name) for _, _, name, _ in entries]
    for name in set(python_names):
        if python_names.count(name) > 1:
            sys.exit(f"{path}: two functions are named {name} in Python")
    return entries


def render(entries, list_name):
    out = []
    emit = out.append
    emit(f"# Generated from {list_name} by bindings/python/generate.py: do not edit.")
    emit("# Regenerate with: python3 bindings/python/generate.py")
    emit('"""QVL\'s functions, bound to the library with their C signatures.')
    emit("")
    emit("For each function of the list: QVL_<Name>, the raw ctypes function, whose float results")
    emit("are Float instances that keep the library's bits; and its Python function, named by the")
    emit("rule in generate.py, which returns floats as Python floats and truth values as bools.")
    emit('"""')
    emit("")
    emit("from ctypes import c_float, c_int32")
    emit("")
    emit("from ._library import bind as _bind")
    emit("from ._records import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, int32 as _int32")
    emit("")
    emit("#: The list in its order, with the C type names:")
    emit("#: (family, C name, Python name, result, ((type, parameter), ...)).")
    emit("FUNCTIONS = (")
    for family, result, name, parameters in entries:
        params = "".join(f'("{t}", "{p}"), ' for t, p in parameters).rstrip(" ")
        params = f"({params})" if parameters else "()"
        emit(f'    ("{family}", "{name}", "{snake_case(name)}", "{result}", {params}),')
    emit(")")
    emit("")
    emit("#: The C names, in the list's order.")
    emit("C_NAMES = tuple(entry[1] for entry in FUNCTIONS)")
    emit("")
    emit("__all__ = [")
    for _, _, name, _ in entries:
        emit(f'    "{snake_case(name)}",')
    emit("]")

    current_family = None
    for family, result, name, parameters in entries:
        emit("")
        emit("")
        if family != current_family:
            current_family = family
            emit(f"# {FAMILIES[family]}")
            emit("")
        python = snake_case(name)
        argtypes = "".join(f", {ARGUMENT[t]}" for t, _ in parameters)
        signature = ", ".join(f"{t} {p}" for t, p in parameters)
        emit(f"{name} = _bind(\"{name}\", {RAW_RESULT[result]}{argtypes})")
        bound = name
        if PYTHON_RESULT[result] != RAW_RESULT[result]:
            bound = f"_{name}"
            emit(f"{bound} = _bind(\"{name}\", {PYTHON_RESULT[result]}{argtypes})")
        names = [snake_case(p) for _, p in parameters]
        typed = ", ".join(f"{n}: {ANNOTATION[t]}" for (t, _), n in zip(parameters, names))
        passed = ", ".join(
            f"_int32({n})" if t == "int32_t" else n for (t, _), n in zip(parameters, names)
        )
        call = f"{bound}({passed})"
        if result == "QvlBool":
            call = f"{call} != 0"
        emit("")
        emit("")
        emit(f"def {python}({typed}) -> {ANNOTATION[result]}:")
        emit(f'    """{name}({signature}) -> {result}; see qvl.h."""')
        emit(f"    return {call}")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", type=pathlib.Path, default=DEFAULT_LIST)
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--check", action="store_true", help="compare, do not write")
    options = parser.parse_args()

    text = render(read_list(options.list), "src/qvl-functions.def")
    if options.check:
        current = options.output.read_text(encoding="utf-8") if options.output.exists() else ""
        if current != text:
            sys.stdout.writelines(
                difflib.unified_diff(
                    current.splitlines(True),
                    text.splitlines(True),
                    str(options.output),
                    "generated from " + str(options.list),
                )
            )
            print(f"{options.output} is out of date: run python3 bindings/python/generate.py")
            return 1
        print(f"{options.output}: up to date with {options.list}")
        return 0
    options.output.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
