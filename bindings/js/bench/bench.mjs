// The Node benchmark: the 15 operations of tools/bench.sh, QVL against gl-matrix in the same
// run (benchmark material: gl-matrix is a development dependency only).
//
//   node bench/bench.mjs [--repetitions N] [--smoke] [--markdown FILE] [--only NAME]
//
// Each side is called the way its users call it: one loop per operation and per side, written
// out below, with direct calls (no shared closure, no spread arguments), and gl-matrix's
// operands converted to its conventions before the timing (perspective's vertical field of view
// in radians, rotate's angle in radians), as a program that uses gl-matrix holds them.
//
// Single calls: the time per call over 1024 independent inputs, QVL's Into form (which
// allocates nothing, like gl-matrix's out argument) and its plain form (a new Float32Array per
// call) against gl-matrix, every record its own Float32Array. Array forms: one call over 10^5
// records packed in one Float32Array per parameter (one matrix for all points where the
// operation has one), against gl-matrix looping over views (subarray) of the same packed
// arrays, results written into views of a packed out. Each measurement is a warm loop timed for
// about 20 ms; the repetitions run the implementations by turns, and the figures are medians.
import { writeFileSync } from 'node:fs';
import { glMatrix, mat4, quat, vec3, vec4 } from 'gl-matrix';

import * as qvl from '../qvl.js';
import { OPERATIONS, operands, verticalFov } from './operations.js';

const options = { repetitions: 11, smoke: false, markdown: null, only: null };
for (let i = 2; i < process.argv.length; ++i) {
  const option = process.argv[i];
  if (option === '--repetitions') {
    options.repetitions = Number(process.argv[++i]);
  } else if (option === '--smoke') {
    options.smoke = true;
  } else if (option === '--markdown') {
    options.markdown = process.argv[++i];
  } else if (option === '--only') {
    options.only = process.argv[++i];
  } else {
    console.error('usage: node bench/bench.mjs [--repetitions N] [--smoke] [--markdown FILE] ' +
      '[--only NAME]');
    process.exit(2);
  }
}
const SINGLE = 1024;
const ARRAY = options.smoke ? 1000 : 100000;
const repetitions = options.smoke ? 1 : options.repetitions;
const targetMs = options.smoke ? 1 : 20;

await qvl.init();
glMatrix.setMatrixArrayType(Float32Array);

const DEGREE = Math.PI / 180;

// Per operation: the loops of QVL's Into form, of its plain form and of gl-matrix over o (the
// outs) and the operands a, b, c, d (arrays of records or of numbers, one per call), and for
// gl-matrix its operands converted from QVL's before the timing.
const LOOPS = {
  multiplyMat4: {
    into: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.multiplyMat4Into(o[i], a[i], b[i]);
      }
    },
    fresh: (a, b) => {
      let r;
      for (let i = 0; i < a.length; ++i) {
        r = qvl.multiplyMat4(a[i], b[i]);
      }
      return r;
    },
    glMatrix: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        mat4.multiply(o[i], a[i], b[i]);
      }
    },
  },
  multiplyMat4ByVec4: {
    into: (o, m, v) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.multiplyMat4ByVec4Into(o[i], m[i], v[i]);
      }
    },
    fresh: (m, v) => {
      let r;
      for (let i = 0; i < m.length; ++i) {
        r = qvl.multiplyMat4ByVec4(m[i], v[i]);
      }
      return r;
    },
    glMatrix: (o, m, v) => {
      for (let i = 0; i < o.length; ++i) {
        vec4.transformMat4(o[i], v[i], m[i]);
      }
    },
  },
  transpose: {
    into: (o, m) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.transposeInto(o[i], m[i]);
      }
    },
    fresh: (m) => {
      let r;
      for (let i = 0; i < m.length; ++i) {
        r = qvl.transpose(m[i]);
      }
      return r;
    },
    glMatrix: (o, m) => {
      for (let i = 0; i < o.length; ++i) {
        mat4.transpose(o[i], m[i]);
      }
    },
  },
  mat4d: {
    into: (o, d) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.mat4dInto(o[i], d[i]);
      }
    },
    fresh: (d) => {
      let r;
      for (let i = 0; i < d.length; ++i) {
        r = qvl.mat4d(d[i]);
      }
      return r;
    },
    glMatrix: (o, d) => {
      for (let i = 0; i < o.length; ++i) {
        const x = d[i];
        mat4.set(o[i], x, 0, 0, 0, 0, x, 0, 0, 0, 0, x, 0, 0, 0, 0, x);
      }
    },
  },
  addVec3: {
    into: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.addVec3Into(o[i], a[i], b[i]);
      }
    },
    fresh: (a, b) => {
      let r;
      for (let i = 0; i < a.length; ++i) {
        r = qvl.addVec3(a[i], b[i]);
      }
      return r;
    },
    glMatrix: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        vec3.add(o[i], a[i], b[i]);
      }
    },
  },
  dotVec3: {
    into: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        o[i][0] = qvl.dotVec3(a[i], b[i]);
      }
    },
    fresh: (a, b) => {
      let r;
      for (let i = 0; i < a.length; ++i) {
        r = qvl.dotVec3(a[i], b[i]);
      }
      return r;
    },
    glMatrix: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        o[i][0] = vec3.dot(a[i], b[i]);
      }
    },
  },
  cross: {
    into: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.crossInto(o[i], a[i], b[i]);
      }
    },
    fresh: (a, b) => {
      let r;
      for (let i = 0; i < a.length; ++i) {
        r = qvl.cross(a[i], b[i]);
      }
      return r;
    },
    glMatrix: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        vec3.cross(o[i], a[i], b[i]);
      }
    },
  },
  normalizeVec3: {
    into: (o, v) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.normalizeVec3Into(o[i], v[i]);
      }
    },
    fresh: (v) => {
      let r;
      for (let i = 0; i < v.length; ++i) {
        r = qvl.normalizeVec3(v[i]);
      }
      return r;
    },
    glMatrix: (o, v) => {
      for (let i = 0; i < o.length; ++i) {
        vec3.normalize(o[i], v[i]);
      }
    },
  },
  multiplyQuaternion: {
    into: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.multiplyQuaternionInto(o[i], a[i], b[i]);
      }
    },
    fresh: (a, b) => {
      let r;
      for (let i = 0; i < a.length; ++i) {
        r = qvl.multiplyQuaternion(a[i], b[i]);
      }
      return r;
    },
    glMatrix: (o, a, b) => {
      for (let i = 0; i < o.length; ++i) {
        quat.multiply(o[i], a[i], b[i]);
      }
    },
  },
  normalizeQuaternion: {
    into: (o, q) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.normalizeQuaternionInto(o[i], q[i]);
      }
    },
    fresh: (q) => {
      let r;
      for (let i = 0; i < q.length; ++i) {
        r = qvl.normalizeQuaternion(q[i]);
      }
      return r;
    },
    glMatrix: (o, q) => {
      for (let i = 0; i < o.length; ++i) {
        quat.normalize(o[i], q[i]);
      }
    },
  },
  slerp: {
    into: (o, a, b, t) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.slerpInto(o[i], a[i], b[i], t[i]);
      }
    },
    fresh: (a, b, t) => {
      let r;
      for (let i = 0; i < a.length; ++i) {
        r = qvl.slerp(a[i], b[i], t[i]);
      }
      return r;
    },
    glMatrix: (o, a, b, t) => {
      for (let i = 0; i < o.length; ++i) {
        quat.slerp(o[i], a[i], b[i], t[i]);
      }
    },
  },
  quaternionToMat4: {
    into: (o, q) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.quaternionToMat4Into(o[i], q[i]);
      }
    },
    fresh: (q) => {
      let r;
      for (let i = 0; i < q.length; ++i) {
        r = qvl.quaternionToMat4(q[i]);
      }
      return r;
    },
    glMatrix: (o, q) => {
      for (let i = 0; i < o.length; ++i) {
        mat4.fromQuat(o[i], q[i]);
      }
    },
  },
  lookAt: {
    into: (o, e, c, u) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.lookAtInto(o[i], e[i], c[i], u[i]);
      }
    },
    fresh: (e, c, u) => {
      let r;
      for (let i = 0; i < e.length; ++i) {
        r = qvl.lookAt(e[i], c[i], u[i]);
      }
      return r;
    },
    glMatrix: (o, e, c, u) => {
      for (let i = 0; i < o.length; ++i) {
        mat4.lookAt(o[i], e[i], c[i], u[i]);
      }
    },
  },
  perspective: {
    into: (o, f, a, n, z) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.perspectiveInto(o[i], f[i], a[i], n[i], z[i]);
      }
    },
    fresh: (f, a, n, z) => {
      let r;
      for (let i = 0; i < f.length; ++i) {
        r = qvl.perspective(f[i], a[i], n[i], z[i]);
      }
      return r;
    },
    glMatrix: (o, f, a, n, z) => {
      for (let i = 0; i < o.length; ++i) {
        mat4.perspective(o[i], f[i], a[i], n[i], z[i]);
      }
    },
    // QVL's horizontal field of view in degrees, gl-matrix's vertical one in radians.
    glOperands: ([fov, aspect, near, far]) =>
      [fov.map((f, i) => verticalFov(f, aspect[i])), aspect, near, far],
  },
  rotate: {
    into: (o, angle, axis) => {
      for (let i = 0; i < o.length; ++i) {
        qvl.rotateInto(o[i], angle[i], axis[i]);
      }
    },
    fresh: (angle, axis) => {
      let r;
      for (let i = 0; i < angle.length; ++i) {
        r = qvl.rotate(angle[i], axis[i]);
      }
      return r;
    },
    glMatrix: (o, angle, axis) => {
      for (let i = 0; i < o.length; ++i) {
        mat4.fromRotation(o[i], angle[i], axis[i]);
      }
    },
    glOperands: ([angle, axis]) => [angle.map((a) => a * DEGREE), axis],
  },
};

/** ns per item of pass(), which does items items per run, timed over about targetMs. */
function time(pass, items) {
  let runs = 1;
  for (;;) {
    const start = performance.now();
    for (let r = 0; r < runs; ++r) {
      pass();
    }
    const elapsed = performance.now() - start;
    if (elapsed >= targetMs || options.smoke) {
      return (elapsed * 1e6) / (runs * items);
    }
    runs = Math.max(runs * 2, Math.ceil((runs * targetMs * 1.2) / Math.max(elapsed, 0.01)));
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// A sink every pass writes into, so that no result is dead.
let sink = 0;

const last = (o) => o[o.length - 1][0];

function singlePasses([name, resultWords, kinds], seed) {
  const loops = LOOPS[name];
  const args = operands(kinds, SINGLE, seed).map((a) => a.single);
  const glArgs = loops.glOperands ? loops.glOperands(args) : args;
  const outs = Array.from({ length: SINGLE }, () => new Float32Array(resultWords));
  return {
    qvl: () => { loops.into(outs, ...args); sink += last(outs); },
    plain: () => {
      const r = loops.fresh(...args);
      sink += typeof r === 'number' ? r : r[0];
    },
    glMatrix: () => { loops.glMatrix(outs, ...glArgs); sink += last(outs); },
  };
}

function arrayPasses([name, resultWords, kinds], seed) {
  const loops = LOOPS[name];
  // The points' matrix is one for all: the common case of one transform and many points.
  const args = operands(kinds, ARRAY, seed).map((a, i) =>
    (name === 'multiplyMat4ByVec4' && i === 0 ? { ...a, packed: a.packed.slice(0, 16) } : a));
  const out = new Float32Array(ARRAY * resultWords);
  const form = qvl[`${name}Array`];
  const packed = args.map((a) => a.packed);
  // gl-matrix over views of the same packed arrays (numbers as they are), into views of out.
  const views = (a) => Array.from({ length: ARRAY }, (_, i) => (a.scalar ? a.packed[i]
    : a.packed.length === a.words ? a.packed : a.packed.subarray(i * a.words, (i + 1) * a.words)));
  const args0 = args.map(views);
  const glArgs = loops.glOperands ? loops.glOperands(args0) : args0;
  const outs = Array.from({ length: ARRAY }, (_, i) =>
    out.subarray(i * resultWords, (i + 1) * resultWords));
  return {
    qvl: () => { form(out, ...packed); sink += out[0]; },
    glMatrix: () => { loops.glMatrix(outs, ...glArgs); sink += out[0]; },
  };
}

const rows = [];
for (const [index, operation] of OPERATIONS.entries()) {
  if (options.only !== null && operation[0] !== options.only) {
    continue;
  }
  const single = singlePasses(operation, 100 + index);
  const array = arrayPasses(operation, 200 + index);
  const samples = { qvl: [], plain: [], glMatrix: [], arrayQvl: [], arrayGlMatrix: [],
    singleRatio: [], arrayRatio: [] };
  // Warm every pass up before timing, then take turns.
  for (const pass of [...Object.values(single), ...Object.values(array)]) {
    pass();
  }
  for (let r = 0; r < repetitions; ++r) {
    const order = r % 2 === 0 ? ['qvl', 'plain', 'glMatrix'] : ['glMatrix', 'plain', 'qvl'];
    const t = {};
    for (const which of order) {
      t[which] = time(single[which], SINGLE);
    }
    const arrayOrder = r % 2 === 0 ? ['qvl', 'glMatrix'] : ['glMatrix', 'qvl'];
    const a = {};
    for (const which of arrayOrder) {
      a[which] = time(array[which], ARRAY);
    }
    samples.qvl.push(t.qvl);
    samples.plain.push(t.plain);
    samples.glMatrix.push(t.glMatrix);
    samples.arrayQvl.push(a.qvl);
    samples.arrayGlMatrix.push(a.glMatrix);
    samples.singleRatio.push(t.qvl / t.glMatrix);
    samples.arrayRatio.push(a.qvl / a.glMatrix);
  }
  rows.push([operation[0], ...['qvl', 'plain', 'glMatrix', 'singleRatio', 'arrayQvl',
    'arrayGlMatrix', 'arrayRatio'].map((k) => median(samples[k]))]);
}

const header = ['Operation', 'QVL Into (ns)', 'QVL new (ns)', 'gl-matrix (ns)', 'Into / gl-matrix',
  `QVL array (ns/elem)`, `gl-matrix loop (ns/elem)`, 'array / gl-matrix'];
const lines = [`| ${header.join(' | ')} |`, `|${header.map((_, i) => (i ? '---:' : '---'))
  .join('|')}|`];
for (const [name, ...values] of rows) {
  const cells = values.map((v, i) => (i === 3 || i === 6 ? `${v.toFixed(2)}x` : v.toFixed(1)));
  lines.push(`| \`${name}\` | ${cells.join(' | ')} |`);
}
const table = lines.join('\n');
console.log(`Node ${process.version}, ${repetitions} repetitions, single calls over ${SINGLE} ` +
  `inputs, array forms over ${ARRAY} records (medians)`);
console.log(table);
if (options.markdown) {
  writeFileSync(options.markdown, `${table}\n`);
}
if (!Number.isFinite(sink)) {
  console.log('(sink)', sink);
}
