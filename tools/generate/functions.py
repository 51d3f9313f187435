"""The one list of functions, src/qvl-functions.def, as the generator reads it; the one table
of its C types and what stands for each in every binding; and the names each binding gives a
function or a parameter. Every output module takes what it needs from here."""

import collections
import keyword
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
LIST = "src/qvl-functions.def"
FIX = "python3 tools/generate.py (or: cmake --build --preset test --target regenerate)"
# Where the steps to add a function are listed: every message about a missing one points there.
CHECKLIST = "HACKING.md, \"Adding a function\""


class Failure(Exception):
    pass


# ------------------------------------------------------------------------------------------------
# The C types of the list
# ------------------------------------------------------------------------------------------------
# For each: its size in 32-bit words (a record travels as its raw words: the fuzzer's inputs, the
# cross-binding calls, the JavaScript module's memory, the numpy loops' element count); its
# ctypes type and Python annotation; its Rust type (None: the record of the same name in
# qvl-sys); and what stands for it in the TypeScript declarations as an argument and a result,
# and in an array form as an argument and a result (None where the type is never one).
Type = collections.namedtuple(
    "Type", "words ctypes annotation rust ts_argument ts_result ts_array_argument ts_array_result")
TYPES = {
    "float": Type(1, "c_float", "float", "f32", "number", "number",
                  "number | readonly [number] | FloatArray", "FloatArray"),
    "int32_t": Type(1, "c_int32", "int", "i32", "number", None,
                    "number | readonly [number] | IntArray", None),
    "QvlBool": Type(1, "c_int32", "bool", None, None, "boolean", None, "BoolArray"),
    "QvlVec2": Type(2, "Vec2", "Vec2", None, "Vec2Like", "Vec2", "FloatArray", "FloatArray"),
    "QvlVec3": Type(3, "Vec3", "Vec3", None, "Vec3Like", "Vec3", "FloatArray", "FloatArray"),
    "QvlVec4": Type(4, "Vec4", "Vec4", None, "Vec4Like", "Vec4", "FloatArray", "FloatArray"),
    "QvlQuaternion": Type(4, "Quaternion", "Quaternion", None, "QuaternionLike", "Quaternion",
                          "FloatArray", "FloatArray"),
    "QvlMat4": Type(16, "Mat4", "Mat4", None, "Mat4Like", "Mat4", "FloatArray", "FloatArray"),
}


def is_record(c_type):
    """A vector, quaternion or matrix: more than one word."""
    return TYPES[c_type].words > 1


# ------------------------------------------------------------------------------------------------
# The list
# ------------------------------------------------------------------------------------------------
class Function:
    def __init__(self, family, result, name, parameters, tags=()):
        self.family = family
        self.result = result
        self.name = name
        self.parameters = parameters  # [(type, parameter), ...]
        self.tags = frozenset(tags)   # the words of the entry's trailing /* ... */

    @property
    def uses_math(self):
        """Whether it computes with the sine ... logarithm (the platform's or the built-in)."""
        return "math" in self.tags

    @property
    def copied(self):
        """Whether every component of its result is a copy (tagged /* copied */)."""
        return "copied" in self.tags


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
# The words an entry's trailing comment may hold: its columns that the compiler does not read.
TAGS = {
    "math": "computes with the math functions (sin, cos, tan, acos, atan, exp, log)",
    "copied": "every component of its result is a copy of an argument's or a constant: the "
              "conformance tests hold even a NaN to its exact bits (without it, the result is "
              "computed, and a NaN the arithmetic makes matches any NaN)",
    "nopeer": "has no row in the peer table of GLM and cglm equivalents (tests/peers/peers.cpp)",
}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
ENTRY = re.compile(r"QVL_FUNCTION(\d+)\(([^()]*)\)\s*(?:/\*([^*]*)\*/)?\s*$")
TITLE = re.compile(r"/\* (.+) \*/$")


def read_list(path):
    """The list's functions in order, and each family's title. Every line that begins with
    QVL_FUNCTION must be an entry QVL_FUNCTION<n>(Family, Result, Name, Type1, Parameter1, ...)
    of single identifiers, optionally followed by a comment of tags (/* math */); a slip stops
    the generator rather than drop a function."""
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
            raise Failure(f"{where}: not of the form QVL_FUNCTION<n>(Family, Result, Name, ...)"
                          " /* tags */")
        arity = int(match.group(1))
        fields = [field.strip() for field in match.group(2).split(",")]
        tags = (match.group(3) or "").split()
        for tag in tags:
            if tag not in TAGS:
                raise Failure(f"{where}: the tag '{tag}' is not one of "
                              + "; ".join(f"{t} ({what})" for t, what in TAGS.items()))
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
        for type_name in [result] + fields[3::2]:
            if type_name not in TYPES:
                raise Failure(f"{where}: {name}: the type {type_name} is not one of the list's "
                              "types (TYPES in tools/generate/functions.py)")
        if not functions or functions[-1].family != family:
            if family in titles:
                raise Failure(f"{where}: the functions of {family} are not all together")
            if title is None:
                raise Failure(f"{where}: no /* title */ line before the family {family}")
            titles[family] = title
        title = None
        functions.append(Function(family, result, name, list(zip(fields[3::2], fields[4::2])),
                                  tags))
    order = [family for family in FAMILIES if family in titles]
    if list(titles) != order:
        raise Failure(f"{LIST}: the families must come in the order {', '.join(FAMILIES)}")
    if not functions:
        raise Failure(f"{LIST}: no QVL_FUNCTION entries")
    return functions, titles


def aligned(head, items, tail, width=100):
    """head item, item, ...tail as clang-format lays out a declaration too long for one line:
    the items packed after the opening parenthesis that ends head, each further line aligned
    under the first item. A list of lines."""
    lines = []
    current = head
    indent = " " * len(head)
    for i, item in enumerate(items):
        piece = item + (tail if i == len(items) - 1 else ",")
        if current not in (head, indent) and len(current) + 1 + len(piece) > width:
            lines.append(current)
            current = indent
        current += ("" if current in (head, indent) else " ") + piece
    lines.append(current if items else head + tail)
    return lines


def declaration(function):
    """Result Name(Type Parameter, ...), spaced as the header writes it."""
    parameters = ", ".join(f"{t} {p}" for t, p in function.parameters) or "void"
    return f"{function.result} {function.name}({parameters})"


# ------------------------------------------------------------------------------------------------
# Names and parameter orders in the bindings
# ------------------------------------------------------------------------------------------------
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


JS_RESERVED = {"break", "case", "catch", "class", "const", "continue", "debugger", "default",
               "delete", "do", "else", "enum", "export", "extends", "false", "finally", "for",
               "function", "if", "import", "in", "instanceof", "new", "null", "return", "super",
               "switch", "this", "throw", "true", "try", "typeof", "var", "void", "while",
               "with", "yield", "let", "static", "await", "arguments", "eval"}


def js_name(name):
    """The JavaScript name of a C function or parameter name: its Python name in lowerCamelCase.
    So QVL_AddVec3 is addVec3, QVL_MultiplyMat4ByVec4 multiplyMat4ByVec4, QVL_SinF sinF,
    QVL_RSquareRootF rsquareRootF, QVL_ToRadians toRadians; AspectRatio is aspectRatio."""
    first, *rest = python_name(name).rstrip("_").split("_")
    camel = first + "".join(part[:1].upper() + part[1:] for part in rest)
    return camel + "_" if camel in JS_RESERVED else camel


def unique_names(functions, namer, language):
    names = [namer(f.name) for f in functions]
    for name in set(names):
        if names.count(name) > 1:
            raise Failure(f"{LIST}: two functions are named {name} in {language}")


class MissingTool(Failure):
    """A tool the generator needs is not installed: the run goes on with the other outputs and
    fails at the end."""


def read(root, path):
    return (root / path).read_text(encoding="utf-8")
