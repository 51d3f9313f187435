// QVL - bit-exact single-precision 3-D math, exported with C linkage.
//
// One translation unit. Higher functions call the lower ones instead of repeating their
// arithmetic, because those calls fix the rounding of the composed result. The library is
// linked with -Bsymbolic-functions and built with -fno-semantic-interposition, so every such
// call reaches this file's definition: a host program defining a QVL_ name of its own cannot
// change what the library computes.
//
// Every operation is rounded to single precision on its own, in the written order; the build
// forbids contraction into fused multiply-add. Nothing here needs the C++ runtime: no
// exceptions, no RTTI, no static objects.
//
// Layout (each part starts with a "SECTION:" line):
//   - the build configuration: which instruction set and which register convention;
//   - the lane primitives, one section per instruction set (namespace sse2, namespace neon):
//     loads, stores, shuffles, masks and sign flips, which move bits and compute nothing;
//   - the export plumbing: how an exported definition receives its records and returns its
//     result (QVL_EXPORT and the QVL_PARAM_ macros);
//   - the functions, family by family: scalar functions, vectors, matrices, quaternions. Each
//     function is one block, opened by a line "// QVL_<Name> - what it computes": its plain
//     formula first (namespace plain: the readable reference and the portable build), then
//     its SSE2 and NEON versions where it has them, then its exported definition, whose
//     #if branches only pass the operands to one of them.

#include "qvl.h"

#include <math.h>

// ============================================================================================
// SECTION: Build configuration
// ============================================================================================

// The SSE2 versions are used wherever the target has SSE2 (x86-64, and 32-bit x86 built with
// -msse2), unless the portable build is asked for; other targets use the plain formulas.
#if !defined(QVL_SCALAR) && defined(__SSE2__)
#  define QVL_SSE2 1
#  include <emmintrin.h>
#else
#  define QVL_SSE2 0
#endif
// NEON is the baseline of aarch64: its versions of the hottest functions are used there unless
// the portable build is asked for.
#if !defined(QVL_SCALAR) && defined(__aarch64__) && defined(__ARM_NEON)
#  define QVL_NEON 1
#  include <arm_neon.h>
#else
#  define QVL_NEON 0
#endif
// x86-64 System V with GCC or Clang: records are received in their XMM registers (see the
// export plumbing).
#if QVL_SSE2 && defined(__x86_64__) && !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
#  define QVL_SYSV_REGISTERS 1
#else
#  define QVL_SYSV_REGISTERS 0
#endif
// aarch64 (AAPCS64) with GCC or Clang on ELF: the NEON functions that take or return a
// four-float record receive it in its four S registers (see the export plumbing).
#if QVL_NEON && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#  define QVL_AAPCS_REGISTERS 1
#else
#  define QVL_AAPCS_REGISTERS 0
#endif

// ============================================================================================
// SECTION: Lane primitives (SSE2)
// ============================================================================================
// The SSE2 versions compute several values at once. Every lane performs exactly the
// operations of the plain formula, in the same order, each rounded on its own (the build
// forbids contraction into fused multiply-add). Only these rewritings are used, and each gives
// the same bits in every rounding mode:
//   - a x b = b x a and a + b = b + a (the lane order of a product or a sum is free);
//   - a - b = a + (-b), where -b flips the sign bit (xorps) of the rounded b. A negated
//     operand, as in (-a) x b, is negated before the operation: -(a x b) would round the
//     other way under directed rounding;
//   - shuffles, unpacks, and/andnot/or move bits without touching them.
// A lane beyond a record's size holds a copy of one of its components (see QVL_IN*), so it
// repeats that component's operations and raises no exception flag the formula does not.
// A square root is sqrtss: the correctly rounded IEEE root, which is what the C library's
// sqrtf returns; the library takes it only of sums of squares (never negative), for which
// sqrtf leaves errno alone, so nothing observable differs from calling it.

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

// ============================================================================================
// SECTION: Lane primitives (NEON)
// ============================================================================================
// The same rule as for SSE2: every lane performs exactly the plain formula's operations in its
// order, each rounded on its own. Products and sums are separate fmul and fadd instructions,
// never a multiply-accumulate (vfmaq_f32, or vmlaq_f32, which some compilers fuse): a fused
// product skips the product's rounding. Nothing sums across lanes (no pairwise or horizontal
// adds), as that would reorder a sum. A sign is flipped by an exclusive or of the sign bit, on
// the rounded operand or product, as with xorps.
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

// ============================================================================================
// SECTION: Export plumbing
// ============================================================================================
// An exported definition is written
//
//     QVL_EXPORT(Result, QVL_Name, (parameters))
//     { ... }
//
// with each vector or quaternion parameter written QVL_PARAM_VEC2/VEC3/VEC4/QUAT(Name), and
// floats, integers and matrices as they are declared. Its body reads a record parameter with
// QVL_IN*(Name), and returns a record with QVL_OUT*(...). Functions whose parameters and result
// are all floats or integers need no plumbing and are defined directly.
//
// QVL_IN*(Name) is the whole record in one register with a component in every lane: a QvlVec2
// as (X, Y, X, Y), a QvlVec3 as (X, Y, Z, Z), a QvlVec4 or QvlQuaternion as (X, Y, Z, W). A
// spare lane repeats a component, so a lane operation does there what it does in that
// component's own lane and raises no exception flag the formula does not raise; whatever the
// calling convention leaves in the registers' unused lanes (anything at all: a huge value, an
// infinity, a signalling NaN) never reaches the arithmetic. Code that only broadcasts
// components may read the record's two halves, QVL_LO(Name) and QVL_HI(Name) (X Y | Z W in
// lanes 0 and 1), directly.
//
// On x86-64 System V a QvlVec2 arrives in the low half of one XMM register, and a QvlVec3,
// QvlVec4 or QvlQuaternion in the low halves of two (X Y | Z W); the same registers carry such
// a record back. Declared with record parameters, GCC stores the halves to the stack and
// reloads them with one wide load, a store-forwarding stall on every call. So there each
// exported name is an alias of a hidden definition whose parameters are those very registers
// (__m128 halves) and whose result is the pair of doubles that the ABI returns in XMM0:XMM1 --
// the same calling convention, bit for bit. Elsewhere (32-bit x86, the Windows ABI, which
// passes records by reference) the parameters are the records, loaded and stored as needed.
//
// On aarch64 the NEON functions that take or return a QvlVec4 or QvlQuaternion are defined
// the same way with QVL_EXPORT_AAPCS(Result, QVL_Name, (parameters)), whose parameters are the
// S registers that carry the record (four floats per record; a QvlMat4 stays a reference to
// the caller's copy) and whose result is four vectors, of which the caller reads lane 0 of
// V0-V3.

#if QVL_SYSV_REGISTERS || QVL_AAPCS_REGISTERS
#  if defined(__clang__)
// Clang's -fsanitize=function would compare an indirect caller's view of the type with the
// register-level one; the two are the same call, so there is nothing to check.
#    define QVL_REGISTER_ATTRIBUTES __attribute__((visibility("hidden"), no_sanitize("function")))
#  else
// The alias and its target differ in type by design, and in nothing GCC could check.
#    pragma GCC diagnostic ignored "-Wattribute-alias"
#    pragma GCC diagnostic ignored "-Wmissing-attributes"
#    define QVL_REGISTER_ATTRIBUTES __attribute__((visibility("hidden")))
#  endif
#endif

#if QVL_SYSV_REGISTERS

namespace abi {
// XMM0 and XMM1: X Y | Z W (for a QvlVec3, Z and four unused bytes).
struct Halves {
    double Lo, Hi;
};
// What a result travels as: a QvlVec2 in XMM0, the larger records in XMM0:XMM1; floats,
// truth values and matrices (returned through memory) as they are declared.
template <class Result> struct Registers {
    typedef Result Type;
};
template <> struct Registers<QvlVec2> {
    typedef double Type;
};
template <> struct Registers<QvlVec3> {
    typedef Halves Type;
};
template <> struct Registers<QvlVec4> {
    typedef Halves Type;
};
template <> struct Registers<QvlQuaternion> {
    typedef Halves Type;
};

// A record result from one register: lanes 0-1 in XMM0, lanes 2-3 in XMM1 (pshufd writes the
// second register directly; the upper lanes of both are the caller's to ignore).
inline Halves Split(__m128 Value)
{
    Halves Result;
    Result.Lo = _mm_cvtsd_f64(_mm_castps_pd(Value));
    Result.Hi = _mm_cvtsd_f64(_mm_castps_pd(sse2::Swizzle<_MM_SHUFFLE(3, 2, 3, 2)>(Value)));
    return Result;
}
} // namespace abi

#  define QVL_EXPORT(Result, Name, Parameters)                                                   \
    extern "C" QVL_REGISTER_ATTRIBUTES abi::Registers<Result>::Type Name##_Registers Parameters; \
    extern "C" QVL_API decltype(Name) Name __attribute__((alias(#Name "_Registers")));           \
    extern "C" QVL_REGISTER_ATTRIBUTES abi::Registers<Result>::Type Name##_Registers Parameters

#  define QVL_PARAM_VEC2(Name) __m128 Name
#  define QVL_PARAM_VEC3(Name) __m128 Name##Lo, __m128 Name##Hi
#  define QVL_PARAM_VEC4(Name) __m128 Name##Lo, __m128 Name##Hi
#  define QVL_PARAM_QUAT(Name) __m128 Name##Lo, __m128 Name##Hi

#  define QVL_IN2(Name) _mm_movelh_ps(Name, Name)
#  define QVL_IN3(Name) _mm_shuffle_ps(Name##Lo, Name##Hi, _MM_SHUFFLE(0, 0, 1, 0))
#  define QVL_IN4(Name) _mm_movelh_ps(Name##Lo, Name##Hi)
#  define QVL_INQ(Name) _mm_movelh_ps(Name##Lo, Name##Hi)
#  define QVL_LO(Name) (Name##Lo)
#  define QVL_HI(Name) (Name##Hi)

#  define QVL_OUT2(Value) _mm_cvtsd_f64(_mm_castps_pd(Value))
#  define QVL_OUT3(Value) abi::Split(Value)
#  define QVL_OUT4(Value) abi::Split(Value)
#  define QVL_OUTQ(Value) abi::Split(Value)

#else

#  define QVL_EXPORT(Result, Name, Parameters) extern "C" QVL_API Result Name Parameters

#  define QVL_PARAM_VEC2(Name) QvlVec2 Name
#  define QVL_PARAM_VEC3(Name) QvlVec3 Name
#  define QVL_PARAM_VEC4(Name) QvlVec4 Name
#  define QVL_PARAM_QUAT(Name) QvlQuaternion Name

#  if QVL_SSE2
namespace abi {
inline __m128 Load(float X, float Y, float Z, float W) { return _mm_setr_ps(X, Y, Z, W); }
inline __m128 High(const QvlVec3 &V) { return _mm_set_ss(V.Z); }
inline __m128 High(const QvlVec4 &V) { return Load(V.Z, V.W, 0.0f, 0.0f); }
inline __m128 High(const QvlQuaternion &V) { return Load(V.Z, V.W, 0.0f, 0.0f); }
template <class Record> inline Record Store(__m128 Value)
{
    float Lanes[4];
    _mm_storeu_ps(Lanes, Value);
    Record Result;
    __builtin_memcpy(&Result, Lanes, sizeof Result);
    return Result;
}
} // namespace abi

#    define QVL_IN2(Name) abi::Load((Name).X, (Name).Y, (Name).X, (Name).Y)
#    define QVL_IN3(Name) abi::Load((Name).X, (Name).Y, (Name).Z, (Name).Z)
#    define QVL_IN4(Name) abi::Load((Name).X, (Name).Y, (Name).Z, (Name).W)
#    define QVL_INQ(Name) abi::Load((Name).X, (Name).Y, (Name).Z, (Name).W)
#    define QVL_LO(Name) abi::Load((Name).X, (Name).Y, 0.0f, 0.0f)
#    define QVL_HI(Name) abi::High(Name)

#    define QVL_OUT2(Value) abi::Store<QvlVec2>(Value)
#    define QVL_OUT3(Value) abi::Store<QvlVec3>(Value)
#    define QVL_OUT4(Value) abi::Store<QvlVec4>(Value)
#    define QVL_OUTQ(Value) abi::Store<QvlQuaternion>(Value)
#  endif

#endif

#if QVL_AAPCS_REGISTERS
#  define QVL_EXPORT_AAPCS(Result, Name, Parameters)                                   \
    static_assert(sizeof(Result) == 4 * sizeof(float), "a record of four floats");     \
    extern "C" QVL_REGISTER_ATTRIBUTES float32x4x4_t Name##_Registers Parameters;      \
    extern "C" QVL_API decltype(Name) Name __attribute__((alias(#Name "_Registers"))); \
    extern "C" QVL_REGISTER_ATTRIBUTES float32x4x4_t Name##_Registers Parameters
#endif

#if defined(QVL_BUILTIN_MATH) && (defined(__GNUC__) || defined(__clang__))
// The exports that inline the built-in math start on a cache line (64 bytes): placed elsewhere,
// their fast paths straddle one more fetch window and cost about a cycle more per call.
extern "C" {
__attribute__((aligned(64))) QVL_API float QVL_ExpF(float Value);
__attribute__((aligned(64))) QVL_API float QVL_LogF(float Value);
__attribute__((aligned(64))) QVL_API float QVL_PowerF(float Base, float Exponent);
__attribute__((aligned(64))) QVL_API float QVL_ATanF(float Value);
__attribute__((aligned(64))) QVL_API float QVL_ACosF(float Value);
__attribute__((aligned(64))) QVL_API float QVL_SinF(float Angle);
__attribute__((aligned(64))) QVL_API float QVL_CosF(float Angle);
__attribute__((aligned(64))) QVL_API float QVL_TanF(float Angle);
}
#endif

// ============================================================================================
// SECTION: Scalar functions
// ============================================================================================
// Plain floats in and out: the same code on every target, defined directly.

// QVL_SinF, QVL_CosF, QVL_TanF, QVL_ACosF, QVL_ATanF, QVL_ExpF, QVL_LogF, QVL_SquareRootF -
// the C library's functions. Each calls its function once with the argument unchanged and
// returns its result unchanged: they are the library's only route to the platform's math.
// Built with QVL_BUILTIN_MATH, all seven (and the exponential and logarithm in QVL_PowerF) are
// the library's own, correctly rounded in every rounding mode (builtin-math/).
#if defined(QVL_BUILTIN_MATH)
#  include "builtin-math/builtin-math.h"
#  define QVL_ACOSF qvl_builtin::Acos
#  define QVL_SINF qvl_builtin::Sin
#  define QVL_COSF qvl_builtin::Cos
#  define QVL_TANF qvl_builtin::Tan
#  define QVL_ATANF qvl_builtin::Atan
#  define QVL_EXPF qvl_builtin::Exp
#  define QVL_LOGF qvl_builtin::Log
#else
#  define QVL_ACOSF acosf
#  define QVL_SINF sinf
#  define QVL_COSF cosf
#  define QVL_TANF tanf
#  define QVL_ATANF atanf
#  define QVL_EXPF expf
#  define QVL_LOGF logf
#endif

// The sine and the cosine of one angle, for the formulas that use both: with the built-in
// functions one reduction serves the two (the same results, bit for bit, and the same flags as
// the two calls); otherwise the two calls.
#if defined(QVL_BUILTIN_MATH)
#  define QVL_SINCOSF(Angle, Sine, Cosine) qvl_builtin::SinCos((Angle), (Sine), (Cosine))
#else
#  define QVL_SINCOSF(Angle, Sine, Cosine) ((Sine) = QVL_SinF(Angle), (Cosine) = QVL_CosF(Angle))
#endif

// With the built-in math an export's body is the whole function, and the builders call the
// exports (QVL_Slerp calls QVL_SinF three times). GCC inlines those calls; Clang's inliner
// keeps them as calls, each a call and a return more, unless told to inline.
#if defined(QVL_BUILTIN_MATH)
#  define QVL_SCALAR_INLINE QVL_BUILTIN_ALWAYS_INLINE
#else
#  define QVL_SCALAR_INLINE
#endif

extern "C" QVL_API QVL_SCALAR_INLINE float QVL_SinF(float Angle) { return QVL_SINF(Angle); }
extern "C" QVL_API QVL_SCALAR_INLINE float QVL_CosF(float Angle) { return QVL_COSF(Angle); }
extern "C" QVL_API QVL_SCALAR_INLINE float QVL_TanF(float Angle) { return QVL_TANF(Angle); }
extern "C" QVL_API QVL_SCALAR_INLINE float QVL_ACosF(float Value) { return QVL_ACOSF(Value); }
extern "C" QVL_API QVL_SCALAR_INLINE float QVL_ATanF(float Value) { return QVL_ATANF(Value); }
extern "C" QVL_API QVL_SCALAR_INLINE float QVL_ExpF(float Value) { return QVL_EXPF(Value); }
extern "C" QVL_API QVL_SCALAR_INLINE float QVL_LogF(float Value) { return QVL_LOGF(Value); }
// The square root is the IEEE operation, correctly rounded. With the library's own math it is
// the instruction itself, so that nothing at all comes from the C library: the builtin, built
// with -fno-math-errno (no call left for a negative argument, which would only set errno), is
// the instruction even without optimisation.
#if defined(QVL_BUILTIN_MATH) && (defined(__GNUC__) || defined(__clang__))
extern "C" QVL_API float QVL_SquareRootF(float Value) { return __builtin_sqrtf(Value); }
#else
extern "C" QVL_API float QVL_SquareRootF(float Value) { return sqrtf(Value); }
#endif

// QVL_RSquareRootF - one divided by the rounded square root.
extern "C" QVL_API float QVL_RSquareRootF(float Value)
{
    // The root is rounded first, then divided into one: not the nearest float to 1/sqrt(x)
    // for every x (7 gives one unit in the last place above it), but the same everywhere.
    return 1.0f / QVL_SquareRootF(Value);
}

// QVL_ToRadians - degrees times the float nearest pi/180.
extern "C" QVL_API float QVL_ToRadians(float Degrees)
{
    // The float nearest pi/180 (0.0174532924f, bits 0x3C8EFA35), written exactly.
    const float DegreesToRadians = 0x1.1df46ap-6f;
    return Degrees * DegreesToRadians;
}

// QVL_Power - an integer power by square-and-multiply, lowest bit first.
extern "C" QVL_API float QVL_Power(float Base, int32_t Exponent)
{
    float Result = 1.0f;
    // A negative exponent raises the rounded reciprocal, it does not invert the power.
    float Multiplier = (Exponent >= 0) ? Base : 1.0f / Base;
    // The magnitude is taken as unsigned so that INT32_MIN (magnitude 2^31) is well defined.
    uint32_t N =
        (Exponent >= 0) ? static_cast<uint32_t>(Exponent) : 0u - static_cast<uint32_t>(Exponent);
    while (N != 0u) {
        if ((N & 1u) != 0u) {
            Result = Result * Multiplier;
        }
        Multiplier = Multiplier * Multiplier;
        N >>= 1;
    }
    return Result;
}

// QVL_PowerF - exp(log(Base) x Exponent).
extern "C" QVL_API float QVL_PowerF(float Base, float Exponent)
{
    // No special cases: a negative Base has a NaN logarithm, so the result is NaN.
    return QVL_EXPF(QVL_LOGF(Base) * Exponent);
}

// QVL_Lerp - ((1 - Time) x A) + (Time x B).
extern "C" QVL_API float QVL_Lerp(float A, float Time, float B)
{
    // (1 - t)a + tb rather than a + t(b - a): it gives exactly A at 0 and B at 1 for finite
    // operands, and the two forms differ in the last place for many inputs.
    const float U = 1.0f - Time;
    const float P = U * A;
    const float Q = Time * B;
    return P + Q;
}

// QVL_Clamp - Value held between Min and Max, Min tested first.
extern "C" QVL_API float QVL_Clamp(float Min, float Value, float Max)
{
    // Ordered tests, Min first: a NaN bound never wins, a NaN Value passes through.
    if (Min > Value) {
        return Min;
    }
    if (Value > Max) {
        return Max;
    }
    return Value;
}

// ============================================================================================
// SECTION: Vector constructors
// ============================================================================================
// The float constructors copy bits (-0 and NaN payloads survive); the integer ones use the
// ordinary conversion, which rounds to nearest beyond 2^24.

// QVL_Vec2 - (X, Y).
namespace plain {
inline QvlVec2 Vec2(float X, float Y)
{
    QvlVec2 Result = {X, Y};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_Vec2, (float X, float Y))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_unpacklo_ps(_mm_set_ss(X), _mm_set_ss(Y)));
#else
    return plain::Vec2(X, Y);
#endif
}

// QVL_Vec2i - (X, Y) from integers.
namespace plain {
inline QvlVec2 Vec2i(int32_t X, int32_t Y)
{
    QvlVec2 Result = {static_cast<float>(X), static_cast<float>(Y)};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_Vec2i, (int32_t X, int32_t Y))
{
#if QVL_SSE2
    return QVL_OUT2(sse2::Vec(static_cast<float>(X), static_cast<float>(Y), 0.0f, 0.0f));
#else
    return plain::Vec2i(X, Y);
#endif
}

// QVL_Vec3 - (X, Y, Z).
namespace plain {
inline QvlVec3 Vec3(float X, float Y, float Z)
{
    QvlVec3 Result = {X, Y, Z};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_Vec3, (float X, float Y, float Z))
{
#if QVL_SSE2
    return QVL_OUT3(sse2::Vec(X, Y, Z, 0.0f));
#else
    return plain::Vec3(X, Y, Z);
#endif
}

// QVL_Vec3i - (X, Y, Z) from integers.
namespace plain {
inline QvlVec3 Vec3i(int32_t X, int32_t Y, int32_t Z)
{
    QvlVec3 Result = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_Vec3i, (int32_t X, int32_t Y, int32_t Z))
{
#if QVL_SSE2
    return QVL_OUT3(
        sse2::Vec(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z), 0.0f));
#else
    return plain::Vec3i(X, Y, Z);
#endif
}

// QVL_Vec4 - (X, Y, Z, W).
namespace plain {
inline QvlVec4 Vec4(float X, float Y, float Z, float W)
{
    QvlVec4 Result = {X, Y, Z, W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_Vec4, (float X, float Y, float Z, float W))
{
#if QVL_SSE2
    return QVL_OUT4(sse2::Vec(X, Y, Z, W));
#else
    return plain::Vec4(X, Y, Z, W);
#endif
}

// QVL_Vec4i - (X, Y, Z, W) from integers.
namespace plain {
inline QvlVec4 Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W)
{
    QvlVec4 Result = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z),
                      static_cast<float>(W)};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_Vec4i, (int32_t X, int32_t Y, int32_t Z, int32_t W))
{
#if QVL_SSE2
    return QVL_OUT4(sse2::Vec(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z),
                              static_cast<float>(W)));
#else
    return plain::Vec4i(X, Y, Z, W);
#endif
}

// QVL_Vec4v - (Vector.X, Vector.Y, Vector.Z, W).
namespace plain {
inline QvlVec4 Vec4v(QvlVec3 Vector, float W)
{
    QvlVec4 Result = {Vector.X, Vector.Y, Vector.Z, W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_Vec4v, (QVL_PARAM_VEC3(Vector), float W))
{
#if QVL_SSE2
    // Lanes 0-1 of the vector, then its lane 2 and W side by side.
    return QVL_OUT4(_mm_shuffle_ps(QVL_IN3(Vector),
                                   _mm_unpackhi_ps(QVL_IN3(Vector), _mm_set1_ps(W)),
                                   _MM_SHUFFLE(1, 0, 1, 0)));
#else
    return plain::Vec4v(Vector, W);
#endif
}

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
inline QvlMat4 Perspective(float FOV, float AspectRatio, float Near, float Far)
{
    // The float nearest pi/360 (0.008726646f, bits 0x3C0EFA35): one product turns the full
    // field of view in degrees into half of it in radians.
    const float HalfDegreesToRadians = 0x1.1df46ap-7f;
    const float T = QVL_TanF(FOV * HalfDegreesToRadians);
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
inline QvlMat4 Perspective(float FOV, float AspectRatio, float Near, float Far)
{
    const float HalfDegreesToRadians = 0x1.1df46ap-7f; // the float nearest pi/360
    // The four quotients 1 / t, aspect / t, (n + f) / (n - f) and ((n + n) x f) / (n - f),
    // each a true division, in one instruction. Everything but t is ready before the tangent
    // is called, so only two vectors wait across the call, not the three operands.
    const V Dividends = Vec(1.0f, AspectRatio, Near + Far, (Near + Near) * Far);
    const V Depth = Splat(Near - Far);
    const V T = Splat(QVL_TanF(FOV * HalfDegreesToRadians));
    const V Q = _mm_div_ps(Dividends, _mm_movelh_ps(T, Depth));
    const V Lane1 = Bits(0, M, 0, 0);
    const V Lane2 = Bits(0, 0, M, 0);
    return Columns(_mm_move_ss(Zero(), Q), _mm_and_ps(Q, Lane1),
                   _mm_or_ps(_mm_and_ps(Q, Lane2), Vec(0.0f, 0.0f, 0.0f, -1.0f)),
                   _mm_and_ps(Swizzle<_MM_SHUFFLE(2, 3, 1, 0)>(Q), Lane2));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlMat4, QVL_Perspective, (float FOV, float AspectRatio, float Near, float Far))
{
#if QVL_SSE2
    return sse2::Perspective(FOV, AspectRatio, Near, Far);
#else
    return plain::Perspective(FOV, AspectRatio, Near, Far);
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
inline QvlMat4 Rotate(float Angle, QvlVec3 Axis)
{
    QvlMat4 Result = Mat4d(1.0f);
    // A zero axis normalises to zero, leaving c on the diagonal: a scaling, not a rotation.
    const QvlVec3 N = NormalizeVec3(Axis);
    const float Radians = QVL_ToRadians(Angle);
    float S, C;
    QVL_SINCOSF(Radians, S, C);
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
inline QvlMat4 Rotate(float Angle, V Axis)
{
    const float Radians = QVL_ToRadians(Angle);
    float Sine, Cosine;
    QVL_SINCOSF(Radians, Sine, Cosine);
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
QVL_EXPORT(QvlMat4, QVL_Rotate, (float Angle, QVL_PARAM_VEC3(Axis)))
{
#if QVL_SSE2
    return sse2::Rotate(Angle, QVL_IN3(Axis));
#else
    return plain::Rotate(Angle, Axis);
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
inline QvlQuaternion Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right)
{
    // The dot product goes to acos unclamped, and there is no small-angle fallback: operands
    // whose rounded dot product is 1 give sin(theta) = 0, an infinite reciprocal and NaN
    // components.
    const float Angle = QVL_ACosF(DotQuaternion(Left, Right));
    const float S1 = QVL_SinF((1.0f - Time) * Angle);
    const float S2 = QVL_SinF(Time * Angle);
    const float Reciprocal = 1.0f / QVL_SinF(Angle); // one rounded reciprocal, then multiplies
    const QvlQuaternion Sum =
        AddQuaternion(MultiplyQuaternionF(Left, S1), MultiplyQuaternionF(Right, S2));
    return MultiplyQuaternionF(Sum, Reciprocal);
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V Slerp(V L, float Time, V R)
{
    const float Angle = QVL_ACosF(First(Dot4(L, R)));
    const float S1 = QVL_SinF((1.0f - Time) * Angle);
    const float S2 = QVL_SinF(Time * Angle);
    const float Reciprocal = 1.0f / QVL_SinF(Angle);
    return _mm_mul_ps(_mm_add_ps(_mm_mul_ps(L, Splat(S1)), _mm_mul_ps(R, Splat(S2))),
                      Splat(Reciprocal));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlQuaternion, QVL_Slerp, (QVL_PARAM_QUAT(Left), float Time, QVL_PARAM_QUAT(Right)))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::Slerp(QVL_INQ(Left), Time, QVL_INQ(Right)));
#else
    return plain::Slerp(Left, Time, Right);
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
inline QvlQuaternion QuaternionFromAxisAngle(QvlVec3 Axis, float Angle)
{
    // The axis is scaled by the sine first and divided by its length afterwards (three true
    // divisions), so a power-of-two rescaling of the axis cancels exactly. W is never divided.
    const float Length = QVL_SquareRootF(DotVec3(Axis, Axis));
    const float HalfAngle = Angle / 2.0f;
#if defined(QVL_BUILTIN_MATH)
    float Sine, Cosine;
    QVL_SINCOSF(HalfAngle, Sine, Cosine);
    const QvlVec3 Scaled = MultiplyVec3f(Axis, Sine);
    const QvlVec3 Vector = DivideVec3f(Scaled, Length);
    QvlQuaternion Result = {Vector.X, Vector.Y, Vector.Z, Cosine};
#else
    const QvlVec3 Scaled = MultiplyVec3f(Axis, QVL_SinF(HalfAngle));
    const QvlVec3 Vector = DivideVec3f(Scaled, Length);
    QvlQuaternion Result = {Vector.X, Vector.Y, Vector.Z, QVL_CosF(HalfAngle)};
#endif
    return Result;
}
} // namespace plain
#if QVL_SSE2
namespace sse2 {
inline V QuaternionFromAxisAngle(V Axis, float Angle)
{
    const V Length = _mm_sqrt_ss(Dot3(Axis, Axis));
    const float HalfAngle = Angle / 2.0f;
#  if defined(QVL_BUILTIN_MATH)
    float Sine, Cosine;
    QVL_SINCOSF(HalfAngle, Sine, Cosine);
    const V Vector = _mm_div_ps(_mm_mul_ps(Axis, Splat(Sine)), Lane<0>(Length));
    const V W = _mm_set_ss(Cosine);
#  else
    const V Vector = _mm_div_ps(_mm_mul_ps(Axis, Splat(QVL_SinF(HalfAngle))), Lane<0>(Length));
    const V W = _mm_set_ss(QVL_CosF(HalfAngle));
#  endif
    // (x, y, z, w): lanes 0-2 of the divided axis, the cosine in lane 3.
    return _mm_shuffle_ps(Vector, _mm_shuffle_ps(Vector, W, _MM_SHUFFLE(0, 0, 2, 2)),
                          _MM_SHUFFLE(2, 0, 1, 0));
}
} // namespace sse2
#endif
QVL_EXPORT(QvlQuaternion, QVL_QuaternionFromAxisAngle, (QVL_PARAM_VEC3(Axis), float Angle))
{
#if QVL_SSE2
    return QVL_OUTQ(sse2::QuaternionFromAxisAngle(QVL_IN3(Axis), Angle));
#else
    return plain::QuaternionFromAxisAngle(Axis, Angle);
#endif
}
