// The Node benchmark: the 15 operations of tools/bench.sh, QVL against gl-matrix in the same
// run (benchmark material: gl-matrix is a development dependency only).
//
//   node bench/bench.mjs [--repetitions N] [--smoke] [--markdown FILE]
//
// Single calls: the time per call over 1024 independent inputs, QVL's Into form (which
// allocates nothing, like gl-matrix's out argument) and its plain form (a new Float32Array per
// call) against gl-matrix. Array forms: one call over 10^5 records (one matrix for all points
// where the operation has one), against gl-matrix looping over the same records, each its own
// Float32Array as gl-matrix programs hold them. Each measurement is a warm loop timed for about
// 20 ms; the repetitions run the implementations by turns, and the figures are medians.
import { writeFileSync } from 'node:fs';
import * as glMatrix from 'gl-matrix';

import * as qvl from '../qvl.js';
import { OPERATIONS, operands } from './operations.js';

const options = { repetitions: 11, smoke: false, markdown: null };
for (let i = 2; i < process.argv.length; ++i) {
  const option = process.argv[i];
  if (option === '--repetitions') {
    options.repetitions = Number(process.argv[++i]);
  } else if (option === '--smoke') {
    options.smoke = true;
  } else if (option === '--markdown') {
    options.markdown = process.argv[++i];
  } else {
    console.error('usage: node bench/bench.mjs [--repetitions N] [--smoke] [--markdown FILE]');
    process.exit(2);
  }
}
const SINGLE = 1024;
const ARRAY = options.smoke ? 1000 : 100000;
const repetitions = options.smoke ? 1 : options.repetitions;
const targetMs = options.smoke ? 1 : 20;

await qvl.init();
glMatrix.glMatrix.setMatrixArrayType(Float32Array);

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

function singlePasses([name, resultWords, kinds, viaQvl, viaGlMatrix], seed) {
  const args = operands(kinds, SINGLE, seed);
  const outs = Array.from({ length: SINGLE }, () => new Float32Array(resultWords));
  const column = (i) => args.map((a) => a.single[i]);
  const calls = Array.from({ length: SINGLE }, (_, i) => column(i));
  const plain = qvl[name];
  const qvlPass = () => {
    for (let i = 0; i < SINGLE; ++i) {
      viaQvl(qvl, outs[i], ...calls[i]);
    }
    sink += outs[SINGLE - 1][0];
  };
  const plainPass = () => {
    let last;
    for (let i = 0; i < SINGLE; ++i) {
      last = plain(...calls[i]);
    }
    sink += typeof last === 'number' ? last : last[0];
  };
  const glPass = () => {
    for (let i = 0; i < SINGLE; ++i) {
      viaGlMatrix(glMatrix, outs[i], ...calls[i]);
    }
    sink += outs[SINGLE - 1][0];
  };
  return { qvl: qvlPass, plain: plainPass, glMatrix: glPass };
}

function arrayPasses([name, resultWords, kinds, , viaGlMatrix], seed) {
  // The points' matrix is one for all: the common case of one transform and many points.
  const args = operands(kinds, ARRAY, seed).map((a, i) =>
    (name === 'multiplyMat4ByVec4' && i === 0 ? { ...a, packed: a.packed.slice(0, 16),
      single: a.single.map(() => a.single[0]) } : a));
  const out = new Float32Array(ARRAY * resultWords);
  const outs = Array.from({ length: ARRAY }, (_, i) =>
    out.subarray(i * resultWords, (i + 1) * resultWords));
  const form = qvl[`${name}Array`];
  const packed = args.map((a) => a.packed);
  const calls = Array.from({ length: ARRAY }, (_, i) => args.map((a) => a.single[i]));
  const qvlPass = () => {
    form(out, ...packed);
    sink += out[0];
  };
  const glPass = () => {
    for (let i = 0; i < ARRAY; ++i) {
      viaGlMatrix(glMatrix, outs[i], ...calls[i]);
    }
    sink += out[0];
  };
  return { qvl: qvlPass, glMatrix: glPass };
}

const rows = [];
for (const [index, operation] of OPERATIONS.entries()) {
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
