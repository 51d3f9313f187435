"""The JavaScript package's functions and their TypeScript declarations: bindings/js/lib/functions.js
and bindings/js/qvl.d.ts. A record travels as its raw words through the module's memory; a float
or an integer as a WebAssembly parameter or result."""

from .functions import (LIST, TYPES, is_record, js_name, python_order, read_list,
                        unique_names)

# The array forms' loops in the module (bindings/js/src/arrays.c): qvl_array_QVL_<Name>.
JS_ARRAY_EXPORT = "qvl_array_"


def words(c_type):
    return TYPES[c_type].words


def js_kind(c_type):
    """The array forms' parameter kinds (lib/runtime.js): integer words, float words."""
    return "I" if c_type == "int32_t" else "F"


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
    return f"put{words(c_type)}"


def js_functions(functions, titles):
    unique_names(functions, js_name, "JavaScript")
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
            if is_record(t):
                slot[i] = len(slot)
        checks = []
        # The word offsets of the slots: the result's, R, and the record arguments', A0...
        call = ["R"] if is_record(f.result) else []
        for i, (t, _) in enumerate(f.parameters):
            n = names[i]
            if is_record(t):
                checks.append(f"{js_put(t)}({n}, {slot[i]}, '{name}', '{n}');"
                              if words(t) < 16 else
                              f"put({n}, {words(t)}, {slot[i]}, '{name}', '{n}');")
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
        if is_record(f.result):
            body(f"{f.name}({args});")
            count = words(f.result)
            emit(f"  return fresh{count}();" if count < 16 else f"  return fresh({count});")
        elif f.result == "QvlBool":
            body(f"return {f.name}({args}) !== 0;")
        else:
            body(f"return {f.name}({args});")
        emit("}")
        if is_record(f.result):
            emit("")
            emit(f"/** {name}() written into out, which it returns. */")
            out.extend(js_line(f"export function {name}Into(", ["out"] + shown, ") {"))
            body(f"{f.name}({args});")
            count = words(f.result)
            emit(f"  return into{count}(out, '{name}Into');" if count < 16 else
                 f"  return into(out, {count}, '{name}Into');")
            emit("}")
        if f.parameters:
            layout = [f"['{names[i]}', {words(f.parameters[i][0])}, "
                      f"'{js_kind(f.parameters[i][0])}']" for i in range(len(names))]
            result_kind = "B" if f.result == "QvlBool" else "F"
            emit("")
            emit(f"/** {name}() over arrays of records into out, which it returns. */")
            out.extend(js_line(f"export function {name}Array(", ["out"] + shown, ") {"))
            out.extend(js_line("return arrayCall(", [f"{JS_ARRAY_EXPORT}{f.name}",
                                                    f"'{name}Array'", "out",
                                                    str(words(f.result)), f"'{result_kind}'",
                                                    f"[{', '.join(names)}]",
                                                    f"ARRAY_{f.name[4:]}"], ");", "  "))
            emit("}")
            out.extend(js_line(f"const ARRAY_{f.name[4:]} = [", layout, "];"))
    return "\n".join(out) + "\n"


def js_declarations(functions, titles):
    unique_names(functions, js_name, "JavaScript")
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
        typed = [f"{names[i]}: {TYPES[f.parameters[i][0]].ts_argument}" for i in order]
        emit(f"/** {f.name}({signature}); see qvl.h. */")
        out.extend(js_line(f"export function {name}(", typed,
                           f"): {TYPES[f.result].ts_result};"))
        if is_record(f.result):
            out.extend(js_line(f"export function {name}Into<T extends FloatArray>(",
                               ["out: T"] + typed, "): T;"))
        if f.parameters:
            array_typed = [f"{names[i]}: {TYPES[f.parameters[i][0]].ts_array_argument}"
                           for i in order]
            out.extend(js_line(f"export function {name}Array"
                               f"<T extends {TYPES[f.result].ts_array_result}>(",
                               ["out: T"] + array_typed, "): T;"))
    return "\n".join(out) + "\n"


def outputs(root):
    functions, titles = read_list(root / LIST)
    return {
        "bindings/js/lib/functions.js": js_functions(functions, titles),
        "bindings/js/qvl.d.ts": js_declarations(functions, titles),
    }
