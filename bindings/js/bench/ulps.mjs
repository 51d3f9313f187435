// How far gl-matrix's results are from QVL's on the corpus inputs of the built-in math, for the
// 15 operations of the benchmark (the table of docs/migrating.md's gl-matrix section).
//
//   node bench/ulps.mjs [CORPUS]
//
// The corpus records QVL's result for every case; gl-matrix computes the same operation on the
// same arguments (in double, rounded when stored into its Float32Array). A case is compared
// when all its arguments and both results are finite (gl-matrix's fromRotation gives no
// result for an axis shorter than 1e-6); for slerp, also only when the two quaternions' dot
// product is not negative, where gl-matrix takes the shorter arc and QVL never does. The
// distance of a case is its largest difference over the result's components in units in the
// last place of the result's magnitude (the ulp of the largest component of either result), as
// the other sections of docs/migrating.md count them; from 2^24 ulps on, the two results have
// no bit of their magnitude in common (one is 0 where the other is not, from a cancellation,
// an underflow or an overflow in float that double does not meet). The corpus seeks out the edges (huge, tiny and subnormal
// values, cancellation), so the table gives apart the cases whose arguments are all moderate:
// every component 0 or of a magnitude from 2^-8 to 2^8.
import { readFileSync } from 'node:fs';
import * as glMatrix from 'gl-matrix';

import * as qvl from '../qvl.js';
import { caseArguments, readCorpus } from '../test/corpus.js';
import { OPERATIONS } from './operations.js';

const path = process.argv[2] ??
  new URL('../../../tests/conformance/corpus-builtin-math.bin', import.meta.url);
await qvl.init();
glMatrix.glMatrix.setMatrixArrayType(Float32Array);
const corpus = readCorpus(qvl.FUNCTIONS, new Uint8Array(readFileSync(path)));

/** The ulp of a float of magnitude m: 2^(exponent - 23), at least 2^-149. */
function ulp(m) {
  if (m < 2 ** -126) {
    return 2 ** -149;
  }
  let e = Math.floor(Math.log2(m));
  if (2 ** e > m) {
    e -= 1;
  } else if (2 ** (e + 1) <= m) {
    e += 1;
  }
  return 2 ** (e - 23);
}

function finite(value) {
  return typeof value === 'number' ? Number.isFinite(value)
    : Array.prototype.every.call(value, Number.isFinite);
}

function moderate(value) {
  const ok = (x) => x === 0 || (Math.abs(x) >= 2 ** -8 && Math.abs(x) <= 2 ** 8);
  return typeof value === 'number' ? ok(value) : Array.prototype.every.call(value, ok);
}

function summary(distances, same) {
  distances.sort((a, b) => a - b);
  if (distances.length === 0) {
    return '0 | - | - | -';
  }
  const share = (n) => `${((100 * n) / distances.length).toFixed(1)} %`;
  const largest = distances[distances.length - 1];
  return `${distances.length} | ${share(same)} | ${share(distances.filter((d) => d <= 4).length)}` +
    ` | ${largest >= 2 ** 24 ? '&ge; 2^24' : largest}`;
}

const lines = [
  '| Operation | gl-matrix | Moderate: cases | Same bits | Within 4 ulps | Largest | ' +
  'All finite: cases | Same bits | Within 4 ulps | Largest |',
  '|---|---|---:|---:|---:|---:|---:|---:|---:|---:|'];
const GL_NAMES = {
  multiplyMat4: 'mat4.multiply', multiplyMat4ByVec4: 'vec4.transformMat4',
  transpose: 'mat4.transpose', mat4d: 'mat4.set', addVec3: 'vec3.add', dotVec3: 'vec3.dot',
  cross: 'vec3.cross', normalizeVec3: 'vec3.normalize', multiplyQuaternion: 'quat.multiply',
  normalizeQuaternion: 'quat.normalize', slerp: 'quat.slerp', quaternionToMat4: 'mat4.fromQuat',
  lookAt: 'mat4.lookAt', perspective: 'mat4.perspective', rotate: 'mat4.fromRotation',
};
for (const [name, resultWords, , , viaGlMatrix] of OPERATIONS) {
  const fn = corpus.find((f) => f.entry[1] === name);
  const order = fn.entry[4];
  const all = { distances: [], same: 0 };
  const moderateOnly = { distances: [], same: 0 };
  const out = new Float32Array(resultWords);
  const outBits = new Uint32Array(out.buffer);
  for (let c = 0; c < fn.count; ++c) {
    const args = order.map((p) => caseArguments(fn, c)[p]);
    const expected = fn.results.subarray(c * resultWords, (c + 1) * resultWords);
    const expectedFloats = new Float32Array(expected.slice().buffer);
    if (!args.every(finite) || !finite(expectedFloats)) {
      continue;
    }
    if (name === 'slerp' && glMatrix.quat.dot(args[0], args[1]) < 0) {
      continue;
    }
    out.fill(NaN);
    viaGlMatrix(glMatrix, out, ...args);
    if (!finite(out)) {
      continue;
    }
    let identical = true;
    let difference = 0;
    let magnitude = 0;
    for (let i = 0; i < resultWords; ++i) {
      identical = identical && outBits[i] === expected[i];
      difference = Math.max(difference, Math.abs(out[i] - expectedFloats[i]));
      magnitude = Math.max(magnitude, Math.abs(expectedFloats[i]), Math.abs(out[i]));
    }
    const largest = Math.ceil(difference / ulp(magnitude));
    for (const group of args.every(moderate) ? [all, moderateOnly] : [all]) {
      group.same += identical ? 1 : 0;
      group.distances.push(largest);
    }
  }
  lines.push(`| \`${name}\` | \`${GL_NAMES[name]}\` | ` +
    `${summary(moderateOnly.distances, moderateOnly.same)} | ${summary(all.distances, all.same)} |`);
}
console.log(lines.join('\n'));
