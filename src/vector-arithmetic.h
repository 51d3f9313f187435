// Component-wise vector arithmetic and equality. Part of the library's single translation unit,
// src/qvl.cpp, which includes each of its files once and in order: no include guard, and
// nothing here is installed.

// ============================================================================================
// SECTION: Component-wise vector arithmetic and equality
// ============================================================================================
// One rounded operation per component; components never interact. The by-float divisions
// divide every component: a multiply by a rounded reciprocal would differ in the last place.

// QVL_AddVec2 - component-wise sum.
namespace plain {
inline QvlVec2 AddVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X + Right.X, Left.Y + Right.Y};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_AddVec2, (QVL_PARAM_VEC2(Left), QVL_PARAM_VEC2(Right)))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_add_ps(QVL_IN2(Left), QVL_IN2(Right)));
#else
    return plain::AddVec2(Left, Right);
#endif
}

// QVL_AddVec3 - component-wise sum.
namespace plain {
inline QvlVec3 AddVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X + Right.X, Left.Y + Right.Y, Left.Z + Right.Z};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_AddVec3, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return QVL_OUT3(_mm_add_ps(QVL_IN3(Left), QVL_IN3(Right)));
#else
    return plain::AddVec3(Left, Right);
#endif
}

// QVL_AddVec4 - component-wise sum.
namespace plain {
inline QvlVec4 AddVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X + Right.X, Left.Y + Right.Y, Left.Z + Right.Z, Left.W + Right.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_AddVec4, (QVL_PARAM_VEC4(Left), QVL_PARAM_VEC4(Right)))
{
#if QVL_SSE2
    return QVL_OUT4(_mm_add_ps(QVL_IN4(Left), QVL_IN4(Right)));
#else
    return plain::AddVec4(Left, Right);
#endif
}

// QVL_SubtractVec2 - component-wise difference.
namespace plain {
inline QvlVec2 SubtractVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X - Right.X, Left.Y - Right.Y};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_SubtractVec2, (QVL_PARAM_VEC2(Left), QVL_PARAM_VEC2(Right)))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_sub_ps(QVL_IN2(Left), QVL_IN2(Right)));
#else
    return plain::SubtractVec2(Left, Right);
#endif
}

// QVL_SubtractVec3 - component-wise difference.
namespace plain {
inline QvlVec3 SubtractVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X - Right.X, Left.Y - Right.Y, Left.Z - Right.Z};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_SubtractVec3, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return QVL_OUT3(_mm_sub_ps(QVL_IN3(Left), QVL_IN3(Right)));
#else
    return plain::SubtractVec3(Left, Right);
#endif
}

// QVL_SubtractVec4 - component-wise difference.
namespace plain {
inline QvlVec4 SubtractVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X - Right.X, Left.Y - Right.Y, Left.Z - Right.Z, Left.W - Right.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_SubtractVec4, (QVL_PARAM_VEC4(Left), QVL_PARAM_VEC4(Right)))
{
#if QVL_SSE2
    return QVL_OUT4(_mm_sub_ps(QVL_IN4(Left), QVL_IN4(Right)));
#else
    return plain::SubtractVec4(Left, Right);
#endif
}

// QVL_MultiplyVec2 - component-wise product.
namespace plain {
inline QvlVec2 MultiplyVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X * Right.X, Left.Y * Right.Y};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_MultiplyVec2, (QVL_PARAM_VEC2(Left), QVL_PARAM_VEC2(Right)))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_mul_ps(QVL_IN2(Left), QVL_IN2(Right)));
#else
    return plain::MultiplyVec2(Left, Right);
#endif
}

// QVL_MultiplyVec3 - component-wise product.
namespace plain {
inline QvlVec3 MultiplyVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X * Right.X, Left.Y * Right.Y, Left.Z * Right.Z};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_MultiplyVec3, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return QVL_OUT3(_mm_mul_ps(QVL_IN3(Left), QVL_IN3(Right)));
#else
    return plain::MultiplyVec3(Left, Right);
#endif
}

// QVL_MultiplyVec4 - component-wise product.
namespace plain {
inline QvlVec4 MultiplyVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X * Right.X, Left.Y * Right.Y, Left.Z * Right.Z, Left.W * Right.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_MultiplyVec4, (QVL_PARAM_VEC4(Left), QVL_PARAM_VEC4(Right)))
{
#if QVL_SSE2
    return QVL_OUT4(_mm_mul_ps(QVL_IN4(Left), QVL_IN4(Right)));
#else
    return plain::MultiplyVec4(Left, Right);
#endif
}

// QVL_MultiplyVec2f - every component times one float.
namespace plain {
inline QvlVec2 MultiplyVec2f(QvlVec2 Left, float Scalar)
{
    QvlVec2 Result = {Left.X * Scalar, Left.Y * Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_MultiplyVec2f, (QVL_PARAM_VEC2(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_mul_ps(QVL_IN2(Left), _mm_set1_ps(Scalar)));
#else
    return plain::MultiplyVec2f(Left, Scalar);
#endif
}

// QVL_MultiplyVec3f - every component times one float.
namespace plain {
inline QvlVec3 MultiplyVec3f(QvlVec3 Left, float Scalar)
{
    QvlVec3 Result = {Left.X * Scalar, Left.Y * Scalar, Left.Z * Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_MultiplyVec3f, (QVL_PARAM_VEC3(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUT3(_mm_mul_ps(QVL_IN3(Left), _mm_set1_ps(Scalar)));
#else
    return plain::MultiplyVec3f(Left, Scalar);
#endif
}

// QVL_MultiplyVec4f - every component times one float.
namespace plain {
inline QvlVec4 MultiplyVec4f(QvlVec4 Left, float Scalar)
{
    QvlVec4 Result = {Left.X * Scalar, Left.Y * Scalar, Left.Z * Scalar, Left.W * Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_MultiplyVec4f, (QVL_PARAM_VEC4(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUT4(_mm_mul_ps(QVL_IN4(Left), _mm_set1_ps(Scalar)));
#else
    return plain::MultiplyVec4f(Left, Scalar);
#endif
}

// QVL_DivideVec2 - component-wise quotient.
namespace plain {
inline QvlVec2 DivideVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X / Right.X, Left.Y / Right.Y};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_DivideVec2, (QVL_PARAM_VEC2(Left), QVL_PARAM_VEC2(Right)))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_div_ps(QVL_IN2(Left), QVL_IN2(Right)));
#else
    return plain::DivideVec2(Left, Right);
#endif
}

// QVL_DivideVec3 - component-wise quotient.
namespace plain {
inline QvlVec3 DivideVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X / Right.X, Left.Y / Right.Y, Left.Z / Right.Z};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_DivideVec3, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return QVL_OUT3(_mm_div_ps(QVL_IN3(Left), QVL_IN3(Right)));
#else
    return plain::DivideVec3(Left, Right);
#endif
}

// QVL_DivideVec4 - component-wise quotient.
namespace plain {
inline QvlVec4 DivideVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X / Right.X, Left.Y / Right.Y, Left.Z / Right.Z, Left.W / Right.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_DivideVec4, (QVL_PARAM_VEC4(Left), QVL_PARAM_VEC4(Right)))
{
#if QVL_SSE2
    return QVL_OUT4(_mm_div_ps(QVL_IN4(Left), QVL_IN4(Right)));
#else
    return plain::DivideVec4(Left, Right);
#endif
}

// QVL_DivideVec2f - every component divided by one float.
namespace plain {
inline QvlVec2 DivideVec2f(QvlVec2 Left, float Scalar)
{
    QvlVec2 Result = {Left.X / Scalar, Left.Y / Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_DivideVec2f, (QVL_PARAM_VEC2(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_div_ps(QVL_IN2(Left), _mm_set1_ps(Scalar)));
#else
    return plain::DivideVec2f(Left, Scalar);
#endif
}

// QVL_DivideVec3f - every component divided by one float.
namespace plain {
inline QvlVec3 DivideVec3f(QvlVec3 Left, float Scalar)
{
    QvlVec3 Result = {Left.X / Scalar, Left.Y / Scalar, Left.Z / Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_DivideVec3f, (QVL_PARAM_VEC3(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUT3(_mm_div_ps(QVL_IN3(Left), _mm_set1_ps(Scalar)));
#else
    return plain::DivideVec3f(Left, Scalar);
#endif
}

// QVL_DivideVec4f - every component divided by one float.
namespace plain {
inline QvlVec4 DivideVec4f(QvlVec4 Left, float Scalar)
{
    QvlVec4 Result = {Left.X / Scalar, Left.Y / Scalar, Left.Z / Scalar, Left.W / Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_DivideVec4f, (QVL_PARAM_VEC4(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUT4(_mm_div_ps(QVL_IN4(Left), _mm_set1_ps(Scalar)));
#else
    return plain::DivideVec4f(Left, Scalar);
#endif
}

// The equality tests: quiet IEEE equality, X first; the first unequal pair decides and the
// pairs after it are not compared, so a signalling NaN there raises no flag. Exactly 1 or 0.
namespace plain {
// Compilers evaluate all the comparisons of a && chain at once when they take quiet compares to
// be free of effects (they are not, for a signalling NaN); a later pair passes through a
// volatile float, which keeps its comparison behind the test before it.
inline bool EqualLater(float A, float B)
{
    volatile float Barrier = A;
    return Barrier == B;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
// Without a NaN among the compared lanes the quiet compare raises nothing, and every lane is
// compared at once (+0 = -0). With a NaN (told by the bits: an integer test raises nothing),
// the pairs are compared one after another as the formula does.
inline QvlBool AllEqual(V L, V R, int Lanes)
{
    const __m128i Magnitude = _mm_set1_epi32(0x7FFFFFFF);
    const __m128i Infinity = _mm_set1_epi32(0x7F800000);
    const __m128i NaN =
        _mm_or_si128(_mm_cmpgt_epi32(_mm_and_si128(_mm_castps_si128(L), Magnitude), Infinity),
                     _mm_cmpgt_epi32(_mm_and_si128(_mm_castps_si128(R), Magnitude), Infinity));
    if (__builtin_expect((_mm_movemask_ps(_mm_castsi128_ps(NaN)) & Lanes) == 0, 1)) {
        return (_mm_movemask_ps(_mm_cmpeq_ps(L, R)) & Lanes) == Lanes ? 1 : 0;
    }
    float A[4];
    float B[4];
    _mm_storeu_ps(A, L);
    _mm_storeu_ps(B, R);
    if (!(A[0] == B[0])) {
        return 0;
    }
    for (int I = 1; ((Lanes >> I) & 1) != 0; ++I) {
        if (!plain::EqualLater(A[I], B[I])) {
            return 0;
        }
    }
    return 1;
}
} // namespace sse2
#endif

// QVL_EqualsVec2 - 1 if both components are equal, else 0.
namespace plain {
inline QvlBool EqualsVec2(QvlVec2 Left, QvlVec2 Right)
{
    return (Left.X == Right.X && EqualLater(Left.Y, Right.Y)) ? 1 : 0;
}
} // namespace plain
QVL_EXPORT(QvlBool, QVL_EqualsVec2, (QVL_PARAM_VEC2(Left), QVL_PARAM_VEC2(Right)))
{
#if QVL_SSE2
    return sse2::AllEqual(QVL_IN2(Left), QVL_IN2(Right), 0x3);
#else
    return plain::EqualsVec2(Left, Right);
#endif
}

// QVL_EqualsVec3 - 1 if all three components are equal, else 0.
namespace plain {
inline QvlBool EqualsVec3(QvlVec3 Left, QvlVec3 Right)
{
    const bool Equal =
        Left.X == Right.X && EqualLater(Left.Y, Right.Y) && EqualLater(Left.Z, Right.Z);
    return Equal ? 1 : 0;
}
} // namespace plain
QVL_EXPORT(QvlBool, QVL_EqualsVec3, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return sse2::AllEqual(QVL_IN3(Left), QVL_IN3(Right), 0x7);
#else
    return plain::EqualsVec3(Left, Right);
#endif
}

// QVL_EqualsVec4 - 1 if all four components are equal, else 0.
namespace plain {
inline QvlBool EqualsVec4(QvlVec4 Left, QvlVec4 Right)
{
    const bool Equal = Left.X == Right.X && EqualLater(Left.Y, Right.Y) &&
                       EqualLater(Left.Z, Right.Z) && EqualLater(Left.W, Right.W);
    return Equal ? 1 : 0;
}
} // namespace plain
QVL_EXPORT(QvlBool, QVL_EqualsVec4, (QVL_PARAM_VEC4(Left), QVL_PARAM_VEC4(Right)))
{
#if QVL_SSE2
    return sse2::AllEqual(QVL_IN4(Left), QVL_IN4(Right), 0xF);
#else
    return plain::EqualsVec4(Left, Right);
#endif
}
