"""Points by one matrix, and slerps: qvl.np against numpy's own product and the per-record loop.

    python3 bindings/python/bench_numpy.py [--points N] [--loop-points M] [--repeats R]

from the repository's root after the release preset (or with QVL_LIBRARY set). Times, in the
same run and on the same data, 10^6 Vec4 points (by default) transformed by one Mat4:

- qvl.np.multiply_mat4_by_vec4(matrix, points, out=out): one call of the array library's
  QVLA_MultiplyMat4ByVec4, each result the bits of QVL_MultiplyMat4ByVec4; and the same into a
  new array;
- numpy's points @ M.T, M the matrix as numpy users write one ([row][column]): numpy's own
  product (its BLAS), which is not QVL's arithmetic (its sums come in another order, so its bits
  may differ) but is the speed a numpy user compares with;
- the per-record loop, qvl.multiply_mat4_by_vec4 on each point (one ctypes call each), on the
  first --loop-points points (all of them by default), its time scaled to the whole array;
- qvl.np.slerp(left, right, time, out=out) on as many unit quaternion pairs.

Each but the loop is the best of --repeats runs; the loop runs once. The qvl.np results are
checked against the per-record ones bit for bit. numpy's time depends on its BLAS: where
OPENBLAS_CORETYPE is set (as on some machines here), unset it to see a current numpy's speed.
"""

import argparse
import os
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import numpy  # noqa: E402

import qvl  # noqa: E402
import qvl.np  # noqa: E402


def best(function, repeats):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--points", type=int, default=1_000_000)
    parser.add_argument("--loop-points", type=int, default=None,
                        help="points for the per-record loop (default: all)")
    parser.add_argument("--repeats", type=int, default=7)
    options = parser.parse_args()
    count = options.points
    loop_count = min(options.loop_points or count, count)

    rng = numpy.random.default_rng(2027)
    points = rng.uniform(-10, 10, (count, 4)).astype(numpy.float32)
    points[:, 3] = 1
    matrix = qvl.perspective(70.0, 16 / 9, 0.1, 100.0) @ qvl.look_at(
        qvl.Vec3(3, 4, 12), qvl.Vec3(0, 0, 0), qvl.Vec3(0, 1, 0))
    rows = qvl.as_numpy(matrix).T.copy()  # [row][column]
    out = numpy.empty_like(points)

    qvl_np = best(lambda: qvl.np.multiply_mat4_by_vec4(matrix, points, out=out), options.repeats)
    qvl_np_new = best(lambda: qvl.np.multiply_mat4_by_vec4(matrix, points), options.repeats)
    numpy_product = best(lambda: points @ rows.T, options.repeats)
    left, right = (rng.standard_normal((count, 4)).astype(numpy.float32) for _ in range(2))
    left /= numpy.linalg.norm(left, axis=1, keepdims=True)
    right /= numpy.linalg.norm(right, axis=1, keepdims=True)
    times = rng.uniform(0, 1, count).astype(numpy.float32)
    turned = numpy.empty_like(left)
    slerp = best(lambda: qvl.np.slerp(left, right, times, out=turned), options.repeats)

    records = qvl.Vec4.from_numpy(points[:loop_count].copy())
    start = time.perf_counter()
    results = [qvl.multiply_mat4_by_vec4(matrix, p) for p in records]
    loop = (time.perf_counter() - start) * count / loop_count
    same = b"".join(bytes(r) for r in results) == out[:loop_count].tobytes()

    blas = os.environ.get("OPENBLAS_CORETYPE")
    print(f"{count} Vec4 points by one Mat4 (numpy {numpy.__version__}, Python "
          f"{sys.version.split()[0]}{', OPENBLAS_CORETYPE=' + blas if blas else ''})")
    print()
    print("| Way | Time | Per point | Against numpy's product |")
    print("|---|---:|---:|---:|")
    for name, seconds in (
        ("qvl.np.multiply_mat4_by_vec4(matrix, points, out=out)", qvl_np),
        ("qvl.np.multiply_mat4_by_vec4(matrix, points): a new array", qvl_np_new),
        ("numpy: points @ M.T", numpy_product),
        ("per-record loop: qvl.multiply_mat4_by_vec4(matrix, p)"
         + ("" if loop_count == count else f" ({loop_count} points, scaled)"), loop),
    ):
        print(f"| {name} | {seconds * 1e3:.1f} ms | {seconds / count * 1e9:.1f} ns | "
              f"{seconds / numpy_product:.2f}x |")
    print()
    print(f"| qvl.np.slerp(left, right, time, out=out), as many pairs | {slerp * 1e3:.1f} ms | "
          f"{slerp / count * 1e9:.1f} ns | |")
    print()
    print(f"qvl.np is {qvl_np / numpy_product:.2f}x numpy's time and {loop / qvl_np:.0f}x faster "
          f"than the per-record loop; its results are the per-record bits: {same}")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
