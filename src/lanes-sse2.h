// The SSE2 lane primitives. Part of the library's single translation unit, src/qvl.cpp, which
// includes each of its files once and in order: no include guard, and nothing here is installed.

// ============================================================================================
// SECTION: Lane primitives (SSE2)
// ============================================================================================
// Every lane does exactly what the plain formula does: see HACKING.md, "The SIMD rewrite rules".
// A square root is sqrtss, taken only of sums of squares (never negative), for which the C
// library's sqrtf would leave errno alone: nothing observable differs from calling it.

#if QVL_SSE2
namespace sse2 {

typedef __m128 V;

// All bits clear, +0.0f in every lane. Built as an integer zero: under -frounding-math Clang
// converts the integer literals inside _mm_setzero_ps at run time.
inline V Zero() { return _mm_castsi128_ps(_mm_setzero_si128()); }
inline V Splat(float X) { return _mm_set1_ps(X); }
inline V Vec(float X, float Y, float Z, float W) { return _mm_setr_ps(X, Y, Z, W); }
// A permutation of one vector's lanes. pshufd writes a register other than its source, so it
// needs no copy beforehand as shufps does; it only moves bits.
template <int Imm> inline V Swizzle(V A)
{
    return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(A), Imm));
}
template <int I> inline V Lane(V A) { return Swizzle<_MM_SHUFFLE(I, I, I, I)>(A); }
inline float First(V A) { return _mm_cvtss_f32(A); }
inline V Bits(int A, int B, int C, int D) { return _mm_castsi128_ps(_mm_setr_epi32(A, B, C, D)); }
const int S = static_cast<int>(0x80000000u); // the sign bit of a float
const int M = -1;                            // all bits of a lane
// Flips the sign of the lanes whose mask word is S.
inline V FlipSigns(V A, V Mask) { return _mm_xor_ps(A, Mask); }

// A column of a QvlMat4. A matrix has only the alignment of a float, and a caller (an FFI, a
// hand-written thunk) may pass one from any address, so columns are always loaded unaligned.
inline V Col(const QvlMat4 &A, int C) { return _mm_loadu_ps(&A.Columns[C][0]); }
inline void SetCol(QvlMat4 &A, int C, V X) { _mm_storeu_ps(&A.Columns[C][0], X); }
inline QvlMat4 Columns(V C0, V C1, V C2, V C3)
{
    QvlMat4 Result; // every element written below, one column per store
    SetCol(Result, 0, C0);
    SetCol(Result, 1, C1);
    SetCol(Result, 2, C2);
    SetCol(Result, 3, C3);
    return Result;
}

// Column C of the identity. Float literals throughout: the build follows the caller's rounding
// mode (-frounding-math), so an integer literal would be converted at run time.
inline V Identity(int C)
{
    return C == 0   ? Vec(1.0f, 0.0f, 0.0f, 0.0f)
           : C == 1 ? Vec(0.0f, 1.0f, 0.0f, 0.0f)
           : C == 2 ? Vec(0.0f, 0.0f, 1.0f, 0.0f)
                    : Vec(0.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace sse2
#endif
