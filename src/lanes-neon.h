// The NEON lane primitives. Part of the library's single translation unit, src/qvl.cpp, which
// includes each of its files once and in order: no include guard, and nothing here is installed.

// ============================================================================================
// SECTION: Lane primitives (NEON)
// ============================================================================================
// Every lane does exactly what the plain formula does: see HACKING.md, "The SIMD rewrite rules".
//
// On aarch64 a QvlMat4 (not a homogeneous aggregate: sixteen members) travels in memory both
// ways, and a QvlVec4 or QvlQuaternion in four S registers, one component each. Only the
// functions that gain from whole vectors have a NEON version: the matrix product, matrix x
// vector, the transpose and the Hamilton product. A component-wise operation on records in
// S registers would spend more instructions gathering and scattering lanes than it saves.

#if QVL_NEON
namespace neon {

typedef float32x4_t V;

// +0.0f in every lane. A float literal: the build follows the caller's rounding mode
// (-frounding-math), so an integer literal would be converted at run time.
inline V Zero() { return vdupq_n_f32(0.0f); }
inline V Vec(float X, float Y, float Z, float W)
{
    return vsetq_lane_f32(W, vsetq_lane_f32(Z, vsetq_lane_f32(Y, vdupq_n_f32(X), 1), 2), 3);
}
const uint32_t S = 0x80000000u; // the sign bit of a float
inline uint32x4_t Bits(uint32_t A, uint32_t B, uint32_t C, uint32_t D)
{
    const uint32_t Lanes[4] = {A, B, C, D};
    return vld1q_u32(Lanes);
}
// Flips the sign of the lanes whose mask word is S: bits, not arithmetic.
inline V FlipSigns(V A, uint32x4_t Mask)
{
    return vreinterpretq_f32_u32(veorq_u32(vreinterpretq_u32_f32(A), Mask));
}

// A column of a QvlMat4, which has only the alignment of a float; ld1/st1 need no more.
inline V Col(const QvlMat4 &A, int C) { return vld1q_f32(&A.Columns[C][0]); }
inline void SetCol(QvlMat4 &A, int C, V X) { vst1q_f32(&A.Columns[C][0], X); }

// A four-float record from the lanes, for the functions that return one as a record.
template <class Record> inline Record Store(V A)
{
    Record Result = {vgetq_lane_f32(A, 0), vgetq_lane_f32(A, 1), vgetq_lane_f32(A, 2),
                     vgetq_lane_f32(A, 3)};
    return Result;
}
// The same record as AAPCS64 returns it: component i in lane 0 of register Vi.
inline float32x4x4_t Scatter(V A)
{
    float32x4x4_t Result;
    Result.val[0] = A;
    Result.val[1] = vdupq_laneq_f32(A, 1);
    Result.val[2] = vdupq_laneq_f32(A, 2);
    Result.val[3] = vdupq_laneq_f32(A, 3);
    return Result;
}

} // namespace neon
#endif
