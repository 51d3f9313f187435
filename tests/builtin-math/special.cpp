// The built-in correctly rounded math (QVL_BUILTIN_MATH) on its special and boundary values: the
// result in each of the four rounding modes and exactly the IEEE flags, from a table written down
// by hand (the values from 300-bit arithmetic, 2000 for the sines of huge arguments), without
// MPFR. Also the control state: no call may leave the rounding mode changed.
//
//   qvl_crmath_special
#include "qvl.h"
#include "qvl_bits.h"

#include <cfenv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const int Flags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;
const int Inexact = FE_INEXACT;
const int Overflow = FE_OVERFLOW | FE_INEXACT;
const int Underflow = FE_UNDERFLOW | FE_INEXACT;
const uint32_t AnyNaN = 0xFFFFFFFFu; // any quiet NaN

struct Case {
    const char *Function; // "exp", "log", "atan", "acos", "sin", "cos", "tan" or "pow"
    uint32_t X, Y;        // arguments (Y: the exponent of pow)
    uint32_t Result[4];   // to nearest, upward, downward, toward zero
    int Raised;           // the same in every mode
};

const Case Cases[] = {
    // exp(+-0) = 1 exactly, no flag; exp(+inf) = +inf and exp(-inf) = +0 exactly.
    {"exp", 0x00000000u, 0, {0x3F800000u, 0x3F800000u, 0x3F800000u, 0x3F800000u}, 0},
    {"exp", 0x80000000u, 0, {0x3F800000u, 0x3F800000u, 0x3F800000u, 0x3F800000u}, 0},
    {"exp", 0x7F800000u, 0, {0x7F800000u, 0x7F800000u, 0x7F800000u, 0x7F800000u}, 0},
    {"exp", 0xFF800000u, 0, {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u}, 0},
    // NaNs: quiet in, quiet out, no flag; signalling in, quiet out, invalid.
    {"exp", 0x7FC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"exp", 0xFFC00001u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"exp", 0x7FA00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    // e, and tiny arguments: 1 + x rounds by the side of 1 it falls on.
    {"exp", 0x3F800000u, 0, {0x402DF854u, 0x402DF855u, 0x402DF854u, 0x402DF854u}, Inexact},
    {"exp", 0x00000001u, 0, {0x3F800000u, 0x3F800001u, 0x3F800000u, 0x3F800000u}, Inexact},
    {"exp", 0x80000001u, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"exp", 0x32FFFFFFu, 0, {0x3F800000u, 0x3F800001u, 0x3F800000u, 0x3F800000u}, Inexact},
    // The largest argument with a finite result (2^-17 below FLT_MAX), and the next float up,
    // which overflows in every mode: +inf, or FLT_MAX rounding down or toward zero.
    {"exp", 0x42B17217u, 0, {0x7F7FFF84u, 0x7F7FFF85u, 0x7F7FFF84u, 0x7F7FFF84u}, Inexact},
    {"exp", 0x42B17218u, 0, {0x7F800000u, 0x7F800000u, 0x7F7FFFFFu, 0x7F7FFFFFu}, Overflow},
    {"exp", 0x42C80000u, 0, {0x7F800000u, 0x7F800000u, 0x7F7FFFFFu, 0x7F7FFFFFu}, Overflow},
    // Subnormal results: correctly rounded, with underflow.
    {"exp", 0xC2AF0000u, 0, {0x006CB2BCu, 0x006CB2BCu, 0x006CB2BBu, 0x006CB2BBu}, Underflow},
    // The most negative argument whose exponential is at least 2^-150, then results below it.
    {"exp", 0xC2CFF1B4u, 0, {0x00000001u, 0x00000001u, 0x00000000u, 0x00000000u}, Underflow},
    {"exp", 0xC2CFF1B5u, 0, {0x00000000u, 0x00000001u, 0x00000000u, 0x00000000u}, Underflow},
    {"exp", 0xC2C80000u, 0, {0x0000001Bu, 0x0000001Bu, 0x0000001Au, 0x0000001Au}, Underflow},
    {"exp", 0xC2DC0000u, 0, {0x00000000u, 0x00000001u, 0x00000000u, 0x00000000u}, Underflow},
    {"exp", 0xFF7FFFFFu, 0, {0x00000000u, 0x00000001u, 0x00000000u, 0x00000000u}, Underflow},

    // log(1) = +0 exactly in every mode (never -0); log(+inf) = +inf exactly.
    {"log", 0x3F800000u, 0, {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u}, 0},
    {"log", 0x7F800000u, 0, {0x7F800000u, 0x7F800000u, 0x7F800000u, 0x7F800000u}, 0},
    // log(+-0) = -inf with division by zero; negative numbers and -inf: NaN with invalid.
    {"log", 0x00000000u, 0, {0xFF800000u, 0xFF800000u, 0xFF800000u, 0xFF800000u}, FE_DIVBYZERO},
    {"log", 0x80000000u, 0, {0xFF800000u, 0xFF800000u, 0xFF800000u, 0xFF800000u}, FE_DIVBYZERO},
    {"log", 0xBF800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"log", 0x80000001u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"log", 0xFF800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"log", 0x7FC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"log", 0xFFC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"log", 0x7F800001u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    // ln 2, the float just below 1, the least subnormal and FLT_MAX.
    {"log", 0x40000000u, 0, {0x3F317218u, 0x3F317218u, 0x3F317217u, 0x3F317217u}, Inexact},
    {"log", 0x3F7FFFFFu, 0, {0xB3800000u, 0xB3800000u, 0xB3800001u, 0xB3800000u}, Inexact},
    {"log", 0x00000001u, 0, {0xC2CE8ED0u, 0xC2CE8ECFu, 0xC2CE8ED0u, 0xC2CE8ECFu}, Inexact},
    {"log", 0x7F7FFFFFu, 0, {0x42B17218u, 0x42B17218u, 0x42B17217u, 0x42B17217u}, Inexact},

    // atan(+-0) = +-0 exactly; atan(+-1) = +-pi/4, atan(+-inf) and atan(+-FLT_MAX) = +-pi/2,
    // rounded; tiny arguments round like x less a little, subnormals with underflow.
    {"atan", 0x00000000u, 0, {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u}, 0},
    {"atan", 0x80000000u, 0, {0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u}, 0},
    {"atan", 0x3F800000u, 0, {0x3F490FDBu, 0x3F490FDBu, 0x3F490FDAu, 0x3F490FDAu}, Inexact},
    {"atan", 0xBF800000u, 0, {0xBF490FDBu, 0xBF490FDAu, 0xBF490FDBu, 0xBF490FDAu}, Inexact},
    {"atan", 0x7F800000u, 0, {0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDAu, 0x3FC90FDAu}, Inexact},
    {"atan", 0xFF800000u, 0, {0xBFC90FDBu, 0xBFC90FDAu, 0xBFC90FDBu, 0xBFC90FDAu}, Inexact},
    {"atan", 0x7F7FFFFFu, 0, {0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDAu, 0x3FC90FDAu}, Inexact},
    {"atan", 0x00000001u, 0, {0x00000001u, 0x00000001u, 0x00000000u, 0x00000000u}, Underflow},
    {"atan", 0x80000001u, 0, {0x80000001u, 0x80000000u, 0x80000001u, 0x80000000u}, Underflow},
    {"atan", 0x7FC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"atan", 0xFFA00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},

    // acos(1) = +0 exactly in every mode; acos(-1) = pi and acos(+-0) = pi/2, rounded; beyond
    // [-1, 1], infinities included, NaN with invalid. Subnormals round like pi/2 with no
    // underflow (the result is near 1.57); 1/2 and the float above it sit on either side of the
    // switch between the two halves of the range; the float below 1 has the least result,
    // sqrt(2^-23) nearly.
    {"acos", 0x3F800000u, 0, {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u}, 0},
    {"acos", 0xBF800000u, 0, {0x40490FDBu, 0x40490FDBu, 0x40490FDAu, 0x40490FDAu}, Inexact},
    {"acos", 0x00000000u, 0, {0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDAu, 0x3FC90FDAu}, Inexact},
    {"acos", 0x80000000u, 0, {0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDAu, 0x3FC90FDAu}, Inexact},
    {"acos", 0x00000001u, 0, {0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDAu, 0x3FC90FDAu}, Inexact},
    {"acos", 0x80000001u, 0, {0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDAu, 0x3FC90FDAu}, Inexact},
    {"acos", 0x3F000000u, 0, {0x3F860A92u, 0x3F860A92u, 0x3F860A91u, 0x3F860A91u}, Inexact},
    {"acos", 0xBF000000u, 0, {0x40060A92u, 0x40060A92u, 0x40060A91u, 0x40060A91u}, Inexact},
    {"acos", 0x3F000001u, 0, {0x3F860A91u, 0x3F860A92u, 0x3F860A91u, 0x3F860A91u}, Inexact},
    {"acos", 0x3F7FFFFFu, 0, {0x39B504F3u, 0x39B504F4u, 0x39B504F3u, 0x39B504F3u}, Inexact},
    {"acos", 0xBF7FFFFFu, 0, {0x40490A32u, 0x40490A33u, 0x40490A32u, 0x40490A32u}, Inexact},
    {"acos", 0x3F800001u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"acos", 0xBFC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"acos", 0x7F800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"acos", 0xFF800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"acos", 0x7FC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"acos", 0xFF800001u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    // sin(+-0) = +-0 and tan(+-0) = +-0 exactly, cos(+-0) = 1 exactly; the infinities give NaN
    // with invalid; NaNs pass quiet, a signalling one raising invalid.
    {"sin", 0x00000000u, 0, {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u}, 0},
    {"sin", 0x80000000u, 0, {0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u}, 0},
    {"tan", 0x80000000u, 0, {0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u}, 0},
    {"cos", 0x80000000u, 0, {0x3F800000u, 0x3F800000u, 0x3F800000u, 0x3F800000u}, 0},
    {"sin", 0x7F800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"cos", 0xFF800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"tan", 0x7F800000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"sin", 0xFFC00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, 0},
    {"cos", 0x7FA00000u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"tan", 0xFF800001u, 0, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    // Tiny arguments: sin x lies just inside x and tan x just outside, so the directed modes
    // move off x, toward zero for the sine and away from it for the tangent (subnormals with
    // underflow); cos x lies just below 1. Then both sides of 2^-12, where the fast path starts.
    {"sin", 0x00000001u, 0, {0x00000001u, 0x00000001u, 0x00000000u, 0x00000000u}, Underflow},
    {"sin", 0x80000001u, 0, {0x80000001u, 0x80000000u, 0x80000001u, 0x80000000u}, Underflow},
    {"tan", 0x00000001u, 0, {0x00000001u, 0x00000002u, 0x00000001u, 0x00000001u}, Underflow},
    {"tan", 0x80000001u, 0, {0x80000001u, 0x80000001u, 0x80000002u, 0x80000001u}, Underflow},
    {"cos", 0x00000001u, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"sin", 0x0D800000u, 0, {0x0D800000u, 0x0D800000u, 0x0D7FFFFFu, 0x0D7FFFFFu}, Inexact},
    {"tan", 0x0D800000u, 0, {0x0D800000u, 0x0D800001u, 0x0D800000u, 0x0D800000u}, Inexact},
    {"cos", 0x0D800000u, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"sin", 0x397FFFFFu, 0, {0x397FFFFFu, 0x397FFFFFu, 0x397FFFFEu, 0x397FFFFEu}, Inexact},
    {"sin", 0x39800000u, 0, {0x39800000u, 0x39800000u, 0x397FFFFFu, 0x397FFFFFu}, Inexact},
    {"cos", 0x397FFFFFu, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"cos", 0x39800000u, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"tan", 0x397FFFFFu, 0, {0x397FFFFFu, 0x39800000u, 0x397FFFFFu, 0x397FFFFFu}, Inexact},
    {"tan", 0x39800000u, 0, {0x39800000u, 0x39800001u, 0x39800000u, 0x39800000u}, Inexact},
    // The floats nearest pi, pi/2 and pi/4: their sines and cosines are the small differences
    // to the exact multiples, and tan(pi/4 rounded) lies just above 1.
    {"sin", 0x40490FDBu, 0, {0xB3BBBD2Eu, 0xB3BBBD2Eu, 0xB3BBBD2Fu, 0xB3BBBD2Eu}, Inexact},
    {"cos", 0x40490FDBu, 0, {0xBF800000u, 0xBF7FFFFFu, 0xBF800000u, 0xBF7FFFFFu}, Inexact},
    {"sin", 0x3FC90FDBu, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"cos", 0x3FC90FDBu, 0, {0xB33BBD2Eu, 0xB33BBD2Eu, 0xB33BBD2Fu, 0xB33BBD2Eu}, Inexact},
    {"tan", 0x3FC90FDBu, 0, {0xCBAE8A4Au, 0xCBAE8A4Au, 0xCBAE8A4Bu, 0xCBAE8A4Au}, Inexact},
    {"tan", 0x3F490FDBu, 0, {0x3F800000u, 0x3F800001u, 0x3F800000u, 0x3F800000u}, Inexact},
    // Huge arguments: 0x1.f37c8ap+95, the float nearest a multiple of pi/2 (2^-29.2 from it),
    // and +-FLT_MAX.
    {"sin", 0x6F79BE45u, 0, {0x3F800000u, 0x3F800000u, 0x3F7FFFFFu, 0x3F7FFFFFu}, Inexact},
    {"cos", 0x6F79BE45u, 0, {0xB0DDEEA9u, 0xB0DDEEA9u, 0xB0DDEEAAu, 0xB0DDEEA9u}, Inexact},
    {"tan", 0x6F79BE45u, 0, {0xCE13A60Eu, 0xCE13A60Du, 0xCE13A60Eu, 0xCE13A60Du}, Inexact},
    {"sin", 0x7F7FFFFFu, 0, {0xBF0599B3u, 0xBF0599B3u, 0xBF0599B4u, 0xBF0599B3u}, Inexact},
    {"cos", 0x7F7FFFFFu, 0, {0x3F5A5F96u, 0x3F5A5F97u, 0x3F5A5F96u, 0x3F5A5F96u}, Inexact},
    {"tan", 0x7F7FFFFFu, 0, {0xBF1C9ECAu, 0xBF1C9ECAu, 0xBF1C9ECBu, 0xBF1C9ECAu}, Inexact},
    {"sin", 0xFF7FFFFFu, 0, {0x3F0599B3u, 0x3F0599B4u, 0x3F0599B3u, 0x3F0599B3u}, Inexact},
    {"tan", 0xFF7FFFFFu, 0, {0x3F1C9ECAu, 0x3F1C9ECBu, 0x3F1C9ECAu, 0x3F1C9ECAu}, Inexact},

    // QVL_PowerF through them: log(0) = -inf (division by zero), times 2, then exp(-inf) = +0;
    // times 0 is invalid; a negative base has a NaN logarithm (invalid).
    {"pow",
     0x00000000u,
     0x40000000u,
     {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u},
     FE_DIVBYZERO},
    {"pow", 0x00000000u, 0x00000000u, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_DIVBYZERO | FE_INVALID},
    {"pow", 0xC1000000u, 0x40400000u, {AnyNaN, AnyNaN, AnyNaN, AnyNaN}, FE_INVALID},
    {"pow", 0x3F800000u, 0x42C80000u, {0x3F800000u, 0x3F800000u, 0x3F800000u, 0x3F800000u}, 0},
};

const int Modes[4] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
const char *const ModeNames[4] = {"nearest", "upward", "downward", "towardzero"};

bool Matches(uint32_t Expected, uint32_t Got)
{
    if (Expected == AnyNaN) {
        return (Got & 0x7FC00000u) == 0x7FC00000u; // a quiet NaN
    }
    return Expected == Got;
}

} // namespace

int main()
{
    int Failures = 0, Checked = 0;
    for (const Case &C : Cases) {
        for (int M = 0; M < 4; ++M) {
            std::fesetround(Modes[M]);
            std::feclearexcept(FE_ALL_EXCEPT);
            float Result;
            if (std::strcmp(C.Function, "exp") == 0) {
                Result = QVL_ExpF(FromBits(C.X));
            } else if (std::strcmp(C.Function, "log") == 0) {
                Result = QVL_LogF(FromBits(C.X));
            } else if (std::strcmp(C.Function, "atan") == 0) {
                Result = QVL_ATanF(FromBits(C.X));
            } else if (std::strcmp(C.Function, "acos") == 0) {
                Result = QVL_ACosF(FromBits(C.X));
            } else if (std::strcmp(C.Function, "sin") == 0) {
                Result = QVL_SinF(FromBits(C.X));
            } else if (std::strcmp(C.Function, "cos") == 0) {
                Result = QVL_CosF(FromBits(C.X));
            } else if (std::strcmp(C.Function, "tan") == 0) {
                Result = QVL_TanF(FromBits(C.X));
            } else {
                Result = QVL_PowerF(FromBits(C.X), FromBits(C.Y));
            }
            const int Raised = std::fetestexcept(Flags);
            const int Round = std::fegetround();
            std::fesetround(FE_TONEAREST);
            ++Checked;
            const uint32_t Got = ToBits(Result);
            if (!Matches(C.Result[M], Got) || Raised != C.Raised || Round != Modes[M]) {
                ++Failures;
                std::printf("FAIL %s(%08" PRIX32 ", %08" PRIX32 ") %s: expected %08" PRIX32
                            " flags %#x, got %08" PRIX32 " flags %#x%s\n",
                            C.Function, C.X, C.Y, ModeNames[M], C.Result[M], C.Raised, Got, Raised,
                            Round != Modes[M] ? ", rounding mode changed" : "");
            }
        }
    }
    std::printf("%d passed, %d failed\n", Checked - Failures, Failures);
    return Failures == 0 ? 0 : 1;
}
