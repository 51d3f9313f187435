/*
 * A program that knows QVL only as an installed package: it includes <qvl.h> from the installed
 * include directory and links the installed libqvl. It checks a few results to the bit, so a
 * header that does not match the library (wrong record layout or calling convention) fails here.
 */
#include <qvl.h>

#include <stdio.h>
#include <string.h>

static unsigned bits(float f)
{
    unsigned u;
    memcpy(&u, &f, sizeof u);
    return u;
}

static int check(const char *what, float got, unsigned want)
{
    if (bits(got) == want)
        return 0;
    fprintf(stderr, "%s = %.9g (0x%08X), want 0x%08X\n", what, (double)got, bits(got), want);
    return 1;
}

int main(void)
{
    /* Perspective(90, 1, 1, 3) x LookAt from (0, 0, 5) x Translate(0, 0, 3) x Scale(2):
       the model point (0.5, 0, 0) lands at clip (1, 0, 1, 2). */
    QvlMat4 projection = QVL_Perspective(90.0f, 1.0f, 1.0f, 3.0f);
    QvlMat4 view = QVL_LookAt(QVL_Vec3(0.0f, 0.0f, 5.0f), QVL_Vec3(0.0f, 0.0f, 0.0f),
                              QVL_Vec3(0.0f, 1.0f, 0.0f));
    QvlMat4 model = QVL_MultiplyMat4(QVL_Translate(QVL_Vec3(0.0f, 0.0f, 3.0f)),
                                     QVL_Scale(QVL_Vec3(2.0f, 2.0f, 2.0f)));
    QvlMat4 mvp = QVL_MultiplyMat4(QVL_MultiplyMat4(projection, view), model);
    QvlVec4 clip = QVL_MultiplyMat4ByVec4(mvp, QVL_Vec4(0.5f, 0.0f, 0.0f, 1.0f));

    int failures = 0;
    failures += check("QVL_ToRadians(180)", QVL_ToRadians(180.0f), 0x40490FDBu);
    failures += check("clip.X", clip.X, 0x3F800000u);
    failures += check("clip.Y", clip.Y, 0x00000000u);
    failures += check("clip.Z", clip.Z, 0x3F800000u);
    failures += check("clip.W", clip.W, 0x40000000u);
    failures +=
        check("QVL_LengthVec3(3, 4, 12)", QVL_LengthVec3(QVL_Vec3(3.0f, 4.0f, 12.0f)), 0x41500000u);
    if (failures == 0)
        printf("qvl consumer: ok\n");
    return failures == 0 ? 0 : 1;
}
