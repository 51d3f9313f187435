#ifndef QVL_TESTS_CPP_PLATFORM_MATH_H
#define QVL_TESTS_CPP_PLATFORM_MATH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The bits of sinf, cosf, tanf, acosf, atanf, expf or logf (WHICH 1 to 7, the corpus's
 * numbering) of the float with the bits ARGUMENT, as this platform computes it. */
uint32_t qvl_platform_math(uint32_t which, uint32_t argument);

/* NAMES, comma-separated, are the functions the library takes from the platform (the replay's
 * --platform-math; sqrtf is accepted and ignored). Returns 0 for an unknown name. */
int qvl_platform_math_select(const char *names);

/* Whether the library takes function WHICH from the platform: all seven until
 * qvl_platform_math_select says otherwise. */
int qvl_from_platform(uint32_t which);

#ifdef __cplusplus
}
#endif

#endif
