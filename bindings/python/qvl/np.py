"""QVL's functions over whole numpy arrays, element by element, with numpy's broadcasting.

    import numpy, qvl, qvl.np

    points = numpy.ones((1_000_000, 4), numpy.float32)         # Vec4 records, one per row
    mvp = qvl.perspective(90.0, 1.0, 1.0, 3.0)                  # one Mat4
    clip = qvl.np.multiply_mat4_by_vec4(mvp, points)            # (1000000, 4) float32

Every function of qvl has its twin here, under the same name, with the same parameters in the
same order (lerp(a, b, time), clamp(value, min, max), slerp(left, right, time), ...). Each
argument is an array whose trailing axes are one record: none for a float (float32) or an
int32_t (int32), (2,), (3,) or (4,) for a Vec2, Vec3 or Vec4, (4,) for a quaternion (x, y, z, w),
(4, 4) for a Mat4 indexed [column][row] as it is stored and as qvl.as_numpy views it; the leading
axes broadcast as numpy's do. The result is a new float32 array (bool for the equality tests),
or goes into out=. Another dtype is refused unless it converts exactly, or casting='same_kind'
(numpy's word) asks to round float64 to float32. Each call is one call of the function's array
form in QVL's array library (libqvl-array, found beside libqvl: array_library_path says which
was loaded), which gives each element the bits of the per-record function's call.

Needs numpy and the array library; import qvl works without them.
"""

from ._numpy import missing_numpy as _missing_numpy

try:
    import numpy as _numpy
except ImportError:
    raise ImportError(_missing_numpy("qvl.np")) from None

from . import _np, _np_functions

apply, array_library_path = _np.apply, _np.array_library_path
__all__ = list(_np_functions.__all__)
globals().update((name, getattr(_np_functions, name)) for name in __all__)
del _numpy
