// The array library, libqvl-array: the array form of every export with parameters, each one
// instance of Run below, expanded from the list of functions.
//
// Element i of a form is the export's own result on element i's arguments, and the form raises
// exactly the flags of those calls, because it is those calls: Run loads each element's
// arguments, calls the export of libqvl and stores the result, and does no floating-point
// operation of its own. Loads and stores are byte copies, so a signalling NaN or a negative zero
// travels as it is. What Run checks before the first element (the arrays' extents and overlaps)
// is integer arithmetic, so a refused call raises no flag.
//
// The loop is the one place that computes: a version that computes several elements at once
// replaces the body of Run and keeps these functions' interface.
#define QVLA_BUILDING
#include "qvl-array.h"
#include "names.h"

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__) || defined(__clang__)
#  define QVLA_COPY __builtin_memcpy
#else
#  include <string.h>
#  define QVLA_COPY memcpy
#endif

namespace {

// The bytes an array's elements occupy: Count records of Size bytes, the lowest at Low, Step
// bytes apart (0 for a broadcast argument and wherever Count is 1), the last ending before High.
struct Extent {
    uintptr_t Low;
    uintptr_t High;
    intmax_t Step;
    intmax_t Size;
};

// The largest distance from an array's first byte to its last: half the largest pointer
// difference, so that every sum and difference of the overlap test below fits an intmax_t.
constexpr uintmax_t Reachable = static_cast<uintmax_t>(PTRDIFF_MAX) / 2;

// Where an array's elements lie; false where they do not fit the address space.
bool Measure(const void *At, ptrdiff_t Stride, size_t Size, size_t Count, Extent &E)
{
    const uintptr_t First = reinterpret_cast<uintptr_t>(At);
    const uintmax_t Magnitude =
        Count == 1 ? 0u
        : Stride < 0
            ? static_cast<uintmax_t>(0) - static_cast<uintmax_t>(static_cast<intmax_t>(Stride))
            : static_cast<uintmax_t>(Stride);
    const uintmax_t Intervals = static_cast<uintmax_t>(Count - 1);
    if (Magnitude != 0 && Intervals > (Reachable - Size) / Magnitude) {
        return false;
    }
    const uintmax_t Reach = Intervals * Magnitude; // first element to last
    const uintptr_t Low = Stride < 0 ? First - static_cast<uintptr_t>(Reach) : First;
    if ((Stride < 0 && First < Reach) || Low > UINTPTR_MAX - (Reach + Size)) {
        return false;
    }
    E.Low = Low;
    E.High = Low + static_cast<uintptr_t>(Reach + Size);
    E.Step = static_cast<intmax_t>(Magnitude);
    E.Size = static_cast<intmax_t>(Size);
    return true;
}

intmax_t FloorDivide(intmax_t A, intmax_t B) // B > 0
{
    intmax_t Q = A / B;
    return (A % B != 0 && A < 0) ? Q - 1 : Q;
}

intmax_t CeilDivide(intmax_t A, intmax_t B) { return -FloorDivide(-A, B); } // B > 0

// Whether some K in [KMin, KMax] has K * Step in [Lo, Hi] (Step > 0).
bool MultipleIn(intmax_t Step, intmax_t KMin, intmax_t KMax, intmax_t Lo, intmax_t Hi)
{
    intmax_t First = CeilDivide(Lo, Step);
    intmax_t Last = FloorDivide(Hi, Step);
    if (First < KMin) {
        First = KMin;
    }
    if (Last > KMax) {
        Last = KMax;
    }
    return First <= Last;
}

// Whether an element of the output O and an element of the argument A share a byte, both of
// Count elements. Output element i and argument element j do when the distance between their
// starts, D + j * A.Step - i * O.Step with D the distance between the arrays' lowest bytes,
// lies between -A.Size and O.Size exclusive: that is, when i * O.Step - j * A.Step lies in
// [D - O.Size + 1, D + A.Size - 1]. The output's step is not 0 here unless Count is 1.
bool Overlap(const Extent &O, const Extent &A, size_t Count)
{
    if (O.High <= A.Low || A.High <= O.Low) {
        return false;
    }
    // The extents meet, so D is within the longer one, which Measure bounds.
    const intmax_t D = A.Low >= O.Low ? static_cast<intmax_t>(A.Low - O.Low)
                                      : -static_cast<intmax_t>(O.Low - A.Low);
    const intmax_t Lo = D - O.Size + 1;
    const intmax_t Hi = D + A.Size - 1;
    if (O.Step == 0) { // Count 1: two single elements whose extents meet
        return true;
    }
    const intmax_t Last = static_cast<intmax_t>(Count - 1);
    if (A.Step == 0) { // a broadcast argument: some i * O.Step in [Lo, Hi]
        return MultipleIn(O.Step, 0, Last, Lo, Hi);
    }
    if (A.Step == O.Step) { // i - j takes every value from -Last to Last
        return MultipleIn(O.Step, -Last, Last, Lo, Hi);
    }
    // Different steps: for each output element within the argument's extent, whether some
    // argument element meets it (j * A.Step in [i * O.Step - Hi, i * O.Step - Lo]).
    const intmax_t Span = static_cast<intmax_t>(A.High - A.Low);
    intmax_t First = CeilDivide(D - O.Size + 1, O.Step);
    intmax_t End = FloorDivide(D + Span - 1, O.Step);
    if (First < 0) {
        First = 0;
    }
    if (End > Last) {
        End = Last;
    }
    for (intmax_t I = First; I <= End; ++I) {
        if (MultipleIn(A.Step, 0, Last, I * O.Step - Hi, I * O.Step - Lo)) {
            return true;
        }
    }
    return false;
}

// One argument array: its first element's address and its stride.
template <typename T> struct In {
    const T *At;
    ptrdiff_t Stride;
};

// Whether the argument may be read while Out is written; QVLA_OK or the refusal.
template <typename T>
int32_t Admit(const In<T> &Argument, const Extent &Output, const void *Out, ptrdiff_t OutStride,
              size_t ResultSize, size_t Count)
{
    if (Argument.At == nullptr) {
        return QVLA_NULL;
    }
    Extent E;
    if (!Measure(Argument.At, Argument.Stride, sizeof(T), Count, E)) {
        return QVLA_RANGE;
    }
    const bool InPlace = static_cast<const void *>(Argument.At) == Out && sizeof(T) == ResultSize &&
                         (Argument.Stride == OutStride || Count == 1);
    return !InPlace && Overlap(Output, E, Count) ? QVLA_OVERLAP : QVLA_OK;
}

// An argument's next element: where it is and how far the one after it lies.
template <typename T> struct Cursor {
    uintptr_t At;
    uintptr_t Step;
    T Get() const
    {
        T Value;
        QVLA_COPY(&Value, reinterpret_cast<const void *>(At), sizeof Value);
        return Value;
    }
    void Next() { At += Step; }
};

// The elements, one call each. Every argument of an element is loaded before its result is
// stored, which is what makes an argument exactly in place safe.
template <typename R, typename F, typename... T>
void Loop(F Call, size_t Count, uintptr_t To, uintptr_t OutStep, Cursor<T>... Arguments)
{
    for (size_t I = 0; I < Count; ++I) {
        const R Result = Call(Arguments.Get()...);
        QVLA_COPY(reinterpret_cast<void *>(To), &Result, sizeof Result);
        To += OutStep;
        (Arguments.Next(), ...);
    }
}

// The array form of the export that Call calls: the checks, then the elements.
template <typename R, typename F, typename... T>
int32_t Run(F Call, size_t Count, R *Out, ptrdiff_t OutStride, In<T>... Arguments)
{
    if (Count == 0) {
        return QVLA_OK;
    }
    if (Out == nullptr) {
        return QVLA_NULL;
    }
    Extent Output;
    if (!Measure(Out, OutStride, sizeof(R), Count, Output)) {
        return QVLA_RANGE;
    }
    if (Count > 1 && Output.Step < Output.Size) {
        return QVLA_OVERLAP; // the output's elements overlap each other
    }
    // Every argument in turn, the first refusal kept.
    int32_t Status = QVLA_OK;
    ((Status =
          Status != QVLA_OK ? Status : Admit(Arguments, Output, Out, OutStride, sizeof(R), Count)),
     ...);
    if (Status != QVLA_OK) {
        return Status;
    }
    Loop<R>(Call, Count, reinterpret_cast<uintptr_t>(Out), static_cast<uintptr_t>(OutStride),
            Cursor<T>{reinterpret_cast<uintptr_t>(Arguments.At),
                      static_cast<uintptr_t>(Arguments.Stride)}...);
    return QVLA_OK;
}

} // namespace

#define QVLA_CALL(Name) [](auto... Arguments) { return Name(Arguments...); }

#define QVL_FUNCTION0(Family, Result, Name)
#define QVL_FUNCTION1(Family, Result, Name, T1, P1)                                            \
  extern "C" QVLA_API int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride, \
                                              const T1 *P1, ptrdiff_t P1##Stride)              \
  {                                                                                            \
    return Run(QVLA_CALL(Name), Count, Out, OutStride, In<T1>{P1, P1##Stride});                \
  }
#define QVL_FUNCTION2(Family, Result, Name, T1, P1, T2, P2)                                     \
  extern "C" QVLA_API int32_t QVLA_NAME(Name)(size_t Count, Result * Out, ptrdiff_t OutStride,  \
                                              const T1 *P1, ptrdiff_t P1##Stride, const T2 *P2, \
                                              ptrdiff_t P2##Stride)                             \
  {                                                                                             \
    return Run(QVLA_CALL(Name), Count, Out, OutStride, In<T1>{P1, P1##Stride},                  \
               In<T2>{P2, P2##Stride});                                                         \
  }
#define QVL_FUNCTION3(Family, Result, Name, T1, P1, T2, P2, T3, P3)                        \
  extern "C" QVLA_API int32_t QVLA_NAME(Name)(                                             \
      size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1, ptrdiff_t P1##Stride, \
      const T2 *P2, ptrdiff_t P2##Stride, const T3 *P3, ptrdiff_t P3##Stride)              \
  {                                                                                        \
    return Run(QVLA_CALL(Name), Count, Out, OutStride, In<T1>{P1, P1##Stride},             \
               In<T2>{P2, P2##Stride}, In<T3>{P3, P3##Stride});                            \
  }
#define QVL_FUNCTION4(Family, Result, Name, T1, P1, T2, P2, T3, P3, T4, P4)                 \
  extern "C" QVLA_API int32_t QVLA_NAME(Name)(                                              \
      size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1, ptrdiff_t P1##Stride,  \
      const T2 *P2, ptrdiff_t P2##Stride, const T3 *P3, ptrdiff_t P3##Stride, const T4 *P4, \
      ptrdiff_t P4##Stride)                                                                 \
  {                                                                                         \
    return Run(QVLA_CALL(Name), Count, Out, OutStride, In<T1>{P1, P1##Stride},              \
               In<T2>{P2, P2##Stride}, In<T3>{P3, P3##Stride}, In<T4>{P4, P4##Stride});     \
  }
#define QVL_FUNCTION6(Family, Result, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
  extern "C" QVLA_API int32_t QVLA_NAME(Name)(                                              \
      size_t Count, Result * Out, ptrdiff_t OutStride, const T1 *P1, ptrdiff_t P1##Stride,  \
      const T2 *P2, ptrdiff_t P2##Stride, const T3 *P3, ptrdiff_t P3##Stride, const T4 *P4, \
      ptrdiff_t P4##Stride, const T5 *P5, ptrdiff_t P5##Stride, const T6 *P6,               \
      ptrdiff_t P6##Stride)                                                                 \
  {                                                                                         \
    return Run(QVLA_CALL(Name), Count, Out, OutStride, In<T1>{P1, P1##Stride},              \
               In<T2>{P2, P2##Stride}, In<T3>{P3, P3##Stride}, In<T4>{P4, P4##Stride},      \
               In<T5>{P5, P5##Stride}, In<T6>{P6, P6##Stride});                             \
  }
#include "qvl-functions.def"
