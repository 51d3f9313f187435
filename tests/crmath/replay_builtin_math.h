/*
 * Included first into the corpus replay (replay.c) when the library is built with its own
 * exponential, logarithm, arc tangent, sine, cosine and tangent (QVL_BUILTIN_MATH). The corpus
 * holds, for each case, the C library math calls its result rests on, recorded with glibc; the
 * replay repeats them to tell a difference in the platform's math from one in the library. With
 * the built-in functions, the library's results rest on QVL_ExpF, QVL_LogF, QVL_ATanF, QVL_SinF,
 * QVL_CosF and QVL_TanF instead, so those are the calls to repeat: where the recorded value is
 * not the correctly rounded one, the case counts as a platform-math difference, and every other
 * case must match bit for bit.
 */
#ifndef QVL_REPLAY_BUILTIN_MATH_H
#define QVL_REPLAY_BUILTIN_MATH_H

#include <math.h>

#include "qvl.h"

#define atanf QVL_ATanF
#define expf QVL_ExpF
#define logf QVL_LogF
#define sinf QVL_SinF
#define cosf QVL_CosF
#define tanf QVL_TanF

#endif
