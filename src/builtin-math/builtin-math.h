// The library's own correctly rounded single-precision sine, cosine, tangent, arc cosine, arc
// tangent, exponential and logarithm, used instead of the C library's when QVL is built with
// QVL_BUILTIN_MATH. Included only by src/scalar.h, in the library's single translation unit:
// everything here is internal (an anonymous namespace), with no data but read-only tables, and
// nothing here is installed.
//
// What "correctly rounded" means here: for every float x, the result is the exact value of
// sin(x), cos(x), tan(x) (x in radians, taken exactly), acos(x), atan(x), exp(x) or log(x) rounded
// to float in the caller's rounding mode, with the IEEE exception flags of that rounding. The code
// never reads or changes the rounding mode. Its double arithmetic runs in the caller's mode, so
// every error bound below holds for the worst of the four modes, and the one rounding that must
// follow the mode, the last conversion to float, is the hardware's own conversion.
//
// Each function has three parts:
//   - a fast evaluation in double with a known relative error bound;
//   - a rounding test: the double result is kept when no float and no midpoint between two
//     floats lies within its error bound, because then the exact value rounds to the same float
//     as the double in every mode. Near the ends of the float range, where subnormal results
//     change the spacing of floats, the test instead converts both ends of the error interval to
//     float in the current mode and compares them;
//   - an accurate evaluation for the inputs the test rejects (one in thousands): 128-bit
//     fixed-point integer arithmetic, which no rounding mode touches, with an error below
//     2^-100 relative. Its result is placed in the middle of a cell of a grid 1024 times finer
//     than the float spacing (Finish, in rounding.h): a double in the same cell as the exact value
//     rounds like it in every mode, subnormal and overflowing results included.
// The constants come from tools/builtin-math/ (tables.h); beside each polynomial, how the
// generator fits it and the error it measures.
//
// The files, one function each over the shared parts, included below in order: int128.h (the
// 128-bit words), tables.h, rounding.h (bits, exact conversions, the rounding test, the edge
// results and Finish), exp.h, log.h, atan.h, acos.h, trig-reduction.h (the reduction and the
// evaluation that sin.h, cos.h, tan.h and sincos.h share).
//
// Only IEEE basic operations on float and double, integer operations and the tables: no long
// double, no call to a math library, and no fused multiply-add but the one operation Mad of the
// fast paths' FMA variant (rounding.h). Each fast path is a template over its evaluation,
// Separate (the baseline, for every processor) or Fused (the FMA variant): the same operations
// but Mad, the same rounding test and the same accurate paths, so the same bits; each bound below
// holds for both, and the exhaustive check proves each variant over every input. src/scalar.h
// picks the variant: compiled in, or chosen when the library is loaded.
#ifndef QVL_BUILTIN_MATH_H
#define QVL_BUILTIN_MATH_H

#include <stdint.h>
#include <string.h>

// The accurate paths stay out of line, so that the fast paths stay short.
#if defined(__GNUC__) || defined(__clang__)
#  define QVL_BUILTIN_COLD __attribute__((noinline, cold))
#elif defined(_MSC_VER)
#  define QVL_BUILTIN_COLD __declspec(noinline)
#else
#  define QVL_BUILTIN_COLD
#endif

// The fast paths go inline into every caller, the library's builders included. GCC does that
// on its own; Clang's inliner leaves the larger ones (SinCos in QVL_Rotate and
// QVL_QuaternionFromAxisAngle) as calls unless told. Forced under GCC, they would make the
// exports look larger to it, and it would then keep the builders' calls of QVL_SinF as calls.
// QVL_BUILTIN_ALWAYS_INLINE is the attribute alone, for the exports that wrap them.
#if defined(__clang__)
#  define QVL_BUILTIN_ALWAYS_INLINE __attribute__((always_inline))
#else
#  define QVL_BUILTIN_ALWAYS_INLINE
#endif
#define QVL_BUILTIN_INLINE inline QVL_BUILTIN_ALWAYS_INLINE
// The fast paths that the trigonometric dispatch (TrigDispatch) takes as lambdas, and SinCos's
// edge path, are forced inline under both compilers: they are the code of Sin, Cos, Tan and
// SinCos themselves, and GCC would otherwise keep SinCos's two edge calls as a function of
// their own (both callees are cold).
#if defined(__GNUC__) || defined(__clang__)
#  define QVL_BUILTIN_FORCE_INLINE __attribute__((always_inline))
#else
#  define QVL_BUILTIN_FORCE_INLINE
#endif

#include "int128.h"
#include "tables.h"
#include "rounding.h"
#include "exp.h"
#include "log.h"
#include "atan.h"
#include "acos.h"
#include "trig-reduction.h"
#include "sin.h"
#include "cos.h"
#include "tan.h"
#include "sincos.h"

#endif
