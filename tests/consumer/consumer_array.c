/*
 * A program that knows QVL's array library only as an installed package: it includes
 * <qvl-array.h> and links libqvl-array (and, through it, libqvl). One matrix over four points
 * must give each point the export's bits, and an output overlapping its input must be refused.
 */
#include <qvl-array.h>

#include <stdio.h>
#include <string.h>

int main(void)
{
    QvlMat4 model = QVL_MultiplyMat4(QVL_Translate(QVL_Vec3(0.0f, 0.0f, 3.0f)),
                                     QVL_Rotate(30.0f, QVL_Vec3(0.0f, 1.0f, 0.0f)));
    QvlVec4 points[4] = {{1.0f, 0.0f, 0.0f, 1.0f},
                         {0.0f, 1.0f, 0.0f, 1.0f},
                         {0.0f, 0.0f, 1.0f, 1.0f},
                         {0.1f, 0.2f, 0.3f, 0.0f}};
    QvlVec4 moved[4];
    int failures = 0;
    int i;
    int32_t status =
        QVLA_MultiplyMat4ByVec4(4, moved, sizeof moved[0], &model, 0, points, sizeof points[0]);
    if (status != QVLA_OK) {
        fprintf(stderr, "QVLA_MultiplyMat4ByVec4 returned %d\n", (int)status);
        return 1;
    }
    for (i = 0; i < 4; ++i) {
        QvlVec4 one = QVL_MultiplyMat4ByVec4(model, points[i]);
        if (memcmp(&one, &moved[i], sizeof one) != 0) {
            fprintf(stderr, "point %d: the array form differs from QVL_MultiplyMat4ByVec4\n", i);
            ++failures;
        }
    }
    /* The points written one float past themselves: refused, nothing written. */
    memcpy(moved, points, sizeof moved);
    status = QVLA_MultiplyMat4ByVec4(3, (QvlVec4 *)(void *)&moved[0].Y, sizeof moved[0], &model, 0,
                                     moved, sizeof moved[0]);
    if (status != QVLA_OVERLAP || memcmp(moved, points, sizeof moved) != 0) {
        fprintf(stderr, "an overlapping output was not refused (status %d)\n", (int)status);
        ++failures;
    }
    if (failures == 0)
        printf("qvl-array consumer: ok\n");
    return failures == 0 ? 0 : 1;
}
