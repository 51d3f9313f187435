// The exponential. Part of the built-in math, which builtin-math/builtin-math.h includes once and
// in order into the library's single translation unit: no include guard, and nothing here is
// installed.

namespace qvl_builtin {
namespace {

// Whether 2^-25 <= |x| < 87, by the bits (false for NaNs, and no comparison that could raise
// invalid): doubled, they lose the sign.
inline bool ExpFastRange(float X)
{
    return FloatBits(X) * 2u - 0x33000000u * 2u < (0x42AE0000u - 0x33000000u) * 2u;
}

// exp(x) for 2^-25 <= |x| < 104, within 2^-40.6 relative in every rounding mode.
//
// x 256/ln2 = k + w, exp(x) = 2^(k div 256) 2^((k mod 256)/256) 2^(w/256). k comes from the
// float side, which is the shorter way to the table entry: x times 256/ln2 in float, within
// 2^-7.7 of the exact product for |x| < 104 (the product's rounding and the float constant's
// error), then rounded to an integer by the shift in the caller's mode, so |w| < 1 + 2^-7. w is
// x times 256/ln2 in double less k, the difference exact: the product's rounding (at most 2^-37
// for |x| < 104) and the constant's (2^-38) make 2^-45 of 2^(w/256). The polynomial 1 + w q(w), of
// degree 3, errs by 2^-40.7: a short polynomial on purpose, since its error only decides how often
// the accurate path runs (one call in 16000); the table entry (rounded to nearest, 2^-53), the
// evaluation and the last sum add below 2^-50. The power of two goes into the table entry's
// exponent field exactly: the shifted float's low bits are k, and each entry is stored less j 2^44,
// so that adding k 2^44 leaves the bits of 2^(j/256) with k div 256 added to the exponent. Below
// 2^-25 the float product could be subnormal and raise underflow: those inputs take the accurate
// path's first case. Both variants form w the same way (a fused product would wait for k, which
// the separate product does not); fused, the polynomial's products inside the multiply-adds are
// not rounded on their own: within the same bound.
template <class A> inline double ExpApproximation(float X)
{
    const float Shifter = 0x1.8p23f;
    const float Shifted = X * ExpInvLn2NF + Shifter;
    const uint32_t KBits = FloatBits(Shifted); // k + 2^22 in the low bits
    const float KF = Shifted - Shifter;
    const double W = Widen(X) * ExpInvLn2N - Widen(KF);
    const uint64_t K =
        static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(KBits - 0x4B400000u)));
    const double T = BitsDouble(ExpTable[KBits & 255u] + (K << 44));
    // q: degree 2, fitted to (2^(w/256) - 1)/w on |w| <= 1 + 2^-7 by tools/builtin-math/
    // (mpmath.chebyfit at 300 bits, rounded to double), which measures 2^-40.7 on 4001 points.
    // Measured only: the complete sweep (qvl_crcheck over all 2^32 inputs in four modes) proves it.
    return A::Mad(T * W, A::Mad(W * W, ExpQ2, A::Mad(ExpQ1, W, ExpQ0)), T);
}

// exp(x) for |x| < 104, from 128-bit fixed point: x and k ln2/64 in units of 2^-118, r in
// [0, ln2/64) by 15 terms of the Taylor series, 2^(j/64) to 2^-127. The error is dominated by k
// times the rounding of ln2/64, below 2^-105 relative.
QVL_BUILTIN_COLD float ExpAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    if ((Bits & 0x7FFFFFFFu) < 0x33000000u) {
        // |x| < 2^-25: exp(x) lies strictly between 1 + x and the next float or midpoint
        // beyond it, so it rounds like 1 + x, and 1 + x rounded to double rounds like 1 + x.
        // exp(0) = 1 exactly, with no flag.
        return static_cast<float>(1.0 + static_cast<double>(X));
    }
    const uint32_t Biased = (Bits >> 23) & 0xFFu;
    const uint64_t Significand = (Bits & 0x7FFFFFu) | 0x800000u;
    // x 2^118 = Significand 2^(Biased - 150 + 118), an integer for |x| >= 2^-25.
    U128 XF = ShiftLeft(Make(0, Significand), static_cast<int>(Biased) - 32);
    if ((Bits >> 31) != 0u) {
        XF = Negate(XF);
    }
    int64_t K = static_cast<int32_t>(static_cast<double>(X) * (ExpInvLn2N * 0.25)); // x 64/ln2
    const U128 KC = MultiplySmall(ExpLn2Fixed, static_cast<uint64_t>(K < 0 ? -K : K));
    U128 R = K < 0 ? Add(XF, KC) : Sub(XF, KC);
    while (IsNegative(R)) {
        R = Add(R, ExpLn2Fixed);
        --K;
    }
    while (!Less(R, ExpLn2Fixed)) {
        R = Sub(R, ExpLn2Fixed);
        ++K;
    }
    const U128 R128 = ShiftLeft(R, 10); // r 2^128
    U128 P = ExpTaylorFixed[14];
    for (int N = 13; N >= 0; --N) {
        P = Add(ExpTaylorFixed[N], MultiplyHigh(R128, P)); // exp(r) 2^126
    }
    const U128 S = MultiplyHigh(ExpTableFixed[K & 63], P); // 2^(j/64) exp(r) 2^125
    const int64_t Power = (K - (K & 63)) / 64;
    return Finish(S, static_cast<int>(Power) - 125, false);
}

// Inputs outside the fast path's range: NaNs, infinities and |x| >= 87, where results overflow,
// are subnormal or come near either end of the float range.
QVL_BUILTIN_COLD float ExpEdge(float X)
{
    const uint32_t Bits = FloatBits(X);
    if ((Bits & 0x7FFFFFFFu) > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if ((Bits & 0x7FFFFFFFu) < 0x33000000u) {
        return ExpAccurate(X); // its first case: 1 + x
    }
    if (Bits <= ExpOverflowBits || (Bits >= 0x80000000u && Bits <= ExpUnderflowBits)) {
        // The spacing of floats changes in the subnormal range: round both ends of the error
        // interval in the caller's mode and compare. The largest result is 2^-17 below FLT_MAX,
        // so the upper end never overflows.
        // The edge has one evaluation, the baseline's, in both variants.
        const double Y = ExpApproximation<Separate>(X);
        const float Low = static_cast<float>(Y * (1.0 - 0x1p-40));
        const float High = static_cast<float>(Y * (1.0 + 0x1p-40));
        if (Low == High) {
            return Low;
        }
        return ExpAccurate(X);
    }
    if (Bits == 0xFF800000u) {
        return 0.0f; // exp(-inf) = +0, exact
    }
    if (Bits == 0x7F800000u) {
        return X; // exp(+inf) = +inf, exact
    }
    // Beyond the thresholds every mode rounds as it rounds a value far above FLT_MAX, or a
    // positive value far below the least subnormal.
    return (Bits >> 31) == 0u ? Overflowing() : Underflowing();
}

template <class A> QVL_BUILTIN_INLINE float Exp(float X)
{
    // 2^-25 <= |x| < 87: every result is a normal float, and no flag but inexact can arise
    // (every intermediate, the float product included, is a normal number).
    if (!ExpFastRange(X)) {
        return ExpEdge(X);
    }
    const double Y = ExpApproximation<A>(X);
    // 2^-40.6 relative is below 5300 units of Y's last place.
    if (ClearOfBoundaries(Y, 8192)) {
        return static_cast<float>(Y);
    }
    return ExpAccurate(X);
}

} // namespace
} // namespace qvl_builtin
