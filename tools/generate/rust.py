"""The Rust binding's declarations and its list macro: bindings/rust/qvl-sys/src/functions.rs."""

from .functions import LIST, TYPES, read_list

# rustfmt's line width (its default; bindings/rust has no rustfmt.toml): the declarations are laid
# out as rustfmt lays them, so that rustfmt --check passes the generated file.
RUSTFMT_WIDTH = 100


def rust_type(c_type, in_macro):
    """The Rust type of a C type of the list: in the declarations, inside the crate; in the
    macro, whose expansion happens in other crates, the records named through $crate."""
    if TYPES[c_type].rust:
        return TYPES[c_type].rust
    return f"$crate::{c_type}" if in_macro else c_type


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
        line = f"    pub fn {f.name}({parameters}) -> {rust_type(f.result, False)};"
        if len(line) > RUSTFMT_WIDTH:
            # rustfmt's layout of a declaration too long for one line: a parameter a line.
            line = "\n".join([f"    pub fn {f.name}("]
                              + [f"        {p}: {rust_type(t, False)}," for t, p in f.parameters]
                              + [f"    ) -> {rust_type(f.result, False)};"])
        declarations.append(line)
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


def outputs(root):
    functions, _ = read_list(root / LIST)
    return {"bindings/rust/qvl-sys/src/functions.rs": rust_functions(functions)}
