// The records' layout is part of the ABI: callers in any language lay them out themselves.
#include "qvl_test_util.h"

#include <cstddef>
#include <type_traits>

namespace {

TEST(Layout, SizesAndAlignments)
{
    EXPECT_EQ(sizeof(QvlVec2), 8u);
    EXPECT_EQ(sizeof(QvlVec3), 12u); // no hidden fourth component
    EXPECT_EQ(sizeof(QvlVec4), 16u);
    EXPECT_EQ(sizeof(QvlQuaternion), 16u);
    EXPECT_EQ(sizeof(QvlMat4), 64u);
    EXPECT_EQ(sizeof(QvlBool), 4u);
    EXPECT_EQ(alignof(QvlVec2), alignof(float));
    EXPECT_EQ(alignof(QvlVec3), alignof(float));
    EXPECT_EQ(alignof(QvlVec4), alignof(float)); // not a 16-byte vector-unit type
    EXPECT_EQ(alignof(QvlQuaternion), alignof(float));
    EXPECT_GE(alignof(QvlMat4), alignof(float));
    EXPECT_TRUE((std::is_same<QvlBool, int32_t>::value));
    QvlVec3 Array[2];
    EXPECT_EQ(reinterpret_cast<char *>(&Array[1]) - reinterpret_cast<char *>(&Array[0]), 12);
}

TEST(Layout, FieldOffsets)
{
    EXPECT_EQ(offsetof(QvlVec2, X), 0u);
    EXPECT_EQ(offsetof(QvlVec2, Y), 4u);
    EXPECT_EQ(offsetof(QvlVec3, Z), 8u);
    EXPECT_EQ(offsetof(QvlVec4, W), 12u);
    EXPECT_EQ(offsetof(QvlQuaternion, X), 0u);
    EXPECT_EQ(offsetof(QvlQuaternion, Z), 8u);
    EXPECT_EQ(offsetof(QvlQuaternion, W), 12u);
    EXPECT_EQ(offsetof(QvlMat4, Columns), 0u);
}

TEST(Layout, MatrixIsColumnMajor)
{
    // Columns[c][r] is float 4c + r.
    QvlMat4 M;
    const float *Flat = &M.Columns[0][0];
    EXPECT_EQ(&M.Columns[3][0] - Flat, 12);
    EXPECT_EQ(&M.Columns[1][2] - Flat, 6);
    EXPECT_EQ(&M.Columns[3][3] - Flat, 15);
}

} // namespace
