"""Whether the calling thread's floating-point environment is the one the library's results are
made for.

The library never reads the environment: its results are fixed to the bit for rounding to
nearest with subnormals kept, and another mode changes them without a word. The mode is per
thread and set by whatever runs in it: a fesetround() call, or loading any shared library built
with -ffast-math, which sets flush-to-zero and denormals-are-zero (x86 MXCSR; FZ of the aarch64
FPCR) for the whole process. Python has no portable way to read those registers, so the check
is made by the library's own single-precision arithmetic, whose results in the default mode are
known exactly.
"""

from ._functions import _c_QVL_AddVec2, _c_QVL_MultiplyVec2
from ._records import Vec2

# Smallest subnormal x 1 is itself, unless subnormal inputs read as zero (DAZ) or a subnormal
# result is flushed (FTZ); smallest normal x 0.5 is a subnormal made from normal operands, which
# FTZ alone flushes.
_TINY = Vec2.from_bits((0x00000001, 0x00800000))
_FACTORS = Vec2(1.0, 0.5)
_TINY_PRODUCTS = (0x00000001, 0x00400000)
# 1 + 0.75 ulp rounds up to nearest but down toward zero or minus infinity; 1 + 0.25 ulp rounds
# down to nearest but up toward plus infinity: every directed mode changes one of the two.
_ONES = Vec2(1.0, 1.0)
_FRACTIONS = Vec2.from_bits((0x33C00000, 0x33000000))  # 1.5 * 2**-24, 2**-25
_ROUNDED_SUMS = (0x3F800001, 0x3F800000)


def environment_is_default():
    """True when the calling thread computes as the library's results assume: rounding to
    nearest, subnormals neither flushed to zero nor read as zero. False means results differ
    from the library's documented bits (for example after loading a library built with
    -ffast-math, or a fesetround() call); the library itself never checks."""
    if _c_QVL_MultiplyVec2(_TINY, _FACTORS).bits() != _TINY_PRODUCTS:
        return False
    return _c_QVL_AddVec2(_ONES, _FRACTIONS).bits() == _ROUNDED_SUMS
