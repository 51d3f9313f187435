// An independent model of every QVL function, used to check the library bit for bit.
//
// The model shares nothing with the library: it has its own records (laid out like the public
// ones, so values can be copied between the two as raw words) and computes each function step by
// step in the documented order. Every single-precision sum, difference, product, quotient and
// square root goes through one rounding routine in reference.cpp, so the order and rounding of
// each step is explicit and out of the optimiser's reach.
#ifndef QVL_CONFORMANCE_REFERENCE_H
#define QVL_CONFORMANCE_REFERENCE_H

#include <cstdint>

namespace qvlref {

struct Vec2 {
    float X, Y;
};
struct Vec3 {
    float X, Y, Z;
};
struct Vec4 {
    float X, Y, Z, W;
};
struct Quaternion {
    float X, Y, Z, W;
};
struct Mat4 {
    float Columns[4][4];
};
using Bool = int32_t;

// The C library functions the model calls, in the order it calls them (with the library's own
// math, the built-in ones are MPFR's, or the library's where there is no MPFR: reference.cpp). A
// recorder, when set, hears every call with its argument and result; the corpus writer uses it
// to store the platform values that each case depends on.
enum class Platform : uint32_t { Sin = 1, Cos, Tan, ACos, ATan, Exp, Log };
using PlatformRecorder = void (*)(void *Context, Platform Function, float Argument, float Result);
void SetPlatformRecorder(PlatformRecorder Recorder, void *Context);
// Calls the C library function at run time, exactly once, with Argument unchanged.
float CallPlatform(Platform Function, float Argument);
const char *PlatformName(Platform Function);
// Whether the seven functions give MPFR's correctly rounded values, as the library's own math
// defines them (what the corpus of the built-in math must record).
bool CorrectlyRoundedMath();

} // namespace qvlref

// The model's function of each listed function, generated from the list.
#include "model-functions.h"

#endif // QVL_CONFORMANCE_REFERENCE_H
