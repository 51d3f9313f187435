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

// Scalar functions
float SinF(float Angle);
float CosF(float Angle);
float TanF(float Angle);
float ACosF(float Value);
float ATanF(float Value);
float ExpF(float Value);
float LogF(float Value);
float ToRadians(float Degrees);
float SquareRootF(float Value);
float RSquareRootF(float Value);
float Power(float Base, int32_t Exponent);
float PowerF(float Base, float Exponent);
float Lerp(float A, float Time, float B);
float Clamp(float Min, float Value, float Max);

// Vector constructors
Vec2 MakeVec2(float X, float Y);
Vec2 MakeVec2i(int32_t X, int32_t Y);
Vec3 MakeVec3(float X, float Y, float Z);
Vec3 MakeVec3i(int32_t X, int32_t Y, int32_t Z);
Vec4 MakeVec4(float X, float Y, float Z, float W);
Vec4 MakeVec4i(int32_t X, int32_t Y, int32_t Z, int32_t W);
Vec4 MakeVec4v(Vec3 Vector, float W);

// Component-wise vector arithmetic and equality
Vec2 AddVec2(Vec2 Left, Vec2 Right);
Vec3 AddVec3(Vec3 Left, Vec3 Right);
Vec4 AddVec4(Vec4 Left, Vec4 Right);
Vec2 SubtractVec2(Vec2 Left, Vec2 Right);
Vec3 SubtractVec3(Vec3 Left, Vec3 Right);
Vec4 SubtractVec4(Vec4 Left, Vec4 Right);
Vec2 MultiplyVec2(Vec2 Left, Vec2 Right);
Vec3 MultiplyVec3(Vec3 Left, Vec3 Right);
Vec4 MultiplyVec4(Vec4 Left, Vec4 Right);
Vec2 MultiplyVec2f(Vec2 Left, float Scalar);
Vec3 MultiplyVec3f(Vec3 Left, float Scalar);
Vec4 MultiplyVec4f(Vec4 Left, float Scalar);
Vec2 DivideVec2(Vec2 Left, Vec2 Right);
Vec3 DivideVec3(Vec3 Left, Vec3 Right);
Vec4 DivideVec4(Vec4 Left, Vec4 Right);
Vec2 DivideVec2f(Vec2 Left, float Scalar);
Vec3 DivideVec3f(Vec3 Left, float Scalar);
Vec4 DivideVec4f(Vec4 Left, float Scalar);
Bool EqualsVec2(Vec2 Left, Vec2 Right);
Bool EqualsVec3(Vec3 Left, Vec3 Right);
Bool EqualsVec4(Vec4 Left, Vec4 Right);

// Dot, cross, length and normalisation
float DotVec2(Vec2 Left, Vec2 Right);
float DotVec3(Vec3 Left, Vec3 Right);
float DotVec4(Vec4 Left, Vec4 Right);
Vec3 Cross(Vec3 Left, Vec3 Right);
float LengthSquaredVec2(Vec2 Vector);
float LengthSquaredVec3(Vec3 Vector);
float LengthSquaredVec4(Vec4 Vector);
float LengthVec2(Vec2 Vector);
float LengthVec3(Vec3 Vector);
float LengthVec4(Vec4 Vector);
Vec2 NormalizeVec2(Vec2 Vector);
Vec3 NormalizeVec3(Vec3 Vector);
Vec4 NormalizeVec4(Vec4 Vector);

// Matrix construction and arithmetic
Mat4 MakeMat4();
Mat4 MakeMat4d(float Diagonal);
Mat4 AddMat4(Mat4 Left, Mat4 Right);
Mat4 SubtractMat4(Mat4 Left, Mat4 Right);
Mat4 MultiplyMat4(Mat4 Left, Mat4 Right);
Mat4 MultiplyMat4f(Mat4 Matrix, float Scalar);
Vec4 MultiplyMat4ByVec4(Mat4 Matrix, Vec4 Vector);
Mat4 DivideMat4f(Mat4 Matrix, float Scalar);
Mat4 Transpose(Mat4 Matrix);

// Projection matrices
Mat4 Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far);
Mat4 Perspective(float FOV, float AspectRatio, float Near, float Far);

// Transform matrices
Mat4 Translate(Vec3 Translation);
Mat4 Rotate(float Angle, Vec3 Axis);
Mat4 Scale(Vec3 Scale);
Mat4 LookAt(Vec3 Eye, Vec3 Center, Vec3 Up);

// Quaternion construction and arithmetic
Quaternion MakeQuaternion(float X, float Y, float Z, float W);
Quaternion MakeQuaternionV4(Vec4 Vector);
Quaternion AddQuaternion(Quaternion Left, Quaternion Right);
Quaternion SubtractQuaternion(Quaternion Left, Quaternion Right);
Quaternion MultiplyQuaternion(Quaternion Left, Quaternion Right);
Quaternion MultiplyQuaternionF(Quaternion Left, float Scalar);
Quaternion DivideQuaternionF(Quaternion Left, float Scalar);
Quaternion InverseQuaternion(Quaternion Left);
float DotQuaternion(Quaternion Left, Quaternion Right);
Quaternion NormalizeQuaternion(Quaternion Left);

// Quaternion interpolation and conversion
Quaternion NLerp(Quaternion Left, float Time, Quaternion Right);
Quaternion Slerp(Quaternion Left, float Time, Quaternion Right);
Mat4 QuaternionToMat4(Quaternion Left);
Quaternion QuaternionFromAxisAngle(Vec3 Axis, float Angle);

} // namespace qvlref

#endif // QVL_CONFORMANCE_REFERENCE_H
