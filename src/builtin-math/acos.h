// The arc cosine, over the arc tangent's fixed-point AtanRatioFixed (atan.h). Part of the built-in
// math, which builtin-math/builtin-math.h includes once and in order into the library's single
// translation unit: no include guard, and nothing here is installed.

namespace qvl_builtin {
namespace {

// The fast path's case, from the bits of a float of magnitude at most 1: 2 for |x| > 1/2, plus 1
// for a negative x.
inline uint32_t AcosCaseIndex(uint32_t Bits)
{
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    return ((0x3F000000u - Magnitude) >> 31) * 2u + (Bits >> 31);
}

// acos(x) for 2^-27 <= |x| <= 1, within 2^-37.9 relative in every rounding mode.
//
// Both halves of the range come down to asin on [0, 1/2]: acos x = pi/2 - asin x for |x| <= 1/2,
// and beyond it, with y^2 = (1 - |x|)/2, acos x = 2 asin y for x > 0 and pi - 2 asin y for x < 0.
// No branch depends on the half, which a processor could not predict on random inputs:
//   - t = min(x^2, (1 - |x|)/2) is the half's argument, y^2 or x^2. x^2 is exact (48 bits), and
//     so is (1 - |x|)/2 for |x| >= 1/2 (Sterbenz); below, it rounds to no less than 1/4 >= x^2.
//     At |x| = 1/2 both are 1/4, and both formulas hold;
//   - r = min(|x|, sqrt((1 - |x|)/2)) is |x| or y, by the same comparison (the root of a value
//     at least 1/4 is at least 1/2): exact, or the root rounded once;
//   - the case, from the float's bits, gives the constants S (-+1 or +-2) and Hi (pi/2, 0 or pi)
//     of acos x = Hi + S r (1 + t q(t)).
// asin y = y (1 + y^2 q(y^2)) with q of degree 7 (Estrin's scheme) errs by 2^-38.0 relative: a
// short polynomial, whose error only sets how often the accurate path runs (one call in 2000).
// 1 + t q rounds within 1.2 2^-52, the product with S r within 2^-52 more, and then:
//   - |x| <= 1/2: pi/2 -+ asin|x| in [1.04, 2.1]; the product is at most 0.53 in magnitude, so
//     with q's error it errs by 2^-38.9 absolute; Hi's distance from pi/2 (2^-53.9) and the last
//     sum (2^-51) add 2^-50: below 2^-38.9 absolute;
//   - x > 1/2: 2 asin y, the product itself: with the root's rounding, below 2^-37.9 relative;
//   - x < -1/2: pi - 2 asin y in [2.09, pi]; 2 asin y <= 1.05 errs by 2^-37.9, Hi's distance from
//     pi (2^-52.9) and the last sum (2^-51) add 2^-50: below 2^-37.9 absolute.
// x = 1 gives +0 exactly (every operation is exact), x = -1 gives pi's Hi rounded. Fused, the
// products inside the multiply-adds (q's terms, t q, and S r times 1 + t q) are not rounded on
// their own: fewer roundings, within the same bounds; (1 - |x|)/2 and x^2 are exact either way.
template <class A> inline double AcosApproximation(float X)
{
    const AcosCase &Case = AcosCases[AcosCaseIndex(FloatBits(X))];
    const double XD = Widen(X);
    const double Abs = AbsoluteValue(XD);
    const double Half = A::Mad(-0.5, Abs, 0.5); // (1 - |x|)/2
    const double Root = SquareRoot(Half);       // y
    const double R = Smaller(Abs, Root);        // |x|, or y
    const double X2 = XD * XD;
    const double T = Smaller(X2, Half); // y^2, or x^2
    const double T2 = T * T;
    const double T4 = T2 * T2;
    // q: degree 7 in t = y^2, fitted to (asin(y) - y)/y^3 for y <= 1/2 by tools/builtin-math/
    // (mpmath.chebyfit at 300 bits, rounded to double), which measures 2^-38.0 on 4001 points.
    // Measured only: the complete sweep (qvl_crcheck over all 2^32 inputs in four modes) proves it.
    const double Q03 = A::Mad(T2, A::Mad(AcosQ3, T, AcosQ2), A::Mad(AcosQ1, T, AcosQ0));
    const double Q47 = A::Mad(T2, A::Mad(AcosQ7, T, AcosQ6), A::Mad(AcosQ5, T, AcosQ4));
    const double Q = A::Mad(T4, Q47, Q03);
    return A::Mad(Case.S * R, A::Mad(T, Q, 1.0), Case.Hi);
}

// acos(x) for |x| < 1 from 128-bit fixed point: atan2(sqrt(1 - x^2), |x|), less than pi for
// x < 0. 1 - x^2 is exact in units of 2^-124 for |x| >= 2^-27; its square root comes from a
// Newton inverse square root (three steps from a double) times itself, within 2^-120 of itself,
// and it and |x| are put in units of 2^-120, where the larger lies in [2^119.5, 2^120]. The
// arc tangent of the smaller over the larger, less than pi/2 where the root is the larger, errs
// by 2^-118; with the root's error and the last place of 2^-120, below 2^-117 absolute, 2^-105
// of the least result (2^-11.5, for x just below 1).
QVL_BUILTIN_COLD float AcosAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const bool Negative = (Bits >> 31) != 0u;
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    if (Magnitude == 0x3F800000u) {
        // acos(1) = +0 exactly; acos(-1) = pi, and the double nearest pi lies within 2^-52 of
        // it, far closer than any float or midpoint.
        // One conversion of the chosen double: a conversion of pi written in both arms of the
        // choice can be evaluated for x = 1 too, raising inexact for an exact result.
        return static_cast<float>(Negative ? AcosCases[3].Hi : 0.0);
    }
    if (Magnitude < 0x32000000u) {
        // |x| < 2^-27: acos x lies within 2^-27 of pi/2, and no float or midpoint lies within
        // 2^-25.9 of pi/2, so it rounds like pi/2 and like the double nearest it.
        return static_cast<float>(AtanHalfPiHi);
    }
    const int Biased = static_cast<int>(Magnitude >> 23);
    const uint64_t Significand = (Magnitude & 0x7FFFFFu) | 0x800000u;
    // |x| = Significand 2^(Biased - 150); x^2 2^124 = Significand^2 2^(2 Biased - 176), an
    // integer below 2^124.
    const U128 Square = ShiftLeft(Make(0, Significand * Significand), 2 * Biased - 176);
    const U128 W = Sub(Make(1ull << 60, 0), Square); // (1 - x^2) 2^124, above 2^100
    // W 2^Shift = d 2^128 with d in [1/4, 1), an even shift: sqrt(1 - x^2) = sqrt(d) 2^(2 -
    // Shift/2). R = r 2^125 with r ~ 1/sqrt(d) in (1, 2]; each step r (3 - d r^2)/2.
    const int Shift = LeadingZeros(W) & ~1;
    const U128 D = ShiftLeft(W, Shift);
    const double Estimate = 1.0 / SquareRoot(TopBits(D.Hi) * 0x1p-64);
    U128 R = ShiftLeft(Make(0, LargeInteger(Estimate * 0x1p61)), 64);
    for (int Step = 0; Step < 3; ++Step) {
        const U128 DR2 = MultiplyHigh(D, MultiplyHigh(R, R));            // d r^2 2^122
        const U128 Factor = Sub(Make(3ull << 61, 0), ShiftLeft(DR2, 3)); // (3 - d r^2) 2^125
        R = ShiftLeft(MultiplyHigh(R, Factor), 2);                       // r 2^125
    }
    // sqrt(d) 2^125 = d r 2^125, then sqrt(1 - x^2) in units of 2^-120.
    const U128 Root = ShiftRightSigned(MultiplyHigh(D, R), 3 + Shift / 2);
    const U128 Abs = ShiftLeft(Make(0, Significand), Biased - 30); // |x| 2^120
    const double AD = static_cast<double>(BitsFloat(Magnitude));
    const double RootD = SquareRoot((1.0 - AD) * (1.0 + AD));
    U128 Z; // acos |x| 2^126
    if (!Less(Abs, Root)) {
        Z = AtanRatioFixed(Root, Abs, AtanIndex(RootD / AD));
    } else {
        Z = Sub(AtanHalfPiFixed, AtanRatioFixed(Abs, Root, AtanIndex(AD / RootD)));
    }
    if (Negative) {
        Z = Sub(AcosPiFixed, Z);
    }
    return Finish(Z, -126, false);
}

// |x| < 2^-27, |x| > 1, infinities and NaNs.
QVL_BUILTIN_COLD float AcosEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Magnitude > 0x3F800000u) {
        return InvalidResult(); // |x| > 1, infinities included
    }
    // |x| < 2^-27: acos x lies within 2^-27 of pi/2, and no float or midpoint lies within
    // 2^-25.9 of pi/2, so it rounds like pi/2 and like the double nearest it. (The fast path's
    // powers of x^2 would underflow below 2^-64.)
    return static_cast<float>(AtanHalfPiHi);
}

template <class A> QVL_BUILTIN_INLINE float Acos(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    // 2^-27 <= |x| <= 1 on the fast path, whose results are +0 (x = 1) or normal floats of at
    // least 2^-11.5.
    if (Magnitude - 0x32000000u > 0x3F800000u - 0x32000000u) {
        return AcosEdge(X);
    }
    const double Y = AcosApproximation<A>(X);
    // 2^-37.9 relative is below 36000 units of Y's last place. x = 1's exact +0 is rejected,
    // and the accurate path returns it.
    if (ClearOfBoundaries(Y, 65536)) {
        return static_cast<float>(Y);
    }
    return AcosAccurate(X);
}

} // namespace
} // namespace qvl_builtin
