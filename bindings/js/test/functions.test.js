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
  assert.throws(() => qvl.transpose(new Float32Array(16)), /await qvl\.init\(\)/);
  assert.throws(() => qvl.multiplyMat4Array(new Float32Array(32), new Float32Array(32),
    new Float32Array(16)), /await qvl\.init\(\)/);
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
  'qvl.wasm within 100 KB and the same as the copy qvl.js loads', async () => {
  const bytes = readFileSync(new URL('../qvl.wasm', import.meta.url));
  assert.ok(bytes.length <= 100 * 1024, `qvl.wasm is ${bytes.length} bytes`);
  const { WASM_BASE64 } = await import('../qvl-wasm.js');
  assert.ok(Buffer.from(WASM_BASE64, 'base64').equals(bytes));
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

test('qvl.d.ts declares exactly what qvl.js exports', () => {
  const declarations = readFileSync(new URL('../qvl.d.ts', import.meta.url), 'utf8');
  const declared = new Set([...declarations.matchAll(/^export (?:function|const) (\w+)/gm)]
    .map((match) => match[1]));
  assert.deepEqual([...declared].sort(), Object.keys(qvl).sort());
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

// An out that shares its buffer with an argument: exactly element for element (the same start,
// the same record size) is in place; any other overlap (out a word or a record ahead of the
// argument or behind it, or the same start with another record size) must give what separate
// buffers give. The arrays go through the module a chunk at a time, so each form runs over
// a quarter more than the module's whole memory: more than one chunk whatever the form.
const WORDS = { float: 1, int32_t: 1, QvlBool: 1, QvlVec2: 2, QvlVec3: 3, QvlVec4: 4,
  QvlQuaternion: 4, QvlMat4: 16 };

function fill(array, seed) {
  for (let i = 0; i < array.length; ++i) {
    array[i] = array instanceof Int32Array ? Math.imul(i + seed, 1000003)
      : Math.sin(seed * 7.1 + i * 1.37) * (1 + (i % 5));
  }
  return array;
}

test('array forms: an out overlapping an argument gives the results of separate buffers, ' +
  'for every form and across chunks', async () => {
  const { instance } = await WebAssembly.instantiate(
    readFileSync(new URL('../qvl.wasm', import.meta.url)), {});
  const memoryWords = instance.exports.memory.buffer.byteLength / 4;
  for (const [, name, result, parameters, order] of qvl.FUNCTIONS) {
    if (parameters.length === 0) {
      continue;
    }
    const form = qvl[`${name}Array`];
    const types = order.map((p) => parameters[p][0]);
    const words = types.map((type) => WORDS[type]);
    const r = WORDS[result];
    const n = Math.ceil((1.25 * memoryWords) / words.reduce((sum, w) => sum + w, r));
    const Out = result === 'QvlBool' ? Int32Array : Float32Array;
    const View = (type) => (type === 'int32_t' ? Int32Array : Float32Array);
    const separate = types.map((type, i) => fill(new (View(type))(n * words[i]), i + 1));
    const expected = new Uint32Array(form(new Out(n * r), ...separate).buffer);
    for (let p = 0; p < types.length; ++p) {
      // Out's start minus the argument's, in words.
      for (const shift of new Set([-r, 0, 1, words[p]])) {
        const argumentAt = Math.max(0, -shift);
        const outAt = Math.max(0, shift);
        const buffer = new ArrayBuffer(4 * Math.max(argumentAt + n * words[p], outAt + n * r));
        const args = separate.slice();
        args[p] = new (View(types[p]))(buffer, 4 * argumentAt, n * words[p]);
        args[p].set(separate[p]);
        const out = new Out(buffer, 4 * outAt, n * r);
        form(out, ...args);
        const got = new Uint32Array(buffer, 4 * outAt, n * r);
        if (Buffer.compare(Buffer.from(got.buffer, got.byteOffset, got.byteLength),
          Buffer.from(expected.buffer)) !== 0) {
          const wrong = Array.from({ length: n }, (_, e) => e).filter((e) =>
            got.subarray(e * r, (e + 1) * r).some((w, k) => w !== expected[e * r + k]));
          assert.fail(`${name}Array, out ${shift} words from ${parameters[order[p]][1]}: ` +
            `${wrong.length} of ${n} elements differ, the first ${wrong[0]}`);
        }
      }
    }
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
    [() => qvl.vec3i(1n, 2, 3), /vec3i: x must be a 32-bit integer, not bigint/],
    [() => qvl.power(2, 3n), /power: exponent must be a 32-bit integer, not bigint/],
    [() => qvl.vec2iArray(new Float32Array(4), [1n], 1), /vec2iArray: x\[0\] must be a 32-bit/],
    [() => qvl.vec2iArray(new Float32Array(4), [0.5], 1), /vec2iArray: x\[0\] must be a 32-bit/],
    [() => qvl.sinFArray(new Float32Array(4), ['0.5']), /sinFArray: angle\[0\] must be a number/],
    [() => qvl.sinFArray(new Float32Array(2), [1, 2]), /sinFArray: angle must be/],
  ];
  for (const [call, message] of refusals) {
    assert.throws(call, (error) => error instanceof TypeError && message.test(error.message),
      String(message));
  }
});

test('a record given as an array must hold numbers: the bad element is named by its index',
  () => {
    const hole = [1, 2, 3];
    delete hole[1];
    const bad = [
      [['a', 2, 3], 0, 'string'], [[1, 2, '3'], 2, 'string'], [[null, 2, 3], 0, 'null'],
      [[1, true, 3], 1, 'boolean'], [hole, 1, 'undefined'], [[1, 2, undefined], 2, 'undefined'],
      [[{}, 2, 3], 0, 'object'], [[1n, 2, 3], 0, 'bigint'], [[1, 2, [3]], 2, 'Array\\(1\\)'],
    ];
    for (const [record, index, what] of bad) {
      const message = new RegExp(`^qvl\\.addVec3: right\\[${index}\\] must be a ` +
        `number, not ${what}$`);
      for (const call of [() => qvl.addVec3([1, 2, 3], record),
        () => qvl.addVec3Into(new Float32Array(3), [1, 2, 3], record)]) {
        assert.throws(call, (error) => error instanceof TypeError && message.test(error.message),
          String(message));
      }
    }
    const matrix = Array(16).fill(0);
    matrix[9] = '1';
    assert.throws(() => qvl.transpose(matrix),
      /^TypeError: qvl\.transpose: matrix\[9\] must be a number, not string$/);
    assert.throws(() => qvl.normalizeVec2([1, null]),
      /normalizeVec2: vector\[1\] must be a number/);
    assert.throws(() => qvl.normalizeQuaternion([0, 0, 0, '1']),
      /normalizeQuaternion: .*\[3\] must be a number/);
  });

test('records as arrays go through JavaScript numbers: every float but a NaN keeps its bits, ' +
  'a NaN stays a NaN; typed arrays keep every bit', () => {
  const words = [0x80000000, 0x00000001, 0x7f7fffff, 0x3dcccccd, 0xff800000, 0x007fffff,
    0x7fc12345, 0xffa00005];
  const typed = Uint32Array.from(words);
  for (const record of [typed, new Float32Array(typed.buffer)]) {
    assert.deepEqual(bits(qvl.vec4v(record.subarray(0, 3), 1)), [...words.slice(0, 3),
      0x3f800000]);
    assert.deepEqual(bits(qvl.quaternionV4(record.subarray(4, 8))), words.slice(4, 8));
  }
  const numbers = Array.from(new Float32Array(typed.buffer));
  assert.deepEqual(bits(qvl.quaternionV4(numbers.slice(0, 4))), words.slice(0, 4));
  const nans = bits(qvl.quaternionV4(numbers.slice(4, 8)));
  assert.deepEqual(nans.slice(0, 2), words.slice(4, 6));
  for (const word of nans.slice(2)) {
    assert.ok((word & 0x7fffffff) > 0x7f800000, word.toString(16));
  }
});

test('a float or an integer for every element of an array form may be an array of one',
  () => {
  const angles = records(1, N, 30);
  assert.deepEqual(bits(qvl.sinFArray(new Float32Array(N), [0.5])),
    bits(qvl.sinFArray(new Float32Array(N), 0.5)));
  assert.deepEqual(bits(qvl.powerArray(new Float32Array(N), angles, [3])),
    bits(qvl.powerArray(new Float32Array(N), angles, 3)));
  assert.deepEqual(bits(qvl.vec3iArray(new Float32Array(6), [1], Int32Array.of(2, 3), [-4])),
    [0x3f800000, 0x40000000, 0xc0800000, 0x3f800000, 0x40400000, 0xc0800000]);
  assert.deepEqual(bits(qvl.sinFArray(new Float32Array(1), [0.5])), [floatBits(qvl.sinF(0.5))]);
});

test('floats: a number argument is rounded to the nearest float, as a Float32Array store ' +
  'rounds it', () => {
  for (const x of [0.1, 1e-46, 3.4028235677973366e38, -(2 ** -150) * 1.0000001, 1 / 3]) {
    assert.deepEqual(bits(qvl.vec2(x, 0)), [floatBits(x), 0]);
  }
});
