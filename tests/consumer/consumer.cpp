/*
 * The C++ view of an installed QVL: qvl.hpp from the installed include directory, next to
 * qvl.h, and the installed libqvl. The same transform as consumer.c, through the operators and
 * named functions, checked to the same bits: a header that is not installed, or whose operators
 * do not reach the library's functions, fails here.
 */
#include <qvl.hpp>

#include <cstdio>
#include <cstring>

namespace {

unsigned bits(float f)
{
    unsigned u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

int check(const char *what, float got, unsigned want)
{
    if (bits(got) == want)
        return 0;
    std::fprintf(stderr, "%s = %.9g (0x%08X), want 0x%08X\n", what, static_cast<double>(got),
                 bits(got), want);
    return 1;
}

} // namespace

int main()
{
    const qvl::Mat4 projection = qvl::perspective(90.0f, 1.0f, 1.0f, 3.0f);
    const qvl::Mat4 view = qvl::look_at({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    qvl::Mat4 model = qvl::translate({0.0f, 0.0f, 3.0f});
    model *= qvl::scale(qvl::vec3(2, 2, 2));
    const qvl::Vec4 clip = projection * view * model * qvl::Vec4{0.5f, 0.0f, 0.0f, 1.0f};

    int failures = 0;
    failures += check("qvl::radians(180)", qvl::radians(180.0f), 0x40490FDBu);
    failures += check("clip.X", clip.X, 0x3F800000u);
    failures += check("clip.Y", clip.Y, 0x00000000u);
    failures += check("clip.Z", clip.Z, 0x3F800000u);
    failures += check("clip.W", clip.W, 0x40000000u);
    failures +=
        check("qvl::length(3, 4, 12)", qvl::length(qvl::Vec3{3.0f, 4.0f, 12.0f}), 0x41500000u);
    if (!(qvl::normalize(qvl::Vec3{0.0f, 0.0f, 2.0f}) == qvl::Vec3{0.0f, 0.0f, 1.0f})) {
        std::fprintf(stderr, "qvl::normalize(0, 0, 2) is not (0, 0, 1)\n");
        ++failures;
    }
    if (failures == 0)
        std::printf("qvl C++ consumer: ok\n");
    return failures == 0 ? 0 : 1;
}
