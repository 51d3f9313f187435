// QVL for JavaScript: bit-exact single-precision 3-D math, the same bits as the native library.
//
//   import * as qvl from 'qvl';
//   await qvl.init();
//   const mvp = qvl.multiplyMat4(qvl.perspective(60, 16 / 9, 0.1, 100), view);
//
// Records are Float32Arrays (a Mat4 is 16 floats column by column); f() returns a new one,
// fInto(out, ...) writes into out, fArray(out, ...) applies f to arrays of records. See
// README.md.
export { init } from './lib/runtime.js';
export * from './lib/functions.js';
