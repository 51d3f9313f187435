// The reference model's functions, one for each function of src/qvl-functions.def, in its
// order. Generated from the list by tools/generate.py: do not edit. Included by reference.h
// (after the model's records) and by nothing else; their definitions are reference.cpp's, and a
// function left undefined there fails the link of every test that uses the model.
#ifndef QVL_CONFORMANCE_MODEL_FUNCTIONS_H
#define QVL_CONFORMANCE_MODEL_FUNCTIONS_H

namespace qvlref {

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
float DotQuaternion(Quaternion Left, Quaternion Right);
Quaternion InverseQuaternion(Quaternion Left);
Quaternion NormalizeQuaternion(Quaternion Left);

// Quaternion interpolation and conversion
Quaternion NLerp(Quaternion Left, float Time, Quaternion Right);
Quaternion Slerp(Quaternion Left, float Time, Quaternion Right);
Mat4 QuaternionToMat4(Quaternion Left);
Quaternion QuaternionFromAxisAngle(Vec3 Axis, float Angle);

} // namespace qvlref

#endif // QVL_CONFORMANCE_MODEL_FUNCTIONS_H
