"""QVL's functions under their C names, in the library's parameter order.

    from qvl.raw import QVL_Clamp      # QVL_Clamp(Min, Value, Max)

Each is one ctypes call with the C signature, its parameters positional only. Results: a float
as a qvl.Float, which keeps the library's bits (a Python float would quiet a signalling NaN); a
QvlBool as the int 1 or 0; records as records. Arguments: a Python float is rounded to single
precision and a Float passes its bits unchanged; a sequence of the right length stands for a
record; an int32_t parameter takes an int in range, OverflowError otherwise (ctypes alone would
wrap it), as in the Python functions; a wrong argument is a qvl.ArgumentTypeError (a TypeError)
that names it.
"""

from . import _functions

globals().update((name, getattr(_functions, name)) for name in _functions.C_NAMES)
__all__ = list(_functions.C_NAMES)
