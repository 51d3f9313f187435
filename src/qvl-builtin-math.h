// The library's own correctly rounded single-precision sine, cosine, tangent, arc cosine, arc
// tangent, exponential and logarithm, used instead of the C library's when QVL is built with
// QVL_BUILTIN_MATH. Included only by qvl-dll.cpp, in its scalar section: everything here is
// internal (an anonymous namespace), with no data but read-only tables.
//
// What "correctly rounded" means here: for every float x, the result is the exact value of
// sin(x), cos(x), tan(x) (x in radians, taken exactly), acos(x), atan(x), exp(x) or log(x) rounded
// to float in the caller's rounding mode, with the IEEE exception flags of that rounding. The code
// never reads or changes the rounding mode. Its double arithmetic runs in the caller's mode, so
// every error bound below holds for the worst of the four modes, and the one rounding that must
// follow the mode, the last conversion to float, is the hardware's own conversion.
//
// Each function has three parts:
//   - a fast evaluation in double with a known relative error bound;
//   - a rounding test: the double result is kept when no float and no midpoint between two
//     floats lies within its error bound, because then the exact value rounds to the same float
//     as the double in every mode. Near the ends of the float range, where subnormal results
//     change the spacing of floats, the test instead converts both ends of the error interval to
//     float in the current mode and compares them;
//   - an accurate evaluation for the inputs the test rejects (one in thousands): 128-bit
//     fixed-point integer arithmetic, which no rounding mode touches, with an error below
//     2^-100 relative. Its result is placed in the middle of a cell of a grid 1024 times finer
//     than the float spacing (Finish below): a double in the same cell as the exact value
//     rounds like it in every mode, subnormal and overflowing results included.
// The constants come from tools/gen_builtin_math.py (builtin-math/tables.h).
//
// Only IEEE basic operations on float and double, integer operations and the tables: no fused
// multiply-add, no long double, no call to a math library.
#ifndef QVL_BUILTIN_MATH_H
#define QVL_BUILTIN_MATH_H

#include <stdint.h>
#include <string.h>

// The square root (an IEEE basic operation) is the processor's instruction: the C library's
// sqrt may set errno and is not called.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#  include <emmintrin.h>
#  define QVL_BUILTIN_SQRT_SSE2 1
#elif defined(__aarch64__) || defined(_M_ARM64)
#  include <arm_neon.h>
#  define QVL_BUILTIN_SQRT_NEON 1
#endif

// The accurate paths stay out of line, so that the fast paths stay short.
#if defined(__GNUC__) || defined(__clang__)
#  define QVL_BUILTIN_COLD __attribute__((noinline, cold))
#elif defined(_MSC_VER)
#  define QVL_BUILTIN_COLD __declspec(noinline)
#else
#  define QVL_BUILTIN_COLD
#endif

// The fast paths go inline into every caller, the library's builders included. GCC does that
// on its own; Clang's inliner leaves the larger ones (SinCos in QVL_Rotate and
// QVL_QuaternionFromAxisAngle) as calls unless told. Forced under GCC, they would make the
// exports look larger to it, and it would then keep the builders' calls of QVL_SinF as calls.
// QVL_BUILTIN_ALWAYS_INLINE is the attribute alone, for the exports that wrap them.
#if defined(__clang__)
#  define QVL_BUILTIN_ALWAYS_INLINE __attribute__((always_inline))
#else
#  define QVL_BUILTIN_ALWAYS_INLINE
#endif
#define QVL_BUILTIN_INLINE inline QVL_BUILTIN_ALWAYS_INLINE

namespace qvl_builtin {
namespace {

// ---------------------------------------------------------------------------------------------
// 128-bit integers, two 64-bit words; two's complement where a value can be negative. Portable
// code on purpose: only the rare accurate paths use them.
// ---------------------------------------------------------------------------------------------
struct U128 {
    uint64_t Hi, Lo;
};

inline U128 Make(uint64_t Hi, uint64_t Lo)
{
    U128 R;
    R.Hi = Hi;
    R.Lo = Lo;
    return R;
}

inline U128 Add(U128 A, U128 B)
{
    const uint64_t Lo = A.Lo + B.Lo;
    return Make(A.Hi + B.Hi + (Lo < A.Lo ? 1u : 0u), Lo);
}

inline U128 Sub(U128 A, U128 B) { return Make(A.Hi - B.Hi - (A.Lo < B.Lo ? 1u : 0u), A.Lo - B.Lo); }

inline U128 Negate(U128 A) { return Sub(Make(0, 0), A); }

inline bool IsNegative(U128 A) { return (A.Hi >> 63) != 0u; }

inline bool Less(U128 A, U128 B) { return A.Hi < B.Hi || (A.Hi == B.Hi && A.Lo < B.Lo); }

inline U128 ShiftLeft(U128 A, int N) // 0 <= N < 128
{
    if (N == 0) {
        return A;
    }
    if (N >= 64) {
        return Make(A.Lo << (N - 64), 0);
    }
    return Make((A.Hi << N) | (A.Lo >> (64 - N)), A.Lo << N);
}

inline U128 ShiftRightSigned(U128 A, int N) // 0 < N < 64, rounds toward minus infinity
{
    const uint64_t Fill = IsNegative(A) ? ~(~0ull >> N) : 0u;
    return Make((A.Hi >> N) | Fill, (A.Lo >> N) | (A.Hi << (64 - N)));
}

// The full product of two 64-bit words.
inline U128 Multiply64(uint64_t A, uint64_t B)
{
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Wide; // GCC and Clang on 64-bit targets
    const Wide P = static_cast<Wide>(A) * B;
    return Make(static_cast<uint64_t>(P >> 64), static_cast<uint64_t>(P));
#else
    const uint64_t A0 = A & 0xFFFFFFFFu, A1 = A >> 32, B0 = B & 0xFFFFFFFFu, B1 = B >> 32;
    const uint64_t P00 = A0 * B0, P01 = A0 * B1, P10 = A1 * B0, P11 = A1 * B1;
    const uint64_t Middle = (P00 >> 32) + (P01 & 0xFFFFFFFFu) + (P10 & 0xFFFFFFFFu);
    return Make(P11 + (P01 >> 32) + (P10 >> 32) + (Middle >> 32),
                (Middle << 32) | (P00 & 0xFFFFFFFFu));
#endif
}

// floor(A B / 2^128) of two unsigned 128-bit values.
inline U128 MultiplyHigh(U128 A, U128 B)
{
    const U128 P11 = Multiply64(A.Hi, B.Hi), P10 = Multiply64(A.Hi, B.Lo);
    const U128 P01 = Multiply64(A.Lo, B.Hi), P00 = Multiply64(A.Lo, B.Lo);
    uint64_t Carry = 0;
    uint64_t Middle = P00.Hi + P10.Lo;
    Carry += Middle < P10.Lo ? 1u : 0u;
    Middle += P01.Lo;
    Carry += Middle < P01.Lo ? 1u : 0u;
    U128 R = Add(P11, Make(0, P10.Hi));
    R = Add(R, Make(0, P01.Hi));
    return Add(R, Make(0, Carry));
}

// floor(A B / 2^128) of two signed (two's complement) values: the unsigned high word less each
// operand where the other one is negative.
inline U128 MultiplyHighSigned(U128 A, U128 B)
{
    U128 R = MultiplyHigh(A, B);
    if (IsNegative(A)) {
        R = Sub(R, B);
    }
    if (IsNegative(B)) {
        R = Sub(R, A);
    }
    return R;
}

// A times a small unsigned integer, modulo 2^128.
inline U128 MultiplySmall(U128 A, uint64_t K)
{
    U128 R = Multiply64(A.Lo, K);
    R.Hi += A.Hi * K;
    return R;
}

inline int LeadingZeros(U128 A) // A != 0
{
    int N = 0;
    uint64_t Word = A.Hi;
    if (Word == 0u) {
        N = 64;
        Word = A.Lo;
    }
    while ((Word >> 63) == 0u) {
        Word <<= 1;
        ++N;
    }
    return N;
}

} // namespace
} // namespace qvl_builtin

#include "builtin-math/tables.h"

namespace qvl_builtin {
namespace {

inline uint32_t FloatBits(float X)
{
    uint32_t Bits;
    memcpy(&Bits, &X, sizeof Bits);
    return Bits;
}

inline float BitsFloat(uint32_t Bits)
{
    float X;
    memcpy(&X, &Bits, sizeof X);
    return X;
}

inline uint64_t DoubleBits(double X)
{
    uint64_t Bits;
    memcpy(&Bits, &X, sizeof Bits);
    return Bits;
}

inline double BitsDouble(uint64_t Bits)
{
    double X;
    memcpy(&X, &Bits, sizeof X);
    return X;
}

// The square root of a double, correctly rounded in the current mode.
inline double SquareRoot(double X)
{
#if defined(QVL_BUILTIN_SQRT_SSE2) && (defined(__GNUC__) || defined(__clang__)) && defined(__AVX__)
    // The VEX form, as the compiler's own code around it: no switch between the two encodings.
    double R;
    __asm__("vsqrtsd %1, %1, %0" : "=x"(R) : "x"(X));
    return R;
#elif defined(QVL_BUILTIN_SQRT_SSE2) && (defined(__GNUC__) || defined(__clang__))
    // In place: the instruction keeps the upper half of its destination, which is X's own.
    __asm__("sqrtsd %0, %0" : "+x"(X));
    return X;
#elif defined(QVL_BUILTIN_SQRT_SSE2)
    const __m128d V = _mm_set_sd(X);
    return _mm_cvtsd_f64(_mm_sqrt_sd(V, V));
#elif defined(QVL_BUILTIN_SQRT_NEON)
    return vget_lane_f64(vsqrt_f64(vdup_n_f64(X)), 0);
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__riscv) && defined(__riscv_d)
    double R;
    __asm__("fsqrt.d %0, %1" : "=f"(R) : "f"(X));
    return R;
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__powerpc64__)
    double R;
    __asm__("fsqrt %0, %1" : "=d"(R) : "d"(X));
    return R;
#elif defined(__wasm__)
    return __builtin_sqrt(X); // f64.sqrt: WebAssembly has no errno to set
#else
#  error "the built-in math needs the processor's double square root on this target"
#endif
}

// |x|, by its sign bit: exact, and no flag.
inline double AbsoluteValue(double X)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_fabs(X); // one logical operation, never a call
#else
    const double Negated = -X;
    return X > Negated ? X : Negated;
#endif
}

// An unsigned integer below 2^52 (or 2^52 itself) as a double, exactly and without a
// conversion instruction (32-bit x86 has none for 64-bit integers but the x87 unit's): its bits
// added below those of 2^52, which is then taken away.
inline double SmallInteger(uint64_t N) { return BitsDouble(0x4330000000000000ull + N) - 0x1p52; }

// The top 52 bits of a 64-bit word, as a double (the rest truncated), and a double that is an
// integer of 2^52 to 2^64 as that integer: again without the x87 unit's conversions.
inline double TopBits(uint64_t N) { return SmallInteger(N >> 12) * 0x1p12; }
inline uint64_t LargeInteger(double V)
{
    const uint64_t Bits = DoubleBits(V);
    return ((Bits & 0xFFFFFFFFFFFFFull) | (1ull << 52)) << ((Bits >> 52) - 1075u);
}

// A double that is an integer of magnitude below 2^51, as that integer: added to 1.5 2^52
// (exactly), its bits hold it in two's complement.
inline int64_t ExactInteger(double V)
{
    return static_cast<int64_t>(DoubleBits(V + 0x1.8p52) - 0x4338000000000000ull);
}

// 2^E for a normal double exponent.
inline double PowerOfTwo(int E) { return BitsDouble(static_cast<uint64_t>(E + 1023) << 52); }

// The fast paths' rounding test. A float's last place lies 29 bits above a double's, so the
// floats and the midpoints between them are the doubles whose low 28 bits are zero. The exact
// value rounds to the same float as Y, in every mode, when it lies between the same two of those
// points; that holds when Y is more than Units double units away from each. Valid where the
// result is a normal float.
inline bool ClearOfBoundaries(double Y, uint32_t Units)
{
    // Units is a power of two: the low 28 bits are within Units of a multiple of 2^28 (either
    // side, with wrap-around) when, Units added, they are below 2 Units.
    const uint32_t Low = static_cast<uint32_t>(DoubleBits(Y)) + Units;
    return (Low & (0x0FFFFFFFu & ~(2u * Units - 1u))) != 0u;
}

// Whether 2^-25 <= |x| < 87, by the bits (false for NaNs, and no comparison that could raise
// invalid): doubled, they lose the sign.
inline bool ExpFastRange(float X)
{
    return FloatBits(X) * 2u - 0x33000000u * 2u < (0x42AE0000u - 0x33000000u) * 2u;
}

// The flags of the edge cases come from one operation each that raises them, on operands the
// compiler cannot see (volatile), so that it neither folds the operation nor drops it.
inline float Overflowing()
{
    volatile float Huge = 0x1p127f;
    return Huge * Huge; // overflow, inexact: +inf, or FLT_MAX when rounding down or toward zero
}

inline float Underflowing()
{
    volatile float Tiny = 0x1p-100f;
    return Tiny * Tiny; // underflow, inexact: +0, or the least subnormal when rounding up
}

inline float DivisionByZero()
{
    volatile float Zero = 0.0f;
    return -1.0f / Zero; // division by zero: -inf
}

inline float InvalidResult()
{
    volatile float Zero = 0.0f;
    return Zero / Zero; // invalid: NaN
}

// The accurate paths' last step. The exact value v is A 2^Scale, sign apart (A != 0), and A errs
// by less than 2^-100 of itself. With A normalised to 128 bits, its top 34 bits number a cell of
// the grid of spacing 2^-33 times v's binade: every float, every midpoint between floats, every
// subnormal and the bound below which a result counts as tiny lie on that grid. The cell's
// centre, a double of 35 bits, is then in the same cell as v, so it rounds like v in every mode,
// with the same flags (its conversion is never exact, so inexact is raised, and underflow for a
// tiny result). That holds unless v lies within 2^-100 of a cell boundary, which no float input
// comes near: the exhaustive check shows it.
inline float Finish(U128 A, int Scale, bool Negative)
{
    const int Shift = LeadingZeros(A);
    A = ShiftLeft(A, Shift);
    Scale -= Shift;
    const uint64_t Cell = A.Hi >> 30;
    const double Centre = SmallInteger(2u * Cell + 1u) * PowerOfTwo(Scale + 128 - 35);
    return static_cast<float>(Negative ? -Centre : Centre);
}

// ---------------------------------------------------------------------------------------------
// exp
// ---------------------------------------------------------------------------------------------

// exp(x) for 2^-25 <= |x| < 104, within 2^-40.6 relative in every rounding mode.
//
// x 256/ln2 = k + w, exp(x) = 2^(k div 256) 2^((k mod 256)/256) 2^(w/256). k comes from the
// float side, which is the shorter way to the table entry: x times 256/ln2 in float, within
// 2^-7.7 of the exact product for |x| < 104 (the product's rounding and the float constant's
// error), then rounded to an integer by the shift in the caller's mode, so |w| < 1 + 2^-7. w is
// x times 256/ln2 in double less k, the difference exact: the product's rounding (at most 2^-37
// for |x| < 104) and the constant's (2^-38) make 2^-45 of 2^(w/256). The polynomial 1 + w q(w), of
// degree 3, errs by 2^-40.7: a short polynomial on purpose, since its error only decides how often
// the accurate path runs (one call in 16000); the table entry (rounded to nearest, 2^-53), the
// evaluation and the last sum add below 2^-50. The power of two goes into the table entry's
// exponent field exactly: the shifted float's low bits are k, and each entry is stored less j 2^44,
// so that adding k 2^44 leaves the bits of 2^(j/256) with k div 256 added to the exponent. Below
// 2^-25 the float product could be subnormal and raise underflow: those inputs take the accurate
// path's first case.
inline double ExpApproximation(float X)
{
    const float Shifter = 0x1.8p23f;
    const float Shifted = X * ExpInvLn2NF + Shifter;
    const uint32_t KBits = FloatBits(Shifted); // k + 2^22 in the low bits
    const float KF = Shifted - Shifter;
    const double W = static_cast<double>(X) * ExpInvLn2N - static_cast<double>(KF);
    const uint64_t K =
        static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(KBits - 0x4B400000u)));
    const double T = BitsDouble(ExpTable[KBits & 255u] + (K << 44));
    return T + (T * W) * ((ExpQ0 + ExpQ1 * W) + (W * W) * ExpQ2);
}

// exp(x) for |x| < 104, from 128-bit fixed point: x and k ln2/64 in units of 2^-118, r in
// [0, ln2/64) by 15 terms of the Taylor series, 2^(j/64) to 2^-127. The error is dominated by k
// times the rounding of ln2/64, below 2^-105 relative.
QVL_BUILTIN_COLD float ExpAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    if ((Bits & 0x7FFFFFFFu) < 0x33000000u) {
        // |x| < 2^-25: exp(x) lies strictly between 1 + x and the next float or midpoint
        // beyond it, so it rounds like 1 + x, and 1 + x rounded to double rounds like 1 + x.
        // exp(0) = 1 exactly, with no flag.
        return static_cast<float>(1.0 + static_cast<double>(X));
    }
    const uint32_t Biased = (Bits >> 23) & 0xFFu;
    const uint64_t Significand = (Bits & 0x7FFFFFu) | 0x800000u;
    // x 2^118 = Significand 2^(Biased - 150 + 118), an integer for |x| >= 2^-25.
    U128 XF = ShiftLeft(Make(0, Significand), static_cast<int>(Biased) - 32);
    if ((Bits >> 31) != 0u) {
        XF = Negate(XF);
    }
    int64_t K = static_cast<int32_t>(static_cast<double>(X) * (ExpInvLn2N * 0.25)); // x 64/ln2
    const U128 KC = MultiplySmall(ExpLn2Fixed, static_cast<uint64_t>(K < 0 ? -K : K));
    U128 R = K < 0 ? Add(XF, KC) : Sub(XF, KC);
    while (IsNegative(R)) {
        R = Add(R, ExpLn2Fixed);
        --K;
    }
    while (!Less(R, ExpLn2Fixed)) {
        R = Sub(R, ExpLn2Fixed);
        ++K;
    }
    const U128 R128 = ShiftLeft(R, 10); // r 2^128
    U128 P = ExpTaylorFixed[14];
    for (int N = 13; N >= 0; --N) {
        P = Add(ExpTaylorFixed[N], MultiplyHigh(R128, P)); // exp(r) 2^126
    }
    const U128 S = MultiplyHigh(ExpTableFixed[K & 63], P); // 2^(j/64) exp(r) 2^125
    const int64_t Power = (K - (K & 63)) / 64;
    return Finish(S, static_cast<int>(Power) - 125, false);
}

// Inputs outside the fast path's range: NaNs, infinities and |x| >= 87, where results overflow,
// are subnormal or come near either end of the float range.
QVL_BUILTIN_COLD float ExpEdge(float X)
{
    const uint32_t Bits = FloatBits(X);
    if ((Bits & 0x7FFFFFFFu) > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if ((Bits & 0x7FFFFFFFu) < 0x33000000u) {
        return ExpAccurate(X); // its first case: 1 + x
    }
    if (Bits <= ExpOverflowBits || (Bits >= 0x80000000u && Bits <= ExpUnderflowBits)) {
        // The spacing of floats changes in the subnormal range: round both ends of the error
        // interval in the caller's mode and compare. The largest result is 2^-17 below FLT_MAX,
        // so the upper end never overflows.
        const double Y = ExpApproximation(X);
        const float Low = static_cast<float>(Y * (1.0 - 0x1p-40));
        const float High = static_cast<float>(Y * (1.0 + 0x1p-40));
        if (Low == High) {
            return Low;
        }
        return ExpAccurate(X);
    }
    if (Bits == 0xFF800000u) {
        return 0.0f; // exp(-inf) = +0, exact
    }
    if (Bits == 0x7F800000u) {
        return X; // exp(+inf) = +inf, exact
    }
    // Beyond the thresholds every mode rounds as it rounds a value far above FLT_MAX, or a
    // positive value far below the least subnormal.
    return (Bits >> 31) == 0u ? Overflowing() : Underflowing();
}

QVL_BUILTIN_INLINE float Exp(float X)
{
    // 2^-25 <= |x| < 87: every result is a normal float, and no flag but inexact can arise
    // (every intermediate, the float product included, is a normal number).
    if (!ExpFastRange(X)) {
        return ExpEdge(X);
    }
    const double Y = ExpApproximation(X);
    // 2^-40.6 relative is below 5300 units of Y's last place.
    if (ClearOfBoundaries(Y, 8192)) {
        return static_cast<float>(Y);
    }
    return ExpAccurate(X);
}

// ---------------------------------------------------------------------------------------------
// log
// ---------------------------------------------------------------------------------------------

// The reduction of a positive normal float's bits: x = 2^E m with m in [0.701, 1.403), whose
// subinterval J (128 of them, the one around 1 centred on it) selects C with m C = 1 + r.
struct LogReduction {
    int32_t E;
    uint32_t J;
    double M;
};

inline LogReduction LogReduce(uint32_t Bits)
{
    const uint32_t Offset = Bits - LogOffsetBits;
    LogReduction Out;
    Out.E = static_cast<int32_t>(Offset & 0xFF800000u) / (1 << 23);
    Out.J = (Offset >> 16) & 127u;
    Out.M = static_cast<double>(BitsFloat(Bits - (Offset & 0xFF800000u)));
    return Out;
}

// log(x) for a positive normal float x given by its bits, times 2^Extra (subnormals are scaled
// up first), within 2^-45 relative in every mode.
//
// m C is exact (m has 24 significant bits, C at most 29) and m C - 1 is exact (Sterbenz), so r
// carries no error. log x = E ln2 - log C + log1p(r), |r| <= 2^-8. The polynomial r + r^2 q(r),
// of degree 5, errs by 2^-45.6 of log1p(r), and |log1p(r)| never exceeds |log x| (near x = 1 the
// subinterval's C is 1 and -log C is 0, so the result is the polynomial alone; elsewhere -log C
// or E ln2 dominates). As for exp, a short polynomial: its error only decides how often the
// accurate path runs (one call in 250000). |log x| is at least a third of the terms' magnitudes
// added up (for m C far from 1, |E ln2| - |log C| >= 0.33), so the roundings of E ln2, of the
// table and of the sums, each 2^-52 of its term, stay within 22 2^-52 (2^-47.5) of the result.
inline double LogApproximation(uint32_t Bits, int32_t Extra)
{
    const LogReduction X = LogReduce(Bits);
    const LogEntry &Entry = LogTable[X.J];
    const double R = X.M * Entry.C - 1.0;
    const double R2 = R * R;
    // E ln2 - log C is ready long before r: it takes r first, then the polynomial's two halves.
    const double High = (static_cast<double>(X.E + Extra) * LogLn2 + Entry.L) + R;
    return (High + R2 * (LogQ0 + LogQ1 * R)) + (R2 * R2) * (LogQ2 + LogQ3 * R);
}

// log(x) from 128-bit fixed point: r is exact (a multiple of 2^-52), log1p(r) by 17 terms of its
// series in units of 2^-126, E ln2 and -log C in units of 2^-120. Error below 80 units of 2^-120,
// 2^-88 of the least result (|log x| > 2^-25).
QVL_BUILTIN_COLD float LogAccurate(uint32_t Bits, int32_t Extra)
{
    if (Bits == 0x3F800000u) {
        return 0.0f; // log(1) = +0 exactly, in every mode
    }
    const LogReduction X = LogReduce(Bits);
    const double R = X.M * LogTable[X.J].C - 1.0;
    const int64_t RI = ExactInteger(R * 0x1p52); // exact
    U128 R128 = Make(RI < 0 ? ~0ull : 0u, static_cast<uint64_t>(RI));
    R128 = ShiftLeft(R128, 76); // r 2^128
    U128 Q = LogSeriesFixed[16];
    for (int N = 15; N >= 0; --N) {
        Q = Add(LogSeriesFixed[N], MultiplyHighSigned(R128, Q)); // log1p(r)/r 2^126
    }
    const U128 Log1p = ShiftRightSigned(MultiplyHighSigned(R128, Q), 6); // log1p(r) 2^120
    const int32_t E = X.E + Extra;
    U128 Y = MultiplySmall(LogLn2Fixed, static_cast<uint64_t>(E < 0 ? -E : E));
    if (E < 0) {
        Y = Negate(Y);
    }
    Y = Add(Add(Y, LogTableFixed[X.J]), Log1p);
    const bool Negative = IsNegative(Y);
    return Finish(Negative ? Negate(Y) : Y, -120, Negative);
}

// Zeros, subnormals, negative numbers, infinities and NaNs.
QVL_BUILTIN_COLD float LogEdge(float X)
{
    const uint32_t Bits = FloatBits(X);
    if ((Bits & 0x7FFFFFFFu) > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Bits == 0x7F800000u) {
        return X; // log(+inf) = +inf, exact
    }
    if ((Bits & 0x7FFFFFFFu) == 0u) {
        return DivisionByZero(); // log(+-0) = -inf
    }
    if ((Bits >> 31) != 0u) {
        return InvalidResult(); // negative numbers and -inf
    }
    // A positive subnormal, scaled by 2^23 into the normal range (exactly).
    const uint32_t Scaled = FloatBits(X * 0x1p23f);
    const double Y = LogApproximation(Scaled, -23);
    if (ClearOfBoundaries(Y, 512)) {
        return static_cast<float>(Y);
    }
    return LogAccurate(Scaled, -23);
}

QVL_BUILTIN_INLINE float Log(float X)
{
    const uint32_t Bits = FloatBits(X);
    // One unsigned test keeps the positive normal floats on the fast path.
    if (Bits - 0x00800000u >= 0x7F800000u - 0x00800000u) {
        return LogEdge(X);
    }
    // x = 1 gives y = +-0 (-0 rounding downward), with no flag: the test rejects it, and the
    // accurate path returns +0.
    const double Y = LogApproximation(Bits, 0);
    // 2^-45 relative is below 256 units of Y's last place.
    if (ClearOfBoundaries(Y, 512)) {
        return static_cast<float>(Y);
    }
    return LogAccurate(Bits, 0);
}

// ---------------------------------------------------------------------------------------------
// atan
// ---------------------------------------------------------------------------------------------

// The accurate path's reduction: t = |x| up to 1 and 1/|x| beyond (atan x = pi/2 - atan(1/x)
// there), and the nearest c = j/64 (within 1/128 and a rounding, in every mode).
inline double AtanReduced(double A) { return A > 1.0 ? 1.0 / A : A; }
inline int AtanIndex(double T) { return static_cast<int>(T * 64.0 + 0.5); }

// atan(x) for 2^-13 <= |x| < inf, within 2^-47.1 relative in every rounding mode.
//
// With lo = min(|x|, 1) and hi = max(|x|, 1), atan(lo/hi) = atan c + atan u for c = j/64 and
// u = (64 lo - j hi)/(64 hi + j lo), and atan |x| is that or, beyond 1, pi/2 less it: one
// division either way, and no branch. j comes from a table indexed by the float's bits (its
// exponent and 7 bits of its significand), chosen for each bucket so that |u| <= 0.00810; the
// generator checks it. Both sides of the quotient are exact: j hi and j lo have at most 31
// significant bits, 64 lo - j hi is a difference of multiples of 2^-30 below 2^7, 64 hi + j lo
// is below 2^14 in those units too, and j = 0 beyond 2^7. The sign of the case goes into the
// numerator, so u carries it, and the case picks Base = +-atan c or +-(pi/2 - atan c), rounded
// (2^-53). The quotient rounds once (2^-52); the polynomial u + u^3 q(u^2), of degree 5, errs by
// 2^-47.5 (a short polynomial: its error only sets how often the accurate path runs);
// Base + u and the last sum round once each (2^-52). Relative to the result, Base is at most
// 2.05 times it and |u| 1.04 times it, so the roundings add 4.1 2^-52 and the polynomial 1.04
// times its error: below 2^-47.1 in all.
inline double AtanApproximation(float X)
{
    const uint32_t Bits = FloatBits(X);
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    uint32_t Bucket = (Magnitude - AtanIndexBase) >> 16;
    Bucket = Bucket < AtanBuckets ? Bucket : AtanBuckets; // below the base it wraps around
    const uint32_t J = AtanIndexTable[Bucket];
    // 2 for |x| > 1, plus 1 for a negative x.
    const uint32_t Index = ((0x3F800000u - Magnitude) >> 31) * 2u + (Bits >> 31);
    const AtanCase &Case = AtanCases[Index];
    const double XD = static_cast<double>(X);
    const double A = AbsoluteValue(XD);
    const double Lo = A < 1.0 ? A : 1.0;
    const double Hi = A > 1.0 ? A : 1.0;
    const double JD = static_cast<double>(static_cast<int>(J));
    const double Numerator = Case.S64 * Lo - JD * (Case.S * Hi); // S (64 lo - j hi), exact
    const double Denominator = 64.0 * Hi + JD * Lo;              // exact
    const double U = Numerator / Denominator;
    const double U2 = U * U;
    const double Base = AtanBases[4u * J + Index];
    return (Base + U) + (U * U2) * (AtanQ0 + AtanQ1 * U2);
}

// atan(y/x) in units of 2^-126 from 128-bit fixed point, for 0 <= y <= x (a little above x
// does no harm) in units of 2^-120, x in [2^119, 2^121), and J the nearest integer to 64 y/x
// (within a rounding): atan(j/64) from the table, and atan u, u = (64 y - j x)/(64 x + j y),
// from a Newton reciprocal (three steps from a double, 2^-124) and 10 terms of the series.
// Error below 2^-118 absolute.
inline U128 AtanRatioFixed(U128 YF, U128 XF, int J)
{
    const U128 Numerator = Sub(ShiftLeft(YF, 6), MultiplySmall(XF, static_cast<uint64_t>(J)));
    const U128 Denominator = Add(ShiftLeft(XF, 6), MultiplySmall(YF, static_cast<uint64_t>(J)));
    // 1/d for d = Denominator 2^(Shift - 128) in [1/2, 1): R = r 2^126, r in (1, 2].
    const int Shift = LeadingZeros(Denominator);
    const U128 D = ShiftLeft(Denominator, Shift);
    const double Estimate = 1.0 / (TopBits(D.Hi) * 0x1p-64);
    U128 R = ShiftLeft(Make(0, LargeInteger(Estimate * 0x1p62)), 64);
    for (int Step = 0; Step < 3; ++Step) {
        const U128 Error = Sub(Make(1ull << 63, 0), MultiplyHigh(D, R)); // 2 - d r, 2^-126
        R = ShiftLeft(MultiplyHigh(R, Error), 2);
    }
    // u 2^128 = Numerator R 2^(Shift + 2 - 128), from magnitudes (R reaches 2^127)
    const bool UNegative = IsNegative(Numerator);
    const U128 NumeratorMagnitude = UNegative ? Negate(Numerator) : Numerator;
    const U128 UMagnitude =
        ShiftRightSigned(MultiplyHigh(ShiftLeft(NumeratorMagnitude, 6), R), 4 - Shift);
    const U128 U = UNegative ? Negate(UMagnitude) : UMagnitude;
    const U128 V = MultiplyHigh(UMagnitude, UMagnitude); // u^2 2^128
    U128 S = AtanSeriesFixed[9];
    for (int N = 8; N >= 0; --N) {
        S = Add(AtanSeriesFixed[N], MultiplyHighSigned(V, S)); // atan(u)/u 2^126
    }
    return Add(AtanTableFixed[J], MultiplyHighSigned(U, S)); // atan(y/x) 2^126
}

// atan(x) for 2^-13 <= |x| < inf from 128-bit fixed point: atan(y/x) with (y, x) = (|x|, 1) or
// (1, |x|), exact, scaled so that the larger lies in [2^120, 2^121). Error below 2^-118
// absolute, 2^-105 of the least result.
QVL_BUILTIN_COLD float AtanAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const bool Negative = (Bits >> 31) != 0u;
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    if (Magnitude >= 0x4D800000u) {
        // |x| >= 2^28: atan x lies within 2^-28 below pi/2, and no float or midpoint lies
        // within 2^-25.9 of pi/2, so it rounds like any value just below pi/2.
        const double Y = AtanHalfPiHi - 0x1p-60;
        return static_cast<float>(Negative ? -Y : Y);
    }
    const double A = static_cast<double>(BitsFloat(Magnitude));
    const bool Large = A > 1.0;
    const int J = AtanIndex(AtanReduced(A));
    const int Biased = static_cast<int>(Magnitude >> 23);
    const U128 Significand = Make(0, (Magnitude & 0x7FFFFFu) | 0x800000u);
    U128 XF, YF; // units of 2^-120
    if (!Large) {
        XF = Make(1ull << 56, 0);                        // 1
        YF = ShiftLeft(Significand, Biased - 150 + 120); // |x|, exact for |x| >= 2^-13
    } else {
        const int K = Biased - 127;            // |x| in [2^K, 2^(K+1)), 0 <= K < 28
        XF = ShiftLeft(Significand, 120 - 23); // |x| 2^-K
        YF = ShiftLeft(Make(0, 1), 120 - K);   // 2^-K
    }
    U128 Z = AtanRatioFixed(YF, XF, J); // atan t 2^126
    if (Large) {
        Z = Sub(AtanHalfPiFixed, Z);
    }
    return Finish(Z, -126, Negative);
}

// NaNs, infinities and |x| < 2^-13.
QVL_BUILTIN_COLD float AtanEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Magnitude == 0x7F800000u) {
        // +-pi/2: the double lies within 2^-54 of it, far closer than any float or midpoint.
        return static_cast<float>(FloatBits(X) >> 31 != 0u ? -AtanHalfPiHi : AtanHalfPiHi);
    }
    // |x| < 2^-13: atan x lies strictly between x (1 - 2^-27) and x, where no float and no
    // midpoint lies, and so does x (1 - 2^-26), a product exact in double: it rounds like atan x,
    // with the same flags. atan(+-0) = +-0 exactly.
    return static_cast<float>(static_cast<double>(X) * (1.0 - 0x1p-26));
}

QVL_BUILTIN_INLINE float Atan(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    // 2^-13 <= |x| < inf on the fast path, whose results are normal floats.
    if (Magnitude - 0x39000000u >= 0x7F800000u - 0x39000000u) {
        return AtanEdge(X);
    }
    const double Y = AtanApproximation(X);
    // 2^-47.1 relative is below 60 units of Y's last place.
    if (ClearOfBoundaries(Y, 128)) {
        return static_cast<float>(Y);
    }
    return AtanAccurate(X);
}

// ---------------------------------------------------------------------------------------------
// acos
// ---------------------------------------------------------------------------------------------

// The fast path's case, from the bits of a float of magnitude at most 1: 2 for |x| > 1/2, plus 1
// for a negative x.
inline uint32_t AcosCaseIndex(uint32_t Bits)
{
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    return ((0x3F000000u - Magnitude) >> 31) * 2u + (Bits >> 31);
}

// acos(x) for 2^-27 <= |x| <= 1, within 2^-37.9 relative in every rounding mode.
//
// Both halves of the range come down to asin on [0, 1/2]: acos x = pi/2 - asin x for |x| <= 1/2,
// and beyond it, with y^2 = (1 - |x|)/2, acos x = 2 asin y for x > 0 and pi - 2 asin y for x < 0.
// No branch depends on the half, which a processor could not predict on random inputs:
//   - t = min(x^2, (1 - |x|)/2) is the half's argument, y^2 or x^2. x^2 is exact (48 bits), and
//     so is (1 - |x|)/2 for |x| >= 1/2 (Sterbenz); below, it rounds to no less than 1/4 >= x^2.
//     At |x| = 1/2 both are 1/4, and both formulas hold;
//   - r = min(|x|, sqrt((1 - |x|)/2)) is |x| or y, by the same comparison (the root of a value
//     at least 1/4 is at least 1/2): exact, or the root rounded once;
//   - the case, from the float's bits, gives the constants S (-+1 or +-2) and Hi (pi/2, 0 or pi)
//     of acos x = Hi + S r (1 + t q(t)).
// asin y = y (1 + y^2 q(y^2)) with q of degree 7 (Estrin's scheme) errs by 2^-38.0 relative: a
// short polynomial, whose error only sets how often the accurate path runs (one call in 2000).
// 1 + t q rounds within 1.2 2^-52, the product with S r within 2^-52 more, and then:
//   - |x| <= 1/2: pi/2 -+ asin|x| in [1.04, 2.1]; the product is at most 0.53 in magnitude, so
//     with q's error it errs by 2^-38.9 absolute; Hi's distance from pi/2 (2^-53.9) and the last
//     sum (2^-51) add 2^-50: below 2^-38.9 absolute;
//   - x > 1/2: 2 asin y, the product itself: with the root's rounding, below 2^-37.9 relative;
//   - x < -1/2: pi - 2 asin y in [2.09, pi]; 2 asin y <= 1.05 errs by 2^-37.9, Hi's distance from
//     pi (2^-52.9) and the last sum (2^-51) add 2^-50: below 2^-37.9 absolute.
// x = 1 gives +0 exactly (every operation is exact), x = -1 gives pi's Hi rounded.
inline double AcosApproximation(float X)
{
    const AcosCase &Case = AcosCases[AcosCaseIndex(FloatBits(X))];
    const double XD = static_cast<double>(X);
    const double A = AbsoluteValue(XD);
    const double Half = 0.5 - 0.5 * A;    // (1 - |x|)/2
    const double Root = SquareRoot(Half); // y
    const double R = A < Root ? A : Root; // |x|, or y
    const double X2 = XD * XD;
    const double T = X2 < Half ? X2 : Half; // y^2, or x^2
    const double T2 = T * T;
    const double T4 = T2 * T2;
    const double Q03 = (AcosQ0 + AcosQ1 * T) + T2 * (AcosQ2 + AcosQ3 * T);
    const double Q47 = (AcosQ4 + AcosQ5 * T) + T2 * (AcosQ6 + AcosQ7 * T);
    const double Q = Q03 + T4 * Q47;
    return Case.Hi + (Case.S * R) * (1.0 + T * Q);
}

// acos(x) for |x| < 1 from 128-bit fixed point: atan2(sqrt(1 - x^2), |x|), less than pi for
// x < 0. 1 - x^2 is exact in units of 2^-124 for |x| >= 2^-27; its square root comes from a
// Newton inverse square root (three steps from a double) times itself, within 2^-120 of itself,
// and it and |x| are put in units of 2^-120, where the larger lies in [2^119.5, 2^120]. The
// arc tangent of the smaller over the larger, less than pi/2 where the root is the larger, errs
// by 2^-118; with the root's error and the last place of 2^-120, below 2^-117 absolute, 2^-105
// of the least result (2^-11.5, for x just below 1).
QVL_BUILTIN_COLD float AcosAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const bool Negative = (Bits >> 31) != 0u;
    const uint32_t Magnitude = Bits & 0x7FFFFFFFu;
    if (Magnitude == 0x3F800000u) {
        // acos(1) = +0 exactly; acos(-1) = pi, and the double nearest pi lies within 2^-52 of
        // it, far closer than any float or midpoint.
        // One conversion of the chosen double: a conversion of pi written in both arms of the
        // choice can be evaluated for x = 1 too, raising inexact for an exact result.
        return static_cast<float>(Negative ? AcosCases[3].Hi : 0.0);
    }
    if (Magnitude < 0x32000000u) {
        // |x| < 2^-27: acos x lies within 2^-27 of pi/2, and no float or midpoint lies within
        // 2^-25.9 of pi/2, so it rounds like pi/2 and like the double nearest it.
        return static_cast<float>(AtanHalfPiHi);
    }
    const int Biased = static_cast<int>(Magnitude >> 23);
    const uint64_t Significand = (Magnitude & 0x7FFFFFu) | 0x800000u;
    // |x| = Significand 2^(Biased - 150); x^2 2^124 = Significand^2 2^(2 Biased - 176), an
    // integer below 2^124.
    const U128 Square = ShiftLeft(Make(0, Significand * Significand), 2 * Biased - 176);
    const U128 W = Sub(Make(1ull << 60, 0), Square); // (1 - x^2) 2^124, above 2^100
    // W 2^Shift = d 2^128 with d in [1/4, 1), an even shift: sqrt(1 - x^2) = sqrt(d) 2^(2 -
    // Shift/2). R = r 2^125 with r ~ 1/sqrt(d) in (1, 2]; each step r (3 - d r^2)/2.
    const int Shift = LeadingZeros(W) & ~1;
    const U128 D = ShiftLeft(W, Shift);
    const double Estimate = 1.0 / SquareRoot(TopBits(D.Hi) * 0x1p-64);
    U128 R = ShiftLeft(Make(0, LargeInteger(Estimate * 0x1p61)), 64);
    for (int Step = 0; Step < 3; ++Step) {
        const U128 DR2 = MultiplyHigh(D, MultiplyHigh(R, R));            // d r^2 2^122
        const U128 Factor = Sub(Make(3ull << 61, 0), ShiftLeft(DR2, 3)); // (3 - d r^2) 2^125
        R = ShiftLeft(MultiplyHigh(R, Factor), 2);                       // r 2^125
    }
    // sqrt(d) 2^125 = d r 2^125, then sqrt(1 - x^2) in units of 2^-120.
    const U128 Root = ShiftRightSigned(MultiplyHigh(D, R), 3 + Shift / 2);
    const U128 Abs = ShiftLeft(Make(0, Significand), Biased - 30); // |x| 2^120
    const double AD = static_cast<double>(BitsFloat(Magnitude));
    const double RootD = SquareRoot((1.0 - AD) * (1.0 + AD));
    U128 Z; // acos |x| 2^126
    if (!Less(Abs, Root)) {
        Z = AtanRatioFixed(Root, Abs, AtanIndex(RootD / AD));
    } else {
        Z = Sub(AtanHalfPiFixed, AtanRatioFixed(Abs, Root, AtanIndex(AD / RootD)));
    }
    if (Negative) {
        Z = Sub(AcosPiFixed, Z);
    }
    return Finish(Z, -126, false);
}

// |x| < 2^-27, |x| > 1, infinities and NaNs.
QVL_BUILTIN_COLD float AcosEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Magnitude > 0x3F800000u) {
        return InvalidResult(); // |x| > 1, infinities included
    }
    // |x| < 2^-27: acos x lies within 2^-27 of pi/2, and no float or midpoint lies within
    // 2^-25.9 of pi/2, so it rounds like pi/2 and like the double nearest it. (The fast path's
    // powers of x^2 would underflow below 2^-64.)
    return static_cast<float>(AtanHalfPiHi);
}

QVL_BUILTIN_INLINE float Acos(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    // 2^-27 <= |x| <= 1 on the fast path, whose results are +0 (x = 1) or normal floats of at
    // least 2^-11.5.
    if (Magnitude - 0x32000000u > 0x3F800000u - 0x32000000u) {
        return AcosEdge(X);
    }
    const double Y = AcosApproximation(X);
    // 2^-37.9 relative is below 36000 units of Y's last place. x = 1's exact +0 is rejected,
    // and the accurate path returns it.
    if (ClearOfBoundaries(Y, 65536)) {
        return static_cast<float>(Y);
    }
    return AcosAccurate(X);
}

// ---------------------------------------------------------------------------------------------
// sin, cos, tan
// ---------------------------------------------------------------------------------------------
//
// All three rest on one reduction: t = x 128/pi = k + u with k the nearest integer, so
// |u| <= 1/2, and j = k mod 256; then x = 2 pi n + j pi/128 + b with b = u pi/128, and
//     sin x = sin(j pi/128) cos b + cos(j pi/128) sin b,
// cos x the same with j + 64 for j, tan x their quotient. The fast paths reduce x itself (the
// formulas hold for either sign); the accurate path reduces |x| and puts the sign back at the
// end (sine and tangent are odd, cosine even). Near a multiple of pi/2, where the result (or,
// for the tangent, the cosine) is small, it is sin b times one: its relative error is that of
// u, which is why the reduction must keep u's relative error small however near x comes to such
// a multiple. Over every float in the fast paths' range, |u| >= 2^-23.8 wherever j is a multiple
// of 64 (measured with the accurate reduction over all 2^31 magnitudes: the nearest approach is
// 0x1.f37c8ap+95, within 2^-29.2 of a multiple of pi/2), and the bounds below use that. An
// operation rounded in a directed mode errs by up to a unit in the last place, 2^-52 relative,
// and the bounds count that, not the half unit of rounding to nearest.

// The fast paths' reduction: j and u of x itself, so that a negative x needs no step of its own.
struct TrigReduction {
    uint32_t J;
    double U;
};

// 2^-12 <= |x| < 2^18: t = x C1 + x C2 + x C3 (128/pi in three parts). x C1 and x C2 are exact
// (29-bit constants, 24-bit x), and so is x C1 - k for the nearest integer k (both are
// multiples of x C1's last place, and the difference, below 1, needs at most 53 bits of them;
// for |x| < 2^-7 only k = 0 is nearest). x C2 is added with one rounding, x C3 (below 2^-35) with
// another: u errs by at most 2^-52 of |u| twice, plus 2^-87 for x C3's rounding and 128/pi's
// rest (2^-109 |x|). That is below 2^-50.9 of |u| where |u| >= 2^-23.8, and 2^-52 absolute
// everywhere.
//
// k is x C1 rounded to an integer by the usual shift, two additions that round in the caller's
// mode. x C1 lies within 2^-6 of t (128/pi - C1 is below 2^-24), so rounding to nearest, k is
// the nearest integer or next to it with |u| barely above 1/2; rounding in another mode, it is
// the integer on one side of x C1, and u may come near 1 or -1. There the table's entry next to
// a zero of the result would cancel with sin b, so u beyond 1/2 (u^2 > 1/4) takes k one step
// further, and u is formed again from the new k (x C1 - k exact again).
inline TrigReduction TrigReduceMedium(float X)
{
    const double XD = static_cast<double>(X);
    const double Shifter = 0x1.8p52;
    const double T1 = XD * TrigC1, T2 = XD * TrigC2, T3 = XD * TrigC3;
    const double Shifted = T1 + Shifter;
    double KD = Shifted - Shifter;
    TrigReduction R;
    R.J = static_cast<uint32_t>(DoubleBits(Shifted)); // k in the low bits, two's complement
    R.U = ((T1 - KD) + T2) + T3;
    if (R.U * R.U > 0.25) {
        const bool Up = R.U > 0.0;
        KD = Up ? KD + 1.0 : KD - 1.0;
        R.J = Up ? R.J + 1u : R.J - 1u;
        R.U = ((T1 - KD) + T2) + T3;
    }
    return R;
}

// |x| >= 2^18, |x| = m 2^(E - 150): the product of m with two words of the window of 128/pi
// bits for E, modulo 2^128, is t 2^120 modulo 2^128 (the third word and the bits below would
// add less than 2^-96 to t). Its top byte rounded to nearest (half added below it) is k mod
// 256; the 120 bits below, shifted up to the top and read as a signed number, are u 2^128 with
// |u| <= 1/2. u is converted in two exact parts, its top 52 bits with the sign and the next 52,
// with one rounding, 2^-52 of u, besides the truncations (2^-96 of t). For a negative x, j and
// u change sign.
inline TrigReduction TrigReduceLarge(uint32_t Bits)
{
    const uint64_t M = (Bits & 0x7FFFFFu) | 0x800000u;
    const uint64_t *W = TrigWindows[((Bits >> 23) & 0xFFu) - TrigWindowFirst];
    const U128 Low = Multiply64(M, W[1]);
    const uint64_t High = M * W[0] + Low.Hi; // t 2^120 mod 2^128, the top word
    const uint64_t Hi = (High << 8) | (Low.Lo >> 56), Lo = Low.Lo << 8; // u 2^128
    // The top 52 bits with the sign, between -2^51 and 2^51, exactly as a double: added below
    // the bits of 1.5 2^52, which is then taken away (two's complement in the low bits).
    const uint64_t Top = static_cast<uint64_t>(static_cast<int64_t>(Hi) >> 12);
    const uint64_t Rest = ((Hi & 0xFFFu) << 40) | (Lo >> 24);
    const double TopD = BitsDouble(0x4338000000000000ull + Top) - 0x1.8p52;
    const double U = TopD * 0x1p-52 + SmallInteger(Rest) * 0x1p-104;
    // Negated for a negative x, without a branch (the sign is as likely one way as the other).
    const uint64_t XNegative = 0u - static_cast<uint64_t>(Bits >> 31);
    const uint32_t J = static_cast<uint32_t>((High + (1ull << 55)) >> 56);
    TrigReduction R;
    R.J = static_cast<uint32_t>((J ^ XNegative) - XNegative);
    R.U = BitsDouble(DoubleBits(U) ^ (XNegative << 63));
    return R;
}

// sin b and cos b - 1 from u, and their combination with the table.
struct TrigParts {
    double SinB, CosBMinus1;
};

// sin(u pi/128) = u q(u^2), within 2^-54.5 relative; cos(u pi/128) - 1 = u^2 p(u^2), within
// 2^-50.6 absolute (the generator measures both). The evaluation adds two roundings, 2^-51, to
// sin b (the second half is below 2^-15 of the first) and 2^-59 of one to cos b - 1.
inline TrigParts TrigPolynomials(double U)
{
    // The sine in halves evaluated side by side: its first term u S0 dominates.
    const double V = U * U;
    TrigParts P;
    P.SinB = U * TrigS0 + (U * V) * (TrigS1 + V * TrigS2);
    P.CosBMinus1 = V * (TrigK0 + V * TrigK1);
    return P;
}

// sin(j pi/128 + b) = (S + C sin b) + S (cos b - 1), S and C the table's sine and cosine of
// j pi/128. Where S is 0 (j = 0 or 128), C is +-1 and the result is +-sin b with no rounding
// at all: within 2^-54.5 + 2^-51 + u's 2^-50.9, below 2^-49.9. Elsewhere the result s is at
// least sin(pi/256), |S| <= 2 |s| and |C sin b| <= |s|: the table's roundings (2^-53 of S and
// of C), sin b's 2^-50.8, cos b - 1's 2^-50.6 (times S), the two products and the two sums
// (2^-52 each of at most |s|), and u's absolute error (2^-52 times pi/128, against at least
// 2^-6.4) add up to below 2^-48.1 of s. So the sine and the cosine err by less than 2^-48.1
// relative, 30 units of the double's last place.
//
// The cosine of j pi/128 is the sine 64 entries further on, so one table of 320 sines serves
// both, and both loads index it with the same j (one address computation, no pair to scale).
inline double TrigCombine(uint32_t J, const TrigParts &P)
{
    const double *Entry = TrigSinTable + (J & 255u);
    const double S = Entry[0], C = Entry[64];
    return (S + C * P.SinB) + S * P.CosBMinus1;
}

// The accurate path: the reduction with all three words of the window (t to 2^-160), u
// normalised, b = u pi/128, and seven terms of the series of sin b/b and of cos b in 128-bit
// fixed point. The value of a sine or cosine, M 2^Scale with the sign apart.
struct TrigValue {
    U128 M;
    int Scale;
    bool Negative;
};

// A right shift by any count (zero beyond 127).
inline U128 ShiftRight(U128 A, int N)
{
    if (N >= 128) {
        return Make(0, 0);
    }
    if (N >= 64) {
        return Make(0, A.Hi >> (N - 64));
    }
    if (N == 0) {
        return A;
    }
    return Make(A.Hi >> N, (A.Lo >> N) | (A.Hi << (64 - N)));
}

struct TrigAccurateReduction {
    uint32_t J;
    bool BNegative;
    U128 B;    // |b| 2^(133 + Shift), in [2^126, 2^128)
    int Shift; // the leading zeros of |u| 2^192, up to 128
    U128 SinB; // |sin b| 2^(131 + Shift)
    U128 CosB; // cos b 2^126
};

inline TrigAccurateReduction TrigAccurateReduce(uint32_t Magnitude)
{
    const uint64_t M = (Magnitude & 0x7FFFFFu) | 0x800000u;
    const uint64_t *W = TrigWindows[(Magnitude >> 23) - TrigWindowFirst];
    // m W mod 2^192 = t 2^184 mod 2^192, in three words P2 P1 P0.
    const U128 Q0 = Multiply64(M, W[2]), Q1 = Multiply64(M, W[1]);
    const uint64_t P0 = Q0.Lo;
    const uint64_t P1 = Q0.Hi + Q1.Lo;
    const uint64_t P2 = M * W[0] + Q1.Hi + (P1 < Q1.Lo ? 1u : 0u);
    // u 2^192 as a signed number of three words: the fraction shifted to the top.
    uint64_t S2 = (P2 << 8) | (P1 >> 56), S1 = (P1 << 8) | (P0 >> 56), S0 = P0 << 8;
    TrigAccurateReduction R;
    R.BNegative = (S2 >> 63) != 0u;
    R.J = static_cast<uint32_t>((P2 >> 56) + (R.BNegative ? 1u : 0u)) & 255u;
    if (R.BNegative) {
        S0 = ~S0 + 1u;
        S1 = ~S1 + (S0 == 0u ? 1u : 0u);
        S2 = ~S2 + (S0 == 0u && S1 == 0u ? 1u : 0u);
    }
    // |u| 2^192 normalised to 128 bits: |u| = F 2^(-128 - Shift) with F in [2^127, 2^128).
    U128 F = Make(S2, S1);
    int Shift = 0;
    if (S2 == 0u && S1 == 0u) {
        // |u| < 2^-128: b counts as 0 (this happens only away from the multiples of pi/2,
        // where the result needs b to an absolute 2^-120 and no more).
        R.Shift = 128;
        R.B = Make(0, 0);
        R.SinB = Make(0, 0);
        R.CosB = Make(1ull << 62, 0);
        return R;
    }
    Shift = LeadingZeros(F);
    F = ShiftLeft(F, Shift);
    if (Shift != 0 && Shift < 64) {
        F.Lo |= S0 >> (64 - Shift);
    }
    R.Shift = Shift;
    // |b| = F pi/128 2^(-128 - Shift) = B 2^(-133 - Shift).
    R.B = MultiplyHigh(F, TrigPiFixed);
    // v = b^2 2^128 = B^2 2^(-266 - 2 Shift + 128).
    const U128 V = ShiftRight(MultiplyHigh(R.B, R.B), 10 + 2 * Shift);
    // sin b/b = 1 - v/3! + v^2/5! ... and cos b = 1 - v/2! + v^2/4! ..., 2^-126; each partial
    // sum stays positive.
    U128 QS = ExpTaylorFixed[13], QC = ExpTaylorFixed[12];
    for (int N = 5; N >= 0; --N) {
        QS = Sub(ExpTaylorFixed[2 * N + 1], MultiplyHigh(V, QS));
        QC = Sub(ExpTaylorFixed[2 * N], MultiplyHigh(V, QC));
    }
    R.SinB = MultiplyHigh(R.B, QS); // |b| (sin b/b) 2^(133 + Shift + 126 - 128)
    R.CosB = QC;
    return R;
}

// sin(i pi/128) for any i, 2^-126, by the symmetries of the quarter-circle table.
inline U128 TrigSinAt(uint32_t I)
{
    const uint32_t R = I & 63u, Quadrant = (I >> 6) & 3u;
    const U128 S = TrigSinFixed[(Quadrant & 1u) != 0u ? 64u - R : R];
    return Quadrant >= 2u ? Negate(S) : S;
}

// sin(i pi/128 + b), for i = j (the sine) or j + 64 (the cosine). Where i is a multiple of 128
// it is +-sin b, kept to its full relative precision (2^-120: u is within 2^-160 + 2^-192 of
// itself and at least 2^-23.8, the series' rest is 2^-125, the products lose 2^-126 each).
// Elsewhere the value is at least sin(pi/256) and the fixed-point sum errs by less than 2^-122
// absolute.
inline TrigValue TrigAccurateAt(const TrigAccurateReduction &R, uint32_t I)
{
    TrigValue Out;
    if ((I & 127u) == 0u) {
        Out.M = R.SinB;
        Out.Scale = -131 - R.Shift;
        Out.Negative = R.BNegative != ((I & 128u) != 0u);
        return Out;
    }
    const U128 S = TrigSinAt(I), C = TrigSinAt(I + 64u);
    U128 SinB = ShiftRight(R.SinB, 5 + R.Shift); // |sin b| 2^126
    if (R.BNegative) {
        SinB = Negate(SinB);
    }
    // S cos b + C sin b, 2^-124 (each product floor(x y/2^128) of two 2^-126 values)
    const U128 Y = Add(MultiplyHighSigned(S, R.CosB), MultiplyHighSigned(C, SinB));
    Out.Negative = IsNegative(Y);
    Out.M = Out.Negative ? Negate(Y) : Y;
    Out.Scale = -124;
    return Out;
}

// The quotient of two values M 2^Scale (tan = sin/cos): the divisor normalised to d in [1/2, 1),
// its reciprocal r = 1/d from a double estimate (2^-51) and three Newton steps (2^-124), and one
// product: within 2^-120 of the quotient.
inline TrigValue TrigDivide(TrigValue N, TrigValue D)
{
    const int DShift = LeadingZeros(D.M), NShift = LeadingZeros(N.M);
    const U128 DN = ShiftLeft(D.M, DShift), NN = ShiftLeft(N.M, NShift);
    // 2d in [1, 2) from its top 53 bits (exact), its reciprocal rounded in the caller's mode,
    // and that times 2^127, r 2^126, read from the double's bits.
    const double Estimate =
        1.0 / BitsDouble(0x3FF0000000000000ull | ((DN.Hi >> 11) & 0xFFFFFFFFFFFFFull));
    const uint64_t EBits = DoubleBits(Estimate);
    const int EExponent = static_cast<int>(EBits >> 52) - 1023; // -1, or 0 for exactly 1
    U128 R = Make(((EBits & 0xFFFFFFFFFFFFFull) | (1ull << 52)) << (11 + EExponent), 0);
    for (int Step = 0; Step < 3; ++Step) {
        const U128 Error = Sub(Make(1ull << 63, 0), MultiplyHigh(DN, R)); // 2 - d r, 2^-126
        R = ShiftLeft(MultiplyHigh(R, Error), 2);
    }
    // n = NN 2^(N.Scale - NShift) and d = DN 2^(D.Scale - DShift): n/d = NN R 2^(N.Scale - NShift
    // - D.Scale + DShift - 254), and the product's high half is NN R 2^-128.
    TrigValue Q;
    Q.M = MultiplyHigh(NN, R);
    Q.Scale = N.Scale - NShift - D.Scale + DShift - 126;
    Q.Negative = N.Negative != D.Negative;
    return Q;
}

// sin(+-0) = +-0 exactly; tiny arguments, infinities and NaNs.
QVL_BUILTIN_COLD float SinEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X; // a quiet NaN; invalid for a signalling one
    }
    if (Magnitude == 0x7F800000u) {
        return InvalidResult();
    }
    // |x| < 2^-12: sin x lies strictly between x (1 - 2^-26.5) and x, where no float and no
    // midpoint lies (the nearest below x is 2^-25 of it away), and so does x (1 - 2^-26), a
    // product exact in double: it rounds like sin x, with the same flags.
    return static_cast<float>(static_cast<double>(X) * (1.0 - 0x1p-26));
}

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

QVL_BUILTIN_COLD float TanEdge(float X)
{
    const uint32_t Magnitude = FloatBits(X) & 0x7FFFFFFFu;
    if (Magnitude > 0x7F800000u) {
        return X + X;
    }
    if (Magnitude == 0x7F800000u) {
        return InvalidResult();
    }
    // |x| < 2^-12: tan x lies strictly between x and x (1 + 2^-25.5), short of the midpoint
    // above x (at least 2^-25 of it away), and so does x (1 + 2^-26), exact in double.
    return static_cast<float>(static_cast<double>(X) * (1.0 + 0x1p-26));
}

// Whether 2^-12 <= |x| < inf, the fast paths' range (all of whose results are normal floats).
inline bool TrigFastRange(uint32_t Magnitude)
{
    return Magnitude - 0x39800000u < 0x7F800000u - 0x39800000u;
}

QVL_BUILTIN_COLD float SinAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const TrigAccurateReduction R = TrigAccurateReduce(Bits & 0x7FFFFFFFu);
    const TrigValue V = TrigAccurateAt(R, R.J);
    return Finish(V.M, V.Scale, V.Negative != ((Bits >> 31) != 0u));
}

QVL_BUILTIN_COLD float CosAccurate(float X)
{
    const TrigAccurateReduction R = TrigAccurateReduce(FloatBits(X) & 0x7FFFFFFFu);
    const TrigValue V = TrigAccurateAt(R, R.J + 64u);
    return Finish(V.M, V.Scale, V.Negative);
}

QVL_BUILTIN_COLD float TanAccurate(float X)
{
    const uint32_t Bits = FloatBits(X);
    const TrigAccurateReduction R = TrigAccurateReduce(Bits & 0x7FFFFFFFu);
    const TrigValue Q = TrigDivide(TrigAccurateAt(R, R.J), TrigAccurateAt(R, R.J + 64u));
    return Finish(Q.M, Q.Scale, Q.Negative != ((Bits >> 31) != 0u));
}

// Whether 2^-12 <= |x| < 2^18, the medium range, which the first test keeps on the shortest path
// (the float's bits doubled lose the sign).
inline bool TrigMediumRange(uint32_t Bits)
{
    return Bits * 2u - 0x39800000u * 2u < (0x48800000u - 0x39800000u) * 2u;
}

QVL_BUILTIN_INLINE float Sin(float X)
{
    const uint32_t Bits = FloatBits(X), Magnitude = Bits & 0x7FFFFFFFu;
    TrigReduction R;
    if (TrigMediumRange(Bits)) {
        R = TrigReduceMedium(X);
    } else if (TrigFastRange(Magnitude)) {
        R = TrigReduceLarge(Bits);
    } else {
        return SinEdge(X);
    }
    const double Y = TrigCombine(R.J, TrigPolynomials(R.U));
    // 2^-48.1 relative is below 30 units of Y's last place.
    if (ClearOfBoundaries(Y, 64)) {
        return static_cast<float>(Y);
    }
    return SinAccurate(X);
}

QVL_BUILTIN_INLINE float Cos(float X)
{
    const uint32_t Bits = FloatBits(X), Magnitude = Bits & 0x7FFFFFFFu;
    TrigReduction R;
    if (TrigMediumRange(Bits)) {
        R = TrigReduceMedium(X);
    } else if (TrigFastRange(Magnitude)) {
        R = TrigReduceLarge(Bits);
    } else {
        return CosEdge(X);
    }
    const double Y = TrigCombine(R.J + 64u, TrigPolynomials(R.U));
    if (ClearOfBoundaries(Y, 64)) {
        return static_cast<float>(Y);
    }
    return CosAccurate(X);
}

// tan = sin/cos from the fast sine and cosine: 2^-48.1 each and the division's rounding, below
// 2^-47.1, which is 61 units.
QVL_BUILTIN_INLINE float Tan(float X)
{
    const uint32_t Bits = FloatBits(X), Magnitude = Bits & 0x7FFFFFFFu;
    TrigReduction R;
    if (TrigMediumRange(Bits)) {
        R = TrigReduceMedium(X);
    } else if (TrigFastRange(Magnitude)) {
        R = TrigReduceLarge(Bits);
    } else {
        return TanEdge(X);
    }
    const TrigParts P = TrigPolynomials(R.U);
    const double Y = TrigCombine(R.J, P) / TrigCombine(R.J + 64u, P);
    if (ClearOfBoundaries(Y, 128)) {
        return static_cast<float>(Y);
    }
    return TanAccurate(X);
}

// The sine and the cosine of one angle from one reduction: the same two results as Sin and
// Cos, bit for bit, with the union of their flags.
QVL_BUILTIN_INLINE void SinCos(float X, float &SinX, float &CosX)
{
    const uint32_t Bits = FloatBits(X), Magnitude = Bits & 0x7FFFFFFFu;
    TrigReduction R;
    if (TrigMediumRange(Bits)) {
        R = TrigReduceMedium(X);
    } else if (TrigFastRange(Magnitude)) {
        R = TrigReduceLarge(Bits);
    } else {
        SinX = SinEdge(X);
        CosX = CosEdge(X);
        return;
    }
    const TrigParts P = TrigPolynomials(R.U);
    const double S = TrigCombine(R.J, P), C = TrigCombine(R.J + 64u, P);
    SinX = ClearOfBoundaries(S, 64) ? static_cast<float>(S) : SinAccurate(X);
    CosX = ClearOfBoundaries(C, 64) ? static_cast<float>(C) : CosAccurate(X);
}

} // namespace
} // namespace qvl_builtin

#if defined(__GNUC__) || defined(__clang__)
// The exported functions that inline these start on a cache line (64 bytes): placed elsewhere,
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

#endif
