// The package as npm sees it: its manifest, what npm pack puts in it, and an offline install of
// the packed file in a scratch project that then loads it and calls it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, posix } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('..', import.meta.url));
const manifest = JSON.parse(readFileSync(join(here, 'package.json'), 'utf8'));
const npm = process.platform === 'win32' ? 'npm.cmd' : 'npm';

test('the manifest: an ES module named qvl at the library\'s version, no run-time ' +
  'dependencies', () => {
  assert.equal(manifest.name, 'qvl');
  assert.equal(manifest.type, 'module');
  if (process.env.QVL_VERSION) {
    assert.equal(manifest.version, process.env.QVL_VERSION);
  }
  assert.equal(manifest.dependencies, undefined);
  assert.deepEqual(manifest.exports['.'], { types: './qvl.d.ts', default: './qvl.js' });
});

test('npm pack, then npm install of the packed file offline in a scratch project', () => {
  const scratch = mkdtempSync(join(tmpdir(), 'qvl-package-'));
  try {
    const environment = { ...process.env, npm_config_cache: join(scratch, 'cache'),
      npm_config_update_notifier: 'false', npm_config_audit: 'false',
      npm_config_fund: 'false' };
    const packed = JSON.parse(execFileSync(npm, ['pack', '--json', '--pack-destination',
      scratch], { cwd: here, env: environment, encoding: 'utf8' }));
    const files = packed[0].files.map((file) => file.path).sort();
    assert.deepEqual(files, ['LICENSE', 'README.md', 'lib/functions.js', 'lib/runtime.js',
      'package.json', 'qvl-wasm.js', 'qvl.d.ts', 'qvl.js', 'qvl.wasm']);
    // The README is read where the package is installed: each link must reach a file in the
    // package or a heading of the README itself.
    const readme = readFileSync(join(here, 'README.md'), 'utf8');
    const headings = new Set([...readme.matchAll(/^#+ (.*)$/gm)].map(([, title]) =>
      title.toLowerCase().replace(/[^\w\- ]/g, '').replace(/ /g, '-')));
    for (const [, target] of readme.matchAll(/\]\(([^)\s]+)\)/g)) {
      const [path, anchor] = target.split('#');
      if (/^[a-z]+:/.test(path)) {
        continue;
      }
      assert.ok(path === '' || files.includes(posix.normalize(path)),
        `README.md links to ${target}, which is not in the package`);
      assert.ok(path !== '' || headings.has(anchor), `README.md links to ${target}, no heading`);
    }

    const project = join(scratch, 'project');
    execFileSync('mkdir', ['-p', project]);
    writeFileSync(join(project, 'package.json'), JSON.stringify({ name: 'scratch',
      private: true, type: 'module' }));
    execFileSync(npm, ['install', '--offline', '--no-save', join(scratch, packed[0].filename)],
      { cwd: project, env: environment, stdio: 'pipe' });
    writeFileSync(join(project, 'use.js'), [
      "import * as qvl from 'qvl';",
      'await qvl.init();',
      'const m = qvl.multiplyMat4(qvl.perspective(60, 16 / 9, 0.1, 100),',
      '  qvl.lookAt([0, 0, 5], [0, 0, 0], [0, 1, 0]));',
      "console.log(Array.from(new Uint32Array(m.buffer), (w) => w.toString(16)).join(' '));",
      '',
    ].join('\n'));
    const printed = execFileSync(process.execPath, ['use.js'], { cwd: project,
      encoding: 'utf8' }).trim();
    assert.equal(printed.split(' ').length, 16);
    assert.notEqual(printed, Array(16).fill('0').join(' '));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
});
