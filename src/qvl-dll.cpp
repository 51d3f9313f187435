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

// ============================================================================================
// Vectors
// ============================================================================================

// --- Constructors ---------------------------------------------------------------------------
// The float constructors copy bits (-0 and NaN payloads survive); the integer ones use the
// ordinary conversion, which rounds to nearest beyond 2^24.

extern "C" QVL_API QvlVec2 QVL_Vec2(float X, float Y)
{
    QvlVec2 Result = {X, Y};
    return Result;
}

extern "C" QVL_API QvlVec2 QVL_Vec2i(int32_t X, int32_t Y)
{
    QvlVec2 Result = {static_cast<float>(X), static_cast<float>(Y)};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_Vec3(float X, float Y, float Z)
{
    QvlVec3 Result = {X, Y, Z};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_Vec3i(int32_t X, int32_t Y, int32_t Z)
{
    QvlVec3 Result = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_Vec4(float X, float Y, float Z, float W)
{
    QvlVec4 Result = {X, Y, Z, W};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W)
{
    QvlVec4 Result = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z),
                      static_cast<float>(W)};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_Vec4v(QvlVec3 Vector, float W)
{
    QvlVec4 Result = {Vector.X, Vector.Y, Vector.Z, W};
    return Result;
}

// --- Component-wise arithmetic --------------------------------------------------------------
// One rounded operation per component; components never interact. The by-float divisions
// divide every component: a multiply by a rounded reciprocal would differ in the last place.

extern "C" QVL_API QvlVec2 QVL_AddVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X + Right.X, Left.Y + Right.Y};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_AddVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X + Right.X, Left.Y + Right.Y, Left.Z + Right.Z};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_AddVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X + Right.X, Left.Y + Right.Y, Left.Z + Right.Z, Left.W + Right.W};
    return Result;
}

extern "C" QVL_API QvlVec2 QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X - Right.X, Left.Y - Right.Y};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X - Right.X, Left.Y - Right.Y, Left.Z - Right.Z};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X - Right.X, Left.Y - Right.Y, Left.Z - Right.Z, Left.W - Right.W};
    return Result;
}

extern "C" QVL_API QvlVec2 QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X * Right.X, Left.Y * Right.Y};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X * Right.X, Left.Y * Right.Y, Left.Z * Right.Z};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X * Right.X, Left.Y * Right.Y, Left.Z * Right.Z, Left.W * Right.W};
    return Result;
}

extern "C" QVL_API QvlVec2 QVL_MultiplyVec2f(QvlVec2 Left, float Scalar)
{
    QvlVec2 Result = {Left.X * Scalar, Left.Y * Scalar};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_MultiplyVec3f(QvlVec3 Left, float Scalar)
{
    QvlVec3 Result = {Left.X * Scalar, Left.Y * Scalar, Left.Z * Scalar};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_MultiplyVec4f(QvlVec4 Left, float Scalar)
{
    QvlVec4 Result = {Left.X * Scalar, Left.Y * Scalar, Left.Z * Scalar, Left.W * Scalar};
    return Result;
}

extern "C" QVL_API QvlVec2 QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right)
{
    QvlVec2 Result = {Left.X / Right.X, Left.Y / Right.Y};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {Left.X / Right.X, Left.Y / Right.Y, Left.Z / Right.Z};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right)
{
    QvlVec4 Result = {Left.X / Right.X, Left.Y / Right.Y, Left.Z / Right.Z, Left.W / Right.W};
    return Result;
}

extern "C" QVL_API QvlVec2 QVL_DivideVec2f(QvlVec2 Left, float Scalar)
{
    QvlVec2 Result = {Left.X / Scalar, Left.Y / Scalar};
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_DivideVec3f(QvlVec3 Left, float Scalar)
{
    QvlVec3 Result = {Left.X / Scalar, Left.Y / Scalar, Left.Z / Scalar};
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_DivideVec4f(QvlVec4 Left, float Scalar)
{
    QvlVec4 Result = {Left.X / Scalar, Left.Y / Scalar, Left.Z / Scalar, Left.W / Scalar};
    return Result;
}

// --- Equality -------------------------------------------------------------------------------
// Quiet IEEE equality, X first; the first unequal pair decides. Exactly 1 or 0.

extern "C" QVL_API QvlBool QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right)
{
    return (Left.X == Right.X && Left.Y == Right.Y) ? 1 : 0;
}

extern "C" QVL_API QvlBool QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right)
{
    return (Left.X == Right.X && Left.Y == Right.Y && Left.Z == Right.Z) ? 1 : 0;
}

extern "C" QVL_API QvlBool QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right)
{
    return (Left.X == Right.X && Left.Y == Right.Y && Left.Z == Right.Z && Left.W == Right.W)
               ? 1
               : 0;
}

// --- Dot, cross, length, normalisation ------------------------------------------------------
// Dot products sum strictly left to right starting from the X product (not from zero, so two
// -0 products give -0), and the chain normalise -> length -> squared length -> dot fixes the
// rounding of every step.

extern "C" QVL_API float QVL_DotVec2(QvlVec2 Left, QvlVec2 Right)
{
    return (Left.X * Right.X) + (Left.Y * Right.Y);
}

extern "C" QVL_API float QVL_DotVec3(QvlVec3 Left, QvlVec3 Right)
{
    return ((Left.X * Right.X) + (Left.Y * Right.Y)) + (Left.Z * Right.Z);
}

extern "C" QVL_API float QVL_DotVec4(QvlVec4 Left, QvlVec4 Right)
{
    return (((Left.X * Right.X) + (Left.Y * Right.Y)) + (Left.Z * Right.Z)) + (Left.W * Right.W);
}

extern "C" QVL_API QvlVec3 QVL_Cross(QvlVec3 Left, QvlVec3 Right)
{
    QvlVec3 Result = {(Left.Y * Right.Z) - (Left.Z * Right.Y),
                      (Left.Z * Right.X) - (Left.X * Right.Z),
                      (Left.X * Right.Y) - (Left.Y * Right.X)};
    return Result;
}

extern "C" QVL_API float QVL_LengthSquaredVec2(QvlVec2 Vector) { return QVL_DotVec2(Vector, Vector); }
extern "C" QVL_API float QVL_LengthSquaredVec3(QvlVec3 Vector) { return QVL_DotVec3(Vector, Vector); }
extern "C" QVL_API float QVL_LengthSquaredVec4(QvlVec4 Vector) { return QVL_DotVec4(Vector, Vector); }

extern "C" QVL_API float QVL_LengthVec2(QvlVec2 Vector)
{
    return QVL_SquareRootF(QVL_LengthSquaredVec2(Vector));
}

extern "C" QVL_API float QVL_LengthVec3(QvlVec3 Vector)
{
    return QVL_SquareRootF(QVL_LengthSquaredVec3(Vector));
}

extern "C" QVL_API float QVL_LengthVec4(QvlVec4 Vector)
{
    return QVL_SquareRootF(QVL_LengthSquaredVec4(Vector));
}

// The normalisers are the library's only guard: a zero length (+0 or -0) gives the all-(+0)
// vector instead of NaN. Otherwise every component is multiplied by the same rounded
// reciprocal, which can differ from a division by the length in the last place. An infinite or
// NaN length takes the multiply branch, since it does not compare equal to zero.

extern "C" QVL_API QvlVec2 QVL_NormalizeVec2(QvlVec2 Vector)
{
    QvlVec2 Result = {0.0f, 0.0f};
    const float Length = QVL_LengthVec2(Vector);
    if (Length != 0.0f) {
        const float Reciprocal = 1.0f / Length;
        Result.X = Reciprocal * Vector.X;
        Result.Y = Reciprocal * Vector.Y;
    }
    return Result;
}

extern "C" QVL_API QvlVec3 QVL_NormalizeVec3(QvlVec3 Vector)
{
    QvlVec3 Result = {0.0f, 0.0f, 0.0f};
    const float Length = QVL_LengthVec3(Vector);
    if (Length != 0.0f) {
        const float Reciprocal = 1.0f / Length;
        Result.X = Reciprocal * Vector.X;
        Result.Y = Reciprocal * Vector.Y;
        Result.Z = Reciprocal * Vector.Z;
    }
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_NormalizeVec4(QvlVec4 Vector)
{
    QvlVec4 Result = {0.0f, 0.0f, 0.0f, 0.0f};
    const float Length = QVL_LengthVec4(Vector);
    if (Length != 0.0f) {
        const float Reciprocal = 1.0f / Length;
        Result.X = Reciprocal * Vector.X;
        Result.Y = Reciprocal * Vector.Y;
        Result.Z = Reciprocal * Vector.Z;
        Result.W = Reciprocal * Vector.W;
    }
    return Result;
}

// ============================================================================================
// Matrices
// ============================================================================================

// --- Construction and arithmetic ------------------------------------------------------------
// Columns[c][r] is column c, row r. Results are built in a local matrix that starts as zero and
// then has every element written.

extern "C" QVL_API QvlMat4 QVL_Mat4(void)
{
    QvlMat4 Result;
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = 0.0f;
        }
    }
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_Mat4d(float Diagonal)
{
    // The start of every builder: the identity is QVL_Mat4d(1.0f).
    QvlMat4 Result = QVL_Mat4();
    Result.Columns[0][0] = Diagonal;
    Result.Columns[1][1] = Diagonal;
    Result.Columns[2][2] = Diagonal;
    Result.Columns[3][3] = Diagonal;
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_AddMat4(QvlMat4 Left, QvlMat4 Right)
{
    QvlMat4 Result = QVL_Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Left.Columns[C][R] + Right.Columns[C][R];
        }
    }
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right)
{
    QvlMat4 Result = QVL_Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Left.Columns[C][R] - Right.Columns[C][R];
        }
    }
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right)
{
    // Row r of Left times column c of Right, summed from +0.0f in k order. The +0.0f start is
    // what turns four -0 products into +0, so it is part of the result, not an initialiser.
    QvlMat4 Result = QVL_Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            float Sum = 0.0f;
            for (int K = 0; K < 4; ++K) {
                Sum = Sum + Left.Columns[K][R] * Right.Columns[C][K];
            }
            Result.Columns[C][R] = Sum;
        }
    }
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar)
{
    QvlMat4 Result = QVL_Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Matrix.Columns[C][R] * Scalar;
        }
    }
    return Result;
}

extern "C" QVL_API QvlVec4 QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector)
{
    // Component r is row r of Matrix times Vector, summed from +0.0f in k order.
    const float V[4] = {Vector.X, Vector.Y, Vector.Z, Vector.W};
    float Out[4];
    for (int R = 0; R < 4; ++R) {
        float Sum = 0.0f;
        for (int K = 0; K < 4; ++K) {
            Sum = Sum + Matrix.Columns[K][R] * V[K];
        }
        Out[R] = Sum;
    }
    QvlVec4 Result = {Out[0], Out[1], Out[2], Out[3]};
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_DivideMat4f(QvlMat4 Matrix, float Scalar)
{
    // Sixteen true divisions: 5 / 3 is 1.6666666f, where 5 x (1 / 3) would be 1.6666667f.
    QvlMat4 Result = QVL_Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Matrix.Columns[C][R] / Scalar;
        }
    }
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_Transpose(QvlMat4 Matrix)
{
    QvlMat4 Result = QVL_Mat4();
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Result.Columns[C][R] = Matrix.Columns[R][C];
        }
    }
    return Result;
}

// --- Projections ----------------------------------------------------------------------------
// Both map view-space z = -Near to depth -1 and z = -Far to +1, and start from the identity.

extern "C" QVL_API QvlMat4 QVL_Orthographic(float Left, float Right, float Bottom, float Top,
                                            float Near, float Far)
{
    // Each element is one division of its own; the operand order of every difference fixes
    // the signs, down to the -0.0f translations of a symmetric box.
    QvlMat4 Result = QVL_Mat4d(1.0f);
    Result.Columns[0][0] = 2.0f / (Right - Left);
    Result.Columns[1][1] = 2.0f / (Top - Bottom);
    Result.Columns[2][2] = 2.0f / (Near - Far);
    Result.Columns[3][0] = (Left + Right) / (Left - Right);
    Result.Columns[3][1] = (Bottom + Top) / (Bottom - Top);
    Result.Columns[3][2] = (Far + Near) / (Near - Far);
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_Perspective(float FOV, float AspectRatio, float Near, float Far)
{
    // The float nearest pi/360 (0.008726646f, bits 0x3C0EFA35): one product turns the full
    // field of view in degrees into half of it in radians.
    const float HalfDegreesToRadians = 0x1.1df46ap-7f;
    const float T = QVL_TanF(FOV * HalfDegreesToRadians);
    QvlMat4 Result = QVL_Mat4d(1.0f);
    // Divisions by t, not multiplies by its reciprocal; the aspect ratio scales Y only.
    Result.Columns[0][0] = 1.0f / T;
    Result.Columns[1][1] = AspectRatio / T;
    Result.Columns[2][2] = (Near + Far) / (Near - Far);
    Result.Columns[2][3] = -1.0f;
    Result.Columns[3][2] = ((Near + Near) * Far) / (Near - Far);
    Result.Columns[3][3] = 0.0f;
    return Result;
}

// --- Transforms -----------------------------------------------------------------------------

extern "C" QVL_API QvlMat4 QVL_Translate(QvlVec3 Translation)
{
    QvlMat4 Result = QVL_Mat4d(1.0f);
    Result.Columns[3][0] = Translation.X;
    Result.Columns[3][1] = Translation.Y;
    Result.Columns[3][2] = Translation.Z;
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_Rotate(float Angle, QvlVec3 Axis)
{
    QvlMat4 Result = QVL_Mat4d(1.0f);
    // A zero axis normalises to zero, leaving c on the diagonal: a scaling, not a rotation.
    const QvlVec3 N = QVL_NormalizeVec3(Axis);
    const float Radians = QVL_ToRadians(Angle);
    const float S = QVL_SinF(Radians);
    const float C = QVL_CosF(Radians);
    const float K = 1.0f - C;
    // Each entry: (a x b) x k, then plus the cosine on the diagonal, or plus/minus the third
    // axis component times the sine off it, the k-term being the minuend.
    Result.Columns[0][0] = (N.X * N.X) * K + C;
    Result.Columns[0][1] = (N.X * N.Y) * K + N.Z * S;
    Result.Columns[0][2] = (N.X * N.Z) * K - N.Y * S;
    Result.Columns[1][0] = (N.X * N.Y) * K - N.Z * S;
    Result.Columns[1][1] = (N.Y * N.Y) * K + C;
    Result.Columns[1][2] = (N.Y * N.Z) * K + N.X * S;
    Result.Columns[2][0] = (N.X * N.Z) * K + N.Y * S;
    Result.Columns[2][1] = (N.Y * N.Z) * K - N.X * S;
    Result.Columns[2][2] = (N.Z * N.Z) * K + C;
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_Scale(QvlVec3 Scale)
{
    QvlMat4 Result = QVL_Mat4d(1.0f);
    Result.Columns[0][0] = Scale.X;
    Result.Columns[1][1] = Scale.Y;
    Result.Columns[2][2] = Scale.Z;
    return Result;
}

extern "C" QVL_API QvlMat4 QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up)
{
    const QvlVec3 F = QVL_NormalizeVec3(QVL_SubtractVec3(Center, Eye));
    const QvlVec3 S = QVL_NormalizeVec3(QVL_Cross(F, Up));
    const QvlVec3 U = QVL_Cross(S, F); // already unit length up to rounding; not renormalised
    // Starts from zero, not the identity: row 3 is written explicitly. The negations flip the
    // sign bit only, so a +0 dot product becomes -0.
    QvlMat4 Result = QVL_Mat4();
    Result.Columns[0][0] = S.X;
    Result.Columns[1][0] = S.Y;
    Result.Columns[2][0] = S.Z;
    Result.Columns[0][1] = U.X;
    Result.Columns[1][1] = U.Y;
    Result.Columns[2][1] = U.Z;
    Result.Columns[0][2] = -F.X;
    Result.Columns[1][2] = -F.Y;
    Result.Columns[2][2] = -F.Z;
    Result.Columns[3][0] = -QVL_DotVec3(S, Eye);
    Result.Columns[3][1] = -QVL_DotVec3(U, Eye);
    Result.Columns[3][2] = QVL_DotVec3(F, Eye);
    Result.Columns[3][3] = 1.0f;
    return Result;
}

// ============================================================================================
// Quaternions
// ============================================================================================

// --- Construction and arithmetic ------------------------------------------------------------

extern "C" QVL_API QvlQuaternion QVL_Quaternion(float X, float Y, float Z, float W)
{
    QvlQuaternion Result = {X, Y, Z, W};
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_QuaternionV4(QvlVec4 Vector)
{
    QvlQuaternion Result = {Vector.X, Vector.Y, Vector.Z, Vector.W};
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    QvlQuaternion Result = {Left.X + Right.X, Left.Y + Right.Y, Left.Z + Right.Z,
                            Left.W + Right.W};
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    QvlQuaternion Result = {Left.X - Right.X, Left.Y - Right.Y, Left.Z - Right.Z,
                            Left.W - Right.W};
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    // Hamilton's rules (ij = k, jk = i, ki = j). Each component is four rounded products summed
    // strictly left to right; a leading (-a) x b is the negated product, exactly.
    QvlQuaternion Result;
    Result.X = ((Left.X * Right.W + Left.Y * Right.Z) - Left.Z * Right.Y) + Left.W * Right.X;
    Result.Y = (((-Left.X) * Right.Z + Left.Y * Right.W) + Left.Z * Right.X) + Left.W * Right.Y;
    Result.Z = ((Left.X * Right.Y - Left.Y * Right.X) + Left.Z * Right.W) + Left.W * Right.Z;
    Result.W = (((-Left.X) * Right.X - Left.Y * Right.Y) - Left.Z * Right.Z) + Left.W * Right.W;
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar)
{
    QvlQuaternion Result = {Left.X * Scalar, Left.Y * Scalar, Left.Z * Scalar, Left.W * Scalar};
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar)
{
    QvlQuaternion Result = {Left.X / Scalar, Left.Y / Scalar, Left.Z / Scalar, Left.W / Scalar};
    return Result;
}

extern "C" QVL_API float QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right)
{
    return ((Left.X * Right.X + Left.Y * Right.Y) + Left.Z * Right.Z) + Left.W * Right.W;
}

extern "C" QVL_API QvlQuaternion QVL_InverseQuaternion(QvlQuaternion Left)
{
    // Divided by the rounded norm squared, not by the dot product: for (1, 0, 0, 1) the two
    // differ (n x n is just below 2), and the quotient shows it in the last place.
    const float Norm = QVL_SquareRootF(QVL_DotQuaternion(Left, Left));
    const float NormSquared = Norm * Norm;
    QvlQuaternion Result;
    Result.X = (-Left.X) / NormSquared;
    Result.Y = (-Left.Y) / NormSquared;
    Result.Z = (-Left.Z) / NormSquared;
    Result.W = Left.W / NormSquared;
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_NormalizeQuaternion(QvlQuaternion Left)
{
    // Unlike the vector normalisers: four true divisions and no zero guard.
    return QVL_DivideQuaternionF(Left, QVL_SquareRootF(QVL_DotQuaternion(Left, Left)));
}

// --- Interpolation and conversion -----------------------------------------------------------
// Neither interpolation picks the shorter arc or clamps Time.

extern "C" QVL_API QvlQuaternion QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right)
{
    QvlQuaternion Result;
    Result.X = QVL_Lerp(Left.X, Time, Right.X);
    Result.Y = QVL_Lerp(Left.Y, Time, Right.Y);
    Result.Z = QVL_Lerp(Left.Z, Time, Right.Z);
    Result.W = QVL_Lerp(Left.W, Time, Right.W);
    return QVL_NormalizeQuaternion(Result);
}

extern "C" QVL_API QvlQuaternion QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right)
{
    // The dot product goes to acos unclamped, and there is no small-angle fallback: equal unit
    // operands give sin(theta) = 0, an infinite reciprocal and NaN components.
    const float Angle = QVL_ACosF(QVL_DotQuaternion(Left, Right));
    const float S1 = QVL_SinF((1.0f - Time) * Angle);
    const float S2 = QVL_SinF(Time * Angle);
    const float Reciprocal = 1.0f / QVL_SinF(Angle); // one rounded reciprocal, then multiplies
    const QvlQuaternion Sum = QVL_AddQuaternion(QVL_MultiplyQuaternionF(Left, S1),
                                                QVL_MultiplyQuaternionF(Right, S2));
    return QVL_MultiplyQuaternionF(Sum, Reciprocal);
}

extern "C" QVL_API QvlMat4 QVL_QuaternionToMat4(QvlQuaternion Left)
{
    QvlMat4 Result = QVL_Mat4d(1.0f);
    const QvlQuaternion U = QVL_NormalizeQuaternion(Left);
    const float XX = U.X * U.X;
    const float YY = U.Y * U.Y;
    const float ZZ = U.Z * U.Z;
    const float XY = U.X * U.Y;
    const float XZ = U.X * U.Z;
    const float YZ = U.Y * U.Z;
    const float WX = U.W * U.X;
    const float WY = U.W * U.Y;
    const float WZ = U.W * U.Z;
    // 2 x (a + b) doubles the rounded sum (exactly, as a sum with itself), not each product.
    // Every element is built from products of two components, so q and -q give the same bits.
    Result.Columns[0][0] = 1.0f - 2.0f * (YY + ZZ);
    Result.Columns[0][1] = 2.0f * (XY + WZ);
    Result.Columns[0][2] = 2.0f * (XZ - WY);
    Result.Columns[1][0] = 2.0f * (XY - WZ);
    Result.Columns[1][1] = 1.0f - 2.0f * (XX + ZZ);
    Result.Columns[1][2] = 2.0f * (YZ + WX);
    Result.Columns[2][0] = 2.0f * (XZ + WY);
    Result.Columns[2][1] = 2.0f * (YZ - WX);
    Result.Columns[2][2] = 1.0f - 2.0f * (XX + YY);
    return Result;
}

extern "C" QVL_API QvlQuaternion QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle)
{
    // The axis is scaled by the sine first and divided by its length afterwards (three true
    // divisions), so a power-of-two rescaling of the axis cancels exactly. W is never divided.
    const float Length = QVL_SquareRootF(QVL_DotVec3(Axis, Axis));
    const float HalfAngle = Angle / 2.0f;
    const QvlVec3 Scaled = QVL_MultiplyVec3f(Axis, QVL_SinF(HalfAngle));
    const QvlVec3 Vector = QVL_DivideVec3f(Scaled, Length);
    QvlQuaternion Result = {Vector.X, Vector.Y, Vector.Z, QVL_CosF(HalfAngle)};
    return Result;
}
