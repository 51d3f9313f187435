#include "catalogue.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace qvlconf {

namespace {

// The exported names, from the one list.
constexpr const char *ListedNames[] = {
#define QVL_FUNCTION(Family, Result, Name) #Name,
#include "qvl-functions.def"
};

// The model's side of each, from functions.def.
enum class ResultBits { Computed, Copied };
constexpr const char *ModelNames[] = {
#define QVL_MODEL(Model, Bits) #Model,
#include "functions.def"
#undef QVL_MODEL
};

constexpr std::size_t ModelCount = sizeof ModelNames / sizeof ModelNames[0];
static_assert(sizeof ListedNames / sizeof ListedNames[0] == FunctionCount);
static_assert(ModelCount == FunctionCount,
              "functions.def must have one line for each function of qvl-functions.def");

constexpr bool Same(const char *A, const char *B)
{
    while (*A != '\0' && *A == *B) {
        ++A;
        ++B;
    }
    return *A == *B;
}

// The model's function for QVL_Name is Name, or MakeName for a constructor.
constexpr bool ModelOf(const char *Exported, const char *Model)
{
    const char *Name = Exported + 4; // past "QVL_"
    return Same(Model, Name) || (Model[0] == 'M' && Model[1] == 'a' && Model[2] == 'k' &&
                                 Model[3] == 'e' && Same(Model + 4, Name));
}

// The first entry of functions.def (from 0) that does not name the listed function at its
// position, or FunctionCount if every entry does.
constexpr std::size_t FirstMisnamed()
{
    for (std::size_t I = 0; I < FunctionCount && I < ModelCount; ++I) {
        if (!ModelOf(ListedNames[I], ModelNames[I])) {
            return I;
        }
    }
    return FunctionCount;
}
static_assert(FirstMisnamed() == FunctionCount,
              "functions.def is out of step with qvl-functions.def: its entry FirstMisnamed() "
              "(counted from 0) names another function");

// The listed signatures, their type names read as the model's records: the type that each
// model function must have.
namespace listed {
using std::int32_t;
using QvlBool = qvlref::Bool;
using QvlVec2 = qvlref::Vec2;
using QvlVec3 = qvlref::Vec3;
using QvlVec4 = qvlref::Vec4;
using QvlQuaternion = qvlref::Quaternion;
using QvlMat4 = qvlref::Mat4;

template <class... Functions> struct Types {};
// Each list ends in void(), after the last entry's comma.
using Signatures = Types<
#define QVL_FUNCTION0(F, R, Name) R(),
#define QVL_FUNCTION1(F, R, Name, T1, P1) R(T1),
#define QVL_FUNCTION2(F, R, Name, T1, P1, T2, P2) R(T1, T2),
#define QVL_FUNCTION3(F, R, Name, T1, P1, T2, P2, T3, P3) R(T1, T2, T3),
#define QVL_FUNCTION4(F, R, Name, T1, P1, T2, P2, T3, P3, T4, P4) R(T1, T2, T3, T4),
#define QVL_FUNCTION6(F, R, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
  R(T1, T2, T3, T4, T5, T6),
#include "qvl-functions.def"
    void()>;
} // namespace listed

using ModelSignatures = listed::Types<
#define QVL_MODEL(Model, Bits) decltype(qvlref::Model),
#include "functions.def"
#undef QVL_MODEL
    void()>;

template <std::size_t I, class List> struct At;
template <class First, class... Rest> struct At<0, listed::Types<First, Rest...>> {
    using Type = First;
};
template <std::size_t I, class First, class... Rest>
struct At<I, listed::Types<First, Rest...>> : At<I - 1, listed::Types<Rest...>> {};

// A failure names the entry of functions.def (from 0) and both types.
template <std::size_t Line, class Listed, class Model> constexpr bool SameType()
{
    static_assert(std::is_same<Listed, Model>::value,
                  "the model function of this entry of functions.def has another type than "
                  "the listed function");
    return true;
}
template <std::size_t... Line> constexpr bool SameTypes(std::index_sequence<Line...>)
{
    // A line too many or too few is reported by the count above.
    if constexpr (ModelCount == FunctionCount) {
        return (SameType<Line, typename At<Line, listed::Signatures>::Type,
                         typename At<Line, ModelSignatures>::Type>() &&
                ...);
    }
    return true;
}
static_assert(SameTypes(std::make_index_sequence<FunctionCount>{}));

struct ModelFunction {
    Signature Sig;
    bool ExactCopy;
    Invoker Call;
};

} // namespace

const char *KindName(Kind K)
{
    switch (K) {
    case Kind::Float: return "float";
    case Kind::Int: return "int32";
    case Kind::Vec2: return "Vec2";
    case Kind::Vec3: return "Vec3";
    case Kind::Vec4: return "Vec4";
    case Kind::Quaternion: return "Quaternion";
    case Kind::Mat4: return "Mat4";
    }
    return "?";
}

const std::vector<ReferenceEntry> &ReferenceCatalogue()
{
    static const ModelFunction Models[] = {
#define QVL_MODEL(Model, Bits)                                          \
  {SignatureOf(&qvlref::Model), ResultBits::Bits == ResultBits::Copied, \
   [](const uint32_t *In, uint32_t *Out) { CallOnWords(&qvlref::Model, In, Out); }},
#include "functions.def"
#undef QVL_MODEL
    };
    static const std::vector<ReferenceEntry> Catalogue = [] {
        std::vector<ReferenceEntry> Entries;
        for (std::size_t I = 0; I < FunctionCount; ++I) {
            Entries.push_back({ListedNames[I], Models[I].Sig, Models[I].ExactCopy, Models[I].Call});
        }
        return Entries;
    }();
    return Catalogue;
}

bool SameResult(Kind Result, bool ExactCopy, const uint32_t *Expected, const uint32_t *Actual)
{
    const int N = Words(Result);
    for (int I = 0; I < N; ++I) {
        if (!SameFloatBits(Expected[I], Actual[I], ExactCopy || Result == Kind::Int)) {
            return false;
        }
    }
    return true;
}

uint64_t NameSeed(const std::string &Name)
{
    uint64_t Hash = 0xCBF29CE484222325ull;
    for (unsigned char C : Name) {
        Hash ^= C;
        Hash *= 0x100000001B3ull;
    }
    return Hash;
}

} // namespace qvlconf
