"""The constants of the built-in exp, log, atan, acos, sin, cos and tan, computed when this
module is imported (about a second, with mpmath, Debian: python3-mpmath): every value at 300
bits, rounded once, doubles to nearest and fixed-point integers to nearest. tables.py lays them
out as src/builtin-math/tables.h, which tools/generate.py writes and checks.

Each polynomial is a Chebyshev fit of a reduced function, rounded to double; beside each are its
recipe (what is fitted, on which interval, to which degree) and the command that reproduces its
coefficients alone, in python3 after

    from mpmath import *; mp.prec = 300

chebyfit returns them highest degree first, each rounded to double here (to_double).

Its error is then measured on a 4001-point grid of the interval and printed in the header, where
the library's error bounds are explained.
"""
import mpmath
from mpmath import mpf

from rounding import (chebyshev_fit, double_bits, fixed, float_value, horner, round_bits, sample,
                      to_double)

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


# Recipe: 2^(w/256) = 1 + w q(w) on |w| <= 1 + 2^-7, q of degree 2, Chebyshev fit rounded to
# double (ExpQ0..ExpQ2); its relative error is measured below (exp_error, in the header).
# Command: L = log(2)/256; w = 1 + mpf(2)**-7
#          chebyfit(lambda v: (exp(v*L) - 1)/v if v else L, [-w, w], 3)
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


# Recipe: log1p(r) = r + r^2 q(r) on |r| <= log_r_max (2^-8 exactly: the largest |m C - 1| over
# the subintervals), q of degree 3, Chebyshev fit rounded to double (LogQ0..LogQ3).
# Command: r = mpf(2)**-8
#          chebyfit(lambda v: (log1p(v) - v)/v**2 if v else -mpf(1)/2, [-r, r], 4)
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


# Recipe: atan(u) = u + u^3 q(u^2) on |u| <= atan_fast_u_max (about 0.0080935: the bucket search
# above, one rounding added), q of degree 1 in v = u^2, Chebyshev fit rounded to double
# (AtanQ0, AtanQ1).
# Command: u = atan_fast_u_max
#          chebyfit(lambda v: (atan(sqrt(v)) - sqrt(v))/(sqrt(v)*v) if v else -mpf(1)/3,
#                   [0, u**2], 2)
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


# Recipe: asin(y) = y + y^3 q(y^2) on y <= 1/2, q of degree 7 in t = y^2 <= 1/4, Chebyshev fit
# rounded to double (AcosQ0..AcosQ7).
# Command: chebyfit(lambda t: (asin(sqrt(t)) - sqrt(t))/(sqrt(t)*t) if t else mpf(1)/6,
#                   [0, mpf(1)/4], 8)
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


# Recipes: sin(u pi/128) = u q(u^2), q of degree 2, and cos(u pi/128) - 1 = u^2 p(u^2), p of
# degree 1, both on |u| <= 1/2 + 2^-16 (v = u^2), Chebyshev fits rounded to double (TrigS0..2,
# TrigK0, TrigK1).
# Commands: a = pi/128; u = mpf(1)/2 + mpf(2)**-16
#           chebyfit(lambda v: sin(sqrt(v)*a)/sqrt(v) if v else a, [0, u**2], 3)
#           chebyfit(lambda v: (cos(sqrt(v)*a) - 1)/v if v else -a**2/2, [0, u**2], 2)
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


if __name__ == "__main__":
    # A module of constants: run on its own, it says what it is.
    print(__doc__)
