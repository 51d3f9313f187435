// Matrix construction and arithmetic. Part of the library's single translation unit,
// src/qvl.cpp, which includes each of its files once and in order: no include guard, and
// nothing here is installed.

// ============================================================================================
// SECTION: Matrix construction and arithmetic
// ============================================================================================
// Columns[c][r] is column c, row r. The plain results are built in a local matrix that starts
// as zero and then has every element written. The plain formulas take their matrices by
// reference: where the ABI passes a by-value matrix through memory (riscv64, for one), a
// by-value parameter here would make the compiler copy it with a call to memcpy, an outside
// function the library must not need. A QvlMat4 travels in memory both ways; the SSE2 and
// NEON results are written straight into the caller's return slot, one 16-byte store per
// column.

// QVL_Mat4 - the zero matrix.
namespace plain {
inline QvlMat4 Mat4()
{
    QvlMat4 Result;
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = 0.0f;
        }
    }
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 Mat4() { return Columns(Zero(), Zero(), Zero(), Zero()); }
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_Mat4, (void))
{
#if QVL_SSE2
    return sse2::Mat4();
#else
    return plain::Mat4();
#endif
}

// QVL_Mat4d - Diagonal on the diagonal, zero elsewhere; Mat4d(1.0f) is the identity.
namespace plain {
inline QvlMat4 Mat4d(float Diagonal)
{
    // The start of every builder: the identity is Mat4d(1.0f).
    QvlMat4 Result = Mat4();
    Result.Columns[0][0] = Diagonal;
    Result.Columns[1][1] = Diagonal;
    Result.Columns[2][2] = Diagonal;
    Result.Columns[3][3] = Diagonal;
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 Mat4d(float Diagonal)
{
    // (d, 0, 0, 0), then the same lanes permuted into each column: bits, not arithmetic.
    const V C0 = _mm_and_ps(Splat(Diagonal), Bits(M, 0, 0, 0));
    return Columns(C0, Swizzle<_MM_SHUFFLE(1, 1, 0, 1)>(C0), Swizzle<_MM_SHUFFLE(1, 0, 1, 1)>(C0),
                   Swizzle<_MM_SHUFFLE(0, 1, 1, 1)>(C0));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_Mat4d, (float Diagonal))
{
#if QVL_SSE2
    return sse2::Mat4d(Diagonal);
#else
    return plain::Mat4d(Diagonal);
#endif
}

// The element-wise operations: one rounded operation per element, column by column.
#if QVL_SSE2
namespace sse2 {
template <V (*Op)(V, V)> inline QvlMat4 EachElement(const QvlMat4 &L, const QvlMat4 &R)
{
    return Columns(Op(Col(L, 0), Col(R, 0)), Op(Col(L, 1), Col(R, 1)), Op(Col(L, 2), Col(R, 2)),
                   Op(Col(L, 3), Col(R, 3)));
}
template <V (*Op)(V, V)> inline QvlMat4 EachElement(const QvlMat4 &L, float Scalar)
{
    const V K = Splat(Scalar);
    return Columns(Op(Col(L, 0), K), Op(Col(L, 1), K), Op(Col(L, 2), K), Op(Col(L, 3), K));
}
inline V Add(V A, V B) { return _mm_add_ps(A, B); }
inline V Sub(V A, V B) { return _mm_sub_ps(A, B); }
inline V Mul(V A, V B) { return _mm_mul_ps(A, B); }
inline V Div(V A, V B) { return _mm_div_ps(A, B); }
} // namespace sse2
#endif

// QVL_AddMat4 - element-wise sum.
namespace plain {
inline QvlMat4 AddMat4(const QvlMat4 &Left, const QvlMat4 &Right)
{
    QvlMat4 Result = Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Left.Columns[C][R] + Right.Columns[C][R];
        }
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlMat4, QVL_AddMat4, (QvlMat4 Left, QvlMat4 Right))
{
#if QVL_SSE2
    return sse2::EachElement<sse2::Add>(Left, Right);
#else
    return plain::AddMat4(Left, Right);
#endif
}

// QVL_SubtractMat4 - element-wise difference.
namespace plain {
inline QvlMat4 SubtractMat4(const QvlMat4 &Left, const QvlMat4 &Right)
{
    QvlMat4 Result = Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Left.Columns[C][R] - Right.Columns[C][R];
        }
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlMat4, QVL_SubtractMat4, (QvlMat4 Left, QvlMat4 Right))
{
#if QVL_SSE2
    return sse2::EachElement<sse2::Sub>(Left, Right);
#else
    return plain::SubtractMat4(Left, Right);
#endif
}

// QVL_MultiplyMat4ByVec4 - Matrix x Vector, each row summed from +0.0f in k order. (Before
// the matrix product, which is built from it.)
namespace plain {
inline QvlVec4 MultiplyMat4ByVec4(const QvlMat4 &Matrix, QvlVec4 Vector)
{
    // Component r is row r of Matrix times Vector, summed from +0.0f in k order.
    const float V[4] = {Vector.X, Vector.Y, Vector.Z, Vector.W};
    float Out[4];
    for (int R = 0; R < 4; ++R) {
        float Sum = 0.0f;
        for (int K = 0; K < 4; ++K) {
            Sum = Sum + Matrix.Columns[K][R] * V[K];
        }
        Out[R] = Sum;
    }
    QvlVec4 Result = {Out[0], Out[1], Out[2], Out[3]};
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
// Lane r is ((((+0 + M[0][r] x v0) + M[1][r] x v1) + M[2][r] x v2) + M[3][r] x v3), so each
// column of M times one broadcast component, k = 0..3. The leading +0 is a real addition: it
// turns an all -0 sum into +0.
inline V Apply(const QvlMat4 &M, V Vector)
{
    V Sum = Zero();
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 0), Lane<0>(Vector)));
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 1), Lane<1>(Vector)));
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 2), Lane<2>(Vector)));
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 3), Lane<3>(Vector)));
    return Sum;
}
// The same from a vector's two halves as it arrives in registers (X Y | Z W), so that the
// halves need not be joined first.
inline V Apply(const QvlMat4 &M, V Lo, V Hi)
{
    V Sum = Zero();
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 0), Lane<0>(Lo)));
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 1), Lane<1>(Lo)));
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 2), Lane<0>(Hi)));
    Sum = _mm_add_ps(Sum, _mm_mul_ps(Col(M, 3), Lane<1>(Hi)));
    return Sum;
}
} // namespace sse2
#endif
#if QVL_NEON
namespace neon {
// The same sums as the SSE2 version: each column of M times one broadcast component.
inline V Apply(const QvlMat4 &M, float V0, float V1, float V2, float V3)
{
    V Sum = Zero();
    Sum = vaddq_f32(Sum, vmulq_f32(Col(M, 0), vdupq_n_f32(V0)));
    Sum = vaddq_f32(Sum, vmulq_f32(Col(M, 1), vdupq_n_f32(V1)));
    Sum = vaddq_f32(Sum, vmulq_f32(Col(M, 2), vdupq_n_f32(V2)));
    Sum = vaddq_f32(Sum, vmulq_f32(Col(M, 3), vdupq_n_f32(V3)));
    return Sum;
}
} // namespace neon
#endif
#if QVL_AAPCS_REGISTERS
QVL_EXPORT_AAPCS(QvlVec4, QVL_MultiplyMat4ByVec4,
                 (const QvlMat4 &Matrix, float X, float Y, float Z, float W))
{
    return neon::Scatter(neon::Apply(Matrix, X, Y, Z, W));
}
#else
QVL_EXPORT(QvlVec4, QVL_MultiplyMat4ByVec4, (QvlMat4 Matrix, QVL_PARAM_VEC4(Vector)))
{
#  if QVL_SSE2
    return QVL_OUT4(sse2::Apply(Matrix, QVL_LO(Vector), QVL_HI(Vector)));
#  elif QVL_NEON
    return neon::Store<QvlVec4>(neon::Apply(Matrix, Vector.X, Vector.Y, Vector.Z, Vector.W));
#  else
    return plain::MultiplyMat4ByVec4(Matrix, Vector);
#  endif
}
#endif

// QVL_MultiplyMat4 - Left x Right (Right applies first), each element summed from +0.0f.
namespace plain {
inline QvlMat4 MultiplyMat4(const QvlMat4 &Left, const QvlMat4 &Right)
{
    // Row r of Left times column c of Right, summed from +0.0f in k order. The +0.0f start is
    // what turns four -0 products into +0, so it is part of the result, not an initialiser.
    QvlMat4 Result = Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            float Sum = 0.0f;
            for (int K = 0; K < 4; ++K) {
                Sum = Sum + Left.Columns[K][R] * Right.Columns[C][K];
            }
            Result.Columns[C][R] = Sum;
        }
    }
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
// Column c of Left x Right is Left applied to column c of Right.
inline QvlMat4 MultiplyMat4(const QvlMat4 &L, const QvlMat4 &R)
{
    // Each column stored as soon as it is made, which keeps the registers it needs few.
    QvlMat4 Result;
    SetCol(Result, 0, Apply(L, Col(R, 0)));
    SetCol(Result, 1, Apply(L, Col(R, 1)));
    SetCol(Result, 2, Apply(L, Col(R, 2)));
    SetCol(Result, 3, Apply(L, Col(R, 3)));
    return Result;
}
} // namespace sse2
#endif
#if QVL_NEON
namespace neon {
// Column c of Left x Right is Left applied to column c of Right, stored as soon as it is made.
inline QvlMat4 MultiplyMat4(const QvlMat4 &L, const QvlMat4 &R)
{
    QvlMat4 Result;
    for (int C = 0; C < 4; ++C) {
        SetCol(Result, C,
               Apply(L, R.Columns[C][0], R.Columns[C][1], R.Columns[C][2], R.Columns[C][3]));
    }
    return Result;
}
} // namespace neon
#endif
QVL_EXPORT(QvlMat4, QVL_MultiplyMat4, (QvlMat4 Left, QvlMat4 Right))
{
#if QVL_SSE2
    return sse2::MultiplyMat4(Left, Right);
#elif QVL_NEON
    return neon::MultiplyMat4(Left, Right);
#else
    return plain::MultiplyMat4(Left, Right);
#endif
}

// QVL_MultiplyMat4f - every element times one float.
namespace plain {
inline QvlMat4 MultiplyMat4f(const QvlMat4 &Matrix, float Scalar)
{
    QvlMat4 Result = Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Matrix.Columns[C][R] * Scalar;
        }
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlMat4, QVL_MultiplyMat4f, (QvlMat4 Matrix, float Scalar))
{
#if QVL_SSE2
    return sse2::EachElement<sse2::Mul>(Matrix, Scalar);
#else
    return plain::MultiplyMat4f(Matrix, Scalar);
#endif
}

// QVL_DivideMat4f - every element divided by one float.
namespace plain {
inline QvlMat4 DivideMat4f(const QvlMat4 &Matrix, float Scalar)
{
    // Sixteen true divisions: 5 / 3 is 1.6666666f, where 5 x (1 / 3) would be 1.6666667f.
    QvlMat4 Result = Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Matrix.Columns[C][R] / Scalar;
        }
    }
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlMat4, QVL_DivideMat4f, (QvlMat4 Matrix, float Scalar))
{
#if QVL_SSE2
    return sse2::EachElement<sse2::Div>(Matrix, Scalar);
#else
    return plain::DivideMat4f(Matrix, Scalar);
#endif
}

// QVL_Transpose - rows become columns (bits only).
namespace plain {
inline QvlMat4 Transpose(const QvlMat4 &Matrix)
{
    QvlMat4 Result = Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Matrix.Columns[R][C];
        }
    }
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline QvlMat4 Transpose(const QvlMat4 &M)
{
    const V A = _mm_unpacklo_ps(Col(M, 0), Col(M, 1)); // m00 m10 m01 m11
    const V B = _mm_unpacklo_ps(Col(M, 2), Col(M, 3)); // m20 m30 m21 m31
    const V C = _mm_unpackhi_ps(Col(M, 0), Col(M, 1)); // m02 m12 m03 m13
    const V D = _mm_unpackhi_ps(Col(M, 2), Col(M, 3)); // m22 m32 m23 m33
    return Columns(_mm_movelh_ps(A, B), _mm_movehl_ps(B, A), _mm_movelh_ps(C, D),
                   _mm_movehl_ps(D, C));
}
} // namespace sse2
#endif
#if QVL_NEON
namespace neon {
// ld4 de-interleaves the sixteen elements by fours: its first register holds element 0 of
// every column (row 0), and so on; those rows are the transpose's columns. Moves bits only.
inline QvlMat4 Transpose(const QvlMat4 &M)
{
    const float32x4x4_t Rows = vld4q_f32(&M.Columns[0][0]);
    QvlMat4 Result;
    SetCol(Result, 0, Rows.val[0]);
    SetCol(Result, 1, Rows.val[1]);
    SetCol(Result, 2, Rows.val[2]);
    SetCol(Result, 3, Rows.val[3]);
    return Result;
}
} // namespace neon
#endif
QVL_EXPORT(QvlMat4, QVL_Transpose, (QvlMat4 Matrix))
{
#if QVL_SSE2
    return sse2::Transpose(Matrix);
#elif QVL_NEON
    return neon::Transpose(Matrix);
#else
    return plain::Transpose(Matrix);
#endif
}
