// Scalar functions: the wrappers' pass-through and the exact bits of the library's own formulas.
#include "qvl_test_util.h"

#include <climits>
#include <string>
#include <vector>

using qvltest::Inf;
using qvltest::NaN;

namespace {

// The C library's function evaluated at run time (the argument is volatile, so the compiler can
// neither fold the call nor merge it with another).
template <float (*F)(float)> float AtRunTime(float X)
{
    volatile float V = X;
    return F(V);
}

// Built with its own math (QVL_TEST_BUILTIN_MATH), the library computes the seven functions
// itself, correctly rounded (tests/builtin-math checks them); the square root is the IEEE operation
// either way.
#if defined(QVL_TEST_BUILTIN_MATH)
const bool PlatformMath = false;
#else
const bool PlatformMath = true;
#endif

struct Wrapper {
    const char *Name;
    float (*Library)(float);
    float (*Platform)(float);
    bool FromPlatform;
};

TEST(Scalar, WrappersReturnThePlatformResultUnchanged)
{
    const Wrapper Wrappers[] = {
        {"SinF", QVL_SinF, AtRunTime<sinf>, PlatformMath},
        {"CosF", QVL_CosF, AtRunTime<cosf>, PlatformMath},
        {"TanF", QVL_TanF, AtRunTime<tanf>, PlatformMath},
        {"SquareRootF", QVL_SquareRootF, AtRunTime<sqrtf>, true},
        {"ACosF", QVL_ACosF, AtRunTime<acosf>, PlatformMath},
        {"ATanF", QVL_ATanF, AtRunTime<atanf>, PlatformMath},
        {"ExpF", QVL_ExpF, AtRunTime<expf>, PlatformMath},
        {"LogF", QVL_LogF, AtRunTime<logf>, PlatformMath},
    };
    // No range reduction, clamping or degree conversion: arguments far outside the usual
    // ranges must reach the platform function as they are.
    const float Arguments[] = {0.0f,    -0.0f,    0.5f,    -0.75f, 1.0f, 1.5f, 3.14159274f, 100.0f,
                               -1.0e6f, 1.0e-30f, 1.0e30f, Inf,    -Inf, NaN,  FromBits(1)};
    for (const Wrapper &W : Wrappers) {
        if (!W.FromPlatform) {
            continue;
        }
        for (float X : Arguments) {
            SCOPED_TRACE(std::string(W.Name) + "(" + qvltest::Describe(X) + ")");
            EXPECT_BITS(W.Library(X), W.Platform(X));
        }
    }
}

TEST(Scalar, WrapperEdgeValues)
{
    // sin of the float nearest pi is the platform's small negative value, not zero.
    const float SinPi = QVL_SinF(QVL_ToRadians(180.0f));
    EXPECT_LT(SinPi, 0.0f);
    EXPECT_GT(SinPi, -1.0e-7f);
    EXPECT_TRUE(std::isnan(QVL_ACosF(1.5f))); // not clamped
    EXPECT_BITS(QVL_LogF(0.0f), -Inf);
    EXPECT_BITS(QVL_LogF(-1.0f), NaN);
    EXPECT_BITS(QVL_SquareRootF(-0.0f), -0.0f);
}

TEST(Scalar, ToRadians)
{
    const struct {
        float Degrees;
        uint32_t Radians;
    } Cases[] = {
        {180.0f, 0x40490FDBu},                      // the float nearest pi
        {90.0f, 0x3FC90FDBu},  {1.0f, 0x3C8EFA35u}, // the constant itself
        {-0.0f, 0x80000000u},  {0.0f, 0x00000000u},
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_ToRadians(C.Degrees), FromBits(C.Radians)) << C.Degrees;
    }
}

TEST(Scalar, RSquareRoot)
{
    const struct {
        float Value;
        float Expected;
    } Cases[] = {
        {4.0f, 0.5f},
        // The rounded root divided into one: one unit above 0x3EC1848F, the float nearest 1/sqrt 7.
        {7.0f, FromBits(0x3EC18490u)},
        {0.0f, Inf},
        {-0.0f, -Inf}, // sqrt(-0) is -0
        {-1.0f, NaN},
        {Inf, 0.0f},
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_RSquareRootF(C.Value), C.Expected) << C.Value;
    }
}

TEST(Scalar, Power)
{
    const struct {
        float Base;
        int32_t Exponent;
        float Expected;
    } Cases[] = {
        {2.0f, 10, 1024.0f},
        {2.0f, -2, 0.25f},
        // The rounded reciprocal 0.1f is squared, so not the float nearest 0.01 (0x3C23D70A).
        {10.0f, -2, FromBits(0x3C23D70Bu)},
        {3.0f, -2, FromBits(0x3DE38E3Au)},
        {-8.0f, 3, -512.0f},
        {0.0f, 0, 1.0f},
        {Inf, 0, 1.0f},
        {NaN, 0, 1.0f},
        // A zero Base: the sign of the result follows the exponent's parity, so -0 gives -inf
        // (or -0) only for an odd Exponent; +0 never gives a negative result.
        {0.0f, -1, Inf},
        {0.0f, -3, Inf},
        {-0.0f, -1, -Inf},
        {-0.0f, -2, Inf},
        {-0.0f, -3, -Inf},
        {-0.0f, -4, Inf},
        {-0.0f, -INT32_MAX, -Inf},
        {-0.0f, INT32_MIN, Inf}, // 2^31 is even
        {-0.0f, 3, -0.0f},
        {-0.0f, 2, 0.0f},
        {-1.0f, INT32_MAX, -1.0f},
        {2.0f, 200, Inf},          // overflow carries on as infinity
        {2.0f, -200, 0.0f},        // underflow carries on as zero
        {2.0f, -149, FromBits(1)}, // the smallest subnormal, reached through exact squarings
        // INT32_MIN: the magnitude 2^31 is taken unsigned, so the reciprocal is raised to 2^31.
        {1.0f, INT32_MIN, 1.0f},
        {-1.0f, INT32_MIN, 1.0f},
        {2.0f, INT32_MIN, 0.0f},
        {0.5f, INT32_MIN, Inf},
        {0.0f, INT32_MIN, Inf},
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_Power(C.Base, C.Exponent), C.Expected) << C.Base << " ^ " << C.Exponent;
    }
}

TEST(Scalar, PowerFHasNoSpecialCases)
{
    EXPECT_BITS(QVL_PowerF(-8.0f, 3.0f), NaN); // where QVL_Power gives -512
    EXPECT_BITS(QVL_PowerF(0.0f, 0.0f), NaN);  // -inf x 0
    EXPECT_BITS(QVL_PowerF(0.0f, 2.0f), 0.0f);
    EXPECT_BITS(QVL_PowerF(0.0f, -1.0f), Inf);
    // logf then expf, each rounded: the product of the rounded logarithm is what expf sees.
    volatile float Base = 5.0f;
    volatile float Product = logf(Base) * 1.5f;
    EXPECT_BITS(QVL_PowerF(5.0f, 1.5f), expf(Product));
}

TEST(Scalar, Lerp)
{
    const struct {
        float A, Time, B, Expected;
    } Cases[] = {
        {3.0f, 0.1f, 3.0f, FromBits(0x403FFFFFu)}, // not 3: (0.9 x 3) + (0.1 x 3) rounds twice
        {1.0f, 2.0f, 3.0f, 5.0f},                  // Time is not clamped
        {1.0f, -1.0f, 3.0f, -1.0f},
        {-7.5f, 0.0f, 1.0e30f, -7.5f}, // Time 0 gives A exactly
        {-7.5f, 1.0f, 1.0e30f, 1.0e30f},
        {0.1f, 1.0f, 0.3f, 0.3f}, // Time 1 gives B exactly
        {Inf, 1.0f, 0.0f, NaN},   // 0 x inf
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_Lerp(C.A, C.Time, C.B), C.Expected) << C.A << ", " << C.Time << ", " << C.B;
    }
}

TEST(Scalar, Clamp)
{
    const struct {
        float Min, Value, Max, Expected;
    } Cases[] = {
        {0.0f, -1.0f, 1.0f, 0.0f},  {0.0f, 2.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 1.0f, 0.5f},
        {NaN, 5.0f, 1.0f, 1.0f},    {0.0f, 5.0f, NaN, 5.0f},  // a NaN bound never wins
        {5.0f, 3.0f, 1.0f, 5.0f},   {5.0f, 7.0f, 1.0f, 1.0f}, // reversed bounds: Min first
        {0.0f, -0.0f, 1.0f, -0.0f},                           // -0 is not below +0
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_Clamp(C.Min, C.Value, C.Max), C.Expected)
            << C.Min << ", " << C.Value << ", " << C.Max;
    }
    // A NaN Value is returned unchanged, payload and all.
    const float Payload = FromBits(0x7FC01234u);
    EXPECT_EQ(ToBits(QVL_Clamp(0.0f, Payload, 1.0f)), 0x7FC01234u);
}

} // namespace
