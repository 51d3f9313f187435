/* qvl-array.h, with qvl.h, compiles as C99 on its own, with every warning an error. */
#include "qvl-array.h"

int qvl_array_header_c99(void);
int qvl_array_header_c99(void)
{
    QvlVec3 Points[2] = {{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}};
    const QvlVec3 Offset = {1.0f, 1.0f, 1.0f};
    return QVLA_AddVec3(2, Points, sizeof Points[0], Points, sizeof Points[0], &Offset, 0);
}
