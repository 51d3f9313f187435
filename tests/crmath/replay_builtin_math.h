/*
 * Included first into the corpus replay (replay.c) when the library is built with its own
 * exponential, logarithm, arc tangent and arc cosine (QVL_BUILTIN_MATH). The corpus holds, for
 * each case, the C library math calls its result rests on, recorded with glibc; the replay
 * repeats them to tell a difference in the platform's math from one in the library. With the
 * built-in functions, the library's results rest on QVL_ExpF, QVL_LogF, QVL_ATanF and QVL_ACosF
 * instead, so those are the calls to repeat: where the recorded expf, logf, atanf or acosf value
 * is not the correctly rounded one, the case counts as a platform-math difference, and every
 * other case must match bit for bit.
 */
#ifndef QVL_REPLAY_BUILTIN_MATH_H
#define QVL_REPLAY_BUILTIN_MATH_H

#include <math.h>

#include "qvl.h"

#define acosf QVL_ACosF
#define atanf QVL_ATanF
#define expf QVL_ExpF
#define logf QVL_LogF

#endif
