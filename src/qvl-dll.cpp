// QVL - bit-exact single-precision 3-D math, exported with C linkage.
//
// One translation unit, four subsystems in order: scalar functions, vectors, matrices,
// quaternions. Higher functions call the lower exported ones instead of repeating their
// arithmetic, because those calls fix the rounding of the composed result. The library is
// linked with -Bsymbolic-functions and built with -fno-semantic-interposition, so each such
// call reaches this file's definition: a host program defining a QVL_ name of its own cannot
// change what the library computes.
//
// Every operation is rounded to single precision on its own, in the written order; the build
// forbids contraction into fused multiply-add. Nothing here needs the C++ runtime: no
// exceptions, no RTTI, no static objects.

#include "qvl.h"

#include <math.h>

// ============================================================================================
// Scalar functions
// ============================================================================================

// The eight wrappers call the C library once with the argument unchanged and return its result
// unchanged. They are the library's only route to the platform's math functions.

extern "C" QVL_API float QVL_SinF(float Angle) { return sinf(Angle); }
extern "C" QVL_API float QVL_CosF(float Angle) { return cosf(Angle); }
extern "C" QVL_API float QVL_TanF(float Angle) { return tanf(Angle); }
extern "C" QVL_API float QVL_ACosF(float Value) { return acosf(Value); }
extern "C" QVL_API float QVL_ATanF(float Value) { return atanf(Value); }
extern "C" QVL_API float QVL_ExpF(float Value) { return expf(Value); }
extern "C" QVL_API float QVL_LogF(float Value) { return logf(Value); }
extern "C" QVL_API float QVL_SquareRootF(float Value) { return sqrtf(Value); }

extern "C" QVL_API float QVL_RSquareRootF(float Value)
{
    // The root is rounded first, then divided into one: not the nearest float to 1/sqrt(x)
    // for every x (7 gives one unit in the last place above it), but the same everywhere.
    return 1.0f / QVL_SquareRootF(Value);
}

extern "C" QVL_API float QVL_ToRadians(float Degrees)
{
    // The float nearest pi/180 (0.0174532924f, bits 0x3C8EFA35), written exactly.
    const float DegreesToRadians = 0x1.1df46ap-6f;
    return Degrees * DegreesToRadians;
}

extern "C" QVL_API float QVL_Power(float Base, int32_t Exponent)
{
    float Result = 1.0f;
    // A negative exponent raises the rounded reciprocal, it does not invert the power.
    float Multiplier = (Exponent >= 0) ? Base : 1.0f / Base;
    // The magnitude is taken as unsigned so that INT32_MIN (magnitude 2^31) is well defined.
    uint32_t N = (Exponent >= 0) ? static_cast<uint32_t>(Exponent)
                                 : 0u - static_cast<uint32_t>(Exponent);
    while (N != 0u) {
        if ((N & 1u) != 0u) {
            Result = Result * Multiplier;
        }
        Multiplier = Multiplier * Multiplier;
        N >>= 1;
    }
    return Result;
}

extern "C" QVL_API float QVL_PowerF(float Base, float Exponent)
{
    // No special cases: a negative Base has a NaN logarithm, so the result is NaN.
    return expf(logf(Base) * Exponent);
}

extern "C" QVL_API float QVL_Lerp(float A, float Time, float B)
{
    // (1 - t)a + tb rather than a + t(b - a): it gives exactly A at 0 and B at 1 for finite
    // operands, and the two forms differ in the last place for many inputs.
    const float U = 1.0f - Time;
    const float P = U * A;
    const float Q = Time * B;
    return P + Q;
}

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
