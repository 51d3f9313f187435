/*
 * qvl.h - the public interface of QVL, bit-exact single-precision 3-D math.
 *
 * Conventions
 *   - Matrices are stored column by column: Columns[column][row], float index 4*column + row.
 *   - Vectors are columns and a matrix acts from the left (M x V); a translation lives in column 3.
 *   - A product Left x Right applies Right first.
 *   - Right-handed view space, camera looking down -Z; clip-space depth runs from -1 to +1.
 *   - Angles are radians, except QVL_Rotate and QVL_Perspective, which take degrees.
 *   - Every argument and result travels by value; no function keeps state or reports errors.
 *   - Every result is fixed to the bit: each operation is rounded to single precision on its own,
 *     in the order documented for the function, with no fused multiply-add.
 */
#ifndef QVL_H
#define QVL_H

#include <stdint.h>

#if defined(_WIN32) || defined(__CYGWIN__)
#  if defined(QVL_BUILDING)
#    define QVL_API __declspec(dllexport)
#  else
#    define QVL_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__) || defined(__clang__)
#  define QVL_API __attribute__((visibility("default")))
#else
#  define QVL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------------------------ */
/* Value records                                                                              */
/* ------------------------------------------------------------------------------------------ */

/* Truth value of the equality tests: exactly 1 (true) or 0 (false). */
typedef int32_t QvlBool;

/* Two consecutive floats (8 bytes, float alignment). */
typedef struct QvlVec2 {
    float X, Y;
} QvlVec2;

/* Three consecutive floats (12 bytes, no hidden fourth component). */
typedef struct QvlVec3 {
    float X, Y, Z;
} QvlVec3;

/* Four consecutive floats (16 bytes, float alignment: not a 16-byte-aligned vector type). */
typedef struct QvlVec4 {
    float X, Y, Z, W;
} QvlVec4;

/* The quaternion X*i + Y*j + Z*k + W: (X, Y, Z) is the vector part, W the scalar part. */
typedef struct QvlQuaternion {
    float X, Y, Z, W;
} QvlQuaternion;

/* 4x4 matrix stored column by column: Columns[column][row]. */
typedef struct QvlMat4 {
    float Columns[4][4];
} QvlMat4;

/* ------------------------------------------------------------------------------------------ */
/* Scalar functions                                                                           */
/* ------------------------------------------------------------------------------------------ */

/* sinf(Angle), Angle in radians, as the C library computes it. */
QVL_API float QVL_SinF(float Angle);
/* cosf(Angle), Angle in radians, as the C library computes it. */
QVL_API float QVL_CosF(float Angle);
/* tanf(Angle), Angle in radians, as the C library computes it. */
QVL_API float QVL_TanF(float Angle);
/* acosf(Value) in radians; Value is not clamped, so |Value| > 1 gives NaN. */
QVL_API float QVL_ACosF(float Value);
/* atanf(Value) in radians. */
QVL_API float QVL_ATanF(float Value);
/* expf(Value). */
QVL_API float QVL_ExpF(float Value);
/* logf(Value), the natural logarithm. */
QVL_API float QVL_LogF(float Value);
/* Degrees x 0.0174532924f (0x3C8EFA35, the float nearest pi/180): one rounded product. */
QVL_API float QVL_ToRadians(float Degrees);
/* sqrtf(Value), the correctly rounded square root. */
QVL_API float QVL_SquareRootF(float Value);
/* 1.0f / QVL_SquareRootF(Value): the root is rounded before the division (no estimate). */
QVL_API float QVL_RSquareRootF(float Value);
/* Base to the integer power Exponent by square-and-multiply, lowest bit first; a negative
 * Exponent raises the rounded reciprocal 1.0f / Base to |Exponent|. Exponent = INT32_MIN is
 * handled like any other: its magnitude 2^31 is taken as an unsigned value, so the result is
 * (1.0f / Base) raised to 2^31. */
QVL_API float QVL_Power(float Base, int32_t Exponent);
/* expf(logf(Base) x Exponent); a negative Base gives NaN. */
QVL_API float QVL_PowerF(float Base, float Exponent);
/* ((1.0f - Time) x A) + (Time x B): A at Time 0, B at Time 1; Time is not clamped. */
QVL_API float QVL_Lerp(float A, float Time, float B);
/* Min if Min > Value, else Max if Value > Max, else Value; the bounds are not ordered first. */
QVL_API float QVL_Clamp(float Min, float Value, float Max);

/* ------------------------------------------------------------------------------------------ */
/* Vector constructors                                                                        */
/* ------------------------------------------------------------------------------------------ */

/* (X, Y), the floats copied bit for bit. */
QVL_API QvlVec2 QVL_Vec2(float X, float Y);
/* (X, Y), each integer converted to the nearest float (2^24 + 1 gives 2^24). */
QVL_API QvlVec2 QVL_Vec2i(int32_t X, int32_t Y);
/* (X, Y, Z), the floats copied bit for bit. */
QVL_API QvlVec3 QVL_Vec3(float X, float Y, float Z);
/* (X, Y, Z), each integer converted to the nearest float. */
QVL_API QvlVec3 QVL_Vec3i(int32_t X, int32_t Y, int32_t Z);
/* (X, Y, Z, W), the floats copied bit for bit. */
QVL_API QvlVec4 QVL_Vec4(float X, float Y, float Z, float W);
/* (X, Y, Z, W), each integer converted to the nearest float. */
QVL_API QvlVec4 QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W);
/* (Vector.X, Vector.Y, Vector.Z, W), copied bit for bit. */
QVL_API QvlVec4 QVL_Vec4v(QvlVec3 Vector, float W);

/* ------------------------------------------------------------------------------------------ */
/* Component-wise vector arithmetic and equality                                              */
/* ------------------------------------------------------------------------------------------ */

/* Left + Right, component by component. */
QVL_API QvlVec2 QVL_AddVec2(QvlVec2 Left, QvlVec2 Right);
/* Left + Right, component by component. */
QVL_API QvlVec3 QVL_AddVec3(QvlVec3 Left, QvlVec3 Right);
/* Left + Right, component by component. */
QVL_API QvlVec4 QVL_AddVec4(QvlVec4 Left, QvlVec4 Right);
/* Left - Right, component by component. */
QVL_API QvlVec2 QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right);
/* Left - Right, component by component. */
QVL_API QvlVec3 QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right);
/* Left - Right, component by component. */
QVL_API QvlVec4 QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right);
/* Left x Right, component by component. */
QVL_API QvlVec2 QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right);
/* Left x Right, component by component. */
QVL_API QvlVec3 QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right);
/* Left x Right, component by component. */
QVL_API QvlVec4 QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right);
/* Each component of Left times Scalar. */
QVL_API QvlVec2 QVL_MultiplyVec2f(QvlVec2 Left, float Scalar);
/* Each component of Left times Scalar. */
QVL_API QvlVec3 QVL_MultiplyVec3f(QvlVec3 Left, float Scalar);
/* Each component of Left times Scalar. */
QVL_API QvlVec4 QVL_MultiplyVec4f(QvlVec4 Left, float Scalar);
/* Left / Right, component by component (true divisions). */
QVL_API QvlVec2 QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right);
/* Left / Right, component by component (true divisions). */
QVL_API QvlVec3 QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right);
/* Left / Right, component by component (true divisions). */
QVL_API QvlVec4 QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right);
/* Each component of Left divided by Scalar: true divisions, no reciprocal is formed. */
QVL_API QvlVec2 QVL_DivideVec2f(QvlVec2 Left, float Scalar);
/* Each component of Left divided by Scalar: true divisions, no reciprocal is formed. */
QVL_API QvlVec3 QVL_DivideVec3f(QvlVec3 Left, float Scalar);
/* Each component of Left divided by Scalar: true divisions, no reciprocal is formed. */
QVL_API QvlVec4 QVL_DivideVec4f(QvlVec4 Left, float Scalar);
/* 1 if every component compares equal (IEEE: NaN equals nothing, +0 equals -0), else 0. */
QVL_API QvlBool QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right);
/* 1 if every component compares equal (IEEE: NaN equals nothing, +0 equals -0), else 0. */
QVL_API QvlBool QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right);
/* 1 if every component compares equal (IEEE: NaN equals nothing, +0 equals -0), else 0. */
QVL_API QvlBool QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right);

/* ------------------------------------------------------------------------------------------ */
/* Dot, cross, length and normalisation                                                       */
/* ------------------------------------------------------------------------------------------ */

/* (Left.X x Right.X) + (Left.Y x Right.Y). */
QVL_API float QVL_DotVec2(QvlVec2 Left, QvlVec2 Right);
/* Products of like components summed left to right, starting from the X product. */
QVL_API float QVL_DotVec3(QvlVec3 Left, QvlVec3 Right);
/* Products of like components summed left to right, starting from the X product. */
QVL_API float QVL_DotVec4(QvlVec4 Left, QvlVec4 Right);
/* The right-handed cross product Left x Right. */
QVL_API QvlVec3 QVL_Cross(QvlVec3 Left, QvlVec3 Right);
/* QVL_DotVec2(Vector, Vector). */
QVL_API float QVL_LengthSquaredVec2(QvlVec2 Vector);
/* QVL_DotVec3(Vector, Vector). */
QVL_API float QVL_LengthSquaredVec3(QvlVec3 Vector);
/* QVL_DotVec4(Vector, Vector). */
QVL_API float QVL_LengthSquaredVec4(QvlVec4 Vector);
/* QVL_SquareRootF(QVL_LengthSquaredVec2(Vector)); no rescaling against overflow. */
QVL_API float QVL_LengthVec2(QvlVec2 Vector);
/* QVL_SquareRootF(QVL_LengthSquaredVec3(Vector)); no rescaling against overflow. */
QVL_API float QVL_LengthVec3(QvlVec3 Vector);
/* QVL_SquareRootF(QVL_LengthSquaredVec4(Vector)); no rescaling against overflow. */
QVL_API float QVL_LengthVec4(QvlVec4 Vector);
/* Vector x (1.0f / length), one rounded reciprocal; all +0 when the length is zero. */
QVL_API QvlVec2 QVL_NormalizeVec2(QvlVec2 Vector);
/* Vector x (1.0f / length), one rounded reciprocal; all +0 when the length is zero. */
QVL_API QvlVec3 QVL_NormalizeVec3(QvlVec3 Vector);
/* Vector x (1.0f / length), one rounded reciprocal; all +0 when the length is zero. */
QVL_API QvlVec4 QVL_NormalizeVec4(QvlVec4 Vector);

/* ------------------------------------------------------------------------------------------ */
/* Matrix construction and arithmetic                                                         */
/* ------------------------------------------------------------------------------------------ */

/* The zero matrix: sixteen +0.0f. */
QVL_API QvlMat4 QVL_Mat4(void);
/* Diagonal on the four diagonal elements, +0.0f elsewhere; QVL_Mat4d(1.0f) is the identity. */
QVL_API QvlMat4 QVL_Mat4d(float Diagonal);
/* Left + Right, element by element. */
QVL_API QvlMat4 QVL_AddMat4(QvlMat4 Left, QvlMat4 Right);
/* Left - Right, element by element. */
QVL_API QvlMat4 QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right);
/* The product Left x Right (Right acts first); each element summed from +0.0f over k = 0..3. */
QVL_API QvlMat4 QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right);
/* Each element of Matrix times Scalar. */
QVL_API QvlMat4 QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar);
/* Matrix x Vector (column vector); each component summed from +0.0f over k = 0..3. */
QVL_API QvlVec4 QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector);
/* Each element of Matrix divided by Scalar: true divisions, no reciprocal is formed. */
QVL_API QvlMat4 QVL_DivideMat4f(QvlMat4 Matrix, float Scalar);
/* The transpose: R[c][r] = Matrix[r][c], bits copied. */
QVL_API QvlMat4 QVL_Transpose(QvlMat4 Matrix);

/* ------------------------------------------------------------------------------------------ */
/* Projection matrices (right-handed view space to clip space, depth -1 near .. +1 far)       */
/* ------------------------------------------------------------------------------------------ */

/* Orthographic projection of the box [Left, Right] x [Bottom, Top] x [-Near, -Far]. */
QVL_API QvlMat4 QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near,
                                 float Far);
/* Perspective projection; FOV in degrees spans clip-space X, AspectRatio scales Y. */
QVL_API QvlMat4 QVL_Perspective(float FOV, float AspectRatio, float Near, float Far);

/* ------------------------------------------------------------------------------------------ */
/* Transform matrices                                                                         */
/* ------------------------------------------------------------------------------------------ */

/* Translation by Translation (column 3). */
QVL_API QvlMat4 QVL_Translate(QvlVec3 Translation);
/* Rotation by Angle degrees about Axis (normalised first), counter-clockwise by the right-hand
 * rule; a zero Axis gives a uniform scaling by cos(Angle). */
QVL_API QvlMat4 QVL_Rotate(float Angle, QvlVec3 Axis);
/* Scaling by Scale.X, Scale.Y, Scale.Z along the axes. */
QVL_API QvlMat4 QVL_Scale(QvlVec3 Scale);
/* Right-handed view matrix: Eye to the origin, looking toward Center down -Z, Up roughly +Y. */
QVL_API QvlMat4 QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up);

/* ------------------------------------------------------------------------------------------ */
/* Quaternion construction and arithmetic                                                     */
/* ------------------------------------------------------------------------------------------ */

/* (X, Y, Z, W), copied bit for bit. */
QVL_API QvlQuaternion QVL_Quaternion(float X, float Y, float Z, float W);
/* The quaternion with the components of Vector, copied bit for bit. */
QVL_API QvlQuaternion QVL_QuaternionV4(QvlVec4 Vector);
/* Left + Right, component by component. */
QVL_API QvlQuaternion QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/* Left - Right, component by component. */
QVL_API QvlQuaternion QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/* The Hamilton product Left x Right (as rotations: Right first, then Left). */
QVL_API QvlQuaternion QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/* Each component of Left times Scalar. */
QVL_API QvlQuaternion QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar);
/* Each component of Left divided by Scalar: true divisions, no reciprocal is formed. */
QVL_API QvlQuaternion QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar);
/* ((X products + Y products) + Z products) + W products. */
QVL_API float QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/* The conjugate divided by n x n, n the rounded norm; the zero quaternion gives NaN. */
QVL_API QvlQuaternion QVL_InverseQuaternion(QvlQuaternion Left);
/* Left divided by its norm (four true divisions); no zero test, so zero gives NaN. */
QVL_API QvlQuaternion QVL_NormalizeQuaternion(QvlQuaternion Left);

/* ------------------------------------------------------------------------------------------ */
/* Quaternion interpolation and conversion                                                    */
/* ------------------------------------------------------------------------------------------ */

/* QVL_Lerp per component from Left (Time 0) to Right (Time 1), then normalised; no
 * shorter-arc choice, Time not clamped. */
QVL_API QvlQuaternion QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right);
/* Spherical interpolation from Left (Time 0) to Right (Time 1) over acos of the unclamped
 * dot product; no shorter-arc choice and no linear fallback (equal operands give NaN). */
QVL_API QvlQuaternion QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right);
/* The rotation matrix of Left after normalisation (the zero quaternion gives a NaN block). */
QVL_API QvlMat4 QVL_QuaternionToMat4(QvlQuaternion Left);
/* The rotation by Angle radians about Axis (any non-zero length): (Axis sin(Angle/2) / |Axis|,
 * cos(Angle/2)). */
QVL_API QvlQuaternion QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* QVL_H */
