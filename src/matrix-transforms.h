// The projection and transform matrices. Part of the library's single translation unit,
// src/qvl.cpp, which includes each of its files once and in order: no include guard, and
// nothing here is installed.

// ============================================================================================
// SECTION: Projection matrices
// ============================================================================================
// Both map view-space z = -Near to depth -1 and z = -Far to +1, and start from the identity.

// QVL_Orthographic - the box [Left, Right] x [Bottom, Top] x [-Near, -Far] onto the clip cube.
namespace plain {
inline QvlMat4 Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far)
{
    // Each element is one division of its own; the operand order of every difference fixes
    // the signs, down to the -0.0f translations of a symmetric box.
    QvlMat4 Result = Mat4d(1.0f);
    Result.Columns[0][0] = 2.0f / (Right - Left);
    Result.Columns[1][1] = 2.0f / (Top - Bottom);
    Result.Columns[2][2] = 2.0f / (Near - Far);
    Result.Columns[3][0] = (Left + Right) / (Left - Right);
    Result.Columns[3][1] = (Bottom + Top) / (Bottom - Top);
    Result.Columns[3][2] = (Far + Near) / (Near - Far);
    return Result;
}
} // namespace plain
// Six scalar divisions with nothing to share: the plain formula serves every build.
QVL_EXPORT(QvlMat4, QVL_Orthographic,
           (float Left, float Right, float Bottom, float Top, float Near, float Far))
{
    return plain::Orthographic(Left, Right, Bottom, Top, Near, Far);
}

// QVL_Perspective - a perspective projection from the horizontal field of view in degrees.
namespace plain {
template <class QvlMath>
inline QvlMat4 Perspective(float FOV, float AspectRatio, float Near, float Far)
{
    // The float nearest pi/360 (0.008726646f, bits 0x3C0EFA35): one product turns the full
    // field of view in degrees into half of it in radians.
    const float HalfDegreesToRadians = 0x1.1df46ap-7f;
    const float T = QvlMath::Tan(FOV * HalfDegreesToRadians);
    QvlMat4 Result = Mat4d(1.0f);
    // Divisions by t, not multiplies by its reciprocal; the aspect ratio scales Y only.
    Result.Columns[0][0] = 1.0f / T;
    Result.Columns[1][1] = AspectRatio / T;
    Result.Columns[2][2] = (Near + Far) / (Near - Far);
    Result.Columns[2][3] = -1.0f;
    Result.Columns[3][2] = ((Near + Near) * Far) / (Near - Far);
    Result.Columns[3][3] = 0.0f;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
template <class QvlMath>
inline QvlMat4 Perspective(float FOV, float AspectRatio, float Near, float Far)
{
    const float HalfDegreesToRadians = 0x1.1df46ap-7f; // the float nearest pi/360
    // The four quotients 1 / t, aspect / t, (n + f) / (n - f) and ((n + n) x f) / (n - f),
    // each a true division, in one instruction. Everything but t is ready before the tangent
    // is called, so only two vectors wait across the call, not the three operands.
    const V Dividends = Vec(1.0f, AspectRatio, Near + Far, (Near + Near) * Far);
    const V Depth = Splat(Near - Far);
    const V T = Splat(QvlMath::Tan(FOV * HalfDegreesToRadians));
    const V Q = _mm_div_ps(Dividends, _mm_movelh_ps(T, Depth));
    const V Lane1 = Bits(0, M, 0, 0);
    const V Lane2 = Bits(0, 0, M, 0);
    return Columns(_mm_move_ss(Zero(), Q), _mm_and_ps(Q, Lane1),
                   _mm_or_ps(_mm_and_ps(Q, Lane2), Vec(0.0f, 0.0f, 0.0f, -1.0f)),
                   _mm_and_ps(Swizzle<_MM_SHUFFLE(2, 3, 1, 0)>(Q), Lane2));
}
} // namespace sse2
#endif
QVL_MATH_EXPORT(QvlMat4, QVL_Perspective, (float FOV, float AspectRatio, float Near, float Far))
{
#if QVL_SSE2
    return sse2::Perspective<QvlMath>(FOV, AspectRatio, Near, Far);
#else
    return plain::Perspective<QvlMath>(FOV, AspectRatio, Near, Far);
#endif
}

// ============================================================================================
// SECTION: Transform matrices
// ============================================================================================

// QVL_Translate - the identity with Translation in column 3.
namespace plain {
inline QvlMat4 Translate(QvlVec3 Translation)
{
    QvlMat4 Result = Mat4d(1.0f);
    Result.Columns[3][0] = Translation.X;
    Result.Columns[3][1] = Translation.Y;
    Result.Columns[3][2] = Translation.Z;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 Translate(V T)
{
    // (x, y, z, 1): the translation's lanes 0-2 and the identity's 1 in lane 3.
    const V Keep = Bits(M, M, M, 0);
    return Columns(Identity(0), Identity(1), Identity(2),
                   _mm_or_ps(_mm_and_ps(T, Keep), Identity(3)));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_Translate, (QVL_PARAM_VEC3(Translation)))
{
#if QVL_SSE2
    return sse2::Translate(QVL_IN3(Translation));
#else
    return plain::Translate(Translation);
#endif
}

// QVL_Rotate - a rotation by Angle degrees about Axis (normalised first), right-handed.
namespace plain {
template <class QvlMath> inline QvlMat4 Rotate(float Angle, QvlVec3 Axis)
{
    QvlMat4 Result = Mat4d(1.0f);
    // A zero axis normalises to zero, leaving c on the diagonal: a scaling, not a rotation.
    const QvlVec3 N = NormalizeVec3(Axis);
    const float Radians = QVL_ToRadians(Angle);
    float S, C;
    QvlMath::SinCos(Radians, S, C);
    const float K = 1.0f - C;
    // Each entry: (a x b) x k, then plus the cosine on the diagonal, or plus/minus the third
    // axis component times the sine off it, the k-term being the minuend.
    Result.Columns[0][0] = (N.X * N.X) * K + C;
    Result.Columns[0][1] = (N.X * N.Y) * K + N.Z * S;
    Result.Columns[0][2] = (N.X * N.Z) * K - N.Y * S;
    Result.Columns[1][0] = (N.X * N.Y) * K - N.Z * S;
    Result.Columns[1][1] = (N.Y * N.Y) * K + C;
    Result.Columns[1][2] = (N.Y * N.Z) * K + N.X * S;
    Result.Columns[2][0] = (N.X * N.Z) * K + N.Y * S;
    Result.Columns[2][1] = (N.Y * N.Z) * K - N.X * S;
    Result.Columns[2][2] = (N.Z * N.Z) * K + C;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
template <class QvlMath> inline QvlMat4 Rotate(float Angle, V Axis)
{
    const float Radians = QVL_ToRadians(Angle);
    float Sine, Cosine;
    QvlMath::SinCos(Radians, Sine, Cosine);
    // The axis is normalised after the two calls (the order of independent steps is free),
    // so only it and the sine wait in memory across them, not the products made from it.
    const V N = Normalize<Dot3>(Axis); // (x, y, z); zero for a zero axis
    const V K = Splat(1.0f - Cosine);
    const V Ns = _mm_mul_ps(N, Splat(Sine)); // (x s, y s, z s, .)
    const V Cs = _mm_set1_ps(Cosine);
    const V Q = _mm_shuffle_ps(Ns, _mm_shuffle_ps(Ns, Cs, _MM_SHUFFLE(0, 0, 2, 2)),
                               _MM_SHUFFLE(2, 0, 1, 0)); // (x s, y s, z s, c)
    // Column j holds (a x b) x k for the axis times its j-th component, plus the cosine on
    // the diagonal or plus/minus the third component times the sine.
    const V Keep = Bits(M, M, M, 0);
    // Lane 3 of each column repeats lane 2's operation (N is (x, y, z, z)); the store clears it.
    const V A0 = FlipSigns(Swizzle<_MM_SHUFFLE(1, 1, 2, 3)>(Q), Bits(0, 0, S, S)); // ( c,  zs, -ys)
    const V A1 = FlipSigns(Swizzle<_MM_SHUFFLE(0, 0, 3, 2)>(Q), Bits(S, 0, 0, 0)); // (-zs,  c, xs)
    const V A2 = FlipSigns(Swizzle<_MM_SHUFFLE(3, 3, 0, 1)>(Q), Bits(0, S, 0, 0)); // ( ys, -xs,  c)
    const V C0 = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(N, Lane<0>(N)), K), A0);
    const V C1 = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(N, Lane<1>(N)), K), A1);
    const V C2 = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(N, Lane<2>(N)), K), A2);
    return Columns(_mm_and_ps(C0, Keep), _mm_and_ps(C1, Keep), _mm_and_ps(C2, Keep), Identity(3));
}
} // namespace sse2
#endif
QVL_MATH_EXPORT(QvlMat4, QVL_Rotate, (float Angle, QVL_PARAM_VEC3(Axis)))
{
#if QVL_SSE2
    return sse2::Rotate<QvlMath>(Angle, QVL_IN3(Axis));
#else
    return plain::Rotate<QvlMath>(Angle, Axis);
#endif
}

// QVL_Scale - Scale on the diagonal, 1 in the last place.
namespace plain {
inline QvlMat4 Scale(QvlVec3 Scale)
{
    QvlMat4 Result = Mat4d(1.0f);
    Result.Columns[0][0] = Scale.X;
    Result.Columns[1][1] = Scale.Y;
    Result.Columns[2][2] = Scale.Z;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 Scale(V S)
{
    return Columns(_mm_and_ps(S, Bits(M, 0, 0, 0)), _mm_and_ps(S, Bits(0, M, 0, 0)),
                   _mm_and_ps(S, Bits(0, 0, M, 0)), Identity(3));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_Scale, (QVL_PARAM_VEC3(Scale)))
{
#if QVL_SSE2
    return sse2::Scale(QVL_IN3(Scale));
#else
    return plain::Scale(Scale);
#endif
}

// QVL_LookAt - the view matrix of a camera at Eye looking at Center, Up roughly up.
namespace plain {
inline QvlMat4 LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up)
{
    const QvlVec3 F = NormalizeVec3(SubtractVec3(Center, Eye));
    const QvlVec3 S = NormalizeVec3(Cross(F, Up));
    const QvlVec3 U = Cross(S, F); // already unit length up to rounding; not renormalised
    // Starts from zero, not the identity: row 3 is written explicitly. The negations flip the
    // sign bit only, so a +0 dot product becomes -0.
    QvlMat4 Result = Mat4();
    Result.Columns[0][0] = S.X;
    Result.Columns[1][0] = S.Y;
    Result.Columns[2][0] = S.Z;
    Result.Columns[0][1] = U.X;
    Result.Columns[1][1] = U.Y;
    Result.Columns[2][1] = U.Z;
    Result.Columns[0][2] = -F.X;
    Result.Columns[1][2] = -F.Y;
    Result.Columns[2][2] = -F.Z;
    Result.Columns[3][0] = -DotVec3(S, Eye);
    Result.Columns[3][1] = -DotVec3(U, Eye);
    Result.Columns[3][2] = DotVec3(F, Eye);
    Result.Columns[3][3] = 1.0f;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 LookAt(V Eye, V Center, V Up)
{
    const V F = Normalize<Dot3>(_mm_sub_ps(Center, Eye));
    const V Side = Normalize<Dot3>(Cross(F, Up));
    const V U = Cross(Side, F); // not renormalised
    // Rows S, U, F become the first three columns. Their lane 3 repeats F's component, so the
    // dot products below compute F's sum twice and nothing else; it is cleared to the matrix's
    // +0 before the store.
    const V A = _mm_unpacklo_ps(Side, U); // sx ux sy uy
    const V B = _mm_unpacklo_ps(F, F);    // fx fx fy fy
    const V C = _mm_unpackhi_ps(Side, U); // sz uz .  .
    const V D = _mm_unpackhi_ps(F, F);    // fz fz fz fz
    const V Col0 = _mm_movelh_ps(A, B);   // sx ux fx fx
    const V Col1 = _mm_movehl_ps(B, A);   // sy uy fy fy
    const V Col2 = _mm_movelh_ps(C, D);   // sz uz fz fz
    // The three dot products with Eye side by side: lane r is ((a_r x ex + b_r x ey) + c_r x ez),
    // the same sum as QVL_DotVec3 of that direction with Eye. S and U's are then negated.
    const V Dots =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(Col0, Lane<0>(Eye)), _mm_mul_ps(Col1, Lane<1>(Eye))),
                   _mm_mul_ps(Col2, Lane<2>(Eye)));
    const V NegateF = Bits(0, 0, S, 0);
    const V Col3 =
        _mm_or_ps(_mm_and_ps(FlipSigns(Dots, Bits(S, S, 0, 0)), Bits(M, M, M, 0)), Identity(3));
    const V Keep = Bits(M, M, M, 0);
    return Columns(_mm_and_ps(FlipSigns(Col0, NegateF), Keep),
                   _mm_and_ps(FlipSigns(Col1, NegateF), Keep),
                   _mm_and_ps(FlipSigns(Col2, NegateF), Keep), Col3);
}
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_LookAt, (QVL_PARAM_VEC3(Eye), QVL_PARAM_VEC3(Center), QVL_PARAM_VEC3(Up)))
{
#if QVL_SSE2
    return sse2::LookAt(QVL_IN3(Eye), QVL_IN3(Center), QVL_IN3(Up));
#else
    return plain::LookAt(Eye, Center, Up);
#endif
}
