"""The Python binding's functions: bindings/python/qvl/_functions.py."""

from .functions import (LIST, TYPES, python_name, python_order, read_list,
                        unique_names)


def raw_result(c_type):
    """The type a raw call returns: a float result is a Float, whose bytes are the library's (a
    Python float would quiet a signalling NaN); the Python functions return floats, and 1 or 0
    as a bool."""
    return "Float" if c_type == "float" else TYPES[c_type].ctypes


def kind(c_type):
    """What the arguments of a C type must be, for the messages of refused arguments
    (qvl._records.arguments)."""
    return "_int32" if c_type == "int32_t" else TYPES[c_type].ctypes


def python_functions(functions, titles):
    unique_names(functions, python_name, "Python")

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
    emit("_EXACT = 2**53  # the ints a double holds exactly")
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
        argtypes = "".join(f", {TYPES[t].ctypes}" for t, _ in f.parameters)
        signature = ", ".join(f"{t} {p}" for t, p in f.parameters)
        kinds = "".join(f"{kind(t)}, " for t, _ in f.parameters).rstrip(" ")
        c_call = f"_c_{f.name}"
        emit(f'{c_call} = _bind("{f.name}", {raw_result(f.result)}{argtypes})')
        py_call = c_call
        if TYPES[f.result].ctypes != raw_result(f.result):
            py_call = f"_py_{f.name}"
            emit(f'{py_call} = _bind("{f.name}", {TYPES[f.result].ctypes}{argtypes})')

        def body(function, call, names, shown, compare):
            # The call as ctypes makes it, where the arguments are what it takes; only when it
            # refuses one are they looked at, to convert a sequence to a record or to say which
            # argument is wrong.
            passed = ", ".join(f"_int32({n})" if t == "int32_t" else n
                               for (t, _), n in zip(f.parameters, names))
            quoted = "".join(f'"{n}", ' for n in shown).rstrip(" ")
            convert = (f'converted = _arguments("{function}", ({kinds}), ({quoted}), '
                       f"({', '.join(names)},))")
            floats = [n for (t, _), n in zip(f.parameters, names) if t == "float"]
            if not floats:
                emit("    try:")
                emit(f"        return {call}({passed}){compare}")
                emit("    except _ArgumentError:")
                emit(f"        {convert}")
                emit(f"        return {call}(*converted){compare}")
                return
            # ctypes' c_float rounds a Python float (a double) once, as C's cast does, but turns
            # any other number into a double first: an int beyond 2**53, a Fraction or a numpy
            # longdouble would be rounded twice. So only floats and the ints a double holds
            # exactly go to ctypes as they are; any other argument is converted by the package's
            # rule, one rounding from its exact value.
            exact = [f"type({n}) is float or type({n}) is int and -_EXACT <= {n} <= _EXACT"
                     for n in floats]
            if len(exact) == 1:
                emit(f"    if {exact[0]}:")
            else:
                emit("    if (")
                emit(f"        ({exact[0]})")
                for condition in exact[1:]:
                    emit(f"        and ({condition})")
                emit("    ):")
            emit("        try:")
            emit(f"            return {call}({passed}){compare}")
            emit("        except _ArgumentError:")
            emit("            pass")
            emit(f"    {convert}")
            emit(f"    return {call}(*converted){compare}")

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
        typed = ", ".join(f"{names[i]}: {TYPES[f.parameters[i][0]].annotation}" for i in order)
        compare = " != 0" if f.result == "QvlBool" else ""
        emit("")
        emit("")
        emit(f"def {python_name(f.name)}({typed}) -> {TYPES[f.result].annotation}:")
        note = ""
        if order != list(range(len(f.parameters))):
            note = f" Python's order: {', '.join(names[i] for i in order)}."
        emit(f'    """{f.name}({signature}) -> {f.result}; see qvl.h.{note}"""')
        if f.parameters:
            body(python_name(f.name), py_call, names, tuple(names), compare)
        else:
            emit(f"    return {py_call}(){compare}")
    return "\n".join(out) + "\n"


def outputs(root):
    functions, titles = read_list(root / LIST)
    return {"bindings/python/qvl/_functions.py": python_functions(functions, titles)}
