# Generated from src/qvl-functions.def by tools/generate.py: do not edit.
# Regenerate with: python3 tools/generate.py
"""QVL's functions, bound to the library with their C signatures.

For each function of the list: QVL_<Name>, the raw function, in the library's order, whose
float results are Float instances that keep the library's bits; and its Python function,
named by the rule of python_name() in tools/generate.py, in the order of PYTHON_ORDER where
that differs, which returns floats as Python floats and truth values as bools. Both make
one ctypes call; only an argument ctypes refuses is converted (a sequence to a record) or
reported, by an ArgumentTypeError (a TypeError) that names the parameter.
"""

from ctypes import ArgumentError as _ArgumentError, c_float, c_int32

from ._library import bind as _bind
from ._records import Float, Mat4, Quaternion, Vec2, Vec3, Vec4
from ._records import arguments as _arguments, int32 as _int32

_EXACT = 2**53  # the ints a double holds exactly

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

#: The functions whose Python parameters come in another order than the library's: for
#: each, the positions in the C parameter list of the Python function's parameters.
PYTHON_ORDER = {
    "QVL_Lerp": (0, 2, 1,),
    "QVL_Clamp": (1, 0, 2,),
    "QVL_NLerp": (0, 2, 1,),
    "QVL_Slerp": (0, 2, 1,),
}


# Scalar functions

_c_QVL_SinF = _bind("QVL_SinF", Float, c_float)
_py_QVL_SinF = _bind("QVL_SinF", c_float, c_float)


def QVL_SinF(Angle, /):
    """QVL_SinF(float Angle) -> float; see qvl.h."""
    if type(Angle) is float or type(Angle) is int and -_EXACT <= Angle <= _EXACT:
        try:
            return _c_QVL_SinF(Angle)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_SinF", (c_float,), ("Angle",), (Angle,))
    return _c_QVL_SinF(*converted)


def sin_f(angle: float) -> float:
    """QVL_SinF(float Angle) -> float; see qvl.h."""
    if type(angle) is float or type(angle) is int and -_EXACT <= angle <= _EXACT:
        try:
            return _py_QVL_SinF(angle)
        except _ArgumentError:
            pass
    converted = _arguments("sin_f", (c_float,), ("angle",), (angle,))
    return _py_QVL_SinF(*converted)


_c_QVL_CosF = _bind("QVL_CosF", Float, c_float)
_py_QVL_CosF = _bind("QVL_CosF", c_float, c_float)


def QVL_CosF(Angle, /):
    """QVL_CosF(float Angle) -> float; see qvl.h."""
    if type(Angle) is float or type(Angle) is int and -_EXACT <= Angle <= _EXACT:
        try:
            return _c_QVL_CosF(Angle)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_CosF", (c_float,), ("Angle",), (Angle,))
    return _c_QVL_CosF(*converted)


def cos_f(angle: float) -> float:
    """QVL_CosF(float Angle) -> float; see qvl.h."""
    if type(angle) is float or type(angle) is int and -_EXACT <= angle <= _EXACT:
        try:
            return _py_QVL_CosF(angle)
        except _ArgumentError:
            pass
    converted = _arguments("cos_f", (c_float,), ("angle",), (angle,))
    return _py_QVL_CosF(*converted)


_c_QVL_TanF = _bind("QVL_TanF", Float, c_float)
_py_QVL_TanF = _bind("QVL_TanF", c_float, c_float)


def QVL_TanF(Angle, /):
    """QVL_TanF(float Angle) -> float; see qvl.h."""
    if type(Angle) is float or type(Angle) is int and -_EXACT <= Angle <= _EXACT:
        try:
            return _c_QVL_TanF(Angle)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_TanF", (c_float,), ("Angle",), (Angle,))
    return _c_QVL_TanF(*converted)


def tan_f(angle: float) -> float:
    """QVL_TanF(float Angle) -> float; see qvl.h."""
    if type(angle) is float or type(angle) is int and -_EXACT <= angle <= _EXACT:
        try:
            return _py_QVL_TanF(angle)
        except _ArgumentError:
            pass
    converted = _arguments("tan_f", (c_float,), ("angle",), (angle,))
    return _py_QVL_TanF(*converted)


_c_QVL_ACosF = _bind("QVL_ACosF", Float, c_float)
_py_QVL_ACosF = _bind("QVL_ACosF", c_float, c_float)


def QVL_ACosF(Value, /):
    """QVL_ACosF(float Value) -> float; see qvl.h."""
    if type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT:
        try:
            return _c_QVL_ACosF(Value)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_ACosF", (c_float,), ("Value",), (Value,))
    return _c_QVL_ACosF(*converted)


def acos_f(value: float) -> float:
    """QVL_ACosF(float Value) -> float; see qvl.h."""
    if type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT:
        try:
            return _py_QVL_ACosF(value)
        except _ArgumentError:
            pass
    converted = _arguments("acos_f", (c_float,), ("value",), (value,))
    return _py_QVL_ACosF(*converted)


_c_QVL_ATanF = _bind("QVL_ATanF", Float, c_float)
_py_QVL_ATanF = _bind("QVL_ATanF", c_float, c_float)


def QVL_ATanF(Value, /):
    """QVL_ATanF(float Value) -> float; see qvl.h."""
    if type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT:
        try:
            return _c_QVL_ATanF(Value)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_ATanF", (c_float,), ("Value",), (Value,))
    return _c_QVL_ATanF(*converted)


def atan_f(value: float) -> float:
    """QVL_ATanF(float Value) -> float; see qvl.h."""
    if type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT:
        try:
            return _py_QVL_ATanF(value)
        except _ArgumentError:
            pass
    converted = _arguments("atan_f", (c_float,), ("value",), (value,))
    return _py_QVL_ATanF(*converted)


_c_QVL_ExpF = _bind("QVL_ExpF", Float, c_float)
_py_QVL_ExpF = _bind("QVL_ExpF", c_float, c_float)


def QVL_ExpF(Value, /):
    """QVL_ExpF(float Value) -> float; see qvl.h."""
    if type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT:
        try:
            return _c_QVL_ExpF(Value)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_ExpF", (c_float,), ("Value",), (Value,))
    return _c_QVL_ExpF(*converted)


def exp_f(value: float) -> float:
    """QVL_ExpF(float Value) -> float; see qvl.h."""
    if type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT:
        try:
            return _py_QVL_ExpF(value)
        except _ArgumentError:
            pass
    converted = _arguments("exp_f", (c_float,), ("value",), (value,))
    return _py_QVL_ExpF(*converted)


_c_QVL_LogF = _bind("QVL_LogF", Float, c_float)
_py_QVL_LogF = _bind("QVL_LogF", c_float, c_float)


def QVL_LogF(Value, /):
    """QVL_LogF(float Value) -> float; see qvl.h."""
    if type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT:
        try:
            return _c_QVL_LogF(Value)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_LogF", (c_float,), ("Value",), (Value,))
    return _c_QVL_LogF(*converted)


def log_f(value: float) -> float:
    """QVL_LogF(float Value) -> float; see qvl.h."""
    if type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT:
        try:
            return _py_QVL_LogF(value)
        except _ArgumentError:
            pass
    converted = _arguments("log_f", (c_float,), ("value",), (value,))
    return _py_QVL_LogF(*converted)


_c_QVL_ToRadians = _bind("QVL_ToRadians", Float, c_float)
_py_QVL_ToRadians = _bind("QVL_ToRadians", c_float, c_float)


def QVL_ToRadians(Degrees, /):
    """QVL_ToRadians(float Degrees) -> float; see qvl.h."""
    if type(Degrees) is float or type(Degrees) is int and -_EXACT <= Degrees <= _EXACT:
        try:
            return _c_QVL_ToRadians(Degrees)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_ToRadians", (c_float,), ("Degrees",), (Degrees,))
    return _c_QVL_ToRadians(*converted)


def to_radians(degrees: float) -> float:
    """QVL_ToRadians(float Degrees) -> float; see qvl.h."""
    if type(degrees) is float or type(degrees) is int and -_EXACT <= degrees <= _EXACT:
        try:
            return _py_QVL_ToRadians(degrees)
        except _ArgumentError:
            pass
    converted = _arguments("to_radians", (c_float,), ("degrees",), (degrees,))
    return _py_QVL_ToRadians(*converted)


_c_QVL_SquareRootF = _bind("QVL_SquareRootF", Float, c_float)
_py_QVL_SquareRootF = _bind("QVL_SquareRootF", c_float, c_float)


def QVL_SquareRootF(Value, /):
    """QVL_SquareRootF(float Value) -> float; see qvl.h."""
    if type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT:
        try:
            return _c_QVL_SquareRootF(Value)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_SquareRootF", (c_float,), ("Value",), (Value,))
    return _c_QVL_SquareRootF(*converted)


def square_root_f(value: float) -> float:
    """QVL_SquareRootF(float Value) -> float; see qvl.h."""
    if type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT:
        try:
            return _py_QVL_SquareRootF(value)
        except _ArgumentError:
            pass
    converted = _arguments("square_root_f", (c_float,), ("value",), (value,))
    return _py_QVL_SquareRootF(*converted)


_c_QVL_RSquareRootF = _bind("QVL_RSquareRootF", Float, c_float)
_py_QVL_RSquareRootF = _bind("QVL_RSquareRootF", c_float, c_float)


def QVL_RSquareRootF(Value, /):
    """QVL_RSquareRootF(float Value) -> float; see qvl.h."""
    if type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT:
        try:
            return _c_QVL_RSquareRootF(Value)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_RSquareRootF", (c_float,), ("Value",), (Value,))
    return _c_QVL_RSquareRootF(*converted)


def rsquare_root_f(value: float) -> float:
    """QVL_RSquareRootF(float Value) -> float; see qvl.h."""
    if type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT:
        try:
            return _py_QVL_RSquareRootF(value)
        except _ArgumentError:
            pass
    converted = _arguments("rsquare_root_f", (c_float,), ("value",), (value,))
    return _py_QVL_RSquareRootF(*converted)


_c_QVL_Power = _bind("QVL_Power", Float, c_float, c_int32)
_py_QVL_Power = _bind("QVL_Power", c_float, c_float, c_int32)


def QVL_Power(Base, Exponent, /):
    """QVL_Power(float Base, int32_t Exponent) -> float; see qvl.h."""
    if type(Base) is float or type(Base) is int and -_EXACT <= Base <= _EXACT:
        try:
            return _c_QVL_Power(Base, _int32(Exponent))
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Power", (c_float, _int32,), ("Base", "Exponent",), (Base, Exponent,))
    return _c_QVL_Power(*converted)


def power(base: float, exponent: int) -> float:
    """QVL_Power(float Base, int32_t Exponent) -> float; see qvl.h."""
    if type(base) is float or type(base) is int and -_EXACT <= base <= _EXACT:
        try:
            return _py_QVL_Power(base, _int32(exponent))
        except _ArgumentError:
            pass
    converted = _arguments("power", (c_float, _int32,), ("base", "exponent",), (base, exponent,))
    return _py_QVL_Power(*converted)


_c_QVL_PowerF = _bind("QVL_PowerF", Float, c_float, c_float)
_py_QVL_PowerF = _bind("QVL_PowerF", c_float, c_float, c_float)


def QVL_PowerF(Base, Exponent, /):
    """QVL_PowerF(float Base, float Exponent) -> float; see qvl.h."""
    if (
        (type(Base) is float or type(Base) is int and -_EXACT <= Base <= _EXACT)
        and (type(Exponent) is float or type(Exponent) is int and -_EXACT <= Exponent <= _EXACT)
    ):
        try:
            return _c_QVL_PowerF(Base, Exponent)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_PowerF", (c_float, c_float,), ("Base", "Exponent",), (Base, Exponent,))
    return _c_QVL_PowerF(*converted)


def power_f(base: float, exponent: float) -> float:
    """QVL_PowerF(float Base, float Exponent) -> float; see qvl.h."""
    if (
        (type(base) is float or type(base) is int and -_EXACT <= base <= _EXACT)
        and (type(exponent) is float or type(exponent) is int and -_EXACT <= exponent <= _EXACT)
    ):
        try:
            return _py_QVL_PowerF(base, exponent)
        except _ArgumentError:
            pass
    converted = _arguments("power_f", (c_float, c_float,), ("base", "exponent",), (base, exponent,))
    return _py_QVL_PowerF(*converted)


_c_QVL_Lerp = _bind("QVL_Lerp", Float, c_float, c_float, c_float)
_py_QVL_Lerp = _bind("QVL_Lerp", c_float, c_float, c_float, c_float)


def QVL_Lerp(A, Time, B, /):
    """QVL_Lerp(float A, float Time, float B) -> float; see qvl.h."""
    if (
        (type(A) is float or type(A) is int and -_EXACT <= A <= _EXACT)
        and (type(Time) is float or type(Time) is int and -_EXACT <= Time <= _EXACT)
        and (type(B) is float or type(B) is int and -_EXACT <= B <= _EXACT)
    ):
        try:
            return _c_QVL_Lerp(A, Time, B)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Lerp", (c_float, c_float, c_float,), ("A", "Time", "B",), (A, Time, B,))
    return _c_QVL_Lerp(*converted)


def lerp(a: float, b: float, time: float) -> float:
    """QVL_Lerp(float A, float Time, float B) -> float; see qvl.h. Python's order: a, b, time."""
    if (
        (type(a) is float or type(a) is int and -_EXACT <= a <= _EXACT)
        and (type(time) is float or type(time) is int and -_EXACT <= time <= _EXACT)
        and (type(b) is float or type(b) is int and -_EXACT <= b <= _EXACT)
    ):
        try:
            return _py_QVL_Lerp(a, time, b)
        except _ArgumentError:
            pass
    converted = _arguments("lerp", (c_float, c_float, c_float,), ("a", "time", "b",), (a, time, b,))
    return _py_QVL_Lerp(*converted)


_c_QVL_Clamp = _bind("QVL_Clamp", Float, c_float, c_float, c_float)
_py_QVL_Clamp = _bind("QVL_Clamp", c_float, c_float, c_float, c_float)


def QVL_Clamp(Min, Value, Max, /):
    """QVL_Clamp(float Min, float Value, float Max) -> float; see qvl.h."""
    if (
        (type(Min) is float or type(Min) is int and -_EXACT <= Min <= _EXACT)
        and (type(Value) is float or type(Value) is int and -_EXACT <= Value <= _EXACT)
        and (type(Max) is float or type(Max) is int and -_EXACT <= Max <= _EXACT)
    ):
        try:
            return _c_QVL_Clamp(Min, Value, Max)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Clamp", (c_float, c_float, c_float,), ("Min", "Value", "Max",), (Min, Value, Max,))
    return _c_QVL_Clamp(*converted)


def clamp(value: float, min: float, max: float) -> float:
    """QVL_Clamp(float Min, float Value, float Max) -> float; see qvl.h. Python's order: value, min, max."""
    if (
        (type(min) is float or type(min) is int and -_EXACT <= min <= _EXACT)
        and (type(value) is float or type(value) is int and -_EXACT <= value <= _EXACT)
        and (type(max) is float or type(max) is int and -_EXACT <= max <= _EXACT)
    ):
        try:
            return _py_QVL_Clamp(min, value, max)
        except _ArgumentError:
            pass
    converted = _arguments("clamp", (c_float, c_float, c_float,), ("min", "value", "max",), (min, value, max,))
    return _py_QVL_Clamp(*converted)


# Vector constructors

_c_QVL_Vec2 = _bind("QVL_Vec2", Vec2, c_float, c_float)


def QVL_Vec2(X, Y, /):
    """QVL_Vec2(float X, float Y) -> QvlVec2; see qvl.h."""
    if (
        (type(X) is float or type(X) is int and -_EXACT <= X <= _EXACT)
        and (type(Y) is float or type(Y) is int and -_EXACT <= Y <= _EXACT)
    ):
        try:
            return _c_QVL_Vec2(X, Y)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Vec2", (c_float, c_float,), ("X", "Y",), (X, Y,))
    return _c_QVL_Vec2(*converted)


def vec2(x: float, y: float) -> Vec2:
    """QVL_Vec2(float X, float Y) -> QvlVec2; see qvl.h."""
    if (
        (type(x) is float or type(x) is int and -_EXACT <= x <= _EXACT)
        and (type(y) is float or type(y) is int and -_EXACT <= y <= _EXACT)
    ):
        try:
            return _c_QVL_Vec2(x, y)
        except _ArgumentError:
            pass
    converted = _arguments("vec2", (c_float, c_float,), ("x", "y",), (x, y,))
    return _c_QVL_Vec2(*converted)


_c_QVL_Vec2i = _bind("QVL_Vec2i", Vec2, c_int32, c_int32)


def QVL_Vec2i(X, Y, /):
    """QVL_Vec2i(int32_t X, int32_t Y) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_Vec2i(_int32(X), _int32(Y))
    except _ArgumentError:
        converted = _arguments("QVL_Vec2i", (_int32, _int32,), ("X", "Y",), (X, Y,))
        return _c_QVL_Vec2i(*converted)


def vec2i(x: int, y: int) -> Vec2:
    """QVL_Vec2i(int32_t X, int32_t Y) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_Vec2i(_int32(x), _int32(y))
    except _ArgumentError:
        converted = _arguments("vec2i", (_int32, _int32,), ("x", "y",), (x, y,))
        return _c_QVL_Vec2i(*converted)


_c_QVL_Vec3 = _bind("QVL_Vec3", Vec3, c_float, c_float, c_float)


def QVL_Vec3(X, Y, Z, /):
    """QVL_Vec3(float X, float Y, float Z) -> QvlVec3; see qvl.h."""
    if (
        (type(X) is float or type(X) is int and -_EXACT <= X <= _EXACT)
        and (type(Y) is float or type(Y) is int and -_EXACT <= Y <= _EXACT)
        and (type(Z) is float or type(Z) is int and -_EXACT <= Z <= _EXACT)
    ):
        try:
            return _c_QVL_Vec3(X, Y, Z)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Vec3", (c_float, c_float, c_float,), ("X", "Y", "Z",), (X, Y, Z,))
    return _c_QVL_Vec3(*converted)


def vec3(x: float, y: float, z: float) -> Vec3:
    """QVL_Vec3(float X, float Y, float Z) -> QvlVec3; see qvl.h."""
    if (
        (type(x) is float or type(x) is int and -_EXACT <= x <= _EXACT)
        and (type(y) is float or type(y) is int and -_EXACT <= y <= _EXACT)
        and (type(z) is float or type(z) is int and -_EXACT <= z <= _EXACT)
    ):
        try:
            return _c_QVL_Vec3(x, y, z)
        except _ArgumentError:
            pass
    converted = _arguments("vec3", (c_float, c_float, c_float,), ("x", "y", "z",), (x, y, z,))
    return _c_QVL_Vec3(*converted)


_c_QVL_Vec3i = _bind("QVL_Vec3i", Vec3, c_int32, c_int32, c_int32)


def QVL_Vec3i(X, Y, Z, /):
    """QVL_Vec3i(int32_t X, int32_t Y, int32_t Z) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_Vec3i(_int32(X), _int32(Y), _int32(Z))
    except _ArgumentError:
        converted = _arguments("QVL_Vec3i", (_int32, _int32, _int32,), ("X", "Y", "Z",), (X, Y, Z,))
        return _c_QVL_Vec3i(*converted)


def vec3i(x: int, y: int, z: int) -> Vec3:
    """QVL_Vec3i(int32_t X, int32_t Y, int32_t Z) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_Vec3i(_int32(x), _int32(y), _int32(z))
    except _ArgumentError:
        converted = _arguments("vec3i", (_int32, _int32, _int32,), ("x", "y", "z",), (x, y, z,))
        return _c_QVL_Vec3i(*converted)


_c_QVL_Vec4 = _bind("QVL_Vec4", Vec4, c_float, c_float, c_float, c_float)


def QVL_Vec4(X, Y, Z, W, /):
    """QVL_Vec4(float X, float Y, float Z, float W) -> QvlVec4; see qvl.h."""
    if (
        (type(X) is float or type(X) is int and -_EXACT <= X <= _EXACT)
        and (type(Y) is float or type(Y) is int and -_EXACT <= Y <= _EXACT)
        and (type(Z) is float or type(Z) is int and -_EXACT <= Z <= _EXACT)
        and (type(W) is float or type(W) is int and -_EXACT <= W <= _EXACT)
    ):
        try:
            return _c_QVL_Vec4(X, Y, Z, W)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Vec4", (c_float, c_float, c_float, c_float,), ("X", "Y", "Z", "W",), (X, Y, Z, W,))
    return _c_QVL_Vec4(*converted)


def vec4(x: float, y: float, z: float, w: float) -> Vec4:
    """QVL_Vec4(float X, float Y, float Z, float W) -> QvlVec4; see qvl.h."""
    if (
        (type(x) is float or type(x) is int and -_EXACT <= x <= _EXACT)
        and (type(y) is float or type(y) is int and -_EXACT <= y <= _EXACT)
        and (type(z) is float or type(z) is int and -_EXACT <= z <= _EXACT)
        and (type(w) is float or type(w) is int and -_EXACT <= w <= _EXACT)
    ):
        try:
            return _c_QVL_Vec4(x, y, z, w)
        except _ArgumentError:
            pass
    converted = _arguments("vec4", (c_float, c_float, c_float, c_float,), ("x", "y", "z", "w",), (x, y, z, w,))
    return _c_QVL_Vec4(*converted)


_c_QVL_Vec4i = _bind("QVL_Vec4i", Vec4, c_int32, c_int32, c_int32, c_int32)


def QVL_Vec4i(X, Y, Z, W, /):
    """QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_Vec4i(_int32(X), _int32(Y), _int32(Z), _int32(W))
    except _ArgumentError:
        converted = _arguments("QVL_Vec4i", (_int32, _int32, _int32, _int32,), ("X", "Y", "Z", "W",), (X, Y, Z, W,))
        return _c_QVL_Vec4i(*converted)


def vec4i(x: int, y: int, z: int, w: int) -> Vec4:
    """QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_Vec4i(_int32(x), _int32(y), _int32(z), _int32(w))
    except _ArgumentError:
        converted = _arguments("vec4i", (_int32, _int32, _int32, _int32,), ("x", "y", "z", "w",), (x, y, z, w,))
        return _c_QVL_Vec4i(*converted)


_c_QVL_Vec4v = _bind("QVL_Vec4v", Vec4, Vec3, c_float)


def QVL_Vec4v(Vector, W, /):
    """QVL_Vec4v(QvlVec3 Vector, float W) -> QvlVec4; see qvl.h."""
    if type(W) is float or type(W) is int and -_EXACT <= W <= _EXACT:
        try:
            return _c_QVL_Vec4v(Vector, W)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Vec4v", (Vec3, c_float,), ("Vector", "W",), (Vector, W,))
    return _c_QVL_Vec4v(*converted)


def vec4v(vector: Vec3, w: float) -> Vec4:
    """QVL_Vec4v(QvlVec3 Vector, float W) -> QvlVec4; see qvl.h."""
    if type(w) is float or type(w) is int and -_EXACT <= w <= _EXACT:
        try:
            return _c_QVL_Vec4v(vector, w)
        except _ArgumentError:
            pass
    converted = _arguments("vec4v", (Vec3, c_float,), ("vector", "w",), (vector, w,))
    return _c_QVL_Vec4v(*converted)


# Component-wise vector arithmetic and equality

_c_QVL_AddVec2 = _bind("QVL_AddVec2", Vec2, Vec2, Vec2)


def QVL_AddVec2(Left, Right, /):
    """QVL_AddVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_AddVec2(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_AddVec2", (Vec2, Vec2,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_AddVec2(*converted)


def add_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_AddVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_AddVec2(left, right)
    except _ArgumentError:
        converted = _arguments("add_vec2", (Vec2, Vec2,), ("left", "right",), (left, right,))
        return _c_QVL_AddVec2(*converted)


_c_QVL_AddVec3 = _bind("QVL_AddVec3", Vec3, Vec3, Vec3)


def QVL_AddVec3(Left, Right, /):
    """QVL_AddVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_AddVec3(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_AddVec3", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_AddVec3(*converted)


def add_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_AddVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_AddVec3(left, right)
    except _ArgumentError:
        converted = _arguments("add_vec3", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _c_QVL_AddVec3(*converted)


_c_QVL_AddVec4 = _bind("QVL_AddVec4", Vec4, Vec4, Vec4)


def QVL_AddVec4(Left, Right, /):
    """QVL_AddVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_AddVec4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_AddVec4", (Vec4, Vec4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_AddVec4(*converted)


def add_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_AddVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_AddVec4(left, right)
    except _ArgumentError:
        converted = _arguments("add_vec4", (Vec4, Vec4,), ("left", "right",), (left, right,))
        return _c_QVL_AddVec4(*converted)


_c_QVL_SubtractVec2 = _bind("QVL_SubtractVec2", Vec2, Vec2, Vec2)


def QVL_SubtractVec2(Left, Right, /):
    """QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_SubtractVec2(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_SubtractVec2", (Vec2, Vec2,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_SubtractVec2(*converted)


def subtract_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_SubtractVec2(left, right)
    except _ArgumentError:
        converted = _arguments("subtract_vec2", (Vec2, Vec2,), ("left", "right",), (left, right,))
        return _c_QVL_SubtractVec2(*converted)


_c_QVL_SubtractVec3 = _bind("QVL_SubtractVec3", Vec3, Vec3, Vec3)


def QVL_SubtractVec3(Left, Right, /):
    """QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_SubtractVec3(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_SubtractVec3", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_SubtractVec3(*converted)


def subtract_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_SubtractVec3(left, right)
    except _ArgumentError:
        converted = _arguments("subtract_vec3", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _c_QVL_SubtractVec3(*converted)


_c_QVL_SubtractVec4 = _bind("QVL_SubtractVec4", Vec4, Vec4, Vec4)


def QVL_SubtractVec4(Left, Right, /):
    """QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_SubtractVec4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_SubtractVec4", (Vec4, Vec4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_SubtractVec4(*converted)


def subtract_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_SubtractVec4(left, right)
    except _ArgumentError:
        converted = _arguments("subtract_vec4", (Vec4, Vec4,), ("left", "right",), (left, right,))
        return _c_QVL_SubtractVec4(*converted)


_c_QVL_MultiplyVec2 = _bind("QVL_MultiplyVec2", Vec2, Vec2, Vec2)


def QVL_MultiplyVec2(Left, Right, /):
    """QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_MultiplyVec2(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_MultiplyVec2", (Vec2, Vec2,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_MultiplyVec2(*converted)


def multiply_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_MultiplyVec2(left, right)
    except _ArgumentError:
        converted = _arguments("multiply_vec2", (Vec2, Vec2,), ("left", "right",), (left, right,))
        return _c_QVL_MultiplyVec2(*converted)


_c_QVL_MultiplyVec3 = _bind("QVL_MultiplyVec3", Vec3, Vec3, Vec3)


def QVL_MultiplyVec3(Left, Right, /):
    """QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_MultiplyVec3(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_MultiplyVec3", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_MultiplyVec3(*converted)


def multiply_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_MultiplyVec3(left, right)
    except _ArgumentError:
        converted = _arguments("multiply_vec3", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _c_QVL_MultiplyVec3(*converted)


_c_QVL_MultiplyVec4 = _bind("QVL_MultiplyVec4", Vec4, Vec4, Vec4)


def QVL_MultiplyVec4(Left, Right, /):
    """QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_MultiplyVec4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_MultiplyVec4", (Vec4, Vec4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_MultiplyVec4(*converted)


def multiply_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_MultiplyVec4(left, right)
    except _ArgumentError:
        converted = _arguments("multiply_vec4", (Vec4, Vec4,), ("left", "right",), (left, right,))
        return _c_QVL_MultiplyVec4(*converted)


_c_QVL_MultiplyVec2f = _bind("QVL_MultiplyVec2f", Vec2, Vec2, c_float)


def QVL_MultiplyVec2f(Left, Scalar, /):
    """QVL_MultiplyVec2f(QvlVec2 Left, float Scalar) -> QvlVec2; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyVec2f(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_MultiplyVec2f", (Vec2, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_MultiplyVec2f(*converted)


def multiply_vec2f(left: Vec2, scalar: float) -> Vec2:
    """QVL_MultiplyVec2f(QvlVec2 Left, float Scalar) -> QvlVec2; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyVec2f(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("multiply_vec2f", (Vec2, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_MultiplyVec2f(*converted)


_c_QVL_MultiplyVec3f = _bind("QVL_MultiplyVec3f", Vec3, Vec3, c_float)


def QVL_MultiplyVec3f(Left, Scalar, /):
    """QVL_MultiplyVec3f(QvlVec3 Left, float Scalar) -> QvlVec3; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyVec3f(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_MultiplyVec3f", (Vec3, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_MultiplyVec3f(*converted)


def multiply_vec3f(left: Vec3, scalar: float) -> Vec3:
    """QVL_MultiplyVec3f(QvlVec3 Left, float Scalar) -> QvlVec3; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyVec3f(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("multiply_vec3f", (Vec3, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_MultiplyVec3f(*converted)


_c_QVL_MultiplyVec4f = _bind("QVL_MultiplyVec4f", Vec4, Vec4, c_float)


def QVL_MultiplyVec4f(Left, Scalar, /):
    """QVL_MultiplyVec4f(QvlVec4 Left, float Scalar) -> QvlVec4; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyVec4f(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_MultiplyVec4f", (Vec4, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_MultiplyVec4f(*converted)


def multiply_vec4f(left: Vec4, scalar: float) -> Vec4:
    """QVL_MultiplyVec4f(QvlVec4 Left, float Scalar) -> QvlVec4; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyVec4f(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("multiply_vec4f", (Vec4, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_MultiplyVec4f(*converted)


_c_QVL_DivideVec2 = _bind("QVL_DivideVec2", Vec2, Vec2, Vec2)


def QVL_DivideVec2(Left, Right, /):
    """QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_DivideVec2(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DivideVec2", (Vec2, Vec2,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DivideVec2(*converted)


def divide_vec2(left: Vec2, right: Vec2) -> Vec2:
    """QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_DivideVec2(left, right)
    except _ArgumentError:
        converted = _arguments("divide_vec2", (Vec2, Vec2,), ("left", "right",), (left, right,))
        return _c_QVL_DivideVec2(*converted)


_c_QVL_DivideVec3 = _bind("QVL_DivideVec3", Vec3, Vec3, Vec3)


def QVL_DivideVec3(Left, Right, /):
    """QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_DivideVec3(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DivideVec3", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DivideVec3(*converted)


def divide_vec3(left: Vec3, right: Vec3) -> Vec3:
    """QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_DivideVec3(left, right)
    except _ArgumentError:
        converted = _arguments("divide_vec3", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _c_QVL_DivideVec3(*converted)


_c_QVL_DivideVec4 = _bind("QVL_DivideVec4", Vec4, Vec4, Vec4)


def QVL_DivideVec4(Left, Right, /):
    """QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_DivideVec4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DivideVec4", (Vec4, Vec4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DivideVec4(*converted)


def divide_vec4(left: Vec4, right: Vec4) -> Vec4:
    """QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_DivideVec4(left, right)
    except _ArgumentError:
        converted = _arguments("divide_vec4", (Vec4, Vec4,), ("left", "right",), (left, right,))
        return _c_QVL_DivideVec4(*converted)


_c_QVL_DivideVec2f = _bind("QVL_DivideVec2f", Vec2, Vec2, c_float)


def QVL_DivideVec2f(Left, Scalar, /):
    """QVL_DivideVec2f(QvlVec2 Left, float Scalar) -> QvlVec2; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_DivideVec2f(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_DivideVec2f", (Vec2, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_DivideVec2f(*converted)


def divide_vec2f(left: Vec2, scalar: float) -> Vec2:
    """QVL_DivideVec2f(QvlVec2 Left, float Scalar) -> QvlVec2; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_DivideVec2f(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("divide_vec2f", (Vec2, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_DivideVec2f(*converted)


_c_QVL_DivideVec3f = _bind("QVL_DivideVec3f", Vec3, Vec3, c_float)


def QVL_DivideVec3f(Left, Scalar, /):
    """QVL_DivideVec3f(QvlVec3 Left, float Scalar) -> QvlVec3; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_DivideVec3f(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_DivideVec3f", (Vec3, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_DivideVec3f(*converted)


def divide_vec3f(left: Vec3, scalar: float) -> Vec3:
    """QVL_DivideVec3f(QvlVec3 Left, float Scalar) -> QvlVec3; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_DivideVec3f(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("divide_vec3f", (Vec3, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_DivideVec3f(*converted)


_c_QVL_DivideVec4f = _bind("QVL_DivideVec4f", Vec4, Vec4, c_float)


def QVL_DivideVec4f(Left, Scalar, /):
    """QVL_DivideVec4f(QvlVec4 Left, float Scalar) -> QvlVec4; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_DivideVec4f(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_DivideVec4f", (Vec4, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_DivideVec4f(*converted)


def divide_vec4f(left: Vec4, scalar: float) -> Vec4:
    """QVL_DivideVec4f(QvlVec4 Left, float Scalar) -> QvlVec4; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_DivideVec4f(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("divide_vec4f", (Vec4, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_DivideVec4f(*converted)


_c_QVL_EqualsVec2 = _bind("QVL_EqualsVec2", c_int32, Vec2, Vec2)


def QVL_EqualsVec2(Left, Right, /):
    """QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right) -> QvlBool; see qvl.h."""
    try:
        return _c_QVL_EqualsVec2(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_EqualsVec2", (Vec2, Vec2,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_EqualsVec2(*converted)


def equals_vec2(left: Vec2, right: Vec2) -> bool:
    """QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right) -> QvlBool; see qvl.h."""
    try:
        return _c_QVL_EqualsVec2(left, right) != 0
    except _ArgumentError:
        converted = _arguments("equals_vec2", (Vec2, Vec2,), ("left", "right",), (left, right,))
        return _c_QVL_EqualsVec2(*converted) != 0


_c_QVL_EqualsVec3 = _bind("QVL_EqualsVec3", c_int32, Vec3, Vec3)


def QVL_EqualsVec3(Left, Right, /):
    """QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right) -> QvlBool; see qvl.h."""
    try:
        return _c_QVL_EqualsVec3(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_EqualsVec3", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_EqualsVec3(*converted)


def equals_vec3(left: Vec3, right: Vec3) -> bool:
    """QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right) -> QvlBool; see qvl.h."""
    try:
        return _c_QVL_EqualsVec3(left, right) != 0
    except _ArgumentError:
        converted = _arguments("equals_vec3", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _c_QVL_EqualsVec3(*converted) != 0


_c_QVL_EqualsVec4 = _bind("QVL_EqualsVec4", c_int32, Vec4, Vec4)


def QVL_EqualsVec4(Left, Right, /):
    """QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right) -> QvlBool; see qvl.h."""
    try:
        return _c_QVL_EqualsVec4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_EqualsVec4", (Vec4, Vec4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_EqualsVec4(*converted)


def equals_vec4(left: Vec4, right: Vec4) -> bool:
    """QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right) -> QvlBool; see qvl.h."""
    try:
        return _c_QVL_EqualsVec4(left, right) != 0
    except _ArgumentError:
        converted = _arguments("equals_vec4", (Vec4, Vec4,), ("left", "right",), (left, right,))
        return _c_QVL_EqualsVec4(*converted) != 0


# Dot, cross, length and normalisation

_c_QVL_DotVec2 = _bind("QVL_DotVec2", Float, Vec2, Vec2)
_py_QVL_DotVec2 = _bind("QVL_DotVec2", c_float, Vec2, Vec2)


def QVL_DotVec2(Left, Right, /):
    """QVL_DotVec2(QvlVec2 Left, QvlVec2 Right) -> float; see qvl.h."""
    try:
        return _c_QVL_DotVec2(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DotVec2", (Vec2, Vec2,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DotVec2(*converted)


def dot_vec2(left: Vec2, right: Vec2) -> float:
    """QVL_DotVec2(QvlVec2 Left, QvlVec2 Right) -> float; see qvl.h."""
    try:
        return _py_QVL_DotVec2(left, right)
    except _ArgumentError:
        converted = _arguments("dot_vec2", (Vec2, Vec2,), ("left", "right",), (left, right,))
        return _py_QVL_DotVec2(*converted)


_c_QVL_DotVec3 = _bind("QVL_DotVec3", Float, Vec3, Vec3)
_py_QVL_DotVec3 = _bind("QVL_DotVec3", c_float, Vec3, Vec3)


def QVL_DotVec3(Left, Right, /):
    """QVL_DotVec3(QvlVec3 Left, QvlVec3 Right) -> float; see qvl.h."""
    try:
        return _c_QVL_DotVec3(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DotVec3", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DotVec3(*converted)


def dot_vec3(left: Vec3, right: Vec3) -> float:
    """QVL_DotVec3(QvlVec3 Left, QvlVec3 Right) -> float; see qvl.h."""
    try:
        return _py_QVL_DotVec3(left, right)
    except _ArgumentError:
        converted = _arguments("dot_vec3", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _py_QVL_DotVec3(*converted)


_c_QVL_DotVec4 = _bind("QVL_DotVec4", Float, Vec4, Vec4)
_py_QVL_DotVec4 = _bind("QVL_DotVec4", c_float, Vec4, Vec4)


def QVL_DotVec4(Left, Right, /):
    """QVL_DotVec4(QvlVec4 Left, QvlVec4 Right) -> float; see qvl.h."""
    try:
        return _c_QVL_DotVec4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DotVec4", (Vec4, Vec4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DotVec4(*converted)


def dot_vec4(left: Vec4, right: Vec4) -> float:
    """QVL_DotVec4(QvlVec4 Left, QvlVec4 Right) -> float; see qvl.h."""
    try:
        return _py_QVL_DotVec4(left, right)
    except _ArgumentError:
        converted = _arguments("dot_vec4", (Vec4, Vec4,), ("left", "right",), (left, right,))
        return _py_QVL_DotVec4(*converted)


_c_QVL_Cross = _bind("QVL_Cross", Vec3, Vec3, Vec3)


def QVL_Cross(Left, Right, /):
    """QVL_Cross(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_Cross(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_Cross", (Vec3, Vec3,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_Cross(*converted)


def cross(left: Vec3, right: Vec3) -> Vec3:
    """QVL_Cross(QvlVec3 Left, QvlVec3 Right) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_Cross(left, right)
    except _ArgumentError:
        converted = _arguments("cross", (Vec3, Vec3,), ("left", "right",), (left, right,))
        return _c_QVL_Cross(*converted)


_c_QVL_LengthSquaredVec2 = _bind("QVL_LengthSquaredVec2", Float, Vec2)
_py_QVL_LengthSquaredVec2 = _bind("QVL_LengthSquaredVec2", c_float, Vec2)


def QVL_LengthSquaredVec2(Vector, /):
    """QVL_LengthSquaredVec2(QvlVec2 Vector) -> float; see qvl.h."""
    try:
        return _c_QVL_LengthSquaredVec2(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_LengthSquaredVec2", (Vec2,), ("Vector",), (Vector,))
        return _c_QVL_LengthSquaredVec2(*converted)


def length_squared_vec2(vector: Vec2) -> float:
    """QVL_LengthSquaredVec2(QvlVec2 Vector) -> float; see qvl.h."""
    try:
        return _py_QVL_LengthSquaredVec2(vector)
    except _ArgumentError:
        converted = _arguments("length_squared_vec2", (Vec2,), ("vector",), (vector,))
        return _py_QVL_LengthSquaredVec2(*converted)


_c_QVL_LengthSquaredVec3 = _bind("QVL_LengthSquaredVec3", Float, Vec3)
_py_QVL_LengthSquaredVec3 = _bind("QVL_LengthSquaredVec3", c_float, Vec3)


def QVL_LengthSquaredVec3(Vector, /):
    """QVL_LengthSquaredVec3(QvlVec3 Vector) -> float; see qvl.h."""
    try:
        return _c_QVL_LengthSquaredVec3(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_LengthSquaredVec3", (Vec3,), ("Vector",), (Vector,))
        return _c_QVL_LengthSquaredVec3(*converted)


def length_squared_vec3(vector: Vec3) -> float:
    """QVL_LengthSquaredVec3(QvlVec3 Vector) -> float; see qvl.h."""
    try:
        return _py_QVL_LengthSquaredVec3(vector)
    except _ArgumentError:
        converted = _arguments("length_squared_vec3", (Vec3,), ("vector",), (vector,))
        return _py_QVL_LengthSquaredVec3(*converted)


_c_QVL_LengthSquaredVec4 = _bind("QVL_LengthSquaredVec4", Float, Vec4)
_py_QVL_LengthSquaredVec4 = _bind("QVL_LengthSquaredVec4", c_float, Vec4)


def QVL_LengthSquaredVec4(Vector, /):
    """QVL_LengthSquaredVec4(QvlVec4 Vector) -> float; see qvl.h."""
    try:
        return _c_QVL_LengthSquaredVec4(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_LengthSquaredVec4", (Vec4,), ("Vector",), (Vector,))
        return _c_QVL_LengthSquaredVec4(*converted)


def length_squared_vec4(vector: Vec4) -> float:
    """QVL_LengthSquaredVec4(QvlVec4 Vector) -> float; see qvl.h."""
    try:
        return _py_QVL_LengthSquaredVec4(vector)
    except _ArgumentError:
        converted = _arguments("length_squared_vec4", (Vec4,), ("vector",), (vector,))
        return _py_QVL_LengthSquaredVec4(*converted)


_c_QVL_LengthVec2 = _bind("QVL_LengthVec2", Float, Vec2)
_py_QVL_LengthVec2 = _bind("QVL_LengthVec2", c_float, Vec2)


def QVL_LengthVec2(Vector, /):
    """QVL_LengthVec2(QvlVec2 Vector) -> float; see qvl.h."""
    try:
        return _c_QVL_LengthVec2(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_LengthVec2", (Vec2,), ("Vector",), (Vector,))
        return _c_QVL_LengthVec2(*converted)


def length_vec2(vector: Vec2) -> float:
    """QVL_LengthVec2(QvlVec2 Vector) -> float; see qvl.h."""
    try:
        return _py_QVL_LengthVec2(vector)
    except _ArgumentError:
        converted = _arguments("length_vec2", (Vec2,), ("vector",), (vector,))
        return _py_QVL_LengthVec2(*converted)


_c_QVL_LengthVec3 = _bind("QVL_LengthVec3", Float, Vec3)
_py_QVL_LengthVec3 = _bind("QVL_LengthVec3", c_float, Vec3)


def QVL_LengthVec3(Vector, /):
    """QVL_LengthVec3(QvlVec3 Vector) -> float; see qvl.h."""
    try:
        return _c_QVL_LengthVec3(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_LengthVec3", (Vec3,), ("Vector",), (Vector,))
        return _c_QVL_LengthVec3(*converted)


def length_vec3(vector: Vec3) -> float:
    """QVL_LengthVec3(QvlVec3 Vector) -> float; see qvl.h."""
    try:
        return _py_QVL_LengthVec3(vector)
    except _ArgumentError:
        converted = _arguments("length_vec3", (Vec3,), ("vector",), (vector,))
        return _py_QVL_LengthVec3(*converted)


_c_QVL_LengthVec4 = _bind("QVL_LengthVec4", Float, Vec4)
_py_QVL_LengthVec4 = _bind("QVL_LengthVec4", c_float, Vec4)


def QVL_LengthVec4(Vector, /):
    """QVL_LengthVec4(QvlVec4 Vector) -> float; see qvl.h."""
    try:
        return _c_QVL_LengthVec4(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_LengthVec4", (Vec4,), ("Vector",), (Vector,))
        return _c_QVL_LengthVec4(*converted)


def length_vec4(vector: Vec4) -> float:
    """QVL_LengthVec4(QvlVec4 Vector) -> float; see qvl.h."""
    try:
        return _py_QVL_LengthVec4(vector)
    except _ArgumentError:
        converted = _arguments("length_vec4", (Vec4,), ("vector",), (vector,))
        return _py_QVL_LengthVec4(*converted)


_c_QVL_NormalizeVec2 = _bind("QVL_NormalizeVec2", Vec2, Vec2)


def QVL_NormalizeVec2(Vector, /):
    """QVL_NormalizeVec2(QvlVec2 Vector) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_NormalizeVec2(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_NormalizeVec2", (Vec2,), ("Vector",), (Vector,))
        return _c_QVL_NormalizeVec2(*converted)


def normalize_vec2(vector: Vec2) -> Vec2:
    """QVL_NormalizeVec2(QvlVec2 Vector) -> QvlVec2; see qvl.h."""
    try:
        return _c_QVL_NormalizeVec2(vector)
    except _ArgumentError:
        converted = _arguments("normalize_vec2", (Vec2,), ("vector",), (vector,))
        return _c_QVL_NormalizeVec2(*converted)


_c_QVL_NormalizeVec3 = _bind("QVL_NormalizeVec3", Vec3, Vec3)


def QVL_NormalizeVec3(Vector, /):
    """QVL_NormalizeVec3(QvlVec3 Vector) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_NormalizeVec3(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_NormalizeVec3", (Vec3,), ("Vector",), (Vector,))
        return _c_QVL_NormalizeVec3(*converted)


def normalize_vec3(vector: Vec3) -> Vec3:
    """QVL_NormalizeVec3(QvlVec3 Vector) -> QvlVec3; see qvl.h."""
    try:
        return _c_QVL_NormalizeVec3(vector)
    except _ArgumentError:
        converted = _arguments("normalize_vec3", (Vec3,), ("vector",), (vector,))
        return _c_QVL_NormalizeVec3(*converted)


_c_QVL_NormalizeVec4 = _bind("QVL_NormalizeVec4", Vec4, Vec4)


def QVL_NormalizeVec4(Vector, /):
    """QVL_NormalizeVec4(QvlVec4 Vector) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_NormalizeVec4(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_NormalizeVec4", (Vec4,), ("Vector",), (Vector,))
        return _c_QVL_NormalizeVec4(*converted)


def normalize_vec4(vector: Vec4) -> Vec4:
    """QVL_NormalizeVec4(QvlVec4 Vector) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_NormalizeVec4(vector)
    except _ArgumentError:
        converted = _arguments("normalize_vec4", (Vec4,), ("vector",), (vector,))
        return _c_QVL_NormalizeVec4(*converted)


# Matrix construction and arithmetic

_c_QVL_Mat4 = _bind("QVL_Mat4", Mat4)


def QVL_Mat4():
    """QVL_Mat4() -> QvlMat4; see qvl.h."""
    return _c_QVL_Mat4()


def mat4() -> Mat4:
    """QVL_Mat4() -> QvlMat4; see qvl.h."""
    return _c_QVL_Mat4()


_c_QVL_Mat4d = _bind("QVL_Mat4d", Mat4, c_float)


def QVL_Mat4d(Diagonal, /):
    """QVL_Mat4d(float Diagonal) -> QvlMat4; see qvl.h."""
    if type(Diagonal) is float or type(Diagonal) is int and -_EXACT <= Diagonal <= _EXACT:
        try:
            return _c_QVL_Mat4d(Diagonal)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Mat4d", (c_float,), ("Diagonal",), (Diagonal,))
    return _c_QVL_Mat4d(*converted)


def mat4d(diagonal: float) -> Mat4:
    """QVL_Mat4d(float Diagonal) -> QvlMat4; see qvl.h."""
    if type(diagonal) is float or type(diagonal) is int and -_EXACT <= diagonal <= _EXACT:
        try:
            return _c_QVL_Mat4d(diagonal)
        except _ArgumentError:
            pass
    converted = _arguments("mat4d", (c_float,), ("diagonal",), (diagonal,))
    return _c_QVL_Mat4d(*converted)


_c_QVL_AddMat4 = _bind("QVL_AddMat4", Mat4, Mat4, Mat4)


def QVL_AddMat4(Left, Right, /):
    """QVL_AddMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_AddMat4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_AddMat4", (Mat4, Mat4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_AddMat4(*converted)


def add_mat4(left: Mat4, right: Mat4) -> Mat4:
    """QVL_AddMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_AddMat4(left, right)
    except _ArgumentError:
        converted = _arguments("add_mat4", (Mat4, Mat4,), ("left", "right",), (left, right,))
        return _c_QVL_AddMat4(*converted)


_c_QVL_SubtractMat4 = _bind("QVL_SubtractMat4", Mat4, Mat4, Mat4)


def QVL_SubtractMat4(Left, Right, /):
    """QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_SubtractMat4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_SubtractMat4", (Mat4, Mat4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_SubtractMat4(*converted)


def subtract_mat4(left: Mat4, right: Mat4) -> Mat4:
    """QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_SubtractMat4(left, right)
    except _ArgumentError:
        converted = _arguments("subtract_mat4", (Mat4, Mat4,), ("left", "right",), (left, right,))
        return _c_QVL_SubtractMat4(*converted)


_c_QVL_MultiplyMat4 = _bind("QVL_MultiplyMat4", Mat4, Mat4, Mat4)


def QVL_MultiplyMat4(Left, Right, /):
    """QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_MultiplyMat4(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_MultiplyMat4", (Mat4, Mat4,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_MultiplyMat4(*converted)


def multiply_mat4(left: Mat4, right: Mat4) -> Mat4:
    """QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_MultiplyMat4(left, right)
    except _ArgumentError:
        converted = _arguments("multiply_mat4", (Mat4, Mat4,), ("left", "right",), (left, right,))
        return _c_QVL_MultiplyMat4(*converted)


_c_QVL_MultiplyMat4f = _bind("QVL_MultiplyMat4f", Mat4, Mat4, c_float)


def QVL_MultiplyMat4f(Matrix, Scalar, /):
    """QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyMat4f(Matrix, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_MultiplyMat4f", (Mat4, c_float,), ("Matrix", "Scalar",), (Matrix, Scalar,))
    return _c_QVL_MultiplyMat4f(*converted)


def multiply_mat4f(matrix: Mat4, scalar: float) -> Mat4:
    """QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyMat4f(matrix, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("multiply_mat4f", (Mat4, c_float,), ("matrix", "scalar",), (matrix, scalar,))
    return _c_QVL_MultiplyMat4f(*converted)


_c_QVL_MultiplyMat4ByVec4 = _bind("QVL_MultiplyMat4ByVec4", Vec4, Mat4, Vec4)


def QVL_MultiplyMat4ByVec4(Matrix, Vector, /):
    """QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_MultiplyMat4ByVec4(Matrix, Vector)
    except _ArgumentError:
        converted = _arguments("QVL_MultiplyMat4ByVec4", (Mat4, Vec4,), ("Matrix", "Vector",), (Matrix, Vector,))
        return _c_QVL_MultiplyMat4ByVec4(*converted)


def multiply_mat4_by_vec4(matrix: Mat4, vector: Vec4) -> Vec4:
    """QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) -> QvlVec4; see qvl.h."""
    try:
        return _c_QVL_MultiplyMat4ByVec4(matrix, vector)
    except _ArgumentError:
        converted = _arguments("multiply_mat4_by_vec4", (Mat4, Vec4,), ("matrix", "vector",), (matrix, vector,))
        return _c_QVL_MultiplyMat4ByVec4(*converted)


_c_QVL_DivideMat4f = _bind("QVL_DivideMat4f", Mat4, Mat4, c_float)


def QVL_DivideMat4f(Matrix, Scalar, /):
    """QVL_DivideMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_DivideMat4f(Matrix, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_DivideMat4f", (Mat4, c_float,), ("Matrix", "Scalar",), (Matrix, Scalar,))
    return _c_QVL_DivideMat4f(*converted)


def divide_mat4f(matrix: Mat4, scalar: float) -> Mat4:
    """QVL_DivideMat4f(QvlMat4 Matrix, float Scalar) -> QvlMat4; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_DivideMat4f(matrix, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("divide_mat4f", (Mat4, c_float,), ("matrix", "scalar",), (matrix, scalar,))
    return _c_QVL_DivideMat4f(*converted)


_c_QVL_Transpose = _bind("QVL_Transpose", Mat4, Mat4)


def QVL_Transpose(Matrix, /):
    """QVL_Transpose(QvlMat4 Matrix) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_Transpose(Matrix)
    except _ArgumentError:
        converted = _arguments("QVL_Transpose", (Mat4,), ("Matrix",), (Matrix,))
        return _c_QVL_Transpose(*converted)


def transpose(matrix: Mat4) -> Mat4:
    """QVL_Transpose(QvlMat4 Matrix) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_Transpose(matrix)
    except _ArgumentError:
        converted = _arguments("transpose", (Mat4,), ("matrix",), (matrix,))
        return _c_QVL_Transpose(*converted)


# Projection matrices

_c_QVL_Orthographic = _bind("QVL_Orthographic", Mat4, c_float, c_float, c_float, c_float, c_float, c_float)


def QVL_Orthographic(Left, Right, Bottom, Top, Near, Far, /):
    """QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far) -> QvlMat4; see qvl.h."""
    if (
        (type(Left) is float or type(Left) is int and -_EXACT <= Left <= _EXACT)
        and (type(Right) is float or type(Right) is int and -_EXACT <= Right <= _EXACT)
        and (type(Bottom) is float or type(Bottom) is int and -_EXACT <= Bottom <= _EXACT)
        and (type(Top) is float or type(Top) is int and -_EXACT <= Top <= _EXACT)
        and (type(Near) is float or type(Near) is int and -_EXACT <= Near <= _EXACT)
        and (type(Far) is float or type(Far) is int and -_EXACT <= Far <= _EXACT)
    ):
        try:
            return _c_QVL_Orthographic(Left, Right, Bottom, Top, Near, Far)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Orthographic", (c_float, c_float, c_float, c_float, c_float, c_float,), ("Left", "Right", "Bottom", "Top", "Near", "Far",), (Left, Right, Bottom, Top, Near, Far,))
    return _c_QVL_Orthographic(*converted)


def orthographic(left: float, right: float, bottom: float, top: float, near: float, far: float) -> Mat4:
    """QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far) -> QvlMat4; see qvl.h."""
    if (
        (type(left) is float or type(left) is int and -_EXACT <= left <= _EXACT)
        and (type(right) is float or type(right) is int and -_EXACT <= right <= _EXACT)
        and (type(bottom) is float or type(bottom) is int and -_EXACT <= bottom <= _EXACT)
        and (type(top) is float or type(top) is int and -_EXACT <= top <= _EXACT)
        and (type(near) is float or type(near) is int and -_EXACT <= near <= _EXACT)
        and (type(far) is float or type(far) is int and -_EXACT <= far <= _EXACT)
    ):
        try:
            return _c_QVL_Orthographic(left, right, bottom, top, near, far)
        except _ArgumentError:
            pass
    converted = _arguments("orthographic", (c_float, c_float, c_float, c_float, c_float, c_float,), ("left", "right", "bottom", "top", "near", "far",), (left, right, bottom, top, near, far,))
    return _c_QVL_Orthographic(*converted)


_c_QVL_Perspective = _bind("QVL_Perspective", Mat4, c_float, c_float, c_float, c_float)


def QVL_Perspective(FOV, AspectRatio, Near, Far, /):
    """QVL_Perspective(float FOV, float AspectRatio, float Near, float Far) -> QvlMat4; see qvl.h."""
    if (
        (type(FOV) is float or type(FOV) is int and -_EXACT <= FOV <= _EXACT)
        and (type(AspectRatio) is float or type(AspectRatio) is int and -_EXACT <= AspectRatio <= _EXACT)
        and (type(Near) is float or type(Near) is int and -_EXACT <= Near <= _EXACT)
        and (type(Far) is float or type(Far) is int and -_EXACT <= Far <= _EXACT)
    ):
        try:
            return _c_QVL_Perspective(FOV, AspectRatio, Near, Far)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Perspective", (c_float, c_float, c_float, c_float,), ("FOV", "AspectRatio", "Near", "Far",), (FOV, AspectRatio, Near, Far,))
    return _c_QVL_Perspective(*converted)


def perspective(fov: float, aspect_ratio: float, near: float, far: float) -> Mat4:
    """QVL_Perspective(float FOV, float AspectRatio, float Near, float Far) -> QvlMat4; see qvl.h."""
    if (
        (type(fov) is float or type(fov) is int and -_EXACT <= fov <= _EXACT)
        and (type(aspect_ratio) is float or type(aspect_ratio) is int and -_EXACT <= aspect_ratio <= _EXACT)
        and (type(near) is float or type(near) is int and -_EXACT <= near <= _EXACT)
        and (type(far) is float or type(far) is int and -_EXACT <= far <= _EXACT)
    ):
        try:
            return _c_QVL_Perspective(fov, aspect_ratio, near, far)
        except _ArgumentError:
            pass
    converted = _arguments("perspective", (c_float, c_float, c_float, c_float,), ("fov", "aspect_ratio", "near", "far",), (fov, aspect_ratio, near, far,))
    return _c_QVL_Perspective(*converted)


# Transform matrices

_c_QVL_Translate = _bind("QVL_Translate", Mat4, Vec3)


def QVL_Translate(Translation, /):
    """QVL_Translate(QvlVec3 Translation) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_Translate(Translation)
    except _ArgumentError:
        converted = _arguments("QVL_Translate", (Vec3,), ("Translation",), (Translation,))
        return _c_QVL_Translate(*converted)


def translate(translation: Vec3) -> Mat4:
    """QVL_Translate(QvlVec3 Translation) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_Translate(translation)
    except _ArgumentError:
        converted = _arguments("translate", (Vec3,), ("translation",), (translation,))
        return _c_QVL_Translate(*converted)


_c_QVL_Rotate = _bind("QVL_Rotate", Mat4, c_float, Vec3)


def QVL_Rotate(Angle, Axis, /):
    """QVL_Rotate(float Angle, QvlVec3 Axis) -> QvlMat4; see qvl.h."""
    if type(Angle) is float or type(Angle) is int and -_EXACT <= Angle <= _EXACT:
        try:
            return _c_QVL_Rotate(Angle, Axis)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Rotate", (c_float, Vec3,), ("Angle", "Axis",), (Angle, Axis,))
    return _c_QVL_Rotate(*converted)


def rotate(angle: float, axis: Vec3) -> Mat4:
    """QVL_Rotate(float Angle, QvlVec3 Axis) -> QvlMat4; see qvl.h."""
    if type(angle) is float or type(angle) is int and -_EXACT <= angle <= _EXACT:
        try:
            return _c_QVL_Rotate(angle, axis)
        except _ArgumentError:
            pass
    converted = _arguments("rotate", (c_float, Vec3,), ("angle", "axis",), (angle, axis,))
    return _c_QVL_Rotate(*converted)


_c_QVL_Scale = _bind("QVL_Scale", Mat4, Vec3)


def QVL_Scale(Scale, /):
    """QVL_Scale(QvlVec3 Scale) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_Scale(Scale)
    except _ArgumentError:
        converted = _arguments("QVL_Scale", (Vec3,), ("Scale",), (Scale,))
        return _c_QVL_Scale(*converted)


def scale(scale: Vec3) -> Mat4:
    """QVL_Scale(QvlVec3 Scale) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_Scale(scale)
    except _ArgumentError:
        converted = _arguments("scale", (Vec3,), ("scale",), (scale,))
        return _c_QVL_Scale(*converted)


_c_QVL_LookAt = _bind("QVL_LookAt", Mat4, Vec3, Vec3, Vec3)


def QVL_LookAt(Eye, Center, Up, /):
    """QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_LookAt(Eye, Center, Up)
    except _ArgumentError:
        converted = _arguments("QVL_LookAt", (Vec3, Vec3, Vec3,), ("Eye", "Center", "Up",), (Eye, Center, Up,))
        return _c_QVL_LookAt(*converted)


def look_at(eye: Vec3, center: Vec3, up: Vec3) -> Mat4:
    """QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_LookAt(eye, center, up)
    except _ArgumentError:
        converted = _arguments("look_at", (Vec3, Vec3, Vec3,), ("eye", "center", "up",), (eye, center, up,))
        return _c_QVL_LookAt(*converted)


# Quaternion construction and arithmetic

_c_QVL_Quaternion = _bind("QVL_Quaternion", Quaternion, c_float, c_float, c_float, c_float)


def QVL_Quaternion(X, Y, Z, W, /):
    """QVL_Quaternion(float X, float Y, float Z, float W) -> QvlQuaternion; see qvl.h."""
    if (
        (type(X) is float or type(X) is int and -_EXACT <= X <= _EXACT)
        and (type(Y) is float or type(Y) is int and -_EXACT <= Y <= _EXACT)
        and (type(Z) is float or type(Z) is int and -_EXACT <= Z <= _EXACT)
        and (type(W) is float or type(W) is int and -_EXACT <= W <= _EXACT)
    ):
        try:
            return _c_QVL_Quaternion(X, Y, Z, W)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Quaternion", (c_float, c_float, c_float, c_float,), ("X", "Y", "Z", "W",), (X, Y, Z, W,))
    return _c_QVL_Quaternion(*converted)


def quaternion(x: float, y: float, z: float, w: float) -> Quaternion:
    """QVL_Quaternion(float X, float Y, float Z, float W) -> QvlQuaternion; see qvl.h."""
    if (
        (type(x) is float or type(x) is int and -_EXACT <= x <= _EXACT)
        and (type(y) is float or type(y) is int and -_EXACT <= y <= _EXACT)
        and (type(z) is float or type(z) is int and -_EXACT <= z <= _EXACT)
        and (type(w) is float or type(w) is int and -_EXACT <= w <= _EXACT)
    ):
        try:
            return _c_QVL_Quaternion(x, y, z, w)
        except _ArgumentError:
            pass
    converted = _arguments("quaternion", (c_float, c_float, c_float, c_float,), ("x", "y", "z", "w",), (x, y, z, w,))
    return _c_QVL_Quaternion(*converted)


_c_QVL_QuaternionV4 = _bind("QVL_QuaternionV4", Quaternion, Vec4)


def QVL_QuaternionV4(Vector, /):
    """QVL_QuaternionV4(QvlVec4 Vector) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_QuaternionV4(Vector)
    except _ArgumentError:
        converted = _arguments("QVL_QuaternionV4", (Vec4,), ("Vector",), (Vector,))
        return _c_QVL_QuaternionV4(*converted)


def quaternion_v4(vector: Vec4) -> Quaternion:
    """QVL_QuaternionV4(QvlVec4 Vector) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_QuaternionV4(vector)
    except _ArgumentError:
        converted = _arguments("quaternion_v4", (Vec4,), ("vector",), (vector,))
        return _c_QVL_QuaternionV4(*converted)


_c_QVL_AddQuaternion = _bind("QVL_AddQuaternion", Quaternion, Quaternion, Quaternion)


def QVL_AddQuaternion(Left, Right, /):
    """QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_AddQuaternion(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_AddQuaternion", (Quaternion, Quaternion,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_AddQuaternion(*converted)


def add_quaternion(left: Quaternion, right: Quaternion) -> Quaternion:
    """QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_AddQuaternion(left, right)
    except _ArgumentError:
        converted = _arguments("add_quaternion", (Quaternion, Quaternion,), ("left", "right",), (left, right,))
        return _c_QVL_AddQuaternion(*converted)


_c_QVL_SubtractQuaternion = _bind("QVL_SubtractQuaternion", Quaternion, Quaternion, Quaternion)


def QVL_SubtractQuaternion(Left, Right, /):
    """QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_SubtractQuaternion(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_SubtractQuaternion", (Quaternion, Quaternion,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_SubtractQuaternion(*converted)


def subtract_quaternion(left: Quaternion, right: Quaternion) -> Quaternion:
    """QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_SubtractQuaternion(left, right)
    except _ArgumentError:
        converted = _arguments("subtract_quaternion", (Quaternion, Quaternion,), ("left", "right",), (left, right,))
        return _c_QVL_SubtractQuaternion(*converted)


_c_QVL_MultiplyQuaternion = _bind("QVL_MultiplyQuaternion", Quaternion, Quaternion, Quaternion)


def QVL_MultiplyQuaternion(Left, Right, /):
    """QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_MultiplyQuaternion(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_MultiplyQuaternion", (Quaternion, Quaternion,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_MultiplyQuaternion(*converted)


def multiply_quaternion(left: Quaternion, right: Quaternion) -> Quaternion:
    """QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_MultiplyQuaternion(left, right)
    except _ArgumentError:
        converted = _arguments("multiply_quaternion", (Quaternion, Quaternion,), ("left", "right",), (left, right,))
        return _c_QVL_MultiplyQuaternion(*converted)


_c_QVL_MultiplyQuaternionF = _bind("QVL_MultiplyQuaternionF", Quaternion, Quaternion, c_float)


def QVL_MultiplyQuaternionF(Left, Scalar, /):
    """QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyQuaternionF(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_MultiplyQuaternionF", (Quaternion, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_MultiplyQuaternionF(*converted)


def multiply_quaternion_f(left: Quaternion, scalar: float) -> Quaternion:
    """QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_MultiplyQuaternionF(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("multiply_quaternion_f", (Quaternion, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_MultiplyQuaternionF(*converted)


_c_QVL_DivideQuaternionF = _bind("QVL_DivideQuaternionF", Quaternion, Quaternion, c_float)


def QVL_DivideQuaternionF(Left, Scalar, /):
    """QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion; see qvl.h."""
    if type(Scalar) is float or type(Scalar) is int and -_EXACT <= Scalar <= _EXACT:
        try:
            return _c_QVL_DivideQuaternionF(Left, Scalar)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_DivideQuaternionF", (Quaternion, c_float,), ("Left", "Scalar",), (Left, Scalar,))
    return _c_QVL_DivideQuaternionF(*converted)


def divide_quaternion_f(left: Quaternion, scalar: float) -> Quaternion:
    """QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar) -> QvlQuaternion; see qvl.h."""
    if type(scalar) is float or type(scalar) is int and -_EXACT <= scalar <= _EXACT:
        try:
            return _c_QVL_DivideQuaternionF(left, scalar)
        except _ArgumentError:
            pass
    converted = _arguments("divide_quaternion_f", (Quaternion, c_float,), ("left", "scalar",), (left, scalar,))
    return _c_QVL_DivideQuaternionF(*converted)


_c_QVL_DotQuaternion = _bind("QVL_DotQuaternion", Float, Quaternion, Quaternion)
_py_QVL_DotQuaternion = _bind("QVL_DotQuaternion", c_float, Quaternion, Quaternion)


def QVL_DotQuaternion(Left, Right, /):
    """QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> float; see qvl.h."""
    try:
        return _c_QVL_DotQuaternion(Left, Right)
    except _ArgumentError:
        converted = _arguments("QVL_DotQuaternion", (Quaternion, Quaternion,), ("Left", "Right",), (Left, Right,))
        return _c_QVL_DotQuaternion(*converted)


def dot_quaternion(left: Quaternion, right: Quaternion) -> float:
    """QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right) -> float; see qvl.h."""
    try:
        return _py_QVL_DotQuaternion(left, right)
    except _ArgumentError:
        converted = _arguments("dot_quaternion", (Quaternion, Quaternion,), ("left", "right",), (left, right,))
        return _py_QVL_DotQuaternion(*converted)


_c_QVL_InverseQuaternion = _bind("QVL_InverseQuaternion", Quaternion, Quaternion)


def QVL_InverseQuaternion(Left, /):
    """QVL_InverseQuaternion(QvlQuaternion Left) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_InverseQuaternion(Left)
    except _ArgumentError:
        converted = _arguments("QVL_InverseQuaternion", (Quaternion,), ("Left",), (Left,))
        return _c_QVL_InverseQuaternion(*converted)


def inverse_quaternion(left: Quaternion) -> Quaternion:
    """QVL_InverseQuaternion(QvlQuaternion Left) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_InverseQuaternion(left)
    except _ArgumentError:
        converted = _arguments("inverse_quaternion", (Quaternion,), ("left",), (left,))
        return _c_QVL_InverseQuaternion(*converted)


_c_QVL_NormalizeQuaternion = _bind("QVL_NormalizeQuaternion", Quaternion, Quaternion)


def QVL_NormalizeQuaternion(Left, /):
    """QVL_NormalizeQuaternion(QvlQuaternion Left) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_NormalizeQuaternion(Left)
    except _ArgumentError:
        converted = _arguments("QVL_NormalizeQuaternion", (Quaternion,), ("Left",), (Left,))
        return _c_QVL_NormalizeQuaternion(*converted)


def normalize_quaternion(left: Quaternion) -> Quaternion:
    """QVL_NormalizeQuaternion(QvlQuaternion Left) -> QvlQuaternion; see qvl.h."""
    try:
        return _c_QVL_NormalizeQuaternion(left)
    except _ArgumentError:
        converted = _arguments("normalize_quaternion", (Quaternion,), ("left",), (left,))
        return _c_QVL_NormalizeQuaternion(*converted)


# Quaternion interpolation and conversion

_c_QVL_NLerp = _bind("QVL_NLerp", Quaternion, Quaternion, c_float, Quaternion)


def QVL_NLerp(Left, Time, Right, /):
    """QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    if type(Time) is float or type(Time) is int and -_EXACT <= Time <= _EXACT:
        try:
            return _c_QVL_NLerp(Left, Time, Right)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_NLerp", (Quaternion, c_float, Quaternion,), ("Left", "Time", "Right",), (Left, Time, Right,))
    return _c_QVL_NLerp(*converted)


def nlerp(left: Quaternion, right: Quaternion, time: float) -> Quaternion:
    """QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion; see qvl.h. Python's order: left, right, time."""
    if type(time) is float or type(time) is int and -_EXACT <= time <= _EXACT:
        try:
            return _c_QVL_NLerp(left, time, right)
        except _ArgumentError:
            pass
    converted = _arguments("nlerp", (Quaternion, c_float, Quaternion,), ("left", "time", "right",), (left, time, right,))
    return _c_QVL_NLerp(*converted)


_c_QVL_Slerp = _bind("QVL_Slerp", Quaternion, Quaternion, c_float, Quaternion)


def QVL_Slerp(Left, Time, Right, /):
    """QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion; see qvl.h."""
    if type(Time) is float or type(Time) is int and -_EXACT <= Time <= _EXACT:
        try:
            return _c_QVL_Slerp(Left, Time, Right)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_Slerp", (Quaternion, c_float, Quaternion,), ("Left", "Time", "Right",), (Left, Time, Right,))
    return _c_QVL_Slerp(*converted)


def slerp(left: Quaternion, right: Quaternion, time: float) -> Quaternion:
    """QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) -> QvlQuaternion; see qvl.h. Python's order: left, right, time."""
    if type(time) is float or type(time) is int and -_EXACT <= time <= _EXACT:
        try:
            return _c_QVL_Slerp(left, time, right)
        except _ArgumentError:
            pass
    converted = _arguments("slerp", (Quaternion, c_float, Quaternion,), ("left", "time", "right",), (left, time, right,))
    return _c_QVL_Slerp(*converted)


_c_QVL_QuaternionToMat4 = _bind("QVL_QuaternionToMat4", Mat4, Quaternion)


def QVL_QuaternionToMat4(Left, /):
    """QVL_QuaternionToMat4(QvlQuaternion Left) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_QuaternionToMat4(Left)
    except _ArgumentError:
        converted = _arguments("QVL_QuaternionToMat4", (Quaternion,), ("Left",), (Left,))
        return _c_QVL_QuaternionToMat4(*converted)


def quaternion_to_mat4(left: Quaternion) -> Mat4:
    """QVL_QuaternionToMat4(QvlQuaternion Left) -> QvlMat4; see qvl.h."""
    try:
        return _c_QVL_QuaternionToMat4(left)
    except _ArgumentError:
        converted = _arguments("quaternion_to_mat4", (Quaternion,), ("left",), (left,))
        return _c_QVL_QuaternionToMat4(*converted)


_c_QVL_QuaternionFromAxisAngle = _bind("QVL_QuaternionFromAxisAngle", Quaternion, Vec3, c_float)


def QVL_QuaternionFromAxisAngle(Axis, Angle, /):
    """QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle) -> QvlQuaternion; see qvl.h."""
    if type(Angle) is float or type(Angle) is int and -_EXACT <= Angle <= _EXACT:
        try:
            return _c_QVL_QuaternionFromAxisAngle(Axis, Angle)
        except _ArgumentError:
            pass
    converted = _arguments("QVL_QuaternionFromAxisAngle", (Vec3, c_float,), ("Axis", "Angle",), (Axis, Angle,))
    return _c_QVL_QuaternionFromAxisAngle(*converted)


def quaternion_from_axis_angle(axis: Vec3, angle: float) -> Quaternion:
    """QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle) -> QvlQuaternion; see qvl.h."""
    if type(angle) is float or type(angle) is int and -_EXACT <= angle <= _EXACT:
        try:
            return _c_QVL_QuaternionFromAxisAngle(axis, angle)
        except _ArgumentError:
            pass
    converted = _arguments("quaternion_from_axis_angle", (Vec3, c_float,), ("axis", "angle",), (axis, angle,))
    return _c_QVL_QuaternionFromAxisAngle(*converted)
