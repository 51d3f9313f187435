// The sine and the cosine of one angle together, for the library's builders. Part of the built-in
// math, which builtin-math/builtin-math.h includes once and in order into the library's single
// translation unit: no include guard, and nothing here is installed.

namespace qvl_builtin {
namespace {

// The sine and the cosine of one angle from one reduction: the same two results as Sin and
// Cos of the same evaluation, bit for bit, with the union of their flags.
template <class A> QVL_BUILTIN_INLINE void SinCos(float X, float &SinX, float &CosX)
{
    TrigDispatch<A>(
        X,
        [X, &SinX, &CosX](TrigReduction R) QVL_BUILTIN_FORCE_INLINE {
            const TrigParts P = TrigPolynomials<A>(R.U);
            const double S = TrigCombine<A>(R.J, P), C = TrigCombine<A>(R.J + 64u, P);
            SinX = ClearOfBoundaries(S, 64) ? static_cast<float>(S) : SinAccurate(X);
            CosX = ClearOfBoundaries(C, 64) ? static_cast<float>(C) : CosAccurate(X);
        },
        [X, &SinX, &CosX]() QVL_BUILTIN_FORCE_INLINE {
            SinX = SinEdge(X);
            CosX = CosEdge(X);
        });
}

} // namespace
} // namespace qvl_builtin
