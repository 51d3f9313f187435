// Generated from src/qvl-functions.def by tools/generate.py: do not edit.

/** A record as the functions return it: its floats, the raw words of the library. */
export type Vec2 = Float32Array;
export type Vec3 = Float32Array;
export type Vec4 = Float32Array;
/** X, Y, Z, W: the vector part, then the scalar part. */
export type Quaternion = Float32Array;
/** 16 floats, column by column (ready for gl.uniformMatrix4fv). */
export type Mat4 = Float32Array;
/** A record argument: a Float32Array (or a view of one) of the record's length, a
 *  Uint32Array of its bit patterns, or an array of numbers (rounded to float). */
export type RecordLike = Float32Array | Uint32Array | readonly number[];
export type Vec2Like = RecordLike;
export type Vec3Like = RecordLike;
export type Vec4Like = RecordLike;
export type QuaternionLike = RecordLike;
export type Mat4Like = RecordLike;
/** N floats of an array form, or their bit patterns. */
export type FloatArray = Float32Array | Uint32Array;
/** N integers of an array form. */
export type IntArray = Int32Array | Uint32Array;
/** N truth values of an array form, 1 or 0 each. */
export type BoolArray = Int32Array | Uint32Array | Uint8Array;

/** Loads the module; every function may be called once it has resolved. Each call
 *  returns the same promise. */
export function init(): Promise<void>;
/** [C name, JavaScript name, result type, [[type, parameter], ...], JavaScript order]
 *  of every function, in the list's order. */
export const FUNCTIONS: ReadonlyArray<readonly [string, string, string,
  ReadonlyArray<readonly [string, string]>, ReadonlyArray<number>]>;

// Scalar functions
/** QVL_SinF(Angle); see qvl.h. */
export function sinF(angle: number): number;
export function sinFArray<T extends FloatArray>(
  out: T, angle: number | readonly [number] | FloatArray): T;
/** QVL_CosF(Angle); see qvl.h. */
export function cosF(angle: number): number;
export function cosFArray<T extends FloatArray>(
  out: T, angle: number | readonly [number] | FloatArray): T;
/** QVL_TanF(Angle); see qvl.h. */
export function tanF(angle: number): number;
export function tanFArray<T extends FloatArray>(
  out: T, angle: number | readonly [number] | FloatArray): T;
/** QVL_ACosF(Value); see qvl.h. */
export function acosF(value: number): number;
export function acosFArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray): T;
/** QVL_ATanF(Value); see qvl.h. */
export function atanF(value: number): number;
export function atanFArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray): T;
/** QVL_ExpF(Value); see qvl.h. */
export function expF(value: number): number;
export function expFArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray): T;
/** QVL_LogF(Value); see qvl.h. */
export function logF(value: number): number;
export function logFArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray): T;
/** QVL_ToRadians(Degrees); see qvl.h. */
export function toRadians(degrees: number): number;
export function toRadiansArray<T extends FloatArray>(
  out: T, degrees: number | readonly [number] | FloatArray): T;
/** QVL_SquareRootF(Value); see qvl.h. */
export function squareRootF(value: number): number;
export function squareRootFArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray): T;
/** QVL_RSquareRootF(Value); see qvl.h. */
export function rsquareRootF(value: number): number;
export function rsquareRootFArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray): T;
/** QVL_Power(Base, Exponent); see qvl.h. */
export function power(base: number, exponent: number): number;
export function powerArray<T extends FloatArray>(
  out: T, base: number | readonly [number] | FloatArray,
  exponent: number | readonly [number] | IntArray): T;
/** QVL_PowerF(Base, Exponent); see qvl.h. */
export function powerF(base: number, exponent: number): number;
export function powerFArray<T extends FloatArray>(
  out: T, base: number | readonly [number] | FloatArray,
  exponent: number | readonly [number] | FloatArray): T;
/** QVL_Lerp(A, Time, B); see qvl.h. */
export function lerp(a: number, b: number, time: number): number;
export function lerpArray<T extends FloatArray>(
  out: T, a: number | readonly [number] | FloatArray, b: number | readonly [number] | FloatArray,
  time: number | readonly [number] | FloatArray): T;
/** QVL_Clamp(Min, Value, Max); see qvl.h. */
export function clamp(value: number, min: number, max: number): number;
export function clampArray<T extends FloatArray>(
  out: T, value: number | readonly [number] | FloatArray,
  min: number | readonly [number] | FloatArray, max: number | readonly [number] | FloatArray): T;

// Vector constructors
/** QVL_Vec2(X, Y); see qvl.h. */
export function vec2(x: number, y: number): Vec2;
export function vec2Into<T extends FloatArray>(out: T, x: number, y: number): T;
export function vec2Array<T extends FloatArray>(
  out: T, x: number | readonly [number] | FloatArray,
  y: number | readonly [number] | FloatArray): T;
/** QVL_Vec2i(X, Y); see qvl.h. */
export function vec2i(x: number, y: number): Vec2;
export function vec2iInto<T extends FloatArray>(out: T, x: number, y: number): T;
export function vec2iArray<T extends FloatArray>(
  out: T, x: number | readonly [number] | IntArray, y: number | readonly [number] | IntArray): T;
/** QVL_Vec3(X, Y, Z); see qvl.h. */
export function vec3(x: number, y: number, z: number): Vec3;
export function vec3Into<T extends FloatArray>(out: T, x: number, y: number, z: number): T;
export function vec3Array<T extends FloatArray>(
  out: T, x: number | readonly [number] | FloatArray, y: number | readonly [number] | FloatArray,
  z: number | readonly [number] | FloatArray): T;
/** QVL_Vec3i(X, Y, Z); see qvl.h. */
export function vec3i(x: number, y: number, z: number): Vec3;
export function vec3iInto<T extends FloatArray>(out: T, x: number, y: number, z: number): T;
export function vec3iArray<T extends FloatArray>(
  out: T, x: number | readonly [number] | IntArray, y: number | readonly [number] | IntArray,
  z: number | readonly [number] | IntArray): T;
/** QVL_Vec4(X, Y, Z, W); see qvl.h. */
export function vec4(x: number, y: number, z: number, w: number): Vec4;
export function vec4Into<T extends FloatArray>(
  out: T, x: number, y: number, z: number, w: number): T;
export function vec4Array<T extends FloatArray>(
  out: T, x: number | readonly [number] | FloatArray, y: number | readonly [number] | FloatArray,
  z: number | readonly [number] | FloatArray, w: number | readonly [number] | FloatArray): T;
/** QVL_Vec4i(X, Y, Z, W); see qvl.h. */
export function vec4i(x: number, y: number, z: number, w: number): Vec4;
export function vec4iInto<T extends FloatArray>(
  out: T, x: number, y: number, z: number, w: number): T;
export function vec4iArray<T extends FloatArray>(
  out: T, x: number | readonly [number] | IntArray, y: number | readonly [number] | IntArray,
  z: number | readonly [number] | IntArray, w: number | readonly [number] | IntArray): T;
/** QVL_Vec4v(Vector, W); see qvl.h. */
export function vec4v(vector: Vec3Like, w: number): Vec4;
export function vec4vInto<T extends FloatArray>(out: T, vector: Vec3Like, w: number): T;
export function vec4vArray<T extends FloatArray>(
  out: T, vector: FloatArray, w: number | readonly [number] | FloatArray): T;

// Component-wise vector arithmetic and equality
/** QVL_AddVec2(Left, Right); see qvl.h. */
export function addVec2(left: Vec2Like, right: Vec2Like): Vec2;
export function addVec2Into<T extends FloatArray>(out: T, left: Vec2Like, right: Vec2Like): T;
export function addVec2Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_AddVec3(Left, Right); see qvl.h. */
export function addVec3(left: Vec3Like, right: Vec3Like): Vec3;
export function addVec3Into<T extends FloatArray>(out: T, left: Vec3Like, right: Vec3Like): T;
export function addVec3Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_AddVec4(Left, Right); see qvl.h. */
export function addVec4(left: Vec4Like, right: Vec4Like): Vec4;
export function addVec4Into<T extends FloatArray>(out: T, left: Vec4Like, right: Vec4Like): T;
export function addVec4Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_SubtractVec2(Left, Right); see qvl.h. */
export function subtractVec2(left: Vec2Like, right: Vec2Like): Vec2;
export function subtractVec2Into<T extends FloatArray>(out: T, left: Vec2Like, right: Vec2Like): T;
export function subtractVec2Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_SubtractVec3(Left, Right); see qvl.h. */
export function subtractVec3(left: Vec3Like, right: Vec3Like): Vec3;
export function subtractVec3Into<T extends FloatArray>(out: T, left: Vec3Like, right: Vec3Like): T;
export function subtractVec3Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_SubtractVec4(Left, Right); see qvl.h. */
export function subtractVec4(left: Vec4Like, right: Vec4Like): Vec4;
export function subtractVec4Into<T extends FloatArray>(out: T, left: Vec4Like, right: Vec4Like): T;
export function subtractVec4Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyVec2(Left, Right); see qvl.h. */
export function multiplyVec2(left: Vec2Like, right: Vec2Like): Vec2;
export function multiplyVec2Into<T extends FloatArray>(out: T, left: Vec2Like, right: Vec2Like): T;
export function multiplyVec2Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyVec3(Left, Right); see qvl.h. */
export function multiplyVec3(left: Vec3Like, right: Vec3Like): Vec3;
export function multiplyVec3Into<T extends FloatArray>(out: T, left: Vec3Like, right: Vec3Like): T;
export function multiplyVec3Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyVec4(Left, Right); see qvl.h. */
export function multiplyVec4(left: Vec4Like, right: Vec4Like): Vec4;
export function multiplyVec4Into<T extends FloatArray>(out: T, left: Vec4Like, right: Vec4Like): T;
export function multiplyVec4Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyVec2f(Left, Scalar); see qvl.h. */
export function multiplyVec2f(left: Vec2Like, scalar: number): Vec2;
export function multiplyVec2fInto<T extends FloatArray>(out: T, left: Vec2Like, scalar: number): T;
export function multiplyVec2fArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_MultiplyVec3f(Left, Scalar); see qvl.h. */
export function multiplyVec3f(left: Vec3Like, scalar: number): Vec3;
export function multiplyVec3fInto<T extends FloatArray>(out: T, left: Vec3Like, scalar: number): T;
export function multiplyVec3fArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_MultiplyVec4f(Left, Scalar); see qvl.h. */
export function multiplyVec4f(left: Vec4Like, scalar: number): Vec4;
export function multiplyVec4fInto<T extends FloatArray>(out: T, left: Vec4Like, scalar: number): T;
export function multiplyVec4fArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_DivideVec2(Left, Right); see qvl.h. */
export function divideVec2(left: Vec2Like, right: Vec2Like): Vec2;
export function divideVec2Into<T extends FloatArray>(out: T, left: Vec2Like, right: Vec2Like): T;
export function divideVec2Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_DivideVec3(Left, Right); see qvl.h. */
export function divideVec3(left: Vec3Like, right: Vec3Like): Vec3;
export function divideVec3Into<T extends FloatArray>(out: T, left: Vec3Like, right: Vec3Like): T;
export function divideVec3Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_DivideVec4(Left, Right); see qvl.h. */
export function divideVec4(left: Vec4Like, right: Vec4Like): Vec4;
export function divideVec4Into<T extends FloatArray>(out: T, left: Vec4Like, right: Vec4Like): T;
export function divideVec4Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_DivideVec2f(Left, Scalar); see qvl.h. */
export function divideVec2f(left: Vec2Like, scalar: number): Vec2;
export function divideVec2fInto<T extends FloatArray>(out: T, left: Vec2Like, scalar: number): T;
export function divideVec2fArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_DivideVec3f(Left, Scalar); see qvl.h. */
export function divideVec3f(left: Vec3Like, scalar: number): Vec3;
export function divideVec3fInto<T extends FloatArray>(out: T, left: Vec3Like, scalar: number): T;
export function divideVec3fArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_DivideVec4f(Left, Scalar); see qvl.h. */
export function divideVec4f(left: Vec4Like, scalar: number): Vec4;
export function divideVec4fInto<T extends FloatArray>(out: T, left: Vec4Like, scalar: number): T;
export function divideVec4fArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_EqualsVec2(Left, Right); see qvl.h. */
export function equalsVec2(left: Vec2Like, right: Vec2Like): boolean;
export function equalsVec2Array<T extends BoolArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_EqualsVec3(Left, Right); see qvl.h. */
export function equalsVec3(left: Vec3Like, right: Vec3Like): boolean;
export function equalsVec3Array<T extends BoolArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_EqualsVec4(Left, Right); see qvl.h. */
export function equalsVec4(left: Vec4Like, right: Vec4Like): boolean;
export function equalsVec4Array<T extends BoolArray>(
  out: T, left: FloatArray, right: FloatArray): T;

// Dot, cross, length and normalisation
/** QVL_DotVec2(Left, Right); see qvl.h. */
export function dotVec2(left: Vec2Like, right: Vec2Like): number;
export function dotVec2Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_DotVec3(Left, Right); see qvl.h. */
export function dotVec3(left: Vec3Like, right: Vec3Like): number;
export function dotVec3Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_DotVec4(Left, Right); see qvl.h. */
export function dotVec4(left: Vec4Like, right: Vec4Like): number;
export function dotVec4Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_Cross(Left, Right); see qvl.h. */
export function cross(left: Vec3Like, right: Vec3Like): Vec3;
export function crossInto<T extends FloatArray>(out: T, left: Vec3Like, right: Vec3Like): T;
export function crossArray<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_LengthSquaredVec2(Vector); see qvl.h. */
export function lengthSquaredVec2(vector: Vec2Like): number;
export function lengthSquaredVec2Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_LengthSquaredVec3(Vector); see qvl.h. */
export function lengthSquaredVec3(vector: Vec3Like): number;
export function lengthSquaredVec3Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_LengthSquaredVec4(Vector); see qvl.h. */
export function lengthSquaredVec4(vector: Vec4Like): number;
export function lengthSquaredVec4Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_LengthVec2(Vector); see qvl.h. */
export function lengthVec2(vector: Vec2Like): number;
export function lengthVec2Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_LengthVec3(Vector); see qvl.h. */
export function lengthVec3(vector: Vec3Like): number;
export function lengthVec3Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_LengthVec4(Vector); see qvl.h. */
export function lengthVec4(vector: Vec4Like): number;
export function lengthVec4Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_NormalizeVec2(Vector); see qvl.h. */
export function normalizeVec2(vector: Vec2Like): Vec2;
export function normalizeVec2Into<T extends FloatArray>(out: T, vector: Vec2Like): T;
export function normalizeVec2Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_NormalizeVec3(Vector); see qvl.h. */
export function normalizeVec3(vector: Vec3Like): Vec3;
export function normalizeVec3Into<T extends FloatArray>(out: T, vector: Vec3Like): T;
export function normalizeVec3Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_NormalizeVec4(Vector); see qvl.h. */
export function normalizeVec4(vector: Vec4Like): Vec4;
export function normalizeVec4Into<T extends FloatArray>(out: T, vector: Vec4Like): T;
export function normalizeVec4Array<T extends FloatArray>(out: T, vector: FloatArray): T;

// Matrix construction and arithmetic
/** QVL_Mat4(); see qvl.h. */
export function mat4(): Mat4;
export function mat4Into<T extends FloatArray>(out: T): T;
/** QVL_Mat4d(Diagonal); see qvl.h. */
export function mat4d(diagonal: number): Mat4;
export function mat4dInto<T extends FloatArray>(out: T, diagonal: number): T;
export function mat4dArray<T extends FloatArray>(
  out: T, diagonal: number | readonly [number] | FloatArray): T;
/** QVL_AddMat4(Left, Right); see qvl.h. */
export function addMat4(left: Mat4Like, right: Mat4Like): Mat4;
export function addMat4Into<T extends FloatArray>(out: T, left: Mat4Like, right: Mat4Like): T;
export function addMat4Array<T extends FloatArray>(out: T, left: FloatArray, right: FloatArray): T;
/** QVL_SubtractMat4(Left, Right); see qvl.h. */
export function subtractMat4(left: Mat4Like, right: Mat4Like): Mat4;
export function subtractMat4Into<T extends FloatArray>(out: T, left: Mat4Like, right: Mat4Like): T;
export function subtractMat4Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyMat4(Left, Right); see qvl.h. */
export function multiplyMat4(left: Mat4Like, right: Mat4Like): Mat4;
export function multiplyMat4Into<T extends FloatArray>(out: T, left: Mat4Like, right: Mat4Like): T;
export function multiplyMat4Array<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyMat4f(Matrix, Scalar); see qvl.h. */
export function multiplyMat4f(matrix: Mat4Like, scalar: number): Mat4;
export function multiplyMat4fInto<T extends FloatArray>(
  out: T, matrix: Mat4Like, scalar: number): T;
export function multiplyMat4fArray<T extends FloatArray>(
  out: T, matrix: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_MultiplyMat4ByVec4(Matrix, Vector); see qvl.h. */
export function multiplyMat4ByVec4(matrix: Mat4Like, vector: Vec4Like): Vec4;
export function multiplyMat4ByVec4Into<T extends FloatArray>(
  out: T, matrix: Mat4Like, vector: Vec4Like): T;
export function multiplyMat4ByVec4Array<T extends FloatArray>(
  out: T, matrix: FloatArray, vector: FloatArray): T;
/** QVL_DivideMat4f(Matrix, Scalar); see qvl.h. */
export function divideMat4f(matrix: Mat4Like, scalar: number): Mat4;
export function divideMat4fInto<T extends FloatArray>(out: T, matrix: Mat4Like, scalar: number): T;
export function divideMat4fArray<T extends FloatArray>(
  out: T, matrix: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_Transpose(Matrix); see qvl.h. */
export function transpose(matrix: Mat4Like): Mat4;
export function transposeInto<T extends FloatArray>(out: T, matrix: Mat4Like): T;
export function transposeArray<T extends FloatArray>(out: T, matrix: FloatArray): T;

// Projection matrices
/** QVL_Orthographic(Left, Right, Bottom, Top, Near, Far); see qvl.h. */
export function orthographic(
  left: number, right: number, bottom: number, top: number, near: number, far: number): Mat4;
export function orthographicInto<T extends FloatArray>(
  out: T, left: number, right: number, bottom: number, top: number, near: number, far: number): T;
export function orthographicArray<T extends FloatArray>(
  out: T, left: number | readonly [number] | FloatArray,
  right: number | readonly [number] | FloatArray, bottom: number | readonly [number] | FloatArray,
  top: number | readonly [number] | FloatArray, near: number | readonly [number] | FloatArray,
  far: number | readonly [number] | FloatArray): T;
/** QVL_Perspective(FOV, AspectRatio, Near, Far); see qvl.h. */
export function perspective(fov: number, aspectRatio: number, near: number, far: number): Mat4;
export function perspectiveInto<T extends FloatArray>(
  out: T, fov: number, aspectRatio: number, near: number, far: number): T;
export function perspectiveArray<T extends FloatArray>(
  out: T, fov: number | readonly [number] | FloatArray,
  aspectRatio: number | readonly [number] | FloatArray,
  near: number | readonly [number] | FloatArray, far: number | readonly [number] | FloatArray): T;

// Transform matrices
/** QVL_Translate(Translation); see qvl.h. */
export function translate(translation: Vec3Like): Mat4;
export function translateInto<T extends FloatArray>(out: T, translation: Vec3Like): T;
export function translateArray<T extends FloatArray>(out: T, translation: FloatArray): T;
/** QVL_Rotate(Angle, Axis); see qvl.h. */
export function rotate(angle: number, axis: Vec3Like): Mat4;
export function rotateInto<T extends FloatArray>(out: T, angle: number, axis: Vec3Like): T;
export function rotateArray<T extends FloatArray>(
  out: T, angle: number | readonly [number] | FloatArray, axis: FloatArray): T;
/** QVL_Scale(Scale); see qvl.h. */
export function scale(scale: Vec3Like): Mat4;
export function scaleInto<T extends FloatArray>(out: T, scale: Vec3Like): T;
export function scaleArray<T extends FloatArray>(out: T, scale: FloatArray): T;
/** QVL_LookAt(Eye, Center, Up); see qvl.h. */
export function lookAt(eye: Vec3Like, center: Vec3Like, up: Vec3Like): Mat4;
export function lookAtInto<T extends FloatArray>(
  out: T, eye: Vec3Like, center: Vec3Like, up: Vec3Like): T;
export function lookAtArray<T extends FloatArray>(
  out: T, eye: FloatArray, center: FloatArray, up: FloatArray): T;

// Quaternion construction and arithmetic
/** QVL_Quaternion(X, Y, Z, W); see qvl.h. */
export function quaternion(x: number, y: number, z: number, w: number): Quaternion;
export function quaternionInto<T extends FloatArray>(
  out: T, x: number, y: number, z: number, w: number): T;
export function quaternionArray<T extends FloatArray>(
  out: T, x: number | readonly [number] | FloatArray, y: number | readonly [number] | FloatArray,
  z: number | readonly [number] | FloatArray, w: number | readonly [number] | FloatArray): T;
/** QVL_QuaternionV4(Vector); see qvl.h. */
export function quaternionV4(vector: Vec4Like): Quaternion;
export function quaternionV4Into<T extends FloatArray>(out: T, vector: Vec4Like): T;
export function quaternionV4Array<T extends FloatArray>(out: T, vector: FloatArray): T;
/** QVL_AddQuaternion(Left, Right); see qvl.h. */
export function addQuaternion(left: QuaternionLike, right: QuaternionLike): Quaternion;
export function addQuaternionInto<T extends FloatArray>(
  out: T, left: QuaternionLike, right: QuaternionLike): T;
export function addQuaternionArray<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_SubtractQuaternion(Left, Right); see qvl.h. */
export function subtractQuaternion(left: QuaternionLike, right: QuaternionLike): Quaternion;
export function subtractQuaternionInto<T extends FloatArray>(
  out: T, left: QuaternionLike, right: QuaternionLike): T;
export function subtractQuaternionArray<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyQuaternion(Left, Right); see qvl.h. */
export function multiplyQuaternion(left: QuaternionLike, right: QuaternionLike): Quaternion;
export function multiplyQuaternionInto<T extends FloatArray>(
  out: T, left: QuaternionLike, right: QuaternionLike): T;
export function multiplyQuaternionArray<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_MultiplyQuaternionF(Left, Scalar); see qvl.h. */
export function multiplyQuaternionF(left: QuaternionLike, scalar: number): Quaternion;
export function multiplyQuaternionFInto<T extends FloatArray>(
  out: T, left: QuaternionLike, scalar: number): T;
export function multiplyQuaternionFArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_DivideQuaternionF(Left, Scalar); see qvl.h. */
export function divideQuaternionF(left: QuaternionLike, scalar: number): Quaternion;
export function divideQuaternionFInto<T extends FloatArray>(
  out: T, left: QuaternionLike, scalar: number): T;
export function divideQuaternionFArray<T extends FloatArray>(
  out: T, left: FloatArray, scalar: number | readonly [number] | FloatArray): T;
/** QVL_DotQuaternion(Left, Right); see qvl.h. */
export function dotQuaternion(left: QuaternionLike, right: QuaternionLike): number;
export function dotQuaternionArray<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray): T;
/** QVL_InverseQuaternion(Left); see qvl.h. */
export function inverseQuaternion(left: QuaternionLike): Quaternion;
export function inverseQuaternionInto<T extends FloatArray>(out: T, left: QuaternionLike): T;
export function inverseQuaternionArray<T extends FloatArray>(out: T, left: FloatArray): T;
/** QVL_NormalizeQuaternion(Left); see qvl.h. */
export function normalizeQuaternion(left: QuaternionLike): Quaternion;
export function normalizeQuaternionInto<T extends FloatArray>(out: T, left: QuaternionLike): T;
export function normalizeQuaternionArray<T extends FloatArray>(out: T, left: FloatArray): T;

// Quaternion interpolation and conversion
/** QVL_NLerp(Left, Time, Right); see qvl.h. */
export function nlerp(left: QuaternionLike, right: QuaternionLike, time: number): Quaternion;
export function nlerpInto<T extends FloatArray>(
  out: T, left: QuaternionLike, right: QuaternionLike, time: number): T;
export function nlerpArray<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray, time: number | readonly [number] | FloatArray): T;
/** QVL_Slerp(Left, Time, Right); see qvl.h. */
export function slerp(left: QuaternionLike, right: QuaternionLike, time: number): Quaternion;
export function slerpInto<T extends FloatArray>(
  out: T, left: QuaternionLike, right: QuaternionLike, time: number): T;
export function slerpArray<T extends FloatArray>(
  out: T, left: FloatArray, right: FloatArray, time: number | readonly [number] | FloatArray): T;
/** QVL_QuaternionToMat4(Left); see qvl.h. */
export function quaternionToMat4(left: QuaternionLike): Mat4;
export function quaternionToMat4Into<T extends FloatArray>(out: T, left: QuaternionLike): T;
export function quaternionToMat4Array<T extends FloatArray>(out: T, left: FloatArray): T;
/** QVL_QuaternionFromAxisAngle(Axis, Angle); see qvl.h. */
export function quaternionFromAxisAngle(axis: Vec3Like, angle: number): Quaternion;
export function quaternionFromAxisAngleInto<T extends FloatArray>(
  out: T, axis: Vec3Like, angle: number): T;
export function quaternionFromAxisAngleArray<T extends FloatArray>(
  out: T, axis: FloatArray, angle: number | readonly [number] | FloatArray): T;
