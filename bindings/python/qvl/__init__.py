"""QVL for Python: bit-exact single-precision 3-D math, over ctypes.

    import qvl

    mvp = qvl.perspective(90.0, 1.0, 1.0, 3.0) @ qvl.look_at(
        qvl.Vec3(0, 0, 5), qvl.Vec3(0, 0, 0), qvl.Vec3(0, 1, 0)
    )
    clip = mvp @ qvl.Vec4(0.5, 0, 0, 1)

Every function and operator is one call of the library, which computes everything: the package
only passes values. The records Vec2, Vec3, Vec4, Quaternion and Mat4 are ctypes structures with
the library's layout; the 84 functions have Python names (QVL_MultiplyMat4ByVec4 is
multiply_mat4_by_vec4: the rule is python_name() in the repository's tools/generate.py), and
qvl.raw has them under their C names and in the library's parameter order, returning float
results as Float, which keeps their bits. lerp(a, b, time), clamp(value, min, max),
slerp(left, right, time) and nlerp(left, right, time) take Python's order instead
(PYTHON_ORDER), and a tuple, list or 1-D array of the right length stands for any record
argument.
qvl.as_numpy and <Record>.from_numpy share arrays of records with numpy without copying, and
qvl.np has the 84 functions over whole numpy arrays (it needs numpy; import qvl does not).

qvl.environment_is_default() says whether the calling thread rounds to nearest and keeps
subnormals, as the library's results assume (the library never checks).

The library is the file named by the environment variable QVL_LIBRARY, else the one in the
source tree's build directory when the package is used (or was installed) from a QVL checkout,
else the installed libqvl.so.1; qvl.library_path says which was loaded.
"""

__version__ = "1.0.0"

from ._library import library, path as library_path
from ._records import ArgumentTypeError, Float, Mat4, Quaternion, Vec2, Vec3, Vec4
from . import _functions
from ._functions import FUNCTIONS, PYTHON_ORDER
from ._numpy import as_numpy
from ._environment import environment_is_default
from . import raw

__all__ = [
    "ArgumentTypeError",
    "Float",
    "Vec2",
    "Vec3",
    "Vec4",
    "Quaternion",
    "Mat4",
    "FUNCTIONS",
    "PYTHON_ORDER",
    "as_numpy",
    "environment_is_default",
    "library",
    "library_path",
    "raw",
]
# The 84 functions, from the generated module.
__all__ += _functions.__all__
globals().update((name, getattr(_functions, name)) for name in _functions.__all__)


def __getattr__(name):
    # qvl.np after a plain `import qvl`: imported on first use, since it needs numpy.
    if name == "np":
        import importlib

        return importlib.import_module(".np", __name__)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
