// What every built-in function shares at its ends: the bits of floats and doubles, exact
// conversions and the square root, the fast paths' rounding test, the edge results that raise their
// flags, and Finish, the accurate paths' last step. Part of the built-in math, which
// builtin-math/builtin-math.h includes once and in order into the library's single translation
// unit: no include guard, and nothing here is installed.

// The square root (an IEEE basic operation) is the processor's instruction: the C library's
// sqrt may set errno and is not called. Where no instruction is known, it is computed from the
// bits (IntegerSquareRoot); QVL_BUILTIN_SQRT_PORTABLE (a test build's option) forces that path.
#include <float.h>
#if defined(QVL_BUILTIN_SQRT_PORTABLE)
#  define QVL_BUILTIN_SQRT_INTEGER 1
#elif defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#  include <emmintrin.h>
#  define QVL_BUILTIN_SQRT_SSE2 1
#elif defined(__aarch64__) || defined(_M_ARM64)
#  include <arm_neon.h>
#  define QVL_BUILTIN_SQRT_NEON 1
#elif (defined(__GNUC__) || defined(__clang__)) && \
    ((defined(__riscv) && defined(__riscv_d)) || defined(__powerpc64__) || defined(__wasm__))
#  define QVL_BUILTIN_SQRT_ASM 1
#elif (defined(__GNUC__) || defined(__clang__)) &&                                          \
    ((defined(__arm__) && defined(__ARM_FP) && (__ARM_FP & 8) != 0) ||                      \
     (defined(__loongarch__) && defined(__loongarch_double_float)) || defined(__s390x__) || \
     (defined(__mips__) && defined(__mips_hard_float) && !defined(__mips_single_float) &&   \
      __mips >= 2))
// Processors whose double square root instruction the compiler's builtin becomes (with
// -fno-math-errno, at every optimisation level): Arm's VFP with doubles (vsqrt.f64), LoongArch
// (fsqrt.d), z/Architecture (sqdbr), MIPS from its second ISA (sqrt.d).
#  define QVL_BUILTIN_SQRT_BUILTIN 1
#elif DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024 && DBL_MIN_EXP == -1021 && FLT_RADIX == 2 && \
    (!defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1)
// Any other processor with IEEE binary64 doubles, whatever its instructions, as long as double
// arithmetic rounds to double (not x87's wider registers).
#  define QVL_BUILTIN_SQRT_INTEGER 1
#endif

// The minimum and maximum instructions (Smaller, Larger), whichever square root the build takes.
#if defined(__SSE2__) && defined(__clang__)
#  include <emmintrin.h>
#endif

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

#if defined(QVL_BUILTIN_SQRT_INTEGER)
// The square root of a double, correctly rounded in the current mode, with the instruction's
// flags, from integer arithmetic: for processors with no known square root instruction.
//
// x = M 2^E with M an integer in [2^52, 2^54) and E even (M doubled where E would be odd), so
// sqrt(x) = sqrt(M 2^54) 2^(E/2 - 27). N = M 2^54 lies in [2^106, 2^108); its integer root R =
// floor(sqrt(N)), taken two bits of N at a time, lies in [2^53, 2^54). Q = floor(R/2) is the
// root truncated to 53 bits, in units u = 2^(E/2 - 26); the exact root lies in [Q, Q + 1) u, and
// R's last bit and the remainder N - R^2 tell where: Q itself (both zero), below Q + 1/2 (last
// bit zero), or above it (last bit one: never at Q + 1/2 exactly, since R odd makes R^2 odd and
// N is even). When the root is inexact, Q u + u/4 (below the midpoint) or Q u + 3u/4 (above it)
// lies strictly between the same two doubles as the root and on the same side of their
// midpoint, so in every mode it rounds to the same double: the processor's own addition of the
// two, both exact doubles, rounds it in the caller's mode and raises inexact, and nothing else,
// since the root of a positive double lies in [2^-537, 2^512), far from overflow and underflow,
// and so do u/4 and 3u/4. Some 54 steps of integer arithmetic: correct, not fast.
// Special operands as the instruction: +-0 and +inf are their own roots, a NaN comes back quiet
// (invalid for a signalling one, from the addition that quiets it), and a negative operand, -inf
// included, gives the default NaN with invalid.
inline double IntegerSquareRoot(double X)
{
    const uint64_t Bits = DoubleBits(X);
    if ((Bits & 0x7FFFFFFFFFFFFFFFull) == 0u || Bits == 0x7FF0000000000000ull) {
        return X;
    }
    if ((Bits & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull) {
        return X + X;
    }
    if ((Bits >> 63) != 0u) {
        volatile double Zero = 0.0;
        return Zero / Zero;
    }
    int Biased = static_cast<int>(Bits >> 52);
    uint64_t M = Bits & 0xFFFFFFFFFFFFFull;
    if (Biased == 0) { // subnormal: normalised, its exponent below the least normal one
        while ((M >> 52) == 0u) {
            M <<= 1;
            --Biased;
        }
        ++Biased;
    } else {
        M |= 1ull << 52;
    }
    // x = M 2^(Biased - 1075); 1075 is odd, so the exponent is odd when Biased is even.
    if ((Biased & 1) == 0) {
        M <<= 1;
        --Biased;
    }
    const int Half = (Biased - 1075) / 2; // E/2, exact
    // Two bits of N = M 2^54 at a time from the top: M's 27 pairs, then 27 pairs of zeros.
    // R is the root of the bits taken so far and Rem their excess over R^2, at most 2R: below
    // 2^55, so every step fits in 64 bits.
    uint64_t R = 0u, Rem = 0u;
    for (int Pair = 53; Pair >= 0; --Pair) {
        Rem = (Rem << 2) | (Pair >= 27 ? (M >> (2 * (Pair - 27))) & 3u : 0u);
        const uint64_t Trial = (R << 2) | 1u; // (2R + 1)^2 - (2R)^2
        R <<= 1;
        if (Rem >= Trial) {
            Rem -= Trial;
            R |= 1u;
        }
    }
    const uint64_t Q = R >> 1; // in [2^52, 2^53): its top bit lands on the exponent field
    const double Truncated = BitsDouble((static_cast<uint64_t>(Half + 1048) << 52) + Q);
    if ((R & 1u) == 0u && Rem == 0u) {
        return Truncated; // exact
    }
    // u/4 = 2^(E/2 - 28), or 3u/4 = 1.5 2^(E/2 - 27).
    const double Tail = (R & 1u) == 0u
                            ? BitsDouble(static_cast<uint64_t>(Half + 995) << 52)
                            : BitsDouble((static_cast<uint64_t>(Half + 996) << 52) | (1ull << 51));
    return Truncated + Tail;
}
#endif

// The square root of a double, correctly rounded in the current mode, with the IEEE flags.
inline double SquareRoot(double X)
{
#if defined(QVL_BUILTIN_SQRT_INTEGER)
    return IntegerSquareRoot(X);
#elif defined(QVL_BUILTIN_SQRT_SSE2) && (defined(__GNUC__) || defined(__clang__)) && \
    defined(__AVX__)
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
#elif defined(QVL_BUILTIN_SQRT_ASM) && defined(__riscv)
    double R;
    __asm__("fsqrt.d %0, %1" : "=f"(R) : "f"(X));
    return R;
#elif defined(QVL_BUILTIN_SQRT_ASM) && defined(__powerpc64__)
    double R;
    __asm__("fsqrt %0, %1" : "=d"(R) : "d"(X));
    return R;
#elif defined(QVL_BUILTIN_SQRT_ASM) || defined(QVL_BUILTIN_SQRT_BUILTIN)
    return __builtin_sqrt(X); // f64.sqrt on WebAssembly, which has no errno to set
#else
#  error "the built-in math needs IEEE binary64 doubles, rounded as such"
#endif
}

// A float and a 32-bit integer as a double, exactly. The conversion instructions keep the rest of
// the register they write, and Clang may write one that the caller's last computation still
// holds: a false dependency that makes independent calls wait for one another. Under Clang the
// register is cleared first, as GCC does on its own (written out: Clang drops a cleared register
// whose other lanes are unused).
inline double Widen(float X)
{
#if defined(__clang__) && defined(__SSE2__)
    double D;
    __asm__("xorps %0, %0\n\tcvtss2sd %1, %0" : "=&x"(D) : "x"(X));
    return D;
#else
    return static_cast<double>(X);
#endif
}

inline double Widen(int32_t N)
{
#if defined(__clang__) && defined(__SSE2__)
    double D;
    __asm__("xorps %0, %0\n\tcvtsi2sd %1, %0" : "=&x"(D) : "r"(N));
    return D;
#else
    return static_cast<double>(N);
#endif
}

// A < B ? A : B and A > B ? A : B, for numbers (never a NaN here): under Clang the SSE2
// instructions that compute exactly that, which GCC finds on its own, where Clang targeting
// AVX-512 would compare into a mask register and blend, a longer chain.
inline double Smaller(double A, double B)
{
#if defined(__SSE2__) && defined(__clang__)
    return _mm_cvtsd_f64(_mm_min_sd(_mm_set_sd(A), _mm_set_sd(B)));
#else
    return A < B ? A : B;
#endif
}

inline double Larger(double A, double B)
{
#if defined(__SSE2__) && defined(__clang__)
    return _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(A), _mm_set_sd(B)));
#else
    return A > B ? A : B;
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

// The fast paths' two evaluations, the template argument of each fast path. Separate rounds a
// product and the sum it goes into one after the other, as every processor can: the baseline
// variant. Fused rounds a x b + c once, the fused multiply-add: the FMA variant. Every error bound
// below counts one rounding for each product and one for each sum; a fused multiply-add drops the
// product's, so each bound holds for either evaluation, and the exhaustive check proves each
// variant over every input on its own. Only Mad may differ between the two: every other operation
// of a fast path is the same in both.
struct Separate {
    static QVL_BUILTIN_FORCE_INLINE double Mad(double A, double B, double C) { return A * B + C; }
};

// Which variants are built is the unit's build configuration (src/qvl.cpp): QVL_BUILTIN_FUSED,
// the FMA variant, compiled in (the target's instruction) or, with QVL_BUILTIN_AT_LOAD, beside
// the baseline for the library to pick one when it is loaded (src/scalar.h), the fused one's
// instruction written out, since the rest of the unit is compiled for processors without it.
#if !defined(QVL_BUILTIN_FUSED) || !defined(QVL_BUILTIN_AT_LOAD)
#  error "the build configuration chooses the variants: QVL_BUILTIN_FUSED and QVL_BUILTIN_AT_LOAD"
#endif

#if QVL_BUILTIN_FUSED
struct Fused {
#  if !QVL_BUILTIN_AT_LOAD
    // The target's instruction (vfmadd, fmadd): never a call, -ffp-contract=off or not.
    static QVL_BUILTIN_FORCE_INLINE double Mad(double A, double B, double C)
    {
        return __builtin_fma(A, B, C);
    }
#  else
    // The VEX instruction itself, in a unit compiled for processors without it: C + A B, rounded
    // once. Reached only where the processor has it (FusedSupported).
    static QVL_BUILTIN_FORCE_INLINE double Mad(double A, double B, double C)
    {
#    if defined(__clang__)
        // Registers only: an operand Clang may place in memory makes it follow the statement with
        // an x87 wait under -frounding-math, which costs more than the whole product.
        __asm__("vfmadd231sd %2, %1, %0" : "+x"(C) : "x"(A), "x"(B));
#    else
        __asm__("vfmadd231sd %2, %1, %0" : "+x"(C) : "x"(A), "xm"(B));
#    endif
        return C;
    }
#  endif
};
#endif

#if QVL_BUILTIN_AT_LOAD
// Whether this processor runs the fused variant: FMA and AVX (its VEX encoding) in CPUID, and the
// operating system saving the vector registers' state (OSXSAVE, and XCR0's SSE and AVX bits). Read
// by the library's load-time choice only; it calls nothing and keeps nothing.
inline bool FusedSupported()
{
    uint32_t A, B, C, D;
    __asm__("cpuid" : "=a"(A), "=b"(B), "=c"(C), "=d"(D) : "a"(1u), "c"(0u));
    const uint32_t Needed = (1u << 12) | (1u << 27) | (1u << 28); // FMA, OSXSAVE, AVX
    if ((C & Needed) != Needed) {
        return false;
    }
    uint32_t Low, High;
    __asm__("xgetbv" : "=a"(Low), "=d"(High) : "c"(0u));
    return (Low & 6u) == 6u;
}
#endif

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

} // namespace
} // namespace qvl_builtin
