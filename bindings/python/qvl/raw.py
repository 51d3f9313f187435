"""QVL's functions under their C names, as ctypes function objects with the C signatures.

    from qvl.raw import QVL_Clamp

Results: a float as a qvl.Float, which keeps the library's bits (a Python float would quiet a
signalling NaN); a QvlBool as the int 1 or 0; records as records. Arguments as ctypes converts
them: a Python float is rounded to single precision and a Float passes its bits unchanged; an
int32_t parameter takes an int and, unlike the Python functions, wraps one out of range.
"""

from . import _functions

globals().update((name, getattr(_functions, name)) for name in _functions.C_NAMES)
__all__ = list(_functions.C_NAMES)
