// Vectors: constructors, component-wise arithmetic and equality, dot/cross/length/normalise.
#include "qvl_test_util.h"

#include <climits>

using qvltest::Inf;
using qvltest::NaN;

namespace {

// Plain aggregates built without the QVL_Vec constructors, so operands and expected values do not
// depend on the functions tested first below.
QvlVec2 V2(float X, float Y) { return QvlVec2{X, Y}; }
QvlVec3 V3(float X, float Y, float Z) { return QvlVec3{X, Y, Z}; }
QvlVec4 V4(float X, float Y, float Z, float W) { return QvlVec4{X, Y, Z, W}; }

// From 2^24 up to 2^25 adjacent floats are 2 apart, so P24 plus an odd number lies exactly halfway
// between two floats and shows how ties are rounded.
const int32_t P24 = 1 << 24;

// --- Constructors -----------------------------------------------------------------------------

TEST(VectorConstructors, FloatArgumentsAreCopiedBitForBit)
{
    const float Payload =
        FromBits(0x7FA12345u); // a NaN with a payload (signalling bit clear or not)
    // The checks go through ToBits because == cannot tell -0 from +0 and is false for a NaN.
    // Payload has its quiet bit clear, so an arithmetic operation on the way through could change
    // its bits.
    const QvlVec3 V = QVL_Vec3(-0.0f, Payload, Inf);
    EXPECT_EQ(ToBits(V.X), 0x80000000u);
    EXPECT_EQ(ToBits(V.Y), 0x7FA12345u);
    EXPECT_EQ(ToBits(V.Z), ToBits(Inf));
    const QvlVec2 A = QVL_Vec2(FromBits(0xFFC00001u), -0.0f);
    EXPECT_EQ(ToBits(A.X), 0xFFC00001u);
    EXPECT_EQ(ToBits(A.Y), 0x80000000u);
    const QvlVec4 B = QVL_Vec4(1.0f, -0.0f, Payload, FromBits(1));
    EXPECT_EQ(ToBits(B.Y), 0x80000000u);
    EXPECT_EQ(ToBits(B.Z), 0x7FA12345u);
    EXPECT_EQ(ToBits(B.W), 1u);
    const QvlVec4 C = QVL_Vec4v(V3(1.0f, 2.0f, -0.0f), Payload);
    // This expected W is the general NaN constant, which does not carry the payload; the ToBits
    // check of W below pins that down.
    EXPECT_BITS(C, QVL_Vec4(1.0f, 2.0f, -0.0f, NaN));
    EXPECT_EQ(ToBits(C.W), 0x7FA12345u);
    EXPECT_EQ(ToBits(C.Z), 0x80000000u);
}

TEST(VectorConstructors, IntegersRoundToNearestBeyond2To24)
{
    // 16777217 is a tie between 16777216 and 16777218 and goes to the even significand, here
    // downwards in magnitude.
    EXPECT_BITS(QVL_Vec2i(P24 + 1, -(P24 + 1)), V2(16777216.0f, -16777216.0f));
    // INT32_MAX is 2^31 - 1, which has no float and rounds up to 2^31; INT32_MIN is -2^31 and
    // converts exactly.
    const QvlVec3 A = QVL_Vec3i(INT32_MAX, INT32_MIN, 0);
    EXPECT_BITS(A, V3(2147483648.0f, -2147483648.0f, 0.0f));
    EXPECT_EQ(ToBits(A.Z), 0u); // a positive zero
    // 16777219 is a tie between 16777218 and 16777220, and this time the even significand is the
    // upper one. Truncation would pass the P24 + 1 case above but give 16777218 here.
    EXPECT_BITS(QVL_Vec4i(P24 + 3, P24 + 3, P24 + 3, P24 + 3),
                V4(16777220.0f, 16777220.0f, 16777220.0f, 16777220.0f));
    // These four convert exactly: P24 - 1 still fits in 24 bits and P24 + 2 is even.
    EXPECT_BITS(QVL_Vec4i(-1, 1, P24 - 1, P24 + 2), V4(-1.0f, 1.0f, 16777215.0f, 16777218.0f));
}

// --- Component-wise arithmetic ----------------------------------------------------------------

TEST(VectorArithmetic, OperandOrderAndValues)
{
    EXPECT_BITS(QVL_SubtractVec2(V2(1, 2), V2(3, 5)), V2(-2, -3)); // Left minus Right
    EXPECT_BITS(QVL_DivideVec2(V2(1, 6), V2(4, 3)), V2(0.25f, 2)); // Left over Right
    EXPECT_BITS(QVL_AddVec3(V3(1, 2, 3), V3(0.5f, -2, 1e30f)), V3(1.5f, 0, 1e30f));
    EXPECT_BITS(QVL_SubtractVec4(V4(1, 2, 3, 4), V4(4, 3, 2, 1)), V4(-3, -1, 1, 3));
    // The signs of zero are part of the expected bits: 0.5 x -0 is -0, as are -1 x 0 and 0 / -5 in
    // the cases below.
    EXPECT_BITS(QVL_MultiplyVec3(V3(2, -3, 0.5f), V3(4, 5, -0.0f)), V3(8, -15, -0.0f));
    EXPECT_BITS(QVL_MultiplyVec2(V2(3, -1), V2(-2, 0)), V2(-6, -0.0f));
    EXPECT_BITS(QVL_MultiplyVec4(V4(1, 2, 3, 4), V4(-1, 0.5f, 2, 0.25f)), V4(-1, 1, 6, 1));
    EXPECT_BITS(QVL_DivideVec3(V3(1, -9, 0), V3(8, 3, -5)), V3(0.125f, -3, -0.0f));
    EXPECT_BITS(QVL_DivideVec4(V4(1, 2, 3, 4), V4(2, 2, 2, 2)), V4(0.5f, 1, 1.5f, 2));
    EXPECT_BITS(QVL_MultiplyVec2f(V2(3, -4), 0.5f), V2(1.5f, -2));
    EXPECT_BITS(QVL_MultiplyVec3f(V3(1, 2, 3), -2), V3(-2, -4, -6));
    EXPECT_BITS(QVL_AddVec2(V2(3e38f, 1), V2(3e38f, 1)), V2(Inf, 2)); // overflow stays local
    EXPECT_BITS(QVL_AddVec4(V4(1, NaN, 3, 4), V4(1, 1, 1, 1)), V4(2, NaN, 4, 5));
}

TEST(VectorArithmetic, ByFloatDivisionIsATrueDivision)
{
    // The correctly rounded 5/3 and 7/3, each one unit below 5 x (1/3) and 7 x (1/3).
    const QvlVec2 Q = QVL_DivideVec2f(V2(5, 7), 3);
    // 5/3 lies a third of a unit above 0x3FD55555 and rounds down to it. The float 1/3 is slightly
    // too large, and five times its error adds about 0.42 units, so multiplying by the reciprocal
    // would round up to 0x3FD55556.
    EXPECT_EQ(ToBits(Q.X), 0x3FD55555u);
    EXPECT_EQ(ToBits(Q.Y), 0x40155555u);
    const QvlVec3 Q3 = QVL_DivideVec3f(V3(5, 7, 5), 3);
    EXPECT_BITS(Q3, V3(Q.X, Q.Y, Q.X));
    const QvlVec4 Q4 = QVL_DivideVec4f(V4(7, 5, 7, 5), 3);
    EXPECT_BITS(Q4, V4(Q.Y, Q.X, Q.Y, Q.X));
}

TEST(VectorArithmetic, ZerosInfinitiesAndNaN)
{
    EXPECT_BITS(QVL_DivideVec3f(V3(1, -1, 0), 0.0f), V3(Inf, -Inf, NaN));
    // The sign of a zero divisor counts: both infinities swap sign compared with the case above,
    // while 0 / -0 is still NaN.
    EXPECT_BITS(QVL_DivideVec3f(V3(1, -1, 0), -0.0f), V3(-Inf, Inf, NaN));
    EXPECT_BITS(QVL_DivideVec2(V2(-2, 0), V2(0.0f, 0.0f)), V2(-Inf, NaN));
    EXPECT_BITS(QVL_MultiplyVec4f(V4(Inf, 1, -2, 0), 0.0f), V4(NaN, 0.0f, -0.0f, 0.0f));
}

TEST(VectorEquality, QuietIeeeComparison)
{
    const QvlVec2 WithNaN = V2(1, NaN);
    // The first two rows rule out a bytewise comparison, which would call +0 and -0 different and
    // a NaN equal to itself.
    const struct {
        const char *What;
        QvlBool Got;
        QvlBool Want;
    } Cases[] = {
        {"+0 equals -0", QVL_EqualsVec3(V3(0, 1, 2), V3(-0.0f, 1, 2)), 1},
        {"NaN equals nothing, itself included", QVL_EqualsVec2(WithNaN, WithNaN), 0},
        {"differ only in W", QVL_EqualsVec4(V4(1, 2, 3, 4), V4(1, 2, 3, 5)), 0},
        {"identical finite", QVL_EqualsVec4(V4(1, 2, 3, 4), V4(1, 2, 3, 4)), 1},
        {"identical Vec2", QVL_EqualsVec2(V2(-1, 7), V2(-1, 7)), 1},
        {"differ in X", QVL_EqualsVec3(V3(1, 2, 3), V3(2, 2, 3)), 0},
        {"infinities of the same sign", QVL_EqualsVec3(V3(Inf, 0, 0), V3(Inf, 0, 0)), 1},
        {"infinities of opposite sign", QVL_EqualsVec3(V3(Inf, 0, 0), V3(-Inf, 0, 0)), 0},
    };
    for (const auto &C : Cases) {
        EXPECT_EQ(C.Got, C.Want) << C.What; // exactly 1 or 0
    }
}

// --- Dot, cross, length and normalisation ------------------------------------------------------

TEST(VectorGeometry, DotSumsLeftToRightFromTheXProduct)
{
    // 1 + 1e8 rounds to 1e8 before -1e8 is added: 0, not 1.
    EXPECT_BITS(QVL_DotVec3(V3(1, 1e8f, -1e8f), V3(1, 1, 1)), 0.0f);
    // The W product is added last, after the cancellation, so 0.5 survives while the 1 is lost;
    // the exact sum would be 1.5.
    EXPECT_BITS(QVL_DotVec4(V4(1, 1e8f, -1e8f, 0.5f), V4(1, 1, 1, 1)), 0.5f);
    // Floats near 1e8 are 8 apart, so the 1 in Y is absorbed but the 1 in W, added to 0, is kept.
    // The exact sum would be 2.
    EXPECT_BITS(QVL_DotVec4(V4(1e8f, 1, -1e8f, 1), V4(1, 1, 1, 1)), 1.0f);
    // The sum starts from the X product, not from +0: two -0 products give -0.
    EXPECT_BITS(QVL_DotVec2(V2(-1, -1), V2(0, 0)), -0.0f);
    EXPECT_BITS(QVL_DotVec3(V3(-1, -1, -1), V3(0, 0, 0)), -0.0f);
    EXPECT_BITS(QVL_DotVec4(V4(-1, -1, -1, -1), V4(0, 0, 0, 0)), -0.0f);
    EXPECT_BITS(QVL_DotVec3(V3(Inf, 1, 0), V3(0, 1, 1)), NaN);
}

TEST(VectorGeometry, CrossIsRightHanded)
{
    EXPECT_BITS(QVL_Cross(V3(1, 0, 0), V3(0, 1, 0)), V3(0.0f, 0.0f, 1));
    EXPECT_BITS(QVL_Cross(V3(0, 1, 0), V3(1, 0, 0)), V3(0.0f, 0.0f, -1));
    EXPECT_BITS(QVL_Cross(V3(0, 1, 0), V3(0, 0, 1)), V3(1, 0.0f, 0.0f));
    EXPECT_BITS(QVL_Cross(V3(0, 0, 1), V3(1, 0, 0)), V3(0.0f, 1, 0.0f));
    // Worked through: 2 x 6 - 3 x 5 = -3, 3 x 4 - 1 x 6 = 6, 1 x 5 - 2 x 4 = -3.
    EXPECT_BITS(QVL_Cross(V3(1, 2, 3), V3(4, 5, 6)), V3(-3, 6, -3));
    // Each component is the first-named product minus the second: -0 - (+0) is -0.
    EXPECT_BITS(QVL_Cross(V3(-1, 0, 0), V3(0, 0, 1)), V3(0.0f, 1, -0.0f));
    // Y is 0 x -0 - 1 x 0 = -0 - 0 = -0, and Z is 1 x 0 - 0 x -0 = 0 - (-0) = +0. Swapping the two
    // products and negating the result would change these signs.
    EXPECT_BITS(QVL_Cross(V3(1, 0, 0), V3(-0.0f, 0, 0)), V3(0.0f, -0.0f, 0.0f));
}

TEST(VectorGeometry, LengthsChainThroughTheDotProduct)
{
    EXPECT_BITS(QVL_LengthVec2(V2(3, 4)), 5.0f);
    EXPECT_BITS(QVL_LengthSquaredVec3(V3(1, 2, 2)), 9.0f);
    EXPECT_BITS(QVL_LengthVec3(V3(1, 2, 2)), 3.0f);
    EXPECT_BITS(QVL_LengthVec4(V4(1, 1, 1, 1)), 2.0f);
    // The 1 from X is far below half the float spacing at 1e16 and disappears in the sum.
    EXPECT_BITS(QVL_LengthSquaredVec2(V2(1, 1e8f)), 1e16f);
    EXPECT_BITS(QVL_LengthSquaredVec4(V4(1, 1e8f, -1e8f, 0)), 2e16f); // squares do not cancel
    // No rescaling: the squared length overflows or underflows in single precision.
    EXPECT_BITS(QVL_LengthVec3(V3(1e20f, 0, 0)), Inf);
    // The square, 1e-60, is far below the smallest subnormal (about 1.4e-45) and becomes 0; in the
    // case above, 1e40 exceeds the float range.
    EXPECT_BITS(QVL_LengthVec3(V3(1e-30f, 0, 0)), 0.0f);
}

TEST(VectorGeometry, NormaliseMultipliesByOneRoundedReciprocal)
{
    // L = sqrt(41): X is 4/L, but Y is one unit above the correctly rounded 5/L.
    const QvlVec2 N2 = QVL_NormalizeVec2(V2(4, 5));
    EXPECT_EQ(ToBits(N2.X), 0x3F1FEC04u);
    EXPECT_EQ(ToBits(N2.Y), 0x3F47E705u);
    // R = the rounded 1/3: the floats nearest 1/3, 2/3, 2/3.
    EXPECT_BITS(QVL_NormalizeVec3(V3(1, 2, 2)),
                V3(FromBits(0x3EAAAAABu), FromBits(0x3F2AAAABu), FromBits(0x3F2AAAABu)));
    // L is sqrt(8), so the outer components are 2 / sqrt(8) = 1 / sqrt(2), about 0.7071, with
    // opposite signs.
    EXPECT_BITS(QVL_NormalizeVec4(V4(2, 0, -2, 0)),
                V4(FromBits(0x3F3504F3u), 0.0f, FromBits(0xBF3504F3u), 0.0f));
}

TEST(VectorGeometry, NormaliseDegenerateLengths)
{
    // A length of 0 has to be handled apart: its reciprocal is infinite, and 0 x inf would give
    // NaN. What counts is the computed length, not the components, so 1e-30 also ends as zero. A
    // NaN length must not take that path: a guard that normalises only when the length is greater
    // than 0 would turn the last row into zeros. An infinite length needs no special case, since 1
    // / inf is +0 and the product keeps the component's sign.
    const struct {
        const char *What;
        QvlVec3 In;
        QvlVec3 Out;
    } Cases[] = {
        {"zero", V3(0, 0, 0), V3(0, 0, 0)},
        {"negative zero gives +0", V3(-0.0f, -0.0f, -0.0f), V3(0, 0, 0)},
        {"squared length underflows", V3(1e-30f, 0, 0), V3(0, 0, 0)},
        {"squared length overflows: R = +0", V3(1e20f, 0, 0), V3(0, 0, 0)},
        {"overflow keeps the sign of the zero", V3(-1e20f, 0, 0), V3(-0.0f, 0, 0)},
        {"an infinite component gives NaN there", V3(Inf, 1, 0), V3(NaN, 0, 0)},
        {"a NaN component spreads", V3(NaN, 1, 0), V3(NaN, NaN, NaN)},
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_NormalizeVec3(C.In), C.Out) << C.What;
    }
    EXPECT_BITS(QVL_NormalizeVec2(V2(-0.0f, 0)), V2(0, 0));
    EXPECT_BITS(QVL_NormalizeVec4(V4(0, -0.0f, 0, -0.0f)), V4(0, 0, 0, 0));
    // One NaN component makes the length NaN, and with it the reciprocal that multiplies the
    // finite components too.
    EXPECT_BITS(QVL_NormalizeVec4(V4(1, 2, NaN, 4)), V4(NaN, NaN, NaN, NaN));
    // A subnormal squared length is rounded coarsely: X lands about one per cent above 1.
    const QvlVec2 Coarse = QVL_NormalizeVec2(V2(1e-22f, 0));
    // 1e-44 is about 7.14 times the smallest subnormal and is stored as 7 of them, roughly
    // 9.81e-45. The root is then about 9.904e-23 instead of 1e-22, and X comes out near 1.0097.
    EXPECT_EQ(ToBits(Coarse.X), 0x3F813D57u);
    EXPECT_EQ(ToBits(Coarse.Y), 0u);
}

} // namespace
