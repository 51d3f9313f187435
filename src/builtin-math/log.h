// The natural logarithm. Part of the built-in math, which builtin-math/builtin-math.h includes once
// and in order into the library's single translation unit: no include guard, and nothing here is
// installed.

namespace qvl_builtin {
namespace {

// The reduction of a positive normal float's bits: x = 2^E m with m in [0.701, 1.403), whose
// subinterval J (128 of them, the one around 1 centred on it) selects C with m C = 1 + r.
struct LogReduction {
    int32_t E;
    uint32_t J;
    double M;
};

inline LogReduction LogReduce(uint32_t Bits)
{
    const uint32_t Offset = Bits - LogOffsetBits;
    LogReduction Out;
    Out.E = static_cast<int32_t>(Offset & 0xFF800000u) / (1 << 23);
    Out.J = (Offset >> 16) & 127u;
    Out.M = Widen(BitsFloat(Bits - (Offset & 0xFF800000u)));
    return Out;
}

// log(x) for a positive normal float x given by its bits, times 2^Extra (subnormals are scaled
// up first), within 2^-45 relative in every mode.
//
// m C is exact (m has 24 significant bits, C at most 29) and m C - 1 is exact (Sterbenz), so r
// carries no error. log x = E ln2 - log C + log1p(r), |r| <= 2^-8. The polynomial r + r^2 q(r),
// of degree 5, errs by 2^-45.6 of log1p(r), and |log1p(r)| never exceeds |log x| (near x = 1 the
// subinterval's C is 1 and -log C is 0, so the result is the polynomial alone; elsewhere -log C
// or E ln2 dominates). As for exp, a short polynomial: its error only decides how often the
// accurate path runs (one call in 250000). |log x| is at least a third of the terms' magnitudes
// added up (for m C far from 1, |E ln2| - |log C| >= 0.33), so the roundings of E ln2, of the
// table and of the sums, each 2^-52 of its term, stay within 22 2^-52 (2^-47.5) of the result.
// Fused, r is the same exact value, and E ln2 and the polynomial's products inside the
// multiply-adds are not rounded on their own: within the same bound.
template <class A> inline double LogApproximation(uint32_t Bits, int32_t Extra)
{
    const LogReduction X = LogReduce(Bits);
    const LogEntry &Entry = LogTable[X.J];
    const double R = A::Mad(X.M, Entry.C, -1.0);
    const double R2 = R * R;
    // E ln2 - log C is ready long before r: it takes r first, then the polynomial's two halves.
    const double High = A::Mad(Widen(X.E + Extra), LogLn2, Entry.L) + R;
    // q: degree 3, fitted to (log1p(r) - r)/r^2 on |r| <= 2^-8 by tools/builtin-math/
    // (mpmath.chebyfit at 300 bits, rounded to double), which measures 2^-45.6 on 4001 points.
    // Measured only: the complete sweep (qvl_crcheck over all 2^32 inputs in four modes) proves it.
    return A::Mad(R2 * R2, A::Mad(LogQ3, R, LogQ2), A::Mad(R2, A::Mad(LogQ1, R, LogQ0), High));
}

// log(x) from 128-bit fixed point: r is exact (a multiple of 2^-52), log1p(r) by 17 terms of its
// series in units of 2^-126, E ln2 and -log C in units of 2^-120. Error below 80 units of 2^-120,
// 2^-88 of the least result (|log x| > 2^-25).
QVL_BUILTIN_COLD float LogAccurate(uint32_t Bits, int32_t Extra)
{
    if (Bits == 0x3F800000u) {
        return 0.0f; // log(1) = +0 exactly, in every mode
    }
    const LogReduction X = LogReduce(Bits);
    const double R = X.M * LogTable[X.J].C - 1.0;
    const int64_t RI = ExactInteger(R * 0x1p52); // exact
    U128 R128 = Make(RI < 0 ? ~0ull : 0u, static_cast<uint64_t>(RI));
    R128 = ShiftLeft(R128, 76); // r 2^128
    U128 Q = LogSeriesFixed[16];
    for (int N = 15; N >= 0; --N) {
        Q = Add(LogSeriesFixed[N], MultiplyHighSigned(R128, Q)); // log1p(r)/r 2^126
    }
    const U128 Log1p = ShiftRightSigned(MultiplyHighSigned(R128, Q), 6); // log1p(r) 2^120
    const int32_t E = X.E + Extra;
    U128 Y = MultiplySmall(LogLn2Fixed, static_cast<uint64_t>(E < 0 ? -E : E));
    if (E < 0) {
        Y = Negate(Y);
    }
    Y = Add(Add(Y, LogTableFixed[X.J]), Log1p);
    const bool Negative = IsNegative(Y);
    return Finish(Negative ? Negate(Y) : Y, -120, Negative);
}

// Zeros, subnormals, negative numbers, infinities and NaNs.
QVL_BUILTIN_COLD float LogEdge(float X)
{
    const uint32_t Bits = FloatBits(X);
    if ((Bits & 0x7FFFFFFFu) > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Bits == 0x7F800000u) {
        return X; // log(+inf) = +inf, exact
    }
    if ((Bits & 0x7FFFFFFFu) == 0u) {
        return DivisionByZero(); // log(+-0) = -inf
    }
    if ((Bits >> 31) != 0u) {
        return InvalidResult(); // negative numbers and -inf
    }
    // A positive subnormal, scaled by 2^23 into the normal range (exactly).
    const uint32_t Scaled = FloatBits(X * 0x1p23f);
    const double Y = LogApproximation<Separate>(Scaled, -23); // the baseline's, in both variants
    if (ClearOfBoundaries(Y, 512)) {
        return static_cast<float>(Y);
    }
    return LogAccurate(Scaled, -23);
}

template <class A> QVL_BUILTIN_INLINE float Log(float X)
{
    const uint32_t Bits = FloatBits(X);
    // One unsigned test keeps the positive normal floats on the fast path.
    if (Bits - 0x00800000u >= 0x7F800000u - 0x00800000u) {
        return LogEdge(X);
    }
    // x = 1 gives y = +-0 (-0 rounding downward), with no flag: the test rejects it, and the
    // accurate path returns +0.
    const double Y = LogApproximation<A>(Bits, 0);
    // 2^-45 relative is below 256 units of Y's last place.
    if (ClearOfBoundaries(Y, 512)) {
        return static_cast<float>(Y);
    }
    return LogAccurate(Bits, 0);
}

} // namespace
} // namespace qvl_builtin
