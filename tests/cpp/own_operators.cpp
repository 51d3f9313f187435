// A program with global operators of its own for the records compiles beside qvl.hpp, with and
// without QVL_NO_GLOBAL_OPERATORS: its own operators stay the ones its expressions call, in
// every scope, and QVL's are found for the other operations wherever they are visible (always,
// or with QVL_NO_GLOBAL_OPERATORS only where `using namespace qvl::operators;` or a
// using-declaration brings them in). Compiled only, by GCC and by Clang; a failure is a build
// error.
#include "qvl.hpp"

#include <type_traits>
#include <utility>

// The program's own operators: one with the operands of one of QVL's, a unary minus for one
// record, and one QVL does not have. They return `mine`, so that the checks below can tell
// whose operator an expression called.
struct mine {
    QvlVec3 value;
};
mine operator+(QvlVec3 left, QvlVec3 right);
mine operator-(QvlVec3 value);
mine operator*(float scalar, QvlVec3 vector);
mine &operator*=(QvlMat4 &left, QvlMat4 right);

// Whose operator each expression calls, seen from the scope the macro is used in.
#define QVL_CALLS(Expression, Result)                              \
  static_assert(std::is_same<decltype(Expression), Result>::value, \
                #Expression " calls the operator that gives " #Result)
#define QVL_V3 std::declval<QvlVec3>()
#define QVL_V4 std::declval<QvlVec4>()
#define QVL_M4 std::declval<QvlMat4>()
#define QVL_Q std::declval<QvlQuaternion>()

// Wherever they are visible, the program's own operators win for their operands; the others
// are QVL's.
#define QVL_MINE_AND_QVLS()                                  \
  QVL_CALLS(QVL_V3 + QVL_V3, mine);                          \
  QVL_CALLS(-QVL_V3, mine);                                  \
  QVL_CALLS(2.0f * QVL_V3, mine);                            \
  QVL_CALLS(std::declval<QvlMat4 &>() *= QVL_M4, mine &);    \
  QVL_CALLS(QVL_V3 - QVL_V3, QvlVec3);                       \
  QVL_CALLS(QVL_V3 * 2.0f, QvlVec3);                         \
  QVL_CALLS(-QVL_V4, QvlVec4);                               \
  QVL_CALLS(-QVL_M4, QvlMat4);                               \
  QVL_CALLS(-QVL_Q, QvlQuaternion);                          \
  QVL_CALLS(QVL_M4 *QVL_V4, QvlVec4);                        \
  QVL_CALLS(std::declval<QvlMat4 &>() += QVL_M4, QvlMat4 &); \
  QVL_CALLS(QVL_V3 == QVL_V3, bool)

#ifndef QVL_NO_GLOBAL_OPERATORS

// QVL's operators are in the global namespace beside the program's.
QVL_MINE_AND_QVLS();

namespace app {
QVL_MINE_AND_QVLS();
} // namespace app

#else

// QVL's operators are nowhere the program looks: only its own are found...
namespace probe {
template <class...> struct always_void {
    typedef void type;
};
template <class L, class = void> struct has_minus : std::false_type {};
template <class L>
struct has_minus<L, typename always_void<decltype(std::declval<L>() - std::declval<L>())>::type>
    : std::true_type {};
template <class L, class = void> struct has_negation : std::false_type {};
template <class L>
struct has_negation<L, typename always_void<decltype(-std::declval<L>())>::type> : std::true_type {
};
} // namespace probe
QVL_CALLS(QVL_V3 + QVL_V3, mine);
QVL_CALLS(-QVL_V3, mine);
static_assert(!probe::has_minus<QvlVec3>::value, "QVL's Vec3 - Vec3 must not be found");
static_assert(!probe::has_negation<QvlMat4>::value, "QVL's -Mat4 must not be found");

// ...until a scope brings QVL's in: a namespace with a using-directive,
namespace app {
using namespace qvl::operators;
QVL_MINE_AND_QVLS();
} // namespace app

// a function with one (its operators are seen from the function's body alone),
inline QvlVec3 moved(QvlVec3 position, QvlVec3 offset)
{
    using namespace qvl::operators;
    QVL_MINE_AND_QVLS();
    return position - offset;
}

// or using-declarations of the operators it wants, qualified through qvl itself as before.
inline QvlVec4 transformed(QvlMat4 transform, QvlVec3 position)
{
    using qvl::operator*;
    using qvl::operator+;
    QVL_CALLS(QVL_V3 + QVL_V3, mine);
    QVL_CALLS(QVL_V4 + QVL_V4, QvlVec4);
    return transform * qvl::vec4(position, 1.0f);
}

#endif

#undef QVL_MINE_AND_QVLS
#undef QVL_CALLS
#undef QVL_V3
#undef QVL_V4
#undef QVL_M4
#undef QVL_Q
