// The cosine. Part of the built-in math, which builtin-math/builtin-math.h includes once and in
// order into the library's single translation unit: no include guard, and nothing here is
// installed.

namespace qvl_builtin {
namespace {

QVL_BUILTIN_COLD float CosEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X;
    }
    if (Magnitude == 0x7F800000u) {
        return InvalidResult();
    }
    if (Magnitude == 0u) {
        return 1.0f; // cos(+-0) = 1 exactly
    }
    // 0 < |x| < 2^-12: 1 - 2^-25 < cos x < 1, between 1 and the midpoint below it, like
    // 1 - 2^-30 (read from a volatile, so that its conversion happens here, with its flag).
    volatile double Below = 1.0 - 0x1p-30;
    return static_cast<float>(Below);
}

QVL_BUILTIN_COLD float CosAccurate(float X)
{
    const TrigAccurateReduction R = TrigAccurateReduce(FloatBits(X) & 0x7FFFFFFFu);
    const TrigValue V = TrigAccurateAt(R, R.J + 64u);
    return Finish(V.M, V.Scale, V.Negative);
}

template <class A> QVL_BUILTIN_INLINE float Cos(float X)
{
    return TrigDispatch<A>(
        X,
        [X](TrigReduction R) QVL_BUILTIN_FORCE_INLINE {
            const double Y = TrigCombine<A>(R.J + 64u, TrigPolynomials<A>(R.U));
            if (ClearOfBoundaries(Y, 64)) {
                return static_cast<float>(Y);
            }
            return CosAccurate(X);
        },
        [X] { return CosEdge(X); });
}

} // namespace
} // namespace qvl_builtin
