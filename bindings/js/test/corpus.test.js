// The whole corpus of the built-in math through the JavaScript functions, bit for bit (the
// replay itself is test/corpus.js, which the browser test runs in a page too).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import * as qvl from '../qvl.js';
import { replayCorpus } from './corpus.js';

const corpusPath = process.env.QVL_CORPUS ??
  new URL('../../../tests/conformance/corpus-builtin-math.bin', import.meta.url);
const corpus = new Uint8Array(readFileSync(corpusPath));

test('the corpus replays with no difference, through the array forms and the single calls',
  async () => {
    await qvl.init();
    const result = replayCorpus(qvl, corpus);
    assert.deepEqual(result.messages, []);
    assert.equal(result.differences, 0);
    assert.ok(result.records > 100000, `${result.records} cases`);
    assert.equal(result.single + result.arrayOnly, result.records);
  });

test('the replay sees a function swapped for another, and a damaged corpus', async () => {
  await qvl.init();
  const swapped = { ...qvl, addVec3: qvl.subtractVec3, addVec3Array: qvl.subtractVec3Array };
  const result = replayCorpus(swapped, corpus);
  assert.ok(result.differences > 0);
  assert.match(result.messages[0], /^addVec3Array, case 0: arguments [0-9A-F ]+; expected/);
  const missing = { ...qvl, FUNCTIONS: qvl.FUNCTIONS.filter((entry) => entry[1] !== 'cross') };
  assert.throws(() => replayCorpus(missing, corpus), /QVL_Cross is not a function/);
  assert.throws(() => replayCorpus(qvl, corpus.subarray(0, corpus.length - 4)), /truncated/);
  assert.throws(() => replayCorpus(qvl, new Uint8Array(16)), /not a corpus file/);
});
