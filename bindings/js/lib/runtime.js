// The module's loading, its memory and the argument checks that every function shares.
//
// The module is the library built to WebAssembly with its own correctly rounded math: it imports
// nothing and its results are the same bits on every engine. A record argument is copied into
// the module's memory and the call writes its record result there too; a float or an integer
// argument is a WebAssembly parameter, a float result a WebAssembly result.
//
// Records keep their bits. TypedArray set() between arrays of one type moves bytes, which keeps
// every bit; it is what copies a matrix. A vector or a quaternion is faster copied float by
// float through JavaScript numbers, where every float but a NaN arrives unchanged (a number
// holds any float exactly); a signalling NaN could come out quiet, so a record that holds a
// NaN is copied as bytes instead.

/** What each of the module's functions is until init() has loaded it. */
export function notLoaded() {
  throw new Error('qvl: the module is not loaded yet: await qvl.init() first');
}

/** The module's memory as floats, as their bit patterns and as integers; until it is loaded,
 *  room for one call's arguments, so that a call gets as far as notLoaded(). */
const BEFORE_LOADING = new ArrayBuffer(4 * 128);
export let F32 = new Float32Array(BEFORE_LOADING);
export let U32 = new Uint32Array(BEFORE_LOADING);
export let I32 = new Int32Array(BEFORE_LOADING);

// The single calls' slots, 16 words each, as the byte addresses the calls take: the result's
// (R) and one for each record argument (A0, A1, A2); RW and AW are the first two as word
// offsets. The array forms' one-value arguments take BROADCAST, six slots of 16 words; their
// arrays go through the rest of the memory, a chunk of elements at a time.
export let R = 0;
export let A0 = 0;
export let A1 = 0;
export let A2 = 0;
let RW = 0;
let AW = 0;
let BROADCAST = 0;
let CHUNK_START = 0;
let CHUNK_END = 0;
// Views of the result slot, one per record size, for into().
const RESULT_F32 = {};
const RESULT_U32 = {};

let loading = null;
const linkers = [];

/** Loads the module; the same promise for every call, so it may be awaited anywhere. After a
 *  failed load the next call tries again. */
export function init() {
  if (loading === null) {
    loading = load();
    loading.catch(() => {
      loading = null;
    });
  }
  return loading;
}

/** Calls link(exports) with the module's exports once it is loaded. */
export function onLoad(link) {
  linkers.push(link);
}

async function load() {
  let embedded;
  try {
    embedded = await import('../qvl-wasm.js');
  } catch (error) {
    throw new Error('qvl: qvl-wasm.js is missing: build the module with ' +
      '`cmake --workflow --preset js` (' + error.message + ')');
  }
  const { instance } = await WebAssembly.instantiate(decode(embedded.WASM_BASE64), {});
  const exports = instance.exports;
  if (typeof exports._initialize === 'function') {
    exports._initialize();
  }
  const buffer = exports.memory.buffer;
  F32 = new Float32Array(buffer);
  U32 = new Uint32Array(buffer);
  I32 = new Int32Array(buffer);
  // The free memory begins at the heap base; nothing in the module allocates, so it is ours.
  const base = ((exports.__heap_base.value + 63) & ~63) >>> 2;
  RW = base;
  AW = base + 16;
  R = 4 * RW;
  A0 = 4 * AW;
  A1 = A0 + 64;
  A2 = A0 + 128;
  BROADCAST = base + 64;
  CHUNK_START = BROADCAST + 6 * 16;
  CHUNK_END = F32.length;
  for (const words of [2, 3, 4, 16]) {
    RESULT_F32[words] = F32.subarray(RW, RW + words);
    RESULT_U32[words] = U32.subarray(RW, RW + words);
  }
  for (const link of linkers) {
    link(exports);
  }
}

function decode(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

function describe(value) {
  if (value === null || value === undefined) {
    return String(value);
  }
  if (ArrayBuffer.isView(value) || Array.isArray(value)) {
    return `${value.constructor.name}(${value.length})`;
  }
  return typeof value;
}

function refuse(fn, parameter, expected, value) {
  throw new TypeError(`qvl.${fn}: ${parameter} must be ${expected}, not ${describe(value)}`);
}

/** Refuses an array whose elements are not all numbers, naming the first that is not: set()
 *  would take a string or null as a number and anything else as NaN. */
function numbers(value, fn, parameter) {
  for (let i = 0; i < value.length; ++i) {
    if (typeof value[i] !== 'number') {
      refuse(fn, `${parameter}[${i}]`, 'a number', value[i]);
    }
  }
}

/** Copies a record argument of n words into slot: a Float32Array or a Uint32Array of the
 *  floats' bit patterns as bytes, which keeps every bit, an array of numbers rounded to floats
 *  through JavaScript numbers, which keeps every float but a NaN's sign and payload. */
export function put(value, n, slot, fn, parameter) {
  const at = AW + 16 * slot;
  if (value instanceof Float32Array && value.length === n) {
    F32.set(value, at);
  } else if (value instanceof Uint32Array && value.length === n) {
    U32.set(value, at);
  } else if (Array.isArray(value) && value.length === n) {
    numbers(value, fn, parameter);
    F32.set(value, at);
  } else {
    refuse(fn, parameter, `${n} floats (a Float32Array, a Uint32Array of their bits or an array)`,
      value);
  }
}

// put() for a vector or a quaternion: a Float32Array without a NaN float by float, anything
// else by put(). One function per size, so that each call site stays simple for the JIT, and
// each written out (a loop is slower).
export function put2(value, slot, fn, parameter) {
  if (value instanceof Float32Array && value.length === 2) {
    const at = AW + 16 * slot;
    const x = value[0];
    const y = value[1];
    if (x === x && y === y) {
      F32[at] = x;
      F32[at + 1] = y;
      return;
    }
  }
  put(value, 2, slot, fn, parameter);
}

export function put3(value, slot, fn, parameter) {
  if (value instanceof Float32Array && value.length === 3) {
    const at = AW + 16 * slot;
    const x = value[0];
    const y = value[1];
    const z = value[2];
    if (x === x && y === y && z === z) {
      F32[at] = x;
      F32[at + 1] = y;
      F32[at + 2] = z;
      return;
    }
  }
  put(value, 3, slot, fn, parameter);
}

export function put4(value, slot, fn, parameter) {
  if (value instanceof Float32Array && value.length === 4) {
    const at = AW + 16 * slot;
    const x = value[0];
    const y = value[1];
    const z = value[2];
    const w = value[3];
    if (x === x && y === y && z === z && w === w) {
      F32[at] = x;
      F32[at + 1] = y;
      F32[at + 2] = z;
      F32[at + 3] = w;
      return;
    }
  }
  put(value, 4, slot, fn, parameter);
}

/** Refuses a float argument that is not a number (WebAssembly would take it as NaN). */
export function float(value, fn, parameter) {
  if (typeof value !== 'number') {
    refuse(fn, parameter, 'a number', value);
  }
}

/** Refuses an integer argument that is not a 32-bit integer, a BigInt too (on which | throws
 *  an error that names neither the function nor the parameter). */
export function int32(value, fn, parameter) {
  if (typeof value !== 'number' || (value | 0) !== value) {
    refuse(fn, parameter, 'a 32-bit integer', value);
  }
}

/** The record result of n words written into out (a Float32Array or a Uint32Array), as
 *  bytes. */
export function into(out, n, fn) {
  if (out instanceof Float32Array && out.length === n) {
    out.set(RESULT_F32[n]);
  } else if (out instanceof Uint32Array && out.length === n) {
    out.set(RESULT_U32[n]);
  } else {
    refuse(fn, 'out', `a Float32Array or a Uint32Array of ${n}`, out);
  }
  return out;
}

/** The record result of n words as a new Float32Array. */
export function fresh(n) {
  return F32.slice(RW, RW + n);
}

// into() and fresh() for a vector or a quaternion, like put2, put3 and put4.
export function into2(out, fn) {
  if (out instanceof Float32Array && out.length === 2) {
    const x = F32[RW];
    const y = F32[RW + 1];
    if (x === x && y === y) {
      out[0] = x;
      out[1] = y;
      return out;
    }
  }
  return into(out, 2, fn);
}

export function into3(out, fn) {
  if (out instanceof Float32Array && out.length === 3) {
    const x = F32[RW];
    const y = F32[RW + 1];
    const z = F32[RW + 2];
    if (x === x && y === y && z === z) {
      out[0] = x;
      out[1] = y;
      out[2] = z;
      return out;
    }
  }
  return into(out, 3, fn);
}

export function into4(out, fn) {
  if (out instanceof Float32Array && out.length === 4) {
    const x = F32[RW];
    const y = F32[RW + 1];
    const z = F32[RW + 2];
    const w = F32[RW + 3];
    if (x === x && y === y && z === z && w === w) {
      out[0] = x;
      out[1] = y;
      out[2] = z;
      out[3] = w;
      return out;
    }
  }
  return into(out, 4, fn);
}

export function fresh2() {
  return into2(new Float32Array(2));
}

export function fresh3() {
  return into3(new Float32Array(3));
}

export function fresh4() {
  return into4(new Float32Array(4));
}

// The typed arrays an array form takes for float words ('F'), integers ('I') and truth values
// ('B', results only), and the view of the module's memory each is copied through.
function viewFor(array, kind) {
  if (array instanceof Uint32Array) {
    return U32;
  }
  if (kind === 'F') {
    return array instanceof Float32Array ? F32 : null;
  }
  return array instanceof Int32Array || (kind === 'B' && array instanceof Uint8Array) ? I32 : null;
}

const ARRAY_TYPES = {
  F: 'a Float32Array or a Uint32Array of their bits',
  I: 'an Int32Array or a Uint32Array',
  B: 'an Int32Array, a Uint32Array or a Uint8Array',
};

/** A float or an integer for every element given as an array of one, as the typed array of
 *  its kind. */
function oneValue(value, kind, fn, parameter) {
  if (kind === 'F') {
    numbers(value, fn, parameter);
    return Float32Array.from(value);
  }
  for (let i = 0; i < value.length; ++i) {
    int32(value[i], fn, `${parameter}[${i}]`);
  }
  return Int32Array.from(value);
}

/** Whether an argument shares memory with out other than element for element (the same start
 *  and the same size of element): the chunks would then read words that earlier chunks' results
 *  have already overwritten. */
function overlapsOut(value, out) {
  return value.buffer === out.buffer &&
    value.byteOffset < out.byteOffset + out.byteLength &&
    out.byteOffset < value.byteOffset + value.byteLength &&
    (value.byteOffset !== out.byteOffset || value.byteLength !== out.byteLength);
}

/** An array form: fn is the module's loop, out receives N results of resultWords words each,
 *  and each argument is one value for every element (a number, or one record's words) or N
 *  values. The arrays go through the module's memory a chunk of elements at a time; out may
 *  be one of the arguments, element for element, and an argument that overlaps out in any other
 *  way is copied first. parameters holds each argument's name, words per element and kind
 *  ('F' float, 'I' int32). */
export function arrayCall(fn, name, out, resultWords, resultKind, args, parameters) {
  const outView = viewFor(out, resultKind);
  if (outView === null || out.length % resultWords !== 0) {
    refuse(name, 'out', `${ARRAY_TYPES[resultKind]}, a whole number of results`, out);
  }
  const count = out.length / resultWords;
  // Each argument: its view, its source and its words per element (0: one value for all).
  const views = [];
  const sources = [];
  const steps = [];
  let perElement = resultWords;
  let broadcast = BROADCAST;
  const call = [0, 0];
  for (let i = 0; i < args.length; ++i) {
    const [parameter, words, kind] = parameters[i];
    let value = args[i];
    if (typeof value === 'number' && words === 1) {
      value = kind === 'F' ? Float32Array.of(value)
        : Int32Array.of(int32Of(value, name, parameter));
    } else if (Array.isArray(value) && value.length === 1 && words === 1) {
      value = oneValue(value, kind, name, parameter);
    }
    const view = value === null || value === undefined ? null : viewFor(value, kind);
    if (view === null || (value.length !== words && value.length !== count * words)) {
      refuse(name, parameter, `${words === 1 ? 'a number (or an array of one) or ' : ''}` +
        `${ARRAY_TYPES[kind]} of ${words} or ${count} x ${words} words`, value);
    }
    if (value.length === words && count !== 1) {
      view.set(value, broadcast);
      call.push(broadcast * 4, 0);
      broadcast += 16;
      views.push(null);
      sources.push(null);
      steps.push(0);
    } else {
      call.push(0, 1);
      views.push(view);
      sources.push(overlapsOut(value, out) ? value.slice() : value);
      steps.push(words);
      perElement += words;
    }
  }
  const chunk = Math.max(1, Math.floor((CHUNK_END - CHUNK_START) / perElement) & ~3);
  for (let start = 0; start < count; start += chunk) {
    const n = Math.min(chunk, count - start);
    let at = CHUNK_START;
    for (let i = 0; i < args.length; ++i) {
      const words = steps[i];
      if (words !== 0) {
        views[i].set(sources[i].subarray(start * words, (start + n) * words), at);
        call[2 + 2 * i] = at * 4;
        at += n * words;
      }
    }
    call[0] = n;
    call[1] = at * 4;
    fn(...call);
    out.set(outView.subarray(at, at + n * resultWords), start * resultWords);
  }
  return out;
}

function int32Of(value, fn, parameter) {
  int32(value, fn, parameter);
  return value;
}
