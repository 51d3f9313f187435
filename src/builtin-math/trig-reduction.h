// The reduction that the sine, cosine and tangent share, fast and accurate, and the sine of j
// pi/128 + b that it leads to. Part of the built-in math, which builtin-math/builtin-math.h
// includes once and in order into the library's single translation unit: no include guard, and
// nothing here is installed.

namespace qvl_builtin {
namespace {

// All three rest on one reduction: t = x 128/pi = k + u with k the nearest integer, so
// |u| <= 1/2, and j = k mod 256; then x = 2 pi n + j pi/128 + b with b = u pi/128, and
//     sin x = sin(j pi/128) cos b + cos(j pi/128) sin b,
// cos x the same with j + 64 for j, tan x their quotient. The fast paths reduce x itself (the
// formulas hold for either sign); the accurate path reduces |x| and puts the sign back at the
// end (sine and tangent are odd, cosine even). Near a multiple of pi/2, where the result (or,
// for the tangent, the cosine) is small, it is sin b times one: its relative error is that of
// u, which is why the reduction must keep u's relative error small however near x comes to such
// a multiple. Over every float in the fast paths' range, |u| >= 2^-23.8 wherever j is a multiple
// of 64 (measured with the accurate reduction over all 2^31 magnitudes: the nearest approach is
// 0x1.f37c8ap+95, within 2^-29.2 of a multiple of pi/2), and the bounds below use that. An
// operation rounded in a directed mode errs by up to a unit in the last place, 2^-52 relative,
// and the bounds count that, not the half unit of rounding to nearest.

// The fast paths' reduction: j and u of x itself, so that a negative x needs no step of its own.
struct TrigReduction {
    uint32_t J;
    double U;
};

// 2^-12 <= |x| < 2^18: t = x C1 + x C2 + x C3 (128/pi in three parts). x C1 and x C2 are exact
// (29-bit constants, 24-bit x), and so is x C1 - k for the nearest integer k (both are
// multiples of x C1's last place, and the difference, below 1, needs at most 53 bits of them;
// for |x| < 2^-7 only k = 0 is nearest). x C2 is added with one rounding, x C3 (below 2^-35) with
// another: u errs by at most 2^-52 of |u| twice, plus 2^-87 for x C3's rounding and 128/pi's
// rest (2^-109 |x|). That is below 2^-50.9 of |u| where |u| >= 2^-23.8, and 2^-52 absolute
// everywhere. Both variants evaluate it the same way: the three products are independent of
// one another, so the sums' chain is the shortest way to u, and a fused product would lengthen
// it.
//
// k is x C1 rounded to an integer by the usual shift, two additions that round in the caller's
// mode. x C1 lies within 2^-6 of t (128/pi - C1 is below 2^-24), so rounding to nearest, k is
// the nearest integer or next to it with |u| barely above 1/2; rounding in another mode, it is
// the integer on one side of x C1, and u may come near 1 or -1. There the table's entry next to
// a zero of the result would cancel with sin b, so u beyond 1/2 (u^2 > 1/4) takes k one step
// further, and u is formed again from the new k (x C1 - k exact again).
inline TrigReduction TrigReduceMedium(float X)
{
    const double XD = Widen(X);
    const double Shifter = 0x1.8p52;
    const double T1 = XD * TrigC1, T2 = XD * TrigC2, T3 = XD * TrigC3;
    const double Shifted = T1 + Shifter;
    double KD = Shifted - Shifter;
    TrigReduction R;
    R.J = static_cast<uint32_t>(DoubleBits(Shifted)); // k in the low bits, two's complement
    R.U = ((T1 - KD) + T2) + T3;
    if (R.U * R.U > 0.25) {
        const bool Up = R.U > 0.0;
        KD = Up ? KD + 1.0 : KD - 1.0;
        R.J = Up ? R.J + 1u : R.J - 1u;
        R.U = ((T1 - KD) + T2) + T3;
    }
    return R;
}

// |x| >= 2^18, |x| = m 2^(E - 150): the product of m with two words of the window of 128/pi
// bits for E, modulo 2^128, is t 2^120 modulo 2^128 (the third word and the bits below would
// add less than 2^-96 to t). Its top byte rounded to nearest (half added below it) is k mod
// 256; the 120 bits below, shifted up to the top and read as a signed number, are u 2^128 with
// |u| <= 1/2. u is converted in two exact parts, its top 52 bits with the sign and the next 52,
// with one rounding, 2^-52 of u, besides the truncations (2^-96 of t), fused or not (both products
// are exact). For a negative x, j and u change sign.
template <class A> inline TrigReduction TrigReduceLarge(uint32_t Bits)
{
    const uint64_t M = (Bits & 0x7FFFFFu) | 0x800000u;
    const uint64_t *W = TrigWindows[((Bits >> 23) & 0xFFu) - TrigWindowFirst];
    const U128 Low = Multiply64(M, W[1]);
    const uint64_t High = M * W[0] + Low.Hi; // t 2^120 mod 2^128, the top word
    const uint64_t Hi = (High << 8) | (Low.Lo >> 56), Lo = Low.Lo << 8; // u 2^128
    // The top 52 bits with the sign, between -2^51 and 2^51, exactly as a double: added below
    // the bits of 1.5 2^52, which is then taken away (two's complement in the low bits).
    const uint64_t Top = static_cast<uint64_t>(static_cast<int64_t>(Hi) >> 12);
    const uint64_t Rest = ((Hi & 0xFFFu) << 40) | (Lo >> 24);
    const double TopD = BitsDouble(0x4338000000000000ull + Top) - 0x1.8p52;
    const double U = A::Mad(TopD, 0x1p-52, SmallInteger(Rest) * 0x1p-104);
    // Negated for a negative x, without a branch (the sign is as likely one way as the other).
    const uint64_t XNegative = 0u - static_cast<uint64_t>(Bits >> 31);
    const uint32_t J = static_cast<uint32_t>((High + (1ull << 55)) >> 56);
    TrigReduction R;
    R.J = static_cast<uint32_t>((J ^ XNegative) - XNegative);
    R.U = BitsDouble(DoubleBits(U) ^ (XNegative << 63));
    return R;
}

// Whether 2^-12 <= |x| < inf, the fast paths' range (all of whose results are normal floats).
inline bool TrigFastRange(uint32_t Magnitude)
{
    return Magnitude - 0x39800000u < 0x7F800000u - 0x39800000u;
}

// Whether 2^-12 <= |x| < 2^18, the medium range, which the first test keeps on the shortest path
// (the float's bits doubled lose the sign).
inline bool TrigMediumRange(uint32_t Bits)
{
    return Bits * 2u - 0x39800000u * 2u < (0x48800000u - 0x39800000u) * 2u;
}

// The fast paths' dispatch, shared by Sin, Cos, Tan and SinCos: Fast(R) with the reduction R of
// x in their range, Edge() outside it (zeros, |x| < 2^-12, infinities and NaNs).
template <class A, class FastPath, class EdgePath>
QVL_BUILTIN_INLINE auto TrigDispatch(float X, FastPath Fast, EdgePath Edge) -> decltype(Edge())
{
    const uint32_t Bits = FloatBits(X), Magnitude = Bits & 0x7FFFFFFFu;
    TrigReduction R;
    if (TrigMediumRange(Bits)) {
        R = TrigReduceMedium(X);
    } else if (TrigFastRange(Magnitude)) {
        R = TrigReduceLarge<A>(Bits);
    } else {
        return Edge();
    }
    return Fast(R);
}

// sin b and cos b - 1 from u, and their combination with the table.
struct TrigParts {
    double SinB, CosBMinus1;
};

// sin(u pi/128) = u q(u^2), within 2^-54.5 relative; cos(u pi/128) - 1 = u^2 p(u^2), within
// 2^-50.6 absolute. The evaluation adds two roundings, 2^-51, to
// sin b (the second half is below 2^-15 of the first) and 2^-59 of one to cos b - 1; fused, the
// products u^2 q and u^2 p are not rounded on their own: fewer roundings, within the same bounds.
// The fused sum takes the second half's product, the last to be ready, so that u S0 is formed
// beside it and the chain is one operation shorter than the baseline's.
template <class A> inline TrigParts TrigPolynomials(double U)
{
    // q and p: degrees 2 and 1 in u^2, fitted to sin(u pi/128)/u and (cos(u pi/128) - 1)/u^2 for
    // |u| <= 1/2 + 2^-16 by tools/builtin-math/ (mpmath.chebyfit at 300 bits, rounded to
    // double), which measures 2^-54.5 relative and 2^-50.6 absolute on 4001 points.
    // Measured only: the complete sweep (qvl_crcheck over all 2^32 inputs in four modes) proves it.
    //
    // The sine in halves evaluated side by side: its first term u S0 dominates.
    const double V = U * U;
    TrigParts P;
    P.SinB = A::Mad(U * V, A::Mad(V, TrigS2, TrigS1), U * TrigS0);
    P.CosBMinus1 = V * A::Mad(V, TrigK1, TrigK0);
    return P;
}

// sin(j pi/128 + b) = (S + C sin b) + S (cos b - 1), S and C the table's sine and cosine of
// j pi/128. Where S is 0 (j = 0 or 128), C is +-1 and the result is +-sin b with no rounding
// at all: within 2^-54.5 + 2^-51 + u's 2^-50.9, below 2^-49.9. Elsewhere the result s is at
// least sin(pi/256), |S| <= 2 |s| and |C sin b| <= |s|: the table's roundings (2^-53 of S and
// of C), sin b's 2^-50.8, cos b - 1's 2^-50.6 (times S), the two products and the two sums
// (2^-52 each of at most |s|), and u's absolute error (2^-52 times pi/128, against at least
// 2^-6.4) add up to below 2^-48.1 of s. So the sine and the cosine err by less than 2^-48.1
// relative, 30 units of the double's last place. Fused, the product C sin b is not rounded on its
// own: a term of 2^-52 fewer, within the same bound (and still no rounding at all where S is 0).
// S (cos b - 1), ready before sin b, stays a product of its own beside it, the shorter chain.
//
// The cosine of j pi/128 is the sine 64 entries further on, so one table of 320 sines serves
// both, and both loads index it with the same j (one address computation, no pair to scale).
template <class A> inline double TrigCombine(uint32_t J, const TrigParts &P)
{
    const double *Entry = TrigSinTable + (J & 255u);
    const double S = Entry[0], C = Entry[64];
    return A::Mad(C, P.SinB, S) + S * P.CosBMinus1;
}

// The accurate path: the reduction with all three words of the window (t to 2^-160), u
// normalised, b = u pi/128, and seven terms of the series of sin b/b and of cos b in 128-bit
// fixed point. The value of a sine or cosine, M 2^Scale with the sign apart.
struct TrigValue {
    U128 M;
    int Scale;
    bool Negative;
};

struct TrigAccurateReduction {
    uint32_t J;
    bool BNegative;
    U128 B;    // |b| 2^(133 + Shift), in [2^126, 2^128)
    int Shift; // the leading zeros of |u| 2^192, up to 128
    U128 SinB; // |sin b| 2^(131 + Shift)
    U128 CosB; // cos b 2^126
};

inline TrigAccurateReduction TrigAccurateReduce(uint32_t Magnitude)
{
    const uint64_t M = (Magnitude & 0x7FFFFFu) | 0x800000u;
    const uint64_t *W = TrigWindows[(Magnitude >> 23) - TrigWindowFirst];
    // m W mod 2^192 = t 2^184 mod 2^192, in three words P2 P1 P0.
    const U128 Q0 = Multiply64(M, W[2]), Q1 = Multiply64(M, W[1]);
    const uint64_t P0 = Q0.Lo;
    const uint64_t P1 = Q0.Hi + Q1.Lo;
    const uint64_t P2 = M * W[0] + Q1.Hi + (P1 < Q1.Lo ? 1u : 0u);
    // u 2^192 as a signed number of three words: the fraction shifted to the top.
    uint64_t S2 = (P2 << 8) | (P1 >> 56), S1 = (P1 << 8) | (P0 >> 56), S0 = P0 << 8;
    TrigAccurateReduction R;
    R.BNegative = (S2 >> 63) != 0u;
    R.J = static_cast<uint32_t>((P2 >> 56) + (R.BNegative ? 1u : 0u)) & 255u;
    if (R.BNegative) {
        S0 = ~S0 + 1u;
        S1 = ~S1 + (S0 == 0u ? 1u : 0u);
        S2 = ~S2 + (S0 == 0u && S1 == 0u ? 1u : 0u);
    }
    // |u| 2^192 normalised to 128 bits: |u| = F 2^(-128 - Shift) with F in [2^127, 2^128).
    U128 F = Make(S2, S1);
    int Shift = 0;
    if (S2 == 0u && S1 == 0u) {
        // |u| < 2^-128: b counts as 0 (this happens only away from the multiples of pi/2,
        // where the result needs b to an absolute 2^-120 and no more).
        R.Shift = 128;
        R.B = Make(0, 0);
        R.SinB = Make(0, 0);
        R.CosB = Make(1ull << 62, 0);
        return R;
    }
    Shift = LeadingZeros(F);
    F = ShiftLeft(F, Shift);
    if (Shift != 0 && Shift < 64) {
        F.Lo |= S0 >> (64 - Shift);
    }
    R.Shift = Shift;
    // |b| = F pi/128 2^(-128 - Shift) = B 2^(-133 - Shift).
    R.B = MultiplyHigh(F, TrigPiFixed);
    // v = b^2 2^128 = B^2 2^(-266 - 2 Shift + 128).
    const U128 V = ShiftRight(MultiplyHigh(R.B, R.B), 10 + 2 * Shift);
    // sin b/b = 1 - v/3! + v^2/5! ... and cos b = 1 - v/2! + v^2/4! ..., 2^-126; each partial
    // sum stays positive.
    U128 QS = ExpTaylorFixed[13], QC = ExpTaylorFixed[12];
    for (int N = 5; N >= 0; --N) {
        QS = Sub(ExpTaylorFixed[2 * N + 1], MultiplyHigh(V, QS));
        QC = Sub(ExpTaylorFixed[2 * N], MultiplyHigh(V, QC));
    }
    R.SinB = MultiplyHigh(R.B, QS); // |b| (sin b/b) 2^(133 + Shift + 126 - 128)
    R.CosB = QC;
    return R;
}

// sin(i pi/128) for any i, 2^-126, by the symmetries of the quarter-circle table.
inline U128 TrigSinAt(uint32_t I)
{
    const uint32_t R = I & 63u, Quadrant = (I >> 6) & 3u;
    const U128 S = TrigSinFixed[(Quadrant & 1u) != 0u ? 64u - R : R];
    return Quadrant >= 2u ? Negate(S) : S;
}

// sin(i pi/128 + b), for i = j (the sine) or j + 64 (the cosine). Where i is a multiple of 128
// it is +-sin b, kept to its full relative precision (2^-120: u is within 2^-160 + 2^-192 of
// itself and at least 2^-23.8, the series' rest is 2^-125, the products lose 2^-126 each).
// Elsewhere the value is at least sin(pi/256) and the fixed-point sum errs by less than 2^-122
// absolute.
inline TrigValue TrigAccurateAt(const TrigAccurateReduction &R, uint32_t I)
{
    TrigValue Out;
    if ((I & 127u) == 0u) {
        Out.M = R.SinB;
        Out.Scale = -131 - R.Shift;
        Out.Negative = R.BNegative != ((I & 128u) != 0u);
        return Out;
    }
    const U128 S = TrigSinAt(I), C = TrigSinAt(I + 64u);
    U128 SinB = ShiftRight(R.SinB, 5 + R.Shift); // |sin b| 2^126
    if (R.BNegative) {
        SinB = Negate(SinB);
    }
    // S cos b + C sin b, 2^-124 (each product floor(x y/2^128) of two 2^-126 values)
    const U128 Y = Add(MultiplyHighSigned(S, R.CosB), MultiplyHighSigned(C, SinB));
    Out.Negative = IsNegative(Y);
    Out.M = Out.Negative ? Negate(Y) : Y;
    Out.Scale = -124;
    return Out;
}

} // namespace
} // namespace qvl_builtin
