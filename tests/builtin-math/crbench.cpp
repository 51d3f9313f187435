// qvl_crbench - throughput of the built-in sinf, cosf, tanf, acosf, atanf, expf and logf
// (QVL_BUILTIN_MATH) against the C library's, in the same run: nanoseconds per call over 4096
// independent inputs, the best of many repetitions taken in turn, and an empty call through the
// same kind of pointer for the overhead.
//
//   taskset -c 14 build/test-builtin-math/tests/builtin-math/qvl_crbench
//
// Inputs: exp uniform on [-87, 88], log log-uniform on [1e-30, 1e30], atan uniform on [-100, 100],
// acos uniform on [-1, 1], sin, cos and tan uniform on [-pi, pi] (tan also on [-pi/2, pi/2]) and,
// for huge arguments, log-uniform magnitudes from 1 to 1e38 with random signs (fixed seed).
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

// One pass over the inputs, calls through a volatile pointer: the compiler can neither inline
// nor vectorise them. Nanoseconds per call.
double Pass(float (*volatile Function)(float))
{
    const auto Begin = std::chrono::steady_clock::now();
    for (int Round = 0; Round < 50; ++Round) {
        float (*const F)(float) = Function;
        for (int I = 0; I < Count; ++I) {
            Out[I] = F(In[I]);
        }
    }
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
    return Seconds * 1e9 / (50.0 * Count);
}

struct Timing {
    double Builtin, Library, Empty;
};

// The best of many passes of each, taken in turn, so that a slow spell of the machine (other
// work, a clock change) falls on all three alike.
Timing Compare(float (*Builtin)(float), float (*Library)(float))
{
    Timing Best = {1e30, 1e30, 1e30};
    for (int Repetition = 0; Repetition < 80; ++Repetition) {
        const double B = Pass(Builtin), L = Pass(Library), E = Pass(Empty);
        Best.Builtin = B < Best.Builtin ? B : Best.Builtin;
        Best.Library = L < Best.Library ? L : Best.Library;
        Best.Empty = E < Best.Empty ? E : Best.Empty;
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
    const Timing Exp = Compare(QVL_ExpF, ::expf);
    const double Low = std::log(1e-30), High = std::log(1e30);
    for (float &X : In) {
        X = static_cast<float>(std::exp(Low + (High - Low) * Uniform(State)));
    }
    const Timing Log = Compare(QVL_LogF, ::logf);
    for (float &X : In) {
        X = static_cast<float>(-100.0 + 200.0 * Uniform(State));
    }
    const Timing Atan = Compare(QVL_ATanF, ::atanf);
    for (float &X : In) {
        X = static_cast<float>(-1.0 + 2.0 * Uniform(State));
    }
    const Timing Acos = Compare(QVL_ACosF, ::acosf);
    const double Pi = 3.14159265358979323846;
    for (float &X : In) {
        X = static_cast<float>(-Pi + 2.0 * Pi * Uniform(State));
    }
    const Timing Sin = Compare(QVL_SinF, ::sinf);
    const Timing Cos = Compare(QVL_CosF, ::cosf);
    const Timing Tan = Compare(QVL_TanF, ::tanf);
    for (float &X : In) {
        X = static_cast<float>(-Pi / 2 + Pi * Uniform(State));
    }
    const Timing TanHalf = Compare(QVL_TanF, ::tanf);
    const double HugeHigh = std::log(1e38);
    for (float &X : In) {
        const double Magnitude = std::exp(HugeHigh * Uniform(State));
        X = static_cast<float>(Uniform(State) < 0.5 ? -Magnitude : Magnitude);
    }
    const Timing SinHuge = Compare(QVL_SinF, ::sinf);
    const Timing CosHuge = Compare(QVL_CosF, ::cosf);
    const Timing TanHuge = Compare(QVL_TanF, ::tanf);
    std::printf("%-28s %10s %10s %10s\n", "ns per call", "built-in", "C library", "empty");
    const struct {
        const char *Name;
        const Timing &T;
    } Rows[] = {{"exp, uniform on [-87, 88]", Exp},     {"log, log-uniform 1e-30..1e30", Log},
                {"atan, uniform on [-100, 100]", Atan}, {"acos, uniform on [-1, 1]", Acos},
                {"sin, uniform on [-pi, pi]", Sin},     {"cos, uniform on [-pi, pi]", Cos},
                {"tan, uniform on [-pi, pi]", Tan},     {"tan, on [-pi/2, pi/2]", TanHalf},
                {"sin, huge, to 1e38", SinHuge},        {"cos, huge, to 1e38", CosHuge},
                {"tan, huge, to 1e38", TanHuge}};
    for (const auto &Row : Rows) {
        std::printf("%-28s %10.2f %10.2f %10.2f\n", Row.Name, Row.T.Builtin, Row.T.Library,
                    Row.T.Empty);
    }
    return 0;
}
