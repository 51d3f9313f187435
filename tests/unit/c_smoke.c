/* A plain C program calling the library through the header, as a C user would. */
#include "qvl.h"
#include "qvl_bits.h"

#include <stdio.h>
#include <string.h>

int main(void)
{
    int failures = 0;
    if (ToBits(QVL_ToRadians(180.0f)) != 0x40490FDBu) {
        fprintf(stderr, "QVL_ToRadians(180) = 0x%08X\n", (unsigned)ToBits(QVL_ToRadians(180.0f)));
        ++failures;
    }
    if (QVL_Power(2.0f, 10) != 1024.0f) {
        fprintf(stderr, "QVL_Power(2, 10) = %g\n", (double)QVL_Power(2.0f, 10));
        ++failures;
    }
    if (QVL_Clamp(0.0f, 2.0f, 1.0f) != 1.0f) {
        fprintf(stderr, "QVL_Clamp(0, 2, 1) = %g\n", (double)QVL_Clamp(0.0f, 2.0f, 1.0f));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
