// The scalar functions. Part of the library's single translation unit, src/qvl-dll.cpp, which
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
