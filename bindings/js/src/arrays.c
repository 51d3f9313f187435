/*
 * The loops of the JavaScript package's array forms, compiled into its WebAssembly module beside
 * the library, never into the native library (which exports the QVL_ functions only).
 *
 * qvl_array_QVL_<Name>(Count, Out, Argument1, Step1, Argument2, Step2, ...) makes one library
 * call per element: element I reads each argument at I times its step, 1 for an array of values
 * and 0 for one value that serves every element, and writes its result at Out[I]. Every argument
 * comes through memory, a float too, so that its bits reach the library as they were stored.
 */
#include "qvl.h"

#include <stdint.h>

#define QVL_ARRAY_FORM(Name) __attribute__((export_name("qvl_array_" #Name))) void qvl_array_##Name
#define QVL_ARRAY_LOOP(Call)             \
  for (uint32_t I = 0; I < Count; ++I) { \
    Out[I] = Call;                       \
  }

#define QVL_FUNCTION0(Family, R, Name)
#define QVL_FUNCTION1(Family, R, Name, A, PA)                                   \
  QVL_ARRAY_FORM(Name)(uint32_t Count, R * Out, const A *PA, uint32_t PA##Step) \
  {                                                                             \
    QVL_ARRAY_LOOP(Name(PA[I * PA##Step]))                                      \
  }
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB)                                        \
  QVL_ARRAY_FORM(Name)                                                                      \
  (uint32_t Count, R * Out, const A *PA, uint32_t PA##Step, const B *PB, uint32_t PB##Step) \
  {                                                                                         \
    QVL_ARRAY_LOOP(Name(PA[I * PA##Step], PB[I * PB##Step]))                                \
  }
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC)                                 \
  QVL_ARRAY_FORM(Name)                                                                      \
  (uint32_t Count, R * Out, const A *PA, uint32_t PA##Step, const B *PB, uint32_t PB##Step, \
   const C *PC, uint32_t PC##Step)                                                          \
  {                                                                                         \
    QVL_ARRAY_LOOP(Name(PA[I * PA##Step], PB[I * PB##Step], PC[I * PC##Step]))              \
  }
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD)                               \
  QVL_ARRAY_FORM(Name)                                                                           \
  (uint32_t Count, R * Out, const A *PA, uint32_t PA##Step, const B *PB, uint32_t PB##Step,      \
   const C *PC, uint32_t PC##Step, const D *PD, uint32_t PD##Step)                               \
  {                                                                                              \
    QVL_ARRAY_LOOP(Name(PA[I * PA##Step], PB[I * PB##Step], PC[I * PC##Step], PD[I * PD##Step])) \
  }
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF)                   \
  QVL_ARRAY_FORM(Name)                                                                             \
  (uint32_t Count, R * Out, const A *PA, uint32_t PA##Step, const B *PB, uint32_t PB##Step,        \
   const C *PC, uint32_t PC##Step, const D *PD, uint32_t PD##Step, const E *PE, uint32_t PE##Step, \
   const F *PF, uint32_t PF##Step)                                                                 \
  {                                                                                                \
    QVL_ARRAY_LOOP(Name(PA[I * PA##Step], PB[I * PB##Step], PC[I * PC##Step], PD[I * PD##Step],    \
                        PE[I * PE##Step], PF[I * PF##Step]))                                       \
  }
#include "qvl-functions.def"
