// qvl_crbench - throughput of the built-in expf, logf, atanf, sinf, cosf and tanf
// (QVL_BUILTIN_MATH) against the C library's, in the same run: nanoseconds per call over 4096
// independent inputs, the best of many repetitions, and an empty call through the same kind of
// pointer for the overhead.
//
//   taskset -c 14 build/test-builtin-math/tools/crcheck/qvl_crbench
//
// Inputs: exp uniform on [-87, 88], log log-uniform on [1e-30, 1e30], atan uniform on [-10, 10],
// sin, cos and tan uniform on [-pi, pi] (tan also on [-pi/2, pi/2]) and, for huge arguments,
// log-uniform magnitudes from 1 to 1e38 with random signs (fixed seed).
#include "qvl.h"

#include <math.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

const int Count = 4096;
float In[Count], Out[Count];

float Empty(float X) { return X; }

// Calls through a volatile pointer: the compiler can neither inline nor vectorise them.
double NanosecondsPerCall(float (*volatile Function)(float))
{
    double Best = 1e30;
    for (int Repetition = 0; Repetition < 40; ++Repetition) {
        const auto Begin = std::chrono::steady_clock::now();
        for (int Pass = 0; Pass < 100; ++Pass) {
            float (*const F)(float) = Function;
            for (int I = 0; I < Count; ++I) {
                Out[I] = F(In[I]);
            }
        }
        const double Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
        const double PerCall = Seconds * 1e9 / (100.0 * Count);
        if (PerCall < Best) {
            Best = PerCall;
        }
    }
    return Best;
}

// A 64-bit linear congruential generator, uniform on [0, 1).
double Uniform(uint64_t &State)
{
    State = State * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(State >> 11) * 0x1p-53;
}

} // namespace

int main()
{
    uint64_t State = 1;
    for (float &X : In) {
        X = static_cast<float>(-87.0 + 175.0 * Uniform(State));
    }
    const double BuiltinExp = NanosecondsPerCall(QVL_ExpF);
    const double LibraryExp = NanosecondsPerCall(::expf);
    const double EmptyExp = NanosecondsPerCall(Empty);
    const double Low = std::log(1e-30), High = std::log(1e30);
    for (float &X : In) {
        X = static_cast<float>(std::exp(Low + (High - Low) * Uniform(State)));
    }
    const double BuiltinLog = NanosecondsPerCall(QVL_LogF);
    const double LibraryLog = NanosecondsPerCall(::logf);
    const double EmptyLog = NanosecondsPerCall(Empty);
    for (float &X : In) {
        X = static_cast<float>(-10.0 + 20.0 * Uniform(State));
    }
    const double BuiltinAtan = NanosecondsPerCall(QVL_ATanF);
    const double LibraryAtan = NanosecondsPerCall(::atanf);
    const double EmptyAtan = NanosecondsPerCall(Empty);
    const double Pi = 3.14159265358979323846;
    for (float &X : In) {
        X = static_cast<float>(-Pi + 2.0 * Pi * Uniform(State));
    }
    const double BuiltinSin = NanosecondsPerCall(QVL_SinF);
    const double LibrarySin = NanosecondsPerCall(::sinf);
    const double BuiltinCos = NanosecondsPerCall(QVL_CosF);
    const double LibraryCos = NanosecondsPerCall(::cosf);
    const double BuiltinTan = NanosecondsPerCall(QVL_TanF);
    const double LibraryTan = NanosecondsPerCall(::tanf);
    const double EmptyTrig = NanosecondsPerCall(Empty);
    for (float &X : In) {
        X = static_cast<float>(-Pi / 2 + Pi * Uniform(State));
    }
    const double BuiltinTanHalf = NanosecondsPerCall(QVL_TanF);
    const double LibraryTanHalf = NanosecondsPerCall(::tanf);
    const double HugeHigh = std::log(1e38);
    for (float &X : In) {
        const double Magnitude = std::exp(HugeHigh * Uniform(State));
        X = static_cast<float>(Uniform(State) < 0.5 ? -Magnitude : Magnitude);
    }
    const double BuiltinSinHuge = NanosecondsPerCall(QVL_SinF);
    const double LibrarySinHuge = NanosecondsPerCall(::sinf);
    const double BuiltinCosHuge = NanosecondsPerCall(QVL_CosF);
    const double LibraryCosHuge = NanosecondsPerCall(::cosf);
    const double BuiltinTanHuge = NanosecondsPerCall(QVL_TanF);
    const double LibraryTanHuge = NanosecondsPerCall(::tanf);
    std::printf("%-28s %10s %10s %10s\n", "ns per call", "built-in", "C library", "empty");
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "exp, uniform on [-87, 88]", BuiltinExp, LibraryExp,
                EmptyExp);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "log, log-uniform 1e-30..1e30", BuiltinLog,
                LibraryLog, EmptyLog);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "atan, uniform on [-10, 10]", BuiltinAtan,
                LibraryAtan, EmptyAtan);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "sin, uniform on [-pi, pi]", BuiltinSin, LibrarySin,
                EmptyTrig);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "cos, uniform on [-pi, pi]", BuiltinCos, LibraryCos,
                EmptyTrig);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "tan, uniform on [-pi, pi]", BuiltinTan, LibraryTan,
                EmptyTrig);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "tan, uniform on [-pi/2, pi/2]", BuiltinTanHalf,
                LibraryTanHalf, EmptyTrig);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "sin, |x| log-uniform to 1e38", BuiltinSinHuge,
                LibrarySinHuge, EmptyTrig);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "cos, |x| log-uniform to 1e38", BuiltinCosHuge,
                LibraryCosHuge, EmptyTrig);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "tan, |x| log-uniform to 1e38", BuiltinTanHuge,
                LibraryTanHuge, EmptyTrig);
    return 0;
}
