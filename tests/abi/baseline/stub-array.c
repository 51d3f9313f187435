/* A stand-in for the array library that describes its public interface and nothing else, as
 * stub.c does for libqvl: every array form of the one list defined against qvl-array.h, with a
 * body that only returns. The C compiler holds the definitions to the header's declarations. */
#include "qvl-array.h"
#include "names.h"

/* The list included at the end is expanded through these macros, so each has to be defined before
   that include. An entry without parameters has no input array to walk; it expands to nothing
   here, and no array form is defined for it. */
#define QVL_FUNCTION0(Family, Result, Name)
/* Token pasting derives the stride's name from the parameter's: a P1 of Vector yields const T1
   *Vector followed by ptrdiff_t VectorStride. Family is accepted only so that the entry's
   arguments match; the expansion drops it. The void casts keep unused-parameter warnings quiet,
   and the body returns QVLA_OK without reading an input or writing to Out, whatever Count is. */
#define QVL_FUNCTION1(Family, Result, Name, T1, P1)                                      \
  int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1, \
                          ptrdiff_t P1##Stride)                                          \
  {                                                                                      \
    (void)Count, (void)Out, (void)OutStride, (void)P1, (void)P1##Stride;                 \
    return QVLA_OK;                                                                      \
  }
/* Each input has its own element type and its own stride, so a vector array can be paired with a
   float array. With (QvlVec2, Left, float, Scalar) the inputs become const QvlVec2 *Left,
   LeftStride, const float *Scalar, ScalarStride: seven parameters with the three leading ones. */
#define QVL_FUNCTION2(Family, Result, Name, T1, P1, T2, P2)                              \
  int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1, \
                          ptrdiff_t P1##Stride, const T2 *P2, ptrdiff_t P2##Stride)      \
  {                                                                                      \
    (void)Count, (void)Out, (void)OutStride, (void)P1, (void)P1##Stride, (void)P2,       \
        (void)P2##Stride;                                                                \
    return QVLA_OK;                                                                      \
  }
/* The compiler compares parameter types and their order with the header, not parameter names, so
   swapping two inputs of the same type here would go unnoticed. */
#define QVL_FUNCTION3(Family, Result, Name, T1, P1, T2, P2, T3, P3)                               \
  int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1,          \
                          ptrdiff_t P1##Stride, const T2 *P2, ptrdiff_t P2##Stride, const T3 *P3, \
                          ptrdiff_t P3##Stride)                                                   \
  {                                                                                               \
    (void)Count, (void)Out, (void)OutStride, (void)P1, (void)P1##Stride, (void)P2,                \
        (void)P2##Stride, (void)P3, (void)P3##Stride;                                             \
    return QVLA_OK;                                                                               \
  }
/* A definition has 3 + 2 x inputs parameters, eleven here; one added to the signature also needs
   its void cast in the body. */
#define QVL_FUNCTION4(Family, Result, Name, T1, P1, T2, P2, T3, P3, T4, P4)                       \
  int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1,          \
                          ptrdiff_t P1##Stride, const T2 *P2, ptrdiff_t P2##Stride, const T3 *P3, \
                          ptrdiff_t P3##Stride, const T4 *P4, ptrdiff_t P4##Stride)               \
  {                                                                                               \
    (void)Count, (void)Out, (void)OutStride, (void)P1, (void)P1##Stride, (void)P2,                \
        (void)P2##Stride, (void)P3, (void)P3##Stride, (void)P4, (void)P4##Stride;                 \
    return QVLA_OK;                                                                               \
  }
/* Six inputs give fifteen parameters. The macro name carries the input count, so a list entry with
   a count not covered here needs a macro of its own, following the same pointer-then-stride
   pattern. */
#define QVL_FUNCTION6(Family, Result, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)       \
  int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1,          \
                          ptrdiff_t P1##Stride, const T2 *P2, ptrdiff_t P2##Stride, const T3 *P3, \
                          ptrdiff_t P3##Stride, const T4 *P4, ptrdiff_t P4##Stride, const T5 *P5, \
                          ptrdiff_t P5##Stride, const T6 *P6, ptrdiff_t P6##Stride)               \
  {                                                                                               \
    (void)Count, (void)Out, (void)OutStride, (void)P1, (void)P1##Stride, (void)P2,                \
        (void)P2##Stride, (void)P3, (void)P3##Stride, (void)P4, (void)P4##Stride, (void)P5,       \
        (void)P5##Stride, (void)P6, (void)P6##Stride;                                             \
    return QVLA_OK;                                                                               \
  }
#include "qvl-functions.def"
