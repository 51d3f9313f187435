/*
 * The ABI floor: the same signatures as the benchmarked QVL functions, in a separate shared
 * library, with bodies that do nothing but return. Timing a call to one of these measures
 * what the by-value interface alone costs a caller: moving the arguments into registers or
 * onto the stack, the call through the PLT, the return and storing the (meaningless) result.
 *
 * The MOVE_ functions, for the operations that pass or return a QvlMat4, are the floor of any
 * real body: they load every column of their matrix arguments and store every column of a
 * matrix result, as the function itself must, and compute nothing. The gap between the two
 * floors is what the by-value matrix costs once the callee actually touches it.
 */
#ifndef QVL_BENCH_FLOOR_H
#define QVL_BENCH_FLOOR_H

#include "qvl.h"

#if defined(__GNUC__)
#  define QVL_FLOOR_API __attribute__((visibility("default")))
#else
#  define QVL_FLOOR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

QVL_FLOOR_API QvlMat4 FLOOR_MultiplyMat4(QvlMat4 Left, QvlMat4 Right);
QVL_FLOOR_API QvlVec4 FLOOR_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector);
QVL_FLOOR_API QvlMat4 FLOOR_Transpose(QvlMat4 Matrix);
QVL_FLOOR_API QvlMat4 FLOOR_Mat4d(float Diagonal);
QVL_FLOOR_API QvlVec3 FLOOR_AddVec3(QvlVec3 Left, QvlVec3 Right);
QVL_FLOOR_API float FLOOR_DotVec3(QvlVec3 Left, QvlVec3 Right);
QVL_FLOOR_API QvlVec3 FLOOR_Cross(QvlVec3 Left, QvlVec3 Right);
QVL_FLOOR_API QvlVec3 FLOOR_NormalizeVec3(QvlVec3 Vector);
QVL_FLOOR_API QvlQuaternion FLOOR_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right);
QVL_FLOOR_API QvlQuaternion FLOOR_NormalizeQuaternion(QvlQuaternion Left);
QVL_FLOOR_API QvlQuaternion FLOOR_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right);
QVL_FLOOR_API QvlMat4 FLOOR_QuaternionToMat4(QvlQuaternion Left);
QVL_FLOOR_API QvlMat4 FLOOR_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up);
QVL_FLOOR_API QvlMat4 FLOOR_Perspective(float FOV, float AspectRatio, float Near, float Far);
QVL_FLOOR_API QvlMat4 FLOOR_Rotate(float Angle, QvlVec3 Axis);
/* The floor of a scalar function such as QVL_ExpF(): returns its argument. */
QVL_FLOOR_API float FLOOR_ScalarF(float Value);

QVL_FLOOR_API QvlMat4 MOVE_MultiplyMat4(QvlMat4 Left, QvlMat4 Right);
QVL_FLOOR_API QvlVec4 MOVE_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector);
QVL_FLOOR_API QvlMat4 MOVE_Transpose(QvlMat4 Matrix);
QVL_FLOOR_API QvlMat4 MOVE_Mat4d(float Diagonal);

#ifdef __cplusplus
}
#endif

#endif
