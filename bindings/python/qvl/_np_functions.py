# Generated from src/qvl-functions.def by tools/generate.py: do not edit.
# Regenerate with: python3 tools/generate.py
"""QVL's functions over numpy arrays of records: qvl.np.

Each takes the parameters of its Python function (qvl.<name>), in the same order and
with the same names, each an array whose trailing axes are one record (none for a
scalar, (3,) for a Vec3, (4, 4) for a Mat4 indexed [column][row]) and whose leading
axes broadcast with the others'; and out= and casting= (qvl._np.apply says what they
do). Each makes one call of its array form, QVLA_<Name> of the array library, which
calls the library's QVL_<Name> once per element.
"""

from ._np import apply as _apply, operation as _operation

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

_QVL_SinF = _operation("QVL_SinF", "sin_f", "float", (("float", "angle"),))


def sin_f(angle, *, out=None, casting="safe"):
    """QVL_SinF(float Angle) -> float, per element; see qvl.h."""
    return _apply(_QVL_SinF, (angle,), out, casting)


_QVL_CosF = _operation("QVL_CosF", "cos_f", "float", (("float", "angle"),))


def cos_f(angle, *, out=None, casting="safe"):
    """QVL_CosF(float Angle) -> float, per element; see qvl.h."""
    return _apply(_QVL_CosF, (angle,), out, casting)


_QVL_TanF = _operation("QVL_TanF", "tan_f", "float", (("float", "angle"),))


def tan_f(angle, *, out=None, casting="safe"):
    """QVL_TanF(float Angle) -> float, per element; see qvl.h."""
    return _apply(_QVL_TanF, (angle,), out, casting)


_QVL_ACosF = _operation("QVL_ACosF", "acos_f", "float", (("float", "value"),))


def acos_f(value, *, out=None, casting="safe"):
    """QVL_ACosF(float Value) -> float, per element; see qvl.h."""
    return _apply(_QVL_ACosF, (value,), out, casting)


_QVL_ATanF = _operation("QVL_ATanF", "atan_f", "float", (("float", "value"),))


def atan_f(value, *, out=None, casting="safe"):
    """QVL_ATanF(float Value) -> float, per element; see qvl.h."""
    return _apply(_QVL_ATanF, (value,), out, casting)


_QVL_ExpF = _operation("QVL_ExpF", "exp_f", "float", (("float", "value"),))


def exp_f(value, *, out=None, casting="safe"):
    """QVL_ExpF(float Value) -> float, per element; see qvl.h."""
    return _apply(_QVL_ExpF, (value,), out, casting)


_QVL_LogF = _operation("QVL_LogF", "log_f", "float", (("float", "value"),))


def log_f(value, *, out=None, casting="safe"):
    """QVL_LogF(float Value) -> float, per element; see qvl.h."""
    return _apply(_QVL_LogF, (value,), out, casting)


_QVL_ToRadians = _operation("QVL_ToRadians", "to_radians", "float", (("float", "degrees"),))


def to_radians(degrees, *, out=None, casting="safe"):
    """QVL_ToRadians(float Degrees) -> float, per element; see qvl.h."""
    return _apply(_QVL_ToRadians, (degrees,), out, casting)


_QVL_SquareRootF = _operation("QVL_SquareRootF", "square_root_f", "float", (("float", "value"),))


def square_root_f(value, *, out=None, casting="safe"):
    """QVL_SquareRootF(float Value) -> float, per element; see qvl.h."""
    return _apply(_QVL_SquareRootF, (value,), out, casting)


_QVL_RSquareRootF = _operation("QVL_RSquareRootF", "rsquare_root_f", "float", (("float", "value"),))


def rsquare_root_f(value, *, out=None, casting="safe"):
    """QVL_RSquareRootF(float Value) -> float, per element; see qvl.h."""
    return _apply(_QVL_RSquareRootF, (value,), out, casting)


_QVL_Power = _operation("QVL_Power", "power", "float", (("float", "base"), ("int32_t", "exponent"),))


def power(base, exponent, *, out=None, casting="safe"):
    """QVL_Power(float Base, int32_t Exponent) -> float, per element; see qvl.h."""
    return _apply(_QVL_Power, (base, exponent), out, casting)


_QVL_PowerF = _operation("QVL_PowerF", "power_f", "float", (("float", "base"), ("float", "exponent"),))


def power_f(base, exponent, *, out=None, casting="safe"):
    """QVL_PowerF(float Base, float Exponent) -> float, per element; see qvl.h."""
    return _apply(_QVL_PowerF, (base, exponent), out, casting)


_QVL_Lerp = _operation("QVL_Lerp", "lerp", "float", (("float", "a"), ("float", "time"), ("float", "b"),))


def lerp(a, b, time, *, out=None, casting="safe"):
    """QVL_Lerp(float A, float Time, float B) -> float, per element; see qvl.h. Python's order: a, b, time."""
    return _apply(_QVL_Lerp, (a, time, b), out, casting)


_QVL_Clamp = _operation("QVL_Clamp", "clamp", "float", (("float", "min"), ("float", "value"), ("float", "max"),))


def clamp(value, min, max, *, out=None, casting="safe"):
    """QVL_Clamp(float Min, float Value, float Max) -> float, per element; see qvl.h. Python's order: value, min, max."""
    return _apply(_QVL_Clamp, (min, value, max), out, casting)


# Vector constructors

_QVL_Vec2 = _operation("QVL_Vec2", "vec2", "QvlVec2", (("float", "x"), ("float", "y"),))


def vec2(x, y, *, out=None, casting="safe"):
    """QVL_Vec2(float X, float Y) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_Vec2, (x, y), out, casting)


_QVL_Vec2i = _operation("QVL_Vec2i", "vec2i", "QvlVec2", (("int32_t", "x"), ("int32_t", "y"),))


def vec2i(x, y, *, out=None, casting="safe"):
    """QVL_Vec2i(int32_t X, int32_t Y) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_Vec2i, (x, y), out, casting)


_QVL_Vec3 = _operation("QVL_Vec3", "vec3", "QvlVec3", (("float", "x"), ("float", "y"), ("float", "z"),))


def vec3(x, y, z, *, out=None, casting="safe"):
    """QVL_Vec3(float X, float Y, float Z) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_Vec3, (x, y, z), out, casting)


_QVL_Vec3i = _operation("QVL_Vec3i", "vec3i", "QvlVec3", (("int32_t", "x"), ("int32_t", "y"), ("int32_t", "z"),))


def vec3i(x, y, z, *, out=None, casting="safe"):
    """QVL_Vec3i(int32_t X, int32_t Y, int32_t Z) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_Vec3i, (x, y, z), out, casting)


_QVL_Vec4 = _operation("QVL_Vec4", "vec4", "QvlVec4", (("float", "x"), ("float", "y"), ("float", "z"), ("float", "w"),))


def vec4(x, y, z, w, *, out=None, casting="safe"):
    """QVL_Vec4(float X, float Y, float Z, float W) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_Vec4, (x, y, z, w), out, casting)


_QVL_Vec4i = _operation("QVL_Vec4i", "vec4i", "QvlVec4", (("int32_t", "x"), ("int32_t", "y"), ("int32_t", "z"), ("int32_t", "w"),))


def vec4i(x, y, z, w, *, out=None, casting="safe"):
    """QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_Vec4i, (x, y, z, w), out, casting)


_QVL_Vec4v = _operation("QVL_Vec4v", "vec4v", "QvlVec4", (("QvlVec3", "vector"), ("float", "w"),))


def vec4v(vector, w, *, out=None, casting="safe"):
    """QVL_Vec4v(QvlVec3 Vector, float W) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_Vec4v, (vector, w), out, casting)


# Component-wise vector arithmetic and equality

_QVL_AddVec2 = _operation("QVL_AddVec2", "add_vec2", "QvlVec2", (("QvlVec2", "left"), ("QvlVec2", "right"),))


def add_vec2(left, right, *, out=None, casting="safe"):
    """QVL_AddVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_AddVec2, (left, right), out, casting)


_QVL_AddVec3 = _operation("QVL_AddVec3", "add_vec3", "QvlVec3", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def add_vec3(left, right, *, out=None, casting="safe"):
    """QVL_AddVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_AddVec3, (left, right), out, casting)


_QVL_AddVec4 = _operation("QVL_AddVec4", "add_vec4", "QvlVec4", (("QvlVec4", "left"), ("QvlVec4", "right"),))


def add_vec4(left, right, *, out=None, casting="safe"):
    """QVL_AddVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_AddVec4, (left, right), out, casting)


_QVL_SubtractVec2 = _operation("QVL_SubtractVec2", "subtract_vec2", "QvlVec2", (("QvlVec2", "left"), ("QvlVec2", "right"),))


def subtract_vec2(left, right, *, out=None, casting="safe"):
    """QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_SubtractVec2, (left, right), out, casting)


_QVL_SubtractVec3 = _operation("QVL_SubtractVec3", "subtract_vec3", "QvlVec3", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def subtract_vec3(left, right, *, out=None, casting="safe"):
    """QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_SubtractVec3, (left, right), out, casting)


_QVL_SubtractVec4 = _operation("QVL_SubtractVec4", "subtract_vec4", "QvlVec4", (("QvlVec4", "left"), ("QvlVec4", "right"),))


def subtract_vec4(left, right, *, out=None, casting="safe"):
    """QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_SubtractVec4, (left, right), out, casting)


_QVL_MultiplyVec2 = _operation("QVL_MultiplyVec2", "multiply_vec2", "QvlVec2", (("QvlVec2", "left"), ("QvlVec2", "right"),))


def multiply_vec2(left, right, *, out=None, casting="safe"):
    """QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_MultiplyVec2, (left, right), out, casting)


_QVL_MultiplyVec3 = _operation("QVL_MultiplyVec3", "multiply_vec3", "QvlVec3", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def multiply_vec3(left, right, *, out=None, casting="safe"):
    """QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_MultiplyVec3, (left, right), out, casting)


_QVL_MultiplyVec4 = _operation("QVL_MultiplyVec4", "multiply_vec4", "QvlVec4", (("QvlVec4", "left"), ("QvlVec4", "right"),))


def multiply_vec4(left, right, *, out=None, casting="safe"):
    """QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_MultiplyVec4, (left, right), out, casting)


_QVL_MultiplyVec2f = _operation("QVL_MultiplyVec2f", "multiply_vec2f", "QvlVec2", (("QvlVec2", "left"), ("float", "scalar"),))


def multiply_vec2f(left, scalar, *, out=None, casting="safe"):
    """QVL_MultiplyVec2f(QvlVec2 Left, float Scalar) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_MultiplyVec2f, (left, scalar), out, casting)


_QVL_MultiplyVec3f = _operation("QVL_MultiplyVec3f", "multiply_vec3f", "QvlVec3", (("QvlVec3", "left"), ("float", "scalar"),))


def multiply_vec3f(left, scalar, *, out=None, casting="safe"):
    """QVL_MultiplyVec3f(QvlVec3 Left, float Scalar) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_MultiplyVec3f, (left, scalar), out, casting)


_QVL_MultiplyVec4f = _operation("QVL_MultiplyVec4f", "multiply_vec4f", "QvlVec4", (("QvlVec4", "left"), ("float", "scalar"),))


def multiply_vec4f(left, scalar, *, out=None, casting="safe"):
    """QVL_MultiplyVec4f(QvlVec4 Left, float Scalar) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_MultiplyVec4f, (left, scalar), out, casting)


_QVL_DivideVec2 = _operation("QVL_DivideVec2", "divide_vec2", "QvlVec2", (("QvlVec2", "left"), ("QvlVec2", "right"),))


def divide_vec2(left, right, *, out=None, casting="safe"):
    """QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_DivideVec2, (left, right), out, casting)


_QVL_DivideVec3 = _operation("QVL_DivideVec3", "divide_vec3", "QvlVec3", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def divide_vec3(left, right, *, out=None, casting="safe"):
    """QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_DivideVec3, (left, right), out, casting)


_QVL_DivideVec4 = _operation("QVL_DivideVec4", "divide_vec4", "QvlVec4", (("QvlVec4", "left"), ("QvlVec4", "right"),))


def divide_vec4(left, right, *, out=None, casting="safe"):
    """QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_DivideVec4, (left, right), out, casting)


_QVL_DivideVec2f = _operation("QVL_DivideVec2f", "divide_vec2f", "QvlVec2", (("QvlVec2", "left"), ("float", "scalar"),))


def divide_vec2f(left, scalar, *, out=None, casting="safe"):
    """QVL_DivideVec2f(QvlVec2 Left, float Scalar) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_DivideVec2f, (left, scalar), out, casting)


_QVL_DivideVec3f = _operation("QVL_DivideVec3f", "divide_vec3f", "QvlVec3", (("QvlVec3", "left"), ("float", "scalar"),))


def divide_vec3f(left, scalar, *, out=None, casting="safe"):
    """QVL_DivideVec3f(QvlVec3 Left, float Scalar) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_DivideVec3f, (left, scalar), out, casting)


_QVL_DivideVec4f = _operation("QVL_DivideVec4f", "divide_vec4f", "QvlVec4", (("QvlVec4", "left"), ("float", "scalar"),))


def divide_vec4f(left, scalar, *, out=None, casting="safe"):
    """QVL_DivideVec4f(QvlVec4 Left, float Scalar) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_DivideVec4f, (left, scalar), out, casting)


_QVL_EqualsVec2 = _operation("QVL_EqualsVec2", "equals_vec2", "QvlBool", (("QvlVec2", "left"), ("QvlVec2", "right"),))


def equals_vec2(left, right, *, out=None, casting="safe"):
    """QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right) -> QvlBool, per element; see qvl.h."""
    return _apply(_QVL_EqualsVec2, (left, right), out, casting)


_QVL_EqualsVec3 = _operation("QVL_EqualsVec3", "equals_vec3", "QvlBool", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def equals_vec3(left, right, *, out=None, casting="safe"):
    """QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right) -> QvlBool, per element; see qvl.h."""
    return _apply(_QVL_EqualsVec3, (left, right), out, casting)


_QVL_EqualsVec4 = _operation("QVL_EqualsVec4", "equals_vec4", "QvlBool", (("QvlVec4", "left"), ("QvlVec4", "right"),))


def equals_vec4(left, right, *, out=None, casting="safe"):
    """QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right) -> QvlBool, per element; see qvl.h."""
    return _apply(_QVL_EqualsVec4, (left, right), out, casting)


# Dot, cross, length and normalisation

_QVL_DotVec2 = _operation("QVL_DotVec2", "dot_vec2", "float", (("QvlVec2", "left"), ("QvlVec2", "right"),))


def dot_vec2(left, right, *, out=None, casting="safe"):
    """QVL_DotVec2(QvlVec2 Left, QvlVec2 Right) -> float, per element; see qvl.h."""
    return _apply(_QVL_DotVec2, (left, right), out, casting)


_QVL_DotVec3 = _operation("QVL_DotVec3", "dot_vec3", "float", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def dot_vec3(left, right, *, out=None, casting="safe"):
    """QVL_DotVec3(QvlVec3 Left, QvlVec3 Right) -> float, per element; see qvl.h."""
    return _apply(_QVL_DotVec3, (left, right), out, casting)


_QVL_DotVec4 = _operation("QVL_DotVec4", "dot_vec4", "float", (("QvlVec4", "left"), ("QvlVec4", "right"),))


def dot_vec4(left, right, *, out=None, casting="safe"):
    """QVL_DotVec4(QvlVec4 Left, QvlVec4 Right) -> float, per element; see qvl.h."""
    return _apply(_QVL_DotVec4, (left, right), out, casting)


_QVL_Cross = _operation("QVL_Cross", "cross", "QvlVec3", (("QvlVec3", "left"), ("QvlVec3", "right"),))


def cross(left, right, *, out=None, casting="safe"):
    """QVL_Cross(QvlVec3 Left, QvlVec3 Right) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_Cross, (left, right), out, casting)


_QVL_LengthSquaredVec2 = _operation("QVL_LengthSquaredVec2", "length_squared_vec2", "float", (("QvlVec2", "vector"),))


def length_squared_vec2(vector, *, out=None, casting="safe"):
    """QVL_LengthSquaredVec2(QvlVec2 Vector) -> float, per element; see qvl.h."""
    return _apply(_QVL_LengthSquaredVec2, (vector,), out, casting)


_QVL_LengthSquaredVec3 = _operation("QVL_LengthSquaredVec3", "length_squared_vec3", "float", (("QvlVec3", "vector"),))


def length_squared_vec3(vector, *, out=None, casting="safe"):
    """QVL_LengthSquaredVec3(QvlVec3 Vector) -> float, per element; see qvl.h."""
    return _apply(_QVL_LengthSquaredVec3, (vector,), out, casting)


_QVL_LengthSquaredVec4 = _operation("QVL_LengthSquaredVec4", "length_squared_vec4", "float", (("QvlVec4", "vector"),))


def length_squared_vec4(vector, *, out=None, casting="safe"):
    """QVL_LengthSquaredVec4(QvlVec4 Vector) -> float, per element; see qvl.h."""
    return _apply(_QVL_LengthSquaredVec4, (vector,), out, casting)


_QVL_LengthVec2 = _operation("QVL_LengthVec2", "length_vec2", "float", (("QvlVec2", "vector"),))


def length_vec2(vector, *, out=None, casting="safe"):
    """QVL_LengthVec2(QvlVec2 Vector) -> float, per element; see qvl.h."""
    return _apply(_QVL_LengthVec2, (vector,), out, casting)


_QVL_LengthVec3 = _operation("QVL_LengthVec3", "length_vec3", "float", (("QvlVec3", "vector"),))


def length_vec3(vector, *, out=None, casting="safe"):
    """QVL_LengthVec3(QvlVec3 Vector) -> float, per element; see qvl.h."""
    return _apply(_QVL_LengthVec3, (vector,), out, casting)


_QVL_LengthVec4 = _operation("QVL_LengthVec4", "length_vec4", "float", (("QvlVec4", "vector"),))


def length_vec4(vector, *, out=None, casting="safe"):
    """QVL_LengthVec4(QvlVec4 Vector) -> float, per element; see qvl.h."""
    return _apply(_QVL_LengthVec4, (vector,), out, casting)


_QVL_NormalizeVec2 = _operation("QVL_NormalizeVec2", "normalize_vec2", "QvlVec2", (("QvlVec2", "vector"),))


def normalize_vec2(vector, *, out=None, casting="safe"):
    """QVL_NormalizeVec2(QvlVec2 Vector) -> QvlVec2, per element; see qvl.h."""
    return _apply(_QVL_NormalizeVec2, (vector,), out, casting)


_QVL_NormalizeVec3 = _operation("QVL_NormalizeVec3", "normalize_vec3", "QvlVec3", (("QvlVec3", "vector"),))


def normalize_vec3(vector, *, out=None, casting="safe"):
    """QVL_NormalizeVec3(QvlVec3 Vector) -> QvlVec3, per element; see qvl.h."""
    return _apply(_QVL_NormalizeVec3, (vector,), out, casting)


_QVL_NormalizeVec4 = _operation("QVL_NormalizeVec4", "normalize_vec4", "QvlVec4", (("QvlVec4", "vector"),))


def normalize_vec4(vector, *, out=None, casting="safe"):
    """QVL_NormalizeVec4(QvlVec4 Vector) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_NormalizeVec4, (vector,), out, casting)


# Matrix construction and arithmetic

_QVL_Mat4 = _operation("QVL_Mat4", "mat4", "QvlMat4", ())


def mat4(*, out=None, casting="safe"):
    """QVL_Mat4() -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Mat4, (), out, casting)


_QVL_Mat4d = _operation("QVL_Mat4d", "mat4d", "QvlMat4", (("float", "diagonal"),))


def mat4d(diagonal, *, out=None, casting="safe"):
    """QVL_Mat4d(float Diagonal) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Mat4d, (diagonal,), out, casting)


_QVL_AddMat4 = _operation("QVL_AddMat4", "add_mat4", "QvlMat4", (("QvlMat4", "left"), ("QvlMat4", "right"),))


def add_mat4(left, right, *, out=None, casting="safe"):
    """QVL_AddMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_AddMat4, (left, right), out, casting)


_QVL_SubtractMat4 = _operation("QVL_SubtractMat4", "subtract_mat4", "QvlMat4", (("QvlMat4", "left"), ("QvlMat4", "right"),))


def subtract_mat4(left, right, *, out=None, casting="safe"):
    """QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_SubtractMat4, (left, right), out, casting)


_QVL_MultiplyMat4 = _operation("QVL_MultiplyMat4", "multiply_mat4", "QvlMat4", (("QvlMat4", "left"), ("QvlMat4", "right"),))


def multiply_mat4(left, right, *, out=None, casting="safe"):
    """QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_MultiplyMat4, (left, right), out, casting)


_QVL_MultiplyMat4f = _operation("QVL_MultiplyMat4f", "multiply_mat4f", "QvlMat4", (("QvlMat4", "matrix"), ("float", "scalar"),))


def multiply_mat4f(matrix, scalar, *, out=None, casting="safe"):
    """QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_MultiplyMat4f, (matrix, scalar), out, casting)


_QVL_MultiplyMat4ByVec4 = _operation("QVL_MultiplyMat4ByVec4", "multiply_mat4_by_vec4", "QvlVec4", (("QvlMat4", "matrix"), ("QvlVec4", "vector"),))


def multiply_mat4_by_vec4(matrix, vector, *, out=None, casting="safe"):
    """QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) -> QvlVec4, per element; see qvl.h."""
    return _apply(_QVL_MultiplyMat4ByVec4, (matrix, vector), out, casting)


_QVL_DivideMat4f = _operation("QVL_DivideMat4f", "divide_mat4f", "QvlMat4", (("QvlMat4", "matrix"), ("float", "scalar"),))


def divide_mat4f(matrix, scalar, *, out=None, casting="safe"):
    """QVL_DivideMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_DivideMat4f, (matrix, scalar), out, casting)


_QVL_Transpose = _operation("QVL_Transpose", "transpose", "QvlMat4", (("QvlMat4", "matrix"),))


def transpose(matrix, *, out=None, casting="safe"):
    """QVL_Transpose(QvlMat4 Matrix) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Transpose, (matrix,), out, casting)


# Projection matrices

_QVL_Orthographic = _operation("QVL_Orthographic", "orthographic", "QvlMat4", (("float", "left"), ("float", "right"), ("float", "bottom"), ("float", "top"), ("float", "near"), ("float", "far"),))


def orthographic(left, right, bottom, top, near, far, *, out=None, casting="safe"):
    """QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Orthographic, (left, right, bottom, top, near, far), out, casting)


_QVL_Perspective = _operation("QVL_Perspective", "perspective", "QvlMat4", (("float", "fov"), ("float", "aspect_ratio"), ("float", "near"), ("float", "far"),))


def perspective(fov, aspect_ratio, near, far, *, out=None, casting="safe"):
    """QVL_Perspective(float FOV, float AspectRatio, float Near, float Far) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Perspective, (fov, aspect_ratio, near, far), out, casting)


# Transform matrices

_QVL_Translate = _operation("QVL_Translate", "translate", "QvlMat4", (("QvlVec3", "translation"),))


def translate(translation, *, out=None, casting="safe"):
    """QVL_Translate(QvlVec3 Translation) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Translate, (translation,), out, casting)


_QVL_Rotate = _operation("QVL_Rotate", "rotate", "QvlMat4", (("float", "angle"), ("QvlVec3", "axis"),))


def rotate(angle, axis, *, out=None, casting="safe"):
    """QVL_Rotate(float Angle, QvlVec3 Axis) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Rotate, (angle, axis), out, casting)


_QVL_Scale = _operation("QVL_Scale", "scale", "QvlMat4", (("QvlVec3", "scale"),))


def scale(scale, *, out=None, casting="safe"):
    """QVL_Scale(QvlVec3 Scale) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_Scale, (scale,), out, casting)


_QVL_LookAt = _operation("QVL_LookAt", "look_at", "QvlMat4", (("QvlVec3", "eye"), ("QvlVec3", "center"), ("QvlVec3", "up"),))


def look_at(eye, center, up, *, out=None, casting="safe"):
    """QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_LookAt, (eye, center, up), out, casting)


# Quaternion construction and arithmetic

_QVL_Quaternion = _operation("QVL_Quaternion", "quaternion", "QvlQuaternion", (("float", "x"), ("float", "y"), ("float", "z"), ("float", "w"),))


def quaternion(x, y, z, w, *, out=None, casting="safe"):
    """QVL_Quaternion(float X, float Y, float Z, float W) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_Quaternion, (x, y, z, w), out, casting)


_QVL_QuaternionV4 = _operation("QVL_QuaternionV4", "quaternion_v4", "QvlQuaternion", (("QvlVec4", "vector"),))


def quaternion_v4(vector, *, out=None, casting="safe"):
    """QVL_QuaternionV4(QvlVec4 Vector) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_QuaternionV4, (vector,), out, casting)


_QVL_AddQuaternion = _operation("QVL_AddQuaternion", "add_quaternion", "QvlQuaternion", (("QvlQuaternion", "left"), ("QvlQuaternion", "right"),))


def add_quaternion(left, right, *, out=None, casting="safe"):
    """QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_AddQuaternion, (left, right), out, casting)


_QVL_SubtractQuaternion = _operation("QVL_SubtractQuaternion", "subtract_quaternion", "QvlQuaternion", (("QvlQuaternion", "left"), ("QvlQuaternion", "right"),))


def subtract_quaternion(left, right, *, out=None, casting="safe"):
    """QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_SubtractQuaternion, (left, right), out, casting)


_QVL_MultiplyQuaternion = _operation("QVL_MultiplyQuaternion", "multiply_quaternion", "QvlQuaternion", (("QvlQuaternion", "left"), ("QvlQuaternion", "right"),))


def multiply_quaternion(left, right, *, out=None, casting="safe"):
    """QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_MultiplyQuaternion, (left, right), out, casting)


_QVL_MultiplyQuaternionF = _operation("QVL_MultiplyQuaternionF", "multiply_quaternion_f", "QvlQuaternion", (("QvlQuaternion", "left"), ("float", "scalar"),))


def multiply_quaternion_f(left, scalar, *, out=None, casting="safe"):
    """QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_MultiplyQuaternionF, (left, scalar), out, casting)


_QVL_DivideQuaternionF = _operation("QVL_DivideQuaternionF", "divide_quaternion_f", "QvlQuaternion", (("QvlQuaternion", "left"), ("float", "scalar"),))


def divide_quaternion_f(left, scalar, *, out=None, casting="safe"):
    """QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_DivideQuaternionF, (left, scalar), out, casting)


_QVL_DotQuaternion = _operation("QVL_DotQuaternion", "dot_quaternion", "float", (("QvlQuaternion", "left"), ("QvlQuaternion", "right"),))


def dot_quaternion(left, right, *, out=None, casting="safe"):
    """QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> float, per element; see qvl.h."""
    return _apply(_QVL_DotQuaternion, (left, right), out, casting)


_QVL_InverseQuaternion = _operation("QVL_InverseQuaternion", "inverse_quaternion", "QvlQuaternion", (("QvlQuaternion", "left"),))


def inverse_quaternion(left, *, out=None, casting="safe"):
    """QVL_InverseQuaternion(QvlQuaternion Left) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_InverseQuaternion, (left,), out, casting)


_QVL_NormalizeQuaternion = _operation("QVL_NormalizeQuaternion", "normalize_quaternion", "QvlQuaternion", (("QvlQuaternion", "left"),))


def normalize_quaternion(left, *, out=None, casting="safe"):
    """QVL_NormalizeQuaternion(QvlQuaternion Left) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_NormalizeQuaternion, (left,), out, casting)


# Quaternion interpolation and conversion

_QVL_NLerp = _operation("QVL_NLerp", "nlerp", "QvlQuaternion", (("QvlQuaternion", "left"), ("float", "time"), ("QvlQuaternion", "right"),))


def nlerp(left, right, time, *, out=None, casting="safe"):
    """QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion, per element; see qvl.h. Python's order: left, right, time."""
    return _apply(_QVL_NLerp, (left, time, right), out, casting)


_QVL_Slerp = _operation("QVL_Slerp", "slerp", "QvlQuaternion", (("QvlQuaternion", "left"), ("float", "time"), ("QvlQuaternion", "right"),))


def slerp(left, right, time, *, out=None, casting="safe"):
    """QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion, per element; see qvl.h. Python's order: left, right, time."""
    return _apply(_QVL_Slerp, (left, time, right), out, casting)


_QVL_QuaternionToMat4 = _operation("QVL_QuaternionToMat4", "quaternion_to_mat4", "QvlMat4", (("QvlQuaternion", "left"),))


def quaternion_to_mat4(left, *, out=None, casting="safe"):
    """QVL_QuaternionToMat4(QvlQuaternion Left) -> QvlMat4, per element; see qvl.h."""
    return _apply(_QVL_QuaternionToMat4, (left,), out, casting)


_QVL_QuaternionFromAxisAngle = _operation("QVL_QuaternionFromAxisAngle", "quaternion_from_axis_angle", "QvlQuaternion", (("QvlVec3", "axis"), ("float", "angle"),))


def quaternion_from_axis_angle(axis, angle, *, out=None, casting="safe"):
    """QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle) -> QvlQuaternion, per element; see qvl.h."""
    return _apply(_QVL_QuaternionFromAxisAngle, (axis, angle), out, casting)
