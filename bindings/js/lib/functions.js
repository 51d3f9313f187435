// Generated from src/qvl-functions.def by tools/generate.py: do not edit.
// Regenerate with: python3 tools/generate.py
//
// Each function makes one call into the module: records are copied into its memory as
// raw words and the result copied out, floats and integers passed as parameters. The
// names are the Python module functions' in lowerCamelCase, in the same order.

import { R, A0, A1, A2, notLoaded, onLoad, put, float, int32, fresh, into, arrayCall }
  from './runtime.js';

// The module's functions, bound once it is loaded.
let QVL_SinF = notLoaded;
let qvl_array_QVL_SinF = notLoaded;
let QVL_CosF = notLoaded;
let qvl_array_QVL_CosF = notLoaded;
let QVL_TanF = notLoaded;
let qvl_array_QVL_TanF = notLoaded;
let QVL_ACosF = notLoaded;
let qvl_array_QVL_ACosF = notLoaded;
let QVL_ATanF = notLoaded;
let qvl_array_QVL_ATanF = notLoaded;
let QVL_ExpF = notLoaded;
let qvl_array_QVL_ExpF = notLoaded;
let QVL_LogF = notLoaded;
let qvl_array_QVL_LogF = notLoaded;
let QVL_ToRadians = notLoaded;
let qvl_array_QVL_ToRadians = notLoaded;
let QVL_SquareRootF = notLoaded;
let qvl_array_QVL_SquareRootF = notLoaded;
let QVL_RSquareRootF = notLoaded;
let qvl_array_QVL_RSquareRootF = notLoaded;
let QVL_Power = notLoaded;
let qvl_array_QVL_Power = notLoaded;
let QVL_PowerF = notLoaded;
let qvl_array_QVL_PowerF = notLoaded;
let QVL_Lerp = notLoaded;
let qvl_array_QVL_Lerp = notLoaded;
let QVL_Clamp = notLoaded;
let qvl_array_QVL_Clamp = notLoaded;
let QVL_Vec2 = notLoaded;
let qvl_array_QVL_Vec2 = notLoaded;
let QVL_Vec2i = notLoaded;
let qvl_array_QVL_Vec2i = notLoaded;
let QVL_Vec3 = notLoaded;
let qvl_array_QVL_Vec3 = notLoaded;
let QVL_Vec3i = notLoaded;
let qvl_array_QVL_Vec3i = notLoaded;
let QVL_Vec4 = notLoaded;
let qvl_array_QVL_Vec4 = notLoaded;
let QVL_Vec4i = notLoaded;
let qvl_array_QVL_Vec4i = notLoaded;
let QVL_Vec4v = notLoaded;
let qvl_array_QVL_Vec4v = notLoaded;
let QVL_AddVec2 = notLoaded;
let qvl_array_QVL_AddVec2 = notLoaded;
let QVL_AddVec3 = notLoaded;
let qvl_array_QVL_AddVec3 = notLoaded;
let QVL_AddVec4 = notLoaded;
let qvl_array_QVL_AddVec4 = notLoaded;
let QVL_SubtractVec2 = notLoaded;
let qvl_array_QVL_SubtractVec2 = notLoaded;
let QVL_SubtractVec3 = notLoaded;
let qvl_array_QVL_SubtractVec3 = notLoaded;
let QVL_SubtractVec4 = notLoaded;
let qvl_array_QVL_SubtractVec4 = notLoaded;
let QVL_MultiplyVec2 = notLoaded;
let qvl_array_QVL_MultiplyVec2 = notLoaded;
let QVL_MultiplyVec3 = notLoaded;
let qvl_array_QVL_MultiplyVec3 = notLoaded;
let QVL_MultiplyVec4 = notLoaded;
let qvl_array_QVL_MultiplyVec4 = notLoaded;
let QVL_MultiplyVec2f = notLoaded;
let qvl_array_QVL_MultiplyVec2f = notLoaded;
let QVL_MultiplyVec3f = notLoaded;
let qvl_array_QVL_MultiplyVec3f = notLoaded;
let QVL_MultiplyVec4f = notLoaded;
let qvl_array_QVL_MultiplyVec4f = notLoaded;
let QVL_DivideVec2 = notLoaded;
let qvl_array_QVL_DivideVec2 = notLoaded;
let QVL_DivideVec3 = notLoaded;
let qvl_array_QVL_DivideVec3 = notLoaded;
let QVL_DivideVec4 = notLoaded;
let qvl_array_QVL_DivideVec4 = notLoaded;
let QVL_DivideVec2f = notLoaded;
let qvl_array_QVL_DivideVec2f = notLoaded;
let QVL_DivideVec3f = notLoaded;
let qvl_array_QVL_DivideVec3f = notLoaded;
let QVL_DivideVec4f = notLoaded;
let qvl_array_QVL_DivideVec4f = notLoaded;
let QVL_EqualsVec2 = notLoaded;
let qvl_array_QVL_EqualsVec2 = notLoaded;
let QVL_EqualsVec3 = notLoaded;
let qvl_array_QVL_EqualsVec3 = notLoaded;
let QVL_EqualsVec4 = notLoaded;
let qvl_array_QVL_EqualsVec4 = notLoaded;
let QVL_DotVec2 = notLoaded;
let qvl_array_QVL_DotVec2 = notLoaded;
let QVL_DotVec3 = notLoaded;
let qvl_array_QVL_DotVec3 = notLoaded;
let QVL_DotVec4 = notLoaded;
let qvl_array_QVL_DotVec4 = notLoaded;
let QVL_Cross = notLoaded;
let qvl_array_QVL_Cross = notLoaded;
let QVL_LengthSquaredVec2 = notLoaded;
let qvl_array_QVL_LengthSquaredVec2 = notLoaded;
let QVL_LengthSquaredVec3 = notLoaded;
let qvl_array_QVL_LengthSquaredVec3 = notLoaded;
let QVL_LengthSquaredVec4 = notLoaded;
let qvl_array_QVL_LengthSquaredVec4 = notLoaded;
let QVL_LengthVec2 = notLoaded;
let qvl_array_QVL_LengthVec2 = notLoaded;
let QVL_LengthVec3 = notLoaded;
let qvl_array_QVL_LengthVec3 = notLoaded;
let QVL_LengthVec4 = notLoaded;
let qvl_array_QVL_LengthVec4 = notLoaded;
let QVL_NormalizeVec2 = notLoaded;
let qvl_array_QVL_NormalizeVec2 = notLoaded;
let QVL_NormalizeVec3 = notLoaded;
let qvl_array_QVL_NormalizeVec3 = notLoaded;
let QVL_NormalizeVec4 = notLoaded;
let qvl_array_QVL_NormalizeVec4 = notLoaded;
let QVL_Mat4 = notLoaded;
let QVL_Mat4d = notLoaded;
let qvl_array_QVL_Mat4d = notLoaded;
let QVL_AddMat4 = notLoaded;
let qvl_array_QVL_AddMat4 = notLoaded;
let QVL_SubtractMat4 = notLoaded;
let qvl_array_QVL_SubtractMat4 = notLoaded;
let QVL_MultiplyMat4 = notLoaded;
let qvl_array_QVL_MultiplyMat4 = notLoaded;
let QVL_MultiplyMat4f = notLoaded;
let qvl_array_QVL_MultiplyMat4f = notLoaded;
let QVL_MultiplyMat4ByVec4 = notLoaded;
let qvl_array_QVL_MultiplyMat4ByVec4 = notLoaded;
let QVL_DivideMat4f = notLoaded;
let qvl_array_QVL_DivideMat4f = notLoaded;
let QVL_Transpose = notLoaded;
let qvl_array_QVL_Transpose = notLoaded;
let QVL_Orthographic = notLoaded;
let qvl_array_QVL_Orthographic = notLoaded;
let QVL_Perspective = notLoaded;
let qvl_array_QVL_Perspective = notLoaded;
let QVL_Translate = notLoaded;
let qvl_array_QVL_Translate = notLoaded;
let QVL_Rotate = notLoaded;
let qvl_array_QVL_Rotate = notLoaded;
let QVL_Scale = notLoaded;
let qvl_array_QVL_Scale = notLoaded;
let QVL_LookAt = notLoaded;
let qvl_array_QVL_LookAt = notLoaded;
let QVL_Quaternion = notLoaded;
let qvl_array_QVL_Quaternion = notLoaded;
let QVL_QuaternionV4 = notLoaded;
let qvl_array_QVL_QuaternionV4 = notLoaded;
let QVL_AddQuaternion = notLoaded;
let qvl_array_QVL_AddQuaternion = notLoaded;
let QVL_SubtractQuaternion = notLoaded;
let qvl_array_QVL_SubtractQuaternion = notLoaded;
let QVL_MultiplyQuaternion = notLoaded;
let qvl_array_QVL_MultiplyQuaternion = notLoaded;
let QVL_MultiplyQuaternionF = notLoaded;
let qvl_array_QVL_MultiplyQuaternionF = notLoaded;
let QVL_DivideQuaternionF = notLoaded;
let qvl_array_QVL_DivideQuaternionF = notLoaded;
let QVL_DotQuaternion = notLoaded;
let qvl_array_QVL_DotQuaternion = notLoaded;
let QVL_InverseQuaternion = notLoaded;
let qvl_array_QVL_InverseQuaternion = notLoaded;
let QVL_NormalizeQuaternion = notLoaded;
let qvl_array_QVL_NormalizeQuaternion = notLoaded;
let QVL_NLerp = notLoaded;
let qvl_array_QVL_NLerp = notLoaded;
let QVL_Slerp = notLoaded;
let qvl_array_QVL_Slerp = notLoaded;
let QVL_QuaternionToMat4 = notLoaded;
let qvl_array_QVL_QuaternionToMat4 = notLoaded;
let QVL_QuaternionFromAxisAngle = notLoaded;
let qvl_array_QVL_QuaternionFromAxisAngle = notLoaded;

onLoad((exports) => {
  QVL_SinF = exports.QVL_SinF;
  qvl_array_QVL_SinF = exports.qvl_array_QVL_SinF;
  QVL_CosF = exports.QVL_CosF;
  qvl_array_QVL_CosF = exports.qvl_array_QVL_CosF;
  QVL_TanF = exports.QVL_TanF;
  qvl_array_QVL_TanF = exports.qvl_array_QVL_TanF;
  QVL_ACosF = exports.QVL_ACosF;
  qvl_array_QVL_ACosF = exports.qvl_array_QVL_ACosF;
  QVL_ATanF = exports.QVL_ATanF;
  qvl_array_QVL_ATanF = exports.qvl_array_QVL_ATanF;
  QVL_ExpF = exports.QVL_ExpF;
  qvl_array_QVL_ExpF = exports.qvl_array_QVL_ExpF;
  QVL_LogF = exports.QVL_LogF;
  qvl_array_QVL_LogF = exports.qvl_array_QVL_LogF;
  QVL_ToRadians = exports.QVL_ToRadians;
  qvl_array_QVL_ToRadians = exports.qvl_array_QVL_ToRadians;
  QVL_SquareRootF = exports.QVL_SquareRootF;
  qvl_array_QVL_SquareRootF = exports.qvl_array_QVL_SquareRootF;
  QVL_RSquareRootF = exports.QVL_RSquareRootF;
  qvl_array_QVL_RSquareRootF = exports.qvl_array_QVL_RSquareRootF;
  QVL_Power = exports.QVL_Power;
  qvl_array_QVL_Power = exports.qvl_array_QVL_Power;
  QVL_PowerF = exports.QVL_PowerF;
  qvl_array_QVL_PowerF = exports.qvl_array_QVL_PowerF;
  QVL_Lerp = exports.QVL_Lerp;
  qvl_array_QVL_Lerp = exports.qvl_array_QVL_Lerp;
  QVL_Clamp = exports.QVL_Clamp;
  qvl_array_QVL_Clamp = exports.qvl_array_QVL_Clamp;
  QVL_Vec2 = exports.QVL_Vec2;
  qvl_array_QVL_Vec2 = exports.qvl_array_QVL_Vec2;
  QVL_Vec2i = exports.QVL_Vec2i;
  qvl_array_QVL_Vec2i = exports.qvl_array_QVL_Vec2i;
  QVL_Vec3 = exports.QVL_Vec3;
  qvl_array_QVL_Vec3 = exports.qvl_array_QVL_Vec3;
  QVL_Vec3i = exports.QVL_Vec3i;
  qvl_array_QVL_Vec3i = exports.qvl_array_QVL_Vec3i;
  QVL_Vec4 = exports.QVL_Vec4;
  qvl_array_QVL_Vec4 = exports.qvl_array_QVL_Vec4;
  QVL_Vec4i = exports.QVL_Vec4i;
  qvl_array_QVL_Vec4i = exports.qvl_array_QVL_Vec4i;
  QVL_Vec4v = exports.QVL_Vec4v;
  qvl_array_QVL_Vec4v = exports.qvl_array_QVL_Vec4v;
  QVL_AddVec2 = exports.QVL_AddVec2;
  qvl_array_QVL_AddVec2 = exports.qvl_array_QVL_AddVec2;
  QVL_AddVec3 = exports.QVL_AddVec3;
  qvl_array_QVL_AddVec3 = exports.qvl_array_QVL_AddVec3;
  QVL_AddVec4 = exports.QVL_AddVec4;
  qvl_array_QVL_AddVec4 = exports.qvl_array_QVL_AddVec4;
  QVL_SubtractVec2 = exports.QVL_SubtractVec2;
  qvl_array_QVL_SubtractVec2 = exports.qvl_array_QVL_SubtractVec2;
  QVL_SubtractVec3 = exports.QVL_SubtractVec3;
  qvl_array_QVL_SubtractVec3 = exports.qvl_array_QVL_SubtractVec3;
  QVL_SubtractVec4 = exports.QVL_SubtractVec4;
  qvl_array_QVL_SubtractVec4 = exports.qvl_array_QVL_SubtractVec4;
  QVL_MultiplyVec2 = exports.QVL_MultiplyVec2;
  qvl_array_QVL_MultiplyVec2 = exports.qvl_array_QVL_MultiplyVec2;
  QVL_MultiplyVec3 = exports.QVL_MultiplyVec3;
  qvl_array_QVL_MultiplyVec3 = exports.qvl_array_QVL_MultiplyVec3;
  QVL_MultiplyVec4 = exports.QVL_MultiplyVec4;
  qvl_array_QVL_MultiplyVec4 = exports.qvl_array_QVL_MultiplyVec4;
  QVL_MultiplyVec2f = exports.QVL_MultiplyVec2f;
  qvl_array_QVL_MultiplyVec2f = exports.qvl_array_QVL_MultiplyVec2f;
  QVL_MultiplyVec3f = exports.QVL_MultiplyVec3f;
  qvl_array_QVL_MultiplyVec3f = exports.qvl_array_QVL_MultiplyVec3f;
  QVL_MultiplyVec4f = exports.QVL_MultiplyVec4f;
  qvl_array_QVL_MultiplyVec4f = exports.qvl_array_QVL_MultiplyVec4f;
  QVL_DivideVec2 = exports.QVL_DivideVec2;
  qvl_array_QVL_DivideVec2 = exports.qvl_array_QVL_DivideVec2;
  QVL_DivideVec3 = exports.QVL_DivideVec3;
  qvl_array_QVL_DivideVec3 = exports.qvl_array_QVL_DivideVec3;
  QVL_DivideVec4 = exports.QVL_DivideVec4;
  qvl_array_QVL_DivideVec4 = exports.qvl_array_QVL_DivideVec4;
  QVL_DivideVec2f = exports.QVL_DivideVec2f;
  qvl_array_QVL_DivideVec2f = exports.qvl_array_QVL_DivideVec2f;
  QVL_DivideVec3f = exports.QVL_DivideVec3f;
  qvl_array_QVL_DivideVec3f = exports.qvl_array_QVL_DivideVec3f;
  QVL_DivideVec4f = exports.QVL_DivideVec4f;
  qvl_array_QVL_DivideVec4f = exports.qvl_array_QVL_DivideVec4f;
  QVL_EqualsVec2 = exports.QVL_EqualsVec2;
  qvl_array_QVL_EqualsVec2 = exports.qvl_array_QVL_EqualsVec2;
  QVL_EqualsVec3 = exports.QVL_EqualsVec3;
  qvl_array_QVL_EqualsVec3 = exports.qvl_array_QVL_EqualsVec3;
  QVL_EqualsVec4 = exports.QVL_EqualsVec4;
  qvl_array_QVL_EqualsVec4 = exports.qvl_array_QVL_EqualsVec4;
  QVL_DotVec2 = exports.QVL_DotVec2;
  qvl_array_QVL_DotVec2 = exports.qvl_array_QVL_DotVec2;
  QVL_DotVec3 = exports.QVL_DotVec3;
  qvl_array_QVL_DotVec3 = exports.qvl_array_QVL_DotVec3;
  QVL_DotVec4 = exports.QVL_DotVec4;
  qvl_array_QVL_DotVec4 = exports.qvl_array_QVL_DotVec4;
  QVL_Cross = exports.QVL_Cross;
  qvl_array_QVL_Cross = exports.qvl_array_QVL_Cross;
  QVL_LengthSquaredVec2 = exports.QVL_LengthSquaredVec2;
  qvl_array_QVL_LengthSquaredVec2 = exports.qvl_array_QVL_LengthSquaredVec2;
  QVL_LengthSquaredVec3 = exports.QVL_LengthSquaredVec3;
  qvl_array_QVL_LengthSquaredVec3 = exports.qvl_array_QVL_LengthSquaredVec3;
  QVL_LengthSquaredVec4 = exports.QVL_LengthSquaredVec4;
  qvl_array_QVL_LengthSquaredVec4 = exports.qvl_array_QVL_LengthSquaredVec4;
  QVL_LengthVec2 = exports.QVL_LengthVec2;
  qvl_array_QVL_LengthVec2 = exports.qvl_array_QVL_LengthVec2;
  QVL_LengthVec3 = exports.QVL_LengthVec3;
  qvl_array_QVL_LengthVec3 = exports.qvl_array_QVL_LengthVec3;
  QVL_LengthVec4 = exports.QVL_LengthVec4;
  qvl_array_QVL_LengthVec4 = exports.qvl_array_QVL_LengthVec4;
  QVL_NormalizeVec2 = exports.QVL_NormalizeVec2;
  qvl_array_QVL_NormalizeVec2 = exports.qvl_array_QVL_NormalizeVec2;
  QVL_NormalizeVec3 = exports.QVL_NormalizeVec3;
  qvl_array_QVL_NormalizeVec3 = exports.qvl_array_QVL_NormalizeVec3;
  QVL_NormalizeVec4 = exports.QVL_NormalizeVec4;
  qvl_array_QVL_NormalizeVec4 = exports.qvl_array_QVL_NormalizeVec4;
  QVL_Mat4 = exports.QVL_Mat4;
  QVL_Mat4d = exports.QVL_Mat4d;
  qvl_array_QVL_Mat4d = exports.qvl_array_QVL_Mat4d;
  QVL_AddMat4 = exports.QVL_AddMat4;
  qvl_array_QVL_AddMat4 = exports.qvl_array_QVL_AddMat4;
  QVL_SubtractMat4 = exports.QVL_SubtractMat4;
  qvl_array_QVL_SubtractMat4 = exports.qvl_array_QVL_SubtractMat4;
  QVL_MultiplyMat4 = exports.QVL_MultiplyMat4;
  qvl_array_QVL_MultiplyMat4 = exports.qvl_array_QVL_MultiplyMat4;
  QVL_MultiplyMat4f = exports.QVL_MultiplyMat4f;
  qvl_array_QVL_MultiplyMat4f = exports.qvl_array_QVL_MultiplyMat4f;
  QVL_MultiplyMat4ByVec4 = exports.QVL_MultiplyMat4ByVec4;
  qvl_array_QVL_MultiplyMat4ByVec4 = exports.qvl_array_QVL_MultiplyMat4ByVec4;
  QVL_DivideMat4f = exports.QVL_DivideMat4f;
  qvl_array_QVL_DivideMat4f = exports.qvl_array_QVL_DivideMat4f;
  QVL_Transpose = exports.QVL_Transpose;
  qvl_array_QVL_Transpose = exports.qvl_array_QVL_Transpose;
  QVL_Orthographic = exports.QVL_Orthographic;
  qvl_array_QVL_Orthographic = exports.qvl_array_QVL_Orthographic;
  QVL_Perspective = exports.QVL_Perspective;
  qvl_array_QVL_Perspective = exports.qvl_array_QVL_Perspective;
  QVL_Translate = exports.QVL_Translate;
  qvl_array_QVL_Translate = exports.qvl_array_QVL_Translate;
  QVL_Rotate = exports.QVL_Rotate;
  qvl_array_QVL_Rotate = exports.qvl_array_QVL_Rotate;
  QVL_Scale = exports.QVL_Scale;
  qvl_array_QVL_Scale = exports.qvl_array_QVL_Scale;
  QVL_LookAt = exports.QVL_LookAt;
  qvl_array_QVL_LookAt = exports.qvl_array_QVL_LookAt;
  QVL_Quaternion = exports.QVL_Quaternion;
  qvl_array_QVL_Quaternion = exports.qvl_array_QVL_Quaternion;
  QVL_QuaternionV4 = exports.QVL_QuaternionV4;
  qvl_array_QVL_QuaternionV4 = exports.qvl_array_QVL_QuaternionV4;
  QVL_AddQuaternion = exports.QVL_AddQuaternion;
  qvl_array_QVL_AddQuaternion = exports.qvl_array_QVL_AddQuaternion;
  QVL_SubtractQuaternion = exports.QVL_SubtractQuaternion;
  qvl_array_QVL_SubtractQuaternion = exports.qvl_array_QVL_SubtractQuaternion;
  QVL_MultiplyQuaternion = exports.QVL_MultiplyQuaternion;
  qvl_array_QVL_MultiplyQuaternion = exports.qvl_array_QVL_MultiplyQuaternion;
  QVL_MultiplyQuaternionF = exports.QVL_MultiplyQuaternionF;
  qvl_array_QVL_MultiplyQuaternionF = exports.qvl_array_QVL_MultiplyQuaternionF;
  QVL_DivideQuaternionF = exports.QVL_DivideQuaternionF;
  qvl_array_QVL_DivideQuaternionF = exports.qvl_array_QVL_DivideQuaternionF;
  QVL_DotQuaternion = exports.QVL_DotQuaternion;
  qvl_array_QVL_DotQuaternion = exports.qvl_array_QVL_DotQuaternion;
  QVL_InverseQuaternion = exports.QVL_InverseQuaternion;
  qvl_array_QVL_InverseQuaternion = exports.qvl_array_QVL_InverseQuaternion;
  QVL_NormalizeQuaternion = exports.QVL_NormalizeQuaternion;
  qvl_array_QVL_NormalizeQuaternion = exports.qvl_array_QVL_NormalizeQuaternion;
  QVL_NLerp = exports.QVL_NLerp;
  qvl_array_QVL_NLerp = exports.qvl_array_QVL_NLerp;
  QVL_Slerp = exports.QVL_Slerp;
  qvl_array_QVL_Slerp = exports.qvl_array_QVL_Slerp;
  QVL_QuaternionToMat4 = exports.QVL_QuaternionToMat4;
  qvl_array_QVL_QuaternionToMat4 = exports.qvl_array_QVL_QuaternionToMat4;
  QVL_QuaternionFromAxisAngle = exports.QVL_QuaternionFromAxisAngle;
  qvl_array_QVL_QuaternionFromAxisAngle = exports.qvl_array_QVL_QuaternionFromAxisAngle;
});

/** The list in its order: [C name, JavaScript name, result type, [[type, parameter],
 *  ...] in the library's order, the positions of the JavaScript parameters in it]. */
export const FUNCTIONS = Object.freeze([
  Object.freeze(["QVL_SinF", "sinF", "float", Object.freeze([["float", "angle"]]), Object.freeze([0])]),
  Object.freeze(["QVL_CosF", "cosF", "float", Object.freeze([["float", "angle"]]), Object.freeze([0])]),
  Object.freeze(["QVL_TanF", "tanF", "float", Object.freeze([["float", "angle"]]), Object.freeze([0])]),
  Object.freeze(["QVL_ACosF", "acosF", "float", Object.freeze([["float", "value"]]), Object.freeze([0])]),
  Object.freeze(["QVL_ATanF", "atanF", "float", Object.freeze([["float", "value"]]), Object.freeze([0])]),
  Object.freeze(["QVL_ExpF", "expF", "float", Object.freeze([["float", "value"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LogF", "logF", "float", Object.freeze([["float", "value"]]), Object.freeze([0])]),
  Object.freeze(["QVL_ToRadians", "toRadians", "float", Object.freeze([["float", "degrees"]]), Object.freeze([0])]),
  Object.freeze(["QVL_SquareRootF", "squareRootF", "float", Object.freeze([["float", "value"]]), Object.freeze([0])]),
  Object.freeze(["QVL_RSquareRootF", "rsquareRootF", "float", Object.freeze([["float", "value"]]), Object.freeze([0])]),
  Object.freeze(["QVL_Power", "power", "float", Object.freeze([["float", "base"], ["int32_t", "exponent"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_PowerF", "powerF", "float", Object.freeze([["float", "base"], ["float", "exponent"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_Lerp", "lerp", "float", Object.freeze([["float", "a"], ["float", "time"], ["float", "b"]]), Object.freeze([0, 2, 1])]),
  Object.freeze(["QVL_Clamp", "clamp", "float", Object.freeze([["float", "min"], ["float", "value"], ["float", "max"]]), Object.freeze([1, 0, 2])]),
  Object.freeze(["QVL_Vec2", "vec2", "QvlVec2", Object.freeze([["float", "x"], ["float", "y"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_Vec2i", "vec2i", "QvlVec2", Object.freeze([["int32_t", "x"], ["int32_t", "y"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_Vec3", "vec3", "QvlVec3", Object.freeze([["float", "x"], ["float", "y"], ["float", "z"]]), Object.freeze([0, 1, 2])]),
  Object.freeze(["QVL_Vec3i", "vec3i", "QvlVec3", Object.freeze([["int32_t", "x"], ["int32_t", "y"], ["int32_t", "z"]]), Object.freeze([0, 1, 2])]),
  Object.freeze(["QVL_Vec4", "vec4", "QvlVec4", Object.freeze([["float", "x"], ["float", "y"], ["float", "z"], ["float", "w"]]), Object.freeze([0, 1, 2, 3])]),
  Object.freeze(["QVL_Vec4i", "vec4i", "QvlVec4", Object.freeze([["int32_t", "x"], ["int32_t", "y"], ["int32_t", "z"], ["int32_t", "w"]]), Object.freeze([0, 1, 2, 3])]),
  Object.freeze(["QVL_Vec4v", "vec4v", "QvlVec4", Object.freeze([["QvlVec3", "vector"], ["float", "w"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_AddVec2", "addVec2", "QvlVec2", Object.freeze([["QvlVec2", "left"], ["QvlVec2", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_AddVec3", "addVec3", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_AddVec4", "addVec4", "QvlVec4", Object.freeze([["QvlVec4", "left"], ["QvlVec4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_SubtractVec2", "subtractVec2", "QvlVec2", Object.freeze([["QvlVec2", "left"], ["QvlVec2", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_SubtractVec3", "subtractVec3", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_SubtractVec4", "subtractVec4", "QvlVec4", Object.freeze([["QvlVec4", "left"], ["QvlVec4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyVec2", "multiplyVec2", "QvlVec2", Object.freeze([["QvlVec2", "left"], ["QvlVec2", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyVec3", "multiplyVec3", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyVec4", "multiplyVec4", "QvlVec4", Object.freeze([["QvlVec4", "left"], ["QvlVec4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyVec2f", "multiplyVec2f", "QvlVec2", Object.freeze([["QvlVec2", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyVec3f", "multiplyVec3f", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyVec4f", "multiplyVec4f", "QvlVec4", Object.freeze([["QvlVec4", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideVec2", "divideVec2", "QvlVec2", Object.freeze([["QvlVec2", "left"], ["QvlVec2", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideVec3", "divideVec3", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideVec4", "divideVec4", "QvlVec4", Object.freeze([["QvlVec4", "left"], ["QvlVec4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideVec2f", "divideVec2f", "QvlVec2", Object.freeze([["QvlVec2", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideVec3f", "divideVec3f", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideVec4f", "divideVec4f", "QvlVec4", Object.freeze([["QvlVec4", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_EqualsVec2", "equalsVec2", "QvlBool", Object.freeze([["QvlVec2", "left"], ["QvlVec2", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_EqualsVec3", "equalsVec3", "QvlBool", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_EqualsVec4", "equalsVec4", "QvlBool", Object.freeze([["QvlVec4", "left"], ["QvlVec4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DotVec2", "dotVec2", "float", Object.freeze([["QvlVec2", "left"], ["QvlVec2", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DotVec3", "dotVec3", "float", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DotVec4", "dotVec4", "float", Object.freeze([["QvlVec4", "left"], ["QvlVec4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_Cross", "cross", "QvlVec3", Object.freeze([["QvlVec3", "left"], ["QvlVec3", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_LengthSquaredVec2", "lengthSquaredVec2", "float", Object.freeze([["QvlVec2", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LengthSquaredVec3", "lengthSquaredVec3", "float", Object.freeze([["QvlVec3", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LengthSquaredVec4", "lengthSquaredVec4", "float", Object.freeze([["QvlVec4", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LengthVec2", "lengthVec2", "float", Object.freeze([["QvlVec2", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LengthVec3", "lengthVec3", "float", Object.freeze([["QvlVec3", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LengthVec4", "lengthVec4", "float", Object.freeze([["QvlVec4", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_NormalizeVec2", "normalizeVec2", "QvlVec2", Object.freeze([["QvlVec2", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_NormalizeVec3", "normalizeVec3", "QvlVec3", Object.freeze([["QvlVec3", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_NormalizeVec4", "normalizeVec4", "QvlVec4", Object.freeze([["QvlVec4", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_Mat4", "mat4", "QvlMat4", Object.freeze([]), Object.freeze([])]),
  Object.freeze(["QVL_Mat4d", "mat4d", "QvlMat4", Object.freeze([["float", "diagonal"]]), Object.freeze([0])]),
  Object.freeze(["QVL_AddMat4", "addMat4", "QvlMat4", Object.freeze([["QvlMat4", "left"], ["QvlMat4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_SubtractMat4", "subtractMat4", "QvlMat4", Object.freeze([["QvlMat4", "left"], ["QvlMat4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyMat4", "multiplyMat4", "QvlMat4", Object.freeze([["QvlMat4", "left"], ["QvlMat4", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyMat4f", "multiplyMat4f", "QvlMat4", Object.freeze([["QvlMat4", "matrix"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyMat4ByVec4", "multiplyMat4ByVec4", "QvlVec4", Object.freeze([["QvlMat4", "matrix"], ["QvlVec4", "vector"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideMat4f", "divideMat4f", "QvlMat4", Object.freeze([["QvlMat4", "matrix"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_Transpose", "transpose", "QvlMat4", Object.freeze([["QvlMat4", "matrix"]]), Object.freeze([0])]),
  Object.freeze(["QVL_Orthographic", "orthographic", "QvlMat4", Object.freeze([["float", "left"], ["float", "right"], ["float", "bottom"], ["float", "top"], ["float", "near"], ["float", "far"]]), Object.freeze([0, 1, 2, 3, 4, 5])]),
  Object.freeze(["QVL_Perspective", "perspective", "QvlMat4", Object.freeze([["float", "fov"], ["float", "aspectRatio"], ["float", "near"], ["float", "far"]]), Object.freeze([0, 1, 2, 3])]),
  Object.freeze(["QVL_Translate", "translate", "QvlMat4", Object.freeze([["QvlVec3", "translation"]]), Object.freeze([0])]),
  Object.freeze(["QVL_Rotate", "rotate", "QvlMat4", Object.freeze([["float", "angle"], ["QvlVec3", "axis"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_Scale", "scale", "QvlMat4", Object.freeze([["QvlVec3", "scale"]]), Object.freeze([0])]),
  Object.freeze(["QVL_LookAt", "lookAt", "QvlMat4", Object.freeze([["QvlVec3", "eye"], ["QvlVec3", "center"], ["QvlVec3", "up"]]), Object.freeze([0, 1, 2])]),
  Object.freeze(["QVL_Quaternion", "quaternion", "QvlQuaternion", Object.freeze([["float", "x"], ["float", "y"], ["float", "z"], ["float", "w"]]), Object.freeze([0, 1, 2, 3])]),
  Object.freeze(["QVL_QuaternionV4", "quaternionV4", "QvlQuaternion", Object.freeze([["QvlVec4", "vector"]]), Object.freeze([0])]),
  Object.freeze(["QVL_AddQuaternion", "addQuaternion", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["QvlQuaternion", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_SubtractQuaternion", "subtractQuaternion", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["QvlQuaternion", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyQuaternion", "multiplyQuaternion", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["QvlQuaternion", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_MultiplyQuaternionF", "multiplyQuaternionF", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DivideQuaternionF", "divideQuaternionF", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["float", "scalar"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_DotQuaternion", "dotQuaternion", "float", Object.freeze([["QvlQuaternion", "left"], ["QvlQuaternion", "right"]]), Object.freeze([0, 1])]),
  Object.freeze(["QVL_InverseQuaternion", "inverseQuaternion", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"]]), Object.freeze([0])]),
  Object.freeze(["QVL_NormalizeQuaternion", "normalizeQuaternion", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"]]), Object.freeze([0])]),
  Object.freeze(["QVL_NLerp", "nlerp", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["float", "time"], ["QvlQuaternion", "right"]]), Object.freeze([0, 2, 1])]),
  Object.freeze(["QVL_Slerp", "slerp", "QvlQuaternion", Object.freeze([["QvlQuaternion", "left"], ["float", "time"], ["QvlQuaternion", "right"]]), Object.freeze([0, 2, 1])]),
  Object.freeze(["QVL_QuaternionToMat4", "quaternionToMat4", "QvlMat4", Object.freeze([["QvlQuaternion", "left"]]), Object.freeze([0])]),
  Object.freeze(["QVL_QuaternionFromAxisAngle", "quaternionFromAxisAngle", "QvlQuaternion", Object.freeze([["QvlVec3", "axis"], ["float", "angle"]]), Object.freeze([0, 1])]),
]);

// Scalar functions

/** QVL_SinF(Angle); see qvl.h. */
export function sinF(angle) {
  float(angle, 'sinF', 'angle');
  return QVL_SinF(angle);
}

/** sinF() over arrays of records into out, which it returns (QVL_SinF(Angle)). */
export function sinFArray(out, angle) {
  return arrayCall(qvl_array_QVL_SinF, 'sinFArray', out, 1, 'F', [angle], ARRAY_SinF);
}
const ARRAY_SinF = [['angle', 1, 'F']];

/** QVL_CosF(Angle); see qvl.h. */
export function cosF(angle) {
  float(angle, 'cosF', 'angle');
  return QVL_CosF(angle);
}

/** cosF() over arrays of records into out, which it returns (QVL_CosF(Angle)). */
export function cosFArray(out, angle) {
  return arrayCall(qvl_array_QVL_CosF, 'cosFArray', out, 1, 'F', [angle], ARRAY_CosF);
}
const ARRAY_CosF = [['angle', 1, 'F']];

/** QVL_TanF(Angle); see qvl.h. */
export function tanF(angle) {
  float(angle, 'tanF', 'angle');
  return QVL_TanF(angle);
}

/** tanF() over arrays of records into out, which it returns (QVL_TanF(Angle)). */
export function tanFArray(out, angle) {
  return arrayCall(qvl_array_QVL_TanF, 'tanFArray', out, 1, 'F', [angle], ARRAY_TanF);
}
const ARRAY_TanF = [['angle', 1, 'F']];

/** QVL_ACosF(Value); see qvl.h. */
export function acosF(value) {
  float(value, 'acosF', 'value');
  return QVL_ACosF(value);
}

/** acosF() over arrays of records into out, which it returns (QVL_ACosF(Value)). */
export function acosFArray(out, value) {
  return arrayCall(qvl_array_QVL_ACosF, 'acosFArray', out, 1, 'F', [value], ARRAY_ACosF);
}
const ARRAY_ACosF = [['value', 1, 'F']];

/** QVL_ATanF(Value); see qvl.h. */
export function atanF(value) {
  float(value, 'atanF', 'value');
  return QVL_ATanF(value);
}

/** atanF() over arrays of records into out, which it returns (QVL_ATanF(Value)). */
export function atanFArray(out, value) {
  return arrayCall(qvl_array_QVL_ATanF, 'atanFArray', out, 1, 'F', [value], ARRAY_ATanF);
}
const ARRAY_ATanF = [['value', 1, 'F']];

/** QVL_ExpF(Value); see qvl.h. */
export function expF(value) {
  float(value, 'expF', 'value');
  return QVL_ExpF(value);
}

/** expF() over arrays of records into out, which it returns (QVL_ExpF(Value)). */
export function expFArray(out, value) {
  return arrayCall(qvl_array_QVL_ExpF, 'expFArray', out, 1, 'F', [value], ARRAY_ExpF);
}
const ARRAY_ExpF = [['value', 1, 'F']];

/** QVL_LogF(Value); see qvl.h. */
export function logF(value) {
  float(value, 'logF', 'value');
  return QVL_LogF(value);
}

/** logF() over arrays of records into out, which it returns (QVL_LogF(Value)). */
export function logFArray(out, value) {
  return arrayCall(qvl_array_QVL_LogF, 'logFArray', out, 1, 'F', [value], ARRAY_LogF);
}
const ARRAY_LogF = [['value', 1, 'F']];

/** QVL_ToRadians(Degrees); see qvl.h. */
export function toRadians(degrees) {
  float(degrees, 'toRadians', 'degrees');
  return QVL_ToRadians(degrees);
}

/** toRadians() over arrays of records into out, which it returns (QVL_ToRadians(Degrees)). */
export function toRadiansArray(out, degrees) {
  return arrayCall(qvl_array_QVL_ToRadians, 'toRadiansArray', out, 1, 'F', [degrees], ARRAY_ToRadians);
}
const ARRAY_ToRadians = [['degrees', 1, 'F']];

/** QVL_SquareRootF(Value); see qvl.h. */
export function squareRootF(value) {
  float(value, 'squareRootF', 'value');
  return QVL_SquareRootF(value);
}

/** squareRootF() over arrays of records into out, which it returns (QVL_SquareRootF(Value)). */
export function squareRootFArray(out, value) {
  return arrayCall(qvl_array_QVL_SquareRootF, 'squareRootFArray', out, 1, 'F', [value], ARRAY_SquareRootF);
}
const ARRAY_SquareRootF = [['value', 1, 'F']];

/** QVL_RSquareRootF(Value); see qvl.h. */
export function rsquareRootF(value) {
  float(value, 'rsquareRootF', 'value');
  return QVL_RSquareRootF(value);
}

/** rsquareRootF() over arrays of records into out, which it returns (QVL_RSquareRootF(Value)). */
export function rsquareRootFArray(out, value) {
  return arrayCall(qvl_array_QVL_RSquareRootF, 'rsquareRootFArray', out, 1, 'F', [value], ARRAY_RSquareRootF);
}
const ARRAY_RSquareRootF = [['value', 1, 'F']];

/** QVL_Power(Base, Exponent); see qvl.h. */
export function power(base, exponent) {
  float(base, 'power', 'base');
  int32(exponent, 'power', 'exponent');
  return QVL_Power(base, exponent);
}

/** power() over arrays of records into out, which it returns (QVL_Power(Base, Exponent)). */
export function powerArray(out, base, exponent) {
  return arrayCall(qvl_array_QVL_Power, 'powerArray', out, 1, 'F', [base, exponent], ARRAY_Power);
}
const ARRAY_Power = [['base', 1, 'F'], ['exponent', 1, 'I']];

/** QVL_PowerF(Base, Exponent); see qvl.h. */
export function powerF(base, exponent) {
  float(base, 'powerF', 'base');
  float(exponent, 'powerF', 'exponent');
  return QVL_PowerF(base, exponent);
}

/** powerF() over arrays of records into out, which it returns (QVL_PowerF(Base, Exponent)). */
export function powerFArray(out, base, exponent) {
  return arrayCall(qvl_array_QVL_PowerF, 'powerFArray', out, 1, 'F', [base, exponent], ARRAY_PowerF);
}
const ARRAY_PowerF = [['base', 1, 'F'], ['exponent', 1, 'F']];

/** QVL_Lerp(A, Time, B); see qvl.h. */
export function lerp(a, b, time) {
  float(a, 'lerp', 'a');
  float(time, 'lerp', 'time');
  float(b, 'lerp', 'b');
  return QVL_Lerp(a, time, b);
}

/** lerp() over arrays of records into out, which it returns (QVL_Lerp(A, Time, B)). */
export function lerpArray(out, a, b, time) {
  return arrayCall(qvl_array_QVL_Lerp, 'lerpArray', out, 1, 'F', [a, time, b], ARRAY_Lerp);
}
const ARRAY_Lerp = [['a', 1, 'F'], ['time', 1, 'F'], ['b', 1, 'F']];

/** QVL_Clamp(Min, Value, Max); see qvl.h. */
export function clamp(value, min, max) {
  float(min, 'clamp', 'min');
  float(value, 'clamp', 'value');
  float(max, 'clamp', 'max');
  return QVL_Clamp(min, value, max);
}

/** clamp() over arrays of records into out, which it returns (QVL_Clamp(Min, Value, Max)). */
export function clampArray(out, value, min, max) {
  return arrayCall(qvl_array_QVL_Clamp, 'clampArray', out, 1, 'F', [min, value, max], ARRAY_Clamp);
}
const ARRAY_Clamp = [['min', 1, 'F'], ['value', 1, 'F'], ['max', 1, 'F']];

// Vector constructors

/** QVL_Vec2(X, Y); see qvl.h. */
export function vec2(x, y) {
  float(x, 'vec2', 'x');
  float(y, 'vec2', 'y');
  QVL_Vec2(R, x, y);
  return fresh(2);
}

/** vec2() written into out, which it returns (QVL_Vec2(X, Y)). */
export function vec2Into(out, x, y) {
  float(x, 'vec2', 'x');
  float(y, 'vec2', 'y');
  QVL_Vec2(R, x, y);
  return into(out, 2, 'vec2Into');
}

/** vec2() over arrays of records into out, which it returns (QVL_Vec2(X, Y)). */
export function vec2Array(out, x, y) {
  return arrayCall(qvl_array_QVL_Vec2, 'vec2Array', out, 2, 'F', [x, y], ARRAY_Vec2);
}
const ARRAY_Vec2 = [['x', 1, 'F'], ['y', 1, 'F']];

/** QVL_Vec2i(X, Y); see qvl.h. */
export function vec2i(x, y) {
  int32(x, 'vec2i', 'x');
  int32(y, 'vec2i', 'y');
  QVL_Vec2i(R, x, y);
  return fresh(2);
}

/** vec2i() written into out, which it returns (QVL_Vec2i(X, Y)). */
export function vec2iInto(out, x, y) {
  int32(x, 'vec2i', 'x');
  int32(y, 'vec2i', 'y');
  QVL_Vec2i(R, x, y);
  return into(out, 2, 'vec2iInto');
}

/** vec2i() over arrays of records into out, which it returns (QVL_Vec2i(X, Y)). */
export function vec2iArray(out, x, y) {
  return arrayCall(qvl_array_QVL_Vec2i, 'vec2iArray', out, 2, 'F', [x, y], ARRAY_Vec2i);
}
const ARRAY_Vec2i = [['x', 1, 'I'], ['y', 1, 'I']];

/** QVL_Vec3(X, Y, Z); see qvl.h. */
export function vec3(x, y, z) {
  float(x, 'vec3', 'x');
  float(y, 'vec3', 'y');
  float(z, 'vec3', 'z');
  QVL_Vec3(R, x, y, z);
  return fresh(3);
}

/** vec3() written into out, which it returns (QVL_Vec3(X, Y, Z)). */
export function vec3Into(out, x, y, z) {
  float(x, 'vec3', 'x');
  float(y, 'vec3', 'y');
  float(z, 'vec3', 'z');
  QVL_Vec3(R, x, y, z);
  return into(out, 3, 'vec3Into');
}

/** vec3() over arrays of records into out, which it returns (QVL_Vec3(X, Y, Z)). */
export function vec3Array(out, x, y, z) {
  return arrayCall(qvl_array_QVL_Vec3, 'vec3Array', out, 3, 'F', [x, y, z], ARRAY_Vec3);
}
const ARRAY_Vec3 = [['x', 1, 'F'], ['y', 1, 'F'], ['z', 1, 'F']];

/** QVL_Vec3i(X, Y, Z); see qvl.h. */
export function vec3i(x, y, z) {
  int32(x, 'vec3i', 'x');
  int32(y, 'vec3i', 'y');
  int32(z, 'vec3i', 'z');
  QVL_Vec3i(R, x, y, z);
  return fresh(3);
}

/** vec3i() written into out, which it returns (QVL_Vec3i(X, Y, Z)). */
export function vec3iInto(out, x, y, z) {
  int32(x, 'vec3i', 'x');
  int32(y, 'vec3i', 'y');
  int32(z, 'vec3i', 'z');
  QVL_Vec3i(R, x, y, z);
  return into(out, 3, 'vec3iInto');
}

/** vec3i() over arrays of records into out, which it returns (QVL_Vec3i(X, Y, Z)). */
export function vec3iArray(out, x, y, z) {
  return arrayCall(qvl_array_QVL_Vec3i, 'vec3iArray', out, 3, 'F', [x, y, z], ARRAY_Vec3i);
}
const ARRAY_Vec3i = [['x', 1, 'I'], ['y', 1, 'I'], ['z', 1, 'I']];

/** QVL_Vec4(X, Y, Z, W); see qvl.h. */
export function vec4(x, y, z, w) {
  float(x, 'vec4', 'x');
  float(y, 'vec4', 'y');
  float(z, 'vec4', 'z');
  float(w, 'vec4', 'w');
  QVL_Vec4(R, x, y, z, w);
  return fresh(4);
}

/** vec4() written into out, which it returns (QVL_Vec4(X, Y, Z, W)). */
export function vec4Into(out, x, y, z, w) {
  float(x, 'vec4', 'x');
  float(y, 'vec4', 'y');
  float(z, 'vec4', 'z');
  float(w, 'vec4', 'w');
  QVL_Vec4(R, x, y, z, w);
  return into(out, 4, 'vec4Into');
}

/** vec4() over arrays of records into out, which it returns (QVL_Vec4(X, Y, Z, W)). */
export function vec4Array(out, x, y, z, w) {
  return arrayCall(qvl_array_QVL_Vec4, 'vec4Array', out, 4, 'F', [x, y, z, w], ARRAY_Vec4);
}
const ARRAY_Vec4 = [['x', 1, 'F'], ['y', 1, 'F'], ['z', 1, 'F'], ['w', 1, 'F']];

/** QVL_Vec4i(X, Y, Z, W); see qvl.h. */
export function vec4i(x, y, z, w) {
  int32(x, 'vec4i', 'x');
  int32(y, 'vec4i', 'y');
  int32(z, 'vec4i', 'z');
  int32(w, 'vec4i', 'w');
  QVL_Vec4i(R, x, y, z, w);
  return fresh(4);
}

/** vec4i() written into out, which it returns (QVL_Vec4i(X, Y, Z, W)). */
export function vec4iInto(out, x, y, z, w) {
  int32(x, 'vec4i', 'x');
  int32(y, 'vec4i', 'y');
  int32(z, 'vec4i', 'z');
  int32(w, 'vec4i', 'w');
  QVL_Vec4i(R, x, y, z, w);
  return into(out, 4, 'vec4iInto');
}

/** vec4i() over arrays of records into out, which it returns (QVL_Vec4i(X, Y, Z, W)). */
export function vec4iArray(out, x, y, z, w) {
  return arrayCall(qvl_array_QVL_Vec4i, 'vec4iArray', out, 4, 'F', [x, y, z, w], ARRAY_Vec4i);
}
const ARRAY_Vec4i = [['x', 1, 'I'], ['y', 1, 'I'], ['z', 1, 'I'], ['w', 1, 'I']];

/** QVL_Vec4v(Vector, W); see qvl.h. */
export function vec4v(vector, w) {
  put(vector, 3, 0, 'vec4v', 'vector');
  float(w, 'vec4v', 'w');
  QVL_Vec4v(R, A0, w);
  return fresh(4);
}

/** vec4v() written into out, which it returns (QVL_Vec4v(Vector, W)). */
export function vec4vInto(out, vector, w) {
  put(vector, 3, 0, 'vec4v', 'vector');
  float(w, 'vec4v', 'w');
  QVL_Vec4v(R, A0, w);
  return into(out, 4, 'vec4vInto');
}

/** vec4v() over arrays of records into out, which it returns (QVL_Vec4v(Vector, W)). */
export function vec4vArray(out, vector, w) {
  return arrayCall(qvl_array_QVL_Vec4v, 'vec4vArray', out, 4, 'F', [vector, w], ARRAY_Vec4v);
}
const ARRAY_Vec4v = [['vector', 3, 'F'], ['w', 1, 'F']];

// Component-wise vector arithmetic and equality

/** QVL_AddVec2(Left, Right); see qvl.h. */
export function addVec2(left, right) {
  put(left, 2, 0, 'addVec2', 'left');
  put(right, 2, 1, 'addVec2', 'right');
  QVL_AddVec2(R, A0, A1);
  return fresh(2);
}

/** addVec2() written into out, which it returns (QVL_AddVec2(Left, Right)). */
export function addVec2Into(out, left, right) {
  put(left, 2, 0, 'addVec2', 'left');
  put(right, 2, 1, 'addVec2', 'right');
  QVL_AddVec2(R, A0, A1);
  return into(out, 2, 'addVec2Into');
}

/** addVec2() over arrays of records into out, which it returns (QVL_AddVec2(Left, Right)). */
export function addVec2Array(out, left, right) {
  return arrayCall(qvl_array_QVL_AddVec2, 'addVec2Array', out, 2, 'F', [left, right], ARRAY_AddVec2);
}
const ARRAY_AddVec2 = [['left', 2, 'F'], ['right', 2, 'F']];

/** QVL_AddVec3(Left, Right); see qvl.h. */
export function addVec3(left, right) {
  put(left, 3, 0, 'addVec3', 'left');
  put(right, 3, 1, 'addVec3', 'right');
  QVL_AddVec3(R, A0, A1);
  return fresh(3);
}

/** addVec3() written into out, which it returns (QVL_AddVec3(Left, Right)). */
export function addVec3Into(out, left, right) {
  put(left, 3, 0, 'addVec3', 'left');
  put(right, 3, 1, 'addVec3', 'right');
  QVL_AddVec3(R, A0, A1);
  return into(out, 3, 'addVec3Into');
}

/** addVec3() over arrays of records into out, which it returns (QVL_AddVec3(Left, Right)). */
export function addVec3Array(out, left, right) {
  return arrayCall(qvl_array_QVL_AddVec3, 'addVec3Array', out, 3, 'F', [left, right], ARRAY_AddVec3);
}
const ARRAY_AddVec3 = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_AddVec4(Left, Right); see qvl.h. */
export function addVec4(left, right) {
  put(left, 4, 0, 'addVec4', 'left');
  put(right, 4, 1, 'addVec4', 'right');
  QVL_AddVec4(R, A0, A1);
  return fresh(4);
}

/** addVec4() written into out, which it returns (QVL_AddVec4(Left, Right)). */
export function addVec4Into(out, left, right) {
  put(left, 4, 0, 'addVec4', 'left');
  put(right, 4, 1, 'addVec4', 'right');
  QVL_AddVec4(R, A0, A1);
  return into(out, 4, 'addVec4Into');
}

/** addVec4() over arrays of records into out, which it returns (QVL_AddVec4(Left, Right)). */
export function addVec4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_AddVec4, 'addVec4Array', out, 4, 'F', [left, right], ARRAY_AddVec4);
}
const ARRAY_AddVec4 = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_SubtractVec2(Left, Right); see qvl.h. */
export function subtractVec2(left, right) {
  put(left, 2, 0, 'subtractVec2', 'left');
  put(right, 2, 1, 'subtractVec2', 'right');
  QVL_SubtractVec2(R, A0, A1);
  return fresh(2);
}

/** subtractVec2() written into out, which it returns (QVL_SubtractVec2(Left, Right)). */
export function subtractVec2Into(out, left, right) {
  put(left, 2, 0, 'subtractVec2', 'left');
  put(right, 2, 1, 'subtractVec2', 'right');
  QVL_SubtractVec2(R, A0, A1);
  return into(out, 2, 'subtractVec2Into');
}

/** subtractVec2() over arrays of records into out, which it returns (QVL_SubtractVec2(Left, Right)). */
export function subtractVec2Array(out, left, right) {
  return arrayCall(qvl_array_QVL_SubtractVec2, 'subtractVec2Array', out, 2, 'F', [left, right], ARRAY_SubtractVec2);
}
const ARRAY_SubtractVec2 = [['left', 2, 'F'], ['right', 2, 'F']];

/** QVL_SubtractVec3(Left, Right); see qvl.h. */
export function subtractVec3(left, right) {
  put(left, 3, 0, 'subtractVec3', 'left');
  put(right, 3, 1, 'subtractVec3', 'right');
  QVL_SubtractVec3(R, A0, A1);
  return fresh(3);
}

/** subtractVec3() written into out, which it returns (QVL_SubtractVec3(Left, Right)). */
export function subtractVec3Into(out, left, right) {
  put(left, 3, 0, 'subtractVec3', 'left');
  put(right, 3, 1, 'subtractVec3', 'right');
  QVL_SubtractVec3(R, A0, A1);
  return into(out, 3, 'subtractVec3Into');
}

/** subtractVec3() over arrays of records into out, which it returns (QVL_SubtractVec3(Left, Right)). */
export function subtractVec3Array(out, left, right) {
  return arrayCall(qvl_array_QVL_SubtractVec3, 'subtractVec3Array', out, 3, 'F', [left, right], ARRAY_SubtractVec3);
}
const ARRAY_SubtractVec3 = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_SubtractVec4(Left, Right); see qvl.h. */
export function subtractVec4(left, right) {
  put(left, 4, 0, 'subtractVec4', 'left');
  put(right, 4, 1, 'subtractVec4', 'right');
  QVL_SubtractVec4(R, A0, A1);
  return fresh(4);
}

/** subtractVec4() written into out, which it returns (QVL_SubtractVec4(Left, Right)). */
export function subtractVec4Into(out, left, right) {
  put(left, 4, 0, 'subtractVec4', 'left');
  put(right, 4, 1, 'subtractVec4', 'right');
  QVL_SubtractVec4(R, A0, A1);
  return into(out, 4, 'subtractVec4Into');
}

/** subtractVec4() over arrays of records into out, which it returns (QVL_SubtractVec4(Left, Right)). */
export function subtractVec4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_SubtractVec4, 'subtractVec4Array', out, 4, 'F', [left, right], ARRAY_SubtractVec4);
}
const ARRAY_SubtractVec4 = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_MultiplyVec2(Left, Right); see qvl.h. */
export function multiplyVec2(left, right) {
  put(left, 2, 0, 'multiplyVec2', 'left');
  put(right, 2, 1, 'multiplyVec2', 'right');
  QVL_MultiplyVec2(R, A0, A1);
  return fresh(2);
}

/** multiplyVec2() written into out, which it returns (QVL_MultiplyVec2(Left, Right)). */
export function multiplyVec2Into(out, left, right) {
  put(left, 2, 0, 'multiplyVec2', 'left');
  put(right, 2, 1, 'multiplyVec2', 'right');
  QVL_MultiplyVec2(R, A0, A1);
  return into(out, 2, 'multiplyVec2Into');
}

/** multiplyVec2() over arrays of records into out, which it returns (QVL_MultiplyVec2(Left, Right)). */
export function multiplyVec2Array(out, left, right) {
  return arrayCall(qvl_array_QVL_MultiplyVec2, 'multiplyVec2Array', out, 2, 'F', [left, right], ARRAY_MultiplyVec2);
}
const ARRAY_MultiplyVec2 = [['left', 2, 'F'], ['right', 2, 'F']];

/** QVL_MultiplyVec3(Left, Right); see qvl.h. */
export function multiplyVec3(left, right) {
  put(left, 3, 0, 'multiplyVec3', 'left');
  put(right, 3, 1, 'multiplyVec3', 'right');
  QVL_MultiplyVec3(R, A0, A1);
  return fresh(3);
}

/** multiplyVec3() written into out, which it returns (QVL_MultiplyVec3(Left, Right)). */
export function multiplyVec3Into(out, left, right) {
  put(left, 3, 0, 'multiplyVec3', 'left');
  put(right, 3, 1, 'multiplyVec3', 'right');
  QVL_MultiplyVec3(R, A0, A1);
  return into(out, 3, 'multiplyVec3Into');
}

/** multiplyVec3() over arrays of records into out, which it returns (QVL_MultiplyVec3(Left, Right)). */
export function multiplyVec3Array(out, left, right) {
  return arrayCall(qvl_array_QVL_MultiplyVec3, 'multiplyVec3Array', out, 3, 'F', [left, right], ARRAY_MultiplyVec3);
}
const ARRAY_MultiplyVec3 = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_MultiplyVec4(Left, Right); see qvl.h. */
export function multiplyVec4(left, right) {
  put(left, 4, 0, 'multiplyVec4', 'left');
  put(right, 4, 1, 'multiplyVec4', 'right');
  QVL_MultiplyVec4(R, A0, A1);
  return fresh(4);
}

/** multiplyVec4() written into out, which it returns (QVL_MultiplyVec4(Left, Right)). */
export function multiplyVec4Into(out, left, right) {
  put(left, 4, 0, 'multiplyVec4', 'left');
  put(right, 4, 1, 'multiplyVec4', 'right');
  QVL_MultiplyVec4(R, A0, A1);
  return into(out, 4, 'multiplyVec4Into');
}

/** multiplyVec4() over arrays of records into out, which it returns (QVL_MultiplyVec4(Left, Right)). */
export function multiplyVec4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_MultiplyVec4, 'multiplyVec4Array', out, 4, 'F', [left, right], ARRAY_MultiplyVec4);
}
const ARRAY_MultiplyVec4 = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_MultiplyVec2f(Left, Scalar); see qvl.h. */
export function multiplyVec2f(left, scalar) {
  put(left, 2, 0, 'multiplyVec2f', 'left');
  float(scalar, 'multiplyVec2f', 'scalar');
  QVL_MultiplyVec2f(R, A0, scalar);
  return fresh(2);
}

/** multiplyVec2f() written into out, which it returns (QVL_MultiplyVec2f(Left, Scalar)). */
export function multiplyVec2fInto(out, left, scalar) {
  put(left, 2, 0, 'multiplyVec2f', 'left');
  float(scalar, 'multiplyVec2f', 'scalar');
  QVL_MultiplyVec2f(R, A0, scalar);
  return into(out, 2, 'multiplyVec2fInto');
}

/** multiplyVec2f() over arrays of records into out, which it returns (QVL_MultiplyVec2f(Left, Scalar)). */
export function multiplyVec2fArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_MultiplyVec2f, 'multiplyVec2fArray', out, 2, 'F', [left, scalar], ARRAY_MultiplyVec2f);
}
const ARRAY_MultiplyVec2f = [['left', 2, 'F'], ['scalar', 1, 'F']];

/** QVL_MultiplyVec3f(Left, Scalar); see qvl.h. */
export function multiplyVec3f(left, scalar) {
  put(left, 3, 0, 'multiplyVec3f', 'left');
  float(scalar, 'multiplyVec3f', 'scalar');
  QVL_MultiplyVec3f(R, A0, scalar);
  return fresh(3);
}

/** multiplyVec3f() written into out, which it returns (QVL_MultiplyVec3f(Left, Scalar)). */
export function multiplyVec3fInto(out, left, scalar) {
  put(left, 3, 0, 'multiplyVec3f', 'left');
  float(scalar, 'multiplyVec3f', 'scalar');
  QVL_MultiplyVec3f(R, A0, scalar);
  return into(out, 3, 'multiplyVec3fInto');
}

/** multiplyVec3f() over arrays of records into out, which it returns (QVL_MultiplyVec3f(Left, Scalar)). */
export function multiplyVec3fArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_MultiplyVec3f, 'multiplyVec3fArray', out, 3, 'F', [left, scalar], ARRAY_MultiplyVec3f);
}
const ARRAY_MultiplyVec3f = [['left', 3, 'F'], ['scalar', 1, 'F']];

/** QVL_MultiplyVec4f(Left, Scalar); see qvl.h. */
export function multiplyVec4f(left, scalar) {
  put(left, 4, 0, 'multiplyVec4f', 'left');
  float(scalar, 'multiplyVec4f', 'scalar');
  QVL_MultiplyVec4f(R, A0, scalar);
  return fresh(4);
}

/** multiplyVec4f() written into out, which it returns (QVL_MultiplyVec4f(Left, Scalar)). */
export function multiplyVec4fInto(out, left, scalar) {
  put(left, 4, 0, 'multiplyVec4f', 'left');
  float(scalar, 'multiplyVec4f', 'scalar');
  QVL_MultiplyVec4f(R, A0, scalar);
  return into(out, 4, 'multiplyVec4fInto');
}

/** multiplyVec4f() over arrays of records into out, which it returns (QVL_MultiplyVec4f(Left, Scalar)). */
export function multiplyVec4fArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_MultiplyVec4f, 'multiplyVec4fArray', out, 4, 'F', [left, scalar], ARRAY_MultiplyVec4f);
}
const ARRAY_MultiplyVec4f = [['left', 4, 'F'], ['scalar', 1, 'F']];

/** QVL_DivideVec2(Left, Right); see qvl.h. */
export function divideVec2(left, right) {
  put(left, 2, 0, 'divideVec2', 'left');
  put(right, 2, 1, 'divideVec2', 'right');
  QVL_DivideVec2(R, A0, A1);
  return fresh(2);
}

/** divideVec2() written into out, which it returns (QVL_DivideVec2(Left, Right)). */
export function divideVec2Into(out, left, right) {
  put(left, 2, 0, 'divideVec2', 'left');
  put(right, 2, 1, 'divideVec2', 'right');
  QVL_DivideVec2(R, A0, A1);
  return into(out, 2, 'divideVec2Into');
}

/** divideVec2() over arrays of records into out, which it returns (QVL_DivideVec2(Left, Right)). */
export function divideVec2Array(out, left, right) {
  return arrayCall(qvl_array_QVL_DivideVec2, 'divideVec2Array', out, 2, 'F', [left, right], ARRAY_DivideVec2);
}
const ARRAY_DivideVec2 = [['left', 2, 'F'], ['right', 2, 'F']];

/** QVL_DivideVec3(Left, Right); see qvl.h. */
export function divideVec3(left, right) {
  put(left, 3, 0, 'divideVec3', 'left');
  put(right, 3, 1, 'divideVec3', 'right');
  QVL_DivideVec3(R, A0, A1);
  return fresh(3);
}

/** divideVec3() written into out, which it returns (QVL_DivideVec3(Left, Right)). */
export function divideVec3Into(out, left, right) {
  put(left, 3, 0, 'divideVec3', 'left');
  put(right, 3, 1, 'divideVec3', 'right');
  QVL_DivideVec3(R, A0, A1);
  return into(out, 3, 'divideVec3Into');
}

/** divideVec3() over arrays of records into out, which it returns (QVL_DivideVec3(Left, Right)). */
export function divideVec3Array(out, left, right) {
  return arrayCall(qvl_array_QVL_DivideVec3, 'divideVec3Array', out, 3, 'F', [left, right], ARRAY_DivideVec3);
}
const ARRAY_DivideVec3 = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_DivideVec4(Left, Right); see qvl.h. */
export function divideVec4(left, right) {
  put(left, 4, 0, 'divideVec4', 'left');
  put(right, 4, 1, 'divideVec4', 'right');
  QVL_DivideVec4(R, A0, A1);
  return fresh(4);
}

/** divideVec4() written into out, which it returns (QVL_DivideVec4(Left, Right)). */
export function divideVec4Into(out, left, right) {
  put(left, 4, 0, 'divideVec4', 'left');
  put(right, 4, 1, 'divideVec4', 'right');
  QVL_DivideVec4(R, A0, A1);
  return into(out, 4, 'divideVec4Into');
}

/** divideVec4() over arrays of records into out, which it returns (QVL_DivideVec4(Left, Right)). */
export function divideVec4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_DivideVec4, 'divideVec4Array', out, 4, 'F', [left, right], ARRAY_DivideVec4);
}
const ARRAY_DivideVec4 = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_DivideVec2f(Left, Scalar); see qvl.h. */
export function divideVec2f(left, scalar) {
  put(left, 2, 0, 'divideVec2f', 'left');
  float(scalar, 'divideVec2f', 'scalar');
  QVL_DivideVec2f(R, A0, scalar);
  return fresh(2);
}

/** divideVec2f() written into out, which it returns (QVL_DivideVec2f(Left, Scalar)). */
export function divideVec2fInto(out, left, scalar) {
  put(left, 2, 0, 'divideVec2f', 'left');
  float(scalar, 'divideVec2f', 'scalar');
  QVL_DivideVec2f(R, A0, scalar);
  return into(out, 2, 'divideVec2fInto');
}

/** divideVec2f() over arrays of records into out, which it returns (QVL_DivideVec2f(Left, Scalar)). */
export function divideVec2fArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_DivideVec2f, 'divideVec2fArray', out, 2, 'F', [left, scalar], ARRAY_DivideVec2f);
}
const ARRAY_DivideVec2f = [['left', 2, 'F'], ['scalar', 1, 'F']];

/** QVL_DivideVec3f(Left, Scalar); see qvl.h. */
export function divideVec3f(left, scalar) {
  put(left, 3, 0, 'divideVec3f', 'left');
  float(scalar, 'divideVec3f', 'scalar');
  QVL_DivideVec3f(R, A0, scalar);
  return fresh(3);
}

/** divideVec3f() written into out, which it returns (QVL_DivideVec3f(Left, Scalar)). */
export function divideVec3fInto(out, left, scalar) {
  put(left, 3, 0, 'divideVec3f', 'left');
  float(scalar, 'divideVec3f', 'scalar');
  QVL_DivideVec3f(R, A0, scalar);
  return into(out, 3, 'divideVec3fInto');
}

/** divideVec3f() over arrays of records into out, which it returns (QVL_DivideVec3f(Left, Scalar)). */
export function divideVec3fArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_DivideVec3f, 'divideVec3fArray', out, 3, 'F', [left, scalar], ARRAY_DivideVec3f);
}
const ARRAY_DivideVec3f = [['left', 3, 'F'], ['scalar', 1, 'F']];

/** QVL_DivideVec4f(Left, Scalar); see qvl.h. */
export function divideVec4f(left, scalar) {
  put(left, 4, 0, 'divideVec4f', 'left');
  float(scalar, 'divideVec4f', 'scalar');
  QVL_DivideVec4f(R, A0, scalar);
  return fresh(4);
}

/** divideVec4f() written into out, which it returns (QVL_DivideVec4f(Left, Scalar)). */
export function divideVec4fInto(out, left, scalar) {
  put(left, 4, 0, 'divideVec4f', 'left');
  float(scalar, 'divideVec4f', 'scalar');
  QVL_DivideVec4f(R, A0, scalar);
  return into(out, 4, 'divideVec4fInto');
}

/** divideVec4f() over arrays of records into out, which it returns (QVL_DivideVec4f(Left, Scalar)). */
export function divideVec4fArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_DivideVec4f, 'divideVec4fArray', out, 4, 'F', [left, scalar], ARRAY_DivideVec4f);
}
const ARRAY_DivideVec4f = [['left', 4, 'F'], ['scalar', 1, 'F']];

/** QVL_EqualsVec2(Left, Right); see qvl.h. */
export function equalsVec2(left, right) {
  put(left, 2, 0, 'equalsVec2', 'left');
  put(right, 2, 1, 'equalsVec2', 'right');
  return QVL_EqualsVec2(A0, A1) !== 0;
}

/** equalsVec2() over arrays of records into out, which it returns (QVL_EqualsVec2(Left, Right)). */
export function equalsVec2Array(out, left, right) {
  return arrayCall(qvl_array_QVL_EqualsVec2, 'equalsVec2Array', out, 1, 'B', [left, right], ARRAY_EqualsVec2);
}
const ARRAY_EqualsVec2 = [['left', 2, 'F'], ['right', 2, 'F']];

/** QVL_EqualsVec3(Left, Right); see qvl.h. */
export function equalsVec3(left, right) {
  put(left, 3, 0, 'equalsVec3', 'left');
  put(right, 3, 1, 'equalsVec3', 'right');
  return QVL_EqualsVec3(A0, A1) !== 0;
}

/** equalsVec3() over arrays of records into out, which it returns (QVL_EqualsVec3(Left, Right)). */
export function equalsVec3Array(out, left, right) {
  return arrayCall(qvl_array_QVL_EqualsVec3, 'equalsVec3Array', out, 1, 'B', [left, right], ARRAY_EqualsVec3);
}
const ARRAY_EqualsVec3 = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_EqualsVec4(Left, Right); see qvl.h. */
export function equalsVec4(left, right) {
  put(left, 4, 0, 'equalsVec4', 'left');
  put(right, 4, 1, 'equalsVec4', 'right');
  return QVL_EqualsVec4(A0, A1) !== 0;
}

/** equalsVec4() over arrays of records into out, which it returns (QVL_EqualsVec4(Left, Right)). */
export function equalsVec4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_EqualsVec4, 'equalsVec4Array', out, 1, 'B', [left, right], ARRAY_EqualsVec4);
}
const ARRAY_EqualsVec4 = [['left', 4, 'F'], ['right', 4, 'F']];

// Dot, cross, length and normalisation

/** QVL_DotVec2(Left, Right); see qvl.h. */
export function dotVec2(left, right) {
  put(left, 2, 0, 'dotVec2', 'left');
  put(right, 2, 1, 'dotVec2', 'right');
  return QVL_DotVec2(A0, A1);
}

/** dotVec2() over arrays of records into out, which it returns (QVL_DotVec2(Left, Right)). */
export function dotVec2Array(out, left, right) {
  return arrayCall(qvl_array_QVL_DotVec2, 'dotVec2Array', out, 1, 'F', [left, right], ARRAY_DotVec2);
}
const ARRAY_DotVec2 = [['left', 2, 'F'], ['right', 2, 'F']];

/** QVL_DotVec3(Left, Right); see qvl.h. */
export function dotVec3(left, right) {
  put(left, 3, 0, 'dotVec3', 'left');
  put(right, 3, 1, 'dotVec3', 'right');
  return QVL_DotVec3(A0, A1);
}

/** dotVec3() over arrays of records into out, which it returns (QVL_DotVec3(Left, Right)). */
export function dotVec3Array(out, left, right) {
  return arrayCall(qvl_array_QVL_DotVec3, 'dotVec3Array', out, 1, 'F', [left, right], ARRAY_DotVec3);
}
const ARRAY_DotVec3 = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_DotVec4(Left, Right); see qvl.h. */
export function dotVec4(left, right) {
  put(left, 4, 0, 'dotVec4', 'left');
  put(right, 4, 1, 'dotVec4', 'right');
  return QVL_DotVec4(A0, A1);
}

/** dotVec4() over arrays of records into out, which it returns (QVL_DotVec4(Left, Right)). */
export function dotVec4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_DotVec4, 'dotVec4Array', out, 1, 'F', [left, right], ARRAY_DotVec4);
}
const ARRAY_DotVec4 = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_Cross(Left, Right); see qvl.h. */
export function cross(left, right) {
  put(left, 3, 0, 'cross', 'left');
  put(right, 3, 1, 'cross', 'right');
  QVL_Cross(R, A0, A1);
  return fresh(3);
}

/** cross() written into out, which it returns (QVL_Cross(Left, Right)). */
export function crossInto(out, left, right) {
  put(left, 3, 0, 'cross', 'left');
  put(right, 3, 1, 'cross', 'right');
  QVL_Cross(R, A0, A1);
  return into(out, 3, 'crossInto');
}

/** cross() over arrays of records into out, which it returns (QVL_Cross(Left, Right)). */
export function crossArray(out, left, right) {
  return arrayCall(qvl_array_QVL_Cross, 'crossArray', out, 3, 'F', [left, right], ARRAY_Cross);
}
const ARRAY_Cross = [['left', 3, 'F'], ['right', 3, 'F']];

/** QVL_LengthSquaredVec2(Vector); see qvl.h. */
export function lengthSquaredVec2(vector) {
  put(vector, 2, 0, 'lengthSquaredVec2', 'vector');
  return QVL_LengthSquaredVec2(A0);
}

/** lengthSquaredVec2() over arrays of records into out, which it returns (QVL_LengthSquaredVec2(Vector)). */
export function lengthSquaredVec2Array(out, vector) {
  return arrayCall(qvl_array_QVL_LengthSquaredVec2, 'lengthSquaredVec2Array', out, 1, 'F', [vector], ARRAY_LengthSquaredVec2);
}
const ARRAY_LengthSquaredVec2 = [['vector', 2, 'F']];

/** QVL_LengthSquaredVec3(Vector); see qvl.h. */
export function lengthSquaredVec3(vector) {
  put(vector, 3, 0, 'lengthSquaredVec3', 'vector');
  return QVL_LengthSquaredVec3(A0);
}

/** lengthSquaredVec3() over arrays of records into out, which it returns (QVL_LengthSquaredVec3(Vector)). */
export function lengthSquaredVec3Array(out, vector) {
  return arrayCall(qvl_array_QVL_LengthSquaredVec3, 'lengthSquaredVec3Array', out, 1, 'F', [vector], ARRAY_LengthSquaredVec3);
}
const ARRAY_LengthSquaredVec3 = [['vector', 3, 'F']];

/** QVL_LengthSquaredVec4(Vector); see qvl.h. */
export function lengthSquaredVec4(vector) {
  put(vector, 4, 0, 'lengthSquaredVec4', 'vector');
  return QVL_LengthSquaredVec4(A0);
}

/** lengthSquaredVec4() over arrays of records into out, which it returns (QVL_LengthSquaredVec4(Vector)). */
export function lengthSquaredVec4Array(out, vector) {
  return arrayCall(qvl_array_QVL_LengthSquaredVec4, 'lengthSquaredVec4Array', out, 1, 'F', [vector], ARRAY_LengthSquaredVec4);
}
const ARRAY_LengthSquaredVec4 = [['vector', 4, 'F']];

/** QVL_LengthVec2(Vector); see qvl.h. */
export function lengthVec2(vector) {
  put(vector, 2, 0, 'lengthVec2', 'vector');
  return QVL_LengthVec2(A0);
}

/** lengthVec2() over arrays of records into out, which it returns (QVL_LengthVec2(Vector)). */
export function lengthVec2Array(out, vector) {
  return arrayCall(qvl_array_QVL_LengthVec2, 'lengthVec2Array', out, 1, 'F', [vector], ARRAY_LengthVec2);
}
const ARRAY_LengthVec2 = [['vector', 2, 'F']];

/** QVL_LengthVec3(Vector); see qvl.h. */
export function lengthVec3(vector) {
  put(vector, 3, 0, 'lengthVec3', 'vector');
  return QVL_LengthVec3(A0);
}

/** lengthVec3() over arrays of records into out, which it returns (QVL_LengthVec3(Vector)). */
export function lengthVec3Array(out, vector) {
  return arrayCall(qvl_array_QVL_LengthVec3, 'lengthVec3Array', out, 1, 'F', [vector], ARRAY_LengthVec3);
}
const ARRAY_LengthVec3 = [['vector', 3, 'F']];

/** QVL_LengthVec4(Vector); see qvl.h. */
export function lengthVec4(vector) {
  put(vector, 4, 0, 'lengthVec4', 'vector');
  return QVL_LengthVec4(A0);
}

/** lengthVec4() over arrays of records into out, which it returns (QVL_LengthVec4(Vector)). */
export function lengthVec4Array(out, vector) {
  return arrayCall(qvl_array_QVL_LengthVec4, 'lengthVec4Array', out, 1, 'F', [vector], ARRAY_LengthVec4);
}
const ARRAY_LengthVec4 = [['vector', 4, 'F']];

/** QVL_NormalizeVec2(Vector); see qvl.h. */
export function normalizeVec2(vector) {
  put(vector, 2, 0, 'normalizeVec2', 'vector');
  QVL_NormalizeVec2(R, A0);
  return fresh(2);
}

/** normalizeVec2() written into out, which it returns (QVL_NormalizeVec2(Vector)). */
export function normalizeVec2Into(out, vector) {
  put(vector, 2, 0, 'normalizeVec2', 'vector');
  QVL_NormalizeVec2(R, A0);
  return into(out, 2, 'normalizeVec2Into');
}

/** normalizeVec2() over arrays of records into out, which it returns (QVL_NormalizeVec2(Vector)). */
export function normalizeVec2Array(out, vector) {
  return arrayCall(qvl_array_QVL_NormalizeVec2, 'normalizeVec2Array', out, 2, 'F', [vector], ARRAY_NormalizeVec2);
}
const ARRAY_NormalizeVec2 = [['vector', 2, 'F']];

/** QVL_NormalizeVec3(Vector); see qvl.h. */
export function normalizeVec3(vector) {
  put(vector, 3, 0, 'normalizeVec3', 'vector');
  QVL_NormalizeVec3(R, A0);
  return fresh(3);
}

/** normalizeVec3() written into out, which it returns (QVL_NormalizeVec3(Vector)). */
export function normalizeVec3Into(out, vector) {
  put(vector, 3, 0, 'normalizeVec3', 'vector');
  QVL_NormalizeVec3(R, A0);
  return into(out, 3, 'normalizeVec3Into');
}

/** normalizeVec3() over arrays of records into out, which it returns (QVL_NormalizeVec3(Vector)). */
export function normalizeVec3Array(out, vector) {
  return arrayCall(qvl_array_QVL_NormalizeVec3, 'normalizeVec3Array', out, 3, 'F', [vector], ARRAY_NormalizeVec3);
}
const ARRAY_NormalizeVec3 = [['vector', 3, 'F']];

/** QVL_NormalizeVec4(Vector); see qvl.h. */
export function normalizeVec4(vector) {
  put(vector, 4, 0, 'normalizeVec4', 'vector');
  QVL_NormalizeVec4(R, A0);
  return fresh(4);
}

/** normalizeVec4() written into out, which it returns (QVL_NormalizeVec4(Vector)). */
export function normalizeVec4Into(out, vector) {
  put(vector, 4, 0, 'normalizeVec4', 'vector');
  QVL_NormalizeVec4(R, A0);
  return into(out, 4, 'normalizeVec4Into');
}

/** normalizeVec4() over arrays of records into out, which it returns (QVL_NormalizeVec4(Vector)). */
export function normalizeVec4Array(out, vector) {
  return arrayCall(qvl_array_QVL_NormalizeVec4, 'normalizeVec4Array', out, 4, 'F', [vector], ARRAY_NormalizeVec4);
}
const ARRAY_NormalizeVec4 = [['vector', 4, 'F']];

// Matrix construction and arithmetic

/** QVL_Mat4(); see qvl.h. */
export function mat4() {
  QVL_Mat4(R);
  return fresh(16);
}

/** mat4() written into out, which it returns (QVL_Mat4()). */
export function mat4Into(out) {
  QVL_Mat4(R);
  return into(out, 16, 'mat4Into');
}

/** QVL_Mat4d(Diagonal); see qvl.h. */
export function mat4d(diagonal) {
  float(diagonal, 'mat4d', 'diagonal');
  QVL_Mat4d(R, diagonal);
  return fresh(16);
}

/** mat4d() written into out, which it returns (QVL_Mat4d(Diagonal)). */
export function mat4dInto(out, diagonal) {
  float(diagonal, 'mat4d', 'diagonal');
  QVL_Mat4d(R, diagonal);
  return into(out, 16, 'mat4dInto');
}

/** mat4d() over arrays of records into out, which it returns (QVL_Mat4d(Diagonal)). */
export function mat4dArray(out, diagonal) {
  return arrayCall(qvl_array_QVL_Mat4d, 'mat4dArray', out, 16, 'F', [diagonal], ARRAY_Mat4d);
}
const ARRAY_Mat4d = [['diagonal', 1, 'F']];

/** QVL_AddMat4(Left, Right); see qvl.h. */
export function addMat4(left, right) {
  put(left, 16, 0, 'addMat4', 'left');
  put(right, 16, 1, 'addMat4', 'right');
  QVL_AddMat4(R, A0, A1);
  return fresh(16);
}

/** addMat4() written into out, which it returns (QVL_AddMat4(Left, Right)). */
export function addMat4Into(out, left, right) {
  put(left, 16, 0, 'addMat4', 'left');
  put(right, 16, 1, 'addMat4', 'right');
  QVL_AddMat4(R, A0, A1);
  return into(out, 16, 'addMat4Into');
}

/** addMat4() over arrays of records into out, which it returns (QVL_AddMat4(Left, Right)). */
export function addMat4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_AddMat4, 'addMat4Array', out, 16, 'F', [left, right], ARRAY_AddMat4);
}
const ARRAY_AddMat4 = [['left', 16, 'F'], ['right', 16, 'F']];

/** QVL_SubtractMat4(Left, Right); see qvl.h. */
export function subtractMat4(left, right) {
  put(left, 16, 0, 'subtractMat4', 'left');
  put(right, 16, 1, 'subtractMat4', 'right');
  QVL_SubtractMat4(R, A0, A1);
  return fresh(16);
}

/** subtractMat4() written into out, which it returns (QVL_SubtractMat4(Left, Right)). */
export function subtractMat4Into(out, left, right) {
  put(left, 16, 0, 'subtractMat4', 'left');
  put(right, 16, 1, 'subtractMat4', 'right');
  QVL_SubtractMat4(R, A0, A1);
  return into(out, 16, 'subtractMat4Into');
}

/** subtractMat4() over arrays of records into out, which it returns (QVL_SubtractMat4(Left, Right)). */
export function subtractMat4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_SubtractMat4, 'subtractMat4Array', out, 16, 'F', [left, right], ARRAY_SubtractMat4);
}
const ARRAY_SubtractMat4 = [['left', 16, 'F'], ['right', 16, 'F']];

/** QVL_MultiplyMat4(Left, Right); see qvl.h. */
export function multiplyMat4(left, right) {
  put(left, 16, 0, 'multiplyMat4', 'left');
  put(right, 16, 1, 'multiplyMat4', 'right');
  QVL_MultiplyMat4(R, A0, A1);
  return fresh(16);
}

/** multiplyMat4() written into out, which it returns (QVL_MultiplyMat4(Left, Right)). */
export function multiplyMat4Into(out, left, right) {
  put(left, 16, 0, 'multiplyMat4', 'left');
  put(right, 16, 1, 'multiplyMat4', 'right');
  QVL_MultiplyMat4(R, A0, A1);
  return into(out, 16, 'multiplyMat4Into');
}

/** multiplyMat4() over arrays of records into out, which it returns (QVL_MultiplyMat4(Left, Right)). */
export function multiplyMat4Array(out, left, right) {
  return arrayCall(qvl_array_QVL_MultiplyMat4, 'multiplyMat4Array', out, 16, 'F', [left, right], ARRAY_MultiplyMat4);
}
const ARRAY_MultiplyMat4 = [['left', 16, 'F'], ['right', 16, 'F']];

/** QVL_MultiplyMat4f(Matrix, Scalar); see qvl.h. */
export function multiplyMat4f(matrix, scalar) {
  put(matrix, 16, 0, 'multiplyMat4f', 'matrix');
  float(scalar, 'multiplyMat4f', 'scalar');
  QVL_MultiplyMat4f(R, A0, scalar);
  return fresh(16);
}

/** multiplyMat4f() written into out, which it returns (QVL_MultiplyMat4f(Matrix, Scalar)). */
export function multiplyMat4fInto(out, matrix, scalar) {
  put(matrix, 16, 0, 'multiplyMat4f', 'matrix');
  float(scalar, 'multiplyMat4f', 'scalar');
  QVL_MultiplyMat4f(R, A0, scalar);
  return into(out, 16, 'multiplyMat4fInto');
}

/** multiplyMat4f() over arrays of records into out, which it returns (QVL_MultiplyMat4f(Matrix, Scalar)). */
export function multiplyMat4fArray(out, matrix, scalar) {
  return arrayCall(qvl_array_QVL_MultiplyMat4f, 'multiplyMat4fArray', out, 16, 'F', [matrix, scalar], ARRAY_MultiplyMat4f);
}
const ARRAY_MultiplyMat4f = [['matrix', 16, 'F'], ['scalar', 1, 'F']];

/** QVL_MultiplyMat4ByVec4(Matrix, Vector); see qvl.h. */
export function multiplyMat4ByVec4(matrix, vector) {
  put(matrix, 16, 0, 'multiplyMat4ByVec4', 'matrix');
  put(vector, 4, 1, 'multiplyMat4ByVec4', 'vector');
  QVL_MultiplyMat4ByVec4(R, A0, A1);
  return fresh(4);
}

/** multiplyMat4ByVec4() written into out, which it returns (QVL_MultiplyMat4ByVec4(Matrix, Vector)). */
export function multiplyMat4ByVec4Into(out, matrix, vector) {
  put(matrix, 16, 0, 'multiplyMat4ByVec4', 'matrix');
  put(vector, 4, 1, 'multiplyMat4ByVec4', 'vector');
  QVL_MultiplyMat4ByVec4(R, A0, A1);
  return into(out, 4, 'multiplyMat4ByVec4Into');
}

/** multiplyMat4ByVec4() over arrays of records into out, which it returns (QVL_MultiplyMat4ByVec4(Matrix, Vector)). */
export function multiplyMat4ByVec4Array(out, matrix, vector) {
  return arrayCall(qvl_array_QVL_MultiplyMat4ByVec4, 'multiplyMat4ByVec4Array', out, 4, 'F', [matrix, vector], ARRAY_MultiplyMat4ByVec4);
}
const ARRAY_MultiplyMat4ByVec4 = [['matrix', 16, 'F'], ['vector', 4, 'F']];

/** QVL_DivideMat4f(Matrix, Scalar); see qvl.h. */
export function divideMat4f(matrix, scalar) {
  put(matrix, 16, 0, 'divideMat4f', 'matrix');
  float(scalar, 'divideMat4f', 'scalar');
  QVL_DivideMat4f(R, A0, scalar);
  return fresh(16);
}

/** divideMat4f() written into out, which it returns (QVL_DivideMat4f(Matrix, Scalar)). */
export function divideMat4fInto(out, matrix, scalar) {
  put(matrix, 16, 0, 'divideMat4f', 'matrix');
  float(scalar, 'divideMat4f', 'scalar');
  QVL_DivideMat4f(R, A0, scalar);
  return into(out, 16, 'divideMat4fInto');
}

/** divideMat4f() over arrays of records into out, which it returns (QVL_DivideMat4f(Matrix, Scalar)). */
export function divideMat4fArray(out, matrix, scalar) {
  return arrayCall(qvl_array_QVL_DivideMat4f, 'divideMat4fArray', out, 16, 'F', [matrix, scalar], ARRAY_DivideMat4f);
}
const ARRAY_DivideMat4f = [['matrix', 16, 'F'], ['scalar', 1, 'F']];

/** QVL_Transpose(Matrix); see qvl.h. */
export function transpose(matrix) {
  put(matrix, 16, 0, 'transpose', 'matrix');
  QVL_Transpose(R, A0);
  return fresh(16);
}

/** transpose() written into out, which it returns (QVL_Transpose(Matrix)). */
export function transposeInto(out, matrix) {
  put(matrix, 16, 0, 'transpose', 'matrix');
  QVL_Transpose(R, A0);
  return into(out, 16, 'transposeInto');
}

/** transpose() over arrays of records into out, which it returns (QVL_Transpose(Matrix)). */
export function transposeArray(out, matrix) {
  return arrayCall(qvl_array_QVL_Transpose, 'transposeArray', out, 16, 'F', [matrix], ARRAY_Transpose);
}
const ARRAY_Transpose = [['matrix', 16, 'F']];

// Projection matrices

/** QVL_Orthographic(Left, Right, Bottom, Top, Near, Far); see qvl.h. */
export function orthographic(left, right, bottom, top, near, far) {
  float(left, 'orthographic', 'left');
  float(right, 'orthographic', 'right');
  float(bottom, 'orthographic', 'bottom');
  float(top, 'orthographic', 'top');
  float(near, 'orthographic', 'near');
  float(far, 'orthographic', 'far');
  QVL_Orthographic(R, left, right, bottom, top, near, far);
  return fresh(16);
}

/** orthographic() written into out, which it returns (QVL_Orthographic(Left, Right, Bottom, Top, Near, Far)). */
export function orthographicInto(out, left, right, bottom, top, near, far) {
  float(left, 'orthographic', 'left');
  float(right, 'orthographic', 'right');
  float(bottom, 'orthographic', 'bottom');
  float(top, 'orthographic', 'top');
  float(near, 'orthographic', 'near');
  float(far, 'orthographic', 'far');
  QVL_Orthographic(R, left, right, bottom, top, near, far);
  return into(out, 16, 'orthographicInto');
}

/** orthographic() over arrays of records into out, which it returns (QVL_Orthographic(Left, Right, Bottom, Top, Near, Far)). */
export function orthographicArray(out, left, right, bottom, top, near, far) {
  return arrayCall(qvl_array_QVL_Orthographic, 'orthographicArray', out, 16, 'F', [left, right, bottom, top, near, far], ARRAY_Orthographic);
}
const ARRAY_Orthographic = [['left', 1, 'F'], ['right', 1, 'F'], ['bottom', 1, 'F'], ['top', 1, 'F'], ['near', 1, 'F'], ['far', 1, 'F']];

/** QVL_Perspective(FOV, AspectRatio, Near, Far); see qvl.h. */
export function perspective(fov, aspectRatio, near, far) {
  float(fov, 'perspective', 'fov');
  float(aspectRatio, 'perspective', 'aspectRatio');
  float(near, 'perspective', 'near');
  float(far, 'perspective', 'far');
  QVL_Perspective(R, fov, aspectRatio, near, far);
  return fresh(16);
}

/** perspective() written into out, which it returns (QVL_Perspective(FOV, AspectRatio, Near, Far)). */
export function perspectiveInto(out, fov, aspectRatio, near, far) {
  float(fov, 'perspective', 'fov');
  float(aspectRatio, 'perspective', 'aspectRatio');
  float(near, 'perspective', 'near');
  float(far, 'perspective', 'far');
  QVL_Perspective(R, fov, aspectRatio, near, far);
  return into(out, 16, 'perspectiveInto');
}

/** perspective() over arrays of records into out, which it returns (QVL_Perspective(FOV, AspectRatio, Near, Far)). */
export function perspectiveArray(out, fov, aspectRatio, near, far) {
  return arrayCall(qvl_array_QVL_Perspective, 'perspectiveArray', out, 16, 'F', [fov, aspectRatio, near, far], ARRAY_Perspective);
}
const ARRAY_Perspective = [['fov', 1, 'F'], ['aspectRatio', 1, 'F'], ['near', 1, 'F'], ['far', 1, 'F']];

// Transform matrices

/** QVL_Translate(Translation); see qvl.h. */
export function translate(translation) {
  put(translation, 3, 0, 'translate', 'translation');
  QVL_Translate(R, A0);
  return fresh(16);
}

/** translate() written into out, which it returns (QVL_Translate(Translation)). */
export function translateInto(out, translation) {
  put(translation, 3, 0, 'translate', 'translation');
  QVL_Translate(R, A0);
  return into(out, 16, 'translateInto');
}

/** translate() over arrays of records into out, which it returns (QVL_Translate(Translation)). */
export function translateArray(out, translation) {
  return arrayCall(qvl_array_QVL_Translate, 'translateArray', out, 16, 'F', [translation], ARRAY_Translate);
}
const ARRAY_Translate = [['translation', 3, 'F']];

/** QVL_Rotate(Angle, Axis); see qvl.h. */
export function rotate(angle, axis) {
  float(angle, 'rotate', 'angle');
  put(axis, 3, 0, 'rotate', 'axis');
  QVL_Rotate(R, angle, A0);
  return fresh(16);
}

/** rotate() written into out, which it returns (QVL_Rotate(Angle, Axis)). */
export function rotateInto(out, angle, axis) {
  float(angle, 'rotate', 'angle');
  put(axis, 3, 0, 'rotate', 'axis');
  QVL_Rotate(R, angle, A0);
  return into(out, 16, 'rotateInto');
}

/** rotate() over arrays of records into out, which it returns (QVL_Rotate(Angle, Axis)). */
export function rotateArray(out, angle, axis) {
  return arrayCall(qvl_array_QVL_Rotate, 'rotateArray', out, 16, 'F', [angle, axis], ARRAY_Rotate);
}
const ARRAY_Rotate = [['angle', 1, 'F'], ['axis', 3, 'F']];

/** QVL_Scale(Scale); see qvl.h. */
export function scale(scale) {
  put(scale, 3, 0, 'scale', 'scale');
  QVL_Scale(R, A0);
  return fresh(16);
}

/** scale() written into out, which it returns (QVL_Scale(Scale)). */
export function scaleInto(out, scale) {
  put(scale, 3, 0, 'scale', 'scale');
  QVL_Scale(R, A0);
  return into(out, 16, 'scaleInto');
}

/** scale() over arrays of records into out, which it returns (QVL_Scale(Scale)). */
export function scaleArray(out, scale) {
  return arrayCall(qvl_array_QVL_Scale, 'scaleArray', out, 16, 'F', [scale], ARRAY_Scale);
}
const ARRAY_Scale = [['scale', 3, 'F']];

/** QVL_LookAt(Eye, Center, Up); see qvl.h. */
export function lookAt(eye, center, up) {
  put(eye, 3, 0, 'lookAt', 'eye');
  put(center, 3, 1, 'lookAt', 'center');
  put(up, 3, 2, 'lookAt', 'up');
  QVL_LookAt(R, A0, A1, A2);
  return fresh(16);
}

/** lookAt() written into out, which it returns (QVL_LookAt(Eye, Center, Up)). */
export function lookAtInto(out, eye, center, up) {
  put(eye, 3, 0, 'lookAt', 'eye');
  put(center, 3, 1, 'lookAt', 'center');
  put(up, 3, 2, 'lookAt', 'up');
  QVL_LookAt(R, A0, A1, A2);
  return into(out, 16, 'lookAtInto');
}

/** lookAt() over arrays of records into out, which it returns (QVL_LookAt(Eye, Center, Up)). */
export function lookAtArray(out, eye, center, up) {
  return arrayCall(qvl_array_QVL_LookAt, 'lookAtArray', out, 16, 'F', [eye, center, up], ARRAY_LookAt);
}
const ARRAY_LookAt = [['eye', 3, 'F'], ['center', 3, 'F'], ['up', 3, 'F']];

// Quaternion construction and arithmetic

/** QVL_Quaternion(X, Y, Z, W); see qvl.h. */
export function quaternion(x, y, z, w) {
  float(x, 'quaternion', 'x');
  float(y, 'quaternion', 'y');
  float(z, 'quaternion', 'z');
  float(w, 'quaternion', 'w');
  QVL_Quaternion(R, x, y, z, w);
  return fresh(4);
}

/** quaternion() written into out, which it returns (QVL_Quaternion(X, Y, Z, W)). */
export function quaternionInto(out, x, y, z, w) {
  float(x, 'quaternion', 'x');
  float(y, 'quaternion', 'y');
  float(z, 'quaternion', 'z');
  float(w, 'quaternion', 'w');
  QVL_Quaternion(R, x, y, z, w);
  return into(out, 4, 'quaternionInto');
}

/** quaternion() over arrays of records into out, which it returns (QVL_Quaternion(X, Y, Z, W)). */
export function quaternionArray(out, x, y, z, w) {
  return arrayCall(qvl_array_QVL_Quaternion, 'quaternionArray', out, 4, 'F', [x, y, z, w], ARRAY_Quaternion);
}
const ARRAY_Quaternion = [['x', 1, 'F'], ['y', 1, 'F'], ['z', 1, 'F'], ['w', 1, 'F']];

/** QVL_QuaternionV4(Vector); see qvl.h. */
export function quaternionV4(vector) {
  put(vector, 4, 0, 'quaternionV4', 'vector');
  QVL_QuaternionV4(R, A0);
  return fresh(4);
}

/** quaternionV4() written into out, which it returns (QVL_QuaternionV4(Vector)). */
export function quaternionV4Into(out, vector) {
  put(vector, 4, 0, 'quaternionV4', 'vector');
  QVL_QuaternionV4(R, A0);
  return into(out, 4, 'quaternionV4Into');
}

/** quaternionV4() over arrays of records into out, which it returns (QVL_QuaternionV4(Vector)). */
export function quaternionV4Array(out, vector) {
  return arrayCall(qvl_array_QVL_QuaternionV4, 'quaternionV4Array', out, 4, 'F', [vector], ARRAY_QuaternionV4);
}
const ARRAY_QuaternionV4 = [['vector', 4, 'F']];

/** QVL_AddQuaternion(Left, Right); see qvl.h. */
export function addQuaternion(left, right) {
  put(left, 4, 0, 'addQuaternion', 'left');
  put(right, 4, 1, 'addQuaternion', 'right');
  QVL_AddQuaternion(R, A0, A1);
  return fresh(4);
}

/** addQuaternion() written into out, which it returns (QVL_AddQuaternion(Left, Right)). */
export function addQuaternionInto(out, left, right) {
  put(left, 4, 0, 'addQuaternion', 'left');
  put(right, 4, 1, 'addQuaternion', 'right');
  QVL_AddQuaternion(R, A0, A1);
  return into(out, 4, 'addQuaternionInto');
}

/** addQuaternion() over arrays of records into out, which it returns (QVL_AddQuaternion(Left, Right)). */
export function addQuaternionArray(out, left, right) {
  return arrayCall(qvl_array_QVL_AddQuaternion, 'addQuaternionArray', out, 4, 'F', [left, right], ARRAY_AddQuaternion);
}
const ARRAY_AddQuaternion = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_SubtractQuaternion(Left, Right); see qvl.h. */
export function subtractQuaternion(left, right) {
  put(left, 4, 0, 'subtractQuaternion', 'left');
  put(right, 4, 1, 'subtractQuaternion', 'right');
  QVL_SubtractQuaternion(R, A0, A1);
  return fresh(4);
}

/** subtractQuaternion() written into out, which it returns (QVL_SubtractQuaternion(Left, Right)). */
export function subtractQuaternionInto(out, left, right) {
  put(left, 4, 0, 'subtractQuaternion', 'left');
  put(right, 4, 1, 'subtractQuaternion', 'right');
  QVL_SubtractQuaternion(R, A0, A1);
  return into(out, 4, 'subtractQuaternionInto');
}

/** subtractQuaternion() over arrays of records into out, which it returns (QVL_SubtractQuaternion(Left, Right)). */
export function subtractQuaternionArray(out, left, right) {
  return arrayCall(qvl_array_QVL_SubtractQuaternion, 'subtractQuaternionArray', out, 4, 'F', [left, right], ARRAY_SubtractQuaternion);
}
const ARRAY_SubtractQuaternion = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_MultiplyQuaternion(Left, Right); see qvl.h. */
export function multiplyQuaternion(left, right) {
  put(left, 4, 0, 'multiplyQuaternion', 'left');
  put(right, 4, 1, 'multiplyQuaternion', 'right');
  QVL_MultiplyQuaternion(R, A0, A1);
  return fresh(4);
}

/** multiplyQuaternion() written into out, which it returns (QVL_MultiplyQuaternion(Left, Right)). */
export function multiplyQuaternionInto(out, left, right) {
  put(left, 4, 0, 'multiplyQuaternion', 'left');
  put(right, 4, 1, 'multiplyQuaternion', 'right');
  QVL_MultiplyQuaternion(R, A0, A1);
  return into(out, 4, 'multiplyQuaternionInto');
}

/** multiplyQuaternion() over arrays of records into out, which it returns (QVL_MultiplyQuaternion(Left, Right)). */
export function multiplyQuaternionArray(out, left, right) {
  return arrayCall(qvl_array_QVL_MultiplyQuaternion, 'multiplyQuaternionArray', out, 4, 'F', [left, right], ARRAY_MultiplyQuaternion);
}
const ARRAY_MultiplyQuaternion = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_MultiplyQuaternionF(Left, Scalar); see qvl.h. */
export function multiplyQuaternionF(left, scalar) {
  put(left, 4, 0, 'multiplyQuaternionF', 'left');
  float(scalar, 'multiplyQuaternionF', 'scalar');
  QVL_MultiplyQuaternionF(R, A0, scalar);
  return fresh(4);
}

/** multiplyQuaternionF() written into out, which it returns (QVL_MultiplyQuaternionF(Left, Scalar)). */
export function multiplyQuaternionFInto(out, left, scalar) {
  put(left, 4, 0, 'multiplyQuaternionF', 'left');
  float(scalar, 'multiplyQuaternionF', 'scalar');
  QVL_MultiplyQuaternionF(R, A0, scalar);
  return into(out, 4, 'multiplyQuaternionFInto');
}

/** multiplyQuaternionF() over arrays of records into out, which it returns (QVL_MultiplyQuaternionF(Left, Scalar)). */
export function multiplyQuaternionFArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_MultiplyQuaternionF, 'multiplyQuaternionFArray', out, 4, 'F', [left, scalar], ARRAY_MultiplyQuaternionF);
}
const ARRAY_MultiplyQuaternionF = [['left', 4, 'F'], ['scalar', 1, 'F']];

/** QVL_DivideQuaternionF(Left, Scalar); see qvl.h. */
export function divideQuaternionF(left, scalar) {
  put(left, 4, 0, 'divideQuaternionF', 'left');
  float(scalar, 'divideQuaternionF', 'scalar');
  QVL_DivideQuaternionF(R, A0, scalar);
  return fresh(4);
}

/** divideQuaternionF() written into out, which it returns (QVL_DivideQuaternionF(Left, Scalar)). */
export function divideQuaternionFInto(out, left, scalar) {
  put(left, 4, 0, 'divideQuaternionF', 'left');
  float(scalar, 'divideQuaternionF', 'scalar');
  QVL_DivideQuaternionF(R, A0, scalar);
  return into(out, 4, 'divideQuaternionFInto');
}

/** divideQuaternionF() over arrays of records into out, which it returns (QVL_DivideQuaternionF(Left, Scalar)). */
export function divideQuaternionFArray(out, left, scalar) {
  return arrayCall(qvl_array_QVL_DivideQuaternionF, 'divideQuaternionFArray', out, 4, 'F', [left, scalar], ARRAY_DivideQuaternionF);
}
const ARRAY_DivideQuaternionF = [['left', 4, 'F'], ['scalar', 1, 'F']];

/** QVL_DotQuaternion(Left, Right); see qvl.h. */
export function dotQuaternion(left, right) {
  put(left, 4, 0, 'dotQuaternion', 'left');
  put(right, 4, 1, 'dotQuaternion', 'right');
  return QVL_DotQuaternion(A0, A1);
}

/** dotQuaternion() over arrays of records into out, which it returns (QVL_DotQuaternion(Left, Right)). */
export function dotQuaternionArray(out, left, right) {
  return arrayCall(qvl_array_QVL_DotQuaternion, 'dotQuaternionArray', out, 1, 'F', [left, right], ARRAY_DotQuaternion);
}
const ARRAY_DotQuaternion = [['left', 4, 'F'], ['right', 4, 'F']];

/** QVL_InverseQuaternion(Left); see qvl.h. */
export function inverseQuaternion(left) {
  put(left, 4, 0, 'inverseQuaternion', 'left');
  QVL_InverseQuaternion(R, A0);
  return fresh(4);
}

/** inverseQuaternion() written into out, which it returns (QVL_InverseQuaternion(Left)). */
export function inverseQuaternionInto(out, left) {
  put(left, 4, 0, 'inverseQuaternion', 'left');
  QVL_InverseQuaternion(R, A0);
  return into(out, 4, 'inverseQuaternionInto');
}

/** inverseQuaternion() over arrays of records into out, which it returns (QVL_InverseQuaternion(Left)). */
export function inverseQuaternionArray(out, left) {
  return arrayCall(qvl_array_QVL_InverseQuaternion, 'inverseQuaternionArray', out, 4, 'F', [left], ARRAY_InverseQuaternion);
}
const ARRAY_InverseQuaternion = [['left', 4, 'F']];

/** QVL_NormalizeQuaternion(Left); see qvl.h. */
export function normalizeQuaternion(left) {
  put(left, 4, 0, 'normalizeQuaternion', 'left');
  QVL_NormalizeQuaternion(R, A0);
  return fresh(4);
}

/** normalizeQuaternion() written into out, which it returns (QVL_NormalizeQuaternion(Left)). */
export function normalizeQuaternionInto(out, left) {
  put(left, 4, 0, 'normalizeQuaternion', 'left');
  QVL_NormalizeQuaternion(R, A0);
  return into(out, 4, 'normalizeQuaternionInto');
}

/** normalizeQuaternion() over arrays of records into out, which it returns (QVL_NormalizeQuaternion(Left)). */
export function normalizeQuaternionArray(out, left) {
  return arrayCall(qvl_array_QVL_NormalizeQuaternion, 'normalizeQuaternionArray', out, 4, 'F', [left], ARRAY_NormalizeQuaternion);
}
const ARRAY_NormalizeQuaternion = [['left', 4, 'F']];

// Quaternion interpolation and conversion

/** QVL_NLerp(Left, Time, Right); see qvl.h. */
export function nlerp(left, right, time) {
  put(left, 4, 0, 'nlerp', 'left');
  float(time, 'nlerp', 'time');
  put(right, 4, 1, 'nlerp', 'right');
  QVL_NLerp(R, A0, time, A1);
  return fresh(4);
}

/** nlerp() written into out, which it returns (QVL_NLerp(Left, Time, Right)). */
export function nlerpInto(out, left, right, time) {
  put(left, 4, 0, 'nlerp', 'left');
  float(time, 'nlerp', 'time');
  put(right, 4, 1, 'nlerp', 'right');
  QVL_NLerp(R, A0, time, A1);
  return into(out, 4, 'nlerpInto');
}

/** nlerp() over arrays of records into out, which it returns (QVL_NLerp(Left, Time, Right)). */
export function nlerpArray(out, left, right, time) {
  return arrayCall(qvl_array_QVL_NLerp, 'nlerpArray', out, 4, 'F', [left, time, right], ARRAY_NLerp);
}
const ARRAY_NLerp = [['left', 4, 'F'], ['time', 1, 'F'], ['right', 4, 'F']];

/** QVL_Slerp(Left, Time, Right); see qvl.h. */
export function slerp(left, right, time) {
  put(left, 4, 0, 'slerp', 'left');
  float(time, 'slerp', 'time');
  put(right, 4, 1, 'slerp', 'right');
  QVL_Slerp(R, A0, time, A1);
  return fresh(4);
}

/** slerp() written into out, which it returns (QVL_Slerp(Left, Time, Right)). */
export function slerpInto(out, left, right, time) {
  put(left, 4, 0, 'slerp', 'left');
  float(time, 'slerp', 'time');
  put(right, 4, 1, 'slerp', 'right');
  QVL_Slerp(R, A0, time, A1);
  return into(out, 4, 'slerpInto');
}

/** slerp() over arrays of records into out, which it returns (QVL_Slerp(Left, Time, Right)). */
export function slerpArray(out, left, right, time) {
  return arrayCall(qvl_array_QVL_Slerp, 'slerpArray', out, 4, 'F', [left, time, right], ARRAY_Slerp);
}
const ARRAY_Slerp = [['left', 4, 'F'], ['time', 1, 'F'], ['right', 4, 'F']];

/** QVL_QuaternionToMat4(Left); see qvl.h. */
export function quaternionToMat4(left) {
  put(left, 4, 0, 'quaternionToMat4', 'left');
  QVL_QuaternionToMat4(R, A0);
  return fresh(16);
}

/** quaternionToMat4() written into out, which it returns (QVL_QuaternionToMat4(Left)). */
export function quaternionToMat4Into(out, left) {
  put(left, 4, 0, 'quaternionToMat4', 'left');
  QVL_QuaternionToMat4(R, A0);
  return into(out, 16, 'quaternionToMat4Into');
}

/** quaternionToMat4() over arrays of records into out, which it returns (QVL_QuaternionToMat4(Left)). */
export function quaternionToMat4Array(out, left) {
  return arrayCall(qvl_array_QVL_QuaternionToMat4, 'quaternionToMat4Array', out, 16, 'F', [left], ARRAY_QuaternionToMat4);
}
const ARRAY_QuaternionToMat4 = [['left', 4, 'F']];

/** QVL_QuaternionFromAxisAngle(Axis, Angle); see qvl.h. */
export function quaternionFromAxisAngle(axis, angle) {
  put(axis, 3, 0, 'quaternionFromAxisAngle', 'axis');
  float(angle, 'quaternionFromAxisAngle', 'angle');
  QVL_QuaternionFromAxisAngle(R, A0, angle);
  return fresh(4);
}

/** quaternionFromAxisAngle() written into out, which it returns (QVL_QuaternionFromAxisAngle(Axis, Angle)). */
export function quaternionFromAxisAngleInto(out, axis, angle) {
  put(axis, 3, 0, 'quaternionFromAxisAngle', 'axis');
  float(angle, 'quaternionFromAxisAngle', 'angle');
  QVL_QuaternionFromAxisAngle(R, A0, angle);
  return into(out, 4, 'quaternionFromAxisAngleInto');
}

/** quaternionFromAxisAngle() over arrays of records into out, which it returns (QVL_QuaternionFromAxisAngle(Axis, Angle)). */
export function quaternionFromAxisAngleArray(out, axis, angle) {
  return arrayCall(qvl_array_QVL_QuaternionFromAxisAngle, 'quaternionFromAxisAngleArray', out, 4, 'F', [axis, angle], ARRAY_QuaternionFromAxisAngle);
}
const ARRAY_QuaternionFromAxisAngle = [['axis', 3, 'F'], ['angle', 1, 'F']];
