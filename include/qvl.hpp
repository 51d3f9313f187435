/**
 * @file qvl.hpp
 * @brief C++ operators and named functions over qvl.h (C++11 and later, header-only).
 *
 * The records are qvl.h's own, under shorter names in namespace qvl (qvl::Vec3 is QvlVec3):
 * brace-initialise them, read their fields and pass them to C code as they are.
 *
 * Every operator and function here is one call of one QVL_ function, and nothing else, with two
 * exceptions that do no arithmetic either: unary minus, which flips the sign bit of every
 * component on the integer bits (no rounding, NaN payloads kept, -0 from +0), and
 * environment_is_default(), which only reads the environment. That is what keeps the results
 * exact in a program built with -O3 -march=native -ffast-math: the arithmetic happens inside
 * the library, which is built with its own flags, so the caller's compiler has nothing to
 * contract into a fused multiply-add or to reorder. For the same reason an operation exists here
 * only where the library has it: there is no Vec3 + float, no float * Vec3 (the library's Scalar
 * follows the vector), and == and != exist for the vectors only.
 *
 * What -ffast-math can still change is the floating-point environment, which the library
 * computes in: GCC and Clang link a program with -ffast-math on the link line (where
 * CMAKE_CXX_FLAGS put it) against start-up code that flushes subnormals to zero, and GCC 12 links
 * the same code into a shared library, which sets it for the process that loads it. Give the
 * flag to the compiler only (target_compile_options); qvl::environment_is_default() checks the
 * calling thread.
 *
 * Operators. They are declared in namespace qvl::operators (qvl::operator+ names them too). The
 * records are declared in the global namespace, so argument-dependent lookup looks for their
 * operators there, and this header brings them into it with using-declarations: a + b just
 * works, from any namespace. They are templates on their left operand, so that where a
 * program's own (non-template) operator for the same operands is visible too, C++ prefers the
 * program's and the expression is not ambiguous; QVL's serve every other operation. A program
 * with global operators of its own for these records can also keep QVL's out of its global
 * namespace: it defines QVL_NO_GLOBAL_OPERATORS before including this header, and a scope that
 * wants QVL's writes `using namespace qvl::operators;` (or using-declarations such as
 * `using qvl::operator*;`). Its own a + b keeps calling its own operators everywhere, as
 * argument-dependent lookup finds a global operator from every scope.
 *
 * Argument order. The named functions take the C functions' arguments in the same order, except
 * where the C++ standard library has the function: qvl::lerp(a, b, t) as std::lerp and
 * qvl::clamp(value, lo, hi) as std::clamp; qvl::nlerp and qvl::slerp take the time last too.
 * Angles keep qvl.h's units: degrees for qvl::rotate and qvl::perspective, radians elsewhere.
 *
 * Everything is inline and noexcept; from C++17 all but the compound assignments are
 * [[nodiscard]]. Each function's exact formula is that of the QVL_ function it calls; see qvl.h.
 */
#ifndef QVL_HPP
#define QVL_HPP

#include "qvl.h"

#include <cfenv>
#include <cstring>

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_IX86))
#  include <xmmintrin.h>
#endif

#if __cplusplus >= 201703L
#  define QVL_NODISCARD [[nodiscard]]
#else
#  define QVL_NODISCARD
#endif

/** @brief QVL's C++ names: the records, their operators and the named functions. */
namespace qvl {

/** @name Records
 *  qvl.h's records themselves, not wrappers: qvl::Vec3 and QvlVec3 are one type.
 *  @{ */
using Bool = ::QvlBool;
using Vec2 = ::QvlVec2;
using Vec3 = ::QvlVec3;
using Vec4 = ::QvlVec4;
using Quaternion = ::QvlQuaternion;
using Mat4 = ::QvlMat4;
/** @} */

namespace detail {
// only<T, Record, Result>::type is Result when T is Record and names nothing otherwise, so that
// an operator template whose left operand is deduced as T applies to that one record alone.
template <class T, class Record, class Result> struct only {};
template <class Record, class Result> struct only<Record, Record, Result> {
    typedef Result type;
};

// record<T>::type is T for the five records, which unary minus negates.
template <class T> struct record {};
template <> struct record<Vec2> {
    typedef Vec2 type;
};
template <> struct record<Vec3> {
    typedef Vec3 type;
};
template <> struct record<Vec4> {
    typedef Vec4 type;
};
template <> struct record<Quaternion> {
    typedef Quaternion type;
};
template <> struct record<Mat4> {
    typedef Mat4 type;
};

// Every component with its sign bit flipped, on the integer bits: a float negation written in
// the caller's code would be at the mercy of its flags (-ffast-math may treat a NaN's sign or
// payload as don't-care), while an exclusive or of words is exact under any of them.
template <class Record> inline Record flip_signs(Record value) noexcept
{
    uint32_t words[sizeof(Record) / sizeof(uint32_t)];
    static_assert(sizeof words == sizeof value, "a record is a whole number of floats");
    std::memcpy(words, &value, sizeof words);
    for (uint32_t &word : words) {
        word ^= UINT32_C(0x80000000);
    }
    std::memcpy(&value, words, sizeof words);
    return value;
}
} // namespace detail

/** @name Scalar functions
 *  @{ */
/** @brief QVL_SinF(), in radians: the platform's sinf, or the built-in, correctly rounded one. */
QVL_NODISCARD inline float sin(float angle) noexcept { return QVL_SinF(angle); }
/** @brief QVL_CosF(). */
QVL_NODISCARD inline float cos(float angle) noexcept { return QVL_CosF(angle); }
/** @brief QVL_TanF(). */
QVL_NODISCARD inline float tan(float angle) noexcept { return QVL_TanF(angle); }
/** @brief QVL_ACosF(): not clamped, so |value| > 1 gives NaN. */
QVL_NODISCARD inline float acos(float value) noexcept { return QVL_ACosF(value); }
/** @brief QVL_ATanF(). */
QVL_NODISCARD inline float atan(float value) noexcept { return QVL_ATanF(value); }
/** @brief QVL_ExpF(). */
QVL_NODISCARD inline float exp(float value) noexcept { return QVL_ExpF(value); }
/** @brief QVL_LogF(): the natural logarithm. */
QVL_NODISCARD inline float log(float value) noexcept { return QVL_LogF(value); }
/** @brief QVL_ToRadians(): degrees times the float nearest pi/180. */
QVL_NODISCARD inline float radians(float degrees) noexcept { return QVL_ToRadians(degrees); }
/** @brief QVL_SquareRootF(): the correctly rounded square root. */
QVL_NODISCARD inline float sqrt(float value) noexcept { return QVL_SquareRootF(value); }
/** @brief QVL_RSquareRootF(): 1 / sqrt(value), a true division of the rounded root. */
QVL_NODISCARD inline float rsqrt(float value) noexcept { return QVL_RSquareRootF(value); }
/** @brief QVL_Power(): an integer power by square-and-multiply. */
QVL_NODISCARD inline float pow(float base, int32_t exponent) noexcept
{
    return QVL_Power(base, exponent);
}
/** @brief QVL_PowerF(): expf(logf(base) x exponent), NaN for a negative base. */
QVL_NODISCARD inline float pow(float base, float exponent) noexcept
{
    return QVL_PowerF(base, exponent);
}
/** @brief QVL_Lerp(a, t, b), in std::lerp's argument order: a at t = 0, b at t = 1. */
QVL_NODISCARD inline float lerp(float a, float b, float t) noexcept { return QVL_Lerp(a, t, b); }
/** @brief QVL_Clamp(lo, value, hi), in std::clamp's argument order (lo is tested first). */
QVL_NODISCARD inline float clamp(float value, float lo, float hi) noexcept
{
    return QVL_Clamp(lo, value, hi);
}
/** @} */

/** @name Constructors
 *  The integer forms convert each int32_t to the nearest float; mixing floats and integers in
 *  one call is ambiguous, as it should be.
 *  @{ */
/** @brief QVL_Vec2(). */
QVL_NODISCARD inline Vec2 vec2(float x, float y) noexcept { return QVL_Vec2(x, y); }
/** @brief QVL_Vec2i(). */
QVL_NODISCARD inline Vec2 vec2(int32_t x, int32_t y) noexcept { return QVL_Vec2i(x, y); }
/** @brief QVL_Vec3(). */
QVL_NODISCARD inline Vec3 vec3(float x, float y, float z) noexcept { return QVL_Vec3(x, y, z); }
/** @brief QVL_Vec3i(). */
QVL_NODISCARD inline Vec3 vec3(int32_t x, int32_t y, int32_t z) noexcept
{
    return QVL_Vec3i(x, y, z);
}
/** @brief QVL_Vec4(). */
QVL_NODISCARD inline Vec4 vec4(float x, float y, float z, float w) noexcept
{
    return QVL_Vec4(x, y, z, w);
}
/** @brief QVL_Vec4i(). */
QVL_NODISCARD inline Vec4 vec4(int32_t x, int32_t y, int32_t z, int32_t w) noexcept
{
    return QVL_Vec4i(x, y, z, w);
}
/** @brief QVL_Vec4v(): (xyz.X, xyz.Y, xyz.Z, w). */
QVL_NODISCARD inline Vec4 vec4(Vec3 xyz, float w) noexcept { return QVL_Vec4v(xyz, w); }
/** @brief QVL_Mat4(): the zero matrix. */
QVL_NODISCARD inline Mat4 mat4() noexcept { return QVL_Mat4(); }
/** @brief QVL_Mat4d(): diagonal on the diagonal, so mat4(1.0f) is the identity. */
QVL_NODISCARD inline Mat4 mat4(float diagonal) noexcept { return QVL_Mat4d(diagonal); }
/** @brief QVL_Quaternion(): x i + y j + z k + w. */
QVL_NODISCARD inline Quaternion quaternion(float x, float y, float z, float w) noexcept
{
    return QVL_Quaternion(x, y, z, w);
}
/** @brief QVL_QuaternionV4(): the components of vector, copied. */
QVL_NODISCARD inline Quaternion quaternion(Vec4 vector) noexcept
{
    return QVL_QuaternionV4(vector);
}
/** @} */

/** @name Negation
 *  -value flips the sign bit of every component, of any record: exact (no rounding, a NaN keeps
 *  its payload, -(+0) is -0) and independent of the caller's floating-point flags.
 *  @{ */
namespace operators {
template <class R> QVL_NODISCARD inline typename detail::record<R>::type operator-(R value) noexcept
{
    return detail::flip_signs(value);
}
} // namespace operators
/** @} */

/** @name Vector operators
 *  Component by component; a float operand divides or multiplies every component and stands on
 *  the right. == is true when every component compares equal (a NaN equals nothing, +0 equals
 *  -0), and != is its negation.
 *  @{ */
namespace operators {
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, Vec2>::type operator+(L left,
                                                                          Vec2 right) noexcept
{
    return QVL_AddVec2(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, Vec3>::type operator+(L left,
                                                                          Vec3 right) noexcept
{
    return QVL_AddVec3(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, Vec4>::type operator+(L left,
                                                                          Vec4 right) noexcept
{
    return QVL_AddVec4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, Vec2>::type operator-(L left,
                                                                          Vec2 right) noexcept
{
    return QVL_SubtractVec2(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, Vec3>::type operator-(L left,
                                                                          Vec3 right) noexcept
{
    return QVL_SubtractVec3(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, Vec4>::type operator-(L left,
                                                                          Vec4 right) noexcept
{
    return QVL_SubtractVec4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, Vec2>::type operator*(L left,
                                                                          Vec2 right) noexcept
{
    return QVL_MultiplyVec2(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, Vec3>::type operator*(L left,
                                                                          Vec3 right) noexcept
{
    return QVL_MultiplyVec3(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, Vec4>::type operator*(L left,
                                                                          Vec4 right) noexcept
{
    return QVL_MultiplyVec4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, Vec2>::type operator*(L left,
                                                                          float scalar) noexcept
{
    return QVL_MultiplyVec2f(left, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, Vec3>::type operator*(L left,
                                                                          float scalar) noexcept
{
    return QVL_MultiplyVec3f(left, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, Vec4>::type operator*(L left,
                                                                          float scalar) noexcept
{
    return QVL_MultiplyVec4f(left, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, Vec2>::type operator/(L left,
                                                                          Vec2 right) noexcept
{
    return QVL_DivideVec2(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, Vec3>::type operator/(L left,
                                                                          Vec3 right) noexcept
{
    return QVL_DivideVec3(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, Vec4>::type operator/(L left,
                                                                          Vec4 right) noexcept
{
    return QVL_DivideVec4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, Vec2>::type operator/(L left,
                                                                          float scalar) noexcept
{
    return QVL_DivideVec2f(left, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, Vec3>::type operator/(L left,
                                                                          float scalar) noexcept
{
    return QVL_DivideVec3f(left, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, Vec4>::type operator/(L left,
                                                                          float scalar) noexcept
{
    return QVL_DivideVec4f(left, scalar);
}
template <class L>
inline typename detail::only<L, Vec2, Vec2 &>::type operator+=(L &left, Vec2 right) noexcept
{
    left = QVL_AddVec2(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec3, Vec3 &>::type operator+=(L &left, Vec3 right) noexcept
{
    left = QVL_AddVec3(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec4, Vec4 &>::type operator+=(L &left, Vec4 right) noexcept
{
    left = QVL_AddVec4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec2, Vec2 &>::type operator-=(L &left, Vec2 right) noexcept
{
    left = QVL_SubtractVec2(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec3, Vec3 &>::type operator-=(L &left, Vec3 right) noexcept
{
    left = QVL_SubtractVec3(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec4, Vec4 &>::type operator-=(L &left, Vec4 right) noexcept
{
    left = QVL_SubtractVec4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec2, Vec2 &>::type operator*=(L &left, Vec2 right) noexcept
{
    left = QVL_MultiplyVec2(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec3, Vec3 &>::type operator*=(L &left, Vec3 right) noexcept
{
    left = QVL_MultiplyVec3(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec4, Vec4 &>::type operator*=(L &left, Vec4 right) noexcept
{
    left = QVL_MultiplyVec4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec2, Vec2 &>::type operator*=(L &left, float scalar) noexcept
{
    left = QVL_MultiplyVec2f(left, scalar);
    return left;
}
template <class L>
inline typename detail::only<L, Vec3, Vec3 &>::type operator*=(L &left, float scalar) noexcept
{
    left = QVL_MultiplyVec3f(left, scalar);
    return left;
}
template <class L>
inline typename detail::only<L, Vec4, Vec4 &>::type operator*=(L &left, float scalar) noexcept
{
    left = QVL_MultiplyVec4f(left, scalar);
    return left;
}
template <class L>
inline typename detail::only<L, Vec2, Vec2 &>::type operator/=(L &left, Vec2 right) noexcept
{
    left = QVL_DivideVec2(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec3, Vec3 &>::type operator/=(L &left, Vec3 right) noexcept
{
    left = QVL_DivideVec3(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec4, Vec4 &>::type operator/=(L &left, Vec4 right) noexcept
{
    left = QVL_DivideVec4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Vec2, Vec2 &>::type operator/=(L &left, float scalar) noexcept
{
    left = QVL_DivideVec2f(left, scalar);
    return left;
}
template <class L>
inline typename detail::only<L, Vec3, Vec3 &>::type operator/=(L &left, float scalar) noexcept
{
    left = QVL_DivideVec3f(left, scalar);
    return left;
}
template <class L>
inline typename detail::only<L, Vec4, Vec4 &>::type operator/=(L &left, float scalar) noexcept
{
    left = QVL_DivideVec4f(left, scalar);
    return left;
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, bool>::type operator==(L left,
                                                                           Vec2 right) noexcept
{
    return QVL_EqualsVec2(left, right) != 0;
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, bool>::type operator==(L left,
                                                                           Vec3 right) noexcept
{
    return QVL_EqualsVec3(left, right) != 0;
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, bool>::type operator==(L left,
                                                                           Vec4 right) noexcept
{
    return QVL_EqualsVec4(left, right) != 0;
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec2, bool>::type operator!=(L left,
                                                                           Vec2 right) noexcept
{
    return QVL_EqualsVec2(left, right) == 0;
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec3, bool>::type operator!=(L left,
                                                                           Vec3 right) noexcept
{
    return QVL_EqualsVec3(left, right) == 0;
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Vec4, bool>::type operator!=(L left,
                                                                           Vec4 right) noexcept
{
    return QVL_EqualsVec4(left, right) == 0;
}
} // namespace operators
/** @} */

/** @name Dot, cross, length and normalisation
 *  @{ */
/** @brief QVL_DotVec2(). */
QVL_NODISCARD inline float dot(Vec2 left, Vec2 right) noexcept { return QVL_DotVec2(left, right); }
/** @brief QVL_DotVec3(). */
QVL_NODISCARD inline float dot(Vec3 left, Vec3 right) noexcept { return QVL_DotVec3(left, right); }
/** @brief QVL_DotVec4(). */
QVL_NODISCARD inline float dot(Vec4 left, Vec4 right) noexcept { return QVL_DotVec4(left, right); }
/** @brief QVL_Cross(): left x right, right-handed. */
QVL_NODISCARD inline Vec3 cross(Vec3 left, Vec3 right) noexcept { return QVL_Cross(left, right); }
/** @brief QVL_LengthSquaredVec2(). */
QVL_NODISCARD inline float length_squared(Vec2 vector) noexcept
{
    return QVL_LengthSquaredVec2(vector);
}
/** @brief QVL_LengthSquaredVec3(). */
QVL_NODISCARD inline float length_squared(Vec3 vector) noexcept
{
    return QVL_LengthSquaredVec3(vector);
}
/** @brief QVL_LengthSquaredVec4(). */
QVL_NODISCARD inline float length_squared(Vec4 vector) noexcept
{
    return QVL_LengthSquaredVec4(vector);
}
/** @brief QVL_LengthVec2(). */
QVL_NODISCARD inline float length(Vec2 vector) noexcept { return QVL_LengthVec2(vector); }
/** @brief QVL_LengthVec3(). */
QVL_NODISCARD inline float length(Vec3 vector) noexcept { return QVL_LengthVec3(vector); }
/** @brief QVL_LengthVec4(). */
QVL_NODISCARD inline float length(Vec4 vector) noexcept { return QVL_LengthVec4(vector); }
/** @brief QVL_NormalizeVec2(): the zero vector for a zero length. */
QVL_NODISCARD inline Vec2 normalize(Vec2 vector) noexcept { return QVL_NormalizeVec2(vector); }
/** @brief QVL_NormalizeVec3(): the zero vector for a zero length. */
QVL_NODISCARD inline Vec3 normalize(Vec3 vector) noexcept { return QVL_NormalizeVec3(vector); }
/** @brief QVL_NormalizeVec4(): the zero vector for a zero length. */
QVL_NODISCARD inline Vec4 normalize(Vec4 vector) noexcept { return QVL_NormalizeVec4(vector); }
/** @} */

/** @name Matrix operators and functions
 *  left * right applies right first; matrix * vector takes the vector as a column. left *= right
 *  is left = left * right.
 *  @{ */
namespace operators {
template <class L>
QVL_NODISCARD inline typename detail::only<L, Mat4, Mat4>::type operator+(L left,
                                                                          Mat4 right) noexcept
{
    return QVL_AddMat4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Mat4, Mat4>::type operator-(L left,
                                                                          Mat4 right) noexcept
{
    return QVL_SubtractMat4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Mat4, Mat4>::type operator*(L left,
                                                                          Mat4 right) noexcept
{
    return QVL_MultiplyMat4(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Mat4, Mat4>::type operator*(L matrix,
                                                                          float scalar) noexcept
{
    return QVL_MultiplyMat4f(matrix, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Mat4, Vec4>::type operator*(L matrix,
                                                                          Vec4 vector) noexcept
{
    return QVL_MultiplyMat4ByVec4(matrix, vector);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Mat4, Mat4>::type operator/(L matrix,
                                                                          float scalar) noexcept
{
    return QVL_DivideMat4f(matrix, scalar);
}
template <class L>
inline typename detail::only<L, Mat4, Mat4 &>::type operator+=(L &left, Mat4 right) noexcept
{
    left = QVL_AddMat4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Mat4, Mat4 &>::type operator-=(L &left, Mat4 right) noexcept
{
    left = QVL_SubtractMat4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Mat4, Mat4 &>::type operator*=(L &left, Mat4 right) noexcept
{
    left = QVL_MultiplyMat4(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Mat4, Mat4 &>::type operator*=(L &matrix, float scalar) noexcept
{
    matrix = QVL_MultiplyMat4f(matrix, scalar);
    return matrix;
}
template <class L>
inline typename detail::only<L, Mat4, Mat4 &>::type operator/=(L &matrix, float scalar) noexcept
{
    matrix = QVL_DivideMat4f(matrix, scalar);
    return matrix;
}
} // namespace operators
/** @brief QVL_Transpose(). */
QVL_NODISCARD inline Mat4 transpose(Mat4 matrix) noexcept { return QVL_Transpose(matrix); }
/** @brief QVL_Orthographic(): the box [left, right] x [bottom, top], planes at -near, -far. */
QVL_NODISCARD inline Mat4 orthographic(float left, float right, float bottom, float top,
                                       float near_plane, float far_plane) noexcept
{
    return QVL_Orthographic(left, right, bottom, top, near_plane, far_plane);
}
/** @brief QVL_Perspective(): fov_degrees spans clip-space X; aspect_ratio scales Y. */
QVL_NODISCARD inline Mat4 perspective(float fov_degrees, float aspect_ratio, float near_plane,
                                      float far_plane) noexcept
{
    return QVL_Perspective(fov_degrees, aspect_ratio, near_plane, far_plane);
}
/** @brief QVL_Translate(). */
QVL_NODISCARD inline Mat4 translate(Vec3 translation) noexcept
{
    return QVL_Translate(translation);
}
/** @brief QVL_Rotate(): angle_degrees counter-clockwise about axis (any length). */
QVL_NODISCARD inline Mat4 rotate(float angle_degrees, Vec3 axis) noexcept
{
    return QVL_Rotate(angle_degrees, axis);
}
/** @brief QVL_Scale(). */
QVL_NODISCARD inline Mat4 scale(Vec3 factors) noexcept { return QVL_Scale(factors); }
/** @brief QVL_LookAt(): the right-handed view matrix from eye towards center. */
QVL_NODISCARD inline Mat4 look_at(Vec3 eye, Vec3 center, Vec3 up) noexcept
{
    return QVL_LookAt(eye, center, up);
}
/** @} */

/** @name Quaternion operators and functions
 *  left * right is the Hamilton product (as rotations, right first); a float operand scales or
 *  divides every component. No function normalises unless its name says so.
 *  @{ */
namespace operators {
template <class L>
QVL_NODISCARD inline typename detail::only<L, Quaternion, Quaternion>::type
operator+(L left, Quaternion right) noexcept
{
    return QVL_AddQuaternion(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Quaternion, Quaternion>::type
operator-(L left, Quaternion right) noexcept
{
    return QVL_SubtractQuaternion(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Quaternion, Quaternion>::type
operator*(L left, Quaternion right) noexcept
{
    return QVL_MultiplyQuaternion(left, right);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Quaternion, Quaternion>::type
operator*(L left, float scalar) noexcept
{
    return QVL_MultiplyQuaternionF(left, scalar);
}
template <class L>
QVL_NODISCARD inline typename detail::only<L, Quaternion, Quaternion>::type
operator/(L left, float scalar) noexcept
{
    return QVL_DivideQuaternionF(left, scalar);
}
template <class L>
inline typename detail::only<L, Quaternion, Quaternion &>::type
operator+=(L &left, Quaternion right) noexcept
{
    left = QVL_AddQuaternion(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Quaternion, Quaternion &>::type
operator-=(L &left, Quaternion right) noexcept
{
    left = QVL_SubtractQuaternion(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Quaternion, Quaternion &>::type
operator*=(L &left, Quaternion right) noexcept
{
    left = QVL_MultiplyQuaternion(left, right);
    return left;
}
template <class L>
inline typename detail::only<L, Quaternion, Quaternion &>::type operator*=(L &left,
                                                                           float scalar) noexcept
{
    left = QVL_MultiplyQuaternionF(left, scalar);
    return left;
}
template <class L>
inline typename detail::only<L, Quaternion, Quaternion &>::type operator/=(L &left,
                                                                           float scalar) noexcept
{
    left = QVL_DivideQuaternionF(left, scalar);
    return left;
}
} // namespace operators
/** @brief QVL_DotQuaternion(). */
QVL_NODISCARD inline float dot(Quaternion left, Quaternion right) noexcept
{
    return QVL_DotQuaternion(left, right);
}
/** @brief QVL_InverseQuaternion(): the conjugate over the squared norm. */
QVL_NODISCARD inline Quaternion inverse(Quaternion value) noexcept
{
    return QVL_InverseQuaternion(value);
}
/** @brief QVL_NormalizeQuaternion(): no zero guard, unlike the vectors' normalize. */
QVL_NODISCARD inline Quaternion normalize(Quaternion value) noexcept
{
    return QVL_NormalizeQuaternion(value);
}
/** @brief QVL_NLerp(left, t, right): normalised linear interpolation, no shorter-arc choice. */
QVL_NODISCARD inline Quaternion nlerp(Quaternion left, Quaternion right, float t) noexcept
{
    return QVL_NLerp(left, t, right);
}
/** @brief QVL_Slerp(left, t, right): spherical interpolation, no shorter-arc choice. */
QVL_NODISCARD inline Quaternion slerp(Quaternion left, Quaternion right, float t) noexcept
{
    return QVL_Slerp(left, t, right);
}
/** @brief QVL_QuaternionToMat4(): the rotation matrix of value, normalised first. */
QVL_NODISCARD inline Mat4 to_mat4(Quaternion value) noexcept { return QVL_QuaternionToMat4(value); }
/** @brief QVL_QuaternionFromAxisAngle(): angle_radians about axis (any non-zero length). */
QVL_NODISCARD inline Quaternion from_axis_angle(Vec3 axis, float angle_radians) noexcept
{
    return QVL_QuaternionFromAxisAngle(axis, angle_radians);
}
/** @} */

/** @name The floating-point environment
 *  @{ */
/**
 * @brief Whether the calling thread computes in the default floating-point environment: round to
 * nearest even, subnormals neither flushed to zero as results nor treated as zero as operands.
 *
 * The library never reads or changes the environment; it rounds in whatever mode the thread is
 * in, so its documented bits hold only where this returns true. Checked: the C rounding mode;
 * on x86, the MXCSR's flush-to-zero (bit 15), denormals-are-zero (bit 6) and its own
 * rounding control (bits 13-14, which _mm_setcsr can set apart from fesetround); on aarch64,
 * FPCR's flush-to-zero (bit 24) and, where the core has them, FIZ and AH (bits 0 and 1), which
 * flush subnormal operands and change NaN handling. Elsewhere only the rounding mode is checked.
 * The exception flags and trap enables are not part of it: they change no result.
 */
QVL_NODISCARD inline bool environment_is_default() noexcept
{
    if (std::fegetround() != FE_TONEAREST) {
        return false;
    }
    // On x86 the library computes in SSE, 32-bit x86 included, whatever the caller's code is
    // compiled for: the MXCSR is read even where that code uses the x87.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
    unsigned int mxcsr;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr));
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    const unsigned int mxcsr = _mm_getcsr();
#endif
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    const unsigned int flush_to_zero = 1u << 15, rounding = 3u << 13, denormals_are_zero = 1u << 6;
    return (mxcsr & (flush_to_zero | rounding | denormals_are_zero)) == 0;
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
    unsigned long long fpcr;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(fpcr));
    const unsigned long long flush_to_zero = 1ull << 24, fiz_and_ah = 3ull;
    return (fpcr & (flush_to_zero | fiz_and_ah)) == 0;
#else
    return true;
#endif
}
/** @} */

/** @name Functions without a form of their own
 *  A function that none of the names above stands for is qvl::snake_name(...) (QVL_NegateVec3
 *  as qvl::negate_vec3), one call of it with the arguments in its order.
 *  @{ */
// Generated by tools/generate.py: the default forms (tools/generate/defaults.py).
// End of the generated default forms.
/** @} */

// qvl::operator+ and the others, as qualified names, stay valid with or without the global ones.
using namespace operators;

} // namespace qvl

#ifndef QVL_NO_GLOBAL_OPERATORS
// Found by argument-dependent lookup through the records' own (global) namespace.
using qvl::operators::operator+;
using qvl::operators::operator-;
using qvl::operators::operator*;
using qvl::operators::operator/;
using qvl::operators::operator+=;
using qvl::operators::operator-=;
using qvl::operators::operator*=;
using qvl::operators::operator/=;
using qvl::operators::operator==;
using qvl::operators::operator!=;
#endif

#undef QVL_NODISCARD

#endif /* QVL_HPP */
