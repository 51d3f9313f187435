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
// NaN is copied again as bytes.

/** What each of the module's functions is until init() has loaded it. */
export function notLoaded() {
  throw new Error('qvl: the module is not loaded yet: await qvl.init() first');
}

/** The module's memory as floats, as their bit patterns and as integers. */
export let F32 = new Float32Array(0);
export let U32 = new Uint32Array(0);
export let I32 = new Int32Array(0);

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

/** Has link(exports) called with the module's exports once it is loaded. */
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

/** Copies a record argument of n words into slot: a Float32Array or an array of numbers (then
 *  rounded to floats), or a Uint32Array of the floats' bit patterns. */
export function put(value, n, slot, fn, parameter) {
  const at = AW + 16 * slot;
  if (value instanceof Float32Array) {
    if (value.length === n) {
      if (n === 16) {
        F32.set(value, at);
        return;
      }
      for (let i = 0; i < n; ++i) {
        const x = value[i];
        if (x !== x) {
          F32.set(value, at);
          return;
        }
        F32[at + i] = x;
      }
      return;
    }
  } else if (value instanceof Uint32Array) {
    if (value.length === n) {
      U32.set(value, at);
      return;
    }
  } else if (Array.isArray(value) && value.length === n) {
    F32.set(value, at);
    return;
  }
  refuse(fn, parameter, `${n} floats (a Float32Array, a Uint32Array of their bits or an array)`,
    value);
}

/** Refuses a float argument that is not a number (WebAssembly would take it as NaN). */
export function float(value, fn, parameter) {
  if (typeof value !== 'number') {
    refuse(fn, parameter, 'a number', value);
  }
}

/** Refuses an integer argument that is not a 32-bit integer. */
export function int32(value, fn, parameter) {
  if ((value | 0) !== value) {
    refuse(fn, parameter, 'a 32-bit integer', value);
  }
}

/** The record result of n words as a new Float32Array. */
export function fresh(n) {
  if (n === 16) {
    return F32.slice(RW, RW + 16);
  }
  const out = new Float32Array(n);
  for (let i = 0; i < n; ++i) {
    const x = F32[RW + i];
    if (x !== x) {
      out.set(RESULT_F32[n]);
      return out;
    }
    out[i] = x;
  }
  return out;
}

/** The record result of n words written into out (a Float32Array or a Uint32Array). */
export function into(out, n, fn) {
  if (out instanceof Float32Array) {
    if (out.length === n) {
      if (n === 16) {
        out.set(RESULT_F32[16]);
        return out;
      }
      for (let i = 0; i < n; ++i) {
        const x = F32[RW + i];
        if (x !== x) {
          out.set(RESULT_F32[n]);
          return out;
        }
        out[i] = x;
      }
      return out;
    }
  } else if (out instanceof Uint32Array && out.length === n) {
    out.set(RESULT_U32[n]);
    return out;
  }
  return refuse(fn, 'out', `a Float32Array or a Uint32Array of ${n}`, out);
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

/** An array form: fn is the module's loop, out receives N results of resultWords words each,
 *  and each argument is one value for every element (a number, or one record's words) or N
 *  values. The arrays go through the module's memory a chunk of elements at a time; out may
 *  be one of the arguments. */
export function arrayCall(fn, name, out, resultWords, resultKind, args, spec) {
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
    const [parameter, words, kind] = spec[i];
    let value = args[i];
    if (typeof value === 'number' && words === 1) {
      value = kind === 'F' ? Float32Array.of(value) : Int32Array.of(int32Of(value, name, parameter));
    }
    const view = value === null || value === undefined ? null : viewFor(value, kind);
    if (view === null || (value.length !== words && value.length !== count * words)) {
      refuse(name, parameter, `${words === 1 ? 'a number or ' : ''}${ARRAY_TYPES[kind]} of ` +
        `${words} or ${count} x ${words} words`, value);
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
      sources.push(value);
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
