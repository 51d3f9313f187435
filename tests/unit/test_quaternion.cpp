// Quaternions: construction, Hamilton algebra, normalisation and inverse, interpolation, and
// conversion to and from rotations.
#include "qvl_test_util.h"

#include <cmath>

using qvltest::Inf;
using qvltest::NaN;

namespace {

QvlQuaternion Q(float X, float Y, float Z, float W) { return QvlQuaternion{X, Y, Z, W}; }
QvlVec3 V3(float X, float Y, float Z) { return QvlVec3{X, Y, Z}; }

const QvlQuaternion Identity = Q(0, 0, 0, 1);
const float HalfPi = 1.57079637f; // pi/2 rounded to a float

::testing::AssertionResult Near(const QvlQuaternion &A, const QvlQuaternion &B, float Tolerance)
{
    const float Ea[4] = {A.X, A.Y, A.Z, A.W};
    const float Eb[4] = {B.X, B.Y, B.Z, B.W};
    for (int I = 0; I < 4; ++I) {
        if (!(std::fabs(Ea[I] - Eb[I]) <= Tolerance)) {
            return ::testing::AssertionFailure()
                   << "component " << I << ": " << Ea[I] << " vs " << Eb[I];
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Near(const QvlMat4 &A, const QvlMat4 &B, float Tolerance)
{
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            if (!(std::fabs(A.Columns[C][R] - B.Columns[C][R]) <= Tolerance)) {
                return ::testing::AssertionFailure()
                       << "element [" << C << "][" << R << "]: " << A.Columns[C][R] << " vs "
                       << B.Columns[C][R];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

const QvlMat4 IdentityMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// --- Construction and arithmetic --------------------------------------------------------------

TEST(QuaternionConstruction, CopiesBits)
{
    const float Payload = FromBits(0x7FC0ABCDu);
    const QvlQuaternion A = QVL_Quaternion(-0.0f, Payload, 3, -Inf);
    EXPECT_EQ(ToBits(A.X), 0x80000000u);
    EXPECT_EQ(ToBits(A.Y), 0x7FC0ABCDu);
    EXPECT_BITS(A.Z, 3.0f);
    EXPECT_BITS(A.W, -Inf);
    const QvlQuaternion B = QVL_QuaternionV4(QvlVec4{1, -0.0f, Payload, 4});
    EXPECT_EQ(ToBits(B.Y), 0x80000000u);
    EXPECT_EQ(ToBits(B.Z), 0x7FC0ABCDu);
    EXPECT_BITS(B.W, 4.0f);
}

TEST(QuaternionArithmetic, ComponentWise)
{
    EXPECT_BITS(QVL_AddQuaternion(Q(1, 2, 3, 4), Q(0.5f, -2, 1e30f, -4)), Q(1.5f, 0, 1e30f, 0));
    EXPECT_BITS(QVL_SubtractQuaternion(Q(1, 2, 3, 4), Q(4, 3, 2, 1)), Q(-3, -1, 1, 3));
    EXPECT_BITS(QVL_MultiplyQuaternionF(Q(1, -2, 0, Inf), 0), Q(0, -0.0f, 0, NaN));
    // True divisions: 5/3 is one unit below 5 x (1/3).
    EXPECT_EQ(ToBits(QVL_DivideQuaternionF(Q(5, 0, 0, 0), 3).X), 0x3FD55555u);
    EXPECT_BITS(QVL_DivideQuaternionF(Q(1, -2, 0, 3), 0), Q(Inf, -Inf, NaN, Inf));
}

TEST(QuaternionProduct, HamiltonRules)
{
    const struct {
        const char *What;
        QvlQuaternion Left, Right, Product;
    } Cases[] = {
        {"i j = k", Q(1, 0, 0, 0), Q(0, 1, 0, 0), Q(0, 0, 1, 0)},
        {"j i = -k", Q(0, 1, 0, 0), Q(1, 0, 0, 0), Q(0, 0, -1, 0)},
        {"j k = i", Q(0, 1, 0, 0), Q(0, 0, 1, 0), Q(1, 0, 0, 0)},
        {"k i = j", Q(0, 0, 1, 0), Q(1, 0, 0, 0), Q(0, 1, 0, 0)},
        {"i i = -1", Q(1, 0, 0, 0), Q(1, 0, 0, 0), Q(0, 0, 0, -1)},
        {"k k = -1", Q(0, 0, 1, 0), Q(0, 0, 1, 0), Q(0, 0, 0, -1)},
        {"general", Q(1, 2, 3, 4), Q(5, 6, 7, 8), Q(24, 48, 48, -6)},
    };
    for (const auto &C : Cases) {
        const QvlQuaternion P = QVL_MultiplyQuaternion(C.Left, C.Right);
        EXPECT_TRUE(P.X == C.Product.X && P.Y == C.Product.Y && P.Z == C.Product.Z &&
                    P.W == C.Product.W)
            << C.What << ": (" << P.X << ", " << P.Y << ", " << P.Z << ", " << P.W << ")";
    }
    // The identity on either side gives the other operand back in value.
    const QvlQuaternion A = Q(0.25f, -3, 7.5f, 2);
    EXPECT_TRUE(Near(QVL_MultiplyQuaternion(Identity, A), A, 0));
    EXPECT_TRUE(Near(QVL_MultiplyQuaternion(A, Identity), A, 0));
}

TEST(QuaternionProduct, SumsLeftToRight)
{
    // Exact arithmetic would give (2, 2, 2e8, -2e8): each 1 is absorbed by 1e8 first.
    EXPECT_BITS(QVL_MultiplyQuaternion(Q(1e8f, 1, 1e8f, 1), Q(1, 1, 1, 1)), Q(1, 1, 2e8f, -2e8f));
    // Pairing the terms differently would give 1.
    EXPECT_BITS(QVL_DotQuaternion(Q(1e8f, 1, -1e8f, 0), Q(1, 1, 1, 1)), 0.0f);
    EXPECT_BITS(QVL_DotQuaternion(Q(1, 2, 3, 4), Q(5, 6, 7, 8)), 70.0f);
    EXPECT_BITS(QVL_DotQuaternion(Q(-1, -1, -1, -1), Q(0, 0, 0, 0)), -0.0f); // from the X product
    EXPECT_BITS(QVL_MultiplyQuaternion(Q(NaN, 0, 0, 1), Q(0, 0, 0, 1)), Q(NaN, NaN, NaN, NaN));
}

TEST(QuaternionProduct, ComposesRotationsRightFirst)
{
    const QvlQuaternion A = QVL_QuaternionFromAxisAngle(V3(0, 0, 1), 0.7f);
    const QvlQuaternion B = QVL_QuaternionFromAxisAngle(V3(1, 1, 0), -1.3f);
    EXPECT_TRUE(Near(QVL_QuaternionToMat4(QVL_MultiplyQuaternion(A, B)),
                     QVL_MultiplyMat4(QVL_QuaternionToMat4(A), QVL_QuaternionToMat4(B)), 1e-6f));
}

TEST(QuaternionInverse, DividesByTheRoundedNormSquared)
{
    // n = sqrt(2) rounded, n x n = 2 - 2^-23: X and W are one unit larger than 0.5 in magnitude.
    EXPECT_BITS(QVL_InverseQuaternion(Q(1, 0, 0, 1)),
                Q(FromBits(0xBF000001u), -0.0f, -0.0f, FromBits(0x3F000001u)));
    EXPECT_BITS(QVL_InverseQuaternion(Q(1, 1, 1, 1)), Q(-0.25f, -0.25f, -0.25f, 0.25f));
    EXPECT_BITS(QVL_InverseQuaternion(Q(0, 0, 0, 2)), Q(-0.0f, -0.0f, -0.0f, 0.5f));
    EXPECT_BITS(QVL_InverseQuaternion(Q(0, 0, 0, 0)), Q(NaN, NaN, NaN, NaN));
    EXPECT_BITS(QVL_InverseQuaternion(Q(1e20f, 1, 0, 0)), Q(-0.0f, -0.0f, -0.0f, 0)); // n = inf
}

TEST(QuaternionNormalize, DividesByTheNorm)
{
    const QvlQuaternion N = QVL_NormalizeQuaternion(Q(1, 2, 3, 4));
    volatile float Thirty = 30.0f;
    const float Norm = sqrtf(Thirty);
    // Z is the correctly rounded 3 / n, one unit below 3 x (1 / n).
    const float Quotient = static_cast<float>(3.0 / static_cast<double>(Norm));
    EXPECT_BITS(N.Z, Quotient);
    EXPECT_EQ(ToBits(N.Z) + 1u, ToBits(3.0f * (1.0f / Norm)));
    const struct {
        const char *What;
        QvlQuaternion In, Out;
    } Cases[] = {
        {"zero: 0 / 0, no guard", Q(0, 0, 0, 0), Q(NaN, NaN, NaN, NaN)},
        {"squares underflow: norm 0", Q(1e-30f, 0, -1e-30f, 0), Q(Inf, NaN, -Inf, NaN)},
        {"dot product overflows: norm inf", Q(1e20f, 1, 0, 0), Q(0, 0, 0, 0)},
        {"unit stays", Q(0, 0, -1, 0), Q(0, 0, -1, 0)},
        {"power of two", Q(0, 4, 0, -4), Q(0, FromBits(0x3F3504F3u), 0, FromBits(0xBF3504F3u))},
    };
    for (const auto &C : Cases) {
        EXPECT_BITS(QVL_NormalizeQuaternion(C.In), C.Out) << C.What;
    }
}

// --- Interpolation ------------------------------------------------------------------------------

TEST(QuaternionInterpolation, NLerpEndsAreTheNormalisedOperands)
{
    const QvlQuaternion Left = Q(1, 2, 3, 4);
    const QvlQuaternion Right = Q(-2, 0.5f, 1, 3);
    EXPECT_BITS(QVL_NLerp(Left, 0, Right), QVL_NormalizeQuaternion(Left));
    EXPECT_BITS(QVL_NLerp(Left, 1, Right), QVL_NormalizeQuaternion(Right));
}

TEST(QuaternionInterpolation, NoShorterArcAndNoFallback)
{
    // Both operands are the identity rotation, but neither interpolation notices.
    const QvlQuaternion Minus = Q(0, 0, 0, -1);
    EXPECT_BITS(QVL_NLerp(Identity, 0.5f, Minus), Q(NaN, NaN, NaN, NaN));
    const QvlQuaternion S = QVL_Slerp(Identity, 0.5f, Minus);
    EXPECT_TRUE(S.X == 0 && S.Y == 0 && S.Z == 0 && S.W == 0);
    // Equal operands give NaN only when their rounded dot product is 1: theta = acos 1 = 0,
    // sin(theta) = 0, the reciprocal is infinite and 0 x inf is NaN. One unit below 1 the arc
    // is tiny but its sine is not zero, and the result is finite and next to the operand.
    const uint32_t One = 0x3F800000u, BelowOne = 0x3F7FFFFEu; // 0.999999881
    const struct {
        const char *What;
        QvlQuaternion Operand;
        uint32_t SelfDot;
    } Equal[] = {
        {"identity", Identity, One},
        {"unit", Q(-0.317300826f, 0.377595156f, -0.82484138f, -0.276367009f), BelowOne},
        {"normalised (1, 2, 3, 4)", QVL_NormalizeQuaternion(Q(1, 2, 3, 4)), BelowOne},
    };
    for (const auto &C : Equal) {
        ASSERT_EQ(ToBits(QVL_DotQuaternion(C.Operand, C.Operand)), C.SelfDot) << C.What;
        for (float Time : {0.0f, 0.5f, 1.0f}) {
            const QvlQuaternion Result = QVL_Slerp(C.Operand, Time, C.Operand);
            if (C.SelfDot == One) {
                EXPECT_BITS(Result, Q(NaN, NaN, NaN, NaN)) << C.What << ", " << Time;
            } else {
                EXPECT_TRUE(std::isfinite(Result.X) && std::isfinite(Result.Y) &&
                            std::isfinite(Result.Z) && std::isfinite(Result.W))
                    << C.What << ", " << Time;
                EXPECT_TRUE(Near(Result, C.Operand, 1e-6f)) << C.What << ", " << Time;
            }
        }
    }
    // A dot product above 1 is not clamped: acos gives NaN.
    EXPECT_BITS(QVL_Slerp(Q(0, 0, 0, 2), 0.5f, Identity), Q(NaN, NaN, NaN, NaN));
    // A negative dot product takes the longer arc: the midpoint of q and a near -q is far
    // from both.
    const QvlQuaternion Far =
        QVL_Slerp(Identity, 0.5f, QVL_QuaternionFromAxisAngle(V3(0, 0, 1), 6.0f));
    EXPECT_GT(std::fabs(Far.Z), 0.9f);
}

TEST(QuaternionInterpolation, QuarterTurnMidpointsAndExtrapolation)
{
    const QvlQuaternion Q90 = QVL_QuaternionFromAxisAngle(V3(0, 0, 1), HalfPi);
    const double EighthTurn = 0.39269908169872414; // pi / 8
    const QvlQuaternion Eighth =
        Q(0, 0, static_cast<float>(std::sin(EighthTurn)), static_cast<float>(std::cos(EighthTurn)));
    EXPECT_TRUE(Near(QVL_Slerp(Identity, 0.5f, Q90), Eighth, 1e-6f));
    EXPECT_TRUE(Near(QVL_NLerp(Identity, 0.5f, Q90), Eighth, 1e-6f));
    // Time outside [0, 1] extrapolates along the same great circle.
    EXPECT_TRUE(Near(QVL_Slerp(Identity, 2.0f, Q90), Q(0, 0, 1, 0), 1e-6f));
}

// --- Conversion
// -----------------------------------------------------------------------------------

TEST(QuaternionConversion, IdentityQuaternionsGiveTheIdentityExactly)
{
    for (const QvlQuaternion &In : {Q(0, 0, 0, 1), Q(0, 0, 0, 2), Q(0, 0, 0, -1)}) {
        EXPECT_BITS(QVL_QuaternionToMat4(In), IdentityMatrix) << In.W;
    }
}

TEST(QuaternionConversion, QuarterTurnAboutZ)
{
    const QvlMat4 M = QVL_QuaternionToMat4(QVL_QuaternionFromAxisAngle(V3(0, 0, 1), HalfPi));
    EXPECT_NEAR(M.Columns[0][1], 1.0f, 1e-6f); // X goes onto Y
    EXPECT_NEAR(M.Columns[1][0], -1.0f, 1e-6f);
    EXPECT_NEAR(M.Columns[0][0], 0.0f, 1e-6f);
    EXPECT_NEAR(M.Columns[1][1], 0.0f, 1e-6f);
    EXPECT_BITS(M.Columns[2][2], 1.0f);
    EXPECT_BITS(M.Columns[3][3], 1.0f);
    const int Zeros[][2] = {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {0, 3},
                            {1, 3}, {2, 3}, {3, 0}, {3, 1}, {3, 2}};
    for (const auto &Z : Zeros) {
        EXPECT_EQ(ToBits(M.Columns[Z[0]][Z[1]]), 0u) << "[" << Z[0] << "][" << Z[1] << "]";
    }
}

TEST(QuaternionConversion, SignAndScaleOfTheOperand)
{
    // Every element is built from products of two components: q and -q agree bit for bit.
    const QvlQuaternion A = Q(0.3f, -0.5f, 0.7f, 0.1f);
    EXPECT_BITS(QVL_QuaternionToMat4(A), QVL_QuaternionToMat4(Q(-A.X, -A.Y, -A.Z, -A.W)));
    // It is normalised first, so a multiple gives the same rotation up to rounding.
    EXPECT_TRUE(Near(QVL_QuaternionToMat4(A),
                     QVL_QuaternionToMat4(Q(3 * A.X, 3 * A.Y, 3 * A.Z, 3 * A.W)), 1e-6f));
    // The zero quaternion: a NaN block, the identity's values elsewhere.
    const QvlMat4 Z = QVL_QuaternionToMat4(Q(0, 0, 0, 0));
    QvlMat4 Expected = IdentityMatrix;
    for (int C = 0; C < 3; ++C) {
        for (int R = 0; R < 3; ++R) {
            Expected.Columns[C][R] = NaN;
        }
    }
    EXPECT_BITS(Z, Expected);
}

TEST(QuaternionConversion, FromAxisAngle)
{
    // Angle 0: zeros with the signs of the axis components, and W = 1.
    const QvlQuaternion Zero = QVL_QuaternionFromAxisAngle(V3(1, -2, 3), 0);
    EXPECT_EQ(ToBits(Zero.X), 0u);
    EXPECT_EQ(ToBits(Zero.Y), 0x80000000u);
    EXPECT_EQ(ToBits(Zero.Z), 0u);
    EXPECT_BITS(Zero.W, 1.0f);
    // Scaling by the sine first and dividing by the length after: a power-of-two axis cancels.
    for (float Angle : {0.3f, -2.0f, HalfPi, 3.0f, 100.0f}) {
        EXPECT_BITS(QVL_QuaternionFromAxisAngle(V3(0, 0, 2), Angle),
                    QVL_QuaternionFromAxisAngle(V3(0, 0, 1), Angle))
            << Angle;
    }
    // Angle / 2 is the half angle of both the sine and the cosine.
    const QvlQuaternion Q90 = QVL_QuaternionFromAxisAngle(V3(0, 0, 1), HalfPi);
    EXPECT_BITS(Q90, Q(0, 0, QVL_SinF(HalfPi / 2), QVL_CosF(HalfPi / 2)));
    // A zero axis: 0 / 0 in the vector part, the cosine in W.
    EXPECT_BITS(QVL_QuaternionFromAxisAngle(V3(0, 0, 0), 1), Q(NaN, NaN, NaN, QVL_CosF(0.5f)));
}

TEST(QuaternionConversion, AgreesWithTheRotationBuilder)
{
    // Two routes to the same rotation, each exact in its own way, agree to within 2e-6.
    const QvlVec3 Axes[] = {V3(0, 0, 1),     V3(1, 0, 0),      V3(0, 1, 0),         V3(1, 1, 1),
                            V3(-3, 2, 0.5f), V3(0.01f, -5, 2), V3(1e-3f, 1e-3f, 0), V3(40, -7, 13)};
    for (const QvlVec3 &Axis : Axes) {
        for (float Degrees = -720.0f; Degrees <= 720.0f; Degrees += 7.25f) {
            const QvlMat4 FromQuaternion =
                QVL_QuaternionToMat4(QVL_QuaternionFromAxisAngle(Axis, QVL_ToRadians(Degrees)));
            const QvlMat4 FromRotate = QVL_Rotate(Degrees, Axis);
            ASSERT_TRUE(Near(FromQuaternion, FromRotate, 2e-6f))
                << "axis (" << Axis.X << ", " << Axis.Y << ", " << Axis.Z << "), " << Degrees
                << " degrees";
        }
    }
}

} // namespace
