/*
 * ABI floor bodies for targets without floor_x86_64.S. Each function returns without
 * computing or storing anything. C lets a non-void function end without a return statement;
 * the benchmark only moves the unspecified result bits around and never computes with them.
 * A compiler may still materialise the unset result (zeroing registers, or worse), which is
 * why x86-64 uses the assembly version; tools/bench.sh checks the disassembly there.
 */
#include "floor.h"

#if defined(__GNUC__)
#  pragma GCC diagnostic ignored "-Wreturn-type"
#  pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

QvlMat4 FLOOR_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) {}
QvlVec4 FLOOR_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) {}
QvlMat4 FLOOR_Transpose(QvlMat4 Matrix) {}
QvlMat4 FLOOR_Mat4d(float Diagonal) {}
QvlVec3 FLOOR_AddVec3(QvlVec3 Left, QvlVec3 Right) {}
float FLOOR_DotVec3(QvlVec3 Left, QvlVec3 Right) {}
QvlVec3 FLOOR_Cross(QvlVec3 Left, QvlVec3 Right) {}
QvlVec3 FLOOR_NormalizeVec3(QvlVec3 Vector) {}
QvlQuaternion FLOOR_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) {}
QvlQuaternion FLOOR_NormalizeQuaternion(QvlQuaternion Left) {}
QvlQuaternion FLOOR_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) {}
QvlMat4 FLOOR_QuaternionToMat4(QvlQuaternion Left) {}
QvlMat4 FLOOR_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) {}
QvlMat4 FLOOR_Perspective(float FOV, float AspectRatio, float Near, float Far) {}
QvlMat4 FLOOR_Rotate(float Angle, QvlVec3 Axis) {}
float FLOOR_ScalarF(float Value) { return Value; }

/*
 * The move floors, as near as C gets: every result column is written and nothing is computed,
 * but the compiler decides how much of a matrix argument it reads (here one element where the
 * argument is not returned). floor_x86_64.S reads every column.
 */
QvlMat4 MOVE_MultiplyMat4(QvlMat4 Left, QvlMat4 Right)
{
    volatile float Sink = Right.Columns[3][3]; /* the right matrix is read too */
    (void)Sink;
    return Left;
}
QvlVec4 MOVE_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector)
{
    volatile float Sink = Matrix.Columns[3][3];
    (void)Sink;
    return Vector;
}
QvlMat4 MOVE_Transpose(QvlMat4 Matrix) { return Matrix; }
QvlMat4 MOVE_Mat4d(float Diagonal)
{
    QvlMat4 Result;
    int C, R;
    for (C = 0; C < 4; ++C)
        for (R = 0; R < 4; ++R)
            Result.Columns[C][R] = Diagonal;
    return Result;
}
