// The records' layout is part of the ABI: callers in any language lay them out themselves.
// All of it is known to the compiler, so it is checked here at compile time.
#include "qvl.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(sizeof(QvlVec2) == 8, "QvlVec2 is two floats");
static_assert(sizeof(QvlVec3) == 12, "QvlVec3 has no hidden fourth component");
static_assert(sizeof(QvlVec4) == 16, "QvlVec4 is four floats");
static_assert(sizeof(QvlQuaternion) == 16, "QvlQuaternion is four floats");
static_assert(sizeof(QvlMat4) == 64, "QvlMat4 is sixteen floats");
static_assert(sizeof(QvlBool) == 4 && std::is_same<QvlBool, int32_t>::value,
              "QvlBool is a 32-bit integer");

// Not 16-byte vector-unit types: a record may sit at any float's address.
static_assert(alignof(QvlVec2) == alignof(float), "QvlVec2 is aligned as a float");
static_assert(alignof(QvlVec3) == alignof(float), "QvlVec3 is aligned as a float");
static_assert(alignof(QvlVec4) == alignof(float), "QvlVec4 is aligned as a float");
static_assert(alignof(QvlQuaternion) == alignof(float), "QvlQuaternion is aligned as a float");
static_assert(alignof(QvlMat4) == alignof(float), "QvlMat4 is aligned as a float");

static_assert(offsetof(QvlVec2, X) == 0 && offsetof(QvlVec2, Y) == 4, "QvlVec2 is X, Y");
static_assert(offsetof(QvlVec3, X) == 0 && offsetof(QvlVec3, Y) == 4 && offsetof(QvlVec3, Z) == 8,
              "QvlVec3 is X, Y, Z");
static_assert(offsetof(QvlVec4, X) == 0 && offsetof(QvlVec4, Y) == 4 && offsetof(QvlVec4, Z) == 8 &&
                  offsetof(QvlVec4, W) == 12,
              "QvlVec4 is X, Y, Z, W");
static_assert(offsetof(QvlQuaternion, X) == 0 && offsetof(QvlQuaternion, Y) == 4 &&
                  offsetof(QvlQuaternion, Z) == 8 && offsetof(QvlQuaternion, W) == 12,
              "QvlQuaternion is X, Y, Z, then W");

// Column-major: Columns[c][r] is float 4c + r, which a float[4][4] at offset 0 is.
static_assert(std::is_same<decltype(QvlMat4::Columns), float[4][4]>::value,
              "QvlMat4 holds Columns[column][row]");
static_assert(offsetof(QvlMat4, Columns) == 0, "QvlMat4 is its columns");
