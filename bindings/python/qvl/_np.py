"""What the functions of qvl.np share: the array library, and how arguments become operands.

A function of qvl.np checks and converts its arguments here, broadcasts them, and makes one call
of its array form QVLA_<Name> in the array library libqvl-array (docs/array.md), which calls the
function of libqvl once per element: the very library that the package loaded. Nothing is
computed in Python, so every element has the bits of one call of the per-record API.

An array form takes one byte stride per operand. Each operand is passed as it lies where its
elements, in the C order of the broadcast shape, are one stride apart (0 for one value broadcast
to all) and each record is the library's (its floats adjacent, aligned): a contiguous array, a
slice with steps, a reversed one, a field of wider records, several batch axes that step as one.
Any other operand is copied first into that layout (numpy copies bits): its own elements where
that suffices (a transposed matrix), else the broadcast elements (batch axes that do not step as
one, as a (2, 1) batch against a (1, 3) one); an out of another layout gets the results through
a new array. The array library is found by qvl._library.load_array_library.
"""

import ctypes
import struct

import numpy

from ._library import ARRAY_FILE_NAMES, bind, load_array_library
from ._records import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, _Record, single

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


array_library, array_library_path = load_array_library()

# The array forms' status codes (qvl-array.h).
STATUS = {0: "QVLA_OK", 1: "QVLA_OVERLAP", 2: "QVLA_NULL", 3: "QVLA_RANGE"}


class Operation:
    """One function of the list as qvl.np calls it: its array form, its operands' C types and
    Python names."""

    __slots__ = ("c_name", "name", "result", "parameters", "form")

    def __init__(self, c_name, name, result, parameters):
        self.c_name = c_name
        self.name = f"qvl.np.{name}"
        self.result = result
        self.parameters = parameters  # ((C type, Python name), ...) in the library's order
        if not parameters:
            # QVL_Mat4() has no array form: its one result is called once and copied.
            self.form = bind(c_name, RECORD[result])
            return
        form = "QVLA_" + c_name[len("QVL_"):]
        try:
            self.form = array_library[form]
        except AttributeError:
            raise ImportError(
                f"qvl.np: {array_library_path} has no function {form}: it is not the array "
                f"library ({ARRAY_FILE_NAMES[0]}) this package was made for"
            ) from None
        # Count, then each operand's address and byte stride, the result's first.
        self.form.restype = ctypes.c_int32
        self.form.argtypes = (ctypes.c_size_t,) + (ctypes.c_void_p, ctypes.c_ssize_t) * (
            len(parameters) + 1)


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
    transposes, steps, broadcasts): what the array library cannot take as it lies is copied
    (the module's docstring says which). An array of another dtype than the parameter's (float32, or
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
        # The array library reads an element's arguments before it stores its result, so an
        # argument that is out itself, record for record (in place), is safe: the same batch
        # shape, the same record shape, the same strides and address. Any other overlap (another
        # record shape over the same bytes, a shift, a broadcast), which the library would
        # refuse, is copied first.
        out_batch = out.shape[: out.ndim - len(result_record)]
        for k, (array, record) in enumerate(zip(arrays, records)):
            if numpy.may_share_memory(array, out) and not (
                array.shape[: array.ndim - len(record)] == out_batch
                and record == result_record
                and array.strides == out.strides
                and _address(array) == _address(out)
            ):
                arrays[k] = array.copy()
    if not operation.parameters:
        result[...] = numpy.frombuffer(bytes(operation.form()), dtype=numpy.float32).reshape(
            result_record)
        return result
    count = 1
    for length in shape:
        count *= length
    if count == 0:
        return result
    operands = []
    for k, (array, record) in enumerate(zip(arrays, records)):
        step = _one_stride(array, len(record), shape)
        if step is None:  # a copy, C-contiguous and aligned: its own elements,
            array = numpy.array(array, order="C")
            step = _one_stride(array, len(record), shape)
        if step is None:  # else those of the broadcast
            array = numpy.array(numpy.broadcast_to(array, shape + record), order="C")
            step = _one_stride(array, len(record), shape)
        arrays[k] = array  # alive until the call is done
        operands += [_address(array), step]
    # The results go straight into result where it has the library's layout; else (a scattered
    # out, or the truth values, which the library stores as int32 0 and 1) into a new array.
    target = result
    step = _one_stride(result, len(result_record), shape) if result.dtype.kind == "f" else None
    if step is None:
        target = numpy.empty(shape + result_record, dtype=numpy.int32 if result.dtype.kind == "b"
                             else result.dtype)
        step = _one_stride(target, len(result_record), shape)
    status = operation.form(count, _address(target), step, *operands)
    if status != 0:
        # The arguments that overlap the output are copies by now and the output's elements are
        # distinct, so the library has nothing to refuse: this is a fault of qvl.np.
        raise RuntimeError(
            f"{operation.name}(): the array library refused the call with "
            f"{STATUS.get(status, status)}: an internal error of qvl.np, please report it")
    if target is not result:
        if result.dtype.kind == "b":
            numpy.not_equal(target, 0, out=result)
        else:
            result[...] = target
    if out is None and not shape and not result_record:
        return result[()]
    return result


def _one_stride(array, record_axes, shape):
    """The byte stride from each element of the array to the next in the C order of the
    broadcast shape, where one stride does that and the records have the library's layout
    (aligned, the floats of each adjacent, in order); else None."""
    if not array.flags.aligned:
        return None
    size = array.itemsize
    for axis in range(array.ndim - 1, array.ndim - record_axes - 1, -1):
        if array.strides[axis] != size:
            return None
        size *= array.shape[axis]
    batch = array.ndim - record_axes
    strides = [0] * (len(shape) - batch) + [
        stride if length != 1 else 0
        for stride, length in zip(array.strides[:batch], array.shape[:batch])]
    step = None
    span = 1  # the elements that the axes after this one step over
    for length, stride in zip(reversed(shape), reversed(strides)):
        if length == 1:
            continue
        if step is None:
            step = stride
        elif stride != step * span:
            return None
        span *= length
    return 0 if step is None else step
