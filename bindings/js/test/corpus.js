// Replays the golden corpus of the built-in math through the JavaScript functions, bit for bit.
// Environment-neutral (no Node imports): the Node test reads the file from disk, a page fetches
// it, and both pass its bytes here.
//
//   replayCorpus(qvl, bytes) -> { records, differences, messages, single, arrayOnly }
//   readCorpus(qvl.FUNCTIONS, bytes), caseArguments(fn, c): the cases themselves
//
// Every case goes through its function's array form, all of a function's cases in one call,
// with the arguments and the results as Uint32Arrays of their bits; and through the single
// call f(...), records as Uint32Arrays and floats as numbers, except the cases with a NaN among
// their float arguments that a JavaScript number may not carry: a signalling NaN, which may
// come out quiet, and, for a function whose results are copies, any NaN, whose payload an
// engine may replace (they are counted in arrayOnly). A result matches when its words are the
// recorded ones, or, where the function's results come from arithmetic rather than copies, a
// NaN where a NaN is recorded.
// records counts the cases, differences the cases that differ in either way; messages are the
// first few differences, as text.
//
// The corpus: "QVLCORP1", the number of functions, then for each its name (length-prefixed,
// padded to 4 bytes), flags (bit 0: results are exact copies), argument words, result words,
// math calls per case and case count, then per case its argument words, result words and three
// words per math call; all words little-endian.

const MESSAGE_LIMIT = 20;
const WORDS = { float: 1, int32_t: 1, QvlBool: 1, QvlVec2: 2, QvlVec3: 3, QvlVec4: 4,
  QvlQuaternion: 4, QvlMat4: 16 };

function isNaNBits(word) {
  return (word & 0x7fffffff) >>> 0 > 0x7f800000;
}

function isSignallingNaN(word) {
  return isNaNBits(word) && (word & 0x00400000) === 0;
}

function sameBits(expected, actual, exact) {
  return expected === actual || (!exact && isNaNBits(expected) && isNaNBits(actual));
}

function hex(words) {
  return Array.from(words, (w) => (w >>> 0).toString(16).toUpperCase().padStart(8, '0'))
    .join(' ');
}

class Reader {
  constructor(bytes) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    this.bytes = bytes;
    this.at = 0;
  }

  word() {
    if (this.at + 4 > this.view.byteLength) {
      throw new Error(`corpus: truncated at byte ${this.at}`);
    }
    const w = this.view.getUint32(this.at, true);
    this.at += 4;
    return w;
  }

  skip(n) {
    if (this.at + n > this.view.byteLength) {
      throw new Error(`corpus: truncated at byte ${this.at}`);
    }
    this.at += n;
  }

  name(length) {
    if (length === 0 || length > 63 || this.at + length > this.view.byteLength) {
      throw new Error(`corpus: malformed name at byte ${this.at}`);
    }
    const text = String.fromCharCode(...this.bytes.subarray(this.at, this.at + length));
    this.at += (length + 3) & ~3;
    return text;
  }
}

/** The cases of one function: its entry of qvl.FUNCTIONS, its flags and the words. */
function readFunction(reader, byName) {
  const name = reader.name(reader.word());
  const flags = reader.word();
  const argumentWords = reader.word();
  const resultWords = reader.word();
  const callsPerCase = reader.word();
  const count = reader.word();
  const entry = byName.get(name);
  if (entry === undefined) {
    throw new Error(`corpus: ${name} is not a function of this package`);
  }
  const [, , result, parameters] = entry;
  const expectedArguments = parameters.reduce((sum, [type]) => sum + WORDS[type], 0);
  if (expectedArguments !== argumentWords || WORDS[result] !== resultWords) {
    throw new Error(`corpus: ${name} has another signature here`);
  }
  const args = new Uint32Array(count * argumentWords);
  const results = new Uint32Array(count * resultWords);
  for (let c = 0; c < count; ++c) {
    for (let i = 0; i < argumentWords; ++i) {
      args[c * argumentWords + i] = reader.word();
    }
    for (let i = 0; i < resultWords; ++i) {
      results[c * resultWords + i] = reader.word();
    }
    reader.skip(12 * callsPerCase);
  }
  return { entry, exact: (flags & 1) !== 0, count, argumentWords, resultWords, args, results };
}

/** Each parameter's words for all cases, apart: [Uint32Array of count x words, ...]. */
function splitArguments(fn) {
  const [, , , parameters] = fn.entry;
  const columns = [];
  let offset = 0;
  for (const [type] of parameters) {
    const words = WORDS[type];
    const column = new Uint32Array(fn.count * words);
    for (let c = 0; c < fn.count; ++c) {
      for (let i = 0; i < words; ++i) {
        column[c * words + i] = fn.args[c * fn.argumentWords + offset + i];
      }
    }
    columns.push(column);
    offset += words;
  }
  return columns;
}

/** The single call's arguments for case c, in the library's order, and whether a number
 *  could carry each float. */
function singleArguments(fn, columns, c) {
  const [, , , parameters] = fn.entry;
  const values = [];
  let carried = true;
  const float = new Float32Array(1);
  const bits = new Uint32Array(float.buffer);
  parameters.forEach(([type], p) => {
    const words = WORDS[type];
    const own = columns[p].subarray(c * words, (c + 1) * words);
    if (type === 'float') {
      bits[0] = own[0];
      carried = carried && !isSignallingNaN(own[0]) && !(fn.exact && isNaNBits(own[0]));
      values.push(float[0]);
    } else if (type === 'int32_t') {
      values.push(own[0] | 0);
    } else {
      values.push(own);
    }
  });
  return { values, carried };
}

function resultWordsOf(result, value) {
  if (typeof value === 'boolean') {
    return Uint32Array.of(value ? 1 : 0);
  }
  if (typeof value === 'number') {
    return new Uint32Array(Float32Array.of(value).buffer);
  }
  return new Uint32Array(value.buffer, value.byteOffset, value.length);
}

/** The corpus's functions in its order, each with its entry of functions (qvl.FUNCTIONS),
 *  its flag of exact copies, its case count, and each case's argument and result words. */
export function readCorpus(functions, bytes) {
  const reader = new Reader(bytes);
  const magic = String.fromCharCode(...bytes.subarray(0, 8));
  if (magic !== 'QVLCORP1') {
    throw new Error('corpus: not a corpus file (no QVLCORP1)');
  }
  reader.at = 8;
  const byName = new Map(functions.map((entry) => [entry[0], entry]));
  const seen = new Set();
  const read = [];
  const functionCount = reader.word();
  for (let f = 0; f < functionCount; ++f) {
    const fn = readFunction(reader, byName);
    seen.add(fn.entry[0]);
    fn.columns = splitArguments(fn);
    read.push(fn);
  }
  if (reader.at !== bytes.byteLength) {
    throw new Error(`corpus: ${bytes.byteLength - reader.at} bytes after the last function`);
  }
  for (const [cName] of functions) {
    if (!seen.has(cName)) {
      throw new Error(`corpus: no cases for ${cName}: regenerate the corpora (HACKING.md)`);
    }
  }
  return read;
}

/** Case c's arguments in the library's order: records as Float32Arrays over their words,
 *  floats and integers as numbers. */
export function caseArguments(fn, c) {
  return singleArguments(fn, fn.columns, c).values.map((value) =>
    (value instanceof Uint32Array ? new Float32Array(value.slice().buffer) : value));
}

export function replayCorpus(qvl, bytes) {
  const corpus = readCorpus(qvl.FUNCTIONS, bytes);
  const messages = [];
  let records = 0;
  let differences = 0;
  let single = 0;
  let arrayOnly = 0;
  const note = (text) => {
    if (messages.length < MESSAGE_LIMIT) {
      messages.push(text);
    }
  };

  for (const fn of corpus) {
    const [, jsName, result, parameters, order] = fn.entry;
    const { columns } = fn;
    const differs = new Uint8Array(fn.count);

    if (parameters.length > 0) {
      const out = new Uint32Array(fn.count * fn.resultWords);
      qvl[`${jsName}Array`](out, ...order.map((p) => columns[p]));
      for (let c = 0; c < fn.count; ++c) {
        for (let i = 0; i < fn.resultWords; ++i) {
          const k = c * fn.resultWords + i;
          if (!sameBits(fn.results[k], out[k], fn.exact)) {
            differs[c] = 1;
          }
        }
        if (differs[c]) {
          note(`${jsName}Array, case ${c}: arguments ${hex(fn.args.subarray(
            c * fn.argumentWords, (c + 1) * fn.argumentWords))}; expected ${hex(
            fn.results.subarray(c * fn.resultWords, (c + 1) * fn.resultWords))}, got ${hex(
            out.subarray(c * fn.resultWords, (c + 1) * fn.resultWords))}`);
        }
      }
    }

    for (let c = 0; c < fn.count; ++c) {
      const { values, carried } = singleArguments(fn, columns, c);
      if (!carried) {
        ++arrayOnly;
        continue;
      }
      ++single;
      const actual = resultWordsOf(result, qvl[jsName](...order.map((p) => values[p])));
      const expected = fn.results.subarray(c * fn.resultWords, (c + 1) * fn.resultWords);
      let same = actual.length === expected.length;
      for (let i = 0; same && i < expected.length; ++i) {
        same = sameBits(expected[i], actual[i], fn.exact);
      }
      if (!same) {
        if (!differs[c]) {
          note(`${jsName}, case ${c}: arguments ${hex(fn.args.subarray(
            c * fn.argumentWords, (c + 1) * fn.argumentWords))}; expected ${hex(expected)}, ` +
            `got ${hex(actual)}`);
        }
        differs[c] = 1;
      }
    }
    records += fn.count;
    differences += differs.reduce((sum, d) => sum + d, 0);
  }
  return { records, differences, messages, single, arrayOnly };
}
