"""Python over numpy arrays: the functions of qvl.np, bindings/python/qvl/_np_functions.py, each
one call of its array form in libqvl-array (bindings/python/qvl/_np.py makes the call). A
record's shape in an array is _np.py's (RECORD_SHAPE)."""

from .functions import LIST, python_name, python_order, read_list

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
    emit("do). Each makes one call of its array form, QVLA_<Name> of the array library, which")
    emit("calls the library's QVL_<Name> once per element.")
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


def outputs(root):
    functions, titles = read_list(root / LIST)
    return {
        "bindings/python/qvl/_np_functions.py": np_functions(functions, titles),
    }
