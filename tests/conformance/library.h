// The library's side of the conformance tests: the kinds of its records, and its functions as
// the one list gives them, each callable on raw 32-bit words like the model's (catalogue.h).
#ifndef QVL_CONFORMANCE_LIBRARY_H
#define QVL_CONFORMANCE_LIBRARY_H

#include "qvl.h"

#include "catalogue.h"

#include <string>
#include <type_traits>
#include <vector>

namespace qvlconf {

template <> struct KindOf<QvlVec2> {
    static constexpr Kind Value = Kind::Vec2;
};
template <> struct KindOf<QvlVec3> {
    static constexpr Kind Value = Kind::Vec3;
};
template <> struct KindOf<QvlVec4> {
    static constexpr Kind Value = Kind::Vec4;
};
template <> struct KindOf<QvlQuaternion> {
    static constexpr Kind Value = Kind::Quaternion;
};
template <> struct KindOf<QvlMat4> {
    static constexpr Kind Value = Kind::Mat4;
};

static_assert(sizeof(QvlVec2) == sizeof(qvlref::Vec2), "records must match the model's");
static_assert(sizeof(QvlVec3) == sizeof(qvlref::Vec3), "records must match the model's");
static_assert(sizeof(QvlVec4) == sizeof(qvlref::Vec4), "records must match the model's");
static_assert(sizeof(QvlQuaternion) == sizeof(qvlref::Quaternion),
              "records must match the model's");
static_assert(sizeof(QvlMat4) == sizeof(qvlref::Mat4), "records must match the model's");
static_assert(sizeof(QvlBool) == sizeof(qvlref::Bool), "records must match the model's");
// Each record is the model's kind, so that a library function's signature, read through these,
// is its model's (the types themselves are held to the list by signatures.cpp and
// catalogue.cpp).
static_assert(KindOf<QvlVec2>::Value == KindOf<qvlref::Vec2>::Value,
              "kinds must match the model's");
static_assert(KindOf<QvlVec3>::Value == KindOf<qvlref::Vec3>::Value,
              "kinds must match the model's");
static_assert(KindOf<QvlVec4>::Value == KindOf<qvlref::Vec4>::Value,
              "kinds must match the model's");
static_assert(KindOf<QvlQuaternion>::Value == KindOf<qvlref::Quaternion>::Value,
              "kinds must match the model's");
static_assert(KindOf<QvlMat4>::Value == KindOf<qvlref::Mat4>::Value,
              "kinds must match the model's");
static_assert(std::is_same<QvlBool, qvlref::Bool>::value, "the truth value must be the model's");

struct LibraryEntry {
    std::string Name;    // the exported name, QVL_...
    const void *Address; // the function itself, for callers that place arguments by hand
    Signature Sig;
    Invoker Call;
};

// The library's functions, in the list's order.
inline const std::vector<LibraryEntry> &LibraryCatalogue()
{
    static const std::vector<LibraryEntry> Catalogue = {
#define QVL_FUNCTION(Family, Result, Name)                           \
  {#Name, reinterpret_cast<const void *>(&Name), SignatureOf(&Name), \
   [](const uint32_t *In, uint32_t *Out) { CallOnWords(&Name, In, Out); }},
#include "qvl-functions.def"
    };
    return Catalogue;
}

} // namespace qvlconf

#endif // QVL_CONFORMANCE_LIBRARY_H
