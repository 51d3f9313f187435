// The frame digest of examples/cube.c: 64-bit FNV-1a over the bits of the frame's projection,
// view, model and projection x view x model matrices, in that order, each matrix column by
// column (as a Mat4's 16 floats are stored), each float's 32 bits as four bytes, least
// significant first. This reads the bits through a Uint32Array over the same storage: integer
// work on the bit patterns, so no value is converted or rounded on the way.

const FNV_OFFSET = 0xcbf29ce484222325n;
const FNV_PRIME = 0x100000001b3n;
const MASK_64 = 0xffffffffffffffffn;

// bitsOf(m): the 32-bit patterns of a Float32Array's floats, without copying their values.
export function bitsOf(m) {
  return new Uint32Array(m.buffer, m.byteOffset, m.length);
}

// digestMatrices(matrices): the digest of a list of Mat4s, as 16 lowercase hex digits.
export function digestMatrices(matrices) {
  let hash = FNV_OFFSET;
  for (const m of matrices) {
    if (m.length !== 16) throw new TypeError('a Mat4 has 16 floats');
    for (const bits of bitsOf(m)) {
      for (let byte = 0; byte < 4; ++byte) {
        hash ^= BigInt((bits >>> (8 * byte)) & 0xff);
        hash = (hash * FNV_PRIME) & MASK_64;
      }
    }
  }
  return hash.toString(16).padStart(16, '0');
}

// parseDigests(text): the frames' digests from lines "digest <frame> <hex>" (examples/cube.c's
// output, or examples/cube_digests.txt), as an array indexed by frame.
export function parseDigests(text) {
  const digests = [];
  for (const line of text.split('\n')) {
    const m = /^digest (\d+) ([0-9a-f]{16})\s*$/.exec(line);
    if (m) digests[Number(m[1])] = m[2];
  }
  return digests;
}
