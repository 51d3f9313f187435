// The quaternions: construction, arithmetic, interpolation and conversion. Part of the library's
// single translation unit, src/qvl.cpp, which includes each of its files once and in order: no
// include guard, and nothing here is installed.

// ============================================================================================
// SECTION: Quaternion construction and arithmetic
// ============================================================================================

// QVL_Quaternion - (X, Y, Z, W).
namespace plain {
inline QvlQuaternion Quaternion(float X, float Y, float Z, float W)
{
    QvlQuaternion Result = {X, Y, Z, W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlQuaternion, QVL_Quaternion, (float X, float Y, float Z, float W))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::Vec(X, Y, Z, W));
#else
    return plain::Quaternion(X, Y, Z, W);
#endif
}

// QVL_QuaternionV4 - the vector's four components as X, Y, Z, W.
namespace plain {
inline QvlQuaternion QuaternionV4(QvlVec4 Vector)
{
    QvlQuaternion Result = {Vector.X, Vector.Y, Vector.Z, Vector.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlQuaternion, QVL_QuaternionV4, (QVL_PARAM_VEC4(Vector)))
{
#if QVL_SSE2
    return QVL_OUTQ(QVL_IN4(Vector));
#else
    return plain::QuaternionV4(Vector);
#endif
}

// QVL_AddQuaternion - component-wise sum.
namespace plain {
inline QvlQuaternion AddQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    QvlQuaternion Result = {Left.X + Right.X, Left.Y + Right.Y, Left.Z + Right.Z, Left.W + Right.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlQuaternion, QVL_AddQuaternion, (QVL_PARAM_QUAT(Left), QVL_PARAM_QUAT(Right)))
{
#if QVL_SSE2
    return QVL_OUTQ(_mm_add_ps(QVL_INQ(Left), QVL_INQ(Right)));
#else
    return plain::AddQuaternion(Left, Right);
#endif
}

// QVL_SubtractQuaternion - component-wise difference.
namespace plain {
inline QvlQuaternion SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    QvlQuaternion Result = {Left.X - Right.X, Left.Y - Right.Y, Left.Z - Right.Z, Left.W - Right.W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlQuaternion, QVL_SubtractQuaternion, (QVL_PARAM_QUAT(Left), QVL_PARAM_QUAT(Right)))
{
#if QVL_SSE2
    return QVL_OUTQ(_mm_sub_ps(QVL_INQ(Left), QVL_INQ(Right)));
#else
    return plain::SubtractQuaternion(Left, Right);
#endif
}

// QVL_MultiplyQuaternion - the Hamilton product Left x Right.
namespace plain {
inline QvlQuaternion MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    // Hamilton's rules (ij = k, jk = i, ki = j). Each component is four rounded products summed
    // strictly left to right; a leading (-a) x b is the negated product, exactly.
    QvlQuaternion Result;
    Result.X = ((Left.X * Right.W + Left.Y * Right.Z) - Left.Z * Right.Y) + Left.W * Right.X;
    Result.Y = (((-Left.X) * Right.Z + Left.Y * Right.W) + Left.Z * Right.X) + Left.W * Right.Y;
    Result.Z = ((Left.X * Right.Y - Left.Y * Right.X) + Left.Z * Right.W) + Left.W * Right.Z;
    Result.W = (((-Left.X) * Right.X - Left.Y * Right.Y) - Left.Z * Right.Z) + Left.W * Right.W;
    return Result;
}
} // namespace plain
// Both vector versions form the product as four columns: Left's X, Y, Z and W each times a
// permutation of Right, with the signs of the formula, summed left to right:
//   X = ((Lx Rw + Ly Rz) - Lz Ry) + Lw Rx
//   Y = (((-Lx) Rz + Ly Rw) + Lz Rx) + Lw Ry
//   Z = ((Lx Ry - Ly Rx) + Lz Rw) + Lw Rz
//   W = (((-Lx) Rx - Ly Ry) - Lz Rz) + Lw Rw
// The leading (-Lx) is negated before its product (the two differ under directed rounding);
// the later minus signs subtract a rounded product, so those lanes flip the product.
#if QVL_SSE2
namespace sse2 {
// Left's components come from its two halves (X Y | Z W), so Left need not be joined first.
inline V MultiplyQuaternion(V Llo, V Lhi, V R)
{
    const V T0 =
        _mm_mul_ps(FlipSigns(Lane<0>(Llo), Bits(0, S, 0, S)), Swizzle<_MM_SHUFFLE(0, 1, 2, 3)>(R));
    const V T1 =
        FlipSigns(_mm_mul_ps(Lane<1>(Llo), Swizzle<_MM_SHUFFLE(1, 0, 3, 2)>(R)), Bits(0, 0, S, S));
    const V T2 =
        FlipSigns(_mm_mul_ps(Lane<0>(Lhi), Swizzle<_MM_SHUFFLE(2, 3, 0, 1)>(R)), Bits(S, 0, 0, S));
    const V T3 = _mm_mul_ps(Lane<1>(Lhi), R);
    return _mm_add_ps(_mm_add_ps(_mm_add_ps(T0, T1), T2), T3);
}
} // namespace sse2
#endif
#if QVL_NEON
namespace neon {
inline V MultiplyQuaternion(float Lx, float Ly, float Lz, float Lw, V R)
{
    const V Rzwxy = vextq_f32(R, R, 2);
    const V Ryxwz = vrev64q_f32(R);
    const V Rwzyx = vrev64q_f32(Rzwxy);
    const V T0 = vmulq_f32(FlipSigns(vdupq_n_f32(Lx), Bits(0, S, 0, S)), Rwzyx);
    const V T1 = FlipSigns(vmulq_f32(vdupq_n_f32(Ly), Rzwxy), Bits(0, 0, S, S));
    const V T2 = FlipSigns(vmulq_f32(vdupq_n_f32(Lz), Ryxwz), Bits(S, 0, 0, S));
    const V T3 = vmulq_f32(vdupq_n_f32(Lw), R);
    return vaddq_f32(vaddq_f32(vaddq_f32(T0, T1), T2), T3);
}
} // namespace neon
#endif
#if QVL_AAPCS_REGISTERS
QVL_EXPORT_AAPCS(QvlQuaternion, QVL_MultiplyQuaternion,
                 (float Lx, float Ly, float Lz, float Lw, float Rx, float Ry, float Rz, float Rw))
{
    return neon::Scatter(neon::MultiplyQuaternion(Lx, Ly, Lz, Lw, neon::Vec(Rx, Ry, Rz, Rw)));
}
#else
QVL_EXPORT(QvlQuaternion, QVL_MultiplyQuaternion, (QVL_PARAM_QUAT(Left), QVL_PARAM_QUAT(Right)))
{
#  if QVL_SSE2
    return QVL_OUTQ(sse2::MultiplyQuaternion(QVL_LO(Left), QVL_HI(Left), QVL_INQ(Right)));
#  elif QVL_NEON
    return neon::Store<QvlQuaternion>(neon::MultiplyQuaternion(
        Left.X, Left.Y, Left.Z, Left.W, neon::Vec(Right.X, Right.Y, Right.Z, Right.W)));
#  else
    return plain::MultiplyQuaternion(Left, Right);
#  endif
}
#endif

// QVL_MultiplyQuaternionF - every component times one float.
namespace plain {
inline QvlQuaternion MultiplyQuaternionF(QvlQuaternion Left, float Scalar)
{
    QvlQuaternion Result = {Left.X * Scalar, Left.Y * Scalar, Left.Z * Scalar, Left.W * Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlQuaternion, QVL_MultiplyQuaternionF, (QVL_PARAM_QUAT(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUTQ(_mm_mul_ps(QVL_INQ(Left), _mm_set1_ps(Scalar)));
#else
    return plain::MultiplyQuaternionF(Left, Scalar);
#endif
}

// QVL_DivideQuaternionF - every component divided by one float.
namespace plain {
inline QvlQuaternion DivideQuaternionF(QvlQuaternion Left, float Scalar)
{
    QvlQuaternion Result = {Left.X / Scalar, Left.Y / Scalar, Left.Z / Scalar, Left.W / Scalar};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlQuaternion, QVL_DivideQuaternionF, (QVL_PARAM_QUAT(Left), float Scalar))
{
#if QVL_SSE2
    return QVL_OUTQ(_mm_div_ps(QVL_INQ(Left), _mm_set1_ps(Scalar)));
#else
    return plain::DivideQuaternionF(Left, Scalar);
#endif
}

// QVL_DotQuaternion - (((X products + Y products) + Z products) + W products).
namespace plain {
inline float DotQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    return ((Left.X * Right.X + Left.Y * Right.Y) + Left.Z * Right.Z) + Left.W * Right.W;
}
} // namespace plain
QVL_EXPORT(float, QVL_DotQuaternion, (QVL_PARAM_QUAT(Left), QVL_PARAM_QUAT(Right)))
{
#if QVL_SSE2
    return sse2::First(sse2::Dot4(QVL_INQ(Left), QVL_INQ(Right)));
#else
    return plain::DotQuaternion(Left, Right);
#endif
}

// QVL_InverseQuaternion - the conjugate divided by the rounded norm squared.
namespace plain {
inline QvlQuaternion InverseQuaternion(QvlQuaternion Left)
{
    // Divided by the rounded norm squared, not by the dot product: for (1, 0, 0, 1) the two
    // differ (n x n is just below 2), and the quotient shows it in the last place.
    const float Norm = QVL_SquareRootF(DotQuaternion(Left, Left));
    const float NormSquared = Norm * Norm;
    QvlQuaternion Result;
    Result.X = (-Left.X) / NormSquared;
    Result.Y = (-Left.Y) / NormSquared;
    Result.Z = (-Left.Z) / NormSquared;
    Result.W = Left.W / NormSquared;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V InverseQuaternion(V Q)
{
    const V Norm = _mm_sqrt_ss(Dot4(Q, Q));
    const V NormSquared = _mm_mul_ss(Norm, Norm); // from the rounded root, not the dot product
    return _mm_div_ps(FlipSigns(Q, Bits(S, S, S, 0)), Lane<0>(NormSquared));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlQuaternion, QVL_InverseQuaternion, (QVL_PARAM_QUAT(Left)))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::InverseQuaternion(QVL_INQ(Left)));
#else
    return plain::InverseQuaternion(Left);
#endif
}

// QVL_NormalizeQuaternion - four true divisions by the norm, no zero guard.
namespace plain {
inline QvlQuaternion NormalizeQuaternion(QvlQuaternion Left)
{
    // Unlike the vector normalisers: four true divisions and no zero guard.
    return DivideQuaternionF(Left, QVL_SquareRootF(DotQuaternion(Left, Left)));
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V NormalizeQuaternion(V Q) { return _mm_div_ps(Q, Lane<0>(_mm_sqrt_ss(Dot4(Q, Q)))); }
} // namespace sse2
#endif
QVL_EXPORT(QvlQuaternion, QVL_NormalizeQuaternion, (QVL_PARAM_QUAT(Left)))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::NormalizeQuaternion(QVL_INQ(Left)));
#else
    return plain::NormalizeQuaternion(Left);
#endif
}

// ============================================================================================
// SECTION: Quaternion interpolation and conversion
// ============================================================================================
// Neither interpolation picks the shorter arc or clamps Time.

// QVL_NLerp - QVL_Lerp of each component, then QVL_NormalizeQuaternion.
namespace plain {
inline QvlQuaternion NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right)
{
    QvlQuaternion Result;
    Result.X = QVL_Lerp(Left.X, Time, Right.X);
    Result.Y = QVL_Lerp(Left.Y, Time, Right.Y);
    Result.Z = QVL_Lerp(Left.Z, Time, Right.Z);
    Result.W = QVL_Lerp(Left.W, Time, Right.W);
    return NormalizeQuaternion(Result);
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V NLerp(V L, float Time, V R)
{
    // QVL_Lerp in every lane: ((1 - t) x a) + (t x b).
    const V T = Splat(Time);
    const V U = Splat(1.0f - Time);
    return NormalizeQuaternion(_mm_add_ps(_mm_mul_ps(U, L), _mm_mul_ps(T, R)));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlQuaternion, QVL_NLerp, (QVL_PARAM_QUAT(Left), float Time, QVL_PARAM_QUAT(Right)))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::NLerp(QVL_INQ(Left), Time, QVL_INQ(Right)));
#else
    return plain::NLerp(Left, Time, Right);
#endif
}

// QVL_Slerp - spherical interpolation through the unclamped arc cosine of the dot product.
namespace plain {
template <class QvlMath>
inline QvlQuaternion Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right)
{
    // The dot product goes to acos unclamped, and there is no small-angle fallback: operands
    // whose rounded dot product is 1 give sin(theta) = 0, an infinite reciprocal and NaN
    // components.
    const float Angle = QvlMath::ACos(DotQuaternion(Left, Right));
    const float S1 = QvlMath::Sin((1.0f - Time) * Angle);
    const float S2 = QvlMath::Sin(Time * Angle);
    const float Reciprocal = 1.0f / QvlMath::Sin(Angle); // one rounded reciprocal, then multiplies
    const QvlQuaternion Sum =
        AddQuaternion(MultiplyQuaternionF(Left, S1), MultiplyQuaternionF(Right, S2));
    return MultiplyQuaternionF(Sum, Reciprocal);
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
template <class QvlMath> inline V Slerp(V L, float Time, V R)
{
    const float Angle = QvlMath::ACos(First(Dot4(L, R)));
    const float S1 = QvlMath::Sin((1.0f - Time) * Angle);
    const float S2 = QvlMath::Sin(Time * Angle);
    const float Reciprocal = 1.0f / QvlMath::Sin(Angle);
    return _mm_mul_ps(_mm_add_ps(_mm_mul_ps(L, Splat(S1)), _mm_mul_ps(R, Splat(S2))),
                      Splat(Reciprocal));
}
} // namespace sse2
#endif
QVL_MATH_EXPORT(QvlQuaternion, QVL_Slerp, (QVL_PARAM_QUAT(Left), float Time, QVL_PARAM_QUAT(Right)))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::Slerp<QvlMath>(QVL_INQ(Left), Time, QVL_INQ(Right)));
#else
    return plain::Slerp<QvlMath>(Left, Time, Right);
#endif
}

// QVL_QuaternionToMat4 - the rotation matrix of the normalised quaternion.
namespace plain {
inline QvlMat4 QuaternionToMat4(QvlQuaternion Left)
{
    QvlMat4 Result = Mat4d(1.0f);
    const QvlQuaternion U = NormalizeQuaternion(Left);
    const float XX = U.X * U.X;
    const float YY = U.Y * U.Y;
    const float ZZ = U.Z * U.Z;
    const float XY = U.X * U.Y;
    const float XZ = U.X * U.Z;
    const float YZ = U.Y * U.Z;
    const float WX = U.W * U.X;
    const float WY = U.W * U.Y;
    const float WZ = U.W * U.Z;
    // 2 x (a + b) doubles the rounded sum (exactly, as a sum with itself), not each product.
    // Every element is built from products of two components, so q and -q give the same bits.
    Result.Columns[0][0] = 1.0f - 2.0f * (YY + ZZ);
    Result.Columns[0][1] = 2.0f * (XY + WZ);
    Result.Columns[0][2] = 2.0f * (XZ - WY);
    Result.Columns[1][0] = 2.0f * (XY - WZ);
    Result.Columns[1][1] = 1.0f - 2.0f * (XX + ZZ);
    Result.Columns[1][2] = 2.0f * (YZ + WX);
    Result.Columns[2][0] = 2.0f * (XZ + WY);
    Result.Columns[2][1] = 2.0f * (YZ - WX);
    Result.Columns[2][2] = 1.0f - 2.0f * (XX + YY);
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 QuaternionToMat4(V Q)
{
    // Every lane 3 below repeats lane 0's operation (the formula has no W x W); the matrix takes
    // lanes 0-2 only.
    const V U = NormalizeQuaternion(Q); // x y z w
    const V Uxyzx = Swizzle<_MM_SHUFFLE(0, 2, 1, 0)>(U);
    const V Squares = _mm_mul_ps(Uxyzx, Uxyzx);                                   // XX YY ZZ XX
    const V Mixed = _mm_mul_ps(Uxyzx, Swizzle<_MM_SHUFFLE(1, 0, 2, 1)>(U));       // XY YZ ZX XY
    const V WTimes = _mm_mul_ps(Lane<3>(U), Swizzle<_MM_SHUFFLE(2, 1, 0, 2)>(U)); // WZ WX WY WZ
    const V Two = Splat(2.0f);
    // Diagonal (R00, R11, R22) = 1 - 2 (YY + ZZ, XX + ZZ, XX + YY).
    const V Diagonal = _mm_sub_ps(
        Splat(1.0f), _mm_mul_ps(Two, _mm_add_ps(Swizzle<_MM_SHUFFLE(1, 0, 0, 1)>(Squares),
                                                Swizzle<_MM_SHUFFLE(2, 1, 2, 2)>(Squares))));
    const V Plus =
        _mm_mul_ps(Two, _mm_add_ps(Mixed, WTimes)); // R01 R12 R20: 2(XY+WZ) 2(YZ+WX) 2(XZ+WY)
    const V Minus =
        _mm_mul_ps(Two, _mm_sub_ps(Mixed, WTimes)); // R10 R21 R02: 2(XY-WZ) 2(YZ-WX) 2(XZ-WY)
    const V Z = Zero();
    const V X0 = _mm_shuffle_ps(Diagonal, Plus, _MM_SHUFFLE(0, 0, 0, 0));  // R00 R00 R01 R01
    const V Y0 = _mm_shuffle_ps(Minus, Z, _MM_SHUFFLE(0, 0, 2, 2));        // R02 R02 0 0
    const V X1 = _mm_shuffle_ps(Minus, Diagonal, _MM_SHUFFLE(1, 1, 0, 0)); // R10 R10 R11 R11
    const V Y1 = _mm_shuffle_ps(Plus, Z, _MM_SHUFFLE(0, 0, 1, 1));         // R12 R12 0 0
    const V X2 = _mm_shuffle_ps(Plus, Minus, _MM_SHUFFLE(1, 1, 2, 2));     // R20 R20 R21 R21
    const V Y2 = _mm_shuffle_ps(Diagonal, Z, _MM_SHUFFLE(0, 0, 2, 2));     // R22 R22 0 0
    return Columns(_mm_shuffle_ps(X0, Y0, _MM_SHUFFLE(2, 0, 2, 0)),
                   _mm_shuffle_ps(X1, Y1, _MM_SHUFFLE(2, 0, 2, 0)),
                   _mm_shuffle_ps(X2, Y2, _MM_SHUFFLE(2, 0, 2, 0)), Identity(3));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_QuaternionToMat4, (QVL_PARAM_QUAT(Left)))
{
#if QVL_SSE2
    return sse2::QuaternionToMat4(QVL_INQ(Left));
#else
    return plain::QuaternionToMat4(Left);
#endif
}

// QVL_QuaternionFromAxisAngle - (Axis x sin(Angle / 2) / |Axis|, cos(Angle / 2)).
namespace plain {
template <class QvlMath> inline QvlQuaternion QuaternionFromAxisAngle(QvlVec3 Axis, float Angle)
{
    // The axis is scaled by the sine first and divided by its length afterwards (three true
    // divisions), so a power-of-two rescaling of the axis cancels exactly. W is never divided.
    const float Length = QVL_SquareRootF(DotVec3(Axis, Axis));
    const float HalfAngle = Angle / 2.0f;
    float Sine, Cosine;
    QvlMath::SinCos(HalfAngle, Sine, Cosine);
    const QvlVec3 Scaled = MultiplyVec3f(Axis, Sine);
    const QvlVec3 Vector = DivideVec3f(Scaled, Length);
    QvlQuaternion Result = {Vector.X, Vector.Y, Vector.Z, Cosine};
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
template <class QvlMath> inline V QuaternionFromAxisAngle(V Axis, float Angle)
{
    const V Length = _mm_sqrt_ss(Dot3(Axis, Axis));
    const float HalfAngle = Angle / 2.0f;
    float Sine, Cosine;
    QvlMath::SinCos(HalfAngle, Sine, Cosine);
    const V Vector = _mm_div_ps(_mm_mul_ps(Axis, Splat(Sine)), Lane<0>(Length));
    const V W = _mm_set_ss(Cosine);
    // (x, y, z, w): lanes 0-2 of the divided axis, the cosine in lane 3.
    return _mm_shuffle_ps(Vector, _mm_shuffle_ps(Vector, W, _MM_SHUFFLE(0, 0, 2, 2)),
                          _MM_SHUFFLE(2, 0, 1, 0));
}
} // namespace sse2
#endif
QVL_MATH_EXPORT(QvlQuaternion, QVL_QuaternionFromAxisAngle, (QVL_PARAM_VEC3(Axis), float Angle))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::QuaternionFromAxisAngle<QvlMath>(QVL_IN3(Axis), Angle));
#else
    return plain::QuaternionFromAxisAngle<QvlMath>(Axis, Angle);
#endif
}
