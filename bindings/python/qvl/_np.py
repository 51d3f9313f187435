"""What the functions of qvl.np share: the compiled loops, and how arguments become operands.

A function of qvl.np checks and converts its arguments here, broadcasts them, and makes one call
of its loop in the compiled library qvl_np_loops (bindings/python/_build/qvl_np_loops.c, written
by tools/generate.py), which calls the library's function once per element through the pointer
it is given: the function of the very library that the package loaded. Nothing is computed in
Python, so every element has the bits of one call of the per-record API.

The loops are looked for in the package's directory, where pip install compiles them, then beside
the loaded library, where the CMake build puts them (so a checkout used in place has them).
"""

import ctypes
import pathlib
import struct
import sys

import numpy

from ._library import library, path as library_path
from ._records import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, _Record, single

if sys.platform == "win32" or sys.platform == "cygwin":
    LOOPS_FILE = "qvl_np_loops.dll"
else:
    LOOPS_FILE = "qvl_np_loops.so"

# Each C type's record shape (the trailing axes of its arrays), the dtype of its arrays, and the
# record that stands for one of them.
RECORD_SHAPE = {
    "float": (),
    "int32_t": (),
    "QvlBool": (),
    "QvlVec2": (2,),
    "QvlVec3": (3,),
    "QvlVec4": (4,),
    "QvlQuaternion": (4,),
    "QvlMat4": (4, 4),
}
DTYPE = dict(
    {name: numpy.dtype(numpy.float32) for name in RECORD_SHAPE},
    int32_t=numpy.dtype(numpy.int32),
    QvlBool=numpy.dtype(numpy.bool_),
)
RECORD = {
    "float": Float,
    "QvlVec2": Vec2,
    "QvlVec3": Vec3,
    "QvlVec4": Vec4,
    "QvlQuaternion": Quaternion,
    "QvlMat4": Mat4,
}
# What a parameter takes, for the messages.
TAKES = {
    "float": "float32 values",
    "int32_t": "int32 values",
    "QvlVec2": "Vec2 records, an array of shape (..., 2)",
    "QvlVec3": "Vec3 records, an array of shape (..., 3)",
    "QvlVec4": "Vec4 records, an array of shape (..., 4)",
    "QvlQuaternion": "quaternions, an array of shape (..., 4) (x, y, z, w)",
    "QvlMat4": "Mat4 records, an array of shape (..., 4, 4) indexed [column][row]",
}
CASTINGS = ("no", "equiv", "safe", "same_kind", "unsafe")
INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1


def _loops_candidates():
    """Where the compiled loops are looked for, in order."""
    found = [pathlib.Path(__file__).resolve().parent / LOOPS_FILE]
    if "/" in library_path or "\\" in library_path:
        found.append(pathlib.Path(library_path).resolve().parent / LOOPS_FILE)
    return found


def _load_loops():
    """The first of the candidates that loads, as (ctypes.CDLL, its path)."""
    tried = []
    for candidate in _loops_candidates():
        if not candidate.is_file():
            tried.append(f"{candidate}: no such file")
            continue
        try:
            return ctypes.CDLL(str(candidate)), str(candidate)
        except OSError as error:
            tried.append(f"{candidate}: {error}")
    raise ImportError(
        f"qvl.np: its compiled loops ({LOOPS_FILE}) are missing; pip install the package where "
        "a C compiler (Debian: gcc) and qvl.h are found, or build the library with CMake, which "
        "builds them beside it (tried " + "; ".join(tried) + ")"
    )


loops, loops_path = _load_loops()

class Arrays(ctypes.Structure):
    """What a loop is given (QvlNpArrays in qvl_np_loops.c)."""

    _fields_ = [
        ("function", ctypes.c_void_p),  # the library's function
        ("axes", ctypes.c_int),  # the number of broadcast axes
        ("shape", ctypes.POINTER(ctypes.c_ssize_t)),  # the broadcast shape
        ("data", ctypes.POINTER(ctypes.c_void_p)),  # each operand's first element, result last
        ("strides", ctypes.POINTER(ctypes.c_ssize_t)),  # per operand: its axes', its record's
    ]


class Operation:
    """One function of the list as qvl.np calls it: its loop, its library function, its
    operands' C types and Python names."""

    __slots__ = ("c_name", "name", "result", "parameters", "loop", "function")

    def __init__(self, c_name, name, result, parameters):
        self.c_name = c_name
        self.name = f"qvl.np.{name}"
        self.result = result
        self.parameters = parameters  # ((C type, Python name), ...) in the library's order
        try:
            self.loop = loops[f"qvl_np_{c_name}"]
        except AttributeError:
            raise ImportError(
                f"qvl.np: {loops_path} has no loop qvl_np_{c_name}: it was built for another "
                "version of the package"
            ) from None
        self.loop.restype = ctypes.c_int
        self.loop.argtypes = (ctypes.POINTER(Arrays),)
        self.function = ctypes.cast(library[c_name], ctypes.c_void_p).value


def operation(c_name, name, result, parameters):
    """The Operation of one function of the list (the generated qvl.np functions make them)."""
    return Operation(c_name, name, result, parameters)


def _converted(where, c_type, array, casting):
    """A numpy array of another dtype than the parameter's, converted as casting allows."""
    dtype = DTYPE[c_type]
    kinds = "biu" if c_type == "int32_t" else "biuf"
    if array.dtype.kind not in kinds:
        raise TypeError(f"{where} takes {TAKES[c_type]}, got an array of {array.dtype}")
    if not numpy.can_cast(array.dtype, dtype, casting):
        raise TypeError(
            f"{where} takes {dtype} values, got an array of {array.dtype}, which "
            f"casting={casting!r} does not convert: pass casting='same_kind' to convert it"
            + (" (rounding each value to float32)" if dtype.kind == "f" else "")
            + f", or convert it first (.astype(numpy.{dtype}))"
        )
    if dtype.kind == "i":
        _in_int32(where, array)
    with numpy.errstate(all="ignore"):
        return array.astype(dtype, casting=casting)


def _in_int32(where, array):
    """OverflowError unless every value of the integer array fits an int32_t."""
    if array.size and (array.min() < INT32_MIN or array.max() > INT32_MAX):
        raise OverflowError(f"{where} takes int32 values; a value is out of range")


def _rounded_twice(value, array):
    """Whether numpy's array of the Python value would not be the value's single rounding to
    float32: an int beyond int64 and uint64 (numpy keeps it as an object), or a sequence in which
    numpy made doubles of values that are not doubles (an int beside floats, or beside negative
    ints where one is beyond int64), whose conversion to float32 would be a second rounding."""
    if array.dtype.kind == "O":
        return True
    if array.dtype.kind != "f" or array.dtype.itemsize > 8 or isinstance(value, float):
        return False
    return any(type(x) is not float for x in numpy.asarray(value, dtype=object).flat)


def _singles(where, c_type, value, array):
    """The Python numbers of value each rounded once to float32, by the per-record functions'
    rule (qvl._records.single), as a float32 array of numpy's shape for them."""
    if array.dtype.kind == "O" and not array.ndim:
        items = [value]
    else:
        items = numpy.asarray(value, dtype=object).ravel().tolist()
    words = []
    for item in items:
        try:
            words.append(struct.unpack("=I", bytes(single(item)))[0])
        except (TypeError, ValueError, OverflowError):
            raise TypeError(f"{where} takes {TAKES[c_type]}, got {type(value).__name__}"
                            f" holding {type(item).__name__}") from None
    return numpy.array(words, dtype=numpy.uint32).view(numpy.float32).reshape(array.shape)


def _operand(operation, index, value, casting):
    """The argument of parameter index as a numpy array of the parameter's dtype, its trailing
    axes one record."""
    c_type, name = operation.parameters[index]
    where = f"{operation.name}(): {name}"
    dtype = DTYPE[c_type]
    if isinstance(value, (_Record, Float)):
        # A record is its floats (a view: nothing is written to it).
        if type(value) is not RECORD.get(c_type):
            raise TypeError(f"{where} takes {TAKES[c_type]}, got a {type(value).__name__}")
        array = numpy.frombuffer(value, dtype=numpy.float32).reshape(RECORD_SHAPE[c_type])
    elif isinstance(value, ctypes.Array) and issubclass(value._type_, (_Record, Float)):
        if value._type_ is not RECORD.get(c_type):
            raise TypeError(
                f"{where} takes {TAKES[c_type]}, got a ctypes array of {value._type_.__name__}")
        array = numpy.frombuffer(value, dtype=numpy.float32).reshape(
            (len(value),) + RECORD_SHAPE[c_type])
    elif isinstance(value, (numpy.ndarray, numpy.generic)):
        array = numpy.asarray(value)
        if array.dtype != dtype:
            array = _converted(where, c_type, array, casting)
    else:
        # Python numbers and sequences of them have no dtype of their own: they are converted as
        # the per-record functions convert them, a float rounded to float32, an int in range.
        try:
            array = numpy.asarray(value)
        except (TypeError, ValueError) as error:
            raise TypeError(f"{where} takes {TAKES[c_type]}, got {type(value).__name__} "
                            f"({error})") from None
        if c_type != "int32_t" and _rounded_twice(value, array):
            array = _singles(where, c_type, value, array)
        if array.dtype.kind not in ("biu" if c_type == "int32_t" else "biuf"):
            raise TypeError(f"{where} takes {TAKES[c_type]}, got {type(value).__name__}"
                            + (f" of {array.dtype}" if array.ndim else ""))
        if c_type == "int32_t":
            _in_int32(where, array)
        with numpy.errstate(all="ignore"):  # beyond float32's range is infinite, as in C
            array = array.astype(dtype)
    shape = RECORD_SHAPE[c_type]
    if array.ndim < len(shape) or array.shape[array.ndim - len(shape):] != shape:
        raise ValueError(f"{where} takes {TAKES[c_type]}, got shape {array.shape}")
    return array


def _output(operation, out):
    """out, checked: an ndarray of the result's dtype, writable, its last axes one result."""
    where = f"{operation.name}(): out"
    dtype = DTYPE[operation.result]
    shape = RECORD_SHAPE[operation.result]
    if not isinstance(out, numpy.ndarray):
        raise TypeError(f"{where} must be a numpy array, got {type(out).__name__}")
    if out.dtype != dtype:
        raise TypeError(f"{where} must be an array of {dtype}, got one of {out.dtype}")
    if not out.flags.writeable:
        raise ValueError(f"{where} is not writable")
    if out.ndim < len(shape) or out.shape[out.ndim - len(shape):] != shape:
        what = "the results" if not shape else TAKES[operation.result]
        raise ValueError(f"{where} must hold {what}, got shape {out.shape}")
    return out


def _overlaps_itself(array):
    """Whether two elements of the array share a byte (a zero stride along an axis of more than
    one element, or strides shorter than what they step over). Exact: the common layouts are
    settled from the strides alone; others by comparing every element's offset."""
    if array.size <= 1:
        return False
    axes = sorted((abs(stride), length) for stride, length in zip(array.strides, array.shape)
                  if length > 1)
    extent = array.itemsize  # the bytes the axes so far span, from the first element
    for stride, length in axes:
        if stride < extent:
            break
        extent += stride * (length - 1)
    else:
        return False  # each axis steps past all that the shorter ones span
    offsets = numpy.zeros(1, dtype=numpy.int64)
    for stride, length in axes:
        steps = numpy.arange(length, dtype=numpy.int64) * stride
        offsets = (offsets[:, None] + steps[None, :]).ravel()
    offsets.sort()
    return bool((numpy.diff(offsets) < array.itemsize).any())


def _address(array):
    """The address of the array's first element."""
    return array.__array_interface__["data"][0]


def apply(operation, arguments, out=None, casting="safe"):
    """operation's function applied to every element of the broadcast arguments.

    Each argument is a numpy array whose trailing axes are one record ((3,) for a Vec3, (4, 4)
    for a Mat4 indexed [column][row], none for a float or an int32_t) and whose leading axes
    broadcast with the other arguments' (and out's) as numpy's do; a record, a ctypes array of
    records, a Python number or a sequence stands for one. Any strides are fine (views,
    transposes, steps, broadcasts). An array of another dtype than the parameter's (float32, or
    int32 for an int32_t) is converted only as casting allows, by numpy's rules: the default,
    'safe', takes what converts exactly (float16, int16, bool), 'same_kind' also rounds float64
    to float32 (and narrows integers, in range). The result is a new array, float32 (bool for the
    equality tests), of the broadcast shape followed by the result's record shape, or is written
    into out, which must have that shape and dtype exactly; an argument that overlaps out other
    than element for element is copied first. A float result of no axes is a numpy.float32.
    """
    if casting not in CASTINGS:
        raise ValueError(f"{operation.name}(): casting must be one of {CASTINGS}, got {casting!r}")
    arrays = [_operand(operation, i, value, casting) for i, value in enumerate(arguments)]
    records = [RECORD_SHAPE[c_type] for c_type, _ in operation.parameters]
    result_record = RECORD_SHAPE[operation.result]
    batches = [a.shape[: a.ndim - len(r)] for a, r in zip(arrays, records)]
    if out is not None:
        out = _output(operation, out)
        batches.append(out.shape[: out.ndim - len(result_record)])
    try:
        shape = numpy.broadcast_shapes(*batches)
    except ValueError:
        shapes = [f"{name} {a.shape}" for (_, name), a in zip(operation.parameters, arrays)]
        if out is not None:
            shapes.append(f"out {out.shape}")
        raise ValueError(
            f"{operation.name}(): the shapes do not broadcast (records are the trailing axes): "
            + ", ".join(shapes)
        ) from None
    if out is None:
        result = numpy.empty(shape + result_record, dtype=DTYPE[operation.result])
    else:
        if batches[-1] != shape:
            raise ValueError(
                f"{operation.name}(): out has shape {out.shape}, the results "
                f"{shape + result_record}")
        result = out
    if out is not None:
        if _overlaps_itself(out):
            raise ValueError(
                f"{operation.name}(): out's elements overlap one another (a zero stride or "
                "overlapping windows, as numpy.lib.stride_tricks.as_strided makes): each result "
                "needs a place of its own: pass an array whose elements are distinct, such as a new one")
        # The loop reads an element's arguments before it stores its result, so an argument that
        # is out itself, record for record (in place), is safe: the same batch shape, the same
        # record shape, the same strides and address. Any other overlap (another record shape
        # over the same bytes, a shift, a broadcast) would read results: such an argument is
        # copied first.
        out_batch = out.shape[: out.ndim - len(result_record)]
        for k, (array, record) in enumerate(zip(arrays, records)):
            if numpy.may_share_memory(array, out) and not (
                array.shape[: array.ndim - len(record)] == out_batch
                and record == result_record
                and array.strides == out.strides
                and _address(array) == _address(out)
            ):
                arrays[k] = array.copy()
    operands = arrays + [result]
    axes = len(shape)
    width = axes + 2
    # Each operand's strides over the broadcast axes: 0 along the axes it lacks or has once.
    strides = (ctypes.c_ssize_t * (len(operands) * width))()
    for k, (array, record) in enumerate(zip(operands, records + [result_record])):
        batch = array.ndim - len(record)
        first = k * width + axes - batch
        for axis in range(batch):
            if array.shape[axis] != 1:
                strides[first + axis] = array.strides[axis]
        strides[k * width + axes : k * width + axes + len(record)] = array.strides[batch:]
    data = (ctypes.c_void_p * len(operands))(*[_address(array) for array in operands])
    status = operation.loop(ctypes.byref(Arrays(
        operation.function, axes, (ctypes.c_ssize_t * max(axes, 1))(*shape), data, strides)))
    if status != 0:
        raise ValueError(f"{operation.name}(): {axes} axes are more than the loops take")
    if out is None and not shape and not result_record:
        return result[()]
    return result
