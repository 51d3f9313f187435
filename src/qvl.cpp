// QVL - bit-exact single-precision 3-D math, exported with C linkage.
//
// The library is this one translation unit: the build configuration below, then the files it
// includes, in this order. Higher functions call the lower ones instead of repeating their
// arithmetic, because those calls fix the rounding of the composed result. The library is
// linked with -Bsymbolic-functions and built with -fno-semantic-interposition, so every such
// call reaches this unit's definition: a host program defining a QVL_ name of its own cannot
// change what the library computes.
//
// Every operation is rounded to single precision on its own, in the written order; the build
// forbids contraction into fused multiply-add. Nothing here needs the C++ runtime: no
// exceptions, no RTTI, no static objects.
//
// The included files:
//   - lanes-sse2.h, lanes-neon.h: the lane primitives, one file per instruction set (namespace
//     sse2, namespace neon): loads, stores, shuffles, masks and sign flips, which move bits and
//     compute nothing;
//   - export.h: the export plumbing, how an exported definition receives its records and
//     returns its result (QVL_EXPORT and the QVL_PARAM_ macros);
//   - the functions, family by family: scalar.h (with the built-in math of builtin-math/ when
//     QVL_BUILTIN_MATH is set), the vectors (vector-constructors.h, vector-arithmetic.h,
//     vector-geometry.h), the matrices (matrix-arithmetic.h, matrix-transforms.h) and
//     quaternions.h. Each function is one block, opened by a line "// QVL_<Name> - what it
//     computes": its plain formula first (namespace plain: the readable reference and the
//     portable build), then its SSE2 and NEON versions where it has them, then its exported
//     definition, whose #if branches only pass the operands to one of them.

#include "qvl.h"

#include <math.h>

// ============================================================================================
// SECTION: Build configuration
// ============================================================================================

// The SSE2 versions are used wherever the target has SSE2 (x86-64, and 32-bit x86 built with
// -msse2), unless the portable build is asked for; other targets use the plain formulas.
#if !defined(QVL_SCALAR) && defined(__SSE2__)
#  define QVL_SSE2 1
#  include <emmintrin.h>
#else
#  define QVL_SSE2 0
#endif
// NEON is the baseline of aarch64: its versions of the hottest functions are used there unless
// the portable build is asked for.
#if !defined(QVL_SCALAR) && defined(__aarch64__) && defined(__ARM_NEON)
#  define QVL_NEON 1
#  include <arm_neon.h>
#else
#  define QVL_NEON 0
#endif
// x86-64 System V with GCC or Clang: records are received in their XMM registers (see
// export.h).
#if QVL_SSE2 && defined(__x86_64__) && !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
#  define QVL_SYSV_REGISTERS 1
#else
#  define QVL_SYSV_REGISTERS 0
#endif
// aarch64 (AAPCS64) with GCC or Clang on ELF: the NEON functions that take or return a
// four-float record receive it in its four S registers (see export.h).
#if QVL_NEON && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#  define QVL_AAPCS_REGISTERS 1
#else
#  define QVL_AAPCS_REGISTERS 0
#endif
// The built-in math's variants (QVL_BUILTIN_MATH): QVL_BUILTIN_FUSED, whether its FMA variant is
// built; QVL_BUILTIN_AT_LOAD, whether the baseline is built beside it and the library picks one
// of the two when it is loaded (scalar.h). The FMA variant alone where the target guarantees the
// instruction (x86-64 built for FMA; aarch64, where it is part of the base architecture); both on
// other x86-64 ELF builds; the baseline alone elsewhere. QVL_BUILTIN_BASELINE_ONLY, a compile
// definition for measurements, builds the baseline alone.
#if defined(QVL_BUILTIN_BASELINE_ONLY)
#  define QVL_BUILTIN_FUSED 0
#  define QVL_BUILTIN_AT_LOAD 0
#elif (defined(__GNUC__) || defined(__clang__)) && (defined(__FMA__) || defined(__aarch64__))
#  define QVL_BUILTIN_FUSED 1
#  define QVL_BUILTIN_AT_LOAD 0
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && defined(__ELF__) && \
    !defined(_WIN32)
#  define QVL_BUILTIN_FUSED 1
#  define QVL_BUILTIN_AT_LOAD 1
#else
#  define QVL_BUILTIN_FUSED 0
#  define QVL_BUILTIN_AT_LOAD 0
#endif

#include "lanes-sse2.h"
#include "lanes-neon.h"
#include "export.h"

#include "scalar.h"
#include "vector-constructors.h"
#include "vector-arithmetic.h"
#include "vector-geometry.h"
#include "matrix-arithmetic.h"
#include "matrix-transforms.h"
#include "quaternions.h"
