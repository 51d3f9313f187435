"""The 84 functions: their Python names, parameters and argument checks, and what their results
are in Python. The table itself is generated from src/qvl-functions.def and held to it by the
test generated_files_current; the corpus replay calls every function."""

import ctypes
import decimal
import fractions
import inspect
import struct

import pytest

import qvl
from qvl import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, raw

SNAN = 0x7F800001


def test_every_listed_function_is_there_under_both_names():
    for _, c_name, python_name, _, parameters in qvl.FUNCTIONS:
        # qvl.raw: the C names and order, positional only, as a C call is.
        signature = inspect.signature(getattr(raw, c_name)).parameters.values()
        assert [(p.name, p.kind) for p in signature] == [
            (name, inspect.Parameter.POSITIONAL_ONLY) for _, name in parameters], c_name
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
    by_position = qvl.perspective(60.0, 1.5, 0.1, 100.0)
    by_name = qvl.perspective(far=100.0, near=0.1, aspect_ratio=1.5, fov=60.0)
    assert by_name.bits() == by_position.bits()
    assert qvl.clamp(min=1.0, value=5.0, max=2.0) == 2.0


Q, R = Quaternion(0.1, -0.7, 0.3, 0.6), Quaternion(-0.2, 0.5, 0.9, -0.1)

# The Python functions (and methods) take the order of Python's own and numpy's: what is
# interpolated first and the parameter last, the value clamped before its bounds; qvl.raw keeps
# the library's. Each case: the Python call, its parameters, the same call through qvl.raw.
REORDERED = [
    ("lerp", qvl.lerp, (1.0, 10.0, 0.25), ["a", "b", "time"], raw.QVL_Lerp, (1.0, 0.25, 10.0)),
    ("lerp back", qvl.lerp, (0.1, -3.0, 0.75), ["a", "b", "time"], raw.QVL_Lerp, (0.1, 0.75, -3.0)),
    ("clamp above", qvl.clamp, (5.0, 0.0, 1.0), ["value", "min", "max"], raw.QVL_Clamp,
     (0.0, 5.0, 1.0)),
    ("clamp below", qvl.clamp, (-0.5, 0.25, 1.0), ["value", "min", "max"], raw.QVL_Clamp,
     (0.25, -0.5, 1.0)),
    ("clamp inside", qvl.clamp, (0.3, 0.0, 1.0), ["value", "min", "max"], raw.QVL_Clamp,
     (0.0, 0.3, 1.0)),
    ("nlerp", qvl.nlerp, (Q, R, 0.3), ["left", "right", "time"], raw.QVL_NLerp, (Q, 0.3, R)),
    ("slerp", qvl.slerp, (Q, R, 0.3), ["left", "right", "time"], raw.QVL_Slerp, (Q, 0.3, R)),
    ("Quaternion.nlerp", Quaternion.nlerp, (Q, R, 0.7), ["self", "right", "time"], raw.QVL_NLerp,
     (Q, 0.7, R)),
    ("Quaternion.slerp", Quaternion.slerp, (Q, R, 0.7), ["self", "right", "time"], raw.QVL_Slerp,
     (Q, 0.7, R)),
]


@pytest.mark.parametrize("function, arguments, parameters, raw_function, raw_arguments",
                         [case[1:] for case in REORDERED], ids=[case[0] for case in REORDERED])
def test_interpolation_and_clamp_take_the_python_order(function, arguments, parameters,
                                                       raw_function, raw_arguments):
    assert list(inspect.signature(function).parameters) == parameters
    result, expected = function(*arguments), raw_function(*raw_arguments)
    if isinstance(result, float):
        result = Float(result)
    assert bytes(result) == bytes(expected)
    by_name = function(**dict(zip(parameters, arguments)))
    assert bytes(Float(by_name) if isinstance(by_name, float) else by_name) == bytes(expected)


def test_the_orders_users_know():
    # The results other libraries give for these calls, which a swapped order would not.
    assert qvl.lerp(1.0, 10.0, 0.25) == 3.25 and qvl.clamp(5.0, 0.0, 1.0) == 1.0
    assert qvl.slerp(Q, R, 0.0).bits() != qvl.slerp(Q, R, 1.0).bits()
    assert qvl.PYTHON_ORDER == {"QVL_Lerp": (0, 2, 1), "QVL_Clamp": (1, 0, 2),
                                "QVL_NLerp": (0, 2, 1), "QVL_Slerp": (0, 2, 1)}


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
    assert qvl.clamp(snan, 1.0, 2.0) != qvl.clamp(snan, 1.0, 2.0)  # still a NaN
    assert qvl.vec3(snan, -0.0, 1.0).bits() == (SNAN, 0x80000000, 0x3F800000)
    assert raw.QVL_Vec4(snan, snan, snan, snan).bits() == (SNAN,) * 4


def test_integer_arguments():
    assert qvl.power(2.0, 10) == 1024.0
    assert qvl.power(2.0, -2**31) == raw.QVL_Power(2.0, -2**31).value  # the whole int32_t range
    assert qvl.vec2i(2**31 - 1, -2**31).bits() == raw.QVL_Vec2i(2**31 - 1, -2**31).bits()
    # Out of range, both layers refuse alike (ctypes alone would wrap 2**32 + 3 to 3).
    for bad in (lambda: qvl.power(2.0, 2**31), lambda: qvl.vec3i(0, -2**31 - 1, 0),
                lambda: raw.QVL_Power(2.0, 2**32 + 3), lambda: qvl.power(2.0, 2**32 + 3),
                lambda: raw.QVL_Vec4i(0, 0, 0, 2**31), lambda: raw.QVL_Vec2i(-2**31 - 1, 0)):
        with pytest.raises(OverflowError):
            bad()
    for bad in (lambda: qvl.power(2.0, 1.5), lambda: qvl.vec4i(1, 2, 3, "4"),
                lambda: raw.QVL_Power(2.0, 1.5), lambda: raw.QVL_Vec3i(1, None, 3)):
        with pytest.raises(TypeError):
            bad()


BEYOND_DOUBLE = 2**60 + 2**36 + 1  # a double rounds it to 2**60 + 2**36, a midpoint of floats


def conversions():
    """Numbers with the bits of their one correct rounding to float (ties to even), each chosen
    where rounding to a double first, then to float, gives other bits."""
    cases = [
        ("int", BEYOND_DOUBLE, 0x5D800001),  # twice rounded: 0x5D800000
        ("negative int", -BEYOND_DOUBLE, 0xDD800001),
        ("int beyond 64 bits", 2**70 + 2**46 + 1, 0x62800001),
        ("int at the overflow midpoint", 2**128 - 2**103, 0x7F800000),
        ("int below it", 2**128 - 2**103 - 1, 0x7F7FFFFF),
        ("int beyond doubles", -(2**1100), 0xFF800000),
        ("Fraction", fractions.Fraction(BEYOND_DOUBLE, 2**80), 0x35800001),
        ("Fraction 1/3", fractions.Fraction(1, 3), 0x3EAAAAAB),
        ("Fraction below the subnormals", fractions.Fraction(3, 2**151), 0x00000001),
        ("Decimal", decimal.Decimal(BEYOND_DOUBLE), 0x5D800001),
        ("Decimal -0", decimal.Decimal("-0"), 0x80000000),
        ("float", 1.0 + 2.0**-24 + 2.0**-52, 0x3F800001),  # a double: rounded once anyway
    ]
    try:
        import numpy
    except ImportError:
        return cases
    cases += [
        ("numpy.int64", numpy.int64(BEYOND_DOUBLE), 0x5D800001),
        ("numpy.uint64", numpy.uint64(2**63 + 2**39 + 1), 0x5F000001),
    ]
    if numpy.finfo(numpy.longdouble).nmant > 52:
        cases.append(("numpy.longdouble", numpy.longdouble(1) + numpy.longdouble(2)**-24
                      + numpy.longdouble(2)**-60, 0x3F800001))
    return cases


CONVERSIONS = conversions()
# Each place a number becomes one of the library's floats.
FLOAT_ENTRIES = [
    ("vec2", lambda x: qvl.vec2(x, 0).bits()[0]),
    ("QVL_Vec2", lambda x: raw.QVL_Vec2(x, 0).bits()[0]),
    ("a sequence for a record", lambda x: raw.QVL_Vec4v((x, 0, 0), 0).bits()[0]),
    ("beside a sequence", lambda x: raw.QVL_Vec4v((0, 0, 0), x).bits()[3]),
    ("Vec2()", lambda x: Vec2(x, 0).bits()[0]),
    ("Vec3(z=)", lambda x: Vec3(z=x).bits()[2]),
    ("v[i] =", lambda x: setitem(Vec4(), 3, x).bits()[3]),
    ("m[c, r] =", lambda x: setitem(Mat4(), (2, 1), x).bits()[9]),
    ("Mat4(columns)", lambda x: Mat4([[x, 0, 0, 0]] + [[0] * 4] * 3).bits()[0]),
]


def setitem(record, index, value):
    record[index] = value
    return record


@pytest.mark.parametrize("entry", [e[1] for e in FLOAT_ENTRIES], ids=[e[0] for e in FLOAT_ENTRIES])
@pytest.mark.parametrize("value, expected", [c[1:] for c in CONVERSIONS],
                         ids=[c[0] for c in CONVERSIONS])
def test_a_number_is_rounded_once_to_float(entry, value, expected):
    assert entry(value) == expected


WRONG_ARGUMENTS = [
    (lambda: qvl.add_vec3(Vec3(), Vec4()),
     "add_vec3(): right expected a Vec3 (or a sequence of 3 floats), got Vec4"),
    (lambda: raw.QVL_AddVec3(Vec3(), Vec4()), "QVL_AddVec3(): Right expected a Vec3"),
    (lambda: qvl.length_vec2((3, 4, 5)),
     "length_vec2(): vector expected a Vec2 (or a sequence of 2 floats), got tuple of length 3"),
    (lambda: qvl.multiply_mat4_by_vec4(Vec4(), Mat4()),
     "matrix expected a Mat4 (or a sequence of 4 columns of 4 floats), got Vec4"),
    (lambda: qvl.quaternion_to_mat4(Vec4()), "left expected a Quaternion"),
    (lambda: qvl.translate("xyz"), "translation expected a Vec3 (or a sequence of 3 floats), got str"),
    (lambda: qvl.translate([1, 2, "3"]), "got list of length 3"),
    (lambda: qvl.scale(None), "got NoneType"),
    (lambda: qvl.sin_f("1"), "sin_f(): angle expected a float, got str"),
    (lambda: raw.QVL_SinF("1"), "QVL_SinF(): Angle expected a float, got str"),
    (lambda: qvl.multiply_vec3f(Vec3(), Vec3()), "scalar expected a float, got Vec3"),
    (lambda: qvl.power(2.0, "3"), "power(): exponent expected an int, got str"),
]


@pytest.mark.parametrize("call, message", WRONG_ARGUMENTS, ids=[m for _, m in WRONG_ARGUMENTS])
def test_a_wrong_argument_is_a_type_error_that_names_it(call, message):
    # A TypeError, and still the ctypes.ArgumentError that ctypes raised before.
    with pytest.raises(TypeError) as error:
        call()
    assert isinstance(error.value, ctypes.ArgumentError)
    assert message in str(error.value)


M = Mat4([[1, 2, 3, 4], [0, 1, 0, 0], [0, 0, 1, 0], [5, 6, 7, 1]])

# Tuples and lists of the right length, converted as the records' own constructors convert their
# floats, in both layers and the methods: each call beside the same call with records.
SEQUENCES = [
    ("add_vec3", lambda: qvl.add_vec3((1, 2, 3), [0.1, 0.2, 0.3]),
     lambda: qvl.add_vec3(Vec3(1, 2, 3), Vec3(0.1, 0.2, 0.3))),
    ("QVL_DotVec4", lambda: raw.QVL_DotVec4((1, 2, 3, 4), Vec4(5, 6, 7, 8)),
     lambda: raw.QVL_DotVec4(Vec4(1, 2, 3, 4), Vec4(5, 6, 7, 8))),
    ("Mat4 as columns", lambda: qvl.multiply_mat4_by_vec4([list(c) for c in M], (1, 1, 1, 1)),
     lambda: qvl.multiply_mat4_by_vec4(M, Vec4(1, 1, 1, 1))),
    ("Mat4 as Vec4 columns", lambda: raw.QVL_Transpose(tuple(M)), lambda: raw.QVL_Transpose(M)),
    ("slerp", lambda: qvl.slerp((0, 0, 0, 1), Q, 0.5),
     lambda: qvl.slerp(Quaternion(0, 0, 0, 1), Q, 0.5)),
    ("Vec3.cross", lambda: Vec3(1, 0, 0).cross((0, 1, 0)), lambda: Vec3(0, 0, 1)),
    ("Vec4.from_vec3", lambda: Vec4.from_vec3([1, 2, 3], 4), lambda: Vec4(1, 2, 3, 4)),
    ("a Float keeps its bits", lambda: qvl.vec4v((Float.from_bits(SNAN), 0, 0), 1),
     lambda: Vec4.from_bits((SNAN, 0, 0, 0x3F800000))),
]


@pytest.mark.parametrize("call, same", [case[1:] for case in SEQUENCES],
                         ids=[case[0] for case in SEQUENCES])
def test_sequences_stand_for_records(call, same):
    result, expected = call(), same()
    assert type(result) is type(expected)
    assert bytes(result) == bytes(expected)


def test_one_dimensional_arrays_stand_for_records():
    numpy = pytest.importorskip("numpy")
    point = numpy.array([1.5, -2.0, 0.1], dtype=numpy.float32)
    assert qvl.length_vec3(point) == qvl.length_vec3(Vec3(1.5, -2.0, 0.1))
    assert raw.QVL_Translate(point).bits() == raw.QVL_Translate(Vec3(1.5, -2.0, 0.1)).bits()
    # A matrix as numpy holds the records, [column][row].
    m = qvl.translate(Vec3(5, 6, 7))
    assert qvl.multiply_mat4(qvl.as_numpy(m).copy(), m).bits() == (m @ m).bits()
    with pytest.raises(TypeError, match="got ndarray of length 4"):
        qvl.length_vec3(numpy.zeros(4, dtype=numpy.float32))
