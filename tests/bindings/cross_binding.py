"""The cross-binding test: one table of calls through the C functions, qvl.hpp, the Python
package and the Rust crate, their results compared by bits.

    python3 cross_binding.py CALLS CPP_RUNNER -- RUST_RUNNER_COMMAND...

CALLS is tests/bindings/calls.txt (each line a C name and its argument words in the library's
order). CPP_RUNNER (qvl_cross_cpp) prints the C function's result and each qvl.hpp form's; the
Rust command (cargo run of tests/bindings/rust) prints the qvl crate's; the Python calls are made
here, through the qvl package's module functions, and, where numpy is installed, through qvl.np
with the same arguments (its records as one-element arrays). Each binding is called in its own documented
order, written out below and in the two runners -- not taken from the bindings' own tables, so
that a binding whose order changes gives other bits. Every result must equal the C result bit
for bit, except that a NaN the arithmetic makes (one that is none of the argument words) matches
any NaN; a NaN that is an argument's, a copy, keeps its bits.
"""

import struct
import subprocess
import sys

import qvl

try:
    import numpy
    import qvl.np
except ImportError:
    numpy = None

# The Python functions whose parameters come in another order than the library's: for each,
# the positions in the C parameter list of its parameters, as the Python documentation gives
# them: lerp(a, b, time), clamp(value, min, max), nlerp(left, right, time),
# slerp(left, right, time).
PYTHON_CALL_ORDER = {
    "QVL_Lerp": (0, 2, 1),
    "QVL_Clamp": (1, 0, 2),
    "QVL_NLerp": (0, 2, 1),
    "QVL_Slerp": (0, 2, 1),
}
# The methods that stand for a function beside its module function, with the receiver first and
# the other arguments in the same order.
PYTHON_METHODS = {
    "QVL_NLerp": "nlerp",
    "QVL_Slerp": "slerp",
}
WORDS = {"float": 1, "int32_t": 1, "QvlBool": 1, "QvlVec2": 2, "QvlVec3": 3, "QvlVec4": 4,
         "QvlQuaternion": 4, "QvlMat4": 16}
RECORDS = {"QvlVec2": qvl.Vec2, "QvlVec3": qvl.Vec3, "QvlVec4": qvl.Vec4,
           "QvlQuaternion": qvl.Quaternion, "QvlMat4": qvl.Mat4}


def is_nan(word):
    return (word & 0x7F800000) == 0x7F800000 and (word & 0x007FFFFF) != 0


def read_calls(path):
    """[(line number, C name, argument words)] of the table."""
    calls = []
    with open(path, encoding="utf-8") as table:
        for number, text in enumerate(table, 1):
            if text.startswith("#") or not text.strip():
                continue
            name, *words = text.split()
            calls.append((number, name, [int(w, 16) for w in words]))
    return calls


def python_argument(c_type, words):
    if c_type == "int32_t":
        return words[0] - (1 << 32) if words[0] & 0x80000000 else words[0]
    if c_type == "float":
        # A Python float carries every float but a signalling NaN, which a Float keeps.
        if is_nan(words[0]) and not words[0] & 0x00400000:
            return qvl.Float.from_bits(words[0])
        return struct.unpack("<f", struct.pack("<I", words[0]))[0]
    return RECORDS[c_type].from_bits(words)


def python_words(c_type, value):
    if c_type == "QvlBool":
        if not isinstance(value, bool):
            raise TypeError(f"a truth value as {type(value).__name__}")
        return [int(value)]
    if c_type == "float":
        return list(struct.unpack("<I", struct.pack("<f", value)))
    if not isinstance(value, RECORDS[c_type]):
        raise TypeError(f"expected a {RECORDS[c_type].__name__}, got {type(value).__name__}")
    return list(value.bits())


def np_argument(value):
    """A Python argument as qvl.np takes it: a record as an array of one record."""
    if isinstance(value, tuple(RECORDS.values())):
        return qvl.as_numpy(value).copy()[numpy.newaxis]
    return value


def np_words(c_type, array):
    """The words of qvl.np's result for one element: an array of one, or of none where every
    argument is a number."""
    record = qvl.as_numpy(RECORDS[c_type]()).shape if c_type in RECORDS else ()
    dtype = numpy.bool_ if c_type == "QvlBool" else numpy.float32
    if array.dtype != dtype or array.shape not in (record, (1,) + record):
        raise TypeError(f"expected {numpy.dtype(dtype)} {(1,) + record}, got {array.dtype} "
                        f"{array.shape}")
    if c_type == "QvlBool":
        return [int(array.ravel()[0])]
    return [int(w) for w in numpy.ascontiguousarray(array).view(numpy.uint32).ravel()]


def python_results(calls):
    """{(line, label): words} of the Python calls."""
    entries = {entry[1]: entry for entry in qvl.FUNCTIONS}
    results = {}
    for line, name, words in calls:
        _, _, python_name, result, parameters = entries[name]
        arguments = []
        position = 0
        for c_type, _ in parameters:
            arguments.append(python_argument(c_type, words[position:position + WORDS[c_type]]))
            position += WORDS[c_type]
        ordered = [arguments[i] for i in PYTHON_CALL_ORDER.get(name, range(len(arguments)))]
        forms = [("py", getattr(qvl, python_name))]
        if name in PYTHON_METHODS:
            forms.append(("py:method", lambda first, *rest, m=PYTHON_METHODS[name]:
                          getattr(first, m)(*rest)))
        for label, call in forms:
            try:
                results[line, label] = python_words(result, call(*ordered))
            except Exception as error:  # reported with the line, as a difference
                results[line, label] = f"{type(error).__name__}: {error}"
        if numpy is not None:
            try:
                array = numpy.asarray(getattr(qvl.np, python_name)(
                    *(np_argument(a) for a in ordered)))
                results[line, "py:np"] = np_words(result, array)
            except Exception as error:
                results[line, "py:np"] = f"{type(error).__name__}: {error}"
    return results


def runner_results(command):
    """{(line, label): words} of a runner's output lines "line label word...", and its failure."""
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        return {}, f"{' '.join(command)} failed ({run.returncode}):\n{run.stderr}"
    results = {}
    for text in run.stdout.splitlines():
        line, label, *words = text.split()
        results[int(line), label] = [int(w, 16) for w in words]
    return results, None


def main(argv):
    if len(argv) < 5 or argv[3] != "--":
        print(__doc__, file=sys.stderr)
        return 2
    calls = read_calls(argv[1])
    failures = []
    cpp, failure = runner_results([argv[2], argv[1]])
    if failure:
        failures.append(failure)
    rust, failure = runner_results(argv[4:] + [argv[1]])
    if failure:
        failures.append(failure)
    python = python_results(calls)
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1

    bindings = (("C++", "cpp"), ("Python", "py"), ("Rust", "rust"))
    results = {**cpp, **python, **rust}
    differences = 0
    compared = 0
    for line, name, words in calls:
        reference = results.get((line, "c"))
        if reference is None:
            print(f"line {line} {name}: no C result", file=sys.stderr)
            differences += 1
            continue
        for binding, prefix in bindings:
            labels = [label for (at, label) in results
                      if at == line and label.split(":")[0] == prefix]
            if not labels:
                print(f"line {line} {name}: no {binding} result", file=sys.stderr)
                differences += 1
            for label in sorted(labels):
                got = results[line, label]
                compared += 1
                same = isinstance(got, list) and len(got) == len(reference) and all(
                    g == r or (is_nan(r) and is_nan(g) and r not in words)
                    for g, r in zip(got, reference))
                if not same:
                    differences += 1
                    shown = got if isinstance(got, str) else " ".join(f"{w:08X}" for w in got)
                    print(f"line {line} {name} {' '.join(f'{w:08X}' for w in words)}:\n"
                          f"  C       {' '.join(f'{w:08X}' for w in reference)}\n"
                          f"  {label:<7} {shown}", file=sys.stderr)
    functions = {name for _, name, _ in calls}
    missing = [entry[1] for entry in qvl.FUNCTIONS if entry[1] not in functions]
    for name in missing:
        print(f"{name}: not in the table", file=sys.stderr)
    print(f"{len(calls)} calls of {len(functions)} functions: {compared} results of C++, Python "
          f"and Rust compared with C, {differences} differences")
    return 1 if differences or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
