"""qvl.np: the functions over whole numpy arrays, held to the per-record functions' bits."""

import os
import pathlib
import struct
import subprocess
import sys

import pytest

import qvl
from qvl import Float, Mat4, Vec3, Vec4, raw
from test_corpus import RECORDS, from_platform, is_nan, platform_math, read_corpus
from test_functions import CONVERSIONS

try:
    import numpy
    import qvl.np as qnp
except ImportError:
    numpy = None

needs_numpy = pytest.mark.skipif(numpy is None, reason="numpy is not installed")

ENTRIES = {entry[1]: entry for entry in qvl.FUNCTIONS}
SHAPES = {"float": (), "int32_t": (), "QvlBool": (), "QvlVec2": (2,), "QvlVec3": (3,),
          "QvlVec4": (4,), "QvlQuaternion": (4,), "QvlMat4": (4, 4)}
SNAN = 0x7F800001


def dtype_of(c_type):
    return {"int32_t": numpy.int32, "QvlBool": numpy.bool_}.get(c_type, numpy.float32)


def argument_bytes(value):
    return struct.pack("=i", value) if isinstance(value, int) else bytes(value)


def scattered(c_type, count):
    """A zeroed (count,) + record-shape array whose every stride is neither the record's size
    nor positive: the records run backwards, each component far from the next."""
    record = SHAPES[c_type]
    spread = numpy.zeros(record + (count, 2), dtype=dtype_of(c_type))
    return numpy.moveaxis(spread[..., 1], -1, 0)[::-1]


def stacked(c_type, values, layout):
    """The arguments of one parameter as one array, (n,) + its record shape, contiguous or
    scattered."""
    data = b"".join(argument_bytes(v) for v in values)
    array = numpy.frombuffer(data, dtype=dtype_of(c_type)).reshape((len(values),) + SHAPES[c_type])
    if layout == "contiguous":
        return array.copy()
    target = scattered(c_type, len(values))
    target[...] = array
    return target


def words_of(array):
    """Each element's result as its 32-bit words (a truth value as 1 or 0)."""
    if array.dtype == numpy.bool_:
        return [(int(b),) for b in array]
    flat = numpy.ascontiguousarray(array).view(numpy.uint32).reshape(len(array), -1)
    return [tuple(int(w) for w in row) for row in flat]


@pytest.fixture(scope="module")
def corpus(corpus_path):
    return read_corpus(corpus_path, platform_math())


@needs_numpy
@pytest.mark.parametrize("layout", ["contiguous", "strided"])
def test_corpus_as_arrays_bit_for_bit(corpus, layout, capsys):
    """Every function once over all its cases as arrays, results compared with the corpus's
    words; strided, every argument and out are scattered views."""
    cases = platform = 0
    differences = []
    for function in corpus:
        _, name, python_name, result, parameters = ENTRIES[function.name]
        if not function.cases:
            continue
        arrays = [stacked(t, [case[0][i] for case in function.cases], layout)
                  for i, (t, _) in enumerate(parameters)]
        order = qvl.PYTHON_ORDER.get(name, range(len(parameters)))
        count = len(function.cases)
        out = None
        if layout == "strided":
            out = scattered(result, count)
        elif not parameters:
            out = numpy.empty((count,) + SHAPES[result], dtype=dtype_of(result))
        actual = getattr(qnp, python_name)(*(arrays[i] for i in order), out=out)
        assert actual.shape == (count,) + SHAPES[result], name
        for (arguments, _, expected), got in zip(function.cases, words_of(actual)):
            same = all(e == a or (not function.exact and is_nan(e) and is_nan(a))
                       for e, a in zip(expected, got))
            if not same:
                differences.append((name, arguments, expected, got))
        cases += count
        platform += function.platform_differences
    exempt = f", {platform} platform-math differences" if from_platform() else ""
    with capsys.disabled():
        print(f"\nqvl.np corpus replay ({layout}): {cases + platform} cases of {len(corpus)} "
              f"functions, {len(differences)} library differences{exempt}")
    assert not differences[:10]
    assert cases > 0


def record_of(c_type, element):
    if c_type == "int32_t":
        return int(element)
    kind = RECORDS.get(c_type, Float)
    return kind.from_buffer_copy(numpy.ascontiguousarray(element, dtype=numpy.float32).tobytes())


def per_record(name, python_arguments, result):
    """What the per-record functions give for every element of the broadcast arguments."""
    _, c_name, _, c_result, parameters = ENTRIES[name]
    order = qvl.PYTHON_ORDER.get(c_name, range(len(parameters)))
    c_arguments = [None] * len(parameters)
    for position, value in zip(order, python_arguments):
        c_arguments[position] = numpy.asarray(value)
    records = [SHAPES[t] for t, _ in parameters]
    batch = result.shape[: result.ndim - len(SHAPES[c_result])]
    expected = numpy.empty_like(result)
    for index in numpy.ndindex(*batch):
        call = []
        for (c_type, _), array, record in zip(parameters, c_arguments, records):
            element = numpy.broadcast_to(array, batch + record)[index]
            call.append(record_of(c_type, element))
        value = getattr(raw, c_name)(*call)
        expected[index] = numpy.frombuffer(bytes(value), dtype=numpy.float32).reshape(
            SHAPES[c_result]) if c_result != "QvlBool" else bool(value)
    return expected


def angles(*shape):
    return numpy.linspace(-3, 7, int(numpy.prod(shape)), dtype=numpy.float32).reshape(shape)


def floats(*shape):
    return numpy.random.default_rng(sum(shape) + len(shape)).standard_normal(shape).astype(
        numpy.float32)


# (Python name, arguments in Python's order, the result's shape): each element against the
# per-record call. Records broadcast over their leading axes only.
BROADCASTS = [
    ("multiply_mat4_by_vec4", lambda: (floats(4, 4), floats(50, 4)), (50, 4)),
    ("multiply_mat4_by_vec4", lambda: (floats(6, 4, 4), floats(4)), (6, 4)),
    ("multiply_mat4_by_vec4", lambda: (floats(2, 1, 4, 4), floats(3, 4)), (2, 3, 4)),
    ("multiply_mat4", lambda: (floats(5, 4, 4), floats(4, 4)), (5, 4, 4)),
    ("multiply_quaternion", lambda: (floats(20, 4), floats(20, 4)), (20, 4)),
    ("sin_f", lambda: (angles(2, 7),), (2, 7)),
    ("sin_f", lambda: (numpy.float32(0.5),), ()),
    ("add_vec3", lambda: (floats(0, 3), floats(3)), (0, 3)),
    ("rotate", lambda: (angles(9), floats(3)), (9, 4, 4)),
    ("slerp", lambda: (floats(4), floats(8, 4), angles(8) / 8), (8, 4)),
    ("lerp", lambda: (floats(3, 1), floats(4), angles(4)), (3, 4)),
    ("clamp", lambda: (angles(10), numpy.float32(-1), numpy.float32(2)), (10,)),
    ("power", lambda: (floats(6), numpy.arange(-3, 3, dtype=numpy.int32)), (6,)),
    ("vec3i", lambda: (numpy.arange(5, dtype=numpy.int32), 7, -(2**31)), (5, 3)),
    ("vec4v", lambda: (floats(3, 3), angles(3)), (3, 4)),
    ("equals_vec2", lambda: (numpy.float32([[1, 2], [1, 3], [-0.0, 2]]), [0.0, 2.0]), (3,)),
    ("quaternion_to_mat4", lambda: (floats(4, 4),), (4, 4, 4)),
    ("look_at", lambda: (floats(5, 3), floats(3), [0, 1, 0]), (5, 4, 4)),
    ("orthographic", lambda: (-1, 1, floats(3), 2.5, 0.1, angles(3) + 9), (3, 4, 4)),
]




def unaligned(*shape):
    """floats(*shape) one byte past a float's alignment (numpy's flags.aligned is False)."""
    values = floats(*shape)
    buffer = bytearray(values.nbytes + 1)
    array = numpy.frombuffer(buffer, dtype=numpy.float32, count=values.size, offset=1)
    array = array.reshape(shape)
    array[...] = values
    return array


# Layouts that the array library takes as they lie (one stride per argument) and those that are
# copied first (a record's floats not adjacent, unaligned, batch axes that do not step as one).
LAYOUTS = [
    ("reversed", "multiply_mat4_by_vec4", lambda: (floats(4, 4), floats(50, 4)[::-1]), (50, 4)),
    ("a field of wider records", "normalize_vec3", lambda: (floats(20, 8)[:, 2:5],), (20, 3)),
    ("two axes as one", "multiply_mat4_by_vec4", lambda: (floats(4, 4), floats(3, 5, 4)),
     (3, 5, 4)),
    ("steps on two axes as one", "add_vec3", lambda: (floats(4, 6, 3)[:, ::2], floats(3)),
     (4, 3, 3)),
    ("part of each row", "add_vec3", lambda: (floats(4, 6, 3)[:, :4], floats(3)), (4, 4, 3)),
    ("a transposed matrix", "multiply_mat4_by_vec4",
     lambda: (floats(4, 4).swapaxes(-1, -2), floats(30, 4)), (30, 4)),
    ("matrices transposed in a batch", "multiply_mat4",
     lambda: (floats(6, 4, 4).swapaxes(-1, -2), floats(4, 4)), (6, 4, 4)),
    ("unaligned", "slerp", lambda: (unaligned(7, 4), floats(4), unaligned(7)), (7, 4)),
    ("part of each row of int32", "power", lambda: (floats(2, 5), numpy.arange(
        -10, 10, dtype=numpy.int32).reshape(2, 10)[:, 3:8]), (2, 5)),
]


@needs_numpy
@pytest.mark.parametrize("name, make, shape", BROADCASTS + [c[1:] for c in LAYOUTS],
                         ids=[b[0] for b in BROADCASTS] + [c[0] for c in LAYOUTS])
def test_broadcasting_element_by_element(name, make, shape):
    arguments = make()
    result = getattr(qnp, name)(*arguments)
    assert numpy.shape(result) == shape
    c_name = next(e[1] for e in qvl.FUNCTIONS if e[2] == name)
    expected = per_record(c_name, arguments, numpy.asarray(result))
    assert numpy.asarray(result).tobytes() == expected.tobytes()


@needs_numpy
def test_results_types_and_out():
    assert type(qnp.sin_f(0.5)) is numpy.float32
    assert qnp.sin_f([0.5]).dtype == numpy.float32
    assert qnp.equals_vec3([1, 2, 3], [1, 2, 3]).dtype == numpy.bool_
    assert qnp.mat4().tobytes() == bytes(Mat4.zero())
    filled = numpy.ones((3, 4, 4), numpy.float32)
    assert qnp.mat4d(2.0, out=filled) is filled  # out's shape gives the broadcast shape
    assert (filled == numpy.float32(2) * numpy.eye(4, dtype=numpy.float32)).all()
    # A record, and a ctypes array of records, stand for arrays; names work as keywords.
    points = Vec4.array([Vec4(1, 2, 3, 1), Vec4(4, 5, 6, 1)])
    moved = qnp.multiply_mat4_by_vec4(matrix=qvl.translate(Vec3(1, 0, 0)), vector=points)
    assert moved.tolist() == [[2, 2, 3, 1], [5, 5, 6, 1]]


@needs_numpy
@pytest.mark.parametrize("layout", ["reversed", "wider records", "part of each row",
                                    "unaligned"])
def test_out_of_any_layout_gets_the_results(layout):
    points = floats(4, 6, 4)
    expected = qnp.multiply_mat4_by_vec4(floats(4, 4), points)
    out = {"reversed": lambda: numpy.zeros((4, 6, 4), numpy.float32)[::-1, ::-1],
           "wider records": lambda: numpy.zeros((4, 6, 9), numpy.float32)[..., 3:7],
           "part of each row": lambda: numpy.zeros((4, 12, 4), numpy.float32)[:, 3:9],
           "unaligned": lambda: unaligned(4, 6, 4)}[layout]()
    assert qnp.multiply_mat4_by_vec4(floats(4, 4), points, out=out) is out
    assert out.tobytes() == expected.tobytes()
    equal = {"reversed": numpy.ones(24, numpy.bool_)[::-1],
             "wider records": numpy.ones((24, 2), numpy.bool_)[:, 1]}.get(layout)
    if equal is not None:
        qnp.equals_vec4(points.reshape(24, 4), expected.reshape(24, 4), out=equal)
        assert equal.tolist() == (points.reshape(24, 4) == expected.reshape(24, 4)).all(1).tolist()


@needs_numpy
def test_in_place_and_overlapping_out():
    a = floats(10, 3)
    b = floats(10, 3)
    expected = qnp.add_vec3(a, b)
    assert qnp.add_vec3(a, b, out=a) is a and a.tobytes() == expected.tobytes()
    # out one record behind its argument: the argument is copied before anything is stored.
    c = floats(11, 3)
    shifted = qnp.normalize_vec3(c[1:])
    qnp.normalize_vec3(c[1:], out=c[:-1])
    assert c[:-1].tobytes() == shifted.tobytes()


# Other results over the same bytes as an argument: in place only where the record shapes agree.
NOT_IN_PLACE = [
    ("float results over Vec4s", "length_squared_vec4",
     lambda: numpy.arange(1, 17, dtype=numpy.float32).reshape(4, 4), lambda a: (a,)),
    ("a Vec4 result over a Mat4", "multiply_mat4_by_vec4",
     lambda: numpy.arange(1, 17, dtype=numpy.float32).reshape(4, 4),
     lambda a: (a, numpy.float32([1, 2, 3, 4]))),
]


@needs_numpy
@pytest.mark.parametrize("name, make, arguments", [c[1:] for c in NOT_IN_PLACE],
                         ids=[c[0] for c in NOT_IN_PLACE])
def test_an_argument_of_another_record_shape_is_not_in_place(name, make, arguments):
    a = make()
    function = getattr(qnp, name)
    expected = function(*arguments(a.copy()))
    function(*arguments(a), out=a)
    assert a.tobytes() == numpy.broadcast_to(expected, a.shape).tobytes()


@needs_numpy
def test_an_out_that_overlaps_itself_is_refused():
    as_strided = numpy.lib.stride_tricks.as_strided
    base = numpy.array([3, 4, 0, 0, 0], numpy.float32)
    windows = as_strided(base, (3, 3), (4, 4))  # each Vec3 one float after the last
    with pytest.raises(ValueError, match=r"normalize_vec3\(\): out's elements overlap"):
        qnp.normalize_vec3(windows, out=windows)
    repeated = as_strided(numpy.zeros(3, numpy.float32), (5, 3), (0, 4))  # one Vec3 five times
    with pytest.raises(ValueError, match="out's elements overlap"):
        qnp.add_vec3(floats(5, 3), floats(3), out=repeated)
    assert base.tolist() == [3, 4, 0, 0, 0]
    # Interleaved but distinct elements are fine: x, y, z of two Vec3 at 0, 2, 4 and 1, 3, 5.
    interleaved = numpy.zeros(6, numpy.float32)
    out = as_strided(interleaved, (2, 3), (4, 8))
    qnp.add_vec3(numpy.float32([[1, 2, 3], [4, 5, 6]]), [0.5, 0.5, 0.5], out=out)
    assert interleaved.tolist() == [1.5, 4.5, 2.5, 5.5, 3.5, 6.5]


@needs_numpy
def test_a_refusal_by_the_array_library_is_an_internal_error(monkeypatch):
    # qvl.np copies whatever overlaps out first, so QVLA_OVERLAP never comes back; if it did,
    # the results would be missing, which must not pass silently.
    from qvl import _np_functions
    monkeypatch.setattr(_np_functions._QVL_AddVec3, "form", lambda *arguments: 1)
    with pytest.raises(RuntimeError, match=r"add_vec3\(\): .* QVLA_OVERLAP: an internal error"):
        qnp.add_vec3(floats(3, 3), floats(3))


@needs_numpy
@pytest.mark.parametrize("value, expected", [c[1:] for c in CONVERSIONS],
                         ids=[c[0] for c in CONVERSIONS])
def test_a_number_is_rounded_once_to_float(value, expected):
    # The per-record functions' rule, for a number alone, in a list beside others, and in an
    # array of its own dtype (numpy's scalars are such arrays: converted as casting allows).
    casting = "same_kind" if isinstance(value, numpy.generic) else "safe"
    assert qnp.vec2(value, 0, casting=casting).view(numpy.uint32)[0] == expected
    assert qnp.vec2([value, 0.5], 0).view(numpy.uint32)[0, 0] == expected
    assert qnp.vec2([value, -1], 0).view(numpy.uint32)[0, 0] == expected
    if isinstance(value, numpy.generic):
        array = numpy.array([value])
        assert qnp.vec2(array, 0, casting=casting).view(numpy.uint32)[0, 0] == expected


@needs_numpy
def test_bits_pass_unchanged():
    # A signalling NaN that a constructor only copies keeps its bits, in and out.
    x = numpy.array([SNAN, 0x80000000, 1], dtype=numpy.uint32).view(numpy.float32)
    made = qnp.vec3(x, x, x).view(numpy.uint32)
    assert made[:, 0].tolist() == [SNAN, 0x80000000, 1]
    assert qnp.vec3(Float.from_bits(SNAN), 0, 0).view(numpy.uint32)[0] == SNAN


@needs_numpy
@pytest.mark.parametrize("call, error, message", [
    (lambda: qnp.sin_f(numpy.zeros(3)), TypeError, "casting='same_kind'"),
    (lambda: qnp.power(numpy.zeros(3, numpy.float32), numpy.zeros(3)), TypeError, "exponent"),
    (lambda: qnp.power(1.0, [2**31]), OverflowError, "int32"),
    (lambda: qnp.power(1.0, numpy.int64([2])), TypeError, "int64"),
    (lambda: qnp.power(1.0, numpy.int64([2**40]), casting="same_kind"), OverflowError, "range"),
    (lambda: qnp.add_vec4(numpy.zeros((5, 3), numpy.float32), [0, 0, 0, 0]), ValueError,
     r"left takes Vec4 records, an array of shape \(\.\.\., 4\), got shape \(5, 3\)"),
    (lambda: qnp.transpose(numpy.zeros((4, 3), numpy.float32)), ValueError, r"\(\.\.\., 4, 4\)"),
    (lambda: qnp.add_vec2(numpy.zeros((3, 2), numpy.float32), numpy.zeros((4, 2), numpy.float32)),
     ValueError, r"do not broadcast.*left \(3, 2\), right \(4, 2\)"),
    (lambda: qnp.add_vec2([0, 0], [0, 0], out=numpy.zeros(2)), TypeError, "float32"),
    (lambda: qnp.add_vec2([0, 0], [0, 0], out=numpy.zeros((3,), numpy.float32)), ValueError,
     "out must hold"),
    (lambda: qnp.add_vec2(numpy.zeros((3, 2), numpy.float32), [0, 0],
                          out=numpy.zeros((2, 2), numpy.float32)), ValueError, "do not broadcast"),
    (lambda: qnp.add_vec2([0, 0], [0, 0], out=numpy.zeros((5, 2), numpy.float32)[:0:-1]),
     None, None),  # out (4, 2) is fine, strided backwards
    (lambda: qnp.add_vec2([0, 0], [0, 0], out=numpy.broadcast_to(numpy.float32(0), (2,))),
     ValueError, "not writable"),
    (lambda: qnp.dot_quaternion(Vec4(), [0, 0, 0, 1]), TypeError, "got a Vec4"),
    (lambda: qnp.sin_f("1"), TypeError, r"qvl.np.sin_f\(\): angle takes float32 values, got str"),
    (lambda: qnp.sin_f(numpy.zeros(2, complex)), TypeError, "complex"),
    (lambda: qnp.sin_f(0.5, casting="sometimes"), ValueError, "casting must be one of"),
])
def test_refused_arguments(call, error, message):
    if error is None:
        call()
        return
    with pytest.raises(error, match=message):
        call()


@needs_numpy
def test_casting_converts_when_asked():
    values = numpy.array([0.1, 1e300, -2.5])
    converted = qnp.sin_f(values, casting="same_kind")
    with numpy.errstate(over="ignore"):  # numpy's own conversions warn of 1e300's infinity
        assert converted.tobytes() == qnp.sin_f(values.astype(numpy.float32)).tobytes()
        assert qnp.sin_f(values.astype(">f4")).tobytes() == converted.tobytes()  # byte order
    assert qnp.sin_f(numpy.float16([0.5])).tobytes() == qnp.sin_f([0.5]).tobytes()  # exact
    assert qnp.power(2.0, numpy.int64([3]), casting="same_kind").tolist() == [8.0]


@needs_numpy
def test_loading_the_array_library_keeps_the_floating_point_environment():
    # A library built with fast math would set flush-to-zero in the whole process when loaded.
    assert qvl.environment_is_default()
    assert qnp.multiply_vec2f([[2.0**-126, 0]], 0.5).view(numpy.uint32)[0, 0] == 0x00400000


def test_without_numpy_the_message_is_one_line():
    code = "import sys; sys.modules['numpy'] = None\nimport qvl\ntry:\n    qvl.np\n" \
           "except ImportError as e:\n    print(e)\nprint(qvl.to_radians(180.0))"
    package = str(pathlib.Path(__file__).resolve().parent.parent)
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(
        [package] + [p for p in os.environ.get("PYTHONPATH", "").split(os.pathsep) if p]))
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                            env=environment)
    assert result.returncode == 0, result.stderr
    message, value = result.stdout.splitlines()
    assert message.startswith("qvl.np needs numpy") and "python3-numpy" in message
    assert value == str(qvl.to_radians(180.0))
