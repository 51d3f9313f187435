// Generated from src/qvl-functions.def and the bindings' forms (tools/generate/forms.py) by
// tools/generate.py: do not edit. Regenerate with: python3 tools/generate.py
//
// The C++ forms of every function of the list, the C++ column of docs/bindings.md: for each
// function, the operators, compound assignments and named functions of qvl.hpp that stand for
// it, applied to its arguments a, b, c, d, e and f (in the list's order). QVL_CPP_FORMS_<Name>
// lists them; the callers below are expanded from the list, so that the compiler holds every
// form to qvl.hpp and to its function's result type.
//
// Each form is evaluated in order within one braced list, so a compound assignment, which
// changes its left operand, comes after the forms that read it. != is the negation of the
// equality test: negated again, it gives the test's own result.
#ifndef QVL_TESTS_CPP_FORMS_H
#define QVL_TESTS_CPP_FORMS_H

#include "qvl.hpp"

#include <stdint.h>
#include <string.h>

// The generator lays the forms out; clang-format is kept off them so that no version of it can
// fail or rewrite them.
// clang-format off
// Scalar functions
#define QVL_CPP_FORMS_QVL_SinF qvl::sin(a)
#define QVL_CPP_FORMS_QVL_CosF qvl::cos(a)
#define QVL_CPP_FORMS_QVL_TanF qvl::tan(a)
#define QVL_CPP_FORMS_QVL_ACosF qvl::acos(a)
#define QVL_CPP_FORMS_QVL_ATanF qvl::atan(a)
#define QVL_CPP_FORMS_QVL_ExpF qvl::exp(a)
#define QVL_CPP_FORMS_QVL_LogF qvl::log(a)
#define QVL_CPP_FORMS_QVL_ToRadians qvl::radians(a)
#define QVL_CPP_FORMS_QVL_SquareRootF qvl::sqrt(a)
#define QVL_CPP_FORMS_QVL_RSquareRootF qvl::rsqrt(a)
#define QVL_CPP_FORMS_QVL_Power qvl::pow(a, b)
#define QVL_CPP_FORMS_QVL_PowerF qvl::pow(a, b)
#define QVL_CPP_FORMS_QVL_Lerp qvl::lerp(a, c, b)
#define QVL_CPP_FORMS_QVL_Clamp qvl::clamp(b, a, c)

// Vector constructors
#define QVL_CPP_FORMS_QVL_Vec2 qvl::vec2(a, b)
#define QVL_CPP_FORMS_QVL_Vec2i qvl::vec2(a, b)
#define QVL_CPP_FORMS_QVL_Vec3 qvl::vec3(a, b, c)
#define QVL_CPP_FORMS_QVL_Vec3i qvl::vec3(a, b, c)
#define QVL_CPP_FORMS_QVL_Vec4 qvl::vec4(a, b, c, d)
#define QVL_CPP_FORMS_QVL_Vec4i qvl::vec4(a, b, c, d)
#define QVL_CPP_FORMS_QVL_Vec4v qvl::vec4(a, b)

// Component-wise vector arithmetic and equality
#define QVL_CPP_FORMS_QVL_AddVec2 a + b, a += b
#define QVL_CPP_FORMS_QVL_AddVec3 a + b, a += b
#define QVL_CPP_FORMS_QVL_AddVec4 a + b, a += b
#define QVL_CPP_FORMS_QVL_SubtractVec2 a - b, a -= b
#define QVL_CPP_FORMS_QVL_SubtractVec3 a - b, a -= b
#define QVL_CPP_FORMS_QVL_SubtractVec4 a - b, a -= b
#define QVL_CPP_FORMS_QVL_MultiplyVec2 a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyVec3 a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyVec4 a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyVec2f a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyVec3f a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyVec4f a * b, a *= b
#define QVL_CPP_FORMS_QVL_DivideVec2 a / b, a /= b
#define QVL_CPP_FORMS_QVL_DivideVec3 a / b, a /= b
#define QVL_CPP_FORMS_QVL_DivideVec4 a / b, a /= b
#define QVL_CPP_FORMS_QVL_DivideVec2f a / b, a /= b
#define QVL_CPP_FORMS_QVL_DivideVec3f a / b, a /= b
#define QVL_CPP_FORMS_QVL_DivideVec4f a / b, a /= b
#define QVL_CPP_FORMS_QVL_EqualsVec2 a == b, !(a != b)
#define QVL_CPP_FORMS_QVL_EqualsVec3 a == b, !(a != b)
#define QVL_CPP_FORMS_QVL_EqualsVec4 a == b, !(a != b)

// Dot, cross, length and normalisation
#define QVL_CPP_FORMS_QVL_DotVec2 qvl::dot(a, b)
#define QVL_CPP_FORMS_QVL_DotVec3 qvl::dot(a, b)
#define QVL_CPP_FORMS_QVL_DotVec4 qvl::dot(a, b)
#define QVL_CPP_FORMS_QVL_Cross qvl::cross(a, b)
#define QVL_CPP_FORMS_QVL_LengthSquaredVec2 qvl::length_squared(a)
#define QVL_CPP_FORMS_QVL_LengthSquaredVec3 qvl::length_squared(a)
#define QVL_CPP_FORMS_QVL_LengthSquaredVec4 qvl::length_squared(a)
#define QVL_CPP_FORMS_QVL_LengthVec2 qvl::length(a)
#define QVL_CPP_FORMS_QVL_LengthVec3 qvl::length(a)
#define QVL_CPP_FORMS_QVL_LengthVec4 qvl::length(a)
#define QVL_CPP_FORMS_QVL_NormalizeVec2 qvl::normalize(a)
#define QVL_CPP_FORMS_QVL_NormalizeVec3 qvl::normalize(a)
#define QVL_CPP_FORMS_QVL_NormalizeVec4 qvl::normalize(a)

// Matrix construction and arithmetic
#define QVL_CPP_FORMS_QVL_Mat4 qvl::mat4()
#define QVL_CPP_FORMS_QVL_Mat4d qvl::mat4(a)
#define QVL_CPP_FORMS_QVL_AddMat4 a + b, a += b
#define QVL_CPP_FORMS_QVL_SubtractMat4 a - b, a -= b
#define QVL_CPP_FORMS_QVL_MultiplyMat4 a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyMat4f a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyMat4ByVec4 a * b
#define QVL_CPP_FORMS_QVL_DivideMat4f a / b, a /= b
#define QVL_CPP_FORMS_QVL_Transpose qvl::transpose(a)

// Projection matrices
#define QVL_CPP_FORMS_QVL_Orthographic qvl::orthographic(a, b, c, d, e, f)
#define QVL_CPP_FORMS_QVL_Perspective qvl::perspective(a, b, c, d)

// Transform matrices
#define QVL_CPP_FORMS_QVL_Translate qvl::translate(a)
#define QVL_CPP_FORMS_QVL_Rotate qvl::rotate(a, b)
#define QVL_CPP_FORMS_QVL_Scale qvl::scale(a)
#define QVL_CPP_FORMS_QVL_LookAt qvl::look_at(a, b, c)

// Quaternion construction and arithmetic
#define QVL_CPP_FORMS_QVL_Quaternion qvl::quaternion(a, b, c, d)
#define QVL_CPP_FORMS_QVL_QuaternionV4 qvl::quaternion(a)
#define QVL_CPP_FORMS_QVL_AddQuaternion a + b, a += b
#define QVL_CPP_FORMS_QVL_SubtractQuaternion a - b, a -= b
#define QVL_CPP_FORMS_QVL_MultiplyQuaternion a * b, a *= b
#define QVL_CPP_FORMS_QVL_MultiplyQuaternionF a * b, a *= b
#define QVL_CPP_FORMS_QVL_DivideQuaternionF a / b, a /= b
#define QVL_CPP_FORMS_QVL_DotQuaternion qvl::dot(a, b)
#define QVL_CPP_FORMS_QVL_InverseQuaternion qvl::inverse(a)
#define QVL_CPP_FORMS_QVL_NormalizeQuaternion qvl::normalize(a)

// Quaternion interpolation and conversion
#define QVL_CPP_FORMS_QVL_NLerp qvl::nlerp(a, c, b)
#define QVL_CPP_FORMS_QVL_Slerp qvl::slerp(a, c, b)
#define QVL_CPP_FORMS_QVL_QuaternionToMat4 qvl::to_mat4(a)
#define QVL_CPP_FORMS_QVL_QuaternionFromAxisAngle qvl::from_axis_angle(a, b)

// clang-format on

// The most forms any function has, and the most words of arguments and of one result.
enum { max_forms = 2, max_argument_words = 40, max_result_words = 16 };

// forms_<Name>(in, out): takes the arguments from the words at in, evaluates every form and
// stores the results one after another at out; returns the number of forms. The forms'
// results initialise an array of the function's result type, so a form of another type does
// not compile (a bool stands for QvlBool: it converts to exactly 1 or 0).
#define QVL_TAKE(T, v)      \
  T v;                      \
  memcpy(&v, in, sizeof v); \
  in += sizeof v / 4
#define QVL_GIVE(R, Name)                                                                         \
  const R results[] = {QVL_CPP_FORMS_##Name};                                                     \
  static_assert(sizeof results / sizeof(R) <= max_forms, #Name " has more forms than max_forms"); \
  memcpy(out, results, sizeof results);                                                           \
  return sizeof results / sizeof(R)
#define QVL_FUNCTION0(Family, R, Name)                            \
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \
  {                                                               \
    (void)in;                                                     \
    QVL_GIVE(R, Name);                                            \
  }
#define QVL_FUNCTION1(Family, R, Name, A, PA)                     \
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \
  {                                                               \
    QVL_TAKE(A, a);                                               \
    QVL_GIVE(R, Name);                                            \
  }
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB)              \
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \
  {                                                               \
    QVL_TAKE(A, a);                                               \
    QVL_TAKE(B, b);                                               \
    QVL_GIVE(R, Name);                                            \
  }
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC)       \
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out) \
  {                                                               \
    QVL_TAKE(A, a);                                               \
    QVL_TAKE(B, b);                                               \
    QVL_TAKE(C, c);                                               \
    QVL_GIVE(R, Name);                                            \
  }
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out)  \
  {                                                                \
    QVL_TAKE(A, a);                                                \
    QVL_TAKE(B, b);                                                \
    QVL_TAKE(C, c);                                                \
    QVL_TAKE(D, d);                                                \
    QVL_GIVE(R, Name);                                             \
  }
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF) \
  static unsigned forms_##Name(const uint32_t *in, uint32_t *out)                \
  {                                                                              \
    QVL_TAKE(A, a);                                                              \
    QVL_TAKE(B, b);                                                              \
    QVL_TAKE(C, c);                                                              \
    QVL_TAKE(D, d);                                                              \
    QVL_TAKE(E, e);                                                              \
    QVL_TAKE(F, f);                                                              \
    QVL_GIVE(R, Name);                                                           \
  }
#include "qvl-functions.def"
#undef QVL_TAKE
#undef QVL_GIVE

// The table: each function's name, its argument and result words, and its forms.
struct cpp_function {
    const char *name;
    unsigned argument_words;
    unsigned result_words;
    unsigned (*forms)(const uint32_t *in, uint32_t *out);
};

#define QVL_WORDS(T) static_cast<unsigned>(sizeof(T) / 4)
#define QVL_ENTRY(Name, R, Words) {#Name, Words, QVL_WORDS(R), forms_##Name},
#define QVL_FUNCTION0(Family, R, Name) QVL_ENTRY(Name, R, 0)
#define QVL_FUNCTION1(Family, R, Name, A, PA) QVL_ENTRY(Name, R, QVL_WORDS(A))
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB) QVL_ENTRY(Name, R, QVL_WORDS(A) + QVL_WORDS(B))
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC) \
  QVL_ENTRY(Name, R, QVL_WORDS(A) + QVL_WORDS(B) + QVL_WORDS(C))
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \
  QVL_ENTRY(Name, R, QVL_WORDS(A) + QVL_WORDS(B) + QVL_WORDS(C) + QVL_WORDS(D))
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF)       \
  QVL_ENTRY(Name, R,                                                                   \
            QVL_WORDS(A) + QVL_WORDS(B) + QVL_WORDS(C) + QVL_WORDS(D) + QVL_WORDS(E) + \
                QVL_WORDS(F))

static const cpp_function cpp_functions[] = {
#include "qvl-functions.def"
};
#undef QVL_ENTRY
#undef QVL_WORDS

enum { cpp_function_count = sizeof cpp_functions / sizeof cpp_functions[0] };

#endif
