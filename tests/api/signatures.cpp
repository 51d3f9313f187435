// Each listed function's type, as the compiler sees the public header: the result and the
// parameter types in src/qvl-functions.def must be exactly those qvl.h declares, so that code
// generated from the list calls every function as declared. It also holds the list's families
// to the fixed nine, each family's functions together and the families in order. Compiled
// only; a mismatch is a build error.
#include "qvl.h"

#include <cstddef>
#include <type_traits>

namespace {

// The families, in the order the list and the header present them.
enum class Family {
    Scalar,
    VectorConstructors,
    VectorArithmetic,
    VectorGeometry,
    MatrixArithmetic,
    Projections,
    Transforms,
    QuaternionArithmetic,
    QuaternionInterpolation,
};
constexpr Family FirstFamily = Family::Scalar;
constexpr Family LastFamily = Family::QuaternionInterpolation;

#define QVL_SIGNATURE(Name, Pointer)                           \
  static_assert(std::is_same<decltype(&Name), Pointer>::value, \
                #Name " has other result or parameter types in qvl.h than in qvl-functions.def");
#define QVL_FUNCTION0(F, R, Name) QVL_SIGNATURE(Name, R (*)(void))
#define QVL_FUNCTION1(F, R, Name, T1, P1) QVL_SIGNATURE(Name, R (*)(T1))
#define QVL_FUNCTION2(F, R, Name, T1, P1, T2, P2) QVL_SIGNATURE(Name, R (*)(T1, T2))
#define QVL_FUNCTION3(F, R, Name, T1, P1, T2, P2, T3, P3) QVL_SIGNATURE(Name, R (*)(T1, T2, T3))
#define QVL_FUNCTION4(F, R, Name, T1, P1, T2, P2, T3, P3, T4, P4) \
  QVL_SIGNATURE(Name, R (*)(T1, T2, T3, T4))
#define QVL_FUNCTION6(F, R, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
  QVL_SIGNATURE(Name, R (*)(T1, T2, T3, T4, T5, T6))
#include "qvl-functions.def"
#undef QVL_SIGNATURE

// An unknown family is a compile error here.
constexpr Family Families[] = {
#define QVL_FUNCTION(F, R, Name) Family::F,
#include "qvl-functions.def"
};
constexpr std::size_t Count = sizeof Families / sizeof Families[0];

// The families follow one another in the enum's order, none skipped: every one of the nine
// holds at least one function and all of its functions stand together.
constexpr bool FamiliesInOrder()
{
    if (Families[0] != FirstFamily || Families[Count - 1] != LastFamily) {
        return false;
    }
    for (std::size_t I = 1; I < Count; ++I) {
        const int Step = static_cast<int>(Families[I]) - static_cast<int>(Families[I - 1]);
        if (Step != 0 && Step != 1) {
            return false;
        }
    }
    return true;
}
static_assert(FamiliesInOrder(),
              "qvl-functions.def: the families must come in order, each one's functions together");

} // namespace
