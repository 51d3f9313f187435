// The JavaScript functions: loading, the module's exports, argument orders, the Into and Array
// forms against single calls, bits that must survive, and refused arguments. The arithmetic
// itself is the corpus replay's (corpus.test.js).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import * as qvl from '../qvl.js';

const bits = (record) => Array.from(new Uint32Array(record.buffer, record.byteOffset,
  record.length));
const floatBits = (x) => new Uint32Array(Float32Array.of(x).buffer)[0];

test('a call before init() says to await it', () => {
  assert.throws(() => qvl.vec3(1, 2, 3), /await qvl\.init\(\)/);
  assert.throws(() => qvl.sinF(1), /await qvl\.init\(\)/);
});

test('init() gives the same promise each time, and the functions are then synchronous',
  async () => {
    const first = qvl.init();
    assert.equal(qvl.init(), first);
    await first;
    await qvl.init();
    assert.deepEqual(bits(qvl.vec3(1, 2, 3)), [0x3f800000, 0x40000000, 0x40400000]);
  });

test('the module: no imports, the 84 functions under their C names, every form in qvl.js, ' +
  'qvl.wasm within 100 KB', () => {
  const bytes = readFileSync(new URL('../qvl.wasm', import.meta.url));
  assert.ok(bytes.length <= 100 * 1024, `qvl.wasm is ${bytes.length} bytes`);
  const module = new WebAssembly.Module(bytes);
  assert.deepEqual(WebAssembly.Module.imports(module), []);
  const exported = WebAssembly.Module.exports(module).map((e) => e.name);
  const listed = readFileSync(new URL('../../../tests/abi/exports.txt', import.meta.url), 'utf8')
    .split('\n').filter((line) => line.startsWith('QVL_'));
  assert.deepEqual(exported.filter((name) => name.startsWith('QVL_')).sort(), [...listed].sort());
  assert.deepEqual(qvl.FUNCTIONS.map((entry) => entry[0]), listed);
  for (const [cName, name, result, parameters] of qvl.FUNCTIONS) {
    assert.equal(typeof qvl[name], 'function', name);
    assert.equal(typeof qvl[`${name}Into`], result.startsWith('Qvl') && result !== 'QvlBool'
      ? 'function' : 'undefined', `${name}Into`);
    assert.equal(typeof qvl[`${name}Array`], parameters.length > 0 ? 'function' : 'undefined',
      `${name}Array`);
    if (parameters.length > 0) {
      assert.ok(exported.includes(`qvl_array_${cName}`), `qvl_array_${cName}`);
    }
  }
});

test('the orders of the other bindings: lerp(a, b, t), clamp(value, lo, hi), ' +
  'slerp(a, b, t) and nlerp(a, b, t)', () => {
  assert.equal(qvl.lerp(1, 10, 0.25), 3.25);
  assert.equal(qvl.clamp(5, 0, 1), 1);
  assert.equal(qvl.clamp(-3, -1, 2), -1);
  assert.equal(qvl.clamp(0.5, -1, 2), 0.5);
  const identity = Float32Array.of(0, 0, 0, 1);
  const turn = Float32Array.of(0, 0.6, 0, 0.8);
  for (const interpolate of [qvl.slerp, qvl.nlerp]) {
    assert.deepEqual(bits(interpolate(identity, turn, 0)), bits(identity));
    assert.deepEqual(bits(interpolate(identity, turn, 1)), bits(turn));
  }
  assert.equal(qvl.power(2, 10), 1024);
  assert.deepEqual(Array.from(qvl.vec4v([1, 2, 3], 4)), [1, 2, 3, 4]);
  assert.deepEqual(Array.from(qvl.quaternionFromAxisAngle([0, 0, 1], 0)), [0, 0, 0, 1]);
});

test('records in every accepted form give the same bits: Float32Array, a view into a larger ' +
  'one, Uint32Array of bits, array of numbers', () => {
  const backing = new Float32Array([9, 0.1, 0.2, 0.3, 9]);
  const forms = [Float32Array.of(0.1, 0.2, 0.3), backing.subarray(1, 4),
    new Uint32Array(Float32Array.of(0.1, 0.2, 0.3).buffer), [0.1, 0.2, 0.3]];
  const expected = bits(qvl.normalizeVec3(forms[0]));
  for (const form of forms) {
    assert.deepEqual(bits(qvl.normalizeVec3(form)), expected, form.constructor.name);
  }
});

test('copies keep their exact bits: signalling NaNs and -0 in records and through the ' +
  'array forms', () => {
  const payloads = [0x7f800001, 0xffa00005, 0x80000000, 0x7fc12345];
  const record = new Uint32Array(payloads.slice(0, 3));
  assert.deepEqual(bits(qvl.vec4v(record, 1)), [...payloads.slice(0, 3), 0x3f800000]);
  assert.deepEqual(bits(qvl.vec4v(new Float32Array(record.buffer), 1)).slice(0, 3),
    payloads.slice(0, 3));
  const out = new Uint32Array(4);
  assert.deepEqual(Array.from(qvl.quaternionV4Into(out, Uint32Array.from(payloads))), payloads);
  const floats = new Float32Array(4);
  qvl.quaternionV4Into(floats, new Float32Array(Uint32Array.from(payloads).buffer));
  assert.deepEqual(bits(floats), payloads);
  const matrix = new Uint32Array(16).fill(0x7f800001);
  assert.deepEqual(bits(qvl.transpose(matrix)), Array.from(matrix));
  // The floats of an array form travel as words too, unlike a number.
  const xs = Uint32Array.from(payloads);
  const vectors = qvl.vec2Array(new Uint32Array(8), xs, Uint32Array.of(0xff800001));
  assert.deepEqual(Array.from(vectors), payloads.flatMap((x) => [x, 0xff800001]));
});

test('fInto writes into out and returns it; a new record each time from f', () => {
  const backing = new Float32Array(20).fill(7);
  const out = backing.subarray(2, 18);
  assert.equal(qvl.rotateInto(out, 30, [0, 0, 1]), out);
  assert.deepEqual(bits(out), bits(qvl.rotate(30, [0, 0, 1])));
  assert.deepEqual([backing[0], backing[1], backing[18], backing[19]], [7, 7, 7, 7]);
  const a = qvl.translate([1, 2, 3]);
  const b = qvl.translate([1, 2, 3]);
  assert.notEqual(a.buffer, b.buffer);
  assert.equal(a.length, 16);
});

// Each array form against N single calls: one record for all elements, N records, floats as
// numbers and as arrays, truth values, integers, and more elements than one chunk.
const N = 37;
function records(words, n, seed) {
  const out = new Float32Array(words * n);
  for (let i = 0; i < out.length; ++i) {
    out[i] = Math.sin(seed * 7.1 + i * 1.37) * (1 + (i % 5));
  }
  return out;
}
const rows = [
  ['multiplyMat4ByVec4', 4, [records(16, 1, 1), records(4, N, 2)]],
  ['multiplyMat4ByVec4', 4, [records(16, N, 3), records(4, N, 4)]],
  ['multiplyMat4ByVec4', 4, [records(16, N, 3), records(4, 1, 4)]],
  ['normalizeVec3', 3, [records(3, N, 5)]],
  ['multiplyMat4', 16, [records(16, N, 6), records(16, 1, 7)]],
  ['slerp', 4, [records(4, N, 8), records(4, N, 9), 0.25]],
  ['nlerp', 4, [records(4, 1, 10), records(4, N, 11), records(1, N, 12)]],
  ['lerp', 1, [records(1, N, 13), 10, records(1, N, 14)]],
  ['cross', 3, [records(3, N, 15), records(3, N, 16)]],
  ['power', 1, [records(1, N, 17), Int32Array.from({ length: N }, (_, i) => i - 9)]],
  ['vec3i', 3, [Int32Array.from({ length: N }, (_, i) => i * 1000003), 2, -3]],
  ['rotate', 16, [records(1, N, 18), Float32Array.of(0, 0, 1)]],
];

function element(arg, n, words) {
  if (typeof arg === 'number') {
    return arg;
  }
  const per = arg.length === words ? 0 : words;
  const one = arg.subarray(n * per, n * per + words);
  return words === 1 ? one[0] : one;
}

test('array forms give the bits of one single call per element', () => {
  for (const [name, resultWords, args] of rows) {
    const entry = qvl.FUNCTIONS.find((e) => e[1] === name);
    const order = entry[4];
    const words = order.map((p) => ({ float: 1, int32_t: 1, QvlVec3: 3, QvlVec4: 4,
      QvlQuaternion: 4, QvlMat4: 16 })[entry[3][p][0]]);
    const out = new Float32Array(N * resultWords);
    assert.equal(qvl[`${name}Array`](out, ...args), out);
    for (let n = 0; n < N; ++n) {
      const single = qvl[name](...args.map((arg, i) => element(arg, n, words[i])));
      const expected = typeof single === 'number' ? [floatBits(single)] : bits(single);
      assert.deepEqual(bits(out.subarray(n * resultWords, (n + 1) * resultWords)), expected,
        `${name}Array element ${n}`);
    }
  }
});

test('array forms: truth values, in place, and more elements than a chunk', () => {
  const a = records(4, N, 20);
  const b = a.slice();
  b[4 * 5 + 2] = 0.5;
  const equal = qvl.equalsVec4Array(new Uint8Array(N), a, b);
  assert.deepEqual(Array.from(equal), Array.from({ length: N }, (_, i) => (i === 5 ? 0 : 1)));

  const vectors = records(3, N, 21);
  const normalized = qvl.normalizeVec3Array(new Float32Array(3 * N), vectors);
  assert.deepEqual(bits(qvl.normalizeVec3Array(vectors, vectors)), bits(normalized));

  const many = 100000;
  const points = records(4, many, 22);
  const matrix = qvl.multiplyMat4(qvl.perspective(60, 1.5, 0.1, 100), qvl.rotate(30, [1, 2, 3]));
  const moved = qvl.multiplyMat4ByVec4Array(new Float32Array(4 * many), matrix, points);
  for (const n of [0, 1, 4095, 4096, 4097, 16383, 16384, 65535, many - 1]) {
    assert.deepEqual(bits(moved.subarray(4 * n, 4 * n + 4)),
      bits(qvl.multiplyMat4ByVec4(matrix, points.subarray(4 * n, 4 * n + 4))), `point ${n}`);
  }
});

test('refused arguments name the function and the parameter', () => {
  const refusals = [
    [() => qvl.addVec3([1, 2], [1, 2, 3]), /addVec3: left must be 3 floats/],
    [() => qvl.addVec3(Float32Array.of(1, 2, 3), new Float64Array(3)), /right must be 3/],
    [() => qvl.translate(), /translate: translation must be 3 floats.*undefined/],
    [() => qvl.sinF('1'), /sinF: angle must be a number, not string/],
    [() => qvl.sinF(), /sinF: angle must be a number/],
    [() => qvl.vec2i(1.5, 2), /vec2i: x must be a 32-bit integer/],
    [() => qvl.power(2, 2 ** 31), /power: exponent must be a 32-bit integer/],
    [() => qvl.translateInto(new Float32Array(15), [1, 2, 3]), /translateInto: out must be/],
    [() => qvl.normalizeVec3Array(new Float32Array(7), new Float32Array(6)), /out must be/],
    [() => qvl.normalizeVec3Array(new Float32Array(6), new Float32Array(9)),
      /vector must be .* 3 or 2 x 3 words/],
    [() => qvl.equalsVec2Array(new Float32Array(2), new Float32Array(4), new Float32Array(4)),
      /out must be an Int32Array/],
    [() => qvl.vec2iArray(new Float32Array(4), Float32Array.of(1, 2), 1), /x must be/],
  ];
  for (const [call, message] of refusals) {
    assert.throws(call, (error) => error instanceof TypeError && message.test(error.message),
      String(message));
  }
});

test('floats: a number argument is rounded to the nearest float, as a Float32Array store ' +
  'rounds it', () => {
  for (const x of [0.1, 1e-46, 3.4028235677973366e38, -(2 ** -150) * 1.0000001, 1 / 3]) {
    assert.deepEqual(bits(qvl.vec2(x, 0)), [floatBits(x), 0]);
  }
});
