// Dot and cross products, lengths and normalisation. Part of the library's single translation unit,
// src/qvl.cpp, which includes each of its files once and in order: no include guard, and
// nothing here is installed.

// ============================================================================================
// SECTION: Dot, cross, length and normalisation
// ============================================================================================
// Dot products sum strictly left to right starting from the X product (not from zero, so two
// -0 products give -0), and the chain normalise -> length -> squared length -> dot fixes the
// rounding of every step. The SSE2 sums are built in lane 0.

// QVL_DotVec2 - (Left.X x Right.X) + (Left.Y x Right.Y).
namespace plain {
inline float DotVec2(QvlVec2 Left, QvlVec2 Right)
{
    return (Left.X * Right.X) + (Left.Y * Right.Y);
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V Dot2(V L, V R)
{
    const V P = _mm_mul_ps(L, R);
    return _mm_add_ss(P, Lane<1>(P));
}
} // namespace sse2
#endif
QVL_EXPORT(float, QVL_DotVec2, (QVL_PARAM_VEC2(Left), QVL_PARAM_VEC2(Right)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot2(QVL_IN2(Left), QVL_IN2(Right)));
#else
    return plain::DotVec2(Left, Right);
#endif
}

// QVL_DotVec3 - ((X products + Y products) + Z products).
namespace plain {
inline float DotVec3(QvlVec3 Left, QvlVec3 Right)
{
    return ((Left.X * Right.X) + (Left.Y * Right.Y)) + (Left.Z * Right.Z);
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V Dot3(V L, V R)
{
    const V P = _mm_mul_ps(L, R);
    return _mm_add_ss(_mm_add_ss(P, Lane<1>(P)), _mm_movehl_ps(P, P));
}
// The same sum from the two halves of each record as they arrive (x y . . | z . . .), with no
// join: lanes 2-3 of the first halves are cleared before the product (0 x 0 raises nothing),
// and z is a lane-0 product.
inline V LowPair(V A) { return _mm_castsi128_ps(_mm_move_epi64(_mm_castps_si128(A))); }
inline V Dot3(V Llo, V Lhi, V Rlo, V Rhi)
{
    const V P = _mm_mul_ps(LowPair(Llo), LowPair(Rlo));
    return _mm_add_ss(_mm_add_ss(P, Lane<1>(P)), _mm_mul_ss(Lhi, Rhi));
}
} // namespace sse2
#endif
QVL_EXPORT(float, QVL_DotVec3, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot3(QVL_LO(Left), QVL_HI(Left), QVL_LO(Right), QVL_HI(Right)));
#else
    return plain::DotVec3(Left, Right);
#endif
}

// QVL_DotVec4 - (((X products + Y products) + Z products) + W products).
namespace plain {
inline float DotVec4(QvlVec4 Left, QvlVec4 Right)
{
    return (((Left.X * Right.X) + (Left.Y * Right.Y)) + (Left.Z * Right.Z)) + (Left.W * Right.W);
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V Dot4(V L, V R)
{
    const V P = _mm_mul_ps(L, R);
    const V XY = _mm_add_ss(P, Lane<1>(P));
    return _mm_add_ss(_mm_add_ss(XY, _mm_movehl_ps(P, P)), Lane<3>(P));
}
} // namespace sse2
#endif
QVL_EXPORT(float, QVL_DotVec4, (QVL_PARAM_VEC4(Left), QVL_PARAM_VEC4(Right)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot4(QVL_IN4(Left), QVL_IN4(Right)));
#else
    return plain::DotVec4(Left, Right);
#endif
}

// QVL_Cross - (Ly Rz - Lz Ry, Lz Rx - Lx Rz, Lx Ry - Ly Rx), the right-handed cross product.
namespace plain {
inline QvlVec3 Cross(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {(Left.Y * Right.Z) - (Left.Z * Right.Y),
                      (Left.Z * Right.X) - (Left.X * Right.Z),
                      (Left.X * Right.Y) - (Left.Y * Right.X)};
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
// T = L x R.yzxx - L.yzxx x R, whose lanes are the Z, X and Y components; one more rotation
// puts them in place. The operands are (x, y, z, z), so lane 3 computes Lz Rx - Lx Rz again,
// lane 2's own operation, and the result is (x, y, z, z) in turn.
inline V Cross(V L, V R)
{
    const V Lyzxx = Swizzle<_MM_SHUFFLE(0, 0, 2, 1)>(L);
    const V Ryzxx = Swizzle<_MM_SHUFFLE(0, 0, 2, 1)>(R);
    const V T = _mm_sub_ps(_mm_mul_ps(L, Ryzxx), _mm_mul_ps(Lyzxx, R));
    return Swizzle<_MM_SHUFFLE(0, 0, 2, 1)>(T);
}
} // namespace sse2
#endif
QVL_EXPORT(QvlVec3, QVL_Cross, (QVL_PARAM_VEC3(Left), QVL_PARAM_VEC3(Right)))
{
#if QVL_SSE2
    return QVL_OUT3(sse2::Cross(QVL_IN3(Left), QVL_IN3(Right)));
#else
    return plain::Cross(Left, Right);
#endif
}

// QVL_LengthSquaredVec2 - the vector's dot product with itself.
namespace plain {
inline float LengthSquaredVec2(QvlVec2 Vector) { return DotVec2(Vector, Vector); }
} // namespace plain
QVL_EXPORT(float, QVL_LengthSquaredVec2, (QVL_PARAM_VEC2(Vector)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot2(QVL_IN2(Vector), QVL_IN2(Vector)));
#else
    return plain::LengthSquaredVec2(Vector);
#endif
}

// QVL_LengthSquaredVec3 - the vector's dot product with itself.
namespace plain {
inline float LengthSquaredVec3(QvlVec3 Vector) { return DotVec3(Vector, Vector); }
} // namespace plain
QVL_EXPORT(float, QVL_LengthSquaredVec3, (QVL_PARAM_VEC3(Vector)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot3(QVL_LO(Vector), QVL_HI(Vector), QVL_LO(Vector), QVL_HI(Vector)));
#else
    return plain::LengthSquaredVec3(Vector);
#endif
}

// QVL_LengthSquaredVec4 - the vector's dot product with itself.
namespace plain {
inline float LengthSquaredVec4(QvlVec4 Vector) { return DotVec4(Vector, Vector); }
} // namespace plain
QVL_EXPORT(float, QVL_LengthSquaredVec4, (QVL_PARAM_VEC4(Vector)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot4(QVL_IN4(Vector), QVL_IN4(Vector)));
#else
    return plain::LengthSquaredVec4(Vector);
#endif
}

// The lengths: the square root of the squared length. In the SSE2 versions the root is
// sqrtss of the same sum, the correctly rounded root that QVL_SquareRootF returns.

// QVL_LengthVec2 - QVL_SquareRootF of the squared length.
namespace plain {
inline float LengthVec2(QvlVec2 Vector) { return QVL_SquareRootF(LengthSquaredVec2(Vector)); }
} // namespace plain
QVL_EXPORT(float, QVL_LengthVec2, (QVL_PARAM_VEC2(Vector)))
{
#if QVL_SSE2
    return sse2::First(_mm_sqrt_ss(sse2::Dot2(QVL_IN2(Vector), QVL_IN2(Vector))));
#else
    return plain::LengthVec2(Vector);
#endif
}

// QVL_LengthVec3 - QVL_SquareRootF of the squared length.
namespace plain {
inline float LengthVec3(QvlVec3 Vector) { return QVL_SquareRootF(LengthSquaredVec3(Vector)); }
} // namespace plain
QVL_EXPORT(float, QVL_LengthVec3, (QVL_PARAM_VEC3(Vector)))
{
#if QVL_SSE2
    return sse2::First(
        _mm_sqrt_ss(sse2::Dot3(QVL_LO(Vector), QVL_HI(Vector), QVL_LO(Vector), QVL_HI(Vector))));
#else
    return plain::LengthVec3(Vector);
#endif
}

// QVL_LengthVec4 - QVL_SquareRootF of the squared length.
namespace plain {
inline float LengthVec4(QvlVec4 Vector) { return QVL_SquareRootF(LengthSquaredVec4(Vector)); }
} // namespace plain
QVL_EXPORT(float, QVL_LengthVec4, (QVL_PARAM_VEC4(Vector)))
{
#if QVL_SSE2
    return sse2::First(_mm_sqrt_ss(sse2::Dot4(QVL_IN4(Vector), QVL_IN4(Vector))));
#else
    return plain::LengthVec4(Vector);
#endif
}

// The normalisers are the library's only guard: a zero length (+0 or -0) gives the all-(+0)
// vector instead of NaN. Otherwise every component is multiplied by the same rounded
// reciprocal, which can differ from a division by the length in the last place. An infinite or
// NaN length takes the multiply branch, since it does not compare equal to zero.
#if QVL_SSE2
namespace sse2 {
// Whether a length (the root of a sum of squares, in lane 0) is zero. Squares are never -0 and
// neither is a sum of them, so the length is zero exactly when its bits are: an integer test,
// which both compilers branch on directly (a floating-point == must also rule out NaN).
inline bool IsZeroLength(V Length) { return _mm_cvtsi128_si32(_mm_castps_si128(Length)) == 0; }

// Zero length gives all +0 (and nothing else is computed), otherwise every lane times the one
// rounded reciprocal 1 / length. Also the normaliser inside Rotate and LookAt (Dot3).
template <V (*Dot)(V, V)> inline V Normalize(V A)
{
    const V Length = _mm_sqrt_ss(Dot(A, A));
    if (__builtin_expect(IsZeroLength(Length), 0)) {
        return Zero();
    }
    const V Reciprocal = _mm_div_ss(_mm_set_ss(1.0f), Length);
    return _mm_mul_ps(Lane<0>(Reciprocal), A);
}
} // namespace sse2
#endif

// QVL_NormalizeVec2 - the vector times 1 / its length, or zero for a zero length.
namespace plain {
inline QvlVec2 NormalizeVec2(QvlVec2 Vector)
{
    QvlVec2 Result = {0.0f, 0.0f};
    const float Length = LengthVec2(Vector);
    if (Length != 0.0f) {
        const float Reciprocal = 1.0f / Length;
        Result.X = Reciprocal * Vector.X;
        Result.Y = Reciprocal * Vector.Y;
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_NormalizeVec2, (QVL_PARAM_VEC2(Vector)))
{
#if QVL_SSE2
    return QVL_OUT2(sse2::Normalize<sse2::Dot2>(QVL_IN2(Vector)));
#else
    return plain::NormalizeVec2(Vector);
#endif
}

// QVL_NormalizeVec3 - the vector times 1 / its length, or zero for a zero length.
namespace plain {
inline QvlVec3 NormalizeVec3(QvlVec3 Vector)
{
    QvlVec3 Result = {0.0f, 0.0f, 0.0f};
    const float Length = LengthVec3(Vector);
    if (Length != 0.0f) {
        const float Reciprocal = 1.0f / Length;
        Result.X = Reciprocal * Vector.X;
        Result.Y = Reciprocal * Vector.Y;
        Result.Z = Reciprocal * Vector.Z;
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_NormalizeVec3, (QVL_PARAM_VEC3(Vector)))
{
#if QVL_SSE2
    // As sse2::Normalize, with the two paths joined before the arithmetic.
    const __m128 Length =
        _mm_sqrt_ss(sse2::Dot3(QVL_LO(Vector), QVL_HI(Vector), QVL_LO(Vector), QVL_HI(Vector)));
    const __m128 A = QVL_IN3(Vector);
    // A zero length (a predicted branch, off the chain) divides 1 by 1 and multiplies zeros,
    // which gives +0 in every lane as the plain formula's early return does, and raises
    // nothing. With a return on each path, GCC would merge the two results through memory.
    __m128 Divisor = Length;
    __m128 B = A;
    if (__builtin_expect(sse2::IsZeroLength(Length), 0)) {
        Divisor = _mm_set_ss(1.0f);
        B = sse2::Zero();
    }
    const __m128 Reciprocal = sse2::Lane<0>(_mm_div_ss(_mm_set_ss(1.0f), Divisor));
    return QVL_OUT3(_mm_mul_ps(Reciprocal, B));
#else
    return plain::NormalizeVec3(Vector);
#endif
}

// QVL_NormalizeVec4 - the vector times 1 / its length, or zero for a zero length.
namespace plain {
inline QvlVec4 NormalizeVec4(QvlVec4 Vector)
{
    QvlVec4 Result = {0.0f, 0.0f, 0.0f, 0.0f};
    const float Length = LengthVec4(Vector);
    if (Length != 0.0f) {
        const float Reciprocal = 1.0f / Length;
        Result.X = Reciprocal * Vector.X;
        Result.Y = Reciprocal * Vector.Y;
        Result.Z = Reciprocal * Vector.Z;
        Result.W = Reciprocal * Vector.W;
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_NormalizeVec4, (QVL_PARAM_VEC4(Vector)))
{
#if QVL_SSE2
    return QVL_OUT4(sse2::Normalize<sse2::Dot4>(QVL_IN4(Vector)));
#else
    return plain::NormalizeVec4(Vector);
#endif
}
