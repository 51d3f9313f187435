// The demo page: the example's cube turning in a canvas, the corners' clip coordinates and the
// frames' digests beside the native example's. Every matrix and coordinate comes from the qvl
// package; the page's own arithmetic only places NDC on the canvas (in double, for drawing:
// which faces it sees, the stroke widths) and hashes bits.
//
// ?frame=N opens the page stopped at the example's frame N (0 to 5); without it the cube turns.
// When it has drawn, the page sets data-state="ready" on <html> (or "error") and window.qvlDemo.
import * as qvl from '../qvl.js';
import * as cube from './cube.js';
import { digestMatrices, parseDigests } from './digest.js';

const PERIOD_MS = 6000; // a quarter turn one way, then back, each in this time
const NATIVE_URL = new URL('../../../examples/cube_digests.txt', import.meta.url);

const $ = (id) => document.getElementById(id);
const canvas = $('cube');
const context = canvas.getContext('2d');

// formatG9(x): x as C's printf("%.9g") writes it, as the native example prints its floats.
function formatG9(x) {
  if (Number.isNaN(x)) return 'nan';
  if (!Number.isFinite(x)) return x < 0 ? '-inf' : 'inf';
  if (x === 0) return Object.is(x, -0) ? '-0' : '0';
  const [mantissa, exponentText] = x.toExponential(8).split('e');
  const exponent = Number(exponentText);
  const strip = (s) => (s.includes('.') ? s.replace(/0+$/, '').replace(/\.$/, '') : s);
  if (exponent < -4 || exponent >= 9) {
    const sign = exponent < 0 ? '-' : '+';
    return `${strip(mantissa)}e${sign}${String(Math.abs(exponent)).padStart(2, '0')}`;
  }
  return strip(x.toFixed(8 - exponent));
}

// toPixels(ndc): a point in normalised device coordinates on the canvas, y up.
function toPixels(ndc) {
  return [(ndc[0] + 1) * 0.5 * canvas.width, (1 - ndc[1]) * 0.5 * canvas.height];
}

// facing(ndc, face): twice the signed area of a face on the screen, positive when its corners
// run counter-clockwise there, that is when the camera sees its outside.
function facing(ndc, face) {
  let area = 0;
  for (let k = 0; k < 4; ++k) {
    const a = ndc[face[k]], b = ndc[face[(k + 1) % 4]];
    area += a[0] * b[1] - b[0] * a[1];
  }
  return area;
}

function path(points) {
  context.beginPath();
  points.forEach(([x, y], k) => (k ? context.lineTo(x, y) : context.moveTo(x, y)));
  context.closePath();
}

// draw(scene): the ground square, the hidden edges dashed, the visible faces filled (lightly, so
// that the hidden edges show through) and their edges drawn wider the nearer they are (width as
// 1/w, as the projected size goes), in the colours of the example's SVG.
function draw(scene) {
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  path(scene.ground.map(toPixels));
  context.fillStyle = '#eeeeee';
  context.strokeStyle = '#bbbbbb';
  context.lineWidth = 1;
  context.fill();
  context.stroke();

  const pixels = scene.ndc.map(toPixels);
  const front = cube.FACES.map((face) => facing(scene.ndc, face) > 0);
  const onFace = (face, [a, b]) => face.some((c, k) => {
    const d = face[(k + 1) % 4];
    return (c === a && d === b) || (c === b && d === a);
  });
  const visible = (edge) => cube.FACES.some((face, f) => front[f] && onFace(face, edge));
  const red = (edge) => onFace(cube.FACES[cube.RED_FACE], edge);

  context.lineCap = 'round';
  context.setLineDash([5, 4]);
  context.lineWidth = 1.2;
  for (const edge of cube.EDGES.filter((e) => !visible(e))) {
    context.strokeStyle = red(edge) ? '#f0a0a0' : '#aaaaaa';
    context.beginPath();
    context.moveTo(...pixels[edge[0]]);
    context.lineTo(...pixels[edge[1]]);
    context.stroke();
  }
  context.setLineDash([]);
  cube.FACES.forEach((face, f) => {
    if (!front[f]) return;
    path(face.map((c) => pixels[c]));
    context.fillStyle = f === cube.RED_FACE
      ? 'rgba(214, 39, 40, 0.16)'
      : 'rgba(60, 100, 160, 0.12)';
    context.fill();
  });
  for (const edge of cube.EDGES.filter(visible)) {
    const w = 0.5 * (scene.clip[edge[0]][3] + scene.clip[edge[1]][3]);
    context.strokeStyle = red(edge) ? '#d62728' : '#222222';
    context.lineWidth = (14 / w) * (canvas.width / 220);
    context.beginPath();
    context.moveTo(...pixels[edge[0]]);
    context.lineTo(...pixels[edge[1]]);
    context.stroke();
  }
}

function cell(row, text, className) {
  const td = row.insertCell();
  td.textContent = text;
  if (className) td.className = className;
  return td;
}

function showCorners(scene) {
  const body = $('corners').tBodies[0];
  body.replaceChildren();
  scene.clip.forEach((c, i) => {
    const row = body.insertRow();
    cell(row, String(i));
    for (let k = 0; k < 4; ++k) cell(row, formatG9(c[k]));
  });
}

function matchText(digest, native) {
  if (!native) return ['no native value', ''];
  return digest === native ? ['match', 'match'] : ['MISMATCH', 'mismatch'];
}

async function main() {
  await qvl.init();
  let native = [];
  let nativeNote = '';
  try {
    const response = await fetch(NATIVE_URL);
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    native = parseDigests(await response.text());
  } catch (error) {
    nativeNote = ` The native digests (${NATIVE_URL.pathname}) could not be fetched ` +
      `(${error.message}): serve the repository's root, as bindings/js/demo/README.md says.`;
  }

  const cam = cube.camera(qvl);
  const frames = Array.from({ length: cube.FRAMES }, (_, index) => {
    const time = cube.frameTime(qvl, index);
    const digest = digestMatrices(cube.frame(qvl, cam, time).matrices);
    const nativeDigest = native[index] ?? null;
    return { frame: index, time, digest, native: nativeDigest, match: digest === nativeDigest };
  });
  const allMatch = frames.every((f) => f.match);

  const rows = $('digests').tBodies[0];
  for (const f of frames) {
    const row = rows.insertRow();
    cell(row, String(f.frame));
    cell(row, formatG9(f.time));
    cell(row, f.digest, 'hex');
    cell(row, f.native ?? '–', 'hex');
    const [text, className] = matchText(f.digest, f.native);
    cell(row, text, className);
  }

  const buttons = $('frame-buttons');
  const params = new URLSearchParams(location.search);
  let stopped = params.has('frame') ? Number(params.get('frame')) : null;
  if (stopped !== null && !(Number.isInteger(stopped) && stopped >= 0 && stopped < cube.FRAMES)) {
    stopped = 0;
  }
  const state = { frames, allMatch, shown: null };
  window.qvlDemo = state;

  function show(scene, frameIndex) {
    draw(scene);
    showCorners(scene);
    const digest = digestMatrices(scene.matrices);
    const nativeDigest = frameIndex === null ? null : native[frameIndex] ?? null;
    $('digest-page').textContent = digest;
    $('digest-native').textContent = nativeDigest ?? '–';
    const [text, className] = frameIndex === null
      ? ['between the example\'s frames', ''] : matchText(digest, nativeDigest);
    $('digest-match').textContent = text;
    $('digest-match').className = className;
    $('shown').textContent = `${frameIndex === null ? 'turning' : `frame ${frameIndex}`}: time ` +
      `${formatG9(scene.time)}, turned ${formatG9(cube.spinDegrees(qvl, scene.time))}°`;
    for (const row of rows.rows) row.classList.toggle('shown', row.rowIndex - 1 === frameIndex);
    const centre = scene.ndc.reduce((s, p) => [s[0] + p[0] / 8, s[1] + p[1] / 8], [0, 0]);
    state.shown = {
      frame: frameIndex, time: scene.time, digest, native: nativeDigest,
      centre: toPixels(centre), corners: scene.ndc.map(toPixels),
    };
  }

  function setPressed() {
    $('play').setAttribute('aria-pressed', String(stopped === null));
    for (const b of buttons.children) {
      b.setAttribute('aria-pressed', String(Number(b.value) === stopped));
    }
  }

  for (const f of frames) {
    const b = document.createElement('button');
    b.textContent = b.value = String(f.frame);
    b.addEventListener('click', () => {
      stopped = f.frame;
      setPressed();
      show(cube.frame(qvl, cam, f.time), f.frame);
    });
    buttons.append(b);
  }
  $('play').addEventListener('click', () => {
    stopped = null;
    setPressed();
    requestAnimationFrame(tick);
  });

  // While turning, the time goes from 0 to 1 and back; it is a float, as the example's are.
  function tick(now) {
    if (stopped !== null) return;
    const phase = (now % (2 * PERIOD_MS)) / PERIOD_MS;
    show(cube.frame(qvl, cam, Math.fround(phase <= 1 ? phase : 2 - phase)), null);
    requestAnimationFrame(tick);
  }

  setPressed();
  if (stopped === null) {
    show(cube.frame(qvl, cam, 0), null);
    requestAnimationFrame(tick);
  } else {
    show(cube.frame(qvl, cam, frames[stopped].time), stopped);
  }
  $('status').innerHTML = '';
  $('status').append(allMatch
    ? 'The six frames\' digests in this page equal the native example\'s.'
    : `The digests differ from the native example's in frame(s) ${
      frames.filter((f) => !f.match).map((f) => f.frame).join(', ')}.${nativeNote}`);
  $('status').className = allMatch ? 'match' : 'mismatch';
  document.documentElement.dataset.state = 'ready';
}

main().catch((error) => {
  $('status').textContent = `The demo failed: ${error.message}`;
  $('status').className = 'mismatch';
  document.documentElement.dataset.state = 'error';
  window.qvlDemoError = String(error.stack ?? error);
});
