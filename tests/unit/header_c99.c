/* The public header compiles as strict C99 with every warning an error. */
#include "qvl.h"

/* Touch the records so that their declarations are used. */
float qvl_header_c99_probe(QvlVec3 Vector, QvlMat4 Matrix)
{
    QvlBool Flag = 1;
    return Vector.X + Matrix.Columns[3][0] + (float)Flag;
}
