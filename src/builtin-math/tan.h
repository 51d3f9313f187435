// The tangent, the quotient of the sine and the cosine. Part of the built-in math, which
// builtin-math/builtin-math.h includes once and in order into the library's single translation
// unit: no include guard, and nothing here is installed.

namespace qvl_builtin {
namespace {

// The quotient of two values M 2^Scale (tan = sin/cos): the divisor normalised to d in [1/2, 1),
// its reciprocal r = 1/d from a double estimate (2^-51) and three Newton steps (2^-124), and one
// product: within 2^-120 of the quotient.
inline TrigValue TrigDivide(TrigValue N, TrigValue D)
{
    const int DShift = LeadingZeros(D.M), NShift = LeadingZeros(N.M);
    const U128 DN = ShiftLeft(D.M, DShift), NN = ShiftLeft(N.M, NShift);
    // 2d in [1, 2) from its top 53 bits (exact), its reciprocal rounded in the caller's mode,
    // and that times 2^127, r 2^126, read from the double's bits.
    const double Estimate =
        1.0 / BitsDouble(0x3FF0000000000000ull | ((DN.Hi >> 11) & 0xFFFFFFFFFFFFFull));
    const uint64_t EBits = DoubleBits(Estimate);
    const int EExponent = static_cast<int>(EBits >> 52) - 1023; // -1, or 0 for exactly 1
    U128 R = Make(((EBits & 0xFFFFFFFFFFFFFull) | (1ull << 52)) << (11 + EExponent), 0);
    for (int Step = 0; Step < 3; ++Step) {
        const U128 Error = Sub(Make(1ull << 63, 0), MultiplyHigh(DN, R)); // 2 - d r, 2^-126
        R = ShiftLeft(MultiplyHigh(R, Error), 2);
    }
    // n = NN 2^(N.Scale - NShift) and d = DN 2^(D.Scale - DShift): n/d = NN R 2^(N.Scale - NShift
    // - D.Scale + DShift - 254), and the product's high half is NN R 2^-128.
    TrigValue Q;
    Q.M = MultiplyHigh(NN, R);
    Q.Scale = N.Scale - NShift - D.Scale + DShift - 126;
    Q.Negative = N.Negative != D.Negative;
    return Q;
}

QVL_BUILTIN_COLD float TanEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X;
    }
    if (Magnitude == 0x7F800000u) {
        return InvalidResult();
    }
    // |x| < 2^-12: tan x lies strictly between x and x (1 + 2^-25.5), short of the midpoint
    // above x (at least 2^-25 of it away), and so does x (1 + 2^-26), exact in double.
    return static_cast<float>(static_cast<double>(X) * (1.0 + 0x1p-26));
}

QVL_BUILTIN_COLD float TanAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const TrigAccurateReduction R = TrigAccurateReduce(Bits & 0x7FFFFFFFu);
    const TrigValue Q = TrigDivide(TrigAccurateAt(R, R.J), TrigAccurateAt(R, R.J + 64u));
    return Finish(Q.M, Q.Scale, Q.Negative != ((Bits >> 31) != 0u));
}

// tan = sin/cos from the fast sine and cosine: 2^-48.1 each and the division's rounding, below
// 2^-47.1, which is 61 units, fused or not.
template <class A> QVL_BUILTIN_INLINE float Tan(float X)
{
    return TrigDispatch<A>(
        X,
        [X](TrigReduction R) QVL_BUILTIN_FORCE_INLINE {
            const TrigParts P = TrigPolynomials<A>(R.U);
            const double Y = TrigCombine<A>(R.J, P) / TrigCombine<A>(R.J + 64u, P);
            if (ClearOfBoundaries(Y, 128)) {
                return static_cast<float>(Y);
            }
            return TanAccurate(X);
        },
        [X] { return TanEdge(X); });
}

} // namespace
} // namespace qvl_builtin
