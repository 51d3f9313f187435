"""Arrays of records exchanged with numpy without copying (numpy is optional)."""

import ctypes
import os
import sys

from ._records import _Record, array_type


def missing_numpy(what):
    """The one line that says numpy cannot be imported by this interpreter, and the ways out.

    Debian's python3-numpy serves Debian's Python (/usr/bin/python3) and the virtual
    environments made from it with --system-site-packages; a Python of one's own (pyenv's, say),
    or an environment without the system's packages, does not see it, though it is installed.
    """
    python = sys.executable or "python3"
    system = os.path.realpath(python).startswith("/usr/bin/")
    if sys.prefix != sys.base_prefix:
        ways = (f"install it into this environment ({python} -m pip install numpy), or make the "
                "environment from Debian's Python, which sees python3-numpy: "
                "/usr/bin/python3 -m venv --system-site-packages DIRECTORY")
    elif system:
        ways = "Debian: apt-get install python3-numpy"
    else:
        ways = (f"{python} -m pip install numpy (Debian's python3-numpy serves /usr/bin/python3 "
                "and the environments made from it with --system-site-packages)")
    return f"{what} needs numpy, which this Python ({python}) cannot import: {ways}"


def _numpy():
    try:
        import numpy
    except ImportError:
        raise ImportError(missing_numpy("qvl.as_numpy")) from None
    return numpy


def as_numpy(records):
    """A float32 numpy array over the memory of a record or a ctypes array of records, without
    copying: writes through either show in the other, and the array keeps the records alive.

    A Vec3 gives shape (3,) and an array of n of them (n, 3); a Mat4 gives (4, 4) and an array of
    them (n, 4, 4), indexed [column][row] as the matrix is stored (.swapaxes(-1, -2) views it
    [row][column]).
    """
    numpy = _numpy()
    if isinstance(records, _Record):
        shape = type(records)._shape
    elif isinstance(records, ctypes.Array) and issubclass(records._type_, _Record):
        shape = (len(records),) + records._type_._shape
    else:
        raise TypeError(
            f"as_numpy takes a record or a ctypes array of records, not {type(records).__name__}"
        )
    return numpy.frombuffer(records, dtype=numpy.float32).reshape(shape)


def records_from_numpy(cls, array):
    numpy = _numpy()
    if not isinstance(array, numpy.ndarray):
        raise TypeError(f"{cls.__name__}.from_numpy takes a numpy array")
    if array.dtype != numpy.float32:
        raise TypeError(
            f"{cls.__name__}.from_numpy takes a float32 array, not {array.dtype} "
            "(array.astype(numpy.float32) makes a float32 copy)"
        )
    if not array.flags.c_contiguous or not array.flags.writeable:
        raise ValueError(
            f"{cls.__name__}.from_numpy takes a C-contiguous, writable array "
            "(numpy.ascontiguousarray or .copy() makes one)"
        )
    if array.shape == cls._shape:
        return cls.from_buffer(array)
    if array.ndim == len(cls._shape) + 1 and array.shape[1:] == cls._shape:
        return array_type(cls, array.shape[0]).from_buffer(array)
    shape = ", ".join(str(n) for n in cls._shape)
    raise ValueError(
        f"{cls.__name__}.from_numpy takes an array of shape ({shape}) or (n, {shape}), "
        f"not {array.shape}"
    )
