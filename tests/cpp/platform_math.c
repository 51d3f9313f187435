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

static const char *const names_[8] = {"?",     "sinf",  "cosf", "tanf",
                                      "acosf", "atanf", "expf", "logf"};
static int from_platform[8] = {0, 1, 1, 1, 1, 1, 1, 1};

int qvl_platform_math_select(const char *names)
{
    unsigned i;
    for (i = 1; i < 8; ++i) {
        from_platform[i] = 0;
    }
    while (*names != '\0') {
        size_t length = strcspn(names, ",");
        int known = length == 5 && strncmp(names, "sqrtf", 5) == 0;
        for (i = 1; i < 8; ++i) {
            if (strlen(names_[i]) == length && strncmp(names, names_[i], length) == 0) {
                from_platform[i] = known = 1;
            }
        }
        if (!known && length != 0) {
            return 0;
        }
        names += length;
        if (*names == ',') {
            ++names;
        }
    }
    return 1;
}

int qvl_from_platform(uint32_t which) { return which >= 1 && which <= 7 && from_platform[which]; }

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
