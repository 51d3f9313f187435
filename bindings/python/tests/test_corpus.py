"""The golden corpus replayed through the package, bit for bit.

Every case of every function is called with its recorded arguments, once through the Python
functions (qvl.add_vec3, ...) and once through the raw ones (qvl.raw.QVL_AddVec3, ...), and its
result compared with the recorded one as bytes: a NaN made by arithmetic matches any NaN, and the
results of functions that only copy (the corpus flags them) must keep their bits. As in the C
replayer, a case whose C library math calls give other values on this platform is counted as a
platform-math difference and not held against the library. QVL_PLATFORM_MATH=1 (the default)
says that the library takes the seven functions from the platform; with 0, for the library's own
math, no recorded call is repeated and no case is exempt, since the corpus of the built-in math
holds the correctly rounded values the library must give.

The corpus is a run of little-endian 32-bit words (tests/conformance/make_corpus.cpp): "QVLC"
"ORP1", the function count, then per function its name length and zero-padded name, flags (bit
0: exact copies), argument words, result words, math calls per case and case count, then per
case the argument words, the result words, and per math call (function, argument, result).
"""

import array
import ctypes
import ctypes.util
import os
import struct
import sys
import time

import pytest

import qvl
from qvl import Float, Mat4, Quaternion, Vec2, Vec3, Vec4

RECORDS = {
    "QvlVec2": Vec2,
    "QvlVec3": Vec3,
    "QvlVec4": Vec4,
    "QvlQuaternion": Quaternion,
    "QvlMat4": Mat4,
}
WORDS = dict({"float": 1, "int32_t": 1, "QvlBool": 1}, **{
    name: ctypes.sizeof(record) // 4 for name, record in RECORDS.items()
})
MATH_FUNCTIONS = (None, "sinf", "cosf", "tanf", "acosf", "atanf", "expf", "logf")


def is_nan(word):
    return (word & 0x7F800000) == 0x7F800000 and (word & 0x007FFFFF) != 0


def same_words(expected, actual, exact):
    """Word by word: equal, or (for computed results) both NaN."""
    if exact or len(expected) != len(actual):
        return False
    return all(e == a or (is_nan(e) and is_nan(a)) for e, a in zip(expected, actual))


def argument_maker(type_name):
    """Turns a parameter's words (native bytes) into the argument that passes them unchanged."""
    if type_name == "float":
        return Float.from_buffer_copy
    if type_name == "int32_t":
        return lambda data: struct.unpack("=i", data)[0]
    return RECORDS[type_name].from_buffer_copy


def from_platform():
    """Whether the library takes the seven math functions from the platform."""
    value = os.environ.get("QVL_PLATFORM_MATH", "1")
    assert value in ("0", "1"), f"QVL_PLATFORM_MATH={value}: 1 or 0"
    return value == "1"


def platform_math():
    """The C library's float functions that the library calls, called as it calls them,
    results as Float; None where the library computes them itself."""
    name = ctypes.util.find_library("m")
    if not from_platform() or name is None:
        return None
    libm = ctypes.CDLL(name)
    functions = [None]
    for function_name in MATH_FUNCTIONS[1:]:
        function = libm[function_name]
        function.restype = Float
        function.argtypes = (ctypes.c_float,)
        functions.append(function)
    return functions


def platform_differs(math, words, first, last):
    """Whether a recorded math call, (function, argument, result) from words[first:last], gives
    another result here."""
    for call in range(first, last, 3):
        which, argument, recorded = words[call : call + 3]
        assert 1 <= which < len(MATH_FUNCTIONS), f"math function {which} is unknown"
        here = math[which](Float.from_bits(argument)).bits()
        if here != recorded and not (is_nan(here) and is_nan(recorded)):
            return True
    return False


class Function:
    """One function's cases, ready to call: argument objects, expected bytes and words."""

    def __init__(self, name, exact, argument_words, result_words):
        self.name = name
        self.exact = exact
        self.argument_words = argument_words
        self.result_words = result_words
        self.cases = []  # (arguments, expected bytes, expected words)
        self.platform_differences = 0


def read_corpus(path, math):
    data = path.read_bytes()
    assert data[:8] == b"QVLCORP1", f"{path} is not a corpus file"
    words = array.array("I")
    assert words.itemsize == 4
    words.frombytes(data[: len(data) // 4 * 4])
    if sys.byteorder == "big":
        words.byteswap()
    native = words.tobytes()
    entries = {entry[1]: entry for entry in qvl.FUNCTIONS}

    functions = []
    count = words[2]
    position = 3
    for _ in range(count):
        name_length = words[position]
        name = data[4 * position + 4 : 4 * position + 4 + name_length].decode("ascii")
        position += 1 + (name_length + 3) // 4
        flags, argument_words, result_words, calls, cases = words[position : position + 5]
        position += 5
        assert position <= len(words), f"{path} is truncated"
        assert name in entries, f"the corpus has {name}, which the package does not know"
        _, _, _, result, parameters = entries[name]
        assert argument_words == sum(WORDS[t] for t, _ in parameters), name
        assert result_words == WORDS[result], name
        makers = []
        offset = 0
        for type_name, _ in parameters:
            makers.append((argument_maker(type_name), offset, offset + WORDS[type_name]))
            offset += WORDS[type_name]

        function = Function(name, flags & 1 != 0, argument_words, result_words)
        case_words = argument_words + result_words + 3 * calls
        for _ in range(cases):
            start = position
            position += case_words
            if math is not None and platform_differs(
                math, words, start + argument_words + result_words, position
            ):
                function.platform_differences += 1
                continue
            arguments = tuple(
                make(native[4 * (start + first) : 4 * (start + last)])
                for make, first, last in makers
            )
            result = slice(start + argument_words, start + argument_words + result_words)
            function.cases.append(
                (arguments, native[4 * result.start : 4 * result.stop], tuple(words[result]))
            )
        functions.append(function)
    assert position == len(words) and len(data) % 4 == 0, f"{path} is truncated or too long"
    return functions


@pytest.fixture(scope="module")
def corpus(corpus_path):
    return read_corpus(corpus_path, platform_math())


def result_bytes(kind, raw):
    """How a result becomes the library's bytes: records and Floats are their bytes; a Python
    float is exact but for a signalling NaN, which the corpus's copies do not return; a truth
    value is the int 1 or 0."""
    if kind in RECORDS:
        return bytes
    if kind == "QvlBool":
        return lambda value: struct.pack("=i", value)
    return bytes if raw else (lambda value: struct.pack("=f", value))


@pytest.mark.parametrize("through", ["python", "raw"])
def test_corpus_bit_for_bit(corpus, through, capsys):
    entries = {entry[1]: entry for entry in qvl.FUNCTIONS}
    assert sorted(f.name for f in corpus) == sorted(entries), (
        "the corpus and the list differ: regenerate the corpora (HACKING.md)")

    cases = platform = 0
    differences = []
    elapsed = 0.0
    for function in corpus:
        _, name, python_name, result, parameters = entries[function.name]
        call = getattr(qvl.raw, name) if through == "raw" else getattr(qvl, python_name)
        # The corpus's arguments are in the library's order; some Python functions take another.
        order = range(len(parameters))
        if through == "python":
            order = qvl.PYTHON_ORDER.get(name, order)
        to_bytes = result_bytes(result, through == "raw")
        exact = function.exact
        start = time.perf_counter()
        for arguments, expected, expected_words in function.cases:
            actual = to_bytes(call(*(arguments[i] for i in order)))
            if actual != expected and not same_words(
                expected_words, struct.unpack(f"={len(actual) // 4}I", actual), exact
            ):
                differences.append((name, arguments, expected_words, actual))
        elapsed += time.perf_counter() - start
        cases += len(function.cases)
        platform += function.platform_differences

    exempt = f", {platform} platform-math differences" if from_platform() else ""
    report = [
        f"python corpus replay through the {through} functions: {cases + platform} cases of "
        f"{len(corpus)} functions, {len(differences)} library differences{exempt}, "
        f"{elapsed:.2f} s"
    ]
    for name, arguments, expected, actual in differences[:20]:
        report.append(
            f"LIBRARY DIFFERENCE {name}{arguments!r}: expected "
            f"{' '.join(f'{w:08X}' for w in expected)}, got "
            f"{' '.join(f'{w:08X}' for w in struct.unpack(f'={len(actual) // 4}I', actual))}"
        )
    with capsys.disabled():
        print("\n" + "\n".join(report))
    assert not differences
    assert cases > 0
