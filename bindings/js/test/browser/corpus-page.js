// Replays tests/conformance/corpus-builtin-math.bin through the qvl package in the page, with
// the same replayer as the Node test, and leaves the outcome in window.corpusResult and
// data-state="done" (or "error") on <html> for the browser test.
import * as qvl from '../../qvl.js';
import { replayCorpus } from '../corpus.js';

const CORPUS_URL = new URL('../../../../tests/conformance/corpus-builtin-math.bin',
  import.meta.url);
const status = document.getElementById('status');

async function main() {
  await qvl.init();
  const response = await fetch(CORPUS_URL);
  if (!response.ok) throw new Error(`${CORPUS_URL.pathname}: HTTP ${response.status}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  const started = performance.now();
  const { records, differences, messages } = replayCorpus(qvl, bytes);
  const milliseconds = performance.now() - started;
  window.corpusResult = { bytes: bytes.length, records, differences, messages, milliseconds };
  status.textContent = `${records} records replayed in ${milliseconds.toFixed(0)} ms: ` +
    `${differences} differences from the native results.`;
  document.getElementById('messages').textContent = messages.join('\n');
  document.documentElement.dataset.state = 'done';
}

main().catch((error) => {
  status.textContent = `The replay failed: ${error.message}`;
  window.corpusError = String(error.stack ?? error);
  document.documentElement.dataset.state = 'error';
});
