"""The Rust side of the cross-binding test's dispatch: tests/bindings/rust/src/calls.rs, one arm
per function of the list, evaluating every Rust form of the bindings' forms table (the Rust
column of docs/bindings.md) on the call's arguments. The forms come from the documentation, not
from the crate, so that a crate whose order or names drift from what it documents gives other
bits, or does not compile."""

import re

from .functions import LIST, Failure, python_name, read_list
from .forms import RUST_PARAMETER_NAMES, binding_forms

# How the driver takes an argument of each type from the call's words (main.rs's Arguments).
TAKE = {
    "float": "f",
    "int32_t": "i",
    "QvlVec2": "v2",
    "QvlVec3": "v3",
    "QvlVec4": "v4",
    "QvlQuaternion": "q",
    "QvlMat4": "m",
}
RECORDS = ("Mat4", "Quaternion", "Vec2", "Vec3", "Vec4")
# A form's names of values: an identifier in lower case that is no function (not followed by
# "(") and no path's or method's part.
VALUE = re.compile(r"(?<![\w:.])([a-z_][a-z0-9_]*)\b(?!\s*\(|::)")
COMPOUND = re.compile(r"^(\w+) ([-+*/])= (.+)$")
WIDTH = 100  # rustfmt's line width
FN_CALL_WIDTH = 60  # rustfmt's widest arguments of a call on one line


def rust_value_names(function):
    """{the Rust column's name of a parameter: the driver's local holding it}."""
    names = {python_name(p): python_name(p) for _, p in function.parameters}
    for rust, python in RUST_PARAMETER_NAMES.get(function.name, {}).items():
        names[rust] = python
    return names


def arm(function):
    names = rust_value_names(function)
    lines = []
    for c_type, parameter in function.parameters:
        lines.append(f"let {python_name(parameter)} = words.{TAKE[c_type]}();")
    forms = binding_forms(function)[2].split("; ")
    evaluated = 0
    for form in forms:
        used = VALUE.findall(form)
        for word in used:
            if word not in names:
                raise Failure(f"tools/generate/forms.py: the Rust form '{form}' of "
                              f"{function.name} names '{word}', which is none of its parameters "
                              f"({', '.join(sorted(names)) or 'none'}): mend its BINDING_FORMS "
                              "entry, or RUST_PARAMETER_NAMES where lib.rs names it otherwise")
        if function.parameters and not used:
            # A fixed value beside the function (Mat4::identity() beside Mat4::diagonal): the
            # call's arguments do not reach it.
            continue
        expression = VALUE.sub(lambda m: names[m.group(1)], form)
        label = "rust" if evaluated == 0 else f"rust:{evaluated + 1}"
        evaluated += 1
        compound = COMPOUND.match(expression)
        if compound:
            target, operator, operand = compound.groups()
            lines += [f"let mut assigned = {target};", f"assigned {operator}= {operand};"]
            value = "assigned"
        elif " != " in expression:
            value = f"({expression}).not()"
        elif " " in expression and "(" not in expression.split(" ")[0]:
            value = f"({expression})"
        else:
            value = expression
        pushed = f'("{label}", {value}.words())'
        if len(pushed) > FN_CALL_WIDTH:
            # rustfmt would break the call's arguments over lines: the value goes first.
            lines.append(f"let result = {value};")
            pushed = f'("{label}", result.words())'
        lines.append(f"out.push({pushed});")
    if not evaluated:
        raise Failure(f"tools/generate/forms.py: {function.name} has no Rust form that takes "
                      "its arguments")
    for line in lines:
        if len(line) + 12 > WIDTH:
            raise Failure(f"tools/generate/rust_driver.py: the line '{line}' of {function.name} "
                          "is too long for rustfmt's width: lay it out as rustfmt does")
    return f'        "{function.name}" => {{\n' + "".join(
        f"            {line}\n" for line in lines) + "        }\n"


HEAD = """\
// Generated from src/qvl-functions.def and the bindings' forms (tools/generate/forms.py) by
// tools/generate.py: do not edit. Regenerate with: python3 tools/generate.py
//
// One arm per function of the list: its arguments taken in the library's order, then every
// Rust form of it that docs/bindings.md gives, in the documented order of its arguments, each
// result pushed with its label ("rust" for the first form, "rust:2" and on for the others).
"""


def calls_rs(functions):
    text = "\n".join(binding_forms(f)[2] for f in functions)
    used = [r for r in RECORDS if re.search(rf"\b{r}\b", text)]
    uses = []
    if used:
        uses.append(f"use qvl::{{{', '.join(used)}}};" if len(used) > 1 else f"use qvl::{used[0]};")
    if " != " in text:
        uses.append("use std::ops::Not as _;")
    uses.append("")
    uses.append("use super::{Arguments, Words};")
    body = "".join(arm(f) for f in functions)
    return (HEAD + "\n" + "\n".join(uses) + "\n\n"
            "/// Pushes the results of `name`'s forms on `words` to `out`; false for a name that\n"
            "/// is not listed.\n"
            "// One arm per function of the list, generated: its length is the list's.\n"
            "#[allow(clippy::too_many_lines)]\n"
            "pub(super) fn call(\n"
            "    name: &str,\n"
            "    words: &mut Arguments<'_>,\n"
            "    out: &mut Vec<(&'static str, Vec<u32>)>,\n"
            ") -> bool {\n"
            "    match name {\n" + body +
            "        _ => return false,\n"
            "    }\n"
            "    true\n"
            "}\n")


def outputs(root):
    functions, _ = read_list(root / LIST)
    return {"tests/bindings/rust/src/calls.rs": calls_rs(functions)}
