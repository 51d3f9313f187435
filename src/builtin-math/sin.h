// The sine. Part of the built-in math, which builtin-math/builtin-math.h includes once and in order
// into the library's single translation unit: no include guard, and nothing here is installed.

namespace qvl_builtin {
namespace {

// sin(+-0) = +-0 exactly; tiny arguments, infinities and NaNs.
QVL_BUILTIN_COLD float SinEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Magnitude == 0x7F800000u) {
        return InvalidResult();
    }
    // |x| < 2^-12: sin x lies strictly between x (1 - 2^-26.5) and x, where no float and no
    // midpoint lies (the nearest below x is 2^-25 of it away), and so does x (1 - 2^-26), a
    // product exact in double: it rounds like sin x, with the same flags.
    return static_cast<float>(static_cast<double>(X) * (1.0 - 0x1p-26));
}

QVL_BUILTIN_COLD float SinAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const TrigAccurateReduction R = TrigAccurateReduce(Bits & 0x7FFFFFFFu);
    const TrigValue V = TrigAccurateAt(R, R.J);
    return Finish(V.M, V.Scale, V.Negative != ((Bits >> 31) != 0u));
}

template <class A> QVL_BUILTIN_INLINE float Sin(float X)
{
    return TrigDispatch<A>(
        X,
        [X](TrigReduction R) QVL_BUILTIN_FORCE_INLINE {
            const double Y = TrigCombine<A>(R.J, TrigPolynomials<A>(R.U));
            // 2^-48.1 relative is below 30 units of Y's last place.
            if (ClearOfBoundaries(Y, 64)) {
                return static_cast<float>(Y);
            }
            return SinAccurate(X);
        },
        [X] { return SinEdge(X); });
}

} // namespace
} // namespace qvl_builtin
