"""Python over numpy arrays: the compiled loops bindings/python/_build/qvl_np_loops.c and the
functions of qvl.np, bindings/python/qvl/_np_functions.py. A record's shape in an array is
bindings/python/qvl/_np.py's (RECORD_SHAPE); the loops need only its number of floats."""

from .functions import (LIST, TYPES, Failure, declaration, is_record, python_name, python_order,
                        read_list)

# The most operands a function has (Orthographic: six parameters and the result).
NP_MAX_OPERANDS = 8


def np_loops_c(functions):
    for f in functions:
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
        count = TYPES[c_type].words
        return f"LoadFloats(&{variable}.X, {pointer}, {count}, Record[{record}]);"

    def store(c_type, variable, pointer, record):
        if c_type == "float":
            return f"memcpy({pointer}, &{variable}, sizeof {variable});"
        if c_type == "QvlBool":
            return f"*(unsigned char *)({pointer}) = (unsigned char)({variable} != 0);"
        if c_type == "QvlMat4":
            return f"StoreMat4({pointer}, &{variable}, Record[{record}], Record[{record + 1}]);"
        count = TYPES[c_type].words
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
        if any(is_record(t) for t in [f.result] + [t for t, _ in f.parameters]):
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


def outputs(root):
    functions, titles = read_list(root / LIST)
    return {
        "bindings/python/qvl/_np_functions.py": np_functions(functions, titles),
        "bindings/python/_build/qvl_np_loops.c": np_loops_c(functions),
    }
