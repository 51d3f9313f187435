#ifndef QVL_TESTS_CPP_PLATFORM_MATH_H
#define QVL_TESTS_CPP_PLATFORM_MATH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The bits of sinf, cosf, tanf, acosf, atanf, expf or logf (WHICH 1 to 7, the corpus's
 * numbering) of the float with the bits ARGUMENT, as this platform computes it. */
uint32_t qvl_platform_math(uint32_t which, uint32_t argument);

#ifdef __cplusplus
}
#endif

#endif
