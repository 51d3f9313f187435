/*
 * Included first into the corpus replay (replay.c) when the library is built with its own
 * exponential, logarithm and arc tangent (QVL_BUILTIN_MATH). The corpus holds, for each case, the C
 * library math calls its result rests on, recorded with glibc; the replay repeats them to tell a
 * difference in the platform's math from one in the library. With the built-in functions, the
 * library's results rest on QVL_ExpF, QVL_LogF and QVL_ATanF instead, so those are the calls
 * to repeat: where the recorded expf, logf or atanf value is not the correctly rounded one, the
 * case counts as a platform-math difference, and every other case must match bit for bit.
 */
#ifndef QVL_REPLAY_BUILTIN_MATH_H
#define QVL_REPLAY_BUILTIN_MATH_H

#include <math.h>

#include "qvl.h"

#define atanf QVL_ATanF
#define expf QVL_ExpF
#define logf QVL_LogF

#endif
