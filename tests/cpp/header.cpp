// qvl.hpp compiles cleanly (-Wall -Wextra -pedantic -Werror and more) as C++11, 17 and 20, and
// has its operators exactly where the library has the operation: with the result types the
// library gives, noexcept, found from any namespace, and absent where the library has no such
// function (no scalar on the left, no vector-and-float sums, no matrix or quaternion equality);
// unary minus, the one operator that calls nothing, for every record. Compiled only; a failure
// is a build error.
//
// Compiled once more with QVL_NO_GLOBAL_OPERATORS: then no operator is visible outside namespace
// qvl until a using-directive or using-declaration brings it in.
#include "qvl.hpp"

#include <type_traits>
#include <utility>

namespace probe {

// has_<op><L, R>::value: whether the expression is valid (has_negation: -L), its type in ::type,
// its noexcept in
// ::nothrow. Written for C++11 (no std::void_t).
template <class...> struct always_void {
    typedef void type;
};
struct absent {};

#define QVL_BINARY_PROBE(Name, Expression)                                               \
  template <class L, class R, class = void> struct Name : std::false_type {              \
    typedef absent type;                                                                 \
    static const bool nothrow = false;                                                   \
  };                                                                                     \
  template <class L, class R>                                                            \
  struct Name<L, R, typename always_void<decltype(Expression)>::type> : std::true_type { \
    typedef decltype(Expression) type;                                                   \
    static const bool nothrow = noexcept(Expression);                                    \
  };
QVL_BINARY_PROBE(has_plus, std::declval<L>() + std::declval<R>())
QVL_BINARY_PROBE(has_minus, std::declval<L>() - std::declval<R>())
QVL_BINARY_PROBE(has_times, std::declval<L>() * std::declval<R>())
QVL_BINARY_PROBE(has_over, std::declval<L>() / std::declval<R>())
QVL_BINARY_PROBE(has_plus_assign, std::declval<L &>() += std::declval<R>())
QVL_BINARY_PROBE(has_minus_assign, std::declval<L &>() -= std::declval<R>())
QVL_BINARY_PROBE(has_times_assign, std::declval<L &>() *= std::declval<R>())
QVL_BINARY_PROBE(has_over_assign, std::declval<L &>() /= std::declval<R>())
QVL_BINARY_PROBE(has_equal, std::declval<L>() == std::declval<R>())
QVL_BINARY_PROBE(has_not_equal, std::declval<L>() != std::declval<R>())
QVL_BINARY_PROBE(has_negation, -std::declval<L>()) // R unused
#undef QVL_BINARY_PROBE

template <class Probe, class Result> struct gives {
    static const bool value =
        Probe::value && std::is_same<typename Probe::type, Result>::value && Probe::nothrow;
};

} // namespace probe

// The records are qvl.h's own types.
static_assert(std::is_same<qvl::Vec2, QvlVec2>::value, "Vec2");
static_assert(std::is_same<qvl::Vec3, QvlVec3>::value, "Vec3");
static_assert(std::is_same<qvl::Vec4, QvlVec4>::value, "Vec4");
static_assert(std::is_same<qvl::Quaternion, QvlQuaternion>::value, "Quaternion");
static_assert(std::is_same<qvl::Mat4, QvlMat4>::value, "Mat4");
static_assert(std::is_same<qvl::Bool, QvlBool>::value, "Bool");

#define QVL_GIVES(Probe, L, R, Result) \
  static_assert(probe::gives<probe::Probe<L, R>, Result>::value, #Probe "<" #L ", " #R ">")
#define QVL_ABSENT(Probe, L, R) \
  static_assert(!probe::Probe<L, R>::value, #Probe "<" #L ", " #R "> must not exist")

#ifndef QVL_NO_GLOBAL_OPERATORS

// Vectors: vector with vector, vector with a float on the right, compound assignments, equality.
#  define QVL_VECTOR_OPERATORS(V)               \
    QVL_GIVES(has_plus, V, V, V);               \
    QVL_GIVES(has_minus, V, V, V);              \
    QVL_GIVES(has_times, V, V, V);              \
    QVL_GIVES(has_over, V, V, V);               \
    QVL_GIVES(has_times, V, float, V);          \
    QVL_GIVES(has_over, V, float, V);           \
    QVL_GIVES(has_plus_assign, V, V, V &);      \
    QVL_GIVES(has_minus_assign, V, V, V &);     \
    QVL_GIVES(has_times_assign, V, V, V &);     \
    QVL_GIVES(has_over_assign, V, V, V &);      \
    QVL_GIVES(has_times_assign, V, float, V &); \
    QVL_GIVES(has_over_assign, V, float, V &);  \
    QVL_GIVES(has_equal, V, V, bool);           \
    QVL_GIVES(has_not_equal, V, V, bool);       \
    QVL_ABSENT(has_times, float, V);            \
    QVL_ABSENT(has_over, float, V);             \
    QVL_ABSENT(has_plus, V, float);             \
    QVL_ABSENT(has_minus, V, float);            \
    QVL_ABSENT(has_plus_assign, V, float);      \
    QVL_GIVES(has_negation, V, V, V);           \
    QVL_ABSENT(has_times, V, qvl::Mat4);        \
    QVL_ABSENT(has_times, qvl::Quaternion, V)
QVL_VECTOR_OPERATORS(qvl::Vec2);
QVL_VECTOR_OPERATORS(qvl::Vec3);
QVL_VECTOR_OPERATORS(qvl::Vec4);
QVL_ABSENT(has_plus, qvl::Vec2, qvl::Vec3);
QVL_ABSENT(has_equal, qvl::Vec3, qvl::Vec4);

// Matrices: sum, difference and product of matrices, by a float on the right, matrix x vector.
QVL_GIVES(has_plus, qvl::Mat4, qvl::Mat4, qvl::Mat4);
QVL_GIVES(has_minus, qvl::Mat4, qvl::Mat4, qvl::Mat4);
QVL_GIVES(has_times, qvl::Mat4, qvl::Mat4, qvl::Mat4);
QVL_GIVES(has_times, qvl::Mat4, float, qvl::Mat4);
QVL_GIVES(has_over, qvl::Mat4, float, qvl::Mat4);
QVL_GIVES(has_times, qvl::Mat4, qvl::Vec4, qvl::Vec4);
QVL_GIVES(has_plus_assign, qvl::Mat4, qvl::Mat4, qvl::Mat4 &);
QVL_GIVES(has_minus_assign, qvl::Mat4, qvl::Mat4, qvl::Mat4 &);
QVL_GIVES(has_times_assign, qvl::Mat4, qvl::Mat4, qvl::Mat4 &);
QVL_GIVES(has_times_assign, qvl::Mat4, float, qvl::Mat4 &);
QVL_GIVES(has_over_assign, qvl::Mat4, float, qvl::Mat4 &);
QVL_ABSENT(has_times, qvl::Mat4, qvl::Vec3);
QVL_ABSENT(has_times, float, qvl::Mat4);
QVL_ABSENT(has_over, qvl::Mat4, qvl::Mat4);
QVL_ABSENT(has_plus, qvl::Mat4, float);
QVL_ABSENT(has_equal, qvl::Mat4, qvl::Mat4);
QVL_ABSENT(has_not_equal, qvl::Mat4, qvl::Mat4);
QVL_GIVES(has_negation, qvl::Mat4, qvl::Mat4, qvl::Mat4);

// Quaternions: sum, difference, Hamilton product, by a float on the right.
QVL_GIVES(has_plus, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion);
QVL_GIVES(has_minus, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion);
QVL_GIVES(has_times, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion);
QVL_GIVES(has_times, qvl::Quaternion, float, qvl::Quaternion);
QVL_GIVES(has_over, qvl::Quaternion, float, qvl::Quaternion);
QVL_GIVES(has_plus_assign, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion &);
QVL_GIVES(has_minus_assign, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion &);
QVL_GIVES(has_times_assign, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion &);
QVL_GIVES(has_times_assign, qvl::Quaternion, float, qvl::Quaternion &);
QVL_GIVES(has_over_assign, qvl::Quaternion, float, qvl::Quaternion &);
QVL_ABSENT(has_over, qvl::Quaternion, qvl::Quaternion);
QVL_ABSENT(has_times, float, qvl::Quaternion);
QVL_ABSENT(has_equal, qvl::Quaternion, qvl::Quaternion);
QVL_GIVES(has_negation, qvl::Quaternion, qvl::Quaternion, qvl::Quaternion);
QVL_ABSENT(has_times, qvl::Quaternion, qvl::Vec4);

// A namespace with operators of its own for its own types: ordinary lookup stops there, and
// argument-dependent lookup still finds QVL's.
namespace user {
struct Meters {
    float value;
};
inline Meters operator+(Meters a, Meters) { return a; }
inline qvl::Mat4 model_view(qvl::Mat4 view, qvl::Vec3 position)
{
    qvl::Mat4 m = view * qvl::translate(position + qvl::vec3(0.0f, 1.0f, 0.0f));
    m *= qvl::scale(qvl::vec3(2, 2, 2));
    return m;
}
} // namespace user

#else

// Without the global operators nothing is found through the records' global namespace...
QVL_ABSENT(has_plus, qvl::Vec3, qvl::Vec3);
QVL_ABSENT(has_times, qvl::Mat4, qvl::Vec4);
QVL_ABSENT(has_equal, qvl::Vec3, qvl::Vec3);
QVL_ABSENT(has_times_assign, qvl::Quaternion, float);
QVL_ABSENT(has_negation, qvl::Vec2, qvl::Vec2);

// ...until a using-declaration or a using-directive brings them into a scope.
namespace user {
using qvl::operator*;
using qvl::operator==;
inline bool fixed_point(qvl::Mat4 transform, qvl::Vec4 point) { return transform * point == point; }
inline qvl::Quaternion opposite(qvl::Quaternion rotation)
{
    using namespace qvl::operators;
    return -rotation;
}
} // namespace user

#endif

#undef QVL_GIVES
#undef QVL_ABSENT

// Every named function, with the types it returns.
namespace named {
template <class T, class U> void same(U)
{
    static_assert(std::is_same<T, U>::value, "unexpected result type");
}
inline void all(qvl::Vec2 v2, qvl::Vec3 v3, qvl::Vec4 v4, qvl::Quaternion q, qvl::Mat4 m, float x)
{
    same<float>(qvl::sin(x) + qvl::cos(x) + qvl::tan(x) + qvl::acos(x) + qvl::atan(x));
    same<float>(qvl::exp(x) + qvl::log(x) + qvl::radians(x) + qvl::sqrt(x) + qvl::rsqrt(x));
    same<float>(qvl::pow(x, 3) + qvl::pow(x, x) + qvl::lerp(x, x, x) + qvl::clamp(x, x, x));
    same<qvl::Vec2>(qvl::vec2(x, x));
    same<qvl::Vec2>(qvl::vec2(1, 2));
    same<qvl::Vec3>(qvl::vec3(x, x, x));
    same<qvl::Vec3>(qvl::vec3(1, 2, 3));
    same<qvl::Vec4>(qvl::vec4(x, x, x, x));
    same<qvl::Vec4>(qvl::vec4(1, 2, 3, 4));
    same<qvl::Vec4>(qvl::vec4(v3, x));
    same<float>(qvl::dot(v2, v2) + qvl::dot(v3, v3) + qvl::dot(v4, v4) + qvl::dot(q, q));
    same<qvl::Vec3>(qvl::cross(v3, v3));
    same<float>(qvl::length_squared(v2) + qvl::length_squared(v3) + qvl::length_squared(v4));
    same<float>(qvl::length(v2) + qvl::length(v3) + qvl::length(v4));
    same<qvl::Vec2>(qvl::normalize(v2));
    same<qvl::Vec3>(qvl::normalize(v3));
    same<qvl::Vec4>(qvl::normalize(v4));
    same<qvl::Quaternion>(qvl::normalize(q));
    same<qvl::Mat4>(qvl::mat4());
    same<qvl::Mat4>(qvl::mat4(1.0f));
    same<qvl::Mat4>(qvl::transpose(m));
    same<qvl::Mat4>(qvl::orthographic(x, x, x, x, x, x));
    same<qvl::Mat4>(qvl::perspective(x, x, x, x));
    same<qvl::Mat4>(qvl::translate(v3));
    same<qvl::Mat4>(qvl::rotate(x, v3));
    same<qvl::Mat4>(qvl::scale(v3));
    same<qvl::Mat4>(qvl::look_at(v3, v3, v3));
    same<qvl::Quaternion>(qvl::quaternion(x, x, x, x));
    same<qvl::Quaternion>(qvl::quaternion(v4));
    same<qvl::Quaternion>(qvl::inverse(q));
    same<qvl::Quaternion>(qvl::nlerp(q, q, x));
    same<qvl::Quaternion>(qvl::slerp(q, q, x));
    same<qvl::Mat4>(qvl::to_mat4(q));
    same<qvl::Quaternion>(qvl::from_axis_angle(v3, x));
    static_assert(noexcept(qvl::slerp(q, q, x)) &&noexcept(qvl::mat4()), "noexcept");
}
} // namespace named
