"""The records: layout, construction, indexing, bits, and each operator and method as the one
library call it stands for. Results are compared by their bits, never by value."""

import copy
import ctypes
import pickle
import struct

import pytest

import qvl
from qvl import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, raw

SNAN = 0x7F800001  # a signalling NaN: a Python float would quiet it
PAYLOAD_NAN = 0xFFC12345  # a negative quiet NaN with a payload


def bits(value):
    """The bits of a result: a record's words, a Float's word, or a Python float's as a float."""
    if isinstance(value, float):
        return struct.unpack("=I", struct.pack("=f", value))[0]
    return value.bits()


def test_layout():
    for record, size in ((Vec2, 8), (Vec3, 12), (Vec4, 16), (Quaternion, 16), (Mat4, 64)):
        assert ctypes.sizeof(record) == size, record
        assert ctypes.alignment(record) == 4, record
    for record in (Vec2, Vec3, Vec4, Quaternion):
        for index, name in enumerate("xyzw"[: ctypes.sizeof(record) // 4]):
            assert getattr(record, name).offset == 4 * index
    # Column by column: element [c][r] is float 4c + r, and a translation fills floats 12 to 14.
    m = Mat4.from_bits(range(16))
    assert [m[c].bits() for c in range(4)] == [tuple(range(4 * c, 4 * c + 4)) for c in range(4)]
    assert all(Float(m.columns[c][r]).bits() == 4 * c + r for c in range(4) for r in range(4))
    t = qvl.translate(Vec3(5, 6, 7))
    assert t.bits()[12:] == tuple(bits(x) for x in (5.0, 6.0, 7.0, 1.0))


# --- construction, indexing, bits -------------------------------------------------------------


def test_construction():
    assert Vec3().bits() == (0, 0, 0)
    assert tuple(Vec3(1, 2.5, -3)) == (1.0, 2.5, -3.0)
    assert tuple(Vec4(1, 2, w=4)) == (1.0, 2.0, 0.0, 4.0)
    assert Vec3(-0.0, 0, 0).bits()[0] == 0x80000000
    # A Python float is a double: it is rounded to the nearest float, as ctypes converts it.
    assert Vec2(0.1, 1e-50).bits() == (0x3DCCCCCD, 0)
    # A Float keeps its bits, signalling NaNs included.
    assert Vec3(Float.from_bits(SNAN), 0, 0).bits()[0] == SNAN
    assert Quaternion(1, 2, 3, 4).w == 4.0
    for bad in (lambda: Vec3(1, 2, 3, 4), lambda: Vec3(q=1), lambda: Vec3(1, x=2),
                lambda: Vec2("1", 2)):
        with pytest.raises(TypeError):
            bad()


def test_named_constructors_are_the_library_constructors():
    # Integers beyond 2**24 round to the nearest float: 2**24 + 1 gives 2**24.
    assert Vec3.from_ints(2**24 + 1, -7, 2**31 - 1).bits() == raw.QVL_Vec3i(2**24 + 1, -7,
                                                                             2**31 - 1).bits()
    assert Vec3.from_ints(2**24 + 1, 0, 0).x == 2.0**24
    assert Vec2.from_ints(3, 4).bits() == raw.QVL_Vec2i(3, 4).bits()
    assert Vec4.from_ints(1, 2, 3, 2**24 + 3).w == 2.0**24 + 4
    v = Vec3(Float.from_bits(SNAN), 2, 3)
    assert Vec4.from_vec3(v, Float.from_bits(PAYLOAD_NAN)).bits() == (SNAN, bits(2.0), bits(3.0),
                                                                      PAYLOAD_NAN)
    assert Quaternion.from_vec4(Vec4.from_bits((1, 2, 3, SNAN))).bits() == (1, 2, 3, SNAN)
    assert Mat4.zero().bits() == (0,) * 16
    assert Mat4.identity().bits() == raw.QVL_Mat4d(1.0).bits()
    assert Mat4.diagonal(-0.0).bits() == raw.QVL_Mat4d(-0.0).bits()
    axis, angle = Vec3(1, 2, 3), 0.75
    assert Quaternion.from_axis_angle(axis, angle).bits() == \
        raw.QVL_QuaternionFromAxisAngle(axis, angle).bits()


def test_matrix_construction_and_indexing():
    columns = [[1, 2, 3, 4], [5, 6, 7, 8], [9, 10, 11, 12], [13, 14, 15, 16]]
    m = Mat4(columns)
    assert m.bits() == tuple(bits(float(x)) for x in range(1, 17))
    assert m[3, 0] == 13.0 and m[-1, -1] == 16.0 and m.columns[1][2] == 7.0
    assert [tuple(column) for column in m] == [tuple(map(float, c)) for c in columns]
    column = m[1]
    column[0] = 100.0  # a copy: the matrix is unchanged
    assert m[1, 0] == 5.0
    m[2] = Vec4.from_bits((1, 2, 3, SNAN))
    m[0, 3] = Float.from_bits(PAYLOAD_NAN)
    m[3] = (0, 0, 0, 1)
    assert m.bits()[8:12] == (1, 2, 3, SNAN) and m.bits()[3] == PAYLOAD_NAN
    assert m.bits()[12:] == tuple(bits(x) for x in (0.0, 0.0, 0.0, 1.0))
    assert len(m) == 4
    for bad in (lambda: m[4], lambda: m[0, 4], lambda: Vec3()[3], lambda: Vec2()[-3]):
        with pytest.raises(IndexError):
            bad()
    with pytest.raises(ValueError):
        Mat4([[1, 2, 3, 4]] * 3)
    with pytest.raises(ValueError):
        m[0] = (1, 2, 3)


class ClaimsToBeHuge:
    """A sequence claiming 2**62 elements: its length must be checked before anything lists it."""

    def __len__(self):
        return 2**62

    def __getitem__(self, index):
        return 0.0


POINTER = ctypes.pointer(ctypes.c_float(1))  # indexable without end: tuple() of it never returns

# Inputs the records refuse, each with its error, before anything iterates or packs them.
REFUSED = [
    ("Vec3.from_bits(pointer)", lambda: Vec3.from_bits(POINTER), TypeError),
    ("Mat4.from_bits(pointer)", lambda: Mat4.from_bits(POINTER), TypeError),
    ("Mat4(pointer)", lambda: Mat4(POINTER), TypeError),
    ("Mat4([pointer] * 4)", lambda: Mat4([POINTER] * 4), TypeError),
    ("Vec3.array(pointer)", lambda: Vec3.array(POINTER), TypeError),
    ("Mat4.array(pointer)", lambda: Mat4.array(POINTER), TypeError),
    ("m[0] = pointer", lambda: Mat4().__setitem__(0, POINTER), TypeError),
    ("Mat4(huge)", lambda: Mat4(ClaimsToBeHuge()), ValueError),
    ("Mat4([huge] * 4)", lambda: Mat4([ClaimsToBeHuge()] * 4), ValueError),
    ("transpose(huge)", lambda: qvl.transpose(ClaimsToBeHuge()), TypeError),
    ("Vec3.from_bits(huge)", lambda: Vec3.from_bits(ClaimsToBeHuge()), ValueError),
    ("Float.from_bits(str)", lambda: Float.from_bits("x"), TypeError),
    ("Float.from_bits(float)", lambda: Float.from_bits(1.0), TypeError),
    ("Float.from_bits(2**32)", lambda: Float.from_bits(2**32), ValueError),
    ("Float.from_bits(-1)", lambda: Float.from_bits(-1), ValueError),
    ("Vec3.from_bits(floats)", lambda: Vec3.from_bits([1.5, 2.5, 3.5]), TypeError),
    ("Vec3.from_bits(strs)", lambda: Vec3.from_bits(["a", "b", "c"]), TypeError),
    ("Vec3.from_bits(2**32)", lambda: Vec3.from_bits([0, 0, 2**32]), ValueError),
    ("Vec2.from_bits(str)", lambda: Vec2.from_bits("ab"), TypeError),
]


@pytest.mark.parametrize("call, error", [case[1:] for case in REFUSED],
                         ids=[case[0] for case in REFUSED])
def test_refused_inputs(call, error):
    with pytest.raises(error):
        call()


def test_vector_indexing():
    v = Vec4(1, 2, 3, 4)
    assert (v[0], v[-1], v[1:3], len(v)) == (1.0, 4.0, (2.0, 3.0), 4)
    v[1] = Float.from_bits(SNAN)
    v[-1] = 9
    assert v.bits()[1] == SNAN and v.w == 9.0
    with pytest.raises(AttributeError):
        v.X = 1.0  # the fields are x, y, z, w: a misspelt one is an error, not a new attribute


@pytest.mark.parametrize("record", [
    Vec2.from_bits((SNAN, 0x80000000)),
    Vec3.from_bits((PAYLOAD_NAN, 1, 0x7F800000)),
    Vec4.from_bits((SNAN, PAYLOAD_NAN, 0x80000000, 0x00000001)),
    Quaternion.from_bits((SNAN, 2, 3, PAYLOAD_NAN)),
    Mat4.from_bits([SNAN, PAYLOAD_NAN] * 8),
], ids=lambda record: type(record).__name__)
def test_bits_survive_bytes_copies_and_pickles(record):
    kind = type(record)
    words = record.bits()
    assert kind.from_bytes(record.to_bytes()).bits() == words
    assert kind.from_bytes(bytes(record)).bits() == words
    assert copy.copy(record).bits() == words and copy.deepcopy(record).bits() == words
    assert pickle.loads(pickle.dumps(record)).bits() == words
    with pytest.raises(ValueError):
        kind.from_bytes(bytes(record)[:-1])
    with pytest.raises(ValueError):
        kind.from_bits(words + (0,))


def test_float():
    f = Float.from_bits(SNAN)
    assert f.bits() == SNAN
    assert pickle.loads(pickle.dumps(f)).bits() == SNAN
    assert float(Float(2.5)) == 2.5 and Float(0.1).bits() == 0x3DCCCCCD


@pytest.mark.parametrize("record, text", [
    (Vec3(1, 0.1, -0.0), "Vec3(1.0, 0.1, -0.0)"),
    (Vec2(1e20, 3.4028234663852886e38), "Vec2(1e+20, 3.4028235e+38)"),
    (Vec4(float("nan"), float("inf"), -float("inf"), 1e-45),
     "Vec4(float('nan'), float('inf'), float('-inf'), 1e-45)"),
    # Every other NaN by its bits, which a Python float would not keep.
    (Vec3.from_bits((SNAN, PAYLOAD_NAN, 0xFFC00000)),
     "Vec3(Float.from_bits(0x7F800001), Float.from_bits(0xFFC12345), Float.from_bits(0xFFC00000))"),
    (Mat4.from_bits([SNAN] + [0] * 14 + [0x7F800000]),
     "Mat4([[Float.from_bits(0x7F800001), 0.0, 0.0, 0.0], [0.0, 0.0, 0.0, 0.0], "
     "[0.0, 0.0, 0.0, 0.0], [0.0, 0.0, 0.0, float('inf')]])"),
    (Float.from_bits(PAYLOAD_NAN), "Float.from_bits(0xFFC12345)"),
    (Float(float("-inf")), "Float(float('-inf'))"),
    (Quaternion(0, 0.47942555, 0, 0.87758255), "Quaternion(0.0, 0.47942555, 0.0, 0.87758255)"),
    (Mat4.identity(), "Mat4([[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], "
                      "[0.0, 0.0, 1.0, 0.0], [0.0, 0.0, 0.0, 1.0]])"),
    (Float(1 / 3), "Float(0.33333334)"),
])
def test_repr_gives_the_bits_back(record, text):
    assert repr(record) == text
    namespace = {name: getattr(qvl, name) for name in ("Vec2", "Vec3", "Vec4", "Quaternion",
                                                       "Mat4", "Float")}
    assert bits(eval(text, namespace)) == bits(record)


# --- operators: each is one library call --------------------------------------------------------

A2, B2 = Vec2(1.5, -3.0), Vec2(0.1, 7.0)
A3, B3 = Vec3(1.5, -3.0, 0.1), Vec3(0.3, 2.5, -4.0)
A4, B4 = Vec4(1.5, -3.0, 0.1, 7.0), Vec4(0.3, 2.5, -4.0, 1e-3)
Q, R = Quaternion(0.1, -0.7, 0.3, 0.6), Quaternion(-0.2, 0.5, 0.9, -0.1)
M = Mat4([[1, 2, 3, 4], [0.5, -1, 7, 0.25], [3, 0.1, 2, -6], [9, 8, -7, 1]])
N = Mat4([[0.3, 1, -2, 5], [4, 0.7, 1, 0], [-1, 2, 0.2, 3], [6, -5, 4, 1]])
S = 3.0  # a division by 3 differs from a product by the rounded 1/3

OPERATORS = [
    ("Vec2 + Vec2", lambda: A2 + B2, raw.QVL_AddVec2, (A2, B2)),
    ("Vec2 - Vec2", lambda: A2 - B2, raw.QVL_SubtractVec2, (A2, B2)),
    ("Vec2 * Vec2", lambda: A2 * B2, raw.QVL_MultiplyVec2, (A2, B2)),
    ("Vec2 * float", lambda: A2 * S, raw.QVL_MultiplyVec2f, (A2, S)),
    ("float * Vec2", lambda: S * A2, raw.QVL_MultiplyVec2f, (A2, S)),
    ("Vec2 / Vec2", lambda: A2 / B2, raw.QVL_DivideVec2, (A2, B2)),
    ("Vec2 / float", lambda: A2 / S, raw.QVL_DivideVec2f, (A2, S)),
    ("Vec3 + Vec3", lambda: A3 + B3, raw.QVL_AddVec3, (A3, B3)),
    ("Vec3 - Vec3", lambda: A3 - B3, raw.QVL_SubtractVec3, (A3, B3)),
    ("Vec3 * Vec3", lambda: A3 * B3, raw.QVL_MultiplyVec3, (A3, B3)),
    ("Vec3 * float", lambda: A3 * S, raw.QVL_MultiplyVec3f, (A3, S)),
    ("float * Vec3", lambda: S * A3, raw.QVL_MultiplyVec3f, (A3, S)),
    ("Vec3 / Vec3", lambda: A3 / B3, raw.QVL_DivideVec3, (A3, B3)),
    ("Vec3 / float", lambda: A3 / S, raw.QVL_DivideVec3f, (A3, S)),
    ("Vec3 / Float", lambda: A3 / Float(S), raw.QVL_DivideVec3f, (A3, S)),
    ("Vec4 + Vec4", lambda: A4 + B4, raw.QVL_AddVec4, (A4, B4)),
    ("Vec4 - Vec4", lambda: A4 - B4, raw.QVL_SubtractVec4, (A4, B4)),
    ("Vec4 * Vec4", lambda: A4 * B4, raw.QVL_MultiplyVec4, (A4, B4)),
    ("Vec4 * int", lambda: A4 * 3, raw.QVL_MultiplyVec4f, (A4, S)),
    ("float * Vec4", lambda: S * A4, raw.QVL_MultiplyVec4f, (A4, S)),
    ("Vec4 / Vec4", lambda: A4 / B4, raw.QVL_DivideVec4, (A4, B4)),
    ("Vec4 / float", lambda: A4 / S, raw.QVL_DivideVec4f, (A4, S)),
    ("Quaternion + Quaternion", lambda: Q + R, raw.QVL_AddQuaternion, (Q, R)),
    ("Quaternion - Quaternion", lambda: Q - R, raw.QVL_SubtractQuaternion, (Q, R)),
    ("Quaternion * Quaternion", lambda: Q * R, raw.QVL_MultiplyQuaternion, (Q, R)),
    ("Quaternion * float", lambda: Q * S, raw.QVL_MultiplyQuaternionF, (Q, S)),
    ("float * Quaternion", lambda: S * Q, raw.QVL_MultiplyQuaternionF, (Q, S)),
    ("Quaternion / float", lambda: Q / S, raw.QVL_DivideQuaternionF, (Q, S)),
    ("Mat4 + Mat4", lambda: M + N, raw.QVL_AddMat4, (M, N)),
    ("Mat4 - Mat4", lambda: M - N, raw.QVL_SubtractMat4, (M, N)),
    ("Mat4 @ Mat4", lambda: M @ N, raw.QVL_MultiplyMat4, (M, N)),
    ("Mat4 @ Vec4", lambda: M @ A4, raw.QVL_MultiplyMat4ByVec4, (M, A4)),
    ("Mat4 * float", lambda: M * S, raw.QVL_MultiplyMat4f, (M, S)),
    ("float * Mat4", lambda: S * M, raw.QVL_MultiplyMat4f, (M, S)),
    ("Mat4 / float", lambda: M / S, raw.QVL_DivideMat4f, (M, S)),
]


@pytest.mark.parametrize("expression, function, arguments",
                         [entry[1:] for entry in OPERATORS], ids=[e[0] for e in OPERATORS])
def test_operator_is_one_library_call(expression, function, arguments):
    result, expected = expression(), function(*arguments)
    assert type(result) is type(expected)
    assert result.bits() == expected.bits()


def test_operand_order_reaches_the_library():
    # Left x Right applies Right first: translate after scale maps (1, 1, 1) to (3, 2, 2).
    model = qvl.translate(Vec3(1, 0, 0)) @ qvl.scale(Vec3(2, 2, 2))
    assert (model @ Vec4(1, 1, 1, 1)).bits() == Vec4(3, 2, 2, 1).bits()
    t = qvl.translate(Vec3(5, 6, 7))
    assert (t @ Vec4(1, 2, 3, 1)).bits() == Vec4(6, 8, 10, 1).bits()
    assert (t @ Vec4(1, 2, 3, 0)).bits() == Vec4(1, 2, 3, 0).bits()
    # The operands are not commutative, so the operators' order is seen.
    assert (M @ N).bits() != (N @ M).bits()
    assert (Q * R).bits() != (R * Q).bits()
    assert (A3 - B3).bits() != (B3 - A3).bits()


def test_operators_the_library_lacks_are_type_errors():
    for expression in (
        lambda: M * N,  # no element-wise matrix product
        lambda: A3 + A4,
        lambda: A3 * A4,
        lambda: A3 @ B3,
        lambda: Q @ R,
        lambda: Q / R,
        lambda: M @ A3,
        lambda: S / A3,  # no float over vector
        lambda: S - A3,
        lambda: A3 + S,
        lambda: abs(A3),
        lambda: M + 1.0,
    ):
        with pytest.raises(TypeError):
            expression()


@pytest.mark.parametrize("expression", [
    lambda: A3 * "2", lambda: "2" * A3, lambda: A2 * [1, 2], lambda: (1, 2) * A2,
    lambda: Q * "2", lambda: M * (1,), lambda: b"2" * M,
], ids=["Vec3*str", "str*Vec3", "Vec2*list", "tuple*Vec2", "Quaternion*str", "Mat4*tuple",
        "bytes*Mat4"])
def test_a_non_number_factor_names_the_operation(expression):
    # Not Python's fallback to repeating the sequence ("can't multiply sequence by non-int").
    with pytest.raises(TypeError, match=r"unsupported operand type\(s\) for \*"):
        expression()


@pytest.mark.parametrize("record", [
    Vec2.from_bits((0, 0x3F800000)),
    Vec3.from_bits((SNAN, PAYLOAD_NAN, 0x80000000)),
    Vec4.from_bits((0x7F800000, 0x00000001, 0x7FC00000, 0xBF800000)),
    Quaternion.from_bits((SNAN, 0, 0x80000001, 0x3DCCCCCD)),
    Mat4.from_bits([0, SNAN, PAYLOAD_NAN, 0xFF7FFFFF] * 4),
], ids=lambda record: type(record).__name__)
def test_unary_minus_flips_the_sign_bits(record):
    # No rounding: -0.0 from 0.0, a NaN keeps its payload (a signalling one stays signalling).
    negated = -record
    assert type(negated) is type(record) and negated is not record
    assert negated.bits() == tuple(word ^ 0x80000000 for word in record.bits())
    assert (-negated).bits() == record.bits()
    assert (+record).bits() == record.bits() and +record is not record
    assert (-Float.from_bits(SNAN)).bits() == SNAN | 0x80000000


def test_vector_equality_is_the_library_equality():
    for kind, function in ((Vec2, raw.QVL_EqualsVec2), (Vec3, raw.QVL_EqualsVec3),
                           (Vec4, raw.QVL_EqualsVec4)):
        size = ctypes.sizeof(kind) // 4
        plus, minus = kind(*[0.0] * size), kind(*[-0.0] * size)
        nan = kind(*[float("nan")] * size)
        one = kind(*[1.0] * size)
        assert (plus == minus) is True and (plus != minus) is False  # +0 equals -0
        assert (nan == nan) is False and (nan != nan) is True  # a NaN equals nothing
        assert (one == plus) is False
        for left, right in ((plus, minus), (nan, nan), (one, plus), (one, one)):
            assert (left == right) == (function(left, right) == 1)
    assert (Vec3() == Vec4()) is False and (Vec3() == (0, 0, 0)) is False
    with pytest.raises(TypeError):
        hash(Vec3())


def test_quaternion_and_matrix_have_no_equality():
    for left, right in ((Q, Q), (M, M)):
        with pytest.raises(TypeError, match="no .* equality"):
            left == right  # noqa: B015
        with pytest.raises(TypeError):
            left != right  # noqa: B015


METHODS = [
    ("Vec2.dot", lambda: A2.dot(B2), raw.QVL_DotVec2, (A2, B2)),
    ("Vec3.dot", lambda: A3.dot(B3), raw.QVL_DotVec3, (A3, B3)),
    ("Vec4.dot", lambda: A4.dot(B4), raw.QVL_DotVec4, (A4, B4)),
    ("Vec3.cross", lambda: A3.cross(B3), raw.QVL_Cross, (A3, B3)),
    ("Vec2.length_squared", lambda: A2.length_squared(), raw.QVL_LengthSquaredVec2, (A2,)),
    ("Vec3.length_squared", lambda: A3.length_squared(), raw.QVL_LengthSquaredVec3, (A3,)),
    ("Vec4.length_squared", lambda: A4.length_squared(), raw.QVL_LengthSquaredVec4, (A4,)),
    ("Vec2.length", lambda: A2.length(), raw.QVL_LengthVec2, (A2,)),
    ("Vec3.length", lambda: A3.length(), raw.QVL_LengthVec3, (A3,)),
    ("Vec4.length", lambda: A4.length(), raw.QVL_LengthVec4, (A4,)),
    ("Vec2.normalized", lambda: A2.normalized(), raw.QVL_NormalizeVec2, (A2,)),
    ("Vec3.normalized", lambda: A3.normalized(), raw.QVL_NormalizeVec3, (A3,)),
    ("Vec4.normalized", lambda: A4.normalized(), raw.QVL_NormalizeVec4, (A4,)),
    ("Quaternion.dot", lambda: Q.dot(R), raw.QVL_DotQuaternion, (Q, R)),
    ("Quaternion.inverse", lambda: Q.inverse(), raw.QVL_InverseQuaternion, (Q,)),
    ("Quaternion.normalized", lambda: Q.normalized(), raw.QVL_NormalizeQuaternion, (Q,)),
    ("Quaternion.nlerp", lambda: Q.nlerp(R, 0.3), raw.QVL_NLerp, (Q, 0.3, R)),
    ("Quaternion.slerp", lambda: Q.slerp(R, 0.3), raw.QVL_Slerp, (Q, 0.3, R)),
    ("Quaternion.slerp by keyword", lambda: Q.slerp(time=0.3, right=R), raw.QVL_Slerp,
     (Q, 0.3, R)),
    ("Quaternion.to_mat4", lambda: Q.to_mat4(), raw.QVL_QuaternionToMat4, (Q,)),
    ("Mat4.transposed", lambda: M.transposed(), raw.QVL_Transpose, (M,)),
]


@pytest.mark.parametrize("expression, function, arguments",
                         [entry[1:] for entry in METHODS], ids=[e[0] for e in METHODS])
def test_method_is_one_library_call(expression, function, arguments):
    result, expected = expression(), function(*arguments)
    assert type(result) is (float if type(expected) is Float else type(expected))
    assert bits(result) == bits(expected)

