/* A stand-in for the library that describes its public interface and nothing else: every
 * function of the one list defined against the public header, with an empty body that returns
 * a zeroed value. Built with -g, its debug information holds the records as qvl.h lays them out
 * and each export with its declared result and parameter types, which is what the ABI baseline
 * records (the real library describes most exports through the register-level definitions
 * behind them). The C compiler holds the list to the header: a definition whose types differ
 * from the declaration does not compile. */
#include "qvl.h"

#define QVL_STUB_BODY(Result) \
  {                           \
    static const Result Zero; \
    return Zero;              \
  }
#define QVL_FUNCTION0(Family, Result, Name) Result Name(void) QVL_STUB_BODY(Result)
#define QVL_FUNCTION1(Family, Result, Name, T1, P1) Result Name(T1 P1) QVL_STUB_BODY(Result)
#define QVL_FUNCTION2(Family, Result, Name, T1, P1, T2, P2) \
  Result Name(T1 P1, T2 P2) QVL_STUB_BODY(Result)
#define QVL_FUNCTION3(Family, Result, Name, T1, P1, T2, P2, T3, P3) \
  Result Name(T1 P1, T2 P2, T3 P3) QVL_STUB_BODY(Result)
#define QVL_FUNCTION4(Family, Result, Name, T1, P1, T2, P2, T3, P3, T4, P4) \
  Result Name(T1 P1, T2 P2, T3 P3, T4 P4) QVL_STUB_BODY(Result)
#define QVL_FUNCTION6(Family, Result, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
  Result Name(T1 P1, T2 P2, T3 P3, T4 P4, T5 P5, T6 P6) QVL_STUB_BODY(Result)
#include "qvl-functions.def"
