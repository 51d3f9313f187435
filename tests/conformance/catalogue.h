// The catalogue of the functions under test: for each, its exported name, the kinds of its
// parameters and result, and a way to call it on raw 32-bit words.
//
// Every parameter and result of the library is a run of 32-bit words (floats, 32-bit integers,
// or records of floats), so a case is a word array and any function can be called from one. The
// same machinery wraps the model's functions (here) and the library's (in the differential test).
#ifndef QVL_CONFORMANCE_CATALOGUE_H
#define QVL_CONFORMANCE_CATALOGUE_H

#include "qvl_bits.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace qvlconf {

enum class Kind { Float, Int, Vec2, Vec3, Vec4, Quaternion, Mat4 };

inline int Words(Kind K)
{
    switch (K) {
    case Kind::Float:
    case Kind::Int: return 1;
    case Kind::Vec2: return 2;
    case Kind::Vec3: return 3;
    case Kind::Vec4:
    case Kind::Quaternion: return 4;
    case Kind::Mat4: return 16;
    }
    return 0;
}

const char *KindName(Kind K);

template <class T> struct KindOf;
template <> struct KindOf<float> {
    static constexpr Kind Value = Kind::Float;
};
template <> struct KindOf<int32_t> {
    static constexpr Kind Value = Kind::Int;
};
template <> struct KindOf<qvlref::Vec2> {
    static constexpr Kind Value = Kind::Vec2;
};
template <> struct KindOf<qvlref::Vec3> {
    static constexpr Kind Value = Kind::Vec3;
};
template <> struct KindOf<qvlref::Vec4> {
    static constexpr Kind Value = Kind::Vec4;
};
template <> struct KindOf<qvlref::Quaternion> {
    static constexpr Kind Value = Kind::Quaternion;
};
template <> struct KindOf<qvlref::Mat4> {
    static constexpr Kind Value = Kind::Mat4;
};

using Invoker = void (*)(const uint32_t *In, uint32_t *Out);

struct Signature {
    std::vector<Kind> Args;
    Kind Result;
    int ArgWords() const
    {
        int N = 0;
        for (Kind K : Args) {
            N += Words(K);
        }
        return N;
    }
    int ResultWords() const { return Words(Result); }
    bool operator==(const Signature &Other) const
    {
        return Args == Other.Args && Result == Other.Result;
    }
};

template <class R, class... A> Signature SignatureOf(R (*)(A...))
{
    return Signature{{KindOf<A>::Value...}, KindOf<R>::Value};
}

// Calls Function with arguments unpacked from In, and packs its result into Out.
template <class R, class... A>
void CallOnWords(R (*Function)(A...), const uint32_t *In, uint32_t *Out)
{
    static_assert(((sizeof(A) % 4 == 0) && ...), "every parameter is a run of 32-bit words");
    std::tuple<A...> Args;
    std::size_t Offset = 0;
    std::apply(
        [&](auto &...Arg) {
            ((std::memcpy(&Arg, In + Offset, sizeof Arg), Offset += sizeof Arg / 4), ...);
        },
        Args);
    R Result = std::apply(Function, Args);
    std::memcpy(Out, &Result, sizeof Result);
}

// The number of exported functions: the entries of the one list, src/qvl-functions.def.
constexpr std::size_t FunctionCount = 0
#define QVL_FUNCTION(Family, Result, Name) +1
#include "qvl-functions.def"
    ;

struct ReferenceEntry {
    std::string Name; // the exported name, QVL_...
    Signature Sig;
    bool ExactCopy; // results are argument copies or constants: NaNs keep their bits
    Invoker Call;
};

// Every listed function's model, in the list's order.
const std::vector<ReferenceEntry> &ReferenceCatalogue();

// Bit-exact agreement of two results: equal words, except that where the bits may come from
// arithmetic a NaN matches any NaN. Integers (the equality tests) must be equal.
bool SameResult(Kind Result, bool ExactCopy, const uint32_t *Expected, const uint32_t *Actual);

// A 64-bit FNV-1a hash of a name, to give each function its own fixed seed.
uint64_t NameSeed(const std::string &Name);

} // namespace qvlconf

#endif // QVL_CONFORMANCE_CATALOGUE_H
