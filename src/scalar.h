// The scalar functions. Part of the library's single translation unit, src/qvl.cpp, which
// includes each of its files once and in order: no include guard, and nothing here is installed.

// ============================================================================================
// SECTION: Scalar functions
// ============================================================================================
// Plain floats in and out: the same code on every target, defined directly.

// QVL_SinF, QVL_CosF, QVL_TanF, QVL_ACosF, QVL_ATanF, QVL_ExpF, QVL_LogF, QVL_SquareRootF -
// the C library's functions. Each calls its function once with the argument unchanged and
// returns its result unchanged: they are the library's only route to the platform's math.
// Built with QVL_BUILTIN_MATH, all seven (and the exponential and logarithm in QVL_PowerF) are
// the library's own, correctly rounded in every rounding mode (builtin-math/).
//
// Every function that calls the math reaches it through a type, QvlMath. With the built-in math
// it is BuiltinMath, the seven functions and SinCos with their fast paths inline, in one of its
// two evaluations (BuiltinMath of Separate, the baseline, or of Fused, the FMA variant), which
// give the same bits by construction and are each proven over every input. Without it, it is
// PlatformMath, the exports as a caller would call them: the four that the builders call (Sin,
// Cos, Tan, ACos) and SinCos, their two calls; the exports themselves and QVL_PowerF call the C
// library directly. Where the library picks the evaluation when it is loaded
// (QVL_BUILTIN_AT_LOAD), the functions that call the math are templates over it (QVL_MATH_EXPORT
// and QVL_MATH_FUNCTION, below), compiled once for each.
#if defined(QVL_BUILTIN_MATH)
#  include "builtin-math/builtin-math.h"

template <class Evaluation> struct BuiltinMath {
    static QVL_BUILTIN_ALWAYS_INLINE float Sin(float X) { return qvl_builtin::Sin<Evaluation>(X); }
    static QVL_BUILTIN_ALWAYS_INLINE float Cos(float X) { return qvl_builtin::Cos<Evaluation>(X); }
    static QVL_BUILTIN_ALWAYS_INLINE float Tan(float X) { return qvl_builtin::Tan<Evaluation>(X); }
    static QVL_BUILTIN_ALWAYS_INLINE float ACos(float X)
    {
        return qvl_builtin::Acos<Evaluation>(X);
    }
    static QVL_BUILTIN_ALWAYS_INLINE float ATan(float X)
    {
        return qvl_builtin::Atan<Evaluation>(X);
    }
    static QVL_BUILTIN_ALWAYS_INLINE float Exp(float X) { return qvl_builtin::Exp<Evaluation>(X); }
    static QVL_BUILTIN_ALWAYS_INLINE float Log(float X) { return qvl_builtin::Log<Evaluation>(X); }
    // One reduction serves the two: the same results, bit for bit, and the same flags as the two
    // calls.
    static QVL_BUILTIN_ALWAYS_INLINE void SinCos(float X, float &Sine, float &Cosine)
    {
        qvl_builtin::SinCos<Evaluation>(X, Sine, Cosine);
    }
};

#  if !QVL_BUILTIN_AT_LOAD
#    if QVL_BUILTIN_FUSED
typedef BuiltinMath<qvl_builtin::Fused> QvlMath;
#    else
typedef BuiltinMath<qvl_builtin::Separate> QvlMath;
#    endif
#  endif
#else
struct PlatformMath {
    static float Sin(float X) { return QVL_SinF(X); }
    static float Cos(float X) { return QVL_CosF(X); }
    static float Tan(float X) { return QVL_TanF(X); }
    static float ACos(float X) { return QVL_ACosF(X); }
    // The two calls.
    static void SinCos(float X, float &Sine, float &Cosine)
    {
        Sine = QVL_SinF(X);
        Cosine = QVL_CosF(X);
    }
};
typedef PlatformMath QvlMath;
#endif

#if defined(QVL_BUILTIN_MATH) && QVL_BUILTIN_AT_LOAD
#  if defined(__clang__)
#    define QVL_VARIANT_ATTRIBUTES __attribute__((visibility("hidden"), no_sanitize("function")))
#  else
#    define QVL_VARIANT_ATTRIBUTES __attribute__((visibility("hidden")))
#  endif
// An export that calls the math, written as a template over QvlMath and compiled once for each
// evaluation. Its name is an indirect function: the dynamic loader runs the resolver once, while
// it loads the library and before any call can be made, and binds the name to the variant the
// processor runs (FMA and AVX, and the operating system's support of them). The resolver reads
// the processor and calls nothing; the library stores nothing, every caller and every thread sees
// the one choice, and no symbol but the export leaves the library.
#  define QVL_MATH_VARIANTS(Type, Name, Parameters)                                              \
    template <class QvlMath> QVL_VARIANT_ATTRIBUTES Type Name##_Variant Parameters;              \
    extern "C" QVL_VARIANT_ATTRIBUTES decltype(&Name) Name##_Resolve()                           \
    {                                                                                            \
      /* the register-level definition is the export's calling convention (export.h) */          \
      return reinterpret_cast<decltype(&Name)>(reinterpret_cast<void (*)()>(                     \
          qvl_builtin::FusedSupported() ? &Name##_Variant<BuiltinMath<qvl_builtin::Fused>>       \
                                        : &Name##_Variant<BuiltinMath<qvl_builtin::Separate>>)); \
    }                                                                                            \
    extern "C" QVL_API decltype(Name) Name __attribute__((ifunc(#Name "_Resolve")));             \
    template <class QvlMath> QVL_VARIANT_ATTRIBUTES Type Name##_Variant Parameters
#  if QVL_SYSV_REGISTERS
#    define QVL_MATH_EXPORT(Result, Name, Parameters) \
      QVL_MATH_VARIANTS(abi::Registers<Result>::Type, Name, Parameters)
#  else
#    define QVL_MATH_EXPORT(Result, Name, Parameters) QVL_MATH_VARIANTS(Result, Name, Parameters)
#  endif
#  define QVL_MATH_FUNCTION(Result, Name, Parameters) QVL_MATH_VARIANTS(Result, Name, Parameters)

// The seven functions of each variant by name: the resolvers' two choices, and what the checker
// (tests/builtin-math) calls to test each variant on its own, whichever this processor would
// get. Each starts on a cache line (64 bytes): placed elsewhere, its fast path straddles one more
// fetch window and costs about a cycle more per call.
#  define QVL_MATH_ENTRY(Variant, Evaluation, Name, Function)              \
    extern "C" QVL_VARIANT_ATTRIBUTES                                      \
        __attribute__((aligned(64))) float qvl_##Variant##_##Name(float X) \
    {                                                                      \
      return BuiltinMath<qvl_builtin::Evaluation>::Function(X);            \
    }
#  define QVL_MATH_ENTRIES(Name, Function)                                           \
    QVL_MATH_ENTRY(baseline, Separate, Name, Function)                               \
    QVL_MATH_ENTRY(fma, Fused, Name, Function)                                       \
    extern "C" QVL_VARIANT_ATTRIBUTES decltype(&QVL_##Name) QVL_##Name##_Resolve()   \
    {                                                                                \
      return qvl_builtin::FusedSupported() ? &qvl_fma_##Name : &qvl_baseline_##Name; \
    }                                                                                \
    extern "C" QVL_API decltype(QVL_##Name) QVL_##Name                               \
        __attribute__((ifunc("QVL_" #Name "_Resolve")));
QVL_MATH_ENTRIES(SinF, Sin)
QVL_MATH_ENTRIES(CosF, Cos)
QVL_MATH_ENTRIES(TanF, Tan)
QVL_MATH_ENTRIES(ACosF, ACos)
QVL_MATH_ENTRIES(ATanF, ATan)
QVL_MATH_ENTRIES(ExpF, Exp)
QVL_MATH_ENTRIES(LogF, Log)
#else
#  define QVL_MATH_EXPORT(Result, Name, Parameters) QVL_EXPORT(Result, Name, Parameters)
#  define QVL_MATH_FUNCTION(Result, Name, Parameters) extern "C" QVL_API Result Name Parameters
#  if defined(QVL_BUILTIN_MATH)
#    if defined(__GNUC__) || defined(__clang__)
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
#    endif
extern "C" QVL_API float QVL_SinF(float Angle) { return QvlMath::Sin(Angle); }
extern "C" QVL_API float QVL_CosF(float Angle) { return QvlMath::Cos(Angle); }
extern "C" QVL_API float QVL_TanF(float Angle) { return QvlMath::Tan(Angle); }
extern "C" QVL_API float QVL_ACosF(float Value) { return QvlMath::ACos(Value); }
extern "C" QVL_API float QVL_ATanF(float Value) { return QvlMath::ATan(Value); }
extern "C" QVL_API float QVL_ExpF(float Value) { return QvlMath::Exp(Value); }
extern "C" QVL_API float QVL_LogF(float Value) { return QvlMath::Log(Value); }
#  else
extern "C" QVL_API float QVL_SinF(float Angle) { return sinf(Angle); }
extern "C" QVL_API float QVL_CosF(float Angle) { return cosf(Angle); }
extern "C" QVL_API float QVL_TanF(float Angle) { return tanf(Angle); }
extern "C" QVL_API float QVL_ACosF(float Value) { return acosf(Value); }
extern "C" QVL_API float QVL_ATanF(float Value) { return atanf(Value); }
extern "C" QVL_API float QVL_ExpF(float Value) { return expf(Value); }
extern "C" QVL_API float QVL_LogF(float Value) { return logf(Value); }
#  endif
#endif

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
#if defined(QVL_BUILTIN_MATH)
QVL_MATH_FUNCTION(float, QVL_PowerF, (float Base, float Exponent))
{
    // No special cases: a negative Base has a NaN logarithm, so the result is NaN.
    return QvlMath::Exp(QvlMath::Log(Base) * Exponent);
}
#else
extern "C" QVL_API float QVL_PowerF(float Base, float Exponent)
{
    // No special cases: a negative Base has a NaN logarithm, so the result is NaN.
    return expf(logf(Base) * Exponent);
}
#endif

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
