// The 15 operations of tools/bench.sh, each as QVL and as gl-matrix do it, for the benchmark
// (bench.mjs) and the agreement table (ulps.mjs). Benchmark material only: nothing here is
// part of the package.
//
// Each operation: its QVL name, the words of its result, its operands (kinds of the input
// generator, in QVL's order of the JavaScript call), and two ways to compute it, which the
// agreement table calls:
//   qvl(q, out, ...args)   QVL's Into form
//   glm(g, out, ...args)   gl-matrix on the same operands (converted where the conventions
//                          differ: degrees, the horizontal field of view)
// The benchmark times neither: a closure shared by every operation, called with spread
// arguments, is not how either library is called, so bench.mjs writes its loops out per
// operation, with gl-matrix's operands converted before the timing.

const DEGREE = Math.PI / 180;

export const OPERATIONS = [
  ['multiplyMat4', 16, ['mat4', 'mat4'],
    (q, o, a, b) => q.multiplyMat4Into(o, a, b), (g, o, a, b) => g.mat4.multiply(o, a, b)],
  ['multiplyMat4ByVec4', 4, ['mat4', 'vec4'],
    (q, o, m, v) => q.multiplyMat4ByVec4Into(o, m, v),
    (g, o, m, v) => g.vec4.transformMat4(o, v, m)],
  ['transpose', 16, ['mat4'],
    (q, o, m) => q.transposeInto(o, m), (g, o, m) => g.mat4.transpose(o, m)],
  ['mat4d', 16, ['scalar'],
    (q, o, d) => q.mat4dInto(o, d),
    (g, o, d) => g.mat4.set(o, d, 0, 0, 0, 0, d, 0, 0, 0, 0, d, 0, 0, 0, 0, d)],
  ['addVec3', 3, ['vec3', 'vec3'],
    (q, o, a, b) => q.addVec3Into(o, a, b), (g, o, a, b) => g.vec3.add(o, a, b)],
  ['dotVec3', 1, ['vec3', 'vec3'],
    (q, o, a, b) => { o[0] = q.dotVec3(a, b); }, (g, o, a, b) => { o[0] = g.vec3.dot(a, b); }],
  ['cross', 3, ['vec3', 'vec3'],
    (q, o, a, b) => q.crossInto(o, a, b), (g, o, a, b) => g.vec3.cross(o, a, b)],
  ['normalizeVec3', 3, ['vec3'],
    (q, o, v) => q.normalizeVec3Into(o, v), (g, o, v) => g.vec3.normalize(o, v)],
  ['multiplyQuaternion', 4, ['quat', 'quat'],
    (q, o, a, b) => q.multiplyQuaternionInto(o, a, b), (g, o, a, b) => g.quat.multiply(o, a, b)],
  ['normalizeQuaternion', 4, ['quat'],
    (q, o, a) => q.normalizeQuaternionInto(o, a), (g, o, a) => g.quat.normalize(o, a)],
  ['slerp', 4, ['quat', 'quat', 'time'],
    (q, o, a, b, t) => q.slerpInto(o, a, b, t), (g, o, a, b, t) => g.quat.slerp(o, a, b, t)],
  ['quaternionToMat4', 16, ['quat'],
    (q, o, a) => q.quaternionToMat4Into(o, a), (g, o, a) => g.mat4.fromQuat(o, a)],
  ['lookAt', 16, ['eye', 'vec3', 'up'],
    (q, o, e, c, u) => q.lookAtInto(o, e, c, u), (g, o, e, c, u) => g.mat4.lookAt(o, e, c, u)],
  ['perspective', 16, ['fov', 'aspect', 'near', 'far'],
    (q, o, fov, aspect, near, far) => q.perspectiveInto(o, fov, aspect, near, far),
    (g, o, fov, aspect, near, far) => g.mat4.perspective(o, verticalFov(fov, aspect), aspect,
      near, far)],
  ['rotate', 16, ['degrees', 'axis'],
    (q, o, angle, axis) => q.rotateInto(o, angle, axis),
    (g, o, angle, axis) => g.mat4.fromRotation(o, angle * DEGREE, axis)],
];

/** gl-matrix's vertical field of view, in radians, for QVL's horizontal one in degrees: QVL's
 *  scales are gl-matrix's times the aspect ratio. */
export function verticalFov(fov, aspect) {
  return 2 * Math.atan(Math.tan(fov * DEGREE / 2) / aspect);
}

// Realistic operands from a fixed-seed generator: rotation-and-translation matrices, unit
// quaternions, moderate vectors, frusta and views away from degeneracy.
export function generator(seed) {
  let state = seed >>> 0;
  const random = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
  const between = (lo, hi) => lo + (hi - lo) * random();
  const unit = () => {
    const v = [between(-1, 1), between(-1, 1), between(-1, 1), between(-1, 1)];
    const n = Math.hypot(...v);
    return v.map((x) => x / n);
  };
  const rotation = () => {
    const [x, y, z, w] = unit();
    return [1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0,
      2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0,
      2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0,
      between(-10, 10), between(-10, 10), between(-10, 10), 1];
  };
  const kinds = {
    mat4: rotation,
    vec4: () => [between(-10, 10), between(-10, 10), between(-10, 10), 1],
    vec3: () => [between(-10, 10), between(-10, 10), between(-10, 10)],
    eye: () => [between(5, 20), between(-5, 5), between(5, 20)],
    up: () => [0, 1, 0],
    axis: () => unit().slice(0, 3),
    quat: unit,
    scalar: () => between(0.5, 2),
    time: () => random(),
    fov: () => between(30, 120),
    aspect: () => between(0.5, 2.5),
    near: () => between(0.01, 1),
    far: () => between(10, 1000),
    degrees: () => between(-180, 180),
  };
  return (kind) => kinds[kind]();
}

/** count operands of each kind, both as one Float32Array per operand (single calls) and
 *  packed into one Float32Array per parameter (array forms); scalars as numbers and packed. */
export function operands(kinds, count, seed) {
  const next = generator(seed);
  return kinds.map((kind) => {
    const values = Array.from({ length: count }, () => next(kind));
    const scalar = typeof values[0] === 'number';
    const words = scalar ? 1 : values[0].length;
    const packed = new Float32Array(count * words);
    values.forEach((v, i) => packed.set(scalar ? [v] : v, i * words));
    const single = scalar ? Array.from(packed)
      : values.map((_, i) => packed.slice(i * words, (i + 1) * words));
    return { single, packed, words, scalar };
  });
}
