// Bit-pattern comparison of floats and records for the QVL tests.
//
// Results are fixed to the bit, so nothing here takes a tolerance: two floats match when their
// bit patterns are equal, except that a NaN made by the arithmetic matches any NaN (its sign and
// payload are the platform's). Where a test needs an exact NaN copy, it compares ToBits() itself.
#ifndef QVL_TEST_UTIL_H
#define QVL_TEST_UTIL_H

#include "qvl.h"
#include "qvl_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace qvltest {

const float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

inline std::string Describe(float Value)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.9g (0x%08X)", static_cast<double>(Value),
                  ToBits(Value));
    return Buffer;
}

inline bool SameFloat(float Actual, float Expected)
{
    return SameFloatBits(ToBits(Expected), ToBits(Actual), 0) != 0;
}

// Component views of the records, so that one comparison serves them all.
inline int Components(const QvlVec2 &) { return 2; }
inline int Components(const QvlVec3 &) { return 3; }
inline int Components(const QvlVec4 &) { return 4; }
inline int Components(const QvlQuaternion &) { return 4; }
inline int Components(const QvlMat4 &) { return 16; }
inline int Components(const float &) { return 1; }

template <typename T> float Component(const T &Value, int Index)
{
    float F;
    std::memcpy(&F, reinterpret_cast<const unsigned char *>(&Value) + 4 * Index, sizeof F);
    return F;
}

template <typename T>
::testing::AssertionResult SameBitsFormat(const char *ActualText, const char *ExpectedText,
                                          const T &Actual, const T &Expected)
{
    std::string Report;
    for (int I = 0; I < Components(Actual); ++I) {
        const float A = Component(Actual, I);
        const float E = Component(Expected, I);
        if (!SameFloat(A, E)) {
            Report += "\n  component " + std::to_string(I) + ": got " + Describe(A) + ", want " +
                      Describe(E);
        }
    }
    if (Report.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << ActualText << " differs from " << ExpectedText << Report;
}

} // namespace qvltest

// Bit-exact comparison of a float or a record; a NaN expectation accepts any NaN.
#define EXPECT_BITS(actual, expected) \
  EXPECT_PRED_FORMAT2(::qvltest::SameBitsFormat, actual, expected)
#define ASSERT_BITS(actual, expected) \
  ASSERT_PRED_FORMAT2(::qvltest::SameBitsFormat, actual, expected)

#endif // QVL_TEST_UTIL_H
