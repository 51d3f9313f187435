// Matrices: construction and arithmetic, projections, transforms, and the typical
// projection x view x model pipeline.
#include "qvl_test_util.h"

using qvltest::Inf;
using qvltest::NaN;

namespace {

QvlVec3 V3(float X, float Y, float Z) { return QvlVec3{X, Y, Z}; }
QvlVec4 V4(float X, float Y, float Z, float W) { return QvlVec4{X, Y, Z, W}; }

// A matrix written as it is read on paper: Rows[r][c] goes to Columns[c][r].
QvlMat4 FromRows(const float (&Rows)[4][4])
{
    QvlMat4 M;
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            M.Columns[C][R] = Rows[R][C];
        }
    }
    return M;
}

const QvlMat4 Identity = FromRows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});

// "Equal in value": IEEE equality per element, so +0 and -0 match and NaN matches nothing.
::testing::AssertionResult SameValues(const QvlMat4 &A, const QvlMat4 &B)
{
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            if (!(A.Columns[C][R] == B.Columns[C][R])) {
                return ::testing::AssertionFailure()
                       << "element [" << C << "][" << R << "]: " << A.Columns[C][R] << " vs "
                       << B.Columns[C][R];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A finite matrix with no two elements alike, negative elements and a -0.
QvlMat4 Sample()
{
    return FromRows({{1, -2, 3, 0.5f}, {-0.0f, 5, -6, 7}, {8, 0.25f, -9, 10}, {-11, 12, 13, -1}});
}

// --- Construction and arithmetic --------------------------------------------------------------

TEST(MatrixConstruction, ZeroAndDiagonal)
{
    const QvlMat4 Zero = QVL_Mat4();
    for (int I = 0; I < 16; ++I) {
        EXPECT_EQ(ToBits(qvltest::Component(Zero, I)), 0u) << "float " << I; // all bits clear
    }
    EXPECT_BITS(QVL_Mat4d(1.0f), Identity);
    EXPECT_BITS(QVL_Mat4d(0.0f), Zero);
    const QvlMat4 NegativeZero = QVL_Mat4d(-0.0f);
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            EXPECT_EQ(ToBits(NegativeZero.Columns[C][R]), C == R ? 0x80000000u : 0u);
        }
    }
    const float Payload = FromBits(0x7FC0BEEFu);
    EXPECT_EQ(ToBits(QVL_Mat4d(Payload).Columns[2][2]), 0x7FC0BEEFu); // stored unchanged
}

TEST(MatrixArithmetic, ElementWise)
{
    const QvlMat4 M = Sample();
    const QvlMat4 Ones = FromRows({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
    EXPECT_BITS(QVL_AddMat4(M, Ones),
                FromRows({{2, -1, 4, 1.5f}, {1, 6, -5, 8}, {9, 1.25f, -8, 11}, {-10, 13, 14, 0}}));
    // Left is the minuend.
    EXPECT_BITS(
        QVL_SubtractMat4(Ones, M),
        FromRows({{0, 3, -2, 0.5f}, {1, -4, 7, -6}, {-7, 0.75f, 10, -9}, {12, -11, -12, 2}}));
    // M - M is +0 everywhere, the -0 element included.
    EXPECT_BITS(QVL_SubtractMat4(M, M), QVL_Mat4());
    EXPECT_BITS(
        QVL_MultiplyMat4f(M, -2.0f),
        FromRows(
            {{-2, 4, -6, -1}, {0.0f, -10, 12, -14}, {-16, -0.5f, 18, -20}, {22, -24, -26, 2}}));
}

TEST(MatrixArithmetic, ByFloatDivisionIsATrueDivision)
{
    QvlMat4 M = QVL_Mat4d(5.0f);
    M.Columns[3][0] = -1.0f;
    const QvlMat4 Q = QVL_DivideMat4f(M, 3.0f);
    EXPECT_EQ(ToBits(Q.Columns[0][0]), 0x3FD55555u); // 1.6666666f; 5 x (1/3) would be 1.6666667f
    EXPECT_EQ(ToBits(Q.Columns[3][0]), 0xBEAAAAABu);
    const QvlMat4 ByZero = QVL_DivideMat4f(M, 0.0f);
    EXPECT_BITS(ByZero.Columns[0][0], Inf);
    EXPECT_BITS(ByZero.Columns[3][0], -Inf);
    EXPECT_BITS(ByZero.Columns[0][1], NaN);
    EXPECT_BITS(QVL_DivideMat4f(M, -0.0f).Columns[1][1], -Inf);
}

TEST(MatrixArithmetic, TransposeCopiesBits)
{
    QvlMat4 M = Sample();
    M.Columns[1][2] = FromBits(0x7F812345u);
    const QvlMat4 T = QVL_Transpose(M);
    EXPECT_EQ(ToBits(T.Columns[2][1]), 0x7F812345u);
    EXPECT_EQ(ToBits(T.Columns[1][0]), ToBits(M.Columns[0][1]));
    EXPECT_EQ(ToBits(T.Columns[0][3]), ToBits(M.Columns[3][0]));
    EXPECT_EQ(ToBits(T.Columns[1][0]), 0x80000000u); // the -0 moved across the diagonal
    const QvlMat4 Twice = QVL_Transpose(T);
    for (int I = 0; I < 16; ++I) {
        EXPECT_EQ(ToBits(qvltest::Component(Twice, I)), ToBits(qvltest::Component(M, I))) << I;
    }
}

TEST(MatrixProduct, RightActsFirst)
{
    // A translation by 5 along X and a scaling by 2: scale-then-translate is Left x Right.
    const QvlMat4 Translation = FromRows({{1, 0, 0, 5}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    const QvlMat4 Scaling = QVL_Mat4d(2.0f);
    QvlMat4 ScalingW1 = Scaling;
    ScalingW1.Columns[3][3] = 1.0f;
    const QvlVec4 Point = V4(1, 0, 0, 1);
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(QVL_MultiplyMat4(Translation, ScalingW1), Point),
                V4(7, 0, 0, 1));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(QVL_MultiplyMat4(ScalingW1, Translation), Point),
                V4(12, 0, 0, 1));
    // The same with the builders: translate by (1, 0, 0) after scaling by 2.
    const QvlMat4 Model = QVL_MultiplyMat4(QVL_Translate(V3(1, 0, 0)), QVL_Scale(V3(2, 2, 2)));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(Model, V4(1, 1, 1, 1)), V4(3, 2, 2, 1));
}

TEST(MatrixProduct, SumsStartFromPositiveZero)
{
    // Four -0 products sum to +0 because the sum starts from +0, not from the first product.
    const QvlMat4 M = Sample();
    QvlMat4 Expected = M;
    Expected.Columns[0][1] = 0.0f; // the -0 element comes back as +0
    EXPECT_BITS(QVL_MultiplyMat4(Identity, M), Expected);
    EXPECT_BITS(QVL_MultiplyMat4(M, Identity), Expected);
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(QVL_Mat4(), V4(-1, -1, -1, -1)), V4(0, 0, 0, 0));
    EXPECT_BITS(QVL_MultiplyMat4(QVL_Mat4d(-0.0f), QVL_Mat4d(1.0f)), QVL_Mat4());
}

TEST(MatrixProduct, SumOrderIsKAscending)
{
    // Row 0 of Left is (1, 1e8, -1e8, 0.5): 1 + 1e8 rounds to 1e8 before -1e8 comes in.
    const QvlMat4 Left =
        FromRows({{1, 1e8f, -1e8f, 0.5f}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    const QvlMat4 Ones = FromRows({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
    const QvlMat4 P = QVL_MultiplyMat4(Left, Ones);
    for (int C = 0; C < 4; ++C) {
        EXPECT_BITS(P.Columns[C][0], 0.5f) << "column " << C;
    }
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(Left, V4(1, 1, 1, 1)), V4(0.5f, 1, 1, 1));
    // A full product with distinct elements, worked by hand.
    const QvlMat4 A = FromRows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
    const QvlMat4 B = FromRows({{2, 0, 0, 1}, {0, 3, 0, 0}, {0, 0, 4, 0}, {1, 0, 0, 5}});
    EXPECT_BITS(QVL_MultiplyMat4(A, B),
                FromRows({{6, 6, 12, 21}, {18, 18, 28, 45}, {30, 30, 44, 69}, {42, 42, 60, 93}}));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(A, V4(1, -1, 2, 0.5f)), V4(7, 17, 27, 37));
}

TEST(MatrixProduct, ResultMayOverwriteItsOperands)
{
    QvlMat4 M = Sample();
    const QvlMat4 Fresh = QVL_MultiplyMat4(M, M);
    M = QVL_MultiplyMat4(M, M);
    EXPECT_BITS(M, Fresh);
    QvlVec4 V = V4(1, 2, 3, 4);
    const QvlVec4 FreshV = QVL_MultiplyMat4ByVec4(Sample(), V);
    V = QVL_MultiplyMat4ByVec4(Sample(), V);
    EXPECT_BITS(V, FreshV);
}

TEST(MatrixProduct, InfinityTimesZeroSpreads)
{
    QvlMat4 M = Identity;
    M.Columns[1][0] = Inf;
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(M, V4(1, 0, 0, 1)), V4(NaN, 0, 0, 1));
}

// --- Projections ------------------------------------------------------------------------------

TEST(Projection, PerspectiveMapsNearAndFarToMinusOneAndOne)
{
    // tan(90 x pi/360) is 1, so every element is exact.
    const QvlMat4 P = QVL_Perspective(90, 1, 1, 3);
    EXPECT_BITS(P, FromRows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}}));
    EXPECT_EQ(ToBits(P.Columns[3][3]), 0u); // +0, although it starts from the identity
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(P, V4(0, 0, -1, 1)), V4(0, 0, -1, 1)); // depth -1
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(P, V4(0, 0, -3, 1)), V4(0, 0, 3, 3));  // depth +1
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(P, V4(0, 0, -2, 1)), V4(0, 0, 1, 2));  // depth 0.5
    // The aspect ratio scales Y only.
    QvlMat4 Wide = P;
    Wide.Columns[1][1] = 2;
    EXPECT_BITS(QVL_Perspective(90, 2, 1, 3), Wide);
    // The field of view spans X: a direction at FOV/2 from -Z lands on x = w.
    const QvlVec4 Edge = QVL_MultiplyMat4ByVec4(P, V4(2, 0, -2, 1));
    EXPECT_BITS(Edge.X, Edge.W);
}

TEST(Projection, PerspectiveDegenerate)
{
    const QvlMat4 P = QVL_Perspective(0, 1, 1, 3);
    EXPECT_BITS(P.Columns[0][0], Inf);
    EXPECT_BITS(P.Columns[1][1], Inf);
    EXPECT_BITS(QVL_Perspective(0, -1, 1, 3).Columns[1][1], -Inf);
    EXPECT_BITS(QVL_Perspective(0, 0, 1, 3).Columns[1][1], NaN);
    const QvlMat4 Flat = QVL_Perspective(90, 1, 2, 2);
    EXPECT_BITS(Flat.Columns[2][2], Inf);
    EXPECT_BITS(Flat.Columns[3][2], Inf);
}

TEST(Projection, Orthographic)
{
    const QvlMat4 O = QVL_Orthographic(-4, 4, -2, 2, 1, 3);
    EXPECT_BITS(
        O, FromRows({{0.25f, 0, 0, -0.0f}, {0, 0.5f, 0, -0.0f}, {0, 0, -1, -2}, {0, 0, 0, 1}}));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(O, V4(-4, -2, -1, 1)), V4(-1, -1, -1, 1)); // near corner
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(O, V4(4, 2, -3, 1)), V4(1, 1, 1, 1));      // far corner
    // A unit box: the identity with R[2][2] = -1, and -0 translations (0 / negative).
    EXPECT_BITS(QVL_Orthographic(-1, 1, -1, 1, -1, 1),
                FromRows({{1, 0, 0, -0.0f}, {0, 1, 0, -0.0f}, {0, 0, -1, -0.0f}, {0, 0, 0, 1}}));
    const QvlMat4 Screen = QVL_Orthographic(0, 800, 0, 600, 0.1f, 100);
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(Screen, V4(0, 0, -0.1f, 1)).X, -1.0f);
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(Screen, V4(800, 600, -100, 1)).Y, 1.0f);
    // Left equal to Right: 2 / +0 and a signed infinity or NaN translation.
    const QvlMat4 Thin = QVL_Orthographic(1, 1, 0, 0, 1, 3);
    EXPECT_BITS(Thin.Columns[0][0], Inf);
    EXPECT_BITS(Thin.Columns[3][0], Inf);
    EXPECT_BITS(Thin.Columns[3][1], NaN);
}

// --- Transforms -------------------------------------------------------------------------------

TEST(Transform, TranslateAndScale)
{
    const QvlMat4 T = QVL_Translate(V3(5, 6, -0.0f));
    EXPECT_BITS(qvltest::Component(T, 12), 5.0f);
    EXPECT_BITS(qvltest::Component(T, 13), 6.0f);
    EXPECT_EQ(ToBits(qvltest::Component(T, 14)), 0x80000000u); // -0 kept
    EXPECT_BITS(qvltest::Component(T, 15), 1.0f);
    const QvlMat4 T2 = QVL_Translate(V3(5, 6, 7));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(T2, V4(1, 2, 3, 1)), V4(6, 8, 10, 1)); // points move
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(T2, V4(1, 2, 3, 0)), V4(1, 2, 3, 0));  // directions do not
    EXPECT_BITS(QVL_Scale(V3(2, 3, 4)),
                FromRows({{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}}));
}

TEST(Transform, RotateQuarterTurnAboutZ)
{
    const float C = QVL_CosF(QVL_ToRadians(90)); // about -4.371139e-8
    const float S = QVL_SinF(QVL_ToRadians(90)); // 1
    ASSERT_BITS(S, 1.0f);
    const QvlMat4 R = QVL_Rotate(90, V3(0, 0, 1));
    // k = 1 - c rounds to 1, so R[2][2] = 1 + c = 0.99999994f, not 1.
    EXPECT_BITS(
        R, FromRows({{C, -1, 0, 0}, {1, C, 0, 0}, {0, 0, FromBits(0x3F7FFFFFu), 0}, {0, 0, 0, 1}}));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(R, V4(1, 0, 0, 1)), V4(C, 1, 0, 1)); // X turns onto Y
    // A power-of-two axis length cancels exactly.
    EXPECT_BITS(QVL_Rotate(90, V3(0, 0, 2)), R);
    EXPECT_BITS(QVL_Rotate(-37.5f, V3(0, 4, 0)), QVL_Rotate(-37.5f, V3(0, 1, 0)));
}

TEST(Transform, RotateRightHandedAboutEachAxis)
{
    // Quarter turns: X -> Y about Z, Y -> Z about X, Z -> X about Y (up to cos(pi/2) residue).
    const struct {
        QvlVec3 Axis, From, To;
    } Cases[] = {
        {V3(0, 0, 1), V3(1, 0, 0), V3(0, 1, 0)},
        {V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1)},
        {V3(0, 1, 0), V3(0, 0, 1), V3(1, 0, 0)},
    };
    for (const auto &Case : Cases) {
        const QvlVec4 P = QVL_MultiplyMat4ByVec4(QVL_Rotate(90, Case.Axis),
                                                 V4(Case.From.X, Case.From.Y, Case.From.Z, 1));
        EXPECT_EQ(P.X > 0.5f, Case.To.X == 1);
        EXPECT_EQ(P.Y > 0.5f, Case.To.Y == 1);
        EXPECT_EQ(P.Z > 0.5f, Case.To.Z == 1);
    }
}

TEST(Transform, RotateDegenerateAxisAndAngle)
{
    EXPECT_TRUE(SameValues(QVL_Rotate(0, V3(1, 2, 3)), Identity));
    EXPECT_TRUE(SameValues(QVL_Rotate(0, V3(0, 0, 0)), Identity));
    // A zero axis leaves a uniform scaling by the cosine.
    const float C = QVL_CosF(QVL_ToRadians(30));
    EXPECT_BITS(QVL_Rotate(30, V3(0, 0, 0)),
                FromRows({{C, 0, 0, 0}, {0, C, 0, 0}, {0, 0, C, 0}, {0, 0, 0, 1}}));
}

TEST(Transform, LookAtDownTheZAxis)
{
    // Eye at +5 on Z looking at the origin: the identity with R[3][2] = -5, and the -0s the
    // cross products and negations make.
    const QvlMat4 Expected =
        FromRows({{1, -0.0f, 0, -0.0f}, {0, 1, 0, -0.0f}, {-0.0f, -0.0f, 1, -5}, {0, 0, 0, 1}});
    const QvlMat4 View = QVL_LookAt(V3(0, 0, 5), V3(0, 0, 0), V3(0, 1, 0));
    EXPECT_BITS(View, Expected);
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(View, V4(0, 0, 5, 1)), V4(0, 0, 0, 1));
    EXPECT_BITS(QVL_MultiplyMat4ByVec4(View, V4(0, 0, 0, 1)), V4(0, 0, -5, 1));
    // Up need be neither of unit length nor perpendicular to the view direction.
    EXPECT_BITS(QVL_LookAt(V3(0, 0, 5), V3(0, 0, 0), V3(0, 5, 0)), Expected);
    EXPECT_BITS(QVL_LookAt(V3(0, 0, 5), V3(0, 0, 0), V3(0, 1, 1)), Expected);
}

TEST(Transform, LookAtTurnsTheSceneRightHanded)
{
    // Looking from +X toward the origin with Y up, the side vector is
    // F x Up = (-1, 0, 0) x (0, 1, 0) = (0, 0, -1): world -Z is to the camera's right (+X).
    const QvlMat4 View = QVL_LookAt(V3(3, 0, 0), V3(0, 0, 0), V3(0, 1, 0));
    const QvlVec4 P = QVL_MultiplyMat4ByVec4(View, V4(0, 0, -1, 1));
    EXPECT_BITS(P, V4(1, 0, -3, 1));
    const QvlVec4 Up = QVL_MultiplyMat4ByVec4(View, V4(0, 2, 0, 1));
    EXPECT_BITS(Up, V4(0, 2, -3, 1));
}

TEST(Transform, LookAtDegenerate)
{
    // Eye on Center: F, S and U are zero; row 2 holds -0 and column 3 is (-0, -0, +0, 1).
    EXPECT_BITS(
        QVL_LookAt(V3(1, 2, 3), V3(1, 2, 3), V3(0, 1, 0)),
        FromRows({{0, 0, 0, -0.0f}, {0, 0, 0, -0.0f}, {-0.0f, -0.0f, -0.0f, 0}, {0, 0, 0, 1}}));
    // Up along the view direction: rows 0 and 1 are zero (U.X = +0 x -1 - 0 is -0), row 2
    // still holds -F and F . Eye.
    EXPECT_BITS(
        QVL_LookAt(V3(0, 0, 5), V3(0, 0, 0), V3(0, 0, 1)),
        FromRows({{0, 0, 0, -0.0f}, {-0.0f, 0, 0, -0.0f}, {-0.0f, -0.0f, 1, -5}, {0, 0, 0, 1}}));
}

// --- The typical use --------------------------------------------------------------------------

TEST(Pipeline, ProjectionViewModelThenDivideByW)
{
    const QvlMat4 Projection = QVL_Perspective(90, 1, 1, 3);
    const QvlMat4 View = QVL_LookAt(V3(0, 0, 5), V3(0, 0, 0), V3(0, 1, 0));
    const QvlMat4 Model = QVL_MultiplyMat4(QVL_Translate(V3(0, 0, 3)), QVL_Scale(V3(2, 2, 2)));
    const QvlMat4 MVP = QVL_MultiplyMat4(QVL_MultiplyMat4(Projection, View), Model);
    // Model (0.5, 0, 0) -> world (1, 0, 3) -> view (1, 0, -2) -> clip (1, 0, 1, 2).
    const QvlVec4 Clip = QVL_MultiplyMat4ByVec4(MVP, V4(0.5f, 0, 0, 1));
    EXPECT_BITS(Clip, V4(1, 0, 1, 2));
    const QvlVec4 NDC = QVL_DivideVec4f(Clip, Clip.W);
    EXPECT_BITS(NDC, V4(0.5f, 0, 0.5f, 1));
    // Associativity holds here because every value is exact.
    EXPECT_BITS(QVL_MultiplyMat4(Projection, QVL_MultiplyMat4(View, Model)), MVP);
}

} // namespace
