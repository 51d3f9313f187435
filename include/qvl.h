/**
 * @file qvl.h
 * @brief The public interface of QVL: bit-exact single-precision 3-D math with C linkage.
 *
 * Every argument and result travels by value, matrices included. No function keeps state,
 * allocates, validates its input or reports errors: degenerate input gives the infinities and
 * NaNs that the arithmetic makes. Every function is reentrant and may run on any thread.
 *
 * @par Conventions
 * - Matrices are stored column by column: Columns[column][row], float index 4*column + row.
 *   R[c][r] is element Columns[c][r] of a result, Left[c][r] and Right[c][r] those of operands.
 * - Vectors are columns and a matrix acts from the left (M x V); a translation lives in column 3.
 * - A product Left x Right applies Right first.
 * - Right-handed view space, camera looking down -Z; clip-space depth runs from -1 to +1.
 * - Angles are radians, except QVL_Rotate() and QVL_Perspective(), which take degrees.
 *
 * @par Arithmetic
 * Each sum, difference, product and quotient is rounded to single precision on its own, in the
 * order given for the function (parentheses first), with no wider intermediate and no fused
 * multiply-add; that order fixes the last bit. "/" is a true division; where a function
 * multiplies by "one rounded reciprocal" instead, 1.0f / d is rounded once and then multiplied
 * in, which can differ in the last place. Negation only flips the sign (+0 becomes -0).
 * Equality tests are quiet (a NaN equals nothing, +0 equals -0); greater-than tests are false
 * for a NaN. Where a function is said to call another exported function, it gets that
 * function's result exactly, and the call is bound inside the library: a program that defines
 * a QVL_ name of its own does not change what the library computes.
 *
 * @par Determinism
 * Under the default floating-point environment (round to nearest even, subnormals neither
 * flushed nor treated as zero) the purely arithmetic functions give the same bits on every
 * platform and build; QVL_SquareRootF() is among them, since sqrtf is correctly rounded. The
 * wrappers QVL_SinF(), QVL_CosF(), QVL_TanF(), QVL_ACosF(), QVL_ATanF(), QVL_ExpF() and
 * QVL_LogF() return the platform's sinf, cosf, tanf, acosf, atanf, expf and logf results
 * unchanged, so they, QVL_PowerF() and the functions built on them (QVL_Perspective(),
 * QVL_Rotate(), QVL_Slerp(), QVL_QuaternionFromAxisAngle()) give the same bits only where
 * those platform functions agree. Built with QVL_BUILTIN_MATH (a build option, off by
 * default), the seven wrappers are the library's own functions instead, correctly rounded in
 * every rounding mode with IEEE's flags: then all 84 functions give the same bits on every
 * platform, up to the sign and payload of a NaN they make (below). The library never reads or
 * changes the floating-point environment: it rounds in the caller's mode, and the values given
 * here are those of the default mode.
 *
 * "The same bits" holds for every result but a NaN that the arithmetic makes: that is a NaN on
 * every platform, but its sign and payload are the processor's. An invalid operation gives
 * x86's default NaN 0xFFC00000 and the other processors' 0x7FC00000, and where two NaN operands
 * meet, processors differ in which of them they pass on. A NaN that a function only copies (a
 * float constructor's argument) keeps its bits.
 *
 * What the platform's calling convention does to a result after the library has made it is
 * the platform's: on 32-bit x86 a float is returned in the x87 register st(0), and loading a
 * signalling NaN there quiets it, so QVL_Clamp() of a signalling-NaN Value returns it with the
 * quiet bit set (0x7F93FC39 comes back as 0x7FD3FC39; other targets return 0x7F93FC39). A quiet
 * NaN keeps its payload there, and the records, which 32-bit x86 returns in memory, keep
 * every component's bits.
 */
/**
 * @mainpage QVL
 *
 * Bit-exact single-precision 3-D math: vectors, 4x4 matrices and quaternions, 84 functions
 * with C linkage declared in qvl.h, whose page gives the conventions, the rounding rules and
 * the determinism guarantee. The functions by family:
 * - @ref qvl_scalar
 * - @ref qvl_vector_constructors
 * - @ref qvl_vector_arithmetic
 * - @ref qvl_vector_geometry
 * - @ref qvl_matrix
 * - @ref qvl_projection
 * - @ref qvl_transform
 * - @ref qvl_quaternion
 * - @ref qvl_quaternion_interpolation
 *
 * and the @ref qvl_records they pass around.
 */
#ifndef QVL_H
#define QVL_H

#include <stdint.h>

/**
 * @def QVL_API
 * @brief Marks an exported function: dllexport/dllimport on Windows, default visibility with
 * GCC and Clang elsewhere.
 */
#if defined(_WIN32) || defined(__CYGWIN__)
#  if defined(QVL_BUILDING)
#    define QVL_API __declspec(dllexport)
#  else
#    define QVL_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__) || defined(__clang__)
#  define QVL_API __attribute__((visibility("default")))
#else
#  define QVL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_records Value records
 * @brief The records that cross the interface: consecutive floats, nothing between or after.
 *
 * Any floats make a valid value (infinities, NaNs, any length or norm); no function enforces
 * an invariant.
 * @{
 */

/** @brief Truth value of the equality tests: exactly 1 (true) or 0 (false). */
typedef int32_t QvlBool;

/** @brief Two consecutive floats (8 bytes, float alignment). */
typedef struct QvlVec2 {
    float X, Y;
} QvlVec2;
/** @var QvlVec2::X
 *  @brief First component. */
/** @var QvlVec2::Y
 *  @brief Second component. */

/** @brief Three consecutive floats (12 bytes, no hidden fourth component). */
typedef struct QvlVec3 {
    float X, Y, Z;
} QvlVec3;
/** @var QvlVec3::X
 *  @brief First component. */
/** @var QvlVec3::Y
 *  @brief Second component. */
/** @var QvlVec3::Z
 *  @brief Third component. */

/** @brief Four consecutive floats (16 bytes, float alignment: not a 16-byte-aligned type). */
typedef struct QvlVec4 {
    float X, Y, Z, W;
} QvlVec4;
/** @var QvlVec4::X
 *  @brief First component. */
/** @var QvlVec4::Y
 *  @brief Second component. */
/** @var QvlVec4::Z
 *  @brief Third component. */
/** @var QvlVec4::W
 *  @brief Fourth component: 1 for a point, which a transform translates, 0 for a direction. */

/** @brief The quaternion X*i + Y*j + Z*k + W (16 bytes, float alignment). */
typedef struct QvlQuaternion {
    float X, Y, Z, W;
} QvlQuaternion;
/** @var QvlQuaternion::X
 *  @brief The i component of the vector part. */
/** @var QvlQuaternion::Y
 *  @brief The j component of the vector part. */
/** @var QvlQuaternion::Z
 *  @brief The k component of the vector part. */
/** @var QvlQuaternion::W
 *  @brief The scalar part. */

/** @brief 4x4 matrix stored column by column (64 bytes). */
typedef struct QvlMat4 {
    float Columns[4][4];
} QvlMat4;
/** @var QvlMat4::Columns
 *  @brief Columns[column][row]: the float at index 4*column + row. */

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_scalar Scalar functions
 * @brief Trigonometry, exponential and logarithm, roots, powers, interpolation and clamping.
 *
 * The eight wrappers, QVL_SinF(), QVL_CosF(), QVL_TanF(), QVL_ACosF(), QVL_ATanF(), QVL_ExpF(),
 * QVL_LogF() and QVL_SquareRootF(), pass the argument unchanged and return the result
 * unchanged: no range reduction, no clamping, no special case of their own. In the default
 * build each calls the platform function once, and they are the library's only route to those
 * functions, except QVL_PowerF(). Built with QVL_BUILTIN_MATH, the first seven are the
 * library's own correctly rounded functions, and QVL_SquareRootF() is the square root operation
 * itself, with GCC or Clang the instruction rather than a call: the same bits as sqrtf.
 * @{
 */

/** @brief sinf(Angle), Angle in radians: the platform's, or the built-in, correctly rounded one. */
QVL_API float QVL_SinF(float Angle);
/** @brief cosf(Angle), Angle in radians: the platform's, or the built-in, correctly rounded one. */
QVL_API float QVL_CosF(float Angle);
/** @brief tanf(Angle), Angle in radians: the platform's, or the built-in, correctly rounded one. */
QVL_API float QVL_TanF(float Angle);
/** @brief acosf(Value) in radians; Value is not clamped, so |Value| > 1 gives NaN. */
QVL_API float QVL_ACosF(float Value);
/** @brief atanf(Value) in radians: the platform's, or the built-in, correctly rounded one. */
QVL_API float QVL_ATanF(float Value);
/** @brief expf(Value): the platform's, or the built-in, correctly rounded one. */
QVL_API float QVL_ExpF(float Value);
/** @brief logf(Value), the natural logarithm: 0 gives -inf, a negative Value NaN. */
QVL_API float QVL_LogF(float Value);
/**
 * @brief Degrees x 0.0174532924f (bits 0x3C8EFA35, the float nearest pi/180): one rounded
 * product.
 *
 * QVL_ToRadians(180) is the float nearest pi, so QVL_SinF() of it is about -8.74e-8, not 0.
 */
QVL_API float QVL_ToRadians(float Degrees);
/** @brief sqrtf(Value), the correctly rounded square root: the same bits everywhere. */
QVL_API float QVL_SquareRootF(float Value);
/**
 * @brief 1.0f / QVL_SquareRootF(Value): one true division of the rounded root, no estimate.
 *
 * Not always the float nearest 1/sqrt(Value) (7 gives one unit in the last place above it).
 * +0 gives +inf, -0 gives -inf, a negative Value NaN.
 */
QVL_API float QVL_RSquareRootF(float Value);
/**
 * @brief Base raised to the integer power Exponent, by square-and-multiply.
 *
 * From a result of 1.0f, the bits of |Exponent| are taken lowest first: a set bit multiplies
 * the result by the multiplier, then the multiplier is squared. The multiplier starts as Base,
 * or for a negative Exponent as the rounded reciprocal 1.0f / Base, so QVL_Power(10, -2) is
 * 0.1f x 0.1f rounded (0x3C23D70B), not the float nearest 0.01. Exponent 0 gives 1 for every
 * Base, NaN included. INT32_MIN is taken as the unsigned magnitude 2^31: (1.0f / Base) raised
 * to 2^31.
 *
 * A zero Base with a negative Exponent gives +inf, or -inf only when Base is -0 and Exponent
 * is odd: the sign follows the exponent's parity, so QVL_Power(-0, -1) is -inf and
 * QVL_Power(-0, -2) is +inf.
 *
 * @param Base The float raised.
 * @param Exponent The integer power; any int32_t.
 * @return The rounded power; a product that overflows or underflows carries on as an infinity,
 *         a zero or a subnormal.
 */
QVL_API float QVL_Power(float Base, int32_t Exponent);
/**
 * @brief expf(logf(Base) x Exponent), with the platform's logf and expf and no special case.
 *
 * A negative Base gives NaN even for a whole Exponent (QVL_PowerF(-8, 3) is NaN, where
 * QVL_Power(-8, 3) is -512). A zero Base gives +0 for a positive Exponent, NaN for a zero one
 * (-inf x 0) and +inf for a negative one.
 */
QVL_API float QVL_PowerF(float Base, float Exponent);
/**
 * @brief Linear interpolation ((1.0f - Time) x A) + (Time x B).
 *
 * In this order: u = 1.0f - Time, u x A, Time x B, then the sum (not A + Time x (B - A), which
 * differs in the last place): QVL_Lerp(3, 0.1f, 3) is 2.99999976f, not 3. For finite operands
 * Time 0 gives A and Time 1 gives B in value (a zero may change sign).
 *
 * @param A The value at Time 0.
 * @param Time The position; not clamped, so outside [0, 1] it extrapolates.
 * @param B The value at Time 1.
 * @return The rounded sum.
 */
QVL_API float QVL_Lerp(float A, float Time, float B);
/**
 * @brief Value held to the range Min to Max: Min if Min > Value, else Max if Value > Max,
 * else Value.
 *
 * Two ordered tests, Min first; the bounds are not ordered, so QVL_Clamp(5, 3, 1) is 5 and
 * QVL_Clamp(5, 7, 1) is 1. A NaN Value is returned unchanged (a signalling one quieted on
 * 32-bit x86, by its calling convention); a NaN bound never wins its test, so it acts as no bound.
 */
QVL_API float QVL_Clamp(float Min, float Value, float Max);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_vector_constructors Vector constructors
 * @brief QvlVec2, QvlVec3 and QvlVec4 values from floats, integers, or a QvlVec3 and a float.
 *
 * The float constructors copy bits (-0 and NaN payloads survive). The integer ones use the
 * ordinary int32_t-to-float conversion: exact up to 2^24 in magnitude and rounded beyond, to
 * the nearest float in the default mode. Nothing in the library calls them.
 * @{
 */

/** @brief (X, Y), the floats copied bit for bit. */
QVL_API QvlVec2 QVL_Vec2(float X, float Y);
/** @brief (X, Y), each integer converted to the nearest float (2^24 + 1 gives 2^24). */
QVL_API QvlVec2 QVL_Vec2i(int32_t X, int32_t Y);
/** @brief (X, Y, Z), the floats copied bit for bit. */
QVL_API QvlVec3 QVL_Vec3(float X, float Y, float Z);
/** @brief (X, Y, Z), each integer converted to the nearest float (2^31 - 1 gives 2^31). */
QVL_API QvlVec3 QVL_Vec3i(int32_t X, int32_t Y, int32_t Z);
/** @brief (X, Y, Z, W), the floats copied bit for bit. */
QVL_API QvlVec4 QVL_Vec4(float X, float Y, float Z, float W);
/** @brief (X, Y, Z, W), each integer converted to the nearest float (2^24 + 3 gives 2^24 + 4). */
QVL_API QvlVec4 QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W);
/** @brief (Vector.X, Vector.Y, Vector.Z, W), copied bit for bit. */
QVL_API QvlVec4 QVL_Vec4v(QvlVec3 Vector, float W);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_vector_arithmetic Component-wise vector arithmetic and equality
 * @brief One rounded operation per component; components never interact.
 *
 * Subtraction is Left minus Right and division Left over Right. The by-float divisions divide
 * every component by Scalar and form no reciprocal: (5, 7) / 3 gives the correctly rounded 5/3
 * and 7/3, each one unit in the last place below its product with the rounded 1/3. A division
 * by zero gives infinities signed by the operands' signs, and NaN for 0/0.
 * @{
 */

/** @brief Left + Right, component by component. */
QVL_API QvlVec2 QVL_AddVec2(QvlVec2 Left, QvlVec2 Right);
/** @brief Left + Right, component by component. */
QVL_API QvlVec3 QVL_AddVec3(QvlVec3 Left, QvlVec3 Right);
/** @brief Left + Right, component by component. */
QVL_API QvlVec4 QVL_AddVec4(QvlVec4 Left, QvlVec4 Right);
/** @brief Left - Right, component by component. */
QVL_API QvlVec2 QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right);
/** @brief Left - Right, component by component. */
QVL_API QvlVec3 QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right);
/** @brief Left - Right, component by component. */
QVL_API QvlVec4 QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right);
/** @brief Left x Right, component by component. */
QVL_API QvlVec2 QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right);
/** @brief Left x Right, component by component. */
QVL_API QvlVec3 QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right);
/** @brief Left x Right, component by component. */
QVL_API QvlVec4 QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right);
/** @brief Each component of Left times Scalar. */
QVL_API QvlVec2 QVL_MultiplyVec2f(QvlVec2 Left, float Scalar);
/** @brief Each component of Left times Scalar. */
QVL_API QvlVec3 QVL_MultiplyVec3f(QvlVec3 Left, float Scalar);
/** @brief Each component of Left times Scalar. */
QVL_API QvlVec4 QVL_MultiplyVec4f(QvlVec4 Left, float Scalar);
/** @brief Left / Right, component by component (true divisions). */
QVL_API QvlVec2 QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right);
/** @brief Left / Right, component by component (true divisions). */
QVL_API QvlVec3 QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right);
/** @brief Left / Right, component by component (true divisions). */
QVL_API QvlVec4 QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right);
/** @brief Each component of Left divided by Scalar: two true divisions, no reciprocal. */
QVL_API QvlVec2 QVL_DivideVec2f(QvlVec2 Left, float Scalar);
/** @brief Each component of Left divided by Scalar: three true divisions, no reciprocal. */
QVL_API QvlVec3 QVL_DivideVec3f(QvlVec3 Left, float Scalar);
/** @brief Each component of Left divided by Scalar: four true divisions, no reciprocal. */
QVL_API QvlVec4 QVL_DivideVec4f(QvlVec4 Left, float Scalar);
/** @brief 1 if every component compares equal (NaN equals nothing, +0 equals -0), else 0. */
QVL_API QvlBool QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right);
/** @brief 1 if every component compares equal (NaN equals nothing, +0 equals -0), else 0. */
QVL_API QvlBool QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right);
/** @brief 1 if every component compares equal (NaN equals nothing, +0 equals -0), else 0. */
QVL_API QvlBool QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_vector_geometry Dot, cross, length and normalisation
 * @brief Dot and cross products, squared lengths, lengths and unit vectors.
 *
 * Each function calls the one below it: normalise, length, squared length, dot product. So a
 * squared length is the dot product of the vector with itself bit for bit, and a length is
 * QVL_SquareRootF() of it. A dot product is summed left to right from the X product, not from
 * zero. Nothing rescales a vector: the squared length overflows to +inf once a component
 * reaches 2^64 in magnitude, and underflows to 0 when every component is 2^-75 or less.
 *
 * The normalisers are the library's only guard. With L the length: if L == 0 (+0 or -0) the
 * result is all +0 and nothing else is computed; otherwise each component is R x c with one
 * rounded reciprocal R = 1.0f / L, which can differ from c / L in the last place. An infinite L
 * makes R +0 (finite components become signed zeros, infinite ones NaN); a NaN component makes
 * every component NaN.
 * @{
 */

/** @brief (Left.X x Right.X) + (Left.Y x Right.Y); two -0 products give -0. */
QVL_API float QVL_DotVec2(QvlVec2 Left, QvlVec2 Right);
/**
 * @brief ((Left.X x Right.X) + (Left.Y x Right.Y)) + (Left.Z x Right.Z).
 *
 * The association shows: (1, 1e8, -1e8) . (1, 1, 1) is 0, not 1.
 */
QVL_API float QVL_DotVec3(QvlVec3 Left, QvlVec3 Right);
/** @brief (((Left.X x Right.X) + (Left.Y x Right.Y)) + (Left.Z x Right.Z)) + (Left.W x Right.W). */
QVL_API float QVL_DotVec4(QvlVec4 Left, QvlVec4 Right);
/**
 * @brief The right-handed cross product Left x Right.
 *
 * X = (Left.Y x Right.Z) - (Left.Z x Right.Y), Y = (Left.Z x Right.X) - (Left.X x Right.Z),
 * Z = (Left.X x Right.Y) - (Left.Y x Right.X): each product rounded, then their difference.
 */
QVL_API QvlVec3 QVL_Cross(QvlVec3 Left, QvlVec3 Right);
/** @brief QVL_DotVec2(Vector, Vector). */
QVL_API float QVL_LengthSquaredVec2(QvlVec2 Vector);
/** @brief QVL_DotVec3(Vector, Vector). */
QVL_API float QVL_LengthSquaredVec3(QvlVec3 Vector);
/** @brief QVL_DotVec4(Vector, Vector). */
QVL_API float QVL_LengthSquaredVec4(QvlVec4 Vector);
/** @brief QVL_SquareRootF(QVL_LengthSquaredVec2(Vector)); no rescaling against overflow. */
QVL_API float QVL_LengthVec2(QvlVec2 Vector);
/** @brief QVL_SquareRootF(QVL_LengthSquaredVec3(Vector)); no rescaling against overflow. */
QVL_API float QVL_LengthVec3(QvlVec3 Vector);
/** @brief QVL_SquareRootF(QVL_LengthSquaredVec4(Vector)); no rescaling against overflow. */
QVL_API float QVL_LengthVec4(QvlVec4 Vector);
/** @brief (1.0f / QVL_LengthVec2(Vector)) x each component, one rounded reciprocal; all +0
 *  when the length is zero. */
QVL_API QvlVec2 QVL_NormalizeVec2(QvlVec2 Vector);
/** @brief (1.0f / QVL_LengthVec3(Vector)) x each component, one rounded reciprocal; all +0
 *  when the length is zero. */
QVL_API QvlVec3 QVL_NormalizeVec3(QvlVec3 Vector);
/** @brief (1.0f / QVL_LengthVec4(Vector)) x each component, one rounded reciprocal; all +0
 *  when the length is zero. */
QVL_API QvlVec4 QVL_NormalizeVec4(QvlVec4 Vector);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_matrix Matrix construction and arithmetic
 * @brief The zero and diagonal matrices, element-wise operations, products and the transpose.
 *
 * The element-wise operations do one rounded operation per element. The two products sum each
 * element from +0.0f in k order, so four -0 products give +0: multiplying by the identity
 * returns a finite matrix unchanged except that its -0 elements come back +0.
 * @{
 */

/** @brief The zero matrix: sixteen +0.0f, all bits clear. */
QVL_API QvlMat4 QVL_Mat4(void);
/**
 * @brief QVL_Mat4() with Diagonal, copied, at R[0][0], R[1][1], R[2][2] and R[3][3].
 *
 * QVL_Mat4d(1.0f) is the identity, where the projection and transform builders and
 * QVL_QuaternionToMat4() start.
 */
QVL_API QvlMat4 QVL_Mat4d(float Diagonal);
/** @brief Left + Right, element by element. */
QVL_API QvlMat4 QVL_AddMat4(QvlMat4 Left, QvlMat4 Right);
/** @brief Left - Right, element by element. */
QVL_API QvlMat4 QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right);
/**
 * @brief The product Left x Right, which applies Right first.
 *
 * R[c][r] = (((+0.0f + Left[0][r] x Right[c][0]) + Left[1][r] x Right[c][1]) +
 * Left[2][r] x Right[c][2]) + Left[3][r] x Right[c][3]: each product rounded, then each sum.
 */
QVL_API QvlMat4 QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right);
/** @brief Each element of Matrix times Scalar. */
QVL_API QvlMat4 QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar);
/**
 * @brief Matrix x Vector, Vector a column.
 *
 * Component r = (((+0.0f + Matrix[0][r] x Vector.X) + Matrix[1][r] x Vector.Y) +
 * Matrix[2][r] x Vector.Z) + Matrix[3][r] x Vector.W, rows 0 to 3 giving X to W.
 */
QVL_API QvlVec4 QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector);
/** @brief Each element of Matrix divided by Scalar: sixteen true divisions, no reciprocal. */
QVL_API QvlMat4 QVL_DivideMat4f(QvlMat4 Matrix, float Scalar);
/** @brief The transpose: R[c][r] = Matrix[r][c], bits copied. */
QVL_API QvlMat4 QVL_Transpose(QvlMat4 Matrix);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_projection Projection matrices
 * @brief Right-handed view space to clip space, depth -1 at the near plane and +1 at the far.
 *
 * Near and Far are distances along the view direction: the planes lie at z = -Near and
 * z = -Far. Both builders start from QVL_Mat4d(1.0f) and check nothing: equal bounds divide
 * by zero and give infinities, or NaN where the dividend is zero too.
 * @{
 */

/**
 * @brief Orthographic projection of the box [Left, Right] x [Bottom, Top] x [-Near, -Far].
 *
 * Six elements, each one true division with its operands in this order:
 * R[0][0] = 2.0f / (Right - Left), R[1][1] = 2.0f / (Top - Bottom),
 * R[2][2] = 2.0f / (Near - Far), R[3][0] = (Left + Right) / (Left - Right),
 * R[3][1] = (Bottom + Top) / (Bottom - Top), R[3][2] = (Far + Near) / (Near - Far).
 * The other ten are the identity's. A box symmetric about an axis gets a -0.0f translation
 * along it (a zero sum over a negative difference).
 *
 * @param Left The x mapped to -1.
 * @param Right The x mapped to +1.
 * @param Bottom The y mapped to -1.
 * @param Top The y mapped to +1.
 * @param Near The distance of the near plane, mapped to depth -1.
 * @param Far The distance of the far plane, mapped to depth +1.
 */
QVL_API QvlMat4 QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near,
                                 float Far);
/**
 * @brief Perspective projection of a symmetric frustum whose field of view spans clip-space X.
 *
 * t = QVL_TanF(FOV x 0.008726646f), the constant being pi/360 rounded (bits 0x3C0EFA35), so
 * one product gives half the field of view in radians; QVL_ToRadians() is not called. Then
 * R[0][0] = 1.0f / t and R[1][1] = AspectRatio / t, true divisions by t (no reciprocal),
 * R[2][2] = (Near + Far) / (Near - Far), R[3][2] = ((Near + Near) x Far) / (Near - Far),
 * R[2][3] = -1.0f and R[3][3] = +0.0f; the other ten elements are the identity's zeros. A
 * direction at FOV/2 from -Z in the X-Z plane maps to normalised x = +/-1; a FOV of 0 makes t
 * zero and the scales infinite (R[1][1] NaN for a zero AspectRatio). The bits follow the
 * platform's tanf.
 *
 * @param FOV The full field of view across X, in degrees.
 * @param AspectRatio The factor on the Y scale, which is AspectRatio / t; X keeps 1.0f / t.
 * @param Near The distance of the near plane, mapped to depth -1.
 * @param Far The distance of the far plane, mapped to depth +1.
 */
QVL_API QvlMat4 QVL_Perspective(float FOV, float AspectRatio, float Near, float Far);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_transform Transform matrices
 * @brief Translation, rotation, scaling and the look-at view matrix, for column vectors.
 *
 * QVL_Translate(), QVL_Rotate() and QVL_Scale() start from QVL_Mat4d(1.0f), QVL_LookAt() from
 * the zero matrix. Combine them with QVL_MultiplyMat4(), the transform that acts first on the
 * right: projection x view x model.
 * @{
 */

/** @brief The identity with Translation, copied, in column 3: R[3][0], R[3][1], R[3][2]. */
QVL_API QvlMat4 QVL_Translate(QvlVec3 Translation);
/**
 * @brief Rotation by Angle degrees about Axis, counter-clockwise by the right-hand rule.
 *
 * N = QVL_NormalizeVec3(Axis), s = QVL_SinF(a) and c = QVL_CosF(a) with a = QVL_ToRadians(Angle),
 * and k = 1.0f - c. Each element of the upper-left 3x3 block is the rounded product of two
 * components of N, times k, rounded, then plus c on the diagonal, or plus or minus the third
 * component times s off it, the k-term first:
 * R[0][0] = (N.X x N.X) x k + c, R[1][1] = (N.Y x N.Y) x k + c, R[2][2] = (N.Z x N.Z) x k + c,
 * R[0][1] = (N.X x N.Y) x k + N.Z x s, R[1][0] = (N.X x N.Y) x k - N.Z x s,
 * R[2][0] = (N.X x N.Z) x k + N.Y x s, R[0][2] = (N.X x N.Z) x k - N.Y x s,
 * R[1][2] = (N.Y x N.Z) x k + N.X x s, R[2][1] = (N.Y x N.Z) x k - N.X x s.
 * The rest is the identity's. A zero Axis normalises to zero and leaves a uniform scaling by c.
 * The bits follow the platform's sinf and cosf.
 *
 * @param Angle The angle in degrees.
 * @param Axis The axis through the origin; any length, it is normalised first.
 */
QVL_API QvlMat4 QVL_Rotate(float Angle, QvlVec3 Axis);
/** @brief The identity with Scale.X, Scale.Y and Scale.Z, copied, at R[0][0], R[1][1], R[2][2]. */
QVL_API QvlMat4 QVL_Scale(QvlVec3 Scale);
/**
 * @brief Right-handed view matrix: Eye to the origin, looking toward Center down -Z.
 *
 * F = QVL_NormalizeVec3(QVL_SubtractVec3(Center, Eye)), S = QVL_NormalizeVec3(QVL_Cross(F, Up))
 * and U = QVL_Cross(S, F), not normalised again. From the zero matrix (not the identity), the
 * rows are (S.X, S.Y, S.Z, -QVL_DotVec3(S, Eye)), (U.X, U.Y, U.Z, -QVL_DotVec3(U, Eye)),
 * (-F.X, -F.Y, -F.Z, QVL_DotVec3(F, Eye)) and (+0, +0, +0, 1.0f), row r column c being R[c][r].
 * Each negation flips the sign of the finished value, so a +0 becomes -0. Up need be neither
 * of unit length nor perpendicular to the view. Where QVL_Cross(F, Up) is zero (Up along the
 * view) S and U are zero, and Eye == Center makes F zero too: for a finite Eye the rows they
 * fill are zeros, not NaN.
 *
 * @param Eye The camera position, mapped to the origin.
 * @param Center The point looked at, mapped onto the -Z axis.
 * @param Up The rough up direction: its part across the view becomes +Y.
 */
QVL_API QvlMat4 QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_quaternion Quaternion construction and arithmetic
 * @brief Constructors and the algebra of X*i + Y*j + Z*k + W under Hamilton's rules.
 *
 * No function assumes, checks or restores unit length unless its name says so.
 * @{
 */

/** @brief (X, Y, Z, W), copied bit for bit. */
QVL_API QvlQuaternion QVL_Quaternion(float X, float Y, float Z, float W);
/** @brief The quaternion with the components of Vector, copied bit for bit. */
QVL_API QvlQuaternion QVL_QuaternionV4(QvlVec4 Vector);
/** @brief Left + Right, component by component. */
QVL_API QvlQuaternion QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/** @brief Left - Right, component by component. */
QVL_API QvlQuaternion QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/**
 * @brief The Hamilton product Left x Right (i x j = k); as rotations, Right first, then Left.
 *
 * Each component is four rounded products summed strictly left to right:
 * X = ((Left.X x Right.W + Left.Y x Right.Z) - Left.Z x Right.Y) + Left.W x Right.X,
 * Y = (((-Left.X) x Right.Z + Left.Y x Right.W) + Left.Z x Right.X) + Left.W x Right.Y,
 * Z = ((Left.X x Right.Y - Left.Y x Right.X) + Left.Z x Right.W) + Left.W x Right.Z,
 * W = (((-Left.X) x Right.X - Left.Y x Right.Y) - Left.Z x Right.Z) + Left.W x Right.W.
 * The leading (-Left.X) is negated before its product: the same value as the negated product
 * except when the caller rounds upward or downward.
 */
QVL_API QvlQuaternion QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/** @brief Each component of Left times Scalar. */
QVL_API QvlQuaternion QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar);
/** @brief Each component of Left divided by Scalar: four true divisions, no reciprocal. */
QVL_API QvlQuaternion QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar);
/** @brief ((Left.X x Right.X + Left.Y x Right.Y) + Left.Z x Right.Z) + Left.W x Right.W. */
QVL_API float QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right);
/**
 * @brief The conjugate divided by the rounded squared norm.
 *
 * n = QVL_SquareRootF(QVL_DotQuaternion(Left, Left)) and m = n x n, rounded: not the dot
 * product (for (1, 0, 0, 1) it is just below 2). The result is ((-Left.X) / m, (-Left.Y) / m,
 * (-Left.Z) / m, Left.W / m), four true divisions. The zero quaternion gives NaN.
 */
QVL_API QvlQuaternion QVL_InverseQuaternion(QvlQuaternion Left);
/**
 * @brief QVL_DivideQuaternionF(Left, QVL_SquareRootF(QVL_DotQuaternion(Left, Left))).
 *
 * Four true divisions and no zero guard, unlike the vector normalisers: the zero quaternion
 * gives NaN in every component.
 */
QVL_API QvlQuaternion QVL_NormalizeQuaternion(QvlQuaternion Left);

/** @} */

/* ------------------------------------------------------------------------------------------ */
/**
 * @defgroup qvl_quaternion_interpolation Quaternion interpolation and conversion
 * @brief Normalised-linear and spherical interpolation, quaternion to matrix, axis-angle to
 * quaternion.
 *
 * Neither interpolation picks the shorter arc (a negative dot product takes the longer one)
 * or clamps Time.
 * @{
 */

/**
 * @brief Normalised linear interpolation from Left to Right.
 *
 * QVL_Lerp(Left.c, Time, Right.c) for each component X to W, then QVL_NormalizeQuaternion()
 * of the result (true divisions, no zero guard): interpolated components that are all zero,
 * as for Left = -Right at Time 0.5, give NaN.
 *
 * @param Left The quaternion at Time 0, before normalisation.
 * @param Time The position; not clamped.
 * @param Right The quaternion at Time 1, before normalisation.
 */
QVL_API QvlQuaternion QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right);
/**
 * @brief Spherical linear interpolation from Left to Right.
 *
 * theta = QVL_ACosF(QVL_DotQuaternion(Left, Right)), the dot product unclamped; then
 * S1 = QVL_SinF((1.0f - Time) x theta), S2 = QVL_SinF(Time x theta) and one rounded reciprocal
 * r = 1.0f / QVL_SinF(theta). The result is QVL_MultiplyQuaternionF() of
 * QVL_AddQuaternion(QVL_MultiplyQuaternionF(Left, S1), QVL_MultiplyQuaternionF(Right, S2)) by
 * r: per component ((Left.c x S1) + (Right.c x S2)) x r. No linear fallback and no
 * normalisation; Time 0 and 1 give Left and Right only to within rounding.
 *
 * A rounded dot product outside [-1, 1] gives NaN (its arc cosine is NaN), and so does one of
 * exactly 1: acos 1 = 0, sin 0 = 0, and the infinite reciprocal times the zero sum is NaN. Equal
 * operands therefore give NaN only when their rounded dot product is >= 1, as for (0, 0, 0, 1);
 * a unit quaternion whose rounded self-dot is just below 1, such as QVL_NormalizeQuaternion()
 * of (1, 2, 3, 4) with 0.999999881, gives a finite result close to it. The bits follow the
 * platform's acosf and sinf.
 *
 * @param Left The quaternion at Time 0.
 * @param Time The position; not clamped, so outside [0, 1] it extrapolates on the same arc.
 * @param Right The quaternion at Time 1.
 */
QVL_API QvlQuaternion QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right);
/**
 * @brief The rotation matrix of Left, which is normalised first with QVL_NormalizeQuaternion().
 *
 * From QVL_Mat4d(1.0f) and u the normalised Left, nine rounded products XX = u.X x u.X,
 * YY = u.Y x u.Y, ZZ = u.Z x u.Z, XY = u.X x u.Y, XZ = u.X x u.Z, YZ = u.Y x u.Z,
 * WX = u.W x u.X, WY = u.W x u.Y and WZ = u.W x u.Z give the upper-left 3x3 block:
 * R[0][0] = 1.0f - 2 x (YY + ZZ), R[1][1] = 1.0f - 2 x (XX + ZZ), R[2][2] = 1.0f - 2 x (XX + YY),
 * R[0][1] = 2 x (XY + WZ), R[1][0] = 2 x (XY - WZ), R[0][2] = 2 x (XZ - WY),
 * R[2][0] = 2 x (XZ + WY), R[1][2] = 2 x (YZ + WX), R[2][1] = 2 x (YZ - WX).
 * 2 x (a + b) doubles the rounded sum (exactly), and 1.0f - 2 x (a + b) is one more rounded
 * step. The rest is the identity's. Left and -Left give the same bits; the zero quaternion
 * gives a NaN block.
 */
QVL_API QvlMat4 QVL_QuaternionToMat4(QvlQuaternion Left);
/**
 * @brief The rotation by Angle radians about Axis, which need not be of unit length.
 *
 * n = QVL_SquareRootF(QVL_DotVec3(Axis, Axis)) and h = Angle / 2.0f; then
 * (X, Y, Z) = QVL_DivideVec3f(QVL_MultiplyVec3f(Axis, QVL_SinF(h)), n), that is
 * (Axis.c x sin h) / n, scaled before it is divided, and W = QVL_CosF(h), never divided. A
 * power-of-two scale of Axis cancels exactly; a zero Axis gives NaN in X, Y and Z. The bits
 * follow the platform's sinf and cosf.
 *
 * @param Axis The rotation axis; any non-zero length.
 * @param Angle The angle in radians, counter-clockwise by the right-hand rule.
 */
QVL_API QvlQuaternion QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle);

/** @} */

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* QVL_H */
