"""The 84 functions: their Python names, parameters and argument checks, and what their results
are in Python. The table itself is generated from src/qvl-functions.def and held to it by the
test generated_files_current; the corpus replay calls every function."""

import ctypes
import inspect
import struct

import pytest

import qvl
from qvl import Float, Vec2, Vec3, Vec4, raw

SNAN = 0x7F800001


def test_every_listed_function_is_there_under_both_names():
    for _, c_name, python_name, _, parameters in qvl.FUNCTIONS:
        assert len(getattr(raw, c_name).argtypes) == len(parameters), c_name
        function = getattr(qvl, python_name)
        assert python_name in qvl.__all__ and c_name in raw.__all__
        assert len(inspect.signature(function).parameters) == len(parameters), python_name


@pytest.mark.parametrize("c_name, python_name", [
    ("QVL_AddVec3", "add_vec3"),
    ("QVL_MultiplyMat4ByVec4", "multiply_mat4_by_vec4"),
    ("QVL_LengthSquaredVec2", "length_squared_vec2"),
    ("QVL_MultiplyVec3f", "multiply_vec3f"),  # a lower-case suffix stays with its word
    ("QVL_DivideQuaternionF", "divide_quaternion_f"),  # a capital starts a word
    ("QVL_SinF", "sin_f"),
    ("QVL_ACosF", "acos_f"),  # capitals in a row stay together
    ("QVL_RSquareRootF", "rsquare_root_f"),
    ("QVL_PowerF", "power_f"),
    ("QVL_NLerp", "nlerp"),
    ("QVL_Vec4i", "vec4i"),
    ("QVL_Vec4v", "vec4v"),
    ("QVL_Mat4d", "mat4d"),
    ("QVL_QuaternionV4", "quaternion_v4"),
    ("QVL_QuaternionFromAxisAngle", "quaternion_from_axis_angle"),
    ("QVL_LookAt", "look_at"),
    ("QVL_ToRadians", "to_radians"),
])
def test_naming_rule(c_name, python_name):
    assert {entry[1]: entry[2] for entry in qvl.FUNCTIONS}[c_name] == python_name


def test_parameters_are_named_and_take_keywords():
    assert list(inspect.signature(qvl.perspective).parameters) == [
        "fov", "aspect_ratio", "near", "far"]
    assert list(inspect.signature(qvl.lerp).parameters) == ["a", "time", "b"]
    by_position = qvl.perspective(60.0, 1.5, 0.1, 100.0)
    by_name = qvl.perspective(far=100.0, near=0.1, aspect_ratio=1.5, fov=60.0)
    assert by_name.bits() == by_position.bits()
    assert qvl.clamp(min=1.0, value=5.0, max=2.0) == 2.0


def test_results_in_python():
    assert type(qvl.sin_f(1.0)) is float and type(raw.QVL_SinF(1.0)) is Float
    assert struct.pack("=f", qvl.sin_f(1.0)) == bytes(raw.QVL_SinF(1.0))
    assert qvl.equals_vec3(Vec3(1, 2, 3), Vec3(1, 2, 3)) is True
    assert qvl.equals_vec3(Vec3(1, 2, 3), Vec3(1, 2, 4)) is False
    assert raw.QVL_EqualsVec2(Vec2(), Vec2()) == 1 and raw.QVL_EqualsVec2(Vec2(1), Vec2()) == 0
    assert type(qvl.cross(Vec3(1, 0, 0), Vec3(0, 1, 0))) is Vec3
    assert type(qvl.quaternion_to_mat4(qvl.quaternion(0, 0, 0, 1))) is qvl.Mat4


def test_bits_pass_through_the_raw_functions_unchanged():
    snan = Float.from_bits(SNAN)
    # The raw result keeps the signalling NaN that clamp returns; a Python float would not.
    assert raw.QVL_Clamp(1.0, snan, 2.0).bits() == SNAN
    assert qvl.clamp(1.0, snan, 2.0) != qvl.clamp(1.0, snan, 2.0)  # still a NaN
    assert qvl.vec3(snan, -0.0, 1.0).bits() == (SNAN, 0x80000000, 0x3F800000)
    assert raw.QVL_Vec4(snan, snan, snan, snan).bits() == (SNAN,) * 4


def test_integer_arguments():
    assert qvl.power(2.0, 10) == 1024.0
    assert qvl.power(2.0, -2**31) == raw.QVL_Power(2.0, -2**31).value  # the whole int32_t range
    assert qvl.vec2i(2**31 - 1, -2**31).bits() == raw.QVL_Vec2i(2**31 - 1, -2**31).bits()
    for bad in (lambda: qvl.power(2.0, 2**31), lambda: qvl.vec3i(0, -2**31 - 1, 0)):
        with pytest.raises(OverflowError):
            bad()
    for bad in (lambda: qvl.power(2.0, 1.5), lambda: qvl.vec4i(1, 2, 3, "4")):
        with pytest.raises(TypeError):
            bad()
    # ctypes itself wraps an int out of range, which is why the Python functions check.
    assert raw.QVL_Power(2.0, 2**32 + 3).value == 8.0


def test_wrong_records_are_refused():
    for call in (lambda: qvl.add_vec3(Vec3(), Vec4()), lambda: qvl.length_vec2((3, 4)),
                 lambda: qvl.multiply_mat4_by_vec4(Vec4(), qvl.Mat4())):
        with pytest.raises(ctypes.ArgumentError):
            call()
