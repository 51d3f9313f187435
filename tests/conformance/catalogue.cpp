#include "catalogue.h"

namespace qvlconf {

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
    static const std::vector<ReferenceEntry> Catalogue = {
#define QVL_FUNCTION(Name, Model, Copy) \
    {"QVL_" #Name, SignatureOf(&qvlref::Model), (Copy) != 0,                                       \
     [](const uint32_t *In, uint32_t *Out) { CallOnWords(&qvlref::Model, In, Out); }},
#include "functions.def"
#undef QVL_FUNCTION
    };
    return Catalogue;
}

bool SameResult(Kind Result, bool ExactCopy, const uint32_t *Expected, const uint32_t *Actual)
{
    const int N = Words(Result);
    for (int I = 0; I < N; ++I) {
        if (Expected[I] == Actual[I]) {
            continue;
        }
        if (Result != Kind::Int && !ExactCopy && IsNaNBits(Expected[I]) && IsNaNBits(Actual[I])) {
            continue;
        }
        return false;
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
