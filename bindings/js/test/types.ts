// The TypeScript declarations (qvl.d.ts) against the package's use: tsc --noEmit --strict
// compiles this file (the CTest js_types); each @ts-expect-error line must be an error.
import * as qvl from '../qvl.js';

await qvl.init();
const projection: qvl.Mat4 = qvl.perspective(60, 16 / 9, 0.1, 100);
const view = qvl.lookAt([0, 0, 5], new Float32Array(3), Float32Array.of(0, 1, 0));
const mvp: Float32Array = qvl.multiplyMat4(projection, view);
const clip: qvl.Vec4 = qvl.multiplyMat4ByVec4Into(new Float32Array(4), mvp, [0.5, 0, 0, 1]);
const bits: Uint32Array = qvl.quaternionV4Into(new Uint32Array(4), new Uint32Array(4));
const same: boolean = qvl.equalsVec4(clip, clip);
const angle: number = qvl.sinF(qvl.toRadians(30));
const points = qvl.multiplyMat4ByVec4Array(new Float32Array(8), mvp, new Float32Array(8));
const equal: Uint8Array = qvl.equalsVec3Array(new Uint8Array(2), new Float32Array(6),
  new Float32Array(3));
const frames = qvl.slerpArray(new Float32Array(8), new Float32Array(8), new Float32Array(4), 0.5);
const sines = qvl.sinFArray(new Float32Array(4), [0.5]);
const [cName, name] = qvl.FUNCTIONS[0];
const used: unknown[] = [bits, same, angle, points, equal, frames, sines, cName, name];

// @ts-expect-error a string is not a float
qvl.sinF('1');
// @ts-expect-error lookAt takes three vectors
qvl.lookAt([0, 0, 5], [0, 0, 0]);
// @ts-expect-error a truth value is not a number
const wrong: number = qvl.equalsVec2([0, 0], [0, 0]);
// @ts-expect-error functions with a float result have no Into form
qvl.dotVec3Into(new Float32Array(1), [1, 0, 0], [0, 1, 0]);
// @ts-expect-error the array forms take typed arrays
qvl.normalizeVec3Array(new Float32Array(3), [1, 2, 3]);
export { used, wrong };
