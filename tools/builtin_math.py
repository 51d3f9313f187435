#!/usr/bin/env python3
"""The constants of the built-in exp, log, atan, acos, sin, cos and tan, and the text of
src/builtin-math/tables.h that holds them: a part of tools/generate.py, which writes the file
(python3 tools/generate.py) and checks it (--check).

Needs mpmath (Debian: python3-mpmath). Importing this module computes every constant, at 300
bits, rounded once: doubles to nearest, fixed-point integers to nearest (about a second). The
polynomial coefficients are Chebyshev fits of the reduced functions, rounded to double; each
polynomial's error is then measured on a dense grid and printed in the header, where the
library's error bounds are explained. tables_h() lays the header out itself, as the project's
clang-format style would, so that the text is the same whatever formatter is installed: the
same inputs give the committed header byte for byte.
"""
import sys

import mpmath
from mpmath import mp, mpf

mp.prec = 300

# ----------------------------------------------------------------------------------------------
# Rounding helpers
# ----------------------------------------------------------------------------------------------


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


# ----------------------------------------------------------------------------------------------
# Exponential: x = k ln2/64 + r, exp(x) = 2^(k div 64) 2^((k mod 64)/64) exp(r)
# ----------------------------------------------------------------------------------------------
LN2 = mpmath.log(2)
EXP_N = 256
L = LN2 / EXP_N
# 256/ln2 rounded to double: x times it rounds once, within 2^-38 of x 256/ln2 for |x| < 104.
inv_l = to_double(1 / L)
# k is an integer within one of x 256/ln2 in any rounding mode: w = x 256/ln2 - k, |w| < 1.
w_max = 1 + mpf(2) ** -7
# 2^(w/256) = 1 + w q(w): fit q on [-w_max, w_max].
EXP_DEGREE = 2


def exp_q(w):
    if w == 0:
        return L
    return (mpmath.exp(w * L) - 1) / w


exp_coefficients = chebyshev_fit(exp_q, -w_max, w_max, EXP_DEGREE)
exp_error = max(
    abs((1 + w * horner(exp_coefficients, w)) / mpmath.exp(w * L) - 1)
    for w in sample(-w_max, w_max, 4000))

exp_table = [(double_bits(to_double(mpf(2) ** (mpf(j) / EXP_N))) - (j << 44)) % 2**64
             for j in range(EXP_N)]

# The accurate path: fixed point, 128-bit words.
EXP_ACCURATE_N = 64
EXP_X_BITS = 118  # x and k ln2/64 in units of 2^-118
EXP_TAYLOR_TERMS = 15  # 1/n! for n = 0..14, units of 2^-126
exp_ln2_64_fixed = fixed(LN2 / EXP_ACCURATE_N, EXP_X_BITS)
exp_table_fixed = [fixed(mpf(2) ** (mpf(j) / EXP_ACCURATE_N), 127) for j in range(EXP_ACCURATE_N)]
exp_taylor_fixed = [fixed(1 / mpmath.factorial(n), 126) for n in range(EXP_TAYLOR_TERMS)]
# Taylor remainder after the last term, for r < ln2/64 (relative).
exp_taylor_rest = (LN2 / EXP_ACCURATE_N)**EXP_TAYLOR_TERMS / mpmath.factorial(EXP_TAYLOR_TERMS) * 2

# Thresholds, checked here: above EXP_OVERFLOW every mode overflows; below EXP_UNDERFLOW the
# exact value is below 2^-150, so every mode gives what a positive value far below it gives.
FLT_MAX = (2 - mpf(2) ** -23) * mpf(2) ** 127
exp_overflow = 0x42B17217  # the largest float whose exponential is below FLT_MAX
assert mpmath.exp(float_value(exp_overflow)) < FLT_MAX
assert mpmath.exp(float_value(exp_overflow + 1)) > FLT_MAX * (1 + mpf(2) ** -24)
# How close exp(largest) comes to FLT_MAX, relative: the fast path's error must stay below it.
exp_overflow_margin = 1 - mpmath.exp(float_value(exp_overflow)) / FLT_MAX
exp_underflow = None
bits = 0xC2CFF1B5
while mpmath.exp(float_value(bits)) < mpf(2) ** -150:
    bits -= 1
while mpmath.exp(float_value(bits + 1)) >= mpf(2) ** -150:
    bits += 1
exp_underflow = bits  # the most negative float whose exponential is at least 2^-150
assert mpmath.exp(float_value(exp_underflow + 1)) < mpf(2) ** -150

# ----------------------------------------------------------------------------------------------
# Logarithm: x = 2^e m, m in [0.701, 1.403); m c_j = 1 + r exactly; log x = e ln2 - log c_j + log1p(r)
# ----------------------------------------------------------------------------------------------
LOG_OFFSET = 0x3F338000  # bits of the smallest m; puts 1.0 in the middle of its subinterval
LOG_N = 128
LOG_INDEX_SHIFT = 16
log_centre_index = (0x3F800000 - LOG_OFFSET) >> LOG_INDEX_SHIFT
log_c = []
log_r_max = mpf(0)
for j in range(LOG_N):
    lo_bits = LOG_OFFSET + (j << LOG_INDEX_SHIFT)
    hi_bits = lo_bits + (1 << LOG_INDEX_SHIFT)
    a = float_value(lo_bits)
    b = float_value(hi_bits)  # exclusive
    if j == log_centre_index:
        c = mpf(1)  # r = m - 1 exactly, and log c = 0: no cancellation near x = 1
    else:
        # 1/c near the middle of [a, b), rounded to a multiple of 2^-28: with at most 29
        # significant bits, m c is exact in double (m has 24).
        c = mpmath.nint(2 / (a + b) * mpf(2) ** 28) / mpf(2) ** 28
    log_c.append(c)
    log_r_max = max(log_r_max, abs(a * c - 1), abs(b * c - 1))

log_l = [to_double(-mpmath.log(c)) for c in log_c]
log_l_fixed = [fixed(-mpmath.log(c), 120) for c in log_c]
LOG_DEGREE = 3  # log1p(r) = r + r^2 q(r), q of degree 3


def log_q(r):
    if r == 0:
        return -mpf(1) / 2
    return (mpmath.log1p(r) - r) / (r * r)


log_coefficients = chebyshev_fit(log_q, -log_r_max, log_r_max, LOG_DEGREE)
log_error = max(
    abs((r + r * r * horner(log_coefficients, r)) / mpmath.log1p(r) - 1)
    for r in sample(-log_r_max, log_r_max, 4000) if r != 0)
ln2_double = to_double(LN2)
LOG_SERIES_TERMS = 17  # (-1)^n / (n+1) for n = 0..16, units of 2^-126
log_series_fixed = [fixed(mpf((-1) ** n) / (n + 1), 126) for n in range(LOG_SERIES_TERMS)]
log_series_rest = log_r_max**LOG_SERIES_TERMS / (LOG_SERIES_TERMS + 1)
log_ln2_fixed = fixed(LN2, 120)

# ----------------------------------------------------------------------------------------------
# Arc tangent: with lo = min(|x|, 1), hi = max(|x|, 1) and c = j/64 near lo/hi,
# atan(lo/hi) = atan c + atan u, u = (64 lo - j hi)/(64 hi + j lo); atan |x| is that, or pi/2
# less it for |x| > 1
# ----------------------------------------------------------------------------------------------
ATAN_N = 64
# The fast path takes j from a table indexed by the float's bits: for |x| in [2^-7, 2^7), bucket
# (bits(|x|) - ATAN_INDEX_BASE) >> 16 (the exponent and 7 bits of the significand; 1 starts a
# bucket); j is the integer that keeps |u| least over the bucket. Elsewhere j = 0 (entry
# ATAN_BUCKETS): u = |x| or 1/|x|, below 2^-7.
ATAN_INDEX_BASE = 0x3C000000
ATAN_INDEX_SHIFT = 16
ATAN_BUCKETS = (0x43000000 - ATAN_INDEX_BASE) >> ATAN_INDEX_SHIFT


def atan_u(a, j):
    lo, hi = (a, mpf(1)) if a <= 1 else (mpf(1), a)
    return (ATAN_N * lo - j * hi) / (ATAN_N * hi + j * lo)


atan_index = []
atan_fast_u_max = mpf(1) / 128
for b in range(ATAN_BUCKETS):
    first = float_value(ATAN_INDEX_BASE + (b << ATAN_INDEX_SHIFT))
    last = float_value(ATAN_INDEX_BASE + ((b + 1) << ATAN_INDEX_SHIFT) - 1)
    # u is monotonic in |x| on each side of 1, and no bucket spans 1: its ends bound it.
    near = [r if r <= 1 else 1 / r for r in (first, last)]
    candidates = range(max(0, int(ATAN_N * min(near)) - 1), min(ATAN_N, int(ATAN_N * max(near)) + 2) + 1)
    u_max, j = min((max(abs(atan_u(first, j)), abs(atan_u(last, j))), j) for j in candidates)
    atan_index.append(j)
    atan_fast_u_max = max(atan_fast_u_max, u_max)
atan_index.append(0)
# The quotient rounds once: a little more than the exact bound.
atan_fast_u_max *= 1 + mpf(2) ** -50
ATAN_DEGREE = 1  # atan(u) = u + u^3 q(u^2), q of degree 1 (5 in u)


def atan_q(v):  # v = u^2
    if v == 0:
        return -mpf(1) / 3
    u = mpmath.sqrt(v)
    return (mpmath.atan(u) - u) / (u * v)


atan_coefficients = chebyshev_fit(atan_q, mpf(0), atan_fast_u_max**2, ATAN_DEGREE)
atan_error = max(
    abs((u + u**3 * horner(atan_coefficients, u * u)) / mpmath.atan(u) - 1)
    for u in sample(mpf(0), atan_fast_u_max, 4000) if u != 0)
half_pi = mpmath.pi / 2
half_pi_hi = to_double(half_pi)
half_pi_fixed = fixed(half_pi, 126)
# The fast path's four cases, by (|x| > 1) 2 + (x < 0): atan x = Base + S atan u, with Base
# +-atan c or +-(pi/2 - atan c); 4 j + case indexes the bases, and S (+-1) comes with the case.
atan_signs = [1, -1, -1, 1]
atan_bases = []
for j in range(ATAN_N + 1):
    c = mpmath.atan(mpf(j) / ATAN_N)
    atan_bases += [to_double(c), -to_double(c), to_double(half_pi - c), -to_double(half_pi - c)]
# The accurate path: j = 64 t rounded, with t = lo/hi computed in double, so |u| <= 1/128 and a
# rounding.
atan_u_max = mpf(1) / 128 * (1 + mpf(2) ** -20)
atan_table_fixed = [fixed(mpmath.atan(mpf(j) / ATAN_N), 126) for j in range(ATAN_N + 1)]
ATAN_SERIES_TERMS = 10  # (-1)^k/(2k+1), k = 0..9, units of 2^-126
atan_series_fixed = [fixed(mpf((-1) ** k) / (2 * k + 1), 126) for k in range(ATAN_SERIES_TERMS)]
atan_series_rest = atan_u_max ** (2 * ATAN_SERIES_TERMS) / (2 * ATAN_SERIES_TERMS + 1)

# ----------------------------------------------------------------------------------------------
# Arc cosine: acos x = pi/2 - asin x for |x| <= 1/2, 2 asin(y) or pi - 2 asin(y) beyond, with
# y^2 = (1 - |x|)/2; asin(y) = y + y^3 q(y^2) with y <= 1/2 in both cases
# ----------------------------------------------------------------------------------------------
ACOS_T_MAX = mpf(1) / 4  # y^2: exact in both cases (x^2, or (1 - |x|)/2), so no slack
ACOS_DEGREE = 7


def acos_q(t):  # t = y^2
    if t == 0:
        return mpf(1) / 6
    y = mpmath.sqrt(t)
    return (mpmath.asin(y) - y) / (y * t)


acos_coefficients = chebyshev_fit(acos_q, mpf(0), ACOS_T_MAX, ACOS_DEGREE)
acos_error = max(
    abs((y + y**3 * horner(acos_coefficients, y * y)) / mpmath.asin(y) - 1)
    for y in sample(mpf(0), mpmath.sqrt(ACOS_T_MAX), 4000) if y != 0)
pi_hi = to_double(mpmath.pi)
acos_pi_fixed = fixed(mpmath.pi, 126)
# The four cases of the fast path, by (|x| > 1/2) 2 + (x < 0): with y^2 = min(x^2, (1 - |x|)/2)
# and r = |x| or y, acos x ~ Hi + S r (1 + y^2 q(y^2)).
acos_cases = [
    (-1, half_pi_hi, "|x| <= 1/2, x >= 0: pi/2 - asin |x|"),
    (1, half_pi_hi, "|x| <= 1/2, x < 0: pi/2 + asin |x|"),
    (2, 0, "|x| > 1/2, x > 0: 2 asin y"),
    (-2, pi_hi, "|x| > 1/2, x < 0: pi - 2 asin y"),
]
# Sine, cosine and tangent: t = |x| 128/pi = k + u, k the nearest integer, |u| <= 1/2 (and a
# rounding); with j = k mod 256, sin|x| = sin(j pi/128 + b), b = u pi/128
# ----------------------------------------------------------------------------------------------
TRIG_N = 256
trig_c = 128 / mpmath.pi
# 128/pi = C1 + C2 + C3: C1 and C2 with 29 significant bits, so that |x| C1 and |x| C2 are exact.
trig_c1 = round_bits(trig_c, 29)
trig_c2 = round_bits(trig_c - trig_c1, 29)
trig_c3 = to_double(trig_c - trig_c1 - trig_c2)
trig_c_rest = abs(trig_c - trig_c1 - trig_c2 - trig_c3)
# The polynomials take u up to a little beyond 1/2: the nearest integer is found from a sum
# rounded in the caller's mode.
trig_u_max = mpf(1) / 2 + mpf(2) ** -16
TRIG_SIN_DEGREE = 2  # sin(u pi/128) = u q(u^2), q of degree 2 (5 in u)
TRIG_COS_DEGREE = 1  # cos(u pi/128) - 1 = u^2 p(u^2), p of degree 1 (4 in u)
trig_angle = mpmath.pi / 128


def trig_sin_q(v):
    if v == 0:
        return trig_angle
    u = mpmath.sqrt(v)
    return mpmath.sin(u * trig_angle) / u


def trig_cos_p(v):
    if v == 0:
        return -trig_angle**2 / 2
    u = mpmath.sqrt(v)
    return (mpmath.cos(u * trig_angle) - 1) / v


trig_sin_coefficients = chebyshev_fit(trig_sin_q, mpf(0), trig_u_max**2, TRIG_SIN_DEGREE)
trig_cos_coefficients = chebyshev_fit(trig_cos_p, mpf(0), trig_u_max**2, TRIG_COS_DEGREE)
trig_grid = [u for u in sample(mpf(0), trig_u_max, 4000) if u != 0]
trig_sin_error = max(
    abs(u * horner(trig_sin_coefficients, u * u) / mpmath.sin(u * trig_angle) - 1) for u in trig_grid)
# cos b - 1 is added to 1 (times the table's sine or cosine): its error counts against 1.
trig_cos_error = max(
    abs(u * u * horner(trig_cos_coefficients, u * u) - (mpmath.cos(u * trig_angle) - 1))
    for u in trig_grid)


def trig_sin_exact(j):
    """sin(j pi/128), exact at the multiples of pi/2."""
    j %= TRIG_N
    if j % 64 == 0:
        return mpf([0, 1, 0, -1][j // 64])
    return mpmath.sin(mpf(j) * mpmath.pi / 128)


trig_sines = [to_double(trig_sin_exact(j)) for j in range(TRIG_N + 64)]
trig_sin_fixed = [fixed(trig_sin_exact(i), 126) for i in range(65)]
# pi/128 normalised: times 2^133 it lies in [2^127, 2^128).
trig_pi_fixed = fixed(trig_angle, 133)
assert 2**127 <= trig_pi_fixed < 2**128
# The windows of the bits of 128/pi: for a float of biased exponent E, x = m 2^(E - 150), the
# integer floor(128/pi 2^(E + 34)) mod 2^192, so that m times it is t 2^184 mod 2^192: the top 8
# bits are k mod 256 and the 184 below the fraction. The bits left out above are multiples of
# 256 in t; those below add less than m 2^-184 < 2^-160 to t.
TRIG_WINDOW_FIRST = 115  # 2^-12
trig_windows = []
with mpmath.workprec(1000):
    c_wide = 128 / mpmath.pi
    for e in range(TRIG_WINDOW_FIRST, 255):
        trig_windows.append(int(mpmath.floor(c_wide * mpf(2) ** (e + 34))) % 2**192)
TRIG_SERIES_TERMS = 7  # sin b/b and cos b to v^6, v = b^2: the accurate path's series
trig_b_max = trig_u_max * trig_angle
trig_series_rest = trig_b_max ** (2 * TRIG_SERIES_TERMS) / mpmath.factorial(2 * TRIG_SERIES_TERMS)
assert 2 * TRIG_SERIES_TERMS - 1 < EXP_TAYLOR_TERMS  # 1/n! comes from the exp table

# ----------------------------------------------------------------------------------------------
# Output: the header as the project's clang-format style lays it out, written here so that the
# text depends on nothing but this file (no formatter, no formatter version).
# ----------------------------------------------------------------------------------------------
COLUMN_LIMIT = 100
INDENT = "    "


def braced_items(items):
    """The lines of a braced initializer's items (each written with its comma), laid out as the
    style's column layout does: lists of five or more items go into as many columns as fit the
    line, as long as every column but the last holds items within 10 characters of each other's
    length and no fewer columns would take as few lines; items are padded to their column's
    width. Shorter lists, and lists no two columns fit, take one item per line."""
    cells = [item + "," for item in items]
    if len(cells) >= 5:
        best = None
        for columns in range(COLUMN_LIMIT // 3, 0, -1):
            if columns > len(cells):
                continue
            widths = [max(len(c) for c in cells[k::columns]) for k in range(columns)]
            narrowest = [min(len(c) for c in cells[k::columns]) for k in range(columns)]
            if any(widths[k] - narrowest[k] > 10 for k in range(columns - 1)):
                continue
            if sum(widths) + columns - 1 > COLUMN_LIMIT - len(INDENT):
                continue
            rows = -(-len(cells) // columns)
            if best is not None and rows > best[1]:
                break
            best = (columns, rows, widths)
        if best is not None and best[0] > 1:
            columns, _, widths = best
            lines = []
            for start in range(0, len(cells), columns):
                row = cells[start:start + columns]
                padded = [c.ljust(widths[k]) for k, c in enumerate(row[:-1])] + [row[-1]]
                lines.append(INDENT + " ".join(padded))
            return lines
    return [INDENT + cell for cell in cells]


def with_comments(pairs):
    """Lines of code with trailing comments, the comments of consecutive lines aligned one space
    after the longest code."""
    column = max(len(code) for code, _ in pairs) + 1
    return [(code.ljust(column) + "// " + comment) for code, comment in pairs]


def tables_h():
    """The text of src/builtin-math/tables.h."""
    out = []

    def emit(line=""):
        out.append(line)

    def array(declaration, items):
        emit(declaration + " = {")
        out.extend(braced_items(items))
        emit("};")

    emit("// Generated by tools/generate.py (tools/builtin_math.py): do not edit. To regenerate")
    emit("// (python3-mpmath): python3 tools/generate.py")
    emit("//")
    emit("// Constants of the built-in exp, log, atan, acos, sin, cos and tan (src/builtin-math/),")
    emit("// each computed at 300 bits (the bits of 128/pi at 1000) and rounded once: doubles to nearest,")
    emit("// fixed-point words to nearest.")
    emit("// Measured polynomial errors (relative unless marked, on a 4001-point grid of the reduced")
    emit("// interval):")
    emit("//   exp:   1 + w q(w) against 2^(w/256), |w| <= %s: %s (2^%.1f)" %
         (mpmath.nstr(w_max, 8), mpmath.nstr(exp_error, 3), float(mpmath.log(exp_error, 2))))
    emit("//   log1p: r + r^2 q(r) against log1p(r),  |r| <= %s: %s (2^%.1f)" %
         (mpmath.nstr(log_r_max, 8), mpmath.nstr(log_error, 3), float(mpmath.log(log_error, 2))))
    emit("//   atan:  u + u^3 q(u^2) against atan(u), |u| <= %s: %s (2^%.1f)" %
         (mpmath.nstr(atan_fast_u_max, 8), mpmath.nstr(atan_error, 3), float(mpmath.log(atan_error, 2))))
    emit("//   asin:  y + y^3 q(y^2) against asin(y), y <= %s: %s (2^%.1f)" %
         (mpmath.nstr(mpmath.sqrt(ACOS_T_MAX), 8), mpmath.nstr(acos_error, 3),
          float(mpmath.log(acos_error, 2))))
    emit("//   sin:   u q(u^2) against sin(u pi/128), |u| <= %s: %s (2^%.1f)" %
         (mpmath.nstr(trig_u_max, 8), mpmath.nstr(trig_sin_error, 3),
          float(mpmath.log(trig_sin_error, 2))))
    emit("//   cos:   u^2 p(u^2) against cos(u pi/128) - 1 (absolute): %s (2^%.1f)" %
         (mpmath.nstr(trig_cos_error, 3), float(mpmath.log(trig_cos_error, 2))))
    emit("//   accurate paths: exp's Taylor rest 2^%.1f, log1p's series rest 2^%.1f, atan's 2^%.1f," %
         (float(mpmath.log(exp_taylor_rest, 2)), float(mpmath.log(log_series_rest / log_r_max, 2)),
          float(mpmath.log(atan_series_rest, 2))))
    emit("//   sin's and cos's 2^%.1f" % float(mpmath.log(trig_series_rest, 2)))
    emit("//   128/pi - (C1 + C2 + C3) = %s (2^%.1f)" %
         (mpmath.nstr(trig_c_rest, 3), float(mpmath.log(trig_c_rest, 2))))
    emit("//   exp of the largest finite-result input is 2^%.1f below FLT_MAX (relative)" %
         float(mpmath.log(exp_overflow_margin, 2)))
    emit("#ifndef QVL_BUILTIN_MATH_TABLES_H")
    emit("#define QVL_BUILTIN_MATH_TABLES_H")
    emit()
    emit("#include <stdint.h>")
    emit()
    emit("namespace qvl_builtin {")
    emit("namespace {")
    emit()
    emit("// ---- exp ----")
    out.extend(with_comments([
        ("const uint32_t ExpOverflowBits = 0x%08XU;" % exp_overflow,
         "the largest float x with exp(x) < FLT_MAX"),
        ("const uint32_t ExpUnderflowBits = 0x%08XU;" % exp_underflow,
         "the most negative x with exp(x) >= 2^-150"),
        ("const double ExpInvLn2N = %s;" % double_hex(inv_l), "256/ln2"),
        ("const float ExpInvLn2NF = %sf;" % double_hex(round_bits(1 / L, 24)), "256/ln2 to float"),
    ]))
    emit("// 2^(w/256) ~ 1 + w (Q0 + Q1 w + Q2 w^2)")
    for i, c in enumerate(exp_coefficients):
        emit("const double ExpQ%d = %s;" % (i, double_hex(c)))
    emit("// 2^(j/256) as binary64 bit patterns, less j 2^44, j = 0..255")
    array("const uint64_t ExpTable[%d]" % EXP_N, ["0x%016XULL" % v for v in exp_table])
    emit("// The accurate path: x and ln2/64 in units of 2^-%d; 2^(j/64), j = 0..63, in units of" %
         EXP_X_BITS)
    emit("// 2^-127;")
    emit("// 1/n! in units of 2^-126.")
    emit("const U128 ExpLn2Fixed = %s;" % u128(exp_ln2_64_fixed))
    array("const U128 ExpTableFixed[%d]" % EXP_ACCURATE_N, [u128(v) for v in exp_table_fixed])
    array("const U128 ExpTaylorFixed[%d]" % EXP_TAYLOR_TERMS, [u128(v) for v in exp_taylor_fixed])
    emit()
    emit("// ---- log ----")
    emit("const uint32_t LogOffsetBits = 0x%08XU; // m runs from this float up to twice it" %
         LOG_OFFSET)
    emit("const double LogLn2 = %s;" % double_hex(ln2_double))
    emit("// log1p(r) ~ r + r^2 (Q0 + Q1 r + Q2 r^2 + Q3 r^3)")
    for i, c in enumerate(log_coefficients):
        emit("const double LogQ%d = %s;" % (i, double_hex(c)))
    emit("// For each subinterval j of m: C, with m C = 1 + r exact, and L = -log(C).")
    emit("struct LogEntry {")
    emit("    double C, L;")
    emit("};")
    array("const LogEntry LogTable[%d]" % LOG_N,
          ["{%s, %s}" % (double_hex(c), double_hex(l)) for c, l in zip(log_c, log_l)])
    emit("// The accurate path: ln2 and -log(C) in units of 2^-120, (-1)^n/(n+1) in units of 2^-126.")
    emit("const U128 LogLn2Fixed = %s;" % u128(log_ln2_fixed))
    array("const U128 LogTableFixed[%d]" % LOG_N, [u128(v) for v in log_l_fixed])
    array("const U128 LogSeriesFixed[%d]" % LOG_SERIES_TERMS, [u128(v) for v in log_series_fixed])
    emit()
    emit("// ---- atan ----")
    emit("const double AtanHalfPiHi = %s; // pi/2 rounded" % double_hex(half_pi_hi))
    emit("// atan(u) ~ u + u^3 (Q0 + Q1 u^2)")
    for i, c in enumerate(atan_coefficients):
        emit("const double AtanQ%d = %s;" % (i, double_hex(c)))
    emit("// j by the bits of |x|: entry (bits - AtanIndexBase) >> %d, the last one (0) beyond." %
         ATAN_INDEX_SHIFT)
    emit("const uint32_t AtanIndexBase = 0x%08XU;" % ATAN_INDEX_BASE)
    emit("const uint32_t AtanBuckets = %d;" % ATAN_BUCKETS)
    array("const uint8_t AtanIndexTable[%d]" % (ATAN_BUCKETS + 1), ["%d" % v for v in atan_index])
    emit("// For j = 0..64: atan(j/64), -atan(j/64), pi/2 - atan(j/64), -(pi/2 - atan(j/64)).")
    array("const double AtanBases[%d]" % len(atan_bases), [double_hex(v) for v in atan_bases])
    emit("// The sign S of each case, and 64 S.")
    emit("struct AtanCase {")
    emit("    double S, S64;")
    emit("};")
    array("const AtanCase AtanCases[%d]" % len(atan_signs),
          ["{%r, %r}" % (float(sign), float(64 * sign)) for sign in atan_signs])
    emit("// The accurate path: atan(j/64), pi/2 and (-1)^k/(2k+1) in units of 2^-126.")
    array("const U128 AtanTableFixed[%d]" % (ATAN_N + 1), [u128(v) for v in atan_table_fixed])
    emit("const U128 AtanHalfPiFixed = %s;" % u128(half_pi_fixed))
    array("const U128 AtanSeriesFixed[%d]" % ATAN_SERIES_TERMS,
          [u128(v) for v in atan_series_fixed])
    emit()
    emit("// ---- acos ----")
    emit("// asin(y) ~ y + y^3 (Q0 + Q1 y^2 + ... + Q%d y^%d)" % (ACOS_DEGREE, 2 * ACOS_DEGREE))
    for i, c in enumerate(acos_coefficients):
        emit("const double AcosQ%d = %s;" % (i, double_hex(c)))
    emit("// The fast path's four cases: with y^2 = min(x^2, (1 - |x|)/2) and r = |x| or y,")
    emit("// acos x ~ Hi + S r (1 + y^2 q(y^2)); Hi is pi/2, 0 or pi rounded.")
    emit("struct AcosCase {")
    emit("    double S, Hi;")
    emit("};")
    # Four items with their comments: one a line, the comments aligned.
    emit("const AcosCase AcosCases[%d] = {" % len(acos_cases))
    out.extend(with_comments([(INDENT + "{%r, %s}," % (float(S), double_hex(hi)), what)
                              for S, hi, what in acos_cases]))
    emit("};")
    emit("// The accurate path: pi in units of 2^-126.")
    emit("const U128 AcosPiFixed = %s;" % u128(acos_pi_fixed))
    emit("// ---- sin, cos, tan ----")
    out.extend(with_comments([
        ("const double TrigC1 = %s;" % double_hex(trig_c1), "128/pi, 29 bits"),
        ("const double TrigC2 = %s;" % double_hex(trig_c2), "128/pi - C1, 29 bits"),
        ("const double TrigC3 = %s;" % double_hex(trig_c3), "128/pi - C1 - C2"),
    ]))
    emit("// sin(u pi/128) ~ u (S0 + S1 u^2 + S2 u^4); cos(u pi/128) - 1 ~ u^2 (K0 + K1 u^2)")
    for i, c in enumerate(trig_sin_coefficients):
        emit("const double TrigS%d = %s;" % (i, double_hex(c)))
    for i, c in enumerate(trig_cos_coefficients):
        emit("const double TrigK%d = %s;" % (i, double_hex(c)))
    emit("// sin(j pi/128), j = 0..%d: cos(j pi/128) is the entry 64 further on." % (TRIG_N + 63))
    array("const double TrigSinTable[%d]" % (TRIG_N + 64), [double_hex(v) for v in trig_sines])
    emit("// Bits of 128/pi for each biased exponent E from %d: floor(128/pi 2^(E + 34)) mod 2^192," %
         TRIG_WINDOW_FIRST)
    emit("// most significant word first.")
    emit("const int TrigWindowFirst = %d;" % TRIG_WINDOW_FIRST)
    emit("const uint64_t TrigWindows[%d][3] = {" % len(trig_windows))
    for w in trig_windows:
        emit("    {0x%016XULL, 0x%016XULL, 0x%016XULL}," %
             (w >> 128, (w >> 64) & (2**64 - 1), w & (2**64 - 1)))
    emit("};")
    emit("// The accurate path: sin(i pi/128), i = 0..64, in units of 2^-126; pi/128 in units of 2^-133.")
    array("const U128 TrigSinFixed[65]", [u128(v) for v in trig_sin_fixed])
    emit("const U128 TrigPiFixed = %s;" % u128(trig_pi_fixed))
    emit()
    emit("} // namespace")
    emit("} // namespace qvl_builtin")
    emit()
    emit("#endif")


    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.exit("tools/builtin_math.py is a part of tools/generate.py: run python3 tools/generate.py")
