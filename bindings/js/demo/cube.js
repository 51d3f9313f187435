// The scene of examples/cube.c, built through the qvl package: the same constants, the same
// calls in the same order, so that each frame's matrices have the native example's bits.
// Environment-neutral: the page imports it, and so can a Node script.

export const FRAMES = 6;
export const FOV_DEGREES = 46; // across x: the aspect ratio scales y
export const NEAR_PLANE = 1;
export const FAR_PLANE = 20;
export const EDGE = 1.5; // the unit cube is scaled to this edge length
export const POSE_DEGREES = -30; // the cube's turn before the animation
export const SPIN_DEGREES = 90; // the quaternions' turn from the first frame to the last
export const EYE = [0, 2.25, 4];
export const CENTER = [0, 0.75, 0];
export const UP = [0, 1, 0];
export const GROUND = [[-1.25, -1.25], [1.25, -1.25], [1.25, 1.25], [-1.25, 1.25]]; // x, z at y = 0

// Corner i has x, y, z = +0.5 where bit 0, 1, 2 of i is set, -0.5 where it is clear.
export const CORNERS = Array.from({ length: 8 }, (_, i) => [
  i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5, 1]);

// The twelve edges join corners that differ in one bit.
export const EDGES = [
  [0, 1], [2, 3], [4, 5], [6, 7], // along x
  [0, 2], [1, 3], [4, 6], [5, 7], // along y
  [0, 4], [1, 5], [2, 6], [3, 7], // along z
];

// The six faces, corners counter-clockwise as seen from outside the cube.
export const FACES = [
  [1, 3, 7, 5], // +x
  [0, 4, 6, 2], // -x
  [2, 6, 7, 3], // +y
  [0, 1, 5, 4], // -y
  [4, 5, 7, 6], // +z: drawn in red
  [0, 2, 3, 1], // -z
];
export const RED_FACE = 4;

// frameTime(qvl, frame): the slerp time of one of the example's frames, frame / (FRAMES - 1)
// divided in single precision as the example does, by the library (a Vec2's float division).
export function frameTime(qvl, frame) {
  return qvl.divideVec2f(qvl.vec2(frame, 0), FRAMES - 1)[0];
}

// spinDegrees(qvl, time): how far the cube has turned at a time, time x SPIN_DEGREES as a float.
export function spinDegrees(qvl, time) {
  return qvl.multiplyVec2f(qvl.vec2(time, 0), SPIN_DEGREES)[0];
}

// camera(qvl): the projection and view matrices, which do not change from frame to frame.
export function camera(qvl) {
  const projection = qvl.perspective(FOV_DEGREES, 1, NEAR_PLANE, FAR_PLANE); // square view
  const view = qvl.lookAt(qvl.vec3(...EYE), qvl.vec3(...CENTER), qvl.vec3(...UP));
  return { projection, view, projectionView: qvl.multiplyMat4(projection, view) };
}

// modelMatrix(qvl, time): lift x spin x pose x size, the spin slerped from no turn (time 0) to
// SPIN_DEGREES about the up axis (time 1); the product taken in the example's order.
export function modelMatrix(qvl, time) {
  const up = qvl.vec3(...UP);
  const first = qvl.quaternionFromAxisAngle(up, 0);
  const last = qvl.quaternionFromAxisAngle(up, qvl.toRadians(SPIN_DEGREES)); // radians
  const spin = qvl.quaternionToMat4(qvl.slerp(first, last, time));
  const lift = qvl.translate(qvl.vec3(0, EDGE / 2, 0)); // stand on y = 0
  const pose = qvl.rotate(POSE_DEGREES, up); // degrees
  const size = qvl.scale(qvl.vec3(EDGE, EDGE, EDGE));
  return qvl.multiplyMat4(lift, qvl.multiplyMat4(spin, qvl.multiplyMat4(pose, size)));
}

// frame(qvl, cam, time): the scene at one time: its matrices, the corners in clip coordinates
// and in normalised device coordinates (clip / w), and the ground square in NDC.
export function frame(qvl, cam, time) {
  const model = modelMatrix(qvl, time);
  const mvp = qvl.multiplyMat4(cam.projectionView, model);
  const clip = CORNERS.map((c) => qvl.multiplyMat4ByVec4(mvp, qvl.vec4(...c)));
  const ndc = clip.map((c) => qvl.divideVec4f(c, c[3]));
  const ground = GROUND.map(([x, z]) => {
    const g = qvl.multiplyMat4ByVec4(cam.projectionView, qvl.vec4(x, 0, z, 1));
    return qvl.divideVec4f(g, g[3]);
  });
  return { time, model, mvp, clip, ndc, ground, matrices: [cam.projection, cam.view, model, mvp] };
}
