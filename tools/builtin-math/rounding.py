"""The arithmetic the built-in math's constants are computed with (constants.py): rounding at
mpmath's 300 bits to doubles, fixed point and literals, the Chebyshev fits, and the grids the
fits' errors are measured on."""
import mpmath
from mpmath import mp, mpf

mp.prec = 300



def round_bits(x, bits):
    """x rounded to nearest with `bits` significant bits (ties away: never met here)."""
    if x == 0:
        return mpf(0)
    e = int(mpmath.floor(mpmath.log(abs(x), 2)))
    scale = mpf(2) ** (bits - 1 - e)
    return mpmath.nint(x * scale) / scale


def to_double(x):
    return round_bits(x, 53)


def double_hex(x):
    """C99 hexadecimal literal of a double value (x must already be a double)."""
    x = mpf(x)
    if x == 0:
        return "0x0p+0"
    sign = "-" if x < 0 else ""
    x = abs(x)
    e = int(mpmath.floor(mpmath.log(x, 2)))
    m = x / mpf(2) ** e
    if m >= 2:
        m /= 2
        e += 1
    if m < 1:
        m *= 2
        e -= 1
    frac = int((m - 1) * mpf(2) ** 52)
    assert (1 + mpf(frac) / mpf(2) ** 52) * mpf(2) ** e == x, "not a double"
    return "%s0x1.%013xp%+d" % (sign, frac, e)


def double_bits(x):
    """IEEE binary64 bit pattern of a positive normal double."""
    x = mpf(x)
    e = int(mpmath.floor(mpmath.log(x, 2)))
    m = x / mpf(2) ** e
    frac = int((m - 1) * mpf(2) ** 52)
    assert (1 + mpf(frac) / mpf(2) ** 52) * mpf(2) ** e == x
    return ((e + 1023) << 52) | frac


def fixed(x, fraction_bits):
    """x times 2^fraction_bits, rounded to the nearest integer."""
    return int(mpmath.nint(x * mpf(2) ** fraction_bits))


def u128(v):
    """A 128-bit two's complement literal pair {Hi, Lo}."""
    v &= (1 << 128) - 1
    return "{0x%016XULL, 0x%016XULL}" % (v >> 64, v & ((1 << 64) - 1))


def float_value(bits):
    sign = -1 if bits >> 31 else 1
    e = (bits >> 23) & 0xFF
    m = bits & 0x7FFFFF
    if e == 0:
        return sign * mpf(m) * mpf(2) ** -149
    return sign * (1 + mpf(m) / 2**23) * mpf(2) ** (e - 127)


def chebyshev_fit(f, a, b, degree):
    """Coefficients c0..c_degree (lowest first) of a near-minimax fit, rounded to double."""
    poly, _ = mpmath.chebyfit(f, [a, b], degree + 1, error=True)
    return [to_double(c) for c in reversed(poly)]


def horner(coefficients, x):
    s = mpf(0)
    for c in reversed(coefficients):
        s = s * x + c
    return s


def sample(a, b, n):
    return [a + (b - a) * mpf(i) / n for i in range(n + 1)]
