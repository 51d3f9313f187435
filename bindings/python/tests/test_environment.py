"""qvl.environment_is_default(): it sees each mode that changes the library's results, set in
this thread through the C library (fesetround; for flush-to-zero, fesetenv with the control
register's bits changed in the environment that fegetenv gives). Each mode is set only around
the one call, since Python's own float arithmetic runs under it too."""

import contextlib
import ctypes
import ctypes.util
import platform
import sys

import pytest

import qvl

MACHINE = platform.machine().lower()
# <fenv.h> of glibc: the rounding modes, and where the flush-to-zero bits live in fenv_t (x86-64:
# the MXCSR, after the 28 bytes of the x87 environment; aarch64: the FPCR, first).
if MACHINE in ("x86_64", "amd64"):
    ROUNDING = {"downward": 0x400, "upward": 0x800, "toward zero": 0xC00}
    CONTROL_OFFSET, FLUSH_BITS = 28, {"flush-to-zero": 0x8000, "denormals-are-zero": 0x40}
elif MACHINE in ("aarch64", "arm64"):
    ROUNDING = {"upward": 0x400000, "downward": 0x800000, "toward zero": 0xC00000}
    CONTROL_OFFSET, FLUSH_BITS = 0, {"flush-to-zero": 1 << 24}
else:
    ROUNDING, FLUSH_BITS = {}, {}

pytestmark = pytest.mark.skipif(
    not sys.platform.startswith("linux") or platform.libc_ver()[0] != "glibc" or not ROUNDING,
    reason="sets the modes through glibc on x86-64 or aarch64",
)


@pytest.fixture(scope="module")
def libm():
    return ctypes.CDLL(ctypes.util.find_library("m"))


@contextlib.contextmanager
def environment(libm, rounding=None, control_bits=0):
    saved = (ctypes.c_uint8 * 64)()  # larger than any fenv_t
    changed = (ctypes.c_uint8 * 64)()
    assert libm.fegetenv(saved) == 0 and libm.fegetenv(changed) == 0
    control = ctypes.c_uint32.from_buffer(changed, CONTROL_OFFSET)
    control.value |= control_bits
    try:
        assert libm.fesetenv(changed) == 0
        if rounding is not None:
            assert libm.fesetround(rounding) == 0
        yield
    finally:
        libm.fesetenv(saved)


def test_the_default_environment_is_default():
    assert qvl.environment_is_default() is True


@pytest.mark.parametrize("mode", sorted(ROUNDING))
def test_a_directed_rounding_mode_is_seen(libm, mode):
    with environment(libm, rounding=ROUNDING[mode]):
        seen = qvl.environment_is_default()
    assert seen is False
    assert qvl.environment_is_default() is True


@pytest.mark.parametrize("mode", sorted(FLUSH_BITS))
def test_flushing_subnormals_is_seen(libm, mode):
    with environment(libm, control_bits=FLUSH_BITS[mode]):
        seen = qvl.environment_is_default()
        # The library's own result changes as well: the smallest subnormal times 1 gives 0.
        product = qvl.raw.QVL_MultiplyVec2f(qvl.Vec2.from_bits((1, 1)), 1.0).bits()
    assert seen is False and product == (0, 0)
    assert qvl.environment_is_default() is True
