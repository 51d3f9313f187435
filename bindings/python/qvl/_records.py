"""The records that cross QVL's interface, as ctypes structures, and Float.

Every operator and method is one call of the library; nothing here computes. Reading a component
gives a Python float, which is exact for every float but a signalling NaN (the conversion to a
Python float quiets it); bytes(record), to_bytes() and bits() give the stored bits unchanged.
"""

import ctypes
import math
import numbers
import operator
import struct
import sys
import warnings
from ctypes import c_float

__all__ = ["ArgumentTypeError", "Float", "Vec2", "Vec3", "Vec4", "Quaternion", "Mat4"]


class ArgumentTypeError(ctypes.ArgumentError, TypeError):
    """An argument of the wrong type: a TypeError, and the ctypes.ArgumentError that ctypes itself
    raises, so that either except clause catches it."""


def int32(value):
    """value as a 32-bit signed integer argument: TypeError if it is not an integer, OverflowError
    if it is out of range (ctypes alone would wrap it)."""
    try:
        value = operator.index(value)
    except TypeError:
        raise ArgumentTypeError(
            f"expected an int (int32_t), got {type(value).__name__}"
        ) from None
    if not -0x80000000 <= value <= 0x7FFFFFFF:
        raise OverflowError(f"{value} is out of the range of a 32-bit signed integer")
    return value


# Integers up to 2**53 in magnitude are exact as doubles, so ctypes' conversion through a double
# rounds them once; beyond that the double is itself rounded, and rounding it again to single
# precision can land on the other side of a midpoint (2**60 + 2**36 + 1 would become 2**60).
_EXACT_IN_DOUBLE = 2**53
_SINGLE_MANTISSA = 24  # bits, the leading one included
_SINGLE_LOWEST_EXPONENT = -149  # the smallest subnormal is 2**-149
_SINGLE_OVERFLOW = 128  # a significand times 2**e reaching 2**128 is beyond the largest float


def _nearest_single(numerator, denominator):
    """The float nearest numerator / denominator (denominator > 0, numerator nonzero), ties to
    even, as an exactly representable Python float (or an infinity): one rounding, in integers."""
    negative = numerator < 0
    numerator = abs(numerator)
    # The exponent e of the last significand bit: numerator / denominator / 2**e lies in
    # [2**23, 2**24), or e is the subnormals' fixed one.
    e = numerator.bit_length() - denominator.bit_length() - _SINGLE_MANTISSA
    while True:
        scaled, scale = (numerator, denominator << e) if e >= 0 else (numerator << -e, denominator)
        if scaled >= scale << _SINGLE_MANTISSA:
            e += 1
        elif scaled < scale << (_SINGLE_MANTISSA - 1) and e > _SINGLE_LOWEST_EXPONENT:
            e -= 1
        else:
            break
    if e < _SINGLE_LOWEST_EXPONENT:
        e = _SINGLE_LOWEST_EXPONENT
        scaled, scale = numerator << -e, denominator
    significand, remainder = divmod(scaled, scale)
    if 2 * remainder > scale or (2 * remainder == scale and significand & 1):
        significand += 1
    if significand.bit_length() + e > _SINGLE_OVERFLOW:
        value = float("inf")
    else:
        value = math.ldexp(significand, e)
    return -value if negative else value


def single(value):
    """value as a c_float argument, rounded once to the nearest float (ties to even): a Python
    float (a double) as C's (float) cast rounds it; an integer of any size, and an exact number
    that gives its ratio (fractions.Fraction, decimal.Decimal, numpy's floats of every width,
    numpy.longdouble included), from its exact value, with no double between; an infinity
    beyond the largest float. A Float (any c_float) passes its bits unchanged. Anything else that
    converts itself (__float__) gives the double it converts to, rounded to single precision.
    TypeError for what is not a number (a str, which float() would parse, is not)."""
    if isinstance(value, float):
        return c_float(value)
    if isinstance(value, c_float):
        return value
    if isinstance(value, (str, bytes, bytearray)):
        raise TypeError(f"expected a float, got {type(value).__name__}")
    if not isinstance(value, int) and hasattr(type(value), "__index__"):
        value = operator.index(value)  # numpy's integers
    if isinstance(value, int):
        if -_EXACT_IN_DOUBLE <= value <= _EXACT_IN_DOUBLE:
            return c_float(value)
        return c_float(_nearest_single(value, 1))
    ratio = getattr(value, "as_integer_ratio", None)
    if ratio is not None:
        try:
            numerator, denominator = ratio()
        except (OverflowError, ValueError):  # an infinity or a NaN
            return c_float(float(value))
        if numerator == 0:  # keeps the sign of a negative zero
            return c_float(float(value))
        return c_float(_nearest_single(numerator, denominator))
    if hasattr(type(value), "__float__"):
        return c_float(float(value))
    raise TypeError(f"expected a float, got {type(value).__name__}")


def _takes_float(value):
    # What ctypes turns into a float: a number, or an object that converts itself; a string,
    # which float() would parse, is not a number.
    return isinstance(value, (numbers.Real, c_float)) or (
        not isinstance(value, (str, bytes, bytearray))
        and (hasattr(type(value), "__float__") or hasattr(type(value), "__index__"))
    )


def _record(cls, value):
    """value as a cls: itself, or a new cls made of a sequence of the right length (a tuple, a
    list, a 1-D float array; for Mat4 four columns of four). None if it is neither."""
    if isinstance(value, cls):
        return value
    if isinstance(value, (_Record, str, bytes, bytearray)) or not hasattr(value, "__len__"):
        return None
    try:
        if cls is Mat4:
            # The lengths first: a sequence may claim any length, and iterating a ctypes pointer
            # never ends.
            if len(value) != 4:
                return None
            columns = list(value)
            if len(columns) != 4 or any(len(column) != 4 for column in columns):
                return None
            if not all(_takes_float(element) for column in columns for element in column):
                return None
            return Mat4(columns)
        if len(value) != len(cls._names) or not all(_takes_float(v) for v in value):
            return None
        return cls(*value)
    except (TypeError, ValueError):
        return None


def arguments(function, kinds, names, values):
    """The arguments of a call that ctypes refused, converted, or an ArgumentTypeError that names
    the function, the parameter, what it takes and what it was given. kinds are c_float, int32
    or a record class."""
    converted = []
    for kind, name, value in zip(kinds, names, values):
        if kind is int32:
            try:
                converted.append(int32(value))
            except ArgumentTypeError:
                raise ArgumentTypeError(
                    f"{function}(): {name} expected an int, got {type(value).__name__}"
                ) from None
            continue
        if kind is c_float:
            if type(value) is int and -_EXACT_IN_DOUBLE <= value <= _EXACT_IN_DOUBLE:
                converted.append(value)  # exact as a double: ctypes rounds it once
                continue
            if _takes_float(value):
                converted.append(single(value))
                continue
            expected = "a float"
        else:
            record = _record(kind, value)
            if record is not None:
                converted.append(record)
                continue
            size = "4 columns of 4 floats" if kind is Mat4 else f"{len(kind._names)} floats"
            expected = f"a {kind.__name__} (or a sequence of {size})"
        given = type(value).__name__
        if hasattr(value, "__len__") and not isinstance(value, (_Record, str)):
            given = f"{given} of length {len(value)}"
        raise ArgumentTypeError(
            f"{function}(): {name} expected {expected}, got {given}"
        ) from None
    return converted


def _operand_error(operation, left, right):
    """The TypeError of an operator whose other operand does not fit: it names the operation,
    where Python's fallback to sequence repetition (for a str, list or tuple) would not."""
    return TypeError(
        f"unsupported operand type(s) for {operation}: "
        f"{type(left).__name__!r} and {type(right).__name__!r}"
    )


def _not_a_factor(left, right, other):
    """NotImplemented for an operand another type may know how to multiply; the error at once
    for a str, list or tuple, which Python would otherwise try to repeat ("can't multiply
    sequence by non-int")."""
    if isinstance(other, (str, bytes, bytearray, list, tuple)):
        raise _operand_error("*", left, right)
    return NotImplemented


_SIGN = 0x80000000


def _bits_of(value):
    return struct.unpack("=I", struct.pack("=f", value))[0]


def _format(word):
    """The float of these 32 bits as Python text that gives the same bits back: the shortest
    decimal in Python's style (1.0, 0.1, -0.0), float('inf') for the infinities, float('nan')
    for the quiet NaN that float('nan') gives, and Float.from_bits(...) for every other NaN,
    whose sign and payload a Python float would not carry."""
    value = struct.unpack("=f", struct.pack("=I", word))[0]
    if value != value:
        return "float('nan')" if word == 0x7FC00000 else f"Float.from_bits(0x{word:08X})"
    if value in (float("inf"), float("-inf")):
        return "float('inf')" if value > 0 else "float('-inf')"
    for digits in range(1, 10):
        text = f"{value:.{digits}g}"
        try:
            if _bits_of(float(text)) == word:
                break
        except OverflowError:  # rounded up beyond the largest float
            pass
    return repr(float(text))


def _sized(items, count, where, what):
    """items, a sequence of count of them (any length for None), checked before anything iterates
    it: a TypeError for what has no length (iterating a ctypes pointer would never end), a
    ValueError for another length (a sequence may claim any length)."""
    if isinstance(items, (ctypes._Pointer, str, bytes, bytearray)) or not hasattr(items, "__len__"):
        raise TypeError(f"{where} takes a sequence of {what}, not {type(items).__name__}")
    if count is not None and len(items) != count:
        raise ValueError(f"{where} takes {count} {what}, not {len(items)}")
    return items


def _word(value, where):
    """value as one float's 32 bits: TypeError unless an int, ValueError out of range."""
    try:
        value = operator.index(value)
    except TypeError:
        raise TypeError(f"{where} takes 32-bit patterns as ints, not {type(value).__name__}") from None
    if not 0 <= value <= 0xFFFFFFFF:
        raise ValueError(f"{where} takes 32-bit patterns from 0 to 0xFFFFFFFF, not {value}")
    return value


def _checked_index(index, size, what):
    index = operator.index(index)
    if index < 0:
        index += size
    if not 0 <= index < size:
        raise IndexError(f"{what} index out of range")
    return index


def _is_scalar(value):
    return isinstance(value, (float, int, c_float)) or isinstance(value, numbers.Real)


_ARRAY_TYPES = {}


def array_type(record, length):
    """The ctypes array type of length records that Record.array and Record.from_numpy make: an
    array of records whose dtype (n, 3), (n, 4, 4), ... makes np.asarray a plain float32 view."""
    key = (record, length)
    if key not in _ARRAY_TYPES:
        _ARRAY_TYPES[key] = type(f"{record.__name__}Array{length}", (record * length,),
                                 {"__slots__": (), "dtype": _PlainDtype(),
                                  "_shape": (length,) + record._shape})
    return _ARRAY_TYPES[key]


# numpy says that it guesses the dtype of a ctypes object whose buffer gives no usable format,
# each time; for the records that guess is their dtype attribute, the intended result.
warnings.filterwarnings(
    "ignore",
    message="A builtin ctypes object gave a PEP3118 format string that does not match its itemsize",
    category=RuntimeWarning,
)


class Float(c_float):
    """A single-precision float that keeps its bits, signalling NaNs included.

    The raw functions (qvl.raw) return their float results as Float, and every function takes a
    Float wherever it takes a float, passing its bits unchanged. float(f) or f.value is the value
    as a Python float.
    """

    __slots__ = ()

    @classmethod
    def from_bits(cls, bits):
        """The float with these 32 bits (an int from 0 to 0xFFFFFFFF)."""
        return cls.from_buffer_copy(struct.pack("=I", _word(bits, "Float.from_bits")))

    def bits(self):
        """The 32 bits of the float, as an int."""
        return struct.unpack("=I", bytes(self))[0]

    def __float__(self):
        return self.value

    def __repr__(self):
        text = _format(self.bits())
        return text if text.startswith("Float.") else f"Float({text})"

    def __neg__(self):
        """The float with the sign bit flipped: no rounding, a NaN keeps its payload."""
        return Float.from_bits(self.bits() ^ _SIGN)

    def __reduce__(self):
        return (Float.from_bits, (self.bits(),))


class _PlainDtype:
    """A record type's numpy dtype: its floats as a float32 sub-array, (3,) for a Vec3, (4, 4)
    for a Mat4, so that np.asarray(record) is a plain float32 view of it.

    numpy reads an object's buffer first, and a ctypes structure's buffer describes its fields,
    which would give a 0-d array of a structured dtype. A packed structure's buffer (the records
    are packed, with their natural layout, for this) gives no usable format, and numpy then asks
    the ctypes type for its dtype, which the dtype attribute, this, answers. Evaluated only when
    numpy asks, so that qvl needs no numpy.
    """

    def __get__(self, instance, owner):
        try:
            import numpy
        except ImportError:
            raise AttributeError("dtype: numpy is not installed") from None
        return numpy.dtype((numpy.float32, owner._shape))


class _Record(ctypes.Structure):
    """What every record has: bytes and bits, copies, arrays, and numpy views."""

    __slots__ = ()
    # Four-byte packing is the natural layout of these floats, so nothing moves: it only changes
    # the buffer's format, so that numpy takes the dtype below (_PlainDtype).
    _pack_ = 4
    if sys.version_info >= (3, 13):
        _layout_ = "ms"  # the layout packing implies; set, since Python 3.14 warns otherwise
    dtype = _PlainDtype()
    __hash__ = None  # mutable
    # numpy hands its binary operators with a record to the record's own (2.0 * Vec3 ...).
    __array_ufunc__ = None

    @classmethod
    def from_bytes(cls, data):
        """The record whose storage is these bytes (native byte order), NaN payloads and all."""
        data = bytes(data)
        if len(data) != ctypes.sizeof(cls):
            raise ValueError(f"{cls.__name__} takes {ctypes.sizeof(cls)} bytes, not {len(data)}")
        return cls.from_buffer_copy(data)

    def to_bytes(self):
        """The record's storage as bytes (the same as bytes(record))."""
        return bytes(self)

    @classmethod
    def from_bits(cls, words):
        """The record whose floats have these 32-bit patterns (a sequence of ints from 0 to
        0xFFFFFFFF), in storage order."""
        count = ctypes.sizeof(cls) // 4
        where = f"{cls.__name__}.from_bits"
        words = tuple(_word(w, where) for w in _sized(words, count, where, "words"))
        return cls.from_buffer_copy(struct.pack(f"={count}I", *words))

    def bits(self):
        """The 32-bit patterns of the record's floats, in storage order."""
        return struct.unpack(f"={ctypes.sizeof(self) // 4}I", bytes(self))

    def __copy__(self):
        return type(self).from_buffer_copy(self)

    def __deepcopy__(self, memo):
        return type(self).from_buffer_copy(self)

    def __reduce__(self):
        return (type(self).from_bytes, (bytes(self),))

    def __neg__(self):
        """Each float with its sign bit flipped, as negation is in IEEE terms: no rounding, so
        -0.0 from 0.0, and a NaN keeps its payload."""
        return type(self).from_bits(tuple(word ^ _SIGN for word in self.bits()))

    def __pos__(self):
        return type(self).from_buffer_copy(self)

    @classmethod
    def array(cls, items):
        """A ctypes array of records: of that many zero records for an int, else of the given
        records (copied). Such an array is what qvl.as_numpy views without copying."""
        if isinstance(items, numbers.Integral):
            return array_type(cls, int(items))()
        items = list(_sized(items, None, f"{cls.__name__}.array", "records"))
        return array_type(cls, len(items))(*items)

    @classmethod
    def from_numpy(cls, array):
        """The record (for an array of the record's shape) or ctypes array of records (for an
        array of n of them) that shares the memory of a C-contiguous, writable float32 numpy
        array: writes through either show in the other. Vec3 takes shape (3,) or (n, 3), Mat4
        (4, 4) or (n, 4, 4) indexed [column][row]."""
        from ._numpy import records_from_numpy

        return records_from_numpy(cls, array)


def _store(record, index, value):
    """Component index of record set to value; a Float keeps its bits."""
    value = single(value)
    ctypes.memmove(ctypes.addressof(record) + 4 * index, ctypes.addressof(value), 4)


class _Components(_Record):
    """A record of named float components: the vectors and the quaternion."""

    __slots__ = ()

    def __init__(self, *components, **named):
        super().__init__()
        if len(components) > len(self._names):
            raise TypeError(
                f"{type(self).__name__} takes at most {len(self._names)} components, "
                f"not {len(components)}"
            )
        for index, value in enumerate(components):
            _store(self, index, value)
        for name, value in named.items():
            if name not in self._names:
                raise TypeError(f"{type(self).__name__} has no component {name!r}")
            if self._names.index(name) < len(components):
                raise TypeError(f"{type(self).__name__} got component {name!r} twice")
            _store(self, self._names.index(name), value)

    def __len__(self):
        return len(self._names)

    def __iter__(self):
        for name in self._names:
            yield getattr(self, name)

    def _index(self, index):
        return _checked_index(index, len(self._names), type(self).__name__)

    def __getitem__(self, index):
        if isinstance(index, slice):
            return tuple(self)[index]
        return getattr(self, self._names[self._index(index)])

    def __setitem__(self, index, value):
        _store(self, self._index(index), value)

    def __repr__(self):
        return f"{type(self).__name__}({', '.join(_format(word) for word in self.bits())})"


class _Vector(_Components):
    """The vector operators; the functions behind them are set for each class below."""

    __slots__ = ()

    def __add__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._add(self, other)

    def __sub__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._subtract(self, other)

    def __mul__(self, other):
        if type(other) is type(self):
            return self._multiply(self, other)
        if _is_scalar(other):
            return self._multiply_scalar(self, other)
        return _not_a_factor(self, other, other)

    def __rmul__(self, other):
        if _is_scalar(other):
            return self._multiply_scalar(self, other)
        return _not_a_factor(other, self, other)

    def __truediv__(self, other):
        if type(other) is type(self):
            return self._divide(self, other)
        if _is_scalar(other):
            return self._divide_scalar(self, other)
        return NotImplemented

    def __eq__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._equals(self, other) != 0

    def __ne__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._equals(self, other) == 0

    def dot(self, other):
        """The dot product with other."""
        return self._dot(self, other)

    def length_squared(self):
        """The squared length (the dot product with itself)."""
        return self._length_squared(self)

    def length(self):
        """The length."""
        return self._length(self)

    def normalized(self):
        """The vector scaled to unit length, or the zero vector for a zero length."""
        return self._normalize(self)


class Vec2(_Vector):
    """QvlVec2: two floats x, y (8 bytes)."""

    __slots__ = ()
    _fields_ = [("x", c_float), ("y", c_float)]
    _names = ("x", "y")
    _shape = (2,)

    @classmethod
    def from_ints(cls, x, y):
        """QVL_Vec2i: each integer converted to the nearest float."""
        return _f.vec2i(x, y)


class Vec3(_Vector):
    """QvlVec3: three floats x, y, z (12 bytes, no hidden fourth component)."""

    __slots__ = ()
    _fields_ = [("x", c_float), ("y", c_float), ("z", c_float)]
    _names = ("x", "y", "z")
    _shape = (3,)

    @classmethod
    def from_ints(cls, x, y, z):
        """QVL_Vec3i: each integer converted to the nearest float."""
        return _f.vec3i(x, y, z)

    def cross(self, other):
        """The cross product self x other."""
        return _f.cross(self, other)


class Vec4(_Vector):
    """QvlVec4: four floats x, y, z, w (16 bytes, float alignment)."""

    __slots__ = ()
    _fields_ = [("x", c_float), ("y", c_float), ("z", c_float), ("w", c_float)]
    _names = ("x", "y", "z", "w")
    _shape = (4,)

    @classmethod
    def from_ints(cls, x, y, z, w):
        """QVL_Vec4i: each integer converted to the nearest float."""
        return _f.vec4i(x, y, z, w)

    @classmethod
    def from_vec3(cls, vector, w):
        """QVL_Vec4v: (vector.x, vector.y, vector.z, w)."""
        return _f.vec4v(vector, w)


class Quaternion(_Components):
    """QvlQuaternion: x, y, z (the vector part) and w (the scalar part), 16 bytes.

    q * r is the Hamilton product, q * s and q / s the product and quotient by a float. There is
    no ==: the library has no quaternion equality (compare bits() for identical bits).
    """

    __slots__ = ()
    _fields_ = [("x", c_float), ("y", c_float), ("z", c_float), ("w", c_float)]
    _names = ("x", "y", "z", "w")
    _shape = (4,)

    @classmethod
    def from_vec4(cls, vector):
        """QVL_QuaternionV4: the quaternion with the components of vector."""
        return _f.quaternion_v4(vector)

    @classmethod
    def from_axis_angle(cls, axis, angle):
        """QVL_QuaternionFromAxisAngle: the rotation by angle radians about axis (a Vec3)."""
        return _f.quaternion_from_axis_angle(axis, angle)

    def __add__(self, other):
        if type(other) is not Quaternion:
            return NotImplemented
        return _f.QVL_AddQuaternion(self, other)

    def __sub__(self, other):
        if type(other) is not Quaternion:
            return NotImplemented
        return _f.QVL_SubtractQuaternion(self, other)

    def __mul__(self, other):
        if type(other) is Quaternion:
            return _f.QVL_MultiplyQuaternion(self, other)
        if _is_scalar(other):
            return _f.QVL_MultiplyQuaternionF(self, other)
        return _not_a_factor(self, other, other)

    def __rmul__(self, other):
        if _is_scalar(other):
            return _f.QVL_MultiplyQuaternionF(self, other)
        return _not_a_factor(other, self, other)

    def __truediv__(self, other):
        if _is_scalar(other):
            return _f.QVL_DivideQuaternionF(self, other)
        return NotImplemented

    def __eq__(self, other):
        raise TypeError("QVL has no quaternion equality; compare q.bits() for identical bits")

    __ne__ = __eq__

    def dot(self, other):
        """The four-component dot product with other."""
        return _f.dot_quaternion(self, other)

    def inverse(self):
        """The conjugate divided by the squared norm."""
        return _f.QVL_InverseQuaternion(self)

    def normalized(self):
        """Each component divided by the norm (no zero guard)."""
        return _f.QVL_NormalizeQuaternion(self)

    def nlerp(self, right, time):
        """QVL_NLerp(self, time, right): normalised linear interpolation from self (time 0) to
        right (time 1)."""
        return _f.nlerp(self, right, time)

    def slerp(self, right, time):
        """QVL_Slerp(self, time, right): spherical linear interpolation from self (time 0) to
        right (time 1)."""
        return _f.slerp(self, right, time)

    def to_mat4(self):
        """QVL_QuaternionToMat4: the rotation matrix of the normalised quaternion."""
        return _f.QVL_QuaternionToMat4(self)


class Mat4(_Record):
    """QvlMat4: sixteen floats stored column by column, columns[column][row] (64 bytes).

    m[c] is column c as a Vec4 (a copy), m[c, r] the element in column c and row r; iterating
    gives the columns. m @ n is the matrix product (n acts first), m @ v the matrix applied to a
    Vec4; m * s and m / s work by a float. There is no ==: the library has no matrix equality.
    """

    __slots__ = ()
    _fields_ = [("columns", (c_float * 4) * 4)]
    _shape = (4, 4)

    def __init__(self, columns=None):
        """The zero matrix, or the one with these four columns of four floats each."""
        super().__init__()
        if columns is not None:
            columns = list(_sized(columns, 4, "Mat4", "columns"))
            for index, column in enumerate(columns):
                self[index] = column

    @classmethod
    def zero(cls):
        """QVL_Mat4: the zero matrix."""
        return _f.QVL_Mat4()

    @classmethod
    def identity(cls):
        """QVL_Mat4d(1.0): the identity."""
        return _f.QVL_Mat4d(1.0)

    @classmethod
    def diagonal(cls, value):
        """QVL_Mat4d: value on the diagonal, zero elsewhere."""
        return _f.QVL_Mat4d(value)

    def __len__(self):
        return 4

    def __getitem__(self, key):
        if isinstance(key, tuple):
            column, row = key
            return self.columns[_checked_index(column, 4, "Mat4 column")][
                _checked_index(row, 4, "Mat4 row")
            ]
        return Vec4.from_buffer_copy(self, 16 * _checked_index(key, 4, "Mat4 column"))

    def __setitem__(self, key, value):
        if isinstance(key, tuple):
            column, row = key
            index = 4 * _checked_index(column, 4, "Mat4 column") + _checked_index(
                row, 4, "Mat4 row"
            )
            value = single(value)
            ctypes.memmove(ctypes.addressof(self) + 4 * index, ctypes.addressof(value), 4)
            return
        column = _checked_index(key, 4, "Mat4 column")
        if isinstance(value, Vec4):
            ctypes.memmove(ctypes.addressof(self) + 16 * column, ctypes.addressof(value), 16)
            return
        values = list(_sized(value, 4, "a Mat4 column", "floats"))
        for row, element in enumerate(values):
            self[column, row] = element

    def __iter__(self):
        for column in range(4):
            yield self[column]

    def __repr__(self):
        words = self.bits()
        columns = ", ".join(
            "[" + ", ".join(_format(word) for word in words[4 * c : 4 * c + 4]) + "]"
            for c in range(4)
        )
        return f"Mat4([{columns}])"

    def __add__(self, other):
        if type(other) is not Mat4:
            return NotImplemented
        return _f.QVL_AddMat4(self, other)

    def __sub__(self, other):
        if type(other) is not Mat4:
            return NotImplemented
        return _f.QVL_SubtractMat4(self, other)

    def __matmul__(self, other):
        if type(other) is Mat4:
            return _f.QVL_MultiplyMat4(self, other)
        if type(other) is Vec4:
            return _f.QVL_MultiplyMat4ByVec4(self, other)
        return NotImplemented

    def __mul__(self, other):
        if _is_scalar(other):
            return _f.QVL_MultiplyMat4f(self, other)
        return _not_a_factor(self, other, other)

    def __rmul__(self, other):
        if _is_scalar(other):
            return _f.QVL_MultiplyMat4f(self, other)
        return _not_a_factor(other, self, other)

    def __truediv__(self, other):
        if _is_scalar(other):
            return _f.QVL_DivideMat4f(self, other)
        return NotImplemented

    def __eq__(self, other):
        raise TypeError("QVL has no matrix equality; compare m.bits() for identical bits")

    __ne__ = __eq__

    def transposed(self):
        """QVL_Transpose: rows and columns exchanged."""
        return _f.QVL_Transpose(self)


# The functions take the records above as argument types, so they are bound after them.
from . import _functions as _f  # noqa: E402


def _vector_functions(cls):
    """Each vector operator's one function: QVL_<Operation>Vec<n>, or the Python function of it
    where the result is a float."""
    name = cls.__name__

    def c(function):
        return staticmethod(getattr(_f, function))

    cls._add = c(f"QVL_Add{name}")
    cls._subtract = c(f"QVL_Subtract{name}")
    cls._multiply = c(f"QVL_Multiply{name}")
    cls._multiply_scalar = c(f"QVL_Multiply{name}f")
    cls._divide = c(f"QVL_Divide{name}")
    cls._divide_scalar = c(f"QVL_Divide{name}f")
    cls._equals = c(f"QVL_Equals{name}")
    cls._dot = c(f"dot_{name.lower()}")
    cls._length_squared = c(f"length_squared_{name.lower()}")
    cls._length = c(f"length_{name.lower()}")
    cls._normalize = c(f"QVL_Normalize{name}")


for _cls in (Vec2, Vec3, Vec4):
    _vector_functions(_cls)
del _cls
