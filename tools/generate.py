#!/usr/bin/env python3
"""Writes every committed file that is derived rather than written by hand.

    python3 tools/generate.py                          # rewrite them in the source tree
    python3 tools/generate.py --check [--scratch DIR]  # write them into DIR and compare

From src/qvl-functions.def, the one list of functions:
    tests/abi/exports.txt                 the names the ABI tests hold the built library to;
    tests/api/declarations.txt            the declarations the test api_header_list holds
                                          include/qvl.h to;
    bindings/python/qvl/_functions.py     the Python binding's functions;
    bindings/python/qvl/_np_functions.py  the same over numpy arrays (qvl.np);
    bindings/python/_build/qvl_np_loops.c the compiled array loops that qvl.np calls;
    bindings/rust/qvl-sys/src/functions.rs  the Rust binding's declarations and its list macro;
    bindings/js/lib/functions.js          the JavaScript package's functions;
    bindings/js/qvl.d.ts                  their TypeScript declarations;
    tests/fuzz/corpus/                    the fuzzer's seeds, one file per function and pattern;
    tests/bindings/calls.txt              the cross-binding test's calls, a few of each function;
    docs/bindings.md                      every function's name and order in each binding;
    README.md                             the API index, between its two marker lines.
From tools/builtin_math.py (needs mpmath, Debian: python3-mpmath):
    src/builtin-math/tables.h             the built-in math's constants.
From the build matrix's table in tools/generate/matrix.py:
    cmake/presets/matrix.json             the matrix's presets, which CMakePresets.json includes.

The C and C++ uses of the list (the conformance and flags tests' catalogue, the corpus
replayer's call table, the signature checks) include it as an X-macro list and are expanded by
the compiler: nothing is derived from it there that could fall behind.

--check writes everything into DIR (a temporary directory if none is given), compares it with
the source tree and fails naming each file that differs and the command that mends it; the
test generated_files_current runs it, and the build target regenerate runs the generator.
Writing leaves a file that is already right untouched, so a rebuild after it compiles nothing.
"""

import argparse
import difflib
import importlib.util
import keyword
import pathlib
import random
import re
import struct
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = "src/qvl-functions.def"
FIX = "python3 tools/generate.py (or: cmake --build --preset test --target regenerate)"


class Failure(Exception):
    pass


# ------------------------------------------------------------------------------------------------
# The list
# ------------------------------------------------------------------------------------------------
class Function:
    def __init__(self, family, result, name, parameters):
        self.family = family
        self.result = result
        self.name = name
        self.parameters = parameters  # [(type, parameter), ...]


# The families in their order; the list's comment line before each family's first entry is its
# title.
FAMILIES = (
    "Scalar",
    "VectorConstructors",
    "VectorArithmetic",
    "VectorGeometry",
    "MatrixArithmetic",
    "Projections",
    "Transforms",
    "QuaternionArithmetic",
    "QuaternionInterpolation",
)
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
ENTRY = re.compile(r"QVL_FUNCTION(\d+)\(([^()]*)\)\s*$")
TITLE = re.compile(r"/\* (.+) \*/$")


def read_list(path):
    """The list's functions in order, and each family's title. Every line that begins with
    QVL_FUNCTION must be an entry QVL_FUNCTION<n>(Family, Result, Name, Type1, Parameter1, ...)
    of single identifiers; a slip stops the generator rather than drop a function."""
    functions = []
    titles = {}
    title = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{LIST}:{number}"
        match = TITLE.match(line)
        if match:
            title = match.group(1)
            continue
        if not line.startswith("QVL_FUNCTION"):
            continue
        match = ENTRY.match(line)
        if not match:
            raise Failure(f"{where}: not of the form QVL_FUNCTION<n>(Family, Result, Name, ...)")
        arity = int(match.group(1))
        fields = [field.strip() for field in match.group(2).split(",")]
        for field in fields:
            if not IDENTIFIER.match(field):
                raise Failure(f"{where}: '{field}' is not a single identifier")
        if len(fields) != 3 + 2 * arity:
            raise Failure(f"{where}: QVL_FUNCTION{arity} takes family, result, name and "
                          f"{arity} type and parameter pairs")
        family, result, name = fields[:3]
        if family not in FAMILIES:
            raise Failure(f"{where}: {family} is not one of the families {', '.join(FAMILIES)}")
        if not name.startswith("QVL_"):
            raise Failure(f"{where}: {name} is not an exported name (QVL_...)")
        if any(f.name == name for f in functions):
            raise Failure(f"{where}: {name} is listed twice")
        if not functions or functions[-1].family != family:
            if family in titles:
                raise Failure(f"{where}: the functions of {family} are not all together")
            if title is None:
                raise Failure(f"{where}: no /* title */ line before the family {family}")
            titles[family] = title
        title = None
        functions.append(Function(family, result, name, list(zip(fields[3::2], fields[4::2]))))
    order = [family for family in FAMILIES if family in titles]
    if list(titles) != order:
        raise Failure(f"{LIST}: the families must come in the order {', '.join(FAMILIES)}")
    if not functions:
        raise Failure(f"{LIST}: no QVL_FUNCTION entries")
    return functions, titles


def declaration(function):
    """Result Name(Type Parameter, ...), spaced as the header writes it."""
    parameters = ", ".join(f"{t} {p}" for t, p in function.parameters) or "void"
    return f"{function.result} {function.name}({parameters})"


# ------------------------------------------------------------------------------------------------
# The export list and the declarations
# ------------------------------------------------------------------------------------------------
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


# ------------------------------------------------------------------------------------------------
# Python: bindings/python/qvl/_functions.py
# ------------------------------------------------------------------------------------------------
# The C types of the list and what stands for them in Python: the ctypes type of an argument, the
# type a raw call returns, the type the Python function returns, and its annotation.
PYTHON_ARGUMENT = {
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
PYTHON_RAW_RESULT = dict(PYTHON_ARGUMENT, float="Float")
PYTHON_RESULT = PYTHON_ARGUMENT
PYTHON_ANNOTATION = {
    "float": "float",
    "int32_t": "int",
    "QvlBool": "bool",
    "QvlVec2": "Vec2",
    "QvlVec3": "Vec3",
    "QvlVec4": "Vec4",
    "QvlQuaternion": "Quaternion",
    "QvlMat4": "Mat4",
}


# What the arguments of each C type must be, for the messages of refused arguments
# (qvl._records.arguments).
PYTHON_KIND = dict(PYTHON_ARGUMENT, int32_t="_int32")
# The order of each ecosystem's own functions (std::lerp, numpy.clip): the interpolated values
# before the parameter, the value clamped before its bounds. qvl.raw keeps the library's order.
PYTHON_PARAMETER_ORDER = {
    "QVL_Lerp": ("A", "B", "Time"),
    "QVL_Clamp": ("Value", "Min", "Max"),
    "QVL_NLerp": ("Left", "Right", "Time"),
    "QVL_Slerp": ("Left", "Right", "Time"),
}


def python_order(function):
    """The positions in the C parameter list of the Python function's parameters."""
    c_names = [p for _, p in function.parameters]
    order = PYTHON_PARAMETER_ORDER.get(function.name, c_names)
    if sorted(order) != sorted(c_names):
        raise Failure(f"{function.name}: its Python order {order} is not of its parameters")
    return [c_names.index(p) for p in order]


def python_name(name):
    """The Python name of a C function or parameter name: the C name without QVL_, with an
    underscore before each capital letter that follows a lower-case letter or a digit, all in
    lower case. So QVL_AddVec3 is add_vec3, QVL_MultiplyMat4ByVec4 multiply_mat4_by_vec4,
    QVL_MultiplyVec3f multiply_vec3f, QVL_DivideQuaternionF divide_quaternion_f, QVL_SinF sin_f,
    QVL_NLerp nlerp and QVL_Vec4i vec4i; AspectRatio is aspect_ratio, FOV fov."""
    if name.startswith("QVL_"):
        name = name[len("QVL_"):]
    python = re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()
    return python + "_" if keyword.iskeyword(python) else python


def python_functions(functions, titles):
    for f in functions:
        for type_name in [f.result] + [t for t, _ in f.parameters]:
            if type_name not in PYTHON_ANNOTATION:
                raise Failure(f"{LIST}: {f.name}: the type {type_name} has no Python counterpart")
    names = [python_name(f.name) for f in functions]
    for name in set(names):
        if names.count(name) > 1:
            raise Failure(f"{LIST}: two functions are named {name} in Python")

    out = []
    emit = out.append
    emit(f"# Generated from {LIST} by tools/generate.py: do not edit.")
    emit("# Regenerate with: python3 tools/generate.py")
    emit('"""QVL\'s functions, bound to the library with their C signatures.')
    emit("")
    emit("For each function of the list: QVL_<Name>, the raw function, in the library's order, whose")
    emit("float results are Float instances that keep the library's bits; and its Python function,")
    emit("named by the rule of python_name() in tools/generate.py, in the order of PYTHON_ORDER where")
    emit("that differs, which returns floats as Python floats and truth values as bools. Both make")
    emit("one ctypes call; only an argument ctypes refuses is converted (a sequence to a record) or")
    emit("reported, by an ArgumentTypeError (a TypeError) that names the parameter.")
    emit('"""')
    emit("")
    emit("from ctypes import ArgumentError as _ArgumentError, c_float, c_int32")
    emit("")
    emit("from ._library import bind as _bind")
    emit("from ._records import Float, Mat4, Quaternion, Vec2, Vec3, Vec4")
    emit("from ._records import arguments as _arguments, int32 as _int32")
    emit("")
    emit("#: The list in its order, with the C type names:")
    emit("#: (family, C name, Python name, result, ((type, parameter), ...)).")
    emit("FUNCTIONS = (")
    for f in functions:
        params = "".join(f'("{t}", "{p}"), ' for t, p in f.parameters).rstrip(" ")
        params = f"({params})" if f.parameters else "()"
        emit(f'    ("{f.family}", "{f.name}", "{python_name(f.name)}", "{f.result}", {params}),')
    emit(")")
    emit("")
    emit("#: The C names, in the list's order.")
    emit("C_NAMES = tuple(entry[1] for entry in FUNCTIONS)")
    emit("")
    emit("__all__ = [")
    for f in functions:
        emit(f'    "{python_name(f.name)}",')
    emit("]")

    emit("")
    emit("#: The functions whose Python parameters come in another order than the library's: for")
    emit("#: each, the positions in the C parameter list of the Python function's parameters.")
    emit("PYTHON_ORDER = {")
    for f in functions:
        order = python_order(f)
        if order != list(range(len(f.parameters))):
            emit(f'    "{f.name}": ({", ".join(str(i) for i in order)},),')
    emit("}")

    current_family = None
    for f in functions:
        emit("")
        emit("")
        if f.family != current_family:
            current_family = f.family
            emit(f"# {titles[f.family]}")
            emit("")
        argtypes = "".join(f", {PYTHON_ARGUMENT[t]}" for t, _ in f.parameters)
        signature = ", ".join(f"{t} {p}" for t, p in f.parameters)
        kinds = "".join(f"{PYTHON_KIND[t]}, " for t, _ in f.parameters).rstrip(" ")
        c_call = f"_c_{f.name}"
        emit(f'{c_call} = _bind("{f.name}", {PYTHON_RAW_RESULT[f.result]}{argtypes})')
        py_call = c_call
        if PYTHON_RESULT[f.result] != PYTHON_RAW_RESULT[f.result]:
            py_call = f"_py_{f.name}"
            emit(f'{py_call} = _bind("{f.name}", {PYTHON_RESULT[f.result]}{argtypes})')

        def body(function, call, names, shown, compare):
            # The call as ctypes makes it, where the arguments are what it takes; only when it
            # refuses one are they looked at, to convert a sequence to a record or to say which
            # argument is wrong.
            passed = ", ".join(f"_int32({n})" if t == "int32_t" else n
                               for (t, _), n in zip(f.parameters, names))
            emit("    try:")
            emit(f"        return {call}({passed}){compare}")
            emit("    except _ArgumentError:")
            quoted = "".join(f'"{n}", ' for n in shown).rstrip(" ")
            emit(f'        converted = _arguments("{function}", ({kinds}), ({quoted}), '
                 f"({', '.join(names)},))")
            emit(f"        return {call}(*converted){compare}")

        raw_names = [p for _, p in f.parameters]
        emit("")
        emit("")
        emit(f"def {f.name}({', '.join(raw_names + ['/']) if raw_names else ''}):")
        emit(f'    """{f.name}({signature}) -> {f.result}; see qvl.h."""')
        if f.parameters:
            body(f.name, c_call, raw_names, tuple(raw_names), "")
        else:
            emit(f"    return {c_call}()")

        names = [python_name(p) for _, p in f.parameters]
        order = python_order(f)
        typed = ", ".join(f"{names[i]}: {PYTHON_ANNOTATION[f.parameters[i][0]]}" for i in order)
        compare = " != 0" if f.result == "QvlBool" else ""
        emit("")
        emit("")
        emit(f"def {python_name(f.name)}({typed}) -> {PYTHON_ANNOTATION[f.result]}:")
        note = ""
        if order != list(range(len(f.parameters))):
            note = f" Python's order: {', '.join(names[i] for i in order)}."
        emit(f'    """{f.name}({signature}) -> {f.result}; see qvl.h.{note}"""')
        if f.parameters:
            body(python_name(f.name), py_call, names, tuple(names), compare)
        else:
            emit(f"    return {py_call}(){compare}")
    return "\n".join(out) + "\n"


# ------------------------------------------------------------------------------------------------
# Python over numpy arrays: bindings/python/_build/qvl_np_loops.c, bindings/python/qvl/_np_functions.py
# ------------------------------------------------------------------------------------------------
# Each C type's record shape in an array (the trailing axes of an operand), its C record type, and
# the numpy dtype of its arrays. A Mat4 is (4, 4) indexed [column][row], as it is stored.
NP_CORE_SHAPE = {
    "float": (),
    "int32_t": (),
    "QvlBool": (),
    "QvlVec2": (2,),
    "QvlVec3": (3,),
    "QvlVec4": (4,),
    "QvlQuaternion": (4,),
    "QvlMat4": (4, 4),
}
NP_DTYPE = dict({t: "float32" for t in NP_CORE_SHAPE}, int32_t="int32", QvlBool="bool")
# The most operands a function has (Orthographic: six parameters and the result).
NP_MAX_OPERANDS = 8


def np_loops_c(functions):
    for f in functions:
        for type_name in [f.result] + [t for t, _ in f.parameters]:
            if type_name not in NP_CORE_SHAPE:
                raise Failure(f"{LIST}: {f.name}: the type {type_name} has no array form")
        if len(f.parameters) + 1 > NP_MAX_OPERANDS:
            raise Failure(f"{LIST}: {f.name} has more operands than the loops take")
    out = []
    emit = out.append
    emit(f"/* Generated from {LIST} by tools/generate.py: do not edit.")
    emit("   Regenerate with: python3 tools/generate.py")
    emit("")
    emit("   The array loops of the Python package's qvl.np. For each function of the list,")
    emit("   qvl_np_<C name> walks broadcast arrays of its operands and calls the library's function")
    emit("   once per element, through the pointer it is given (the function of the library the")
    emit("   package loaded), so every element's bits are those of one call. The loops only move")
    emit("   bits: each float and integer is copied with memcpy, which no rounding mode, no")
    emit("   flush-to-zero and no signalling NaN changes, and nothing is computed on a value.")
    emit("")
    emit("   An operand is given by its first element's address and its strides in bytes: one per")
    emit("   axis of the broadcast shape (0 where it is broadcast), then one per axis of its record")
    emit("   (none for a scalar, one for a vector, two for a Mat4, column then row). Any stride")
    emit("   works, negative or unaligned. The result is the last operand; a truth value is")
    emit("   stored as one byte, 0 or 1 (numpy's bool).")
    emit("")
    emit("   The generator lays the file out in the project's style; clang-format is kept off it so")
    emit("   that no version of it can fail or rewrite a generated file. */")
    emit("// clang-format off")
    emit("")
    emit("#include <stddef.h>")
    emit("#include <stdint.h>")
    emit("#include <string.h>")
    emit("")
    emit("#include <qvl.h>")
    emit("")
    emit("#if defined(_WIN32)")
    emit("#  define QVL_NP_EXPORT __declspec(dllexport)")
    emit("#else")
    emit('#  define QVL_NP_EXPORT __attribute__((visibility("default")))')
    emit("#endif")
    emit("")
    emit(f"#define QVL_NP_MAX_OPERANDS {NP_MAX_OPERANDS}")
    emit("#define QVL_NP_MAX_AXES 64")
    emit("")
    emit("/* A library function, called through a pointer of its own type. */")
    emit("typedef void (*QvlNpFunction)(void);")
    emit("")
    emit("/* One call of a loop: the arrays, as the package passes them. */")
    emit("typedef struct QvlNpArrays {")
    emit("    QvlNpFunction Function;   /* the library's function */")
    emit("    int Axes;                 /* the number of broadcast axes, at most QVL_NP_MAX_AXES */")
    emit("    const ptrdiff_t *Shape;   /* the broadcast shape */")
    emit("    char *const *Data;        /* each operand's first element, the result's last */")
    emit("    const ptrdiff_t *Strides; /* per operand, Axes + 2: its axes', then its record's */")
    emit("} QvlNpArrays;")
    emit("")
    emit("/* One innermost run of Count elements, each operand advancing by its step. */")
    emit("typedef struct QvlNpRun {")
    emit("    QvlNpFunction Function;")
    emit("    ptrdiff_t Count;")
    emit("    char **Data;")
    emit("    const ptrdiff_t *Steps;")
    emit("    const ptrdiff_t *Record; /* per operand, its record's two strides */")
    emit("} QvlNpRun;")
    emit("")
    emit("/* Count floats from From, Stride bytes apart, into To. */")
    emit("static void LoadFloats(float *To, const char *From, int Count, ptrdiff_t Stride)")
    emit("{")
    emit("    if (Stride == (ptrdiff_t)sizeof(float)) {")
    emit("        memcpy(To, From, (size_t)Count * sizeof(float));")
    emit("        return;")
    emit("    }")
    emit("    for (int I = 0; I < Count; ++I)")
    emit("        memcpy(&To[I], From + I * Stride, sizeof(float));")
    emit("}")
    emit("")
    emit("/* Count floats from From to To, Stride bytes apart. */")
    emit("static void StoreFloats(char *To, const float *From, int Count, ptrdiff_t Stride)")
    emit("{")
    emit("    if (Stride == (ptrdiff_t)sizeof(float)) {")
    emit("        memcpy(To, From, (size_t)Count * sizeof(float));")
    emit("        return;")
    emit("    }")
    emit("    for (int I = 0; I < Count; ++I)")
    emit("        memcpy(To + I * Stride, &From[I], sizeof(float));")
    emit("}")
    emit("")
    emit("/* A matrix's 16 floats: column C, row R at From + C * Column + R * Row. */")
    emit("static void LoadMat4(QvlMat4 *To, const char *From, ptrdiff_t Column, ptrdiff_t Row)")
    emit("{")
    emit("    for (int C = 0; C < 4; ++C)")
    emit("        LoadFloats(To->Columns[C], From + C * Column, 4, Row);")
    emit("}")
    emit("")
    emit("/* A matrix's 16 floats stored at To + C * Column + R * Row. */")
    emit("static void StoreMat4(char *To, const QvlMat4 *From, ptrdiff_t Column, ptrdiff_t Row)")
    emit("{")
    emit("    for (int C = 0; C < 4; ++C)")
    emit("        StoreFloats(To + C * Column, From->Columns[C], 4, Row);")
    emit("}")
    emit("")
    emit("/* Runs Row over every innermost run of the arrays' broadcast shape (no axes: one")
    emit("   element); -1 for more operands or axes than the loops take. */")
    emit("static int Walk(void (*Row)(const QvlNpRun *), const QvlNpArrays *Arrays, int Operands)")
    emit("{")
    emit("    char *Pointers[QVL_NP_MAX_OPERANDS];")
    emit("    ptrdiff_t Steps[QVL_NP_MAX_OPERANDS], Records[2 * QVL_NP_MAX_OPERANDS];")
    emit("    ptrdiff_t Index[QVL_NP_MAX_AXES];")
    emit("    const int Axes = Arrays->Axes, Width = Arrays->Axes + 2;")
    emit("    const ptrdiff_t *Shape = Arrays->Shape, *Strides = Arrays->Strides;")
    emit("    if (Axes < 0 || Axes > QVL_NP_MAX_AXES)")
    emit("        return -1;")
    emit("    for (int A = 0; A < Axes; ++A) {")
    emit("        if (Shape[A] <= 0)")
    emit("            return 0;")
    emit("        Index[A] = 0;")
    emit("    }")
    emit("    for (int K = 0; K < Operands; ++K) {")
    emit("        Pointers[K] = Arrays->Data[K];")
    emit("        Steps[K] = Axes > 0 ? Strides[K * Width + Axes - 1] : 0;")
    emit("        Records[2 * K] = Strides[K * Width + Axes];")
    emit("        Records[2 * K + 1] = Strides[K * Width + Axes + 1];")
    emit("    }")
    emit("    QvlNpRun Run = {Arrays->Function, Axes > 0 ? Shape[Axes - 1] : 1, Pointers, Steps, Records};")
    emit("    for (;;) {")
    emit("        Row(&Run);")
    emit("        int A = Axes - 2;")
    emit("        for (; A >= 0; --A) {")
    emit("            for (int K = 0; K < Operands; ++K)")
    emit("                Pointers[K] += Strides[K * Width + A];")
    emit("            if (++Index[A] < Shape[A])")
    emit("                break;")
    emit("            for (int K = 0; K < Operands; ++K)")
    emit("                Pointers[K] -= Shape[A] * Strides[K * Width + A];")
    emit("            Index[A] = 0;")
    emit("        }")
    emit("        if (A < 0)")
    emit("            return 0;")
    emit("    }")
    emit("}")

    def load(c_type, variable, pointer, record):
        if c_type in ("float", "int32_t"):
            return f"memcpy(&{variable}, {pointer}, sizeof {variable});"
        if c_type == "QvlMat4":
            return f"LoadMat4(&{variable}, {pointer}, Record[{record}], Record[{record + 1}]);"
        count = NP_CORE_SHAPE[c_type][0]
        return f"LoadFloats(&{variable}.X, {pointer}, {count}, Record[{record}]);"

    def store(c_type, variable, pointer, record):
        if c_type == "float":
            return f"memcpy({pointer}, &{variable}, sizeof {variable});"
        if c_type == "QvlBool":
            return f"*(unsigned char *)({pointer}) = (unsigned char)({variable} != 0);"
        if c_type == "QvlMat4":
            return f"StoreMat4({pointer}, &{variable}, Record[{record}], Record[{record + 1}]);"
        count = NP_CORE_SHAPE[c_type][0]
        return f"StoreFloats({pointer}, &{variable}.X, {count}, Record[{record}]);"

    for f in functions:
        operands = len(f.parameters) + 1
        name = f.name[len("QVL_"):]
        signature = ", ".join(t for t, _ in f.parameters) or "void"
        emit("")
        comment = f"/* {declaration(f)} */"
        if len(comment) > 100:
            cut = comment.rindex(", ", 0, 100) + 1
            comment = comment[:cut] + "\n  " + comment[cut:]
        emit(comment)
        emit(f"typedef {f.result} {name}Call({signature});")
        emit("")
        emit(f"static void Row{name}(const QvlNpRun *Run)")
        emit("{")
        emit(f"    {name}Call *Call = ({name}Call *)Run->Function;")
        emit("    char **Data = Run->Data;")
        emit("    const ptrdiff_t *Steps = Run->Steps;")
        if any(NP_CORE_SHAPE[t] for t in [f.result] + [t for t, _ in f.parameters]):
            emit("    const ptrdiff_t *Record = Run->Record;")
        for t, p in f.parameters:
            emit(f"    {t} {p};")
        emit("    for (ptrdiff_t I = 0; I < Run->Count; ++I) {")
        # A broadcast operand (step 0) is loaded once per run: a matrix applied to every point.
        for k, (t, p) in enumerate(f.parameters):
            emit(f"        if (I == 0 || Steps[{k}] != 0)")
            emit(f"            {load(t, p, f'Data[{k}] + I * Steps[{k}]', 2 * k)}")
        arguments = ", ".join(p for _, p in f.parameters)
        emit(f"        {f.result} Result = Call({arguments});")
        last = operands - 1
        emit(f"        {store(f.result, 'Result', f'Data[{last}] + I * Steps[{last}]', 2 * last)}")
        emit("    }")
        emit("}")
        emit("")
        emit(f"QVL_NP_EXPORT int qvl_np_{f.name}(const QvlNpArrays *Arrays)")
        emit("{")
        emit(f"    return Walk(Row{name}, Arrays, {operands});")
        emit("}")
    emit("")
    emit("// clang-format on")
    return "\n".join(out) + "\n"


def np_functions(functions, titles):
    out = []
    emit = out.append
    emit(f"# Generated from {LIST} by tools/generate.py: do not edit.")
    emit("# Regenerate with: python3 tools/generate.py")
    emit('"""QVL\'s functions over numpy arrays of records: qvl.np.')
    emit("")
    emit("Each takes the parameters of its Python function (qvl.<name>), in the same order and")
    emit("with the same names, each an array whose trailing axes are one record (none for a")
    emit("scalar, (3,) for a Vec3, (4, 4) for a Mat4 indexed [column][row]) and whose leading")
    emit("axes broadcast with the others'; and out= and casting= (qvl._np.apply says what they")
    emit("do). One call of the compiled loop qvl_np_<C name> calls the library once per element.")
    emit('"""')
    emit("")
    emit("from ._np import apply as _apply, operation as _operation")
    emit("")
    emit("__all__ = [")
    for f in functions:
        emit(f'    "{python_name(f.name)}",')
    emit("]")
    family = None
    for f in functions:
        emit("")
        emit("")
        if f.family != family:
            family = f.family
            emit(f"# {titles[f.family]}")
            emit("")
        operands = ", ".join(f'("{t}", "{python_name(p)}")' for t, p in f.parameters)
        operands = f"({operands},)" if f.parameters else "()"
        emit(f'_{f.name} = _operation("{f.name}", "{python_name(f.name)}", "{f.result}", {operands})')
        names = [python_name(p) for _, p in f.parameters]
        order = python_order(f)
        shown = [names[i] for i in order]
        parameters = ", ".join(shown + ["*", "out=None", 'casting="safe"'])
        emit("")
        emit("")
        emit(f"def {python_name(f.name)}({parameters}):")
        signature = ", ".join(f"{t} {p}" for t, p in f.parameters)
        note = ""
        if order != list(range(len(f.parameters))):
            note = f" Python's order: {', '.join(shown)}."
        emit(f'    """{f.name}({signature}) -> {f.result}, per element; see qvl.h.{note}"""')
        passed = ", ".join(names) + ("," if len(names) == 1 else "")
        emit(f"    return _apply(_{f.name}, ({passed}), out, casting)")
    return "\n".join(out) + "\n"


# ------------------------------------------------------------------------------------------------
# Rust: bindings/rust/qvl-sys/src/functions.rs
# ------------------------------------------------------------------------------------------------
RUST_RECORDS = ("QvlBool", "QvlVec2", "QvlVec3", "QvlVec4", "QvlQuaternion", "QvlMat4")
RUST_SCALARS = {"float": "f32", "int32_t": "i32"}


def rust_type(c_type, in_macro):
    """The Rust type of a C type of the list: in the declarations, inside the crate; in the
    macro, whose expansion happens in other crates, the records named through $crate."""
    if c_type in RUST_SCALARS:
        return RUST_SCALARS[c_type]
    if c_type in RUST_RECORDS:
        return f"$crate::{c_type}" if in_macro else c_type
    raise Failure(f"{LIST}: no Rust type for the C type '{c_type}'")


RUST_MACRO_DOC = """\
/// Expands to `callback! { (Family, QVL_Name, Result, (Parameter: Type, ...)), ... }` with
/// every function of the list, in its order: the list itself, for code that needs one entry
/// per function (call tables, symbol checks). The records are named through this crate.
///
/// ```
/// macro_rules! names {
///     ($(($family:ident, $name:ident, $result:ty, ($($parameter:ident: $type:ty),*))),* $(,)?) => {
///         [$(stringify!($name)),*]
///     };
/// }
/// let names = qvl_sys::for_each_function!(names);
/// assert_eq!(names.len(), qvl_sys::FUNCTION_COUNT);
/// assert_eq!(names[0], "QVL_SinF");
/// ```
"""


def rust_functions(functions):
    declarations = []
    entries = []
    family = None
    for f in functions:
        if f.family != family:
            if family is not None:
                declarations.append("")
            declarations.append(f"    // {f.family}")
            family = f.family
        parameters = ", ".join(f"{p}: {rust_type(t, False)}" for t, p in f.parameters)
        macro_parameters = ", ".join(f"{p}: {rust_type(t, True)}" for t, p in f.parameters)
        declarations.append(f"    pub fn {f.name}({parameters}) -> {rust_type(f.result, False)};")
        entries.append(f"            ({f.family}, {f.name}, {rust_type(f.result, True)}, "
                       f"({macro_parameters})),")
    return (
        f"// The functions of {LIST}, in its order. Generated from the list by\n"
        "// tools/generate.py: change the list and run `python3 tools/generate.py` instead of\n"
        "// editing this file; the test generated_files_current fails while the two disagree.\n"
        "\n"
        "/// The number of exported functions.\n"
        f"pub const FUNCTION_COUNT: usize = {len(functions)};\n"
        "\n"
        'extern "C" {\n' + "\n".join(declarations) + "\n}\n"
        "\n" + RUST_MACRO_DOC + "#[macro_export]\n"
        "macro_rules! for_each_function {\n"
        "    ($callback:ident) => {\n"
        "        $callback! {\n" + "\n".join(entries) + "\n"
        "        }\n"
        "    };\n"
        "}\n")


# ------------------------------------------------------------------------------------------------
# JavaScript: bindings/js/lib/functions.js and bindings/js/qvl.d.ts
# ------------------------------------------------------------------------------------------------
# Every C type of the list: its size in 32-bit words, and what stands for it in the TypeScript
# declarations as an argument and as a result. A record travels as raw words through the
# module's memory; a float or an integer as a WebAssembly parameter or result.
JS_WORDS = {"float": 1, "int32_t": 1, "QvlBool": 1, "QvlVec2": 2, "QvlVec3": 3, "QvlVec4": 4,
            "QvlQuaternion": 4, "QvlMat4": 16}
JS_RECORDS = ("QvlVec2", "QvlVec3", "QvlVec4", "QvlQuaternion", "QvlMat4")
JS_ARGUMENT_TYPE = {"float": "number", "int32_t": "number", "QvlVec2": "Vec2Like",
                    "QvlVec3": "Vec3Like", "QvlVec4": "Vec4Like",
                    "QvlQuaternion": "QuaternionLike", "QvlMat4": "Mat4Like"}
JS_RESULT_TYPE = {"float": "number", "QvlBool": "boolean", "QvlVec2": "Vec2", "QvlVec3": "Vec3",
                  "QvlVec4": "Vec4", "QvlQuaternion": "Quaternion", "QvlMat4": "Mat4"}
# What an array form takes for each parameter, and what it writes into for each result.
JS_ARRAY_ARGUMENT_TYPE = {"float": "number | readonly [number] | FloatArray",
                          "int32_t": "number | readonly [number] | IntArray",
                          "QvlVec2": "FloatArray", "QvlVec3": "FloatArray",
                          "QvlVec4": "FloatArray", "QvlQuaternion": "FloatArray",
                          "QvlMat4": "FloatArray"}
JS_ARRAY_RESULT_TYPE = dict(dict.fromkeys(JS_RESULT_TYPE, "FloatArray"), QvlBool="BoolArray")
# The array forms' parameter kinds (lib/runtime.js): float words, integer words.
JS_KIND = {"float": "F", "int32_t": "I", "QvlVec2": "F", "QvlVec3": "F", "QvlVec4": "F",
           "QvlQuaternion": "F", "QvlMat4": "F"}
JS_RESERVED = {"break", "case", "catch", "class", "const", "continue", "debugger", "default",
               "delete", "do", "else", "enum", "export", "extends", "false", "finally", "for",
               "function", "if", "import", "in", "instanceof", "new", "null", "return", "super",
               "switch", "this", "throw", "true", "try", "typeof", "var", "void", "while",
               "with", "yield", "let", "static", "await", "arguments", "eval"}
# The array forms' loops in the module (bindings/js/src/arrays.c): qvl_array_QVL_<Name>.
JS_ARRAY_EXPORT = "qvl_array_"


def js_name(name):
    """The JavaScript name of a C function or parameter name: its Python name in lowerCamelCase.
    So QVL_AddVec3 is addVec3, QVL_MultiplyMat4ByVec4 multiplyMat4ByVec4, QVL_SinF sinF,
    QVL_RSquareRootF rsquareRootF, QVL_ToRadians toRadians; AspectRatio is aspectRatio."""
    first, *rest = python_name(name).rstrip("_").split("_")
    camel = first + "".join(part[:1].upper() + part[1:] for part in rest)
    return camel + "_" if camel in JS_RESERVED else camel


def js_line(head, items, tail, indent=""):
    """head + items joined by ", " + tail on one line when it fits in 100 columns, else the
    items on continuation lines, as many on each as fit."""
    line = f"{indent}{head}{', '.join(items)}{tail}"
    if len(line) <= 100:
        return [line]
    lines = [f"{indent}{head}".rstrip()]
    current = indent + "  "
    for k, item in enumerate(items):
        piece = item + ("," if k + 1 < len(items) else tail)
        if current.strip() and len(current) + 1 + len(piece) > 100:
            lines.append(current.rstrip())
            current = indent + "  "
        current += ("" if not current.strip() else " ") + piece
    lines.append(current.rstrip())
    return lines


def js_put(c_type):
    """The runtime's copy of a vector or a quaternion argument: put2, put3 or put4."""
    return f"put{JS_WORDS[c_type]}"


def js_check_types(functions):
    for f in functions:
        for type_name in [f.result] + [t for t, _ in f.parameters]:
            if type_name not in JS_WORDS:
                raise Failure(f"{LIST}: {f.name}: the type {type_name} has no JavaScript "
                              "counterpart")
    names = [js_name(f.name) for f in functions]
    for name in set(names):
        if names.count(name) > 1:
            raise Failure(f"{LIST}: two functions are named {name} in JavaScript")


def js_functions(functions, titles):
    js_check_types(functions)
    out = []
    emit = out.append
    emit(f"// Generated from {LIST} by tools/generate.py: do not edit.")
    emit("// Regenerate with: python3 tools/generate.py")
    emit("//")
    emit("// Each function makes one call into the module: records are copied into its memory as")
    emit("// raw words and the result copied out, floats and integers passed as parameters. The")
    emit("// names are the Python module functions' in lowerCamelCase, in the same order.")
    emit("")
    emit("import {")
    emit("  R, A0, A1, A2, notLoaded, onLoad, float, int32, arrayCall,")
    emit("  put, put2, put3, put4, into, into2, into3, into4, fresh, fresh2, fresh3, fresh4,")
    emit("} from './runtime.js';")
    emit("")
    emit("// The module's functions, bound once it is loaded.")
    for f in functions:
        emit(f"let {f.name} = notLoaded;")
        if f.parameters:
            emit(f"let {JS_ARRAY_EXPORT}{f.name} = notLoaded;")
    emit("")
    emit("onLoad((exports) => {")
    for f in functions:
        emit(f"  {f.name} = exports.{f.name};")
        if f.parameters:
            emit(f"  {JS_ARRAY_EXPORT}{f.name} = exports.{JS_ARRAY_EXPORT}{f.name};")
    emit("});")
    emit("")
    emit("/** The list in its order: [C name, JavaScript name, result type, [[type, parameter],")
    emit(" *  ...] in the library's order, the positions of the JavaScript parameters in it]. */")
    emit("export const FUNCTIONS = [")
    for f in functions:
        params = [f'["{t}", "{js_name(p)}"]' for t, p in f.parameters]
        order = ", ".join(str(i) for i in python_order(f))
        out.extend(js_line(f'["{f.name}", "{js_name(f.name)}", "{f.result}", [', params,
                           f"], [{order}]],", "  "))
    emit("];")
    emit("for (const entry of FUNCTIONS) {")
    emit("  entry[3].forEach(Object.freeze);")
    emit("  [entry[3], entry[4], entry].forEach(Object.freeze);")
    emit("}")
    emit("Object.freeze(FUNCTIONS);")
    family = None
    for f in functions:
        if f.family != family:
            family = f.family
            emit("")
            emit(f"// {titles[family]}")
        name = js_name(f.name)
        names = [js_name(p) for _, p in f.parameters]
        order = python_order(f)
        shown = [names[i] for i in order]
        signature = ", ".join(p for _, p in f.parameters)
        # Each record argument has its own slot in the module's memory, in the library's order.
        slot = {}
        for i, (t, _) in enumerate(f.parameters):
            if t in JS_RECORDS:
                slot[i] = len(slot)
        checks = []
        # The word offsets of the slots: the result's, R, and the record arguments', A0...
        call = ["R"] if f.result in JS_RECORDS else []
        for i, (t, _) in enumerate(f.parameters):
            n = names[i]
            if t in JS_RECORDS:
                checks.append(f"{js_put(t)}({n}, {slot[i]}, '{name}', '{n}');"
                              if JS_WORDS[t] < 16 else
                              f"put({n}, {JS_WORDS[t]}, {slot[i]}, '{name}', '{n}');")
                call.append(f"A{slot[i]}")
            elif t == "float":
                checks.append(f"float({n}, '{name}', '{n}');")
                call.append(n)
            else:
                checks.append(f"int32({n}, '{name}', '{n}');")
                call.append(n)

        def body(result_line):
            for c in checks:
                emit(f"  {c}")
            emit(f"  {result_line}")

        emit("")
        emit(f"/** {f.name}({signature}); see qvl.h. */")
        out.extend(js_line(f"export function {name}(", shown, ") {"))
        args = ", ".join(call)
        if f.result in JS_RECORDS:
            body(f"{f.name}({args});")
            words = JS_WORDS[f.result]
            emit(f"  return fresh{words}();" if words < 16 else f"  return fresh({words});")
        elif f.result == "QvlBool":
            body(f"return {f.name}({args}) !== 0;")
        else:
            body(f"return {f.name}({args});")
        emit("}")
        if f.result in JS_RECORDS:
            emit("")
            emit(f"/** {name}() written into out, which it returns. */")
            out.extend(js_line(f"export function {name}Into(", ["out"] + shown, ") {"))
            body(f"{f.name}({args});")
            words = JS_WORDS[f.result]
            emit(f"  return into{words}(out, '{name}Into');" if words < 16 else
                 f"  return into(out, {words}, '{name}Into');")
            emit("}")
        if f.parameters:
            layout = [f"['{names[i]}', {JS_WORDS[f.parameters[i][0]]}, "
                      f"'{JS_KIND[f.parameters[i][0]]}']" for i in range(len(names))]
            result_kind = "B" if f.result == "QvlBool" else "F"
            emit("")
            emit(f"/** {name}() over arrays of records into out, which it returns. */")
            out.extend(js_line(f"export function {name}Array(", ["out"] + shown, ") {"))
            out.extend(js_line("return arrayCall(", [f"{JS_ARRAY_EXPORT}{f.name}",
                                                    f"'{name}Array'", "out",
                                                    str(JS_WORDS[f.result]), f"'{result_kind}'",
                                                    f"[{', '.join(names)}]",
                                                    f"ARRAY_{f.name[4:]}"], ");", "  "))
            emit("}")
            out.extend(js_line(f"const ARRAY_{f.name[4:]} = [", layout, "];"))
    return "\n".join(out) + "\n"


def js_declarations(functions, titles):
    js_check_types(functions)
    out = []
    emit = out.append
    emit(f"// Generated from {LIST} by tools/generate.py: do not edit.")
    emit("")
    emit("/** A record as the functions return it: its floats, the raw words of the library. */")
    emit("export type Vec2 = Float32Array;")
    emit("export type Vec3 = Float32Array;")
    emit("export type Vec4 = Float32Array;")
    emit("/** X, Y, Z, W: the vector part, then the scalar part. */")
    emit("export type Quaternion = Float32Array;")
    emit("/** 16 floats, column by column (ready for gl.uniformMatrix4fv). */")
    emit("export type Mat4 = Float32Array;")
    emit("/** A record argument: a Float32Array (or a view of one) of the record's length, a")
    emit(" *  Uint32Array of its bit patterns, or an array of numbers (rounded to float). */")
    emit("export type RecordLike = Float32Array | Uint32Array | readonly number[];")
    for record in ("Vec2", "Vec3", "Vec4", "Quaternion", "Mat4"):
        emit(f"export type {record}Like = RecordLike;")
    emit("/** N floats of an array form, or their bit patterns. */")
    emit("export type FloatArray = Float32Array | Uint32Array;")
    emit("/** N integers of an array form. */")
    emit("export type IntArray = Int32Array | Uint32Array;")
    emit("/** N truth values of an array form, 1 or 0 each. */")
    emit("export type BoolArray = Int32Array | Uint32Array | Uint8Array;")
    emit("")
    emit("/** Loads the module; every function may be called once it has resolved. Each call")
    emit(" *  returns the same promise. */")
    emit("export function init(): Promise<void>;")
    emit("/** [C name, JavaScript name, result type, [[type, parameter], ...], JavaScript order]")
    emit(" *  of every function, in the list's order. */")
    emit("export const FUNCTIONS: ReadonlyArray<readonly [string, string, string,")
    emit("  ReadonlyArray<readonly [string, string]>, ReadonlyArray<number>]>;")
    family = None
    for f in functions:
        if f.family != family:
            family = f.family
            emit("")
            emit(f"// {titles[family]}")
        name = js_name(f.name)
        names = [js_name(p) for _, p in f.parameters]
        order = python_order(f)
        signature = ", ".join(p for _, p in f.parameters)
        typed = [f"{names[i]}: {JS_ARGUMENT_TYPE[f.parameters[i][0]]}" for i in order]
        emit(f"/** {f.name}({signature}); see qvl.h. */")
        out.extend(js_line(f"export function {name}(", typed,
                           f"): {JS_RESULT_TYPE[f.result]};"))
        if f.result in JS_RECORDS:
            out.extend(js_line(f"export function {name}Into<T extends FloatArray>(",
                               ["out: T"] + typed, "): T;"))
        if f.parameters:
            array_typed = [f"{names[i]}: {JS_ARRAY_ARGUMENT_TYPE[f.parameters[i][0]]}"
                           for i in order]
            out.extend(js_line(f"export function {name}Array"
                               f"<T extends {JS_ARRAY_RESULT_TYPE[f.result]}>(",
                               ["out: T"] + array_typed, "): T;"))
    return "\n".join(out) + "\n"


# ------------------------------------------------------------------------------------------------
# The fuzzer's seeds: tests/fuzz/corpus/
# ------------------------------------------------------------------------------------------------
# For every function, a handful of inputs in the fuzzer's format (tests/fuzz/fuzz_qvl.cpp: byte 0
# the function's index in the list, then the argument words, little-endian) built from special
# values, so that fuzzing starts at the edges where flags and NaNs arise. One file per function
# and pattern, named QVL_Name.pattern; a pattern that gives a function the same words as an
# earlier one is left out. The patterns:
#   ordinary   moderate values, different in every word;
#   zero       every word +0 (integers 0): zero divisors, zero lengths, 0 x 0;
#   inf-first  the first argument infinite (signs alternating), the others ordinary;
#   inf-last   the last argument infinite, the others ordinary;
#   nan        the first word a quiet NaN, the last a signalling one, the others ordinary;
#   tiny       2^-75 (whose square underflows to zero) and the smallest subnormal, alternating;
#   huge       2^64 (whose square overflows) and the largest float, alternating.
# Integers take ordinary small values, or INT32_MIN, INT32_MAX and 2^24 + 1 at the edges.
SEED_WORDS = {"float": 1, "int32_t": 1, "QvlVec2": 2, "QvlVec3": 3, "QvlVec4": 4,
              "QvlQuaternion": 4, "QvlMat4": 16}
SEED_ORDINARY = (
    0x3FC00000,  # 1.5
    0xBF400000,  # -0.75
    0x40000000,  # 2
    0x40500000,  # 3.25
    0xC0900000,  # -4.5
    0x3DCCCCCD,  # 0.1
    0x40A00000,  # 5
    0xC0C40000,  # -6.125
    0x3E99999A,  # 0.3
    0x40E00000,  # 7
    0xBF19999A,  # -0.6
    0x41080000,  # 8.5
    0x41100000,  # 9
    0xC1240000,  # -10.25
    0x3F333333,  # 0.7
    0x41400000,  # 12
    0x3F800000,  # 1
)
SEED_ORDINARY_INTS = (3, -2, 5, 7, 1, -1)
SEED_TINY = (0x1A000000, 0x00000001)  # 2^-75, the smallest subnormal
SEED_HUGE = (0x5F800000, 0x7F7FFFFF)  # 2^64, the largest float
SEED_EDGE_INTS = (0x80000000, 0x7FFFFFFF, 0x01000001)
SEED_PATTERNS = ("ordinary", "zero", "inf-first", "inf-last", "nan", "tiny", "huge")


def seed_words(function, pattern):
    """The words of one function's arguments under one pattern."""
    kinds = []
    for t, _ in function.parameters:
        if t not in SEED_WORDS:
            raise Failure(f"{LIST}: {function.name}: no seed words for the type {t}")
        kinds.append(t)
    total = sum(SEED_WORDS[t] for t in kinds)
    last = len(kinds) - 1
    words = []
    index = 0  # across all words, so that Left and Right differ
    for argument, kind in enumerate(kinds):
        is_int = kind == "int32_t"
        for word_in_argument in range(SEED_WORDS[kind]):
            if is_int:
                word = SEED_ORDINARY_INTS[index % len(SEED_ORDINARY_INTS)] & 0xFFFFFFFF
            else:
                word = SEED_ORDINARY[index % len(SEED_ORDINARY)]
            if pattern == "zero":
                word = 0
            elif pattern in ("inf-first", "inf-last"):
                if argument == (0 if pattern == "inf-first" else last):
                    if is_int:
                        word = 0x7FFFFFFF
                    else:
                        word = 0x7F800000 if word_in_argument % 2 == 0 else 0xFF800000
            elif pattern == "nan":
                if not is_int and index == 0:
                    word = 0x7FC00000
                elif not is_int and index + 1 == total:
                    word = 0x7FA00000
                elif is_int:
                    word = SEED_EDGE_INTS[0]
            elif pattern == "tiny":
                word = (SEED_EDGE_INTS[index % len(SEED_EDGE_INTS)] if is_int
                        else SEED_TINY[index % len(SEED_TINY)])
            elif pattern == "huge":
                word = (SEED_EDGE_INTS[(index + 1) % len(SEED_EDGE_INTS)] if is_int
                        else SEED_HUGE[index % len(SEED_HUGE)])
            words.append(word)
            index += 1
    return tuple(words)


def fuzz_seeds(functions):
    """{file name: bytes} of the seed corpus."""
    if len(functions) > 256:
        raise Failure(f"{LIST}: the fuzzer's inputs name a function in one byte, so at most 256")
    seeds = {}
    for index, f in enumerate(functions):
        written = set()
        for pattern in SEED_PATTERNS:
            words = seed_words(f, pattern)
            if words in written:
                continue
            written.add(words)
            seeds[f"{f.name}.{pattern}"] = bytes([index]) + b"".join(
                w.to_bytes(4, "little") for w in words)
    return seeds


# ------------------------------------------------------------------------------------------------
# docs/bindings.md: every function's name and argument order in each binding
# ------------------------------------------------------------------------------------------------
# Each binding's forms of a function, with its parameter names in its order; several forms
# separated by "; ". The arithmetic of vectors, matrices and quaternions is by operators, whose
# forms BINDING_OPERATORS derives from the C name; every other function is in BINDING_FORMS as
# (C++, Python beside its module function, Rust). The Python module function itself is derived
# from PYTHON_PARAMETER_ORDER and python_name(), as _functions.py is.
BINDING_FORMS = {
    "QVL_SinF": ("qvl::sin(angle)", "", "qvl::sin(angle)"),
    "QVL_CosF": ("qvl::cos(angle)", "", "qvl::cos(angle)"),
    "QVL_TanF": ("qvl::tan(angle)", "", "qvl::tan(angle)"),
    "QVL_ACosF": ("qvl::acos(value)", "", "qvl::acos(value)"),
    "QVL_ATanF": ("qvl::atan(value)", "", "qvl::atan(value)"),
    "QVL_ExpF": ("qvl::exp(value)", "", "qvl::exp(value)"),
    "QVL_LogF": ("qvl::log(value)", "", "qvl::log(value)"),
    "QVL_ToRadians": ("qvl::radians(degrees)", "", "qvl::to_radians(degrees)"),
    "QVL_SquareRootF": ("qvl::sqrt(value)", "", "qvl::sqrt(value)"),
    "QVL_RSquareRootF": ("qvl::rsqrt(value)", "", "qvl::rsqrt(value)"),
    "QVL_Power": ("qvl::pow(base, exponent)", "", "qvl::power(base, exponent)"),
    "QVL_PowerF": ("qvl::pow(base, exponent)", "", "qvl::powerf(base, exponent)"),
    "QVL_Lerp": ("qvl::lerp(a, b, t)", "", "qvl::lerp(a, b, time)"),
    "QVL_Clamp": ("qvl::clamp(value, lo, hi)", "", "qvl::clamp(value, lo, hi)"),
    "QVL_Vec2": ("qvl::vec2(x, y)", "", "Vec2::new(x, y)"),
    "QVL_Vec2i": ("qvl::vec2(x, y)", "Vec2.from_ints(x, y)", "Vec2::from_i32(x, y)"),
    "QVL_Vec3": ("qvl::vec3(x, y, z)", "", "Vec3::new(x, y, z)"),
    "QVL_Vec3i": ("qvl::vec3(x, y, z)", "Vec3.from_ints(x, y, z)", "Vec3::from_i32(x, y, z)"),
    "QVL_Vec4": ("qvl::vec4(x, y, z, w)", "", "Vec4::new(x, y, z, w)"),
    "QVL_Vec4i": ("qvl::vec4(x, y, z, w)", "Vec4.from_ints(x, y, z, w)",
                  "Vec4::from_i32(x, y, z, w)"),
    "QVL_Vec4v": ("qvl::vec4(xyz, w)", "Vec4.from_vec3(vector, w)", "Vec4::from_vec3(vector, w)"),
    "QVL_Cross": ("qvl::cross(left, right)", "left.cross(right)", "left.cross(right)"),
    "QVL_Mat4": ("qvl::mat4()", "Mat4.zero()", "Mat4::zero()"),
    "QVL_Mat4d": ("qvl::mat4(diagonal)", "Mat4.diagonal(value); Mat4.identity()",
                  "Mat4::diagonal(diagonal); Mat4::identity()"),
    "QVL_Transpose": ("qvl::transpose(matrix)", "matrix.transposed()", "matrix.transpose()"),
    "QVL_Orthographic": ("qvl::orthographic(left, right, bottom, top, near_plane, far_plane)", "",
                         "Mat4::orthographic(left, right, bottom, top, near, far)"),
    "QVL_Perspective": ("qvl::perspective(fov_degrees, aspect_ratio, near_plane, far_plane)", "",
                        "Mat4::perspective(fov, aspect_ratio, near, far)"),
    "QVL_Translate": ("qvl::translate(translation)", "", "Mat4::translate(translation)"),
    "QVL_Rotate": ("qvl::rotate(angle_degrees, axis)", "", "Mat4::rotate(angle, axis)"),
    "QVL_Scale": ("qvl::scale(factors)", "", "Mat4::scale(scale)"),
    "QVL_LookAt": ("qvl::look_at(eye, center, up)", "", "Mat4::look_at(eye, center, up)"),
    "QVL_Quaternion": ("qvl::quaternion(x, y, z, w)", "", "Quaternion::new(x, y, z, w)"),
    "QVL_QuaternionV4": ("qvl::quaternion(vector)", "Quaternion.from_vec4(vector)",
                         "Quaternion::from_vec4(vector); Quaternion::from(vector)"),
    "QVL_DotQuaternion": ("qvl::dot(left, right)", "left.dot(right)", "left.dot(right)"),
    "QVL_InverseQuaternion": ("qvl::inverse(value)", "left.inverse()", "left.inverse()"),
    "QVL_NormalizeQuaternion": ("qvl::normalize(value)", "left.normalized()", "left.normalize()"),
    "QVL_NLerp": ("qvl::nlerp(left, right, t)", "left.nlerp(right, time)",
                  "qvl::nlerp(a, b, time); a.nlerp(b, time)"),
    "QVL_Slerp": ("qvl::slerp(left, right, t)", "left.slerp(right, time)",
                  "qvl::slerp(a, b, time); a.slerp(b, time)"),
    "QVL_QuaternionToMat4": ("qvl::to_mat4(value)", "left.to_mat4()", "left.to_mat4()"),
    "QVL_QuaternionFromAxisAngle": ("qvl::from_axis_angle(axis, angle_radians)",
                                    "Quaternion.from_axis_angle(axis, angle)",
                                    "Quaternion::from_axis_angle(axis, angle)"),
}
# The vectors' functions of one argument or two, named by the method all three bindings share
# (C++ as a function of the vector, Python's normalize as normalized).
BINDING_VECTOR_METHODS = {
    "Dot": ("dot", "dot", "dot"),
    "LengthSquared": ("length_squared", "length_squared", "length_squared"),
    "Length": ("length", "length", "length"),
    "Normalize": ("normalize", "normalized", "normalize"),
}
VECTOR_METHOD = re.compile(r"QVL_(Dot|LengthSquared|Length|Normalize)Vec[234]$")
OPERATOR = re.compile(r"QVL_(Add|Subtract|Multiply|Divide|Equals)(Vec[234]|Mat4|Quaternion)"
                      r"(f|F|ByVec4)?$")
OPERATOR_SYMBOLS = {"Add": "+", "Subtract": "-", "Multiply": "*", "Divide": "/"}


def binding_operators(function):
    """(C++, Python, Rust) forms of an arithmetic operator's function, or None."""
    match = OPERATOR.match(function.name)
    if not match:
        return None
    operation, record, suffix = match.groups()
    left, right = (python_name(p) for _, p in function.parameters)
    if operation == "Equals":
        both = f"{left} == {right}; {left} != {right}"
        return both, both, both
    symbol = OPERATOR_SYMBOLS[operation]
    plain = f"{left} {symbol} {right}"
    assigning = "" if suffix == "ByVec4" else f"; {left} {symbol}= {right}"
    cpp = rust = plain + assigning
    python = plain
    if record == "Mat4" and operation == "Multiply" and not suffix:
        python = f"{left} @ {right}"
    elif suffix == "ByVec4":
        python = f"{left} @ {right}"
    if operation == "Multiply" and suffix in ("f", "F"):
        # The product by a float reads either way round in Python and Rust: the same call.
        python += f"; {right} * {left}"
        rust += f"; {right} * {left}"
    return cpp, python, rust


def binding_forms(function):
    """(C++, Python, Rust) of one function: each a string of forms separated by "; "."""
    order = python_order(function)
    names = [python_name(p) for _, p in function.parameters]
    module = f"qvl.{python_name(function.name)}({', '.join(names[i] for i in order)})"
    if function.name in BINDING_FORMS:
        cpp, python, rust = BINDING_FORMS[function.name]
        return cpp, "; ".join(f for f in (module, python) if f), rust
    operators = binding_operators(function)
    if operators:
        cpp, python, rust = operators
        return cpp, f"{module}; {python}", rust
    match = VECTOR_METHOD.match(function.name)
    if match:
        cpp, python, rust = BINDING_VECTOR_METHODS[match.group(1)]
        receiver = names[0]
        rest = ", ".join(names[1:])
        return (f"qvl::{cpp}({', '.join(names)})", f"{module}; {receiver}.{python}({rest})",
                f"{receiver}.{rust}({rest})")
    raise Failure(f"tools/generate.py: no binding forms for {function.name} (BINDING_FORMS)")


def bindings_md(functions, titles):
    def cell(forms):
        return "<br>".join(f"`{form}`" for form in forms.split("; "))

    lines = [
        f"<!-- Generated from {LIST} and the bindings' tables in tools/generate.py: do not "
        "edit. -->",
        "# The functions in each binding",
        "",
        "Every function of `qvl.h` under its name in each binding, with the parameters in the",
        "order that binding takes them. C++ is `qvl.hpp` (namespace `qvl`), Python the `qvl`",
        "package (its module function first, then the methods and operators that make the same",
        "call), Rust the `qvl` crate and JavaScript the `qvl` npm package of `bindings/js`, whose",
        "functions that return a record also come as `fInto(out, ...)`, and all with parameters",
        "as `fArray(out, ...)` over arrays of records. The raw layers, `qvl.raw` in Python and",
        "`qvl-sys` in Rust, keep the C names and order. Only interpolation and clamping take",
        "another order than C's, the one each language's own functions take: `lerp(a, b, t)`,",
        "`slerp(a, b, t)`, `nlerp(a, b, t)` and `clamp(value, lo, hi)`, alike in all four; the",
        "test `cross_binding` calls every function through C++, Python and Rust and compares the",
        "bits, and the JavaScript package's tests replay the corpus through its functions.",
        "Python's `qvl.np` has each module function over whole numpy arrays, under the same name",
        "and with the same parameters in the same order.",
    ]
    family = None
    for f in functions:
        if f.family != family:
            family = f.family
            lines += ["", f"## {titles[family]}", "",
                      "| C | C++ | Python | Rust | JavaScript |", "|---|---|---|---|---|"]
        parameters = ", ".join(p for _, p in f.parameters)
        cpp, python, rust = binding_forms(f)
        js_parameters = [js_name(p) for _, p in f.parameters]
        javascript = (f"qvl.{js_name(f.name)}"
                      f"({', '.join(js_parameters[i] for i in python_order(f))})")
        lines.append(f"| `{f.name}({parameters})` | {cell(cpp)} | {cell(python)} | "
                     f"{cell(rust)} | {cell(javascript)} |")
    return "\n".join(lines) + "\n"


# ------------------------------------------------------------------------------------------------
# The cross-binding test's calls: tests/bindings/calls.txt
# ------------------------------------------------------------------------------------------------
# A few calls of every function, which tests/bindings runs through the C functions, qvl.hpp, the
# Python package and the Rust crate. They test names and argument orders, not the arithmetic
# (the corpus replays do that), so the values are moderate and every argument word differs from
# the others: an argument passed in another's place changes the result. One line per call: the
# C name, then the argument words in the library's order, in hex.
CALLS_SEED = 23
CALLS_PER_FUNCTION = 3
# Calls of the functions whose bindings take another order, where random values could hide a
# swap (an interpolation between quaternions far from unit length is NaN): as the issue put them,
# in the bindings' order clamp(5, 0, 1), lerp(1, 10, 0.25), and slerp and nlerp of two different
# unit quaternions at 0.25. Written here in the library's order.
CALLS_CHOSEN = (
    ("QVL_Clamp", (0.0, 5.0, 1.0)),       # clamp(5, 0, 1) = 1
    ("QVL_Clamp", (-1.0, -3.0, 2.0)),     # clamp(-3, -1, 2) = -1
    ("QVL_Clamp", (-1.0, 0.5, 2.0)),      # clamp(0.5, -1, 2) = 0.5
    ("QVL_Lerp", (1.0, 0.25, 10.0)),      # lerp(1, 10, 0.25) = 3.25
    ("QVL_Lerp", (-2.0, 0.75, 6.0)),      # lerp(-2, 6, 0.75)
    ("QVL_Slerp", ((0.0, 0.0, 0.0, 1.0), 0.25, (0.0, 0.6, 0.0, 0.8))),
    ("QVL_Slerp", ((0.5, 0.5, 0.5, 0.5), 0.25, (0.0, 0.0, 0.6, 0.8))),
    ("QVL_NLerp", ((0.0, 0.0, 0.0, 1.0), 0.25, (0.0, 0.6, 0.0, 0.8))),
    ("QVL_NLerp", ((0.5, 0.5, 0.5, 0.5), 0.25, (0.0, 0.0, 0.6, 0.8))),
)


def float_bits(value):
    return struct.unpack("<I", struct.pack("<f", value))[0]


def calls_txt(functions):
    by_name = {f.name: f for f in functions}
    rng = random.Random(CALLS_SEED)

    def words_of(value):
        if isinstance(value, tuple):
            return [w for v in value for w in words_of(v)]
        return [float_bits(value)]

    def random_words(function):
        words = []
        for t, _ in function.parameters:
            for _ in range(SEED_WORDS[t]):
                while True:
                    if t == "int32_t":
                        word = rng.randint(-1000, 1000) & 0xFFFFFFFF
                    else:
                        # Hundredths from 0.13 to 16, either sign.
                        word = float_bits(rng.choice((1, -1)) * rng.randint(13, 1600) / 100)
                    if word not in words:
                        break
                words.append(word)
        return words

    lines = [f"# Generated from {LIST} by tools/generate.py: do not edit.",
             "# The cross-binding test's calls: the C name, then the argument words in the",
             "# library's order (hex)."]
    for name, arguments in CALLS_CHOSEN:
        function = by_name[name]
        words = words_of(tuple(arguments))
        if len(words) != sum(SEED_WORDS[t] for t, _ in function.parameters):
            raise Failure(f"tools/generate.py: the chosen call of {name} has the wrong words")
        lines.append(" ".join([name] + [f"{w:08X}" for w in words]))
    for f in functions:
        for _ in range(CALLS_PER_FUNCTION):
            lines.append(" ".join([f.name] + [f"{w:08X}" for w in random_words(f)]))
    return "\n".join(lines) + "\n"


# ------------------------------------------------------------------------------------------------
# README.md: the API index
# ------------------------------------------------------------------------------------------------
README_BEGIN = "<!-- generated by tools/generate.py: API index -->"
README_END = "<!-- end of generated API index -->"
# What each family's functions do, for the index's last column.
FAMILY_SUMMARIES = {
    "Scalar": "sine, cosine, tangent, arc cosine, arc tangent, exponential and logarithm (the "
              "platform's C library functions, or with `QVL_BUILTIN_MATH` the library's own, "
              "correctly rounded), the IEEE square root and its reciprocal, powers, degrees to "
              "radians, interpolation, clamping",
    "VectorConstructors": "records from floats (bits copied), from integers, a `QvlVec4` from a "
                          "`QvlVec3` and W",
    "VectorArithmetic": "per component, by a vector or by a float; IEEE equality of every "
                        "component",
    "VectorGeometry": "sums left to right from X; normalisation by one rounded reciprocal, zero "
                      "guarded",
    "MatrixArithmetic": "zero and diagonal matrices, element-wise operations, products, "
                        "transpose",
    "Projections": "depth −1 at the near plane and +1 at the far; `Perspective` takes degrees "
                   "across X",
    "Transforms": "translation, rotation by degrees about an axis, scaling, the look-at view "
                  "matrix",
    "QuaternionArithmetic": "construction, the Hamilton product (Right acts first), inverse, "
                            "normalisation (no guard)",
    "QuaternionInterpolation": "interpolation without the shorter-arc choice, to a rotation "
                               "matrix, from an axis and radians",
}
NUMBER_WORDS = ("no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                "ten", "eleven", "twelve")
SIZED = re.compile(r"(.*Vec)([234])(\w*)$")


def index_names(names):
    """The names without QVL_, each run of Vec2, Vec3 and Vec4 versions in a row written once:
    AddVec2, AddVec3, AddVec4 as AddVec2/3/4, MultiplyVec2f, ... as MultiplyVec2f/3f/4f."""
    short = [name[len("QVL_"):] for name in names]
    out = []
    i = 0
    while i < len(short):
        match = SIZED.match(short[i])
        if match and match.group(2) == "2" and i + 2 < len(short):
            stem, suffix = match.group(1), match.group(3)
            if short[i + 1] == f"{stem}3{suffix}" and short[i + 2] == f"{stem}4{suffix}":
                out.append(f"`{stem}2{suffix}/3{suffix}/4{suffix}`")
                i += 3
                continue
        out.append(f"`{short[i]}`")
        i += 1
    return out


def api_index(functions, titles):
    for family in titles:
        if family not in FAMILY_SUMMARIES:
            raise Failure(f"tools/generate.py: no summary of the family {family} for the index")
    families = list(titles)
    count = NUMBER_WORDS[len(families)] if len(families) < len(NUMBER_WORDS) else len(families)
    lines = [
        README_BEGIN,
        f"The {len(functions)} functions in {count} families (names without the `QVL_` prefix; "
        "`2/3/4` stands for the",
        "`Vec2`, `Vec3` and `Vec4` versions). Every function's formula, to the order of its sums, "
        "is in",
        "the reference that `cmake --workflow --preset docs` writes to "
        "`build/docs/html/index.html`, and",
        "in the comments of [include/qvl.h](include/qvl.h), which declares them in this order.",
        "",
        "| Family | Functions | What they do |",
        "|---|---|---|",
    ]
    for family in families:
        names = [f.name for f in functions if f.family == family]
        lines.append(f"| {titles[family]} | {' '.join(index_names(names))} | "
                     f"{FAMILY_SUMMARIES[family]} |")
    lines.append(README_END)
    return "\n".join(lines)


def readme(current, functions, titles):
    begin = current.find(README_BEGIN + "\n")
    end = current.find(README_END + "\n")
    if begin < 0 or end < begin:
        raise Failure(f"README.md: the API index must stand between the lines\n  {README_BEGIN}\n"
                      f"  {README_END}")
    return current[:begin] + api_index(functions, titles) + current[end + len(README_END):]


# ------------------------------------------------------------------------------------------------
# Everything
# ------------------------------------------------------------------------------------------------
def builtin_math_tables():
    sys.path.insert(0, str(ROOT / "tools"))
    try:
        import builtin_math
    except ModuleNotFoundError as error:
        if error.name != "mpmath":
            raise
        raise Failure("src/builtin-math/tables.h: its constants are computed with the Python "
                      "module mpmath, which is not installed (Debian: python3-mpmath)")
    return builtin_math.tables_h()


def matrix_module():
    """tools/generate/matrix.py, loaded from its path."""
    path = ROOT / "tools" / "generate" / "matrix.py"
    spec = importlib.util.spec_from_file_location("qvl_generate_matrix", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def outputs():
    """{path: text or bytes} for the files, {directory: {name: bytes}} for the seed corpus, and
    the failures met (a missing tool fails the run, after everything else is done)."""
    functions, titles = read_list(ROOT / LIST)
    files = {
        "tests/abi/exports.txt": exports_txt(functions),
        "tests/api/declarations.txt": declarations_txt(functions),
        "bindings/python/qvl/_functions.py": python_functions(functions, titles),
        "bindings/python/qvl/_np_functions.py": np_functions(functions, titles),
        "bindings/python/_build/qvl_np_loops.c": np_loops_c(functions),
        "bindings/rust/qvl-sys/src/functions.rs": rust_functions(functions),
        "bindings/js/lib/functions.js": js_functions(functions, titles),
        "bindings/js/qvl.d.ts": js_declarations(functions, titles),
        "tests/bindings/calls.txt": calls_txt(functions),
        "docs/bindings.md": bindings_md(functions, titles),
        "README.md": readme((ROOT / "README.md").read_text(encoding="utf-8"), functions, titles),
    }
    failures = []
    try:
        files["src/builtin-math/tables.h"] = builtin_math_tables()
    except Failure as failure:
        failures.append(str(failure))
    files.update(matrix_module().outputs(ROOT))
    directories = {"tests/fuzz/corpus": fuzz_seeds(functions)}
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


def write_all(root, files, directories):
    """Writes everything under root, and removes the files of the generated directories that
    are not generated; the paths written or removed."""
    changed = [p for p, content in files.items() if write(root / p, content)]
    for directory, members in directories.items():
        for name, content in members.items():
            if write(root / directory / name, content):
                changed.append(f"{directory}/{name}")
        for stale in sorted((root / directory).iterdir()):
            if stale.name not in members:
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
    for directory, members in directories.items():
        for name in members:
            compare(f"{directory}/{name}")
        if (ROOT / directory).is_dir():
            for extra in sorted((ROOT / directory).iterdir()):
                if extra.name not in members:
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

    total = len(files) + sum(len(members) for members in directories.values())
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
