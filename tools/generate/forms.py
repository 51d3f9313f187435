"""The bindings' forms of every function, the one table behind the C++, Python and Rust
columns of docs/bindings.md; from its C++ column, tests/cpp/forms.h, so that the compiler holds
every C++ form to qvl.hpp; and a check that each Rust form names a function that
bindings/rust/qvl/src/lib.rs defines."""

import re

from .functions import CHECKLIST, LIST, Failure, python_name, python_order, read, read_list

# Each binding's forms of a function, with its parameter names in its order; several forms
# separated by "; ". A parameter is named as in Python: the C parameter's python_name() (so
# tests/cpp/forms.h can put each C++ form's arguments in their places). The arithmetic of
# vectors, matrices and quaternions is by operators, whose forms binding_operators() derives from
# the C name; the vectors' methods by BINDING_VECTOR_METHODS; other functions with forms of their
# own are in BINDING_FORMS as (C++, Python beside its module function, Rust). A function in none
# of them has the default form qvl::snake_name(...) in C++ and Rust (default_forms()), which the
# generator writes into qvl.hpp and lib.rs. The Python module function itself is derived from PYTHON_PARAMETER_ORDER and
# python_name(), as _functions.py is.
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
    "QVL_Lerp": ("qvl::lerp(a, b, time)", "", "qvl::lerp(a, b, time)"),
    "QVL_Clamp": ("qvl::clamp(value, min, max)", "", "qvl::clamp(value, lo, hi)"),
    "QVL_Vec2": ("qvl::vec2(x, y)", "", "Vec2::new(x, y)"),
    "QVL_Vec2i": ("qvl::vec2(x, y)", "Vec2.from_ints(x, y)", "Vec2::from_i32(x, y)"),
    "QVL_Vec3": ("qvl::vec3(x, y, z)", "", "Vec3::new(x, y, z)"),
    "QVL_Vec3i": ("qvl::vec3(x, y, z)", "Vec3.from_ints(x, y, z)", "Vec3::from_i32(x, y, z)"),
    "QVL_Vec4": ("qvl::vec4(x, y, z, w)", "", "Vec4::new(x, y, z, w)"),
    "QVL_Vec4i": ("qvl::vec4(x, y, z, w)", "Vec4.from_ints(x, y, z, w)",
                  "Vec4::from_i32(x, y, z, w)"),
    "QVL_Vec4v": ("qvl::vec4(vector, w)", "Vec4.from_vec3(vector, w)", "Vec4::from_vec3(vector, w)"),
    "QVL_Cross": ("qvl::cross(left, right)", "left.cross(right)", "left.cross(right)"),
    "QVL_Mat4": ("qvl::mat4()", "Mat4.zero()", "Mat4::zero()"),
    "QVL_Mat4d": ("qvl::mat4(diagonal)", "Mat4.diagonal(value); Mat4.identity()",
                  "Mat4::diagonal(diagonal); Mat4::identity()"),
    "QVL_Transpose": ("qvl::transpose(matrix)", "matrix.transposed()", "matrix.transpose()"),
    "QVL_Orthographic": ("qvl::orthographic(left, right, bottom, top, near, far)", "",
                         "Mat4::orthographic(left, right, bottom, top, near, far)"),
    "QVL_Perspective": ("qvl::perspective(fov, aspect_ratio, near, far)", "",
                        "Mat4::perspective(fov, aspect_ratio, near, far)"),
    "QVL_Translate": ("qvl::translate(translation)", "", "Mat4::translate(translation)"),
    "QVL_Rotate": ("qvl::rotate(angle, axis)", "", "Mat4::rotate(angle, axis)"),
    "QVL_Scale": ("qvl::scale(scale)", "", "Mat4::scale(scale)"),
    "QVL_LookAt": ("qvl::look_at(eye, center, up)", "", "Mat4::look_at(eye, center, up)"),
    "QVL_Quaternion": ("qvl::quaternion(x, y, z, w)", "", "Quaternion::new(x, y, z, w)"),
    "QVL_QuaternionV4": ("qvl::quaternion(vector)", "Quaternion.from_vec4(vector)",
                         "Quaternion::from_vec4(vector); Quaternion::from(vector)"),
    "QVL_DotQuaternion": ("qvl::dot(left, right)", "left.dot(right)", "left.dot(right)"),
    "QVL_InverseQuaternion": ("qvl::inverse(left)", "left.inverse()", "left.inverse()"),
    "QVL_NormalizeQuaternion": ("qvl::normalize(left)", "left.normalized()", "left.normalize()"),
    "QVL_NLerp": ("qvl::nlerp(left, right, time)", "left.nlerp(right, time)",
                  "qvl::nlerp(a, b, time); a.nlerp(b, time)"),
    "QVL_Slerp": ("qvl::slerp(left, right, time)", "left.slerp(right, time)",
                  "qvl::slerp(a, b, time); a.slerp(b, time)"),
    "QVL_QuaternionToMat4": ("qvl::to_mat4(left)", "left.to_mat4()", "left.to_mat4()"),
    "QVL_QuaternionFromAxisAngle": ("qvl::from_axis_angle(axis, angle)",
                                    "Quaternion.from_axis_angle(axis, angle)",
                                    "Quaternion::from_axis_angle(axis, angle)"),
}
# The parameters the Rust column names as lib.rs does rather than by their Python names: for each
# function, {the Rust name: the Python name} (clamp's bounds are f32::clamp's, the quaternions'
# ends a and b as in lerp), so that the cross-binding driver can put each argument in its place.
RUST_PARAMETER_NAMES = {
    "QVL_Clamp": {"lo": "min", "hi": "max"},
    "QVL_NLerp": {"a": "left", "b": "right"},
    "QVL_Slerp": {"a": "left", "b": "right"},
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
    return default_forms(function)


def default_name(function):
    """The name of a function's default form in C++ and Rust: its Python name (QVL_NegateVec3 is
    negate_vec3)."""
    return python_name(function.name)


def is_default(function):
    """Whether the function has no form of its own: no BINDING_FORMS entry, no operator and no
    vector method. It then has the default form in C++ and Rust, which the generator writes into
    include/qvl.hpp and bindings/rust/qvl/src/lib.rs (tools/generate/defaults.py)."""
    return (function.name not in BINDING_FORMS and not binding_operators(function)
            and not VECTOR_METHOD.match(function.name))


def default_forms(function):
    """(C++, Python, Rust) of a function without forms of its own: qvl::name(...) in C++ and
    Rust, its arguments in the C order; in Python its module function alone."""
    names = ", ".join(python_name(p) for _, p in function.parameters)
    order = python_order(function)
    python_names = [python_name(p) for _, p in function.parameters]
    module = f"qvl.{python_name(function.name)}({', '.join(python_names[i] for i in order)})"
    call = f"qvl::{default_name(function)}({names})"
    return call, module, call


# ------------------------------------------------------------------------------------------------
# tests/cpp/forms.h: the C++ column, compiled
# ------------------------------------------------------------------------------------------------
WORD = re.compile(r"(?<![\w:.])[a-z_][a-z0-9_]*\b")
ARGUMENTS = "abcdef"


def cpp_forms(function):
    """The C++ forms of a function as forms.h evaluates them: each parameter's name replaced by
    the local that holds its argument (a, b, ... in the list's order), and the negated equality
    test negated again, so that it gives the test's own result."""
    places = {python_name(p): ARGUMENTS[i] for i, (_, p) in enumerate(function.parameters)}
    forms = []
    for form in binding_forms(function)[0].split("; "):
        for word in WORD.findall(form):
            if word not in places and word != "qvl":
                raise Failure(f"tools/generate/forms.py: the C++ form '{form}' of "
                              f"{function.name} names '{word}', which is none of its "
                              f"parameters ({', '.join(places) or 'none'})")
        placed = WORD.sub(lambda m: places.get(m.group(0), m.group(0)), form)
        if function.result == "QvlBool" and " != " in placed:
            placed = f"!({placed})"
        forms.append(placed)
    return forms


FORMS_HEAD = """\
// Generated from src/qvl-functions.def and the bindings' forms (tools/generate/forms.py) by
// tools/generate.py: do not edit. Regenerate with: python3 tools/generate.py
//
// The C++ forms of every function of the list, the C++ column of docs/bindings.md: for each
// function, the operators, compound assignments and named functions of qvl.hpp that stand for
// it, applied to its arguments a, b, c, d, e and f (in the list's order). QVL_CPP_FORMS_<Name>
// lists them; the callers below are expanded from the list, so that the compiler holds every
// form to qvl.hpp and to its function's result type.
//
// Each form is evaluated in order within one braced list, so a compound assignment, which
// changes its left operand, comes after the forms that read it. != is the negation of the
// equality test: negated again, it gives the test's own result.
#ifndef QVL_TESTS_CPP_FORMS_H
#define QVL_TESTS_CPP_FORMS_H

#include "qvl.hpp"

#include <stdint.h>
#include <string.h>

// The generator lays the forms out; clang-format is kept off them so that no version of it can
// fail or rewrite them.
// clang-format off
"""
FORMS_TAIL = """\
// clang-format on

// The most forms any function has, and the most words of arguments and of one result.
enum { max_forms = 2, max_argument_words = 40, max_result_words = 16 };

// forms_<Name>(in, out): takes the arguments from the words at in, evaluates every form and
// stores the results one after another at out; returns the number of forms. The forms'
// results initialise an array of the function's result type, so a form of another type does
// not compile (a bool stands for QvlBool: it converts to exactly 1 or 0).
#define QVL_TAKE(T, v)      \\
  T v;                      \\
  memcpy(&v, in, sizeof v); \\
  in += sizeof v / 4
#define QVL_GIVE(R, Name)                                                                         \\
  const R results[] = {QVL_CPP_FORMS_##Name};                                                     \\
  static_assert(sizeof results / sizeof(R) <= max_forms, #Name " has more forms than max_forms"); \\
  memcpy(out, results, sizeof results);                                                           \\
  return sizeof results / sizeof(R)
#define QVL_FUNCTION0(Family, R, Name)                            \\
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \\
  {                                                               \\
    (void)in;                                                     \\
    QVL_GIVE(R, Name);                                            \\
  }
#define QVL_FUNCTION1(Family, R, Name, A, PA)                     \\
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \\
  {                                                               \\
    QVL_TAKE(A, a);                                               \\
    QVL_GIVE(R, Name);                                            \\
  }
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB)              \\
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \\
  {                                                               \\
    QVL_TAKE(A, a);                                               \\
    QVL_TAKE(B, b);                                               \\
    QVL_GIVE(R, Name);                                            \\
  }
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC)       \\
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \\
  {                                                               \\
    QVL_TAKE(A, a);                                               \\
    QVL_TAKE(B, b);                                               \\
    QVL_TAKE(C, c);                                               \\
    QVL_GIVE(R, Name);                                            \\
  }
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \\
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out)  \\
  {                                                                \\
    QVL_TAKE(A, a);                                                \\
    QVL_TAKE(B, b);                                                \\
    QVL_TAKE(C, c);                                                \\
    QVL_TAKE(D, d);                                                \\
    QVL_GIVE(R, Name);                                             \\
  }
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF) \\
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out)                \\
  {                                                                              \\
    QVL_TAKE(A, a);                                                              \\
    QVL_TAKE(B, b);                                                              \\
    QVL_TAKE(C, c);                                                              \\
    QVL_TAKE(D, d);                                                              \\
    QVL_TAKE(E, e);                                                              \\
    QVL_TAKE(F, f);                                                              \\
    QVL_GIVE(R, Name);                                                           \\
  }
#include "qvl-functions.def"
#undef QVL_TAKE
#undef QVL_GIVE

// The table: each function's name, its argument and result words, and its forms.
struct cpp_function {
    const char *name;
    unsigned argument_words;
    unsigned result_words;
    unsigned (*forms)(const uint32_t *in, uint32_t *out);
};

#define QVL_WORDS(T) static_cast<unsigned>(sizeof(T) / 4)
#define QVL_ENTRY(Name, R, Words) {#Name, Words, QVL_WORDS(R), forms_##Name},
#define QVL_FUNCTION0(Family, R, Name) QVL_ENTRY(Name, R, 0)
#define QVL_FUNCTION1(Family, R, Name, A, PA) QVL_ENTRY(Name, R, QVL_WORDS(A))
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB) QVL_ENTRY(Name, R, QVL_WORDS(A) + QVL_WORDS(B))
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC) \\
  QVL_ENTRY(Name, R, QVL_WORDS(A) + QVL_WORDS(B) + QVL_WORDS(C))
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \\
  QVL_ENTRY(Name, R, QVL_WORDS(A) + QVL_WORDS(B) + QVL_WORDS(C) + QVL_WORDS(D))
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF)       \\
  QVL_ENTRY(Name, R,                                                                   \\
            QVL_WORDS(A) + QVL_WORDS(B) + QVL_WORDS(C) + QVL_WORDS(D) + QVL_WORDS(E) + \\
                QVL_WORDS(F))

static const cpp_function cpp_functions[] = {
#include "qvl-functions.def"
};
#undef QVL_ENTRY
#undef QVL_WORDS

enum { cpp_function_count = sizeof cpp_functions / sizeof cpp_functions[0] };

#endif
"""


def forms_h(functions, titles):
    out = [FORMS_HEAD.rstrip("\n")]
    family = None
    for f in functions:
        if f.family != family:
            if family is not None:
                out.append("")
            family = f.family
            out.append(f"// {titles[family]}")
        out.append(f"#define QVL_CPP_FORMS_{f.name} {', '.join(cpp_forms(f))}")
    out.append("")
    return "\n".join(out) + "\n" + FORMS_TAIL


# ------------------------------------------------------------------------------------------------
# The Rust column against bindings/rust/qvl/src/lib.rs
# ------------------------------------------------------------------------------------------------
RUST_LIB = "bindings/rust/qvl/src/lib.rs"
RUST_CALL = re.compile(r"(?:(\w+)::|\.)?(\w+)\(")


def check_rust_forms(root, functions):
    """Each function or method the Rust column calls is one lib.rs defines: a fn of that name, or
    one of its scalar! invocations (name(parameters) = QVL_Name); each type it names, a struct of
    lib.rs or one of its vector! records."""
    source = read(root, RUST_LIB)
    defined = set(re.findall(r"\bfn (\w+)\b", source))
    defined |= set(re.findall(r"^\s*(\w+)\([^()]*\) = QVL_\w+$", source, re.MULTILINE))
    types = set(re.findall(r"\bstruct (\w+)\b", source))
    types |= set(re.findall(r"^\s*(\w+) = Qvl\w+ \[", source, re.MULTILINE))
    for f in functions:
        if is_default(f):
            continue  # written into lib.rs by this generator (defaults.py)
        for form in binding_forms(f)[2].split("; "):
            for owner, name in RUST_CALL.findall(form):
                if owner and owner != "qvl" and owner not in types:
                    raise Failure(f"docs/bindings.md: the Rust form '{form}' of {f.name} names "
                                  f"the type {owner}, which {RUST_LIB} does not define: add it "
                                  f"there, or mend BINDING_FORMS in tools/generate/forms.py "
                                  f"({CHECKLIST})")
                if name not in defined:
                    raise Failure(f"docs/bindings.md: the Rust form '{form}' of {f.name} calls "
                                  f"{name}, which {RUST_LIB} does not define: add it there, or "
                                  f"mend BINDING_FORMS in tools/generate/forms.py ({CHECKLIST})")


def outputs(root):
    functions, titles = read_list(root / LIST)
    check_rust_forms(root, functions)
    return {"tests/cpp/forms.h": forms_h(functions, titles)}
