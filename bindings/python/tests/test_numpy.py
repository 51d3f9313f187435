"""Arrays of records shared with numpy without copying."""

import ctypes
import os
import pathlib
import subprocess
import sys
import warnings

import pytest

import qvl
from qvl import Float, Mat4, Quaternion, Vec2, Vec3, Vec4, raw

try:
    import numpy
except ImportError:
    numpy = None

pytestmark = pytest.mark.skipif(numpy is None, reason="numpy is not installed")

SNAN = 0x7F800001


def test_records_seen_from_numpy():
    points = Vec3.array([Vec3(1, 2, 3), Vec3(4, 5, 6)])
    view = qvl.as_numpy(points)
    assert view.dtype == numpy.float32 and view.shape == (2, 3)
    assert view.tolist() == [[1, 2, 3], [4, 5, 6]]
    view[1, 2] = 9  # the same memory, both ways
    assert points[1].z == 9.0
    points[0] = Vec3(7, 8, 9)
    assert view[0].tolist() == [7, 8, 9]
    single = Vec4(1, 2, 3, 4)
    assert qvl.as_numpy(single).shape == (4,)
    assert numpy.shares_memory(qvl.as_numpy(single), qvl.as_numpy(single))
    # A matrix is indexed [column][row], as stored: the translation is row 3 of the view.
    assert qvl.as_numpy(qvl.translate(Vec3(5, 6, 7)))[3].tolist() == [5, 6, 7, 1]
    assert qvl.as_numpy(Mat4.array(3)).shape == (3, 4, 4)
    with pytest.raises(TypeError):
        qvl.as_numpy([Vec3()])


def test_asarray_of_a_record_is_a_plain_view():
    with warnings.catch_warnings():
        # pytest imported qvl under filters of its own, and dropped the one qvl sets (below).
        warnings.filterwarnings("ignore", "A builtin ctypes object", RuntimeWarning)
        v = Vec3(1, 2, 3)
        view = numpy.asarray(v)
        assert view.dtype == numpy.float32 and view.shape == (3,)
        view[2] = 9  # the record's memory
        assert v.z == 9.0
        m = numpy.asarray(qvl.translate(Vec3(5, 6, 7)))
        assert m.shape == (4, 4) and m[3].tolist() == [5, 6, 7, 1]  # [column][row]
        assert numpy.array([Vec4(1, 2, 3, 4), Vec4()]).shape == (2, 4)
        assert numpy.asarray(Quaternion(0, 0, 0, 1)).tolist() == [0, 0, 0, 1]
        points = Vec3.array(5)
        assert numpy.asarray(points).shape == (5, 3)
        assert numpy.shares_memory(numpy.asarray(points), qvl.as_numpy(points))
        data = numpy.zeros((2, 4, 4), numpy.float32)
        assert numpy.shares_memory(numpy.asarray(Mat4.from_numpy(data)), data)
        assert numpy.asarray(v, dtype=numpy.float64).dtype == numpy.float64
    # The records keep their size and alignment, and the library's results their bits.
    assert [ctypes.sizeof(t) for t in (Vec2, Vec3, Vec4, Quaternion, Mat4)] == [8, 12, 16, 16, 64]
    assert {ctypes.alignment(t) for t in (Vec2, Vec3, Vec4, Quaternion, Mat4)} == {4}


def test_asarray_of_a_record_warns_of_nothing():
    # numpy warns that it guesses a packed ctypes structure's dtype; qvl silences that warning,
    # whose guess is the records' own dtype, in an ordinary program even under -W error.
    code = ("import numpy, qvl\n"
            "print(numpy.asarray(qvl.Vec3(1, 2, 3)).shape, numpy.asarray(qvl.Mat4.array(2)).shape)")
    package = str(pathlib.Path(__file__).resolve().parent.parent)
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join(
        [package] + [p for p in os.environ.get("PYTHONPATH", "").split(os.pathsep) if p]))
    result = subprocess.run([sys.executable, "-W", "error", "-c", code], capture_output=True,
                            text=True, env=environment)
    assert result.returncode == 0 and not result.stderr, result.stderr
    assert result.stdout == "(3,) (2, 4, 4)\n"


def test_numpy_arrays_seen_as_records():
    data = numpy.arange(12, dtype=numpy.float32).reshape(4, 3)
    points = Vec3.from_numpy(data)
    assert isinstance(points, ctypes.Array) and len(points) == 4
    assert points[1].bits() == Vec3(3, 4, 5).bits()
    points[2] = Vec3(-1, -2, -3)  # written into the numpy array
    assert data[2].tolist() == [-1, -2, -3]
    data.view(numpy.uint32)[3, 0] = SNAN  # bits pass through unchanged
    assert points[3].bits()[0] == SNAN
    one = Vec3.from_numpy(data[0])
    one.x = 42
    assert data[0, 0] == 42
    matrices = Mat4.from_numpy(numpy.zeros((2, 4, 4), numpy.float32))
    assert len(matrices) == 2 and type(matrices[0]) is Mat4
    assert type(Mat4.from_numpy(numpy.eye(4, dtype=numpy.float32))) is Mat4


def test_unsuitable_arrays_are_refused():
    good = numpy.zeros((4, 3), numpy.float32)
    with pytest.raises(TypeError, match="float32"):
        Vec3.from_numpy(good.astype(numpy.float64))
    with pytest.raises(TypeError):
        Vec3.from_numpy([[0, 0, 0]])
    for array in (good.reshape(3, 4), good.reshape(12), numpy.zeros((4, 4, 3), numpy.float32)):
        with pytest.raises(ValueError, match="shape"):
            Vec3.from_numpy(array)
    with pytest.raises(ValueError, match="contiguous"):
        Vec3.from_numpy(numpy.zeros((4, 6), numpy.float32)[:, ::2])
    frozen = good.copy()
    frozen.flags.writeable = False
    with pytest.raises(ValueError, match="writable"):
        Vec3.from_numpy(frozen)


def test_transforming_an_array_of_points():
    rng = numpy.random.default_rng(7)
    points = rng.standard_normal((50, 4)).astype(numpy.float32)
    points[:, 3] = 1
    out = numpy.empty_like(points)
    mvp = qvl.perspective(60.0, 1.5, 0.1, 100.0) @ qvl.look_at(
        Vec3(1, 2, 5), Vec3(0, 0, 0), Vec3(0, 1, 0))
    sources, targets = Vec4.from_numpy(points), Vec4.from_numpy(out)
    for index, point in enumerate(sources):
        targets[index] = mvp @ point
    for index in range(len(points)):
        expected = raw.QVL_MultiplyMat4ByVec4(mvp, Vec4.from_bytes(points[index].tobytes()))
        assert out[index].tobytes() == bytes(expected)


def test_numpy_scalars_are_floats_to_the_operators():
    v = Vec3(1, 2, 3)
    expected = raw.QVL_MultiplyVec3f(v, 2.5).bits()
    assert (v * numpy.float32(2.5)).bits() == expected
    assert (numpy.float32(2.5) * v).bits() == expected  # numpy defers to the record
    assert (numpy.float64(2.5) * qvl.Mat4.identity()).bits() == (
        raw.QVL_MultiplyMat4f(qvl.Mat4.identity(), Float(2.5)).bits())
