"""The reference model's side of the list: tests/conformance/functions.def (each function's
model function and how its result's bits arise) and tests/conformance/model-functions.h (the
model functions' declarations, which reference.h includes), so that the model's one hand-written
part is its definitions in reference.cpp."""

import re

from .functions import LIST, aligned, read_list

# The model's records, named as the list's types without Qvl.
MODEL_TYPES = {
    "float": "float",
    "int32_t": "int32_t",
    "QvlBool": "Bool",
    "QvlVec2": "Vec2",
    "QvlVec3": "Vec3",
    "QvlVec4": "Vec4",
    "QvlQuaternion": "Quaternion",
    "QvlMat4": "Mat4",
}
# A constructor's name is its record's, with at most a letter or V4 after it (QVL_Vec2i,
# QVL_Mat4d, QVL_QuaternionV4); the model names it with Make in front, since the plain name is
# the model's record.
CONSTRUCTOR = re.compile(r"(Vec[234]|Mat4|Quaternion)([a-z]|V4)?$")
WIDTH = 100  # .clang-format's column limit


DEF_HEAD = """\
/* The reference model's side of each function in the one list (src/qvl-functions.def), line
 * for line in the list's order:
 *
 *     QVL_MODEL(the model's function in qvlref, how the result's bits arise)
 *
 * Generated from the list by tools/generate.py: do not edit. The model's function is named as
 * the exported one without QVL_, or with Make in front for the constructors, whose plain names
 * are the model's records (MakeVec2, MakeMat4d, ...). Copied marks the functions the list tags
 * copied, whose every result component is a copy of an argument or a constant: there even a NaN
 * must come back with its exact bits. Computed results come from arithmetic, where a NaN
 * matches any NaN.
 *
 * The catalogue (catalogue.cpp) does not compile unless these lines cover the listed functions
 * exactly and in order: one line each, named as above, each model function of the listed type. */
"""
HEADER_HEAD = """\
// The reference model's functions, one for each function of src/qvl-functions.def, in its
// order. Generated from the list by tools/generate.py: do not edit. Included by reference.h
// (after the model's records) and by nothing else; their definitions are reference.cpp's, and a
// function left undefined there fails the link of every test that uses the model.
#ifndef QVL_CONFORMANCE_MODEL_FUNCTIONS_H
#define QVL_CONFORMANCE_MODEL_FUNCTIONS_H

namespace qvlref {
"""


def model_name(function):
    name = function.name[len("QVL_"):]
    return "Make" + name if CONSTRUCTOR.match(name) else name


def functions_def(functions):
    out = [DEF_HEAD.rstrip("\n")]
    for f in functions:
        out.append(f"QVL_MODEL({model_name(f)}, {'Copied' if f.copied else 'Computed'})")
    return "\n".join(out) + "\n"


def model_declaration(function):
    """The declaration, wrapped as clang-format wraps one too long for a line: the parameters
    after the opening parenthesis, aligned under the first."""
    result = MODEL_TYPES[function.result]
    head = f"{result} {model_name(function)}("
    parameters = [f"{MODEL_TYPES[t]} {p}" for t, p in function.parameters]
    line = head + ", ".join(parameters) + ");"
    if len(line) <= WIDTH:
        return line
    return "\n".join(aligned(head, parameters, ");", WIDTH))


def model_functions_h(functions, titles):
    out = [HEADER_HEAD.rstrip("\n")]
    family = None
    for f in functions:
        if f.family != family:
            family = f.family
            out += ["", f"// {titles[family]}"]
        out.append(model_declaration(f))
    out += ["", "} // namespace qvlref", "", "#endif // QVL_CONFORMANCE_MODEL_FUNCTIONS_H"]
    return "\n".join(out) + "\n"


def outputs(root):
    functions, titles = read_list(root / LIST)
    return {
        "tests/conformance/functions.def": functions_def(functions),
        "tests/conformance/model-functions.h": model_functions_h(functions, titles),
    }
