// A small static server for the demo page and the browser test: serves, from the repository's
// root, the package (bindings/js/, without node_modules), the built-in math's corpus and the
// native example's digests, on 127.0.0.1 only, with the MIME types a browser insists on for
// modules (.js, .mjs) and for WebAssembly's streaming compilation (.wasm).
//
//     node bindings/js/test/browser/server.mjs [PORT]     (default 8000; 0 for any free port)
//
// then open http://127.0.0.1:PORT/bindings/js/demo/ in a browser.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const REPO_ROOT = resolve(fileURLToPath(new URL('../../../..', import.meta.url)));

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.md': 'text/plain; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.bin': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// What may be served: the package's directory and two files of the repository.
function allowed(path) {
  if (path === 'tests/conformance/corpus-builtin-math.bin') return true;
  if (path === 'examples/cube_digests.txt') return true;
  return path.startsWith('bindings/js/') && !path.split('/').includes('node_modules');
}

// startServer({ port, root, log }): listens on 127.0.0.1 and resolves to { server, origin }.
export function startServer({ port = 0, root = REPO_ROOT, log = () => {} } = {}) {
  const server = createServer(async (request, response) => {
    const reply = (status, type, body) => {
      response.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
      response.end(body);
      log(`${status} ${request.method} ${request.url}`);
    };
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        return reply(405, 'text/plain', 'method not allowed\n');
      }
      let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).slice(1);
      if (path === '') {
        response.writeHead(302, { Location: '/bindings/js/demo/' });
        return response.end();
      }
      let file = resolve(root, path);
      if (!file.startsWith(root + sep) || !allowed(relative(root, file).split(sep).join('/'))) {
        return reply(404, 'text/plain', 'not served\n');
      }
      if ((await stat(file)).isDirectory()) {
        if (!path.endsWith('/')) {
          response.writeHead(301, { Location: `/${path}/` });
          return response.end();
        }
        file = join(file, 'index.html');
        path += 'index.html';
      }
      const body = await readFile(file);
      const type = MIME_TYPES[extname(file)] ?? 'application/octet-stream';
      return reply(200, type, request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      return reply(error.code === 'ENOENT' ? 404 : 500, 'text/plain', `${error.code ?? error}\n`);
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolvePromise({ server, origin: `http://127.0.0.1:${server.address().port}` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const port = Number(process.argv[2] ?? 8000);
  const { origin } = await startServer({ port, log: (line) => console.log(line) });
  console.log(`serving ${REPO_ROOT} at ${origin}; the demo: ${origin}/bindings/js/demo/`);
}
