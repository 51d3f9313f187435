// The browser test: the package in a real browser, Debian's Chromium driven headless through
// playwright-core, against pages served from 127.0.0.1 (server.mjs).
//
//   1. corpus.html replays the built-in math's corpus through the package in the page: no
//      differences, and as many records as the same replayer counts under Node;
//   2. the demo page stopped at each of the example's frames shows that frame's native digest
//      (examples/cube_digests.txt), and its screenshot has the cube's pixels where the page put
//      the cube, and background away from the scene;
//   3. the demo page left running turns the cube: two moments, two times, two digests.
//
//     node bindings/js/test/browser/run.mjs [--chromium PATH]
//
// Chromium is --chromium, else $QVL_CHROMIUM, else chromium on PATH. Where none is named and
// none is on PATH, or playwright-core is not installed (npm ci --prefix bindings/js has not
// run), the test says so and exits with 77, which CTest reports as skipped; anything else
// missing (a Chromium named, the built package) or broken is a failure.
import { existsSync, readFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { startServer, REPO_ROOT } from './server.mjs';
import { decodePng } from './png.mjs';

const SKIPPED = 77;
const CORPUS = join(REPO_ROOT, 'tests', 'conformance', 'corpus-builtin-math.bin');
const NATIVE_DIGESTS = join(REPO_ROOT, 'examples', 'cube_digests.txt');
// The network here is closed: nothing in the background may try to reach it.
const CHROMIUM_ARGS = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic'];
const PAGE_TIMEOUT_MS = 120_000;

function findChromium() {
  const at = process.argv.indexOf('--chromium');
  if (at > 0) return process.argv[at + 1];
  if (process.env.QVL_CHROMIUM) return process.env.QVL_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  return null;
}

let failures = 0;
let passes = 0;
function check(name, ok, detail = '') {
  if (ok) ++passes;
  else ++failures;
  console.log(`${ok ? 'ok' : 'not ok'} - ${name}${detail ? `: ${detail}` : ''}`);
}

// openPage(browser, url): loads a page and waits until it sets data-state on <html>. An
// uncaught error or a console error (a failed load among them) fails the test; warnings are
// printed.
async function openPage(browser, url) {
  const page = await browser.newPage({
    viewport: { width: 1280, height: 900 }, deviceScaleFactor: 1,
  });
  page.on('pageerror', (error) => check(`no uncaught error in ${url}`, false, error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') check(`no console error in ${url}`, false, message.text());
    if (message.type() === 'warning') console.log(`  [${url} warning] ${message.text()}`);
  });
  const response = await page.goto(url);
  if (!response.ok()) throw new Error(`${url}: HTTP ${response.status()}`);
  await page.waitForFunction(() => document.documentElement.dataset.state, null,
    { timeout: PAGE_TIMEOUT_MS });
  return page;
}

async function corpusInTheBrowser(browser, origin, qvl) {
  const { replayCorpus } = await import('../corpus.js');
  const inNode = replayCorpus(qvl, new Uint8Array(readFileSync(CORPUS)));

  const page = await openPage(browser, `${origin}/bindings/js/test/browser/corpus.html`);
  const state = await page.evaluate(() => document.documentElement.dataset.state);
  const result = await page.evaluate(() => window.corpusResult ?? window.corpusError);
  await page.close();
  if (state !== 'done') return check('the corpus replays in the page', false, result);
  check('the page replays the whole corpus',
    result.records === inNode.records && result.records > 0,
    `${result.records} records in the page, ${inNode.records} under Node`);
  const listed = result.messages.map((m) => `\n  ${m}`).join('');
  check('the page\'s results are the native results, bit for bit', result.differences === 0,
    `${result.differences} differences${listed}`);
  console.log(`  (${result.records} records in ${result.milliseconds.toFixed(0)} ms in the page)`);
}

// The demo's background and bare ground colours (#ffffff, #eeeeee).
const isBackground = ([r, g, b]) => r === 255 && g === 255 && b === 255;
const isGround = ([r, g, b]) => r === 0xee && g === 0xee && b === 0xee;

async function screenshotOfCanvas(page) {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('cube');
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left + canvas.clientLeft, y: rect.top + canvas.clientTop,
      width: canvas.clientWidth, height: canvas.clientHeight, pixels: canvas.width };
  });
  if (box.width !== box.pixels) throw new Error('the canvas is scaled on the page');
  return decodePng(await page.screenshot({ clip: box }));
}

async function demoFrames(browser, origin, native) {
  check('examples/cube_digests.txt has the six frames\' digests',
    native.length === 6 && native.every((d) => /^[0-9a-f]{16}$/.test(d)), native.join(' '));
  for (let frame = 0; frame < native.length; ++frame) {
    const page = await openPage(browser, `${origin}/bindings/js/demo/?frame=${frame}`);
    const state = await page.evaluate(() => document.documentElement.dataset.state);
    if (state !== 'ready') {
      check(`the demo draws frame ${frame}`, false, await page.evaluate(() => window.qvlDemoError));
      await page.close();
      continue;
    }
    const demo = await page.evaluate(() => window.qvlDemo);
    const shown = await page.evaluate(() => ({
      page: document.getElementById('digest-page').textContent,
      native: document.getElementById('digest-native').textContent,
      verdict: document.getElementById('digest-match').textContent,
    }));
    if (frame === 0) {
      const digests = demo.frames.map((f) => f.digest);
      check('the page\'s six digests are the native example\'s',
        JSON.stringify(digests) === JSON.stringify(native) && demo.allMatch,
        `page ${digests.join(' ')}, native ${native.join(' ')}`);
    }
    check(`frame ${frame} shows its native digest and a match`,
      demo.shown.frame === frame && shown.page === native[frame] &&
      shown.native === native[frame] && shown.verdict === 'match',
      `shown ${shown.page}, native ${shown.native}: ${shown.verdict}`);

    // Points inside the cube's outline: its centre, and half way from there to each corner.
    // Each must be drawn in a colour of the cube (neither the background nor the bare ground);
    // the canvas's top corners, far from the scene, must be the background.
    const image = await screenshotOfCanvas(page);
    const [cx, cy] = demo.shown.centre;
    const inside = [[cx, cy], ...demo.shown.corners.map(([x, y]) => [(cx + x) / 2, (cy + y) / 2])]
      .map(([x, y]) => [Math.round(x), Math.round(y)]);
    const bare = inside.filter(([x, y]) => {
      const colour = image.pixel(x, y);
      return isBackground(colour) || isGround(colour);
    });
    const far = [[2, 2], [image.width - 3, 2]].filter(([x, y]) => !isBackground(image.pixel(x, y)));
    check(`frame ${frame}'s screenshot has the cube where the page put it`,
      bare.length === 0 && far.length === 0,
      `${bare.length} of ${inside.length} points inside the cube undrawn` +
      `${bare.map(([x, y]) => ` (${x}, ${y}): ${image.pixel(x, y).slice(0, 3)}`).join('')}, ` +
      `${far.length} far corners drawn`);
    await page.close();
  }
}

async function demoTurns(browser, origin) {
  const page = await openPage(browser, `${origin}/bindings/js/demo/`);
  const first = await page.evaluate(() => window.qvlDemo.shown);
  await page.waitForTimeout(400);
  const second = await page.evaluate(() => window.qvlDemo.shown);
  await page.close();
  check('the demo turns the cube with time', first.frame === null && second.frame === null &&
    first.time !== second.time && first.digest !== second.digest,
    `time ${first.time} then ${second.time}`);
}

async function main() {
  const chromium = findChromium();
  if (!chromium) {
    console.log('SKIPPED: no Chromium on PATH; install Debian\'s chromium, or name one with ' +
      '--chromium PATH or QVL_CHROMIUM');
    return SKIPPED;
  }
  if (!existsSync(chromium)) throw new Error(`${chromium}, the Chromium named, does not exist`);
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch (error) {
    if (error.code !== 'ERR_MODULE_NOT_FOUND') throw error;
    console.log('SKIPPED: playwright-core is not installed; run npm ci --prefix bindings/js ' +
      '(the development dependencies of the committed lock file)');
    return SKIPPED;
  }
  const qvl = await import('../../qvl.js');
  await qvl.init(); // fails, saying so, where the package is not built
  const native = readFileSync(NATIVE_DIGESTS, 'latin1').split('\n')
    .filter((line) => line.startsWith('digest ')).map((line) => line.split(' ')[2]);

  const { server, origin } = await startServer();
  const browser = await playwright.chromium.launch({
    executablePath: chromium, args: CHROMIUM_ARGS,
  });
  console.log(`${chromium} (${browser.version()}) against ${origin}`);
  try {
    await corpusInTheBrowser(browser, origin, qvl);
    await demoFrames(browser, origin, native);
    await demoTurns(browser, origin);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`browser: ${passes} passed, ${failures} failed`);
  return failures === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`browser test: ${error.stack ?? error}`);
  process.exit(1);
});
