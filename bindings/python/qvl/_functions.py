# Generated from src/qvl-functions.def by tools/generate.py: do not edit.
# Regenerate with: python3 tools/generate.py
"""QVL's functions, bound to the library with their C signatures.

For each function of the list: QVL_<Name>, the raw ctypes function, whose float results
are Float instances that keep the library's bits; and its Python function, named by the
rule of python_name() in tools/generate.py, which returns floats as Python floats and
truth values as bools.
"""

from ctypes import c_float, c_int32

from ._library import bind as _bind
from ._records import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, int32 as _int32

#: The list in its order, with the C type names:
#: (family, C name, Python name, result, ((type, parameter), ...)).
FUNCTIONS = (
    ("Scalar", "QVL_SinF", "sin_f", "float", (("float", "Angle"),)),
    ("Scalar", "QVL_CosF", "cos_f", "float", (("float", "Angle"),)),
    ("Scalar", "QVL_TanF", "tan_f", "float", (("float", "Angle"),)),
    ("Scalar", "QVL_ACosF", "acos_f", "float", (("float", "Value"),)),
    ("Scalar", "QVL_ATanF", "atan_f", "float", (("float", "Value"),)),
    ("Scalar", "QVL_ExpF", "exp_f", "float", (("float", "Value"),)),
    ("Scalar", "QVL_LogF", "log_f", "float", (("float", "Value"),)),
    ("Scalar", "QVL_ToRadians", "to_radians", "float", (("float", "Degrees"),)),
    ("Scalar", "QVL_SquareRootF", "square_root_f", "float", (("float", "Value"),)),
    ("Scalar", "QVL_RSquareRootF", "rsquare_root_f", "float", (("float", "Value"),)),
    ("Scalar", "QVL_Power", "power", "float", (("float", "Base"), ("int32_t", "Exponent"),)),
    ("Scalar", "QVL_PowerF", "power_f", "float", (("float", "Base"), ("float", "Exponent"),)),
    ("Scalar", "QVL_Lerp", "lerp", "float", (("float", "A"), ("float", "Time"), ("float", "B"),)),
    ("Scalar", "QVL_Clamp", "clamp", "float", (("float", "Min"), ("float", "Value"), ("float", "Max"),)),
    ("VectorConstructors", "QVL_Vec2", "vec2", "QvlVec2", (("float", "X"), ("float", "Y"),)),
    ("VectorConstructors", "QVL_Vec2i", "vec2i", "QvlVec2", (("int32_t", "X"), ("int32_t", "Y"),)),
    ("VectorConstructors", "QVL_Vec3", "vec3", "QvlVec3", (("float", "X"), ("float", "Y"), ("float", "Z"),)),
    ("VectorConstructors", "QVL_Vec3i", "vec3i", "QvlVec3", (("int32_t", "X"), ("int32_t", "Y"), ("int32_t", "Z"),)),
    ("VectorConstructors", "QVL_Vec4", "vec4", "QvlVec4", (("float", "X"), ("float", "Y"), ("float", "Z"), ("float", "W"),)),
    ("VectorConstructors", "QVL_Vec4i", "vec4i", "QvlVec4", (("int32_t", "X"), ("int32_t", "Y"), ("int32_t", "Z"), ("int32_t", "W"),)),
    ("VectorConstructors", "QVL_Vec4v", "vec4v", "QvlVec4", (("QvlVec3", "Vector"), ("float", "W"),)),
    ("VectorArithmetic", "QVL_AddVec2", "add_vec2", "QvlVec2", (("QvlVec2", "Left"), ("QvlVec2", "Right"),)),
    ("VectorArithmetic", "QVL_AddVec3", "add_vec3", "QvlVec3", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorArithmetic", "QVL_AddVec4", "add_vec4", "QvlVec4", (("QvlVec4", "Left"), ("QvlVec4", "Right"),)),
    ("VectorArithmetic", "QVL_SubtractVec2", "subtract_vec2", "QvlVec2", (("QvlVec2", "Left"), ("QvlVec2", "Right"),)),
    ("VectorArithmetic", "QVL_SubtractVec3", "subtract_vec3", "QvlVec3", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorArithmetic", "QVL_SubtractVec4", "subtract_vec4", "QvlVec4", (("QvlVec4", "Left"), ("QvlVec4", "Right"),)),
    ("VectorArithmetic", "QVL_MultiplyVec2", "multiply_vec2", "QvlVec2", (("QvlVec2", "Left"), ("QvlVec2", "Right"),)),
    ("VectorArithmetic", "QVL_MultiplyVec3", "multiply_vec3", "QvlVec3", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorArithmetic", "QVL_MultiplyVec4", "multiply_vec4", "QvlVec4", (("QvlVec4", "Left"), ("QvlVec4", "Right"),)),
    ("VectorArithmetic", "QVL_MultiplyVec2f", "multiply_vec2f", "QvlVec2", (("QvlVec2", "Left"), ("float", "Scalar"),)),
    ("VectorArithmetic", "QVL_MultiplyVec3f", "multiply_vec3f", "QvlVec3", (("QvlVec3", "Left"), ("float", "Scalar"),)),
    ("VectorArithmetic", "QVL_MultiplyVec4f", "multiply_vec4f", "QvlVec4", (("QvlVec4", "Left"), ("float", "Scalar"),)),
    ("VectorArithmetic", "QVL_DivideVec2", "divide_vec2", "QvlVec2", (("QvlVec2", "Left"), ("QvlVec2", "Right"),)),
    ("VectorArithmetic", "QVL_DivideVec3", "divide_vec3", "QvlVec3", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorArithmetic", "QVL_DivideVec4", "divide_vec4", "QvlVec4", (("QvlVec4", "Left"), ("QvlVec4", "Right"),)),
    ("VectorArithmetic", "QVL_DivideVec2f", "divide_vec2f", "QvlVec2", (("QvlVec2", "Left"), ("float", "Scalar"),)),
    ("VectorArithmetic", "QVL_DivideVec3f", "divide_vec3f", "QvlVec3", (("QvlVec3", "Left"), ("float", "Scalar"),)),
    ("VectorArithmetic", "QVL_DivideVec4f", "divide_vec4f", "QvlVec4", (("QvlVec4", "Left"), ("float", "Scalar"),)),
    ("VectorArithmetic", "QVL_EqualsVec2", "equals_vec2", "QvlBool", (("QvlVec2", "Left"), ("QvlVec2", "Right"),)),
    ("VectorArithmetic", "QVL_EqualsVec3", "equals_vec3", "QvlBool", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorArithmetic", "QVL_EqualsVec4", "equals_vec4", "QvlBool", (("QvlVec4", "Left"), ("QvlVec4", "Right"),)),
    ("VectorGeometry", "QVL_DotVec2", "dot_vec2", "float", (("QvlVec2", "Left"), ("QvlVec2", "Right"),)),
    ("VectorGeometry", "QVL_DotVec3", "dot_vec3", "float", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorGeometry", "QVL_DotVec4", "dot_vec4", "float", (("QvlVec4", "Left"), ("QvlVec4", "Right"),)),
    ("VectorGeometry", "QVL_Cross", "cross", "QvlVec3", (("QvlVec3", "Left"), ("QvlVec3", "Right"),)),
    ("VectorGeometry", "QVL_LengthSquaredVec2", "length_squared_vec2", "float", (("QvlVec2", "Vector"),)),
    ("VectorGeometry", "QVL_LengthSquaredVec3", "length_squared_vec3", "float", (("QvlVec3", "Vector"),)),
    ("VectorGeometry", "QVL_LengthSquaredVec4", "length_squared_vec4", "float", (("QvlVec4", "Vector"),)),
    ("VectorGeometry", "QVL_LengthVec2", "length_vec2", "float", (("QvlVec2", "Vector"),)),
    ("VectorGeometry", "QVL_LengthVec3", "length_vec3", "float", (("QvlVec3", "Vector"),)),
    ("VectorGeometry", "QVL_LengthVec4", "length_vec4", "float", (("QvlVec4", "Vector"),)),
    ("VectorGeometry", "QVL_NormalizeVec2", "normalize_vec2", "QvlVec2", (("QvlVec2", "Vector"),)),
    ("VectorGeometry", "QVL_NormalizeVec3", "normalize_vec3", "QvlVec3", (("QvlVec3", "Vector"),)),
    ("VectorGeometry", "QVL_NormalizeVec4", "normalize_vec4", "QvlVec4", (("QvlVec4", "Vector"),)),
    ("MatrixArithmetic", "QVL_Mat4", "mat4", "QvlMat4", ()),
    ("MatrixArithmetic", "QVL_Mat4d", "mat4d", "QvlMat4", (("float", "Diagonal"),)),
    ("MatrixArithmetic", "QVL_AddMat4", "add_mat4", "QvlMat4", (("QvlMat4", "Left"), ("QvlMat4", "Right"),)),
    ("MatrixArithmetic", "QVL_SubtractMat4", "subtract_mat4", "QvlMat4", (("QvlMat4", "Left"), ("QvlMat4", "Right"),)),
    ("MatrixArithmetic", "QVL_MultiplyMat4", "multiply_mat4", "QvlMat4", (("QvlMat4", "Left"), ("QvlMat4", "Right"),)),
    ("MatrixArithmetic", "QVL_MultiplyMat4f", "multiply_mat4f", "QvlMat4", (("QvlMat4", "Matrix"), ("float", "Scalar"),)),
    ("MatrixArithmetic", "QVL_MultiplyMat4ByVec4", "multiply_mat4_by_vec4", "QvlVec4", (("QvlMat4", "Matrix"), ("QvlVec4", "Vector"),)),
    ("MatrixArithmetic", "QVL_DivideMat4f", "divide_mat4f", "QvlMat4", (("QvlMat4", "Matrix"), ("float", "Scalar"),)),
    ("MatrixArithmetic", "QVL_Transpose", "transpose", "QvlMat4", (("QvlMat4", "Matrix"),)),
    ("Projections", "QVL_Orthographic", "orthographic", "QvlMat4", (("float", "Left"), ("float", "Right"), ("float", "Bottom"), ("float", "Top"), ("float", "Near"), ("float", "Far"),)),
    ("Projections", "QVL_Perspective", "perspective", "QvlMat4", (("float", "FOV"), ("float", "AspectRatio"), ("float", "Near"), ("float", "Far"),)),
    ("Transforms", "QVL_Translate", "translate", "QvlMat4", (("QvlVec3", "Translation"),)),
    ("Transforms", "QVL_Rotate", "rotate", "QvlMat4", (("float", "Angle"), ("QvlVec3", "Axis"),)),
    ("Transforms", "QVL_Scale", "scale", "QvlMat4", (("QvlVec3", "Scale"),)),
    ("Transforms", "QVL_LookAt", "look_at", "QvlMat4", (("QvlVec3", "Eye"), ("QvlVec3", "Center"), ("QvlVec3", "Up"),)),
    ("QuaternionArithmetic", "QVL_Quaternion", "quaternion", "QvlQuaternion", (("float", "X"), ("float", "Y"), ("float", "Z"), ("float", "W"),)),
    ("QuaternionArithmetic", "QVL_QuaternionV4", "quaternion_v4", "QvlQuaternion", (("QvlVec4", "Vector"),)),
    ("QuaternionArithmetic", "QVL_AddQuaternion", "add_quaternion", "QvlQuaternion", (("QvlQuaternion", "Left"), ("QvlQuaternion", "Right"),)),
    ("QuaternionArithmetic", "QVL_SubtractQuaternion", "subtract_quaternion", "QvlQuaternion", (("QvlQuaternion", "Left"), ("QvlQuaternion", "Right"),)),
    ("QuaternionArithmetic", "QVL_MultiplyQuaternion", "multiply_quaternion", "QvlQuaternion", (("QvlQuaternion", "Left"), ("QvlQuaternion", "Right"),)),
    ("QuaternionArithmetic", "QVL_MultiplyQuaternionF", "multiply_quaternion_f", "QvlQuaternion", (("QvlQuaternion", "Left"), ("float", "Scalar"),)),
    ("QuaternionArithmetic", "QVL_DivideQuaternionF", "divide_quaternion_f", "QvlQuaternion", (("QvlQuaternion", "Left"), ("float", "Scalar"),)),
    ("QuaternionArithmetic", "QVL_DotQuaternion", "dot_quaternion", "float", (("QvlQuaternion", "Left"), ("QvlQuaternion", "Right"),)),
    ("QuaternionArithmetic", "QVL_InverseQuaternion", "inverse_quaternion", "QvlQuaternion", (("QvlQuaternion", "Left"),)),
    ("QuaternionArithmetic", "QVL_NormalizeQuaternion", "normalize_quaternion", "QvlQuaternion", (("QvlQuaternion", "Left"),)),
    ("QuaternionInterpolation", "QVL_NLerp", "nlerp", "QvlQuaternion", (("QvlQuaternion", "Left"), ("float", "Time"), ("QvlQuaternion", "Right"),)),
    ("QuaternionInterpolation", "QVL_Slerp", "slerp", "QvlQuaternion", (("QvlQuaternion", "Left"), ("float", "Time"), ("QvlQuaternion", "Right"),)),
    ("QuaternionInterpolation", "QVL_QuaternionToMat4", "quaternion_to_mat4", "QvlMat4", (("QvlQuaternion", "Left"),)),
    ("QuaternionInterpolation", "QVL_QuaternionFromAxisAngle", "quaternion_from_axis_angle", "QvlQuaternion", (("QvlVec3", "Axis"), ("float", "Angle"),)),
)

#: The C names, in the list's order.
C_NAMES = tuple(entry[1] for entry in FUNCTIONS)

__all__ = [
    "sin_f",
    "cos_f",
    "tan_f",
    "acos_f",
    "atan_f",
    "exp_f",
    "log_f",
    "to_radians",
    "square_root_f",
    "rsquare_root_f",
    "power",
    "power_f",
    "lerp",
    "clamp",
    "vec2",
    "vec2i",
    "vec3",
    "vec3i",
    "vec4",
    "vec4i",
    "vec4v",
    "add_vec2",
    "add_vec3",
    "add_vec4",
    "subtract_vec2",
    "subtract_vec3",
    "subtract_vec4",
    "multiply_vec2",
    "multiply_vec3",
    "multiply_vec4",
    "multiply_vec2f",
    "multiply_vec3f",
    "multiply_vec4f",
    "divide_vec2",
    "divide_vec3",
    "divide_vec4",
    "divide_vec2f",
    "divide_vec3f",
    "divide_vec4f",
    "equals_vec2",
    "equals_vec3",
    "equals_vec4",
    "dot_vec2",
    "dot_vec3",
    "dot_vec4",
    "cross",
    "length_squared_vec2",
    "length_squared_vec3",
    "length_squared_vec4",
    "length_vec2",
    "length_vec3",
    "length_vec4",
    "normalize_vec2",
    "normalize_vec3",
    "normalize_vec4",
    "mat4",
    "mat4d",
    "add_mat4",
    "subtract_mat4",
    "multiply_mat4",
    "multiply_mat4f",
    "multiply_mat4_by_vec4",
    "divide_mat4f",
    "transpose",
    "orthographic",
    "perspective",
    "translate",
    "rotate",
    "scale",
    "look_at",
    "quaternion",
    "quaternion_v4",
    "add_quaternion",
    "subtract_quaternion",
    "multiply_quaternion",
    "multiply_quaternion_f",
    "divide_quaternion_f",
    "dot_quaternion",
    "inverse_quaternion",
    "normalize_quaternion",
    "nlerp",
    "slerp",
    "quaternion_to_mat4",
    "quaternion_from_axis_angle",
]


# Scalar functions

QVL_SinF = _bind("QVL_SinF", Float, c_float)
_QVL_SinF = _bind("QVL_SinF", c_float, c_float)


def sin_f(angle: float) -> float:
    """QVL_SinF(float Angle) -> float; see qvl.h."""
    return _QVL_SinF(angle)


QVL_CosF = _bind("QVL_CosF", Float, c_float)
_QVL_CosF = _bind("QVL_CosF", c_float, c_float)


def cos_f(angle: float) -> float:
    """QVL_CosF(float Angle) -> float; see qvl.h."""
    return _QVL_CosF(angle)


QVL_TanF = _bind("QVL_TanF", Float, c_float)
_QVL_TanF = _bind("QVL_TanF", c_float, c_float)


def tan_f(angle: float) -> float:
    """QVL_TanF(float Angle) -> float; see qvl.h."""
    return _QVL_TanF(angle)


QVL_ACosF = _bind("QVL_ACosF", Float, c_float)
_QVL_ACosF = _bind("QVL_ACosF", c_float, c_float)


def acos_f(value: float) -> float:
    """QVL_ACosF(float Value) -> float; see qvl.h."""
    return _QVL_ACosF(value)


QVL_ATanF = _bind("QVL_ATanF", Float, c_float)
_QVL_ATanF = _bind("QVL_ATanF", c_float, c_float)


def atan_f(value: float) -> float:
    """QVL_ATanF(float Value) -> float; see qvl.h."""
    return _QVL_ATanF(value)


QVL_ExpF = _bind("QVL_ExpF", Float, c_float)
_QVL_ExpF = _bind("QVL_ExpF", c_float, c_float)


def exp_f(value: float) -> float:
    """QVL_ExpF(float Value) -> float; see qvl.h."""
    return _QVL_ExpF(value)


QVL_LogF = _bind("QVL_LogF", Float, c_float)
_QVL_LogF = _bind("QVL_LogF", c_float, c_float)


def log_f(value: float) -> float:
    """QVL_LogF(float Value) -> float; see qvl.h."""
    return _QVL_LogF(value)


QVL_ToRadians = _bind("QVL_ToRadians", Float, c_float)
_QVL_ToRadians = _bind("QVL_ToRadians", c_float, c_float)


def to_radians(degrees: float) -> float:
    """QVL_ToRadians(float Degrees) -> float; see qvl.h."""
    return _QVL_ToRadians(degrees)


QVL_SquareRootF = _bind("QVL_SquareRootF", Float, c_float)
_QVL_SquareRootF = _bind("QVL_SquareRootF", c_float, c_float)


def square_root_f(value: float) -> float:
    """QVL_SquareRootF(float Value) -> float; see qvl.h."""
    return _QVL_SquareRootF(value)


QVL_RSquareRootF = _bind("QVL_RSquareRootF", Float, c_float)
_QVL_RSquareRootF = _bind("QVL_RSquareRootF", c_float, c_float)


def rsquare_root_f(value: float) -> float:
    """QVL_RSquareRootF(float Value) -> float; see qvl.h."""
    return _QVL_RSquareRootF(value)


QVL_Power = _bind("QVL_Power", Float, c_float, c_int32)
_QVL_Power = _bind("QVL_Power", c_float, c_float, c_int32)


def power(base: float, exponent: int) -> float:
    """QVL_Power(float Base, int32_t Exponent) -> float; see qvl.h."""
    return _QVL_Power(base, _int32(exponent))


QVL_PowerF = _bind("QVL_PowerF", Float, c_float, c_float)
_QVL_PowerF = _bind("QVL_PowerF", c_float, c_float, c_float)


def power_f(base: float, exponent: float) -> float:
    """QVL_PowerF(float Base, float Exponent) -> float; see qvl.h."""
    return _QVL_PowerF(base, exponent)


QVL_Lerp = _bind("QVL_Lerp", Float, c_float, c_float, c_float)
_QVL_Lerp = _bind("QVL_Lerp", c_float, c_float, c_float, c_float)


def lerp(a: float, time: float, b: float) -> float:
    """QVL_Lerp(float A, float Time, float B) -> float; see qvl.h."""
    return _QVL_Lerp(a, time, b)


QVL_Clamp = _bind("QVL_Clamp", Float, c_float, c_float, c_float)
_QVL_Clamp = _bind("QVL_Clamp", c_float, c_float, c_float, c_float)


def clamp(min: float, value: float, max: float) -> float:
    """QVL_Clamp(float Min, float Value, float Max) -> float; see qvl.h."""
    return _QVL_Clamp(min, value, max)


# Vector constructors

QVL_Vec2 = _bind("QVL_Vec2", Vec2, c_float, c_float)


def vec2(x: float, y: float) -> Vec2:
    """QVL_Vec2(float X, float Y) -> QvlVec2; see qvl.h."""
    return QVL_Vec2(x, y)


QVL_Vec2i = _bind("QVL_Vec2i", Vec2, c_int32, c_int32)


def vec2i(x: int, y: int) -> Vec2:
    """QVL_Vec2i(int32_t X, int32_t Y) -> QvlVec2; see qvl.h."""
    return QVL_Vec2i(_int32(x), _int32(y))


QVL_Vec3 = _bind("QVL_Vec3", Vec3, c_float, c_float, c_float)


def vec3(x: float, y: float, z: float) -> Vec3:
    """QVL_Vec3(float X, float Y, float Z) -> QvlVec3; see qvl.h."""
    return QVL_Vec3(x, y, z)


QVL_Vec3i = _bind("QVL_Vec3i", Vec3, c_int32, c_int32, c_int32)


def vec3i(x: int, y: int, z: int) -> Vec3:
    """QVL_Vec3i(int32_t X, int32_t Y, int32_t Z) -> QvlVec3; see qvl.h."""
    return QVL_Vec3i(_int32(x), _int32(y), _int32(z))


QVL_Vec4 = _bind("QVL_Vec4", Vec4, c_float, c_float, c_float, c_float)


def vec4(x: float, y: float, z: float, w: float) -> Vec4:
    """QVL_Vec4(float X, float Y, float Z, float W) -> QvlVec4; see qvl.h."""
    return QVL_Vec4(x, y, z, w)


QVL_Vec4i = _bind("QVL_Vec4i", Vec4, c_int32, c_int32, c_int32, c_int32)


def vec4i(x: int, y: int, z: int, w: int) -> Vec4:
    """QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W) -> QvlVec4; see qvl.h."""
    return QVL_Vec4i(_int32(x), _int32(y), _int32(z), _int32(w))


QVL_Vec4v = _bind("QVL_Vec4v", Vec4, Vec3, c_float)


def vec4v(vector: Vec3, w: float) -> Vec4:
    """QVL_Vec4v(QvlVec3 Vector, float W) -> QvlVec4; see qvl.h."""
    return QVL_Vec4v(vector, w)


# Component-wise vector arithmetic and equality

QVL_AddVec2 = _bind("QVL_AddVec2", Vec2, Vec2, Vec2)


def add_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_AddVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    return QVL_AddVec2(left, right)


QVL_AddVec3 = _bind("QVL_AddVec3", Vec3, Vec3, Vec3)


def add_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_AddVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    return QVL_AddVec3(left, right)


QVL_AddVec4 = _bind("QVL_AddVec4", Vec4, Vec4, Vec4)


def add_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_AddVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    return QVL_AddVec4(left, right)


QVL_SubtractVec2 = _bind("QVL_SubtractVec2", Vec2, Vec2, Vec2)


def subtract_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    return QVL_SubtractVec2(left, right)


QVL_SubtractVec3 = _bind("QVL_SubtractVec3", Vec3, Vec3, Vec3)


def subtract_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    return QVL_SubtractVec3(left, right)


QVL_SubtractVec4 = _bind("QVL_SubtractVec4", Vec4, Vec4, Vec4)


def subtract_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    return QVL_SubtractVec4(left, right)


QVL_MultiplyVec2 = _bind("QVL_MultiplyVec2", Vec2, Vec2, Vec2)


def multiply_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    return QVL_MultiplyVec2(left, right)


QVL_MultiplyVec3 = _bind("QVL_MultiplyVec3", Vec3, Vec3, Vec3)


def multiply_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    return QVL_MultiplyVec3(left, right)


QVL_MultiplyVec4 = _bind("QVL_MultiplyVec4", Vec4, Vec4, Vec4)


def multiply_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    return QVL_MultiplyVec4(left, right)


QVL_MultiplyVec2f = _bind("QVL_MultiplyVec2f", Vec2, Vec2, c_float)


def multiply_vec2f(left: Vec2, scalar: float) -> Vec2:
    """QVL_MultiplyVec2f(QvlVec2 Left, float Scalar) -> QvlVec2; see qvl.h."""
    return QVL_MultiplyVec2f(left, scalar)


QVL_MultiplyVec3f = _bind("QVL_MultiplyVec3f", Vec3, Vec3, c_float)


def multiply_vec3f(left: Vec3, scalar: float) -> Vec3:
    """QVL_MultiplyVec3f(QvlVec3 Left, float Scalar) -> QvlVec3; see qvl.h."""
    return QVL_MultiplyVec3f(left, scalar)


QVL_MultiplyVec4f = _bind("QVL_MultiplyVec4f", Vec4, Vec4, c_float)


def multiply_vec4f(left: Vec4, scalar: float) -> Vec4:
    """QVL_MultiplyVec4f(QvlVec4 Left, float Scalar) -> QvlVec4; see qvl.h."""
    return QVL_MultiplyVec4f(left, scalar)


QVL_DivideVec2 = _bind("QVL_DivideVec2", Vec2, Vec2, Vec2)


def divide_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    return QVL_DivideVec2(left, right)


QVL_DivideVec3 = _bind("QVL_DivideVec3", Vec3, Vec3, Vec3)


def divide_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    return QVL_DivideVec3(left, right)


QVL_DivideVec4 = _bind("QVL_DivideVec4", Vec4, Vec4, Vec4)


def divide_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    return QVL_DivideVec4(left, right)


QVL_DivideVec2f = _bind("QVL_DivideVec2f", Vec2, Vec2, c_float)


def divide_vec2f(left: Vec2, scalar: float) -> Vec2:
    """QVL_DivideVec2f(QvlVec2 Left, float Scalar) -> QvlVec2; see qvl.h."""
    return QVL_DivideVec2f(left, scalar)


QVL_DivideVec3f = _bind("QVL_DivideVec3f", Vec3, Vec3, c_float)


def divide_vec3f(left: Vec3, scalar: float) -> Vec3:
    """QVL_DivideVec3f(QvlVec3 Left, float Scalar) -> QvlVec3; see qvl.h."""
    return QVL_DivideVec3f(left, scalar)


QVL_DivideVec4f = _bind("QVL_DivideVec4f", Vec4, Vec4, c_float)


def divide_vec4f(left: Vec4, scalar: float) -> Vec4:
    """QVL_DivideVec4f(QvlVec4 Left, float Scalar) -> QvlVec4; see qvl.h."""
    return QVL_DivideVec4f(left, scalar)


QVL_EqualsVec2 = _bind("QVL_EqualsVec2", c_int32, Vec2, Vec2)


def equals_vec2(left: Vec2, right: Vec2) -> bool:
    """QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right) -> QvlBool; see qvl.h."""
    return QVL_EqualsVec2(left, right) != 0


QVL_EqualsVec3 = _bind("QVL_EqualsVec3", c_int32, Vec3, Vec3)


def equals_vec3(left: Vec3, right: Vec3) -> bool:
    """QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right) -> QvlBool; see qvl.h."""
    return QVL_EqualsVec3(left, right) != 0


QVL_EqualsVec4 = _bind("QVL_EqualsVec4", c_int32, Vec4, Vec4)


def equals_vec4(left: Vec4, right: Vec4) -> bool:
    """QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right) -> QvlBool; see qvl.h."""
    return QVL_EqualsVec4(left, right) != 0


# Dot, cross, length and normalisation

QVL_DotVec2 = _bind("QVL_DotVec2", Float, Vec2, Vec2)
_QVL_DotVec2 = _bind("QVL_DotVec2", c_float, Vec2, Vec2)


def dot_vec2(left: Vec2, right: Vec2) -> float:
    """QVL_DotVec2(QvlVec2 Left, QvlVec2 Right) -> float; see qvl.h."""
    return _QVL_DotVec2(left, right)


QVL_DotVec3 = _bind("QVL_DotVec3", Float, Vec3, Vec3)
_QVL_DotVec3 = _bind("QVL_DotVec3", c_float, Vec3, Vec3)


def dot_vec3(left: Vec3, right: Vec3) -> float:
    """QVL_DotVec3(QvlVec3 Left, QvlVec3 Right) -> float; see qvl.h."""
    return _QVL_DotVec3(left, right)


QVL_DotVec4 = _bind("QVL_DotVec4", Float, Vec4, Vec4)
_QVL_DotVec4 = _bind("QVL_DotVec4", c_float, Vec4, Vec4)


def dot_vec4(left: Vec4, right: Vec4) -> float:
    """QVL_DotVec4(QvlVec4 Left, QvlVec4 Right) -> float; see qvl.h."""
    return _QVL_DotVec4(left, right)


QVL_Cross = _bind("QVL_Cross", Vec3, Vec3, Vec3)


def cross(left: Vec3, right: Vec3) -> Vec3:
    """QVL_Cross(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    return QVL_Cross(left, right)


QVL_LengthSquaredVec2 = _bind("QVL_LengthSquaredVec2", Float, Vec2)
_QVL_LengthSquaredVec2 = _bind("QVL_LengthSquaredVec2", c_float, Vec2)


def length_squared_vec2(vector: Vec2) -> float:
    """QVL_LengthSquaredVec2(QvlVec2 Vector) -> float; see qvl.h."""
    return _QVL_LengthSquaredVec2(vector)


QVL_LengthSquaredVec3 = _bind("QVL_LengthSquaredVec3", Float, Vec3)
_QVL_LengthSquaredVec3 = _bind("QVL_LengthSquaredVec3", c_float, Vec3)


def length_squared_vec3(vector: Vec3) -> float:
    """QVL_LengthSquaredVec3(QvlVec3 Vector) -> float; see qvl.h."""
    return _QVL_LengthSquaredVec3(vector)


QVL_LengthSquaredVec4 = _bind("QVL_LengthSquaredVec4", Float, Vec4)
_QVL_LengthSquaredVec4 = _bind("QVL_LengthSquaredVec4", c_float, Vec4)


def length_squared_vec4(vector: Vec4) -> float:
    """QVL_LengthSquaredVec4(QvlVec4 Vector) -> float; see qvl.h."""
    return _QVL_LengthSquaredVec4(vector)


QVL_LengthVec2 = _bind("QVL_LengthVec2", Float, Vec2)
_QVL_LengthVec2 = _bind("QVL_LengthVec2", c_float, Vec2)


def length_vec2(vector: Vec2) -> float:
    """QVL_LengthVec2(QvlVec2 Vector) -> float; see qvl.h."""
    return _QVL_LengthVec2(vector)


QVL_LengthVec3 = _bind("QVL_LengthVec3", Float, Vec3)
_QVL_LengthVec3 = _bind("QVL_LengthVec3", c_float, Vec3)


def length_vec3(vector: Vec3) -> float:
    """QVL_LengthVec3(QvlVec3 Vector) -> float; see qvl.h."""
    return _QVL_LengthVec3(vector)


QVL_LengthVec4 = _bind("QVL_LengthVec4", Float, Vec4)
_QVL_LengthVec4 = _bind("QVL_LengthVec4", c_float, Vec4)


def length_vec4(vector: Vec4) -> float:
    """QVL_LengthVec4(QvlVec4 Vector) -> float; see qvl.h."""
    return _QVL_LengthVec4(vector)


QVL_NormalizeVec2 = _bind("QVL_NormalizeVec2", Vec2, Vec2)


def normalize_vec2(vector: Vec2) -> Vec2:
    """QVL_NormalizeVec2(QvlVec2 Vector) -> QvlVec2; see qvl.h."""
    return QVL_NormalizeVec2(vector)


QVL_NormalizeVec3 = _bind("QVL_NormalizeVec3", Vec3, Vec3)


def normalize_vec3(vector: Vec3) -> Vec3:
    """QVL_NormalizeVec3(QvlVec3 Vector) -> QvlVec3; see qvl.h."""
    return QVL_NormalizeVec3(vector)


QVL_NormalizeVec4 = _bind("QVL_NormalizeVec4", Vec4, Vec4)


def normalize_vec4(vector: Vec4) -> Vec4:
    """QVL_NormalizeVec4(QvlVec4 Vector) -> QvlVec4; see qvl.h."""
    return QVL_NormalizeVec4(vector)


# Matrix construction and arithmetic

QVL_Mat4 = _bind("QVL_Mat4", Mat4)


def mat4() -> Mat4:
    """QVL_Mat4() -> QvlMat4; see qvl.h."""
    return QVL_Mat4()


QVL_Mat4d = _bind("QVL_Mat4d", Mat4, c_float)


def mat4d(diagonal: float) -> Mat4:
    """QVL_Mat4d(float Diagonal) -> QvlMat4; see qvl.h."""
    return QVL_Mat4d(diagonal)


QVL_AddMat4 = _bind("QVL_AddMat4", Mat4, Mat4, Mat4)


def add_mat4(left: Mat4, right: Mat4) -> Mat4:
    """QVL_AddMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    return QVL_AddMat4(left, right)


QVL_SubtractMat4 = _bind("QVL_SubtractMat4", Mat4, Mat4, Mat4)


def subtract_mat4(left: Mat4, right: Mat4) -> Mat4:
    """QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    return QVL_SubtractMat4(left, right)


QVL_MultiplyMat4 = _bind("QVL_MultiplyMat4", Mat4, Mat4, Mat4)


def multiply_mat4(left: Mat4, right: Mat4) -> Mat4:
    """QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    return QVL_MultiplyMat4(left, right)


QVL_MultiplyMat4f = _bind("QVL_MultiplyMat4f", Mat4, Mat4, c_float)


def multiply_mat4f(matrix: Mat4, scalar: float) -> Mat4:
    """QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4; see qvl.h."""
    return QVL_MultiplyMat4f(matrix, scalar)


QVL_MultiplyMat4ByVec4 = _bind("QVL_MultiplyMat4ByVec4", Vec4, Mat4, Vec4)


def multiply_mat4_by_vec4(matrix: Mat4, vector: Vec4) -> Vec4:
    """QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) -> QvlVec4; see qvl.h."""
    return QVL_MultiplyMat4ByVec4(matrix, vector)


QVL_DivideMat4f = _bind("QVL_DivideMat4f", Mat4, Mat4, c_float)


def divide_mat4f(matrix: Mat4, scalar: float) -> Mat4:
    """QVL_DivideMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4; see qvl.h."""
    return QVL_DivideMat4f(matrix, scalar)


QVL_Transpose = _bind("QVL_Transpose", Mat4, Mat4)


def transpose(matrix: Mat4) -> Mat4:
    """QVL_Transpose(QvlMat4 Matrix) -> QvlMat4; see qvl.h."""
    return QVL_Transpose(matrix)


# Projection matrices

QVL_Orthographic = _bind("QVL_Orthographic", Mat4, c_float, c_float, c_float, c_float, c_float, c_float)


def orthographic(left: float, right: float, bottom: float, top: float, near: float, far: float) -> Mat4:
    """QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far) -> QvlMat4; see qvl.h."""
    return QVL_Orthographic(left, right, bottom, top, near, far)


QVL_Perspective = _bind("QVL_Perspective", Mat4, c_float, c_float, c_float, c_float)


def perspective(fov: float, aspect_ratio: float, near: float, far: float) -> Mat4:
    """QVL_Perspective(float FOV, float AspectRatio, float Near, float Far) -> QvlMat4; see qvl.h."""
    return QVL_Perspective(fov, aspect_ratio, near, far)


# Transform matrices

QVL_Translate = _bind("QVL_Translate", Mat4, Vec3)


def translate(translation: Vec3) -> Mat4:
    """QVL_Translate(QvlVec3 Translation) -> QvlMat4; see qvl.h."""
    return QVL_Translate(translation)


QVL_Rotate = _bind("QVL_Rotate", Mat4, c_float, Vec3)


def rotate(angle: float, axis: Vec3) -> Mat4:
    """QVL_Rotate(float Angle, QvlVec3 Axis) -> QvlMat4; see qvl.h."""
    return QVL_Rotate(angle, axis)


QVL_Scale = _bind("QVL_Scale", Mat4, Vec3)


def scale(scale: Vec3) -> Mat4:
    """QVL_Scale(QvlVec3 Scale) -> QvlMat4; see qvl.h."""
    return QVL_Scale(scale)


QVL_LookAt = _bind("QVL_LookAt", Mat4, Vec3, Vec3, Vec3)


def look_at(eye: Vec3, center: Vec3, up: Vec3) -> Mat4:
    """QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) -> QvlMat4; see qvl.h."""
    return QVL_LookAt(eye, center, up)


# Quaternion construction and arithmetic

QVL_Quaternion = _bind("QVL_Quaternion", Quaternion, c_float, c_float, c_float, c_float)


def quaternion(x: float, y: float, z: float, w: float) -> Quaternion:
    """QVL_Quaternion(float X, float Y, float Z, float W) -> QvlQuaternion; see qvl.h."""
    return QVL_Quaternion(x, y, z, w)


QVL_QuaternionV4 = _bind("QVL_QuaternionV4", Quaternion, Vec4)


def quaternion_v4(vector: Vec4) -> Quaternion:
    """QVL_QuaternionV4(QvlVec4 Vector) -> QvlQuaternion; see qvl.h."""
    return QVL_QuaternionV4(vector)


QVL_AddQuaternion = _bind("QVL_AddQuaternion", Quaternion, Quaternion, Quaternion)


def add_quaternion(left: Quaternion, right: Quaternion) -> Quaternion:
    """QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    return QVL_AddQuaternion(left, right)


QVL_SubtractQuaternion = _bind("QVL_SubtractQuaternion", Quaternion, Quaternion, Quaternion)


def subtract_quaternion(left: Quaternion, right: Quaternion) -> Quaternion:
    """QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    return QVL_SubtractQuaternion(left, right)


QVL_MultiplyQuaternion = _bind("QVL_MultiplyQuaternion", Quaternion, Quaternion, Quaternion)


def multiply_quaternion(left: Quaternion, right: Quaternion) -> Quaternion:
    """QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    return QVL_MultiplyQuaternion(left, right)


QVL_MultiplyQuaternionF = _bind("QVL_MultiplyQuaternionF", Quaternion, Quaternion, c_float)


def multiply_quaternion_f(left: Quaternion, scalar: float) -> Quaternion:
    """QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion; see qvl.h."""
    return QVL_MultiplyQuaternionF(left, scalar)


QVL_DivideQuaternionF = _bind("QVL_DivideQuaternionF", Quaternion, Quaternion, c_float)


def divide_quaternion_f(left: Quaternion, scalar: float) -> Quaternion:
    """QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion; see qvl.h."""
    return QVL_DivideQuaternionF(left, scalar)


QVL_DotQuaternion = _bind("QVL_DotQuaternion", Float, Quaternion, Quaternion)
_QVL_DotQuaternion = _bind("QVL_DotQuaternion", c_float, Quaternion, Quaternion)


def dot_quaternion(left: Quaternion, right: Quaternion) -> float:
    """QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> float; see qvl.h."""
    return _QVL_DotQuaternion(left, right)


QVL_InverseQuaternion = _bind("QVL_InverseQuaternion", Quaternion, Quaternion)


def inverse_quaternion(left: Quaternion) -> Quaternion:
    """QVL_InverseQuaternion(QvlQuaternion Left) -> QvlQuaternion; see qvl.h."""
    return QVL_InverseQuaternion(left)


QVL_NormalizeQuaternion = _bind("QVL_NormalizeQuaternion", Quaternion, Quaternion)


def normalize_quaternion(left: Quaternion) -> Quaternion:
    """QVL_NormalizeQuaternion(QvlQuaternion Left) -> QvlQuaternion; see qvl.h."""
    return QVL_NormalizeQuaternion(left)


# Quaternion interpolation and conversion

QVL_NLerp = _bind("QVL_NLerp", Quaternion, Quaternion, c_float, Quaternion)


def nlerp(left: Quaternion, time: float, right: Quaternion) -> Quaternion:
    """QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    return QVL_NLerp(left, time, right)


QVL_Slerp = _bind("QVL_Slerp", Quaternion, Quaternion, c_float, Quaternion)


def slerp(left: Quaternion, time: float, right: Quaternion) -> Quaternion:
    """QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    return QVL_Slerp(left, time, right)


QVL_QuaternionToMat4 = _bind("QVL_QuaternionToMat4", Mat4, Quaternion)


def quaternion_to_mat4(left: Quaternion) -> Mat4:
    """QVL_QuaternionToMat4(QvlQuaternion Left) -> QvlMat4; see qvl.h."""
    return QVL_QuaternionToMat4(left)


QVL_QuaternionFromAxisAngle = _bind("QVL_QuaternionFromAxisAngle", Quaternion, Vec3, c_float)


def quaternion_from_axis_angle(axis: Vec3, angle: float) -> Quaternion:
    """QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle) -> QvlQuaternion; see qvl.h."""
    return QVL_QuaternionFromAxisAngle(axis, angle)
