// The arc tangent; its fixed-point arc tangent of a ratio (AtanRatioFixed) also serves the arc
// cosine's accurate path. Part of the built-in math, which builtin-math/builtin-math.h includes
// once and in order into the library's single translation unit: no include guard, and nothing here
// is installed.

namespace qvl_builtin {
namespace {

// The accurate path's reduction: t = |x| up to 1 and 1/|x| beyond (atan x = pi/2 - atan(1/x)
// there), and the nearest c = j/64 (within 1/128 and a rounding, in every mode).
inline double AtanReduced(double A) { return A > 1.0 ? 1.0 / A : A; }
inline int AtanIndex(double T) { return static_cast<int>(T * 64.0 + 0.5); }

// atan(x) for 2^-13 <= |x| < inf, within 2^-47.1 relative in every rounding mode.
//
// With lo = min(|x|, 1) and hi = max(|x|, 1), atan(lo/hi) = atan c + atan u for c = j/64 and
// u = (64 lo - j hi)/(64 hi + j lo), and atan |x| is that or, beyond 1, pi/2 less it: one
// division either way, and no branch. j comes from a table indexed by the float's bits (its
// exponent and 7 bits of its significand), chosen for each bucket so that |u| <= 0.00810; the
// generator checks it. Both sides of the quotient are exact: j hi and j lo have at most 31
// significant bits, 64 lo - j hi is a difference of multiples of 2^-30 below 2^7, 64 hi + j lo
// is below 2^14 in those units too, and j = 0 beyond 2^7. The sign of the case goes into the
// numerator, so u carries it, and the case picks Base = +-atan c or +-(pi/2 - atan c), rounded
// (2^-53). The quotient rounds once (2^-52); the polynomial u + u^3 q(u^2), of degree 5, errs by
// 2^-47.5 (a short polynomial: its error only sets how often the accurate path runs);
// Base + u and the last sum round once each (2^-52). Relative to the result, Base is at most
// 2.05 times it and |u| 1.04 times it, so the roundings add 4.1 2^-52 and the polynomial 1.04
// times its error: below 2^-47.1 in all. Fused, the numerator and the denominator are the same
// exact values, and the polynomial's products inside the multiply-adds are not rounded on their
// own: within the same bound.
template <class A> inline double AtanApproximation(float X)
{
    const uint32_t Bits = FloatBits(X);
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    uint32_t Bucket = (Magnitude - AtanIndexBase) >> 16;
    Bucket = Bucket < AtanBuckets ? Bucket : AtanBuckets; // below the base it wraps around
    const uint32_t J = AtanIndexTable[Bucket];
    // 2 for |x| > 1, plus 1 for a negative x.
    const uint32_t Index = ((0x3F800000u - Magnitude) >> 31) * 2u + (Bits >> 31);
    const AtanCase &Case = AtanCases[Index];
    const double XD = Widen(X);
    const double Abs = AbsoluteValue(XD);
    const double Lo = Smaller(Abs, 1.0);
    const double Hi = Larger(Abs, 1.0);
    const double JD = Widen(static_cast<int32_t>(J));
    const double Numerator = Case.S64 * Lo - JD * (Case.S * Hi); // S (64 lo - j hi), exact
    const double Denominator = A::Mad(JD, Lo, 64.0 * Hi);        // exact
    const double U = Numerator / Denominator;
    const double U2 = U * U;
    const double Base = AtanBases[4u * J + Index];
    // q: degree 1 in u^2, fitted to (atan(u) - u)/u^3 for |u| <= 0.0080935 (the largest the index
    // table leaves) by tools/builtin-math/ (mpmath.chebyfit at 300 bits, rounded to double),
    // which measures 2^-47.5 on 4001 points.
    // Measured only: the complete sweep (qvl_crcheck over all 2^32 inputs in four modes) proves it.
    return A::Mad(U * U2, A::Mad(AtanQ1, U2, AtanQ0), Base + U);
}

// atan(y/x) in units of 2^-126 from 128-bit fixed point, for 0 <= y <= x (a little above x
// does no harm) in units of 2^-120, x in [2^119, 2^121), and J the nearest integer to 64 y/x
// (within a rounding): atan(j/64) from the table, and atan u, u = (64 y - j x)/(64 x + j y),
// from a Newton reciprocal (three steps from a double, 2^-124) and 10 terms of the series.
// Error below 2^-118 absolute.
inline U128 AtanRatioFixed(U128 YF, U128 XF, int J)
{
    const U128 Numerator = Sub(ShiftLeft(YF, 6), MultiplySmall(XF, static_cast<uint64_t>(J)));
    const U128 Denominator = Add(ShiftLeft(XF, 6), MultiplySmall(YF, static_cast<uint64_t>(J)));
    // 1/d for d = Denominator 2^(Shift - 128) in [1/2, 1): R = r 2^126, r in (1, 2].
    const int Shift = LeadingZeros(Denominator);
    const U128 D = ShiftLeft(Denominator, Shift);
    const double Estimate = 1.0 / (TopBits(D.Hi) * 0x1p-64);
    U128 R = ShiftLeft(Make(0, LargeInteger(Estimate * 0x1p62)), 64);
    for (int Step = 0; Step < 3; ++Step) {
        const U128 Error = Sub(Make(1ull << 63, 0), MultiplyHigh(D, R)); // 2 - d r, 2^-126
        R = ShiftLeft(MultiplyHigh(R, Error), 2);
    }
    // u 2^128 = Numerator R 2^(Shift + 2 - 128), from magnitudes (R reaches 2^127)
    const bool UNegative = IsNegative(Numerator);
    const U128 NumeratorMagnitude = UNegative ? Negate(Numerator) : Numerator;
    const U128 UMagnitude =
        ShiftRightSigned(MultiplyHigh(ShiftLeft(NumeratorMagnitude, 6), R), 4 - Shift);
    const U128 U = UNegative ? Negate(UMagnitude) : UMagnitude;
    const U128 V = MultiplyHigh(UMagnitude, UMagnitude); // u^2 2^128
    U128 S = AtanSeriesFixed[9];
    for (int N = 8; N >= 0; --N) {
        S = Add(AtanSeriesFixed[N], MultiplyHighSigned(V, S)); // atan(u)/u 2^126
    }
    return Add(AtanTableFixed[J], MultiplyHighSigned(U, S)); // atan(y/x) 2^126
}

// atan(x) for 2^-13 <= |x| < inf from 128-bit fixed point: atan(y/x) with (y, x) = (|x|, 1) or
// (1, |x|), exact, scaled so that the larger lies in [2^120, 2^121). Error below 2^-118
// absolute, 2^-105 of the least result.
QVL_BUILTIN_COLD float AtanAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const bool Negative = (Bits >> 31) != 0u;
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    if (Magnitude >= 0x4D800000u) {
        // |x| >= 2^28: atan x lies within 2^-28 below pi/2, and no float or midpoint lies
        // within 2^-25.9 of pi/2, so it rounds like any value just below pi/2.
        const double Y = AtanHalfPiHi - 0x1p-60;
        return static_cast<float>(Negative ? -Y : Y);
    }
    const double A = static_cast<double>(BitsFloat(Magnitude));
    const bool Large = A > 1.0;
    const int J = AtanIndex(AtanReduced(A));
    const int Biased = static_cast<int>(Magnitude >> 23);
    const U128 Significand = Make(0, (Magnitude & 0x7FFFFFu) | 0x800000u);
    U128 XF, YF; // units of 2^-120
    if (!Large) {
        XF = Make(1ull << 56, 0);                        // 1
        YF = ShiftLeft(Significand, Biased - 150 + 120); // |x|, exact for |x| >= 2^-13
    } else {
        const int K = Biased - 127;            // |x| in [2^K, 2^(K+1)), 0 <= K < 28
        XF = ShiftLeft(Significand, 120 - 23); // |x| 2^-K
        YF = ShiftLeft(Make(0, 1), 120 - K);   // 2^-K
    }
    U128 Z = AtanRatioFixed(YF, XF, J); // atan t 2^126
    if (Large) {
        Z = Sub(AtanHalfPiFixed, Z);
    }
    return Finish(Z, -126, Negative);
}

// NaNs, infinities and |x| < 2^-13.
QVL_BUILTIN_COLD float AtanEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Magnitude == 0x7F800000u) {
        // +-pi/2: the double lies within 2^-54 of it, far closer than any float or midpoint.
        return static_cast<float>(FloatBits(X) >> 31 != 0u ? -AtanHalfPiHi : AtanHalfPiHi);
    }
    // |x| < 2^-13: atan x lies strictly between x (1 - 2^-27) and x, where no float and no
    // midpoint lies, and so does x (1 - 2^-26), a product exact in double: it rounds like atan x,
    // with the same flags. atan(+-0) = +-0 exactly.
    return static_cast<float>(static_cast<double>(X) * (1.0 - 0x1p-26));
}

template <class A> QVL_BUILTIN_INLINE float Atan(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    // 2^-13 <= |x| < inf on the fast path, whose results are normal floats.
    if (Magnitude - 0x39000000u >= 0x7F800000u - 0x39000000u) {
        return AtanEdge(X);
    }
    const double Y = AtanApproximation<A>(X);
    // 2^-47.1 relative is below 60 units of Y's last place.
    if (ClearOfBoundaries(Y, 128)) {
        return static_cast<float>(Y);
    }
    return AtanAccurate(X);
}

} // namespace
} // namespace qvl_builtin
