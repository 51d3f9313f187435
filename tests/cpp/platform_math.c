/*
 * The platform math functions the corpus cases rest on, called with a recorded argument: the
 * one computation of the C++ replay, kept out of the program built with -ffast-math (with which
 * some C libraries' headers swap in inline versions of these functions) and built with the
 * project's exact floating-point flags instead, as the library is.
 */
#include "platform_math.h"

#include <math.h>
#include <string.h>

/* Through volatile pointers, so that each is called at run time. */
static float (*volatile const functions[8])(float) = {0,     sinf,  cosf, tanf,
                                                      acosf, atanf, expf, logf};

uint32_t qvl_platform_math(uint32_t which, uint32_t argument)
{
    float x, y;
    uint32_t w;
    if (which == 0 || which > 7) {
        return 0;
    }
    memcpy(&x, &argument, sizeof x);
    y = functions[which](x);
    memcpy(&w, &y, sizeof w);
    return w;
}
