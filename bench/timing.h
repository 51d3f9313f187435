// What the benchmark drivers share: the clock they read around a pass, the escape that keeps a
// pass's results alive, the latency chain's bit dependence, the statistics of the tables, the
// command line and the tables' output.
#ifndef QVL_BENCH_TIMING_H
#define QVL_BENCH_TIMING_H

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#  include <x86intrin.h>
#endif

namespace bench {

// The time-stamp counter where there is one (reference cycles at a constant rate), else
// nanoseconds.
inline uint64_t Clock()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
#endif
}

// Makes the compiler assume the pointed-to memory is read, so that no pass is optimised away.
inline void Escape(void *P)
{
#if defined(__GNUC__)
    asm volatile("" : : "r"(P) : "memory");
#else
    (void)P;
#endif
}

// X with the bits of Previous & Mask or-ed in: X itself when Mask is zero, but not available
// before Previous is. On x86 two SSE bit operations on the registers as they are (one cycle
// each, no move to the integer unit); elsewhere the same through the bit patterns.
inline float Depend(float X, float Previous, float Mask)
{
#if defined(__GNUC__) && (defined(__x86_64__) || (defined(__i386__) && defined(__SSE2__)))
    asm("andps %1, %0" : "+x"(Previous) : "x"(Mask));
    asm("orps %1, %0" : "+x"(X) : "x"(Previous));
    return X;
#else
    uint32_t A, B, M;
    std::memcpy(&A, &X, sizeof A);
    std::memcpy(&B, &Previous, sizeof B);
    std::memcpy(&M, &Mask, sizeof M);
    A |= B & M;
    std::memcpy(&X, &A, sizeof X);
    return X;
#endif
}

// A 64-bit linear congruential generator, uniform on [0, 1), fixed seed per row.
struct Uniform {
    uint64_t State;
    double Next()
    {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(State >> 11) * 0x1p-53;
    }
};

// How a row's inputs spread over [Lo, Hi]: uniformly, log-uniformly in magnitude, or
// log-uniformly with a random sign.
enum class Spread { Linear, LogMagnitude, LogMagnitudeSigned };

// One input drawn as Kind spreads it (in double, rounded once to float).
inline float Draw(Spread Kind, double Lo, double Hi, Uniform &G)
{
    if (Kind == Spread::Linear)
        return static_cast<float>(Lo + (Hi - Lo) * G.Next());
    const double L = std::log(Lo), H = std::log(Hi);
    const float X = static_cast<float>(std::exp(L + (H - L) * G.Next()));
    return Kind == Spread::LogMagnitudeSigned && G.Next() < 0.5 ? -X : X;
}

// Per repetition, the ticks per item of each implementation's median pass, by kind
// (0 throughput, 1 latency).
struct Samples {
    std::vector<double> Ticks[2][3];
};

inline double Quantile(std::vector<double> V, double Q)
{
    if (V.empty())
        return 0.0;
    std::sort(V.begin(), V.end());
    const double At = Q * static_cast<double>(V.size() - 1);
    const size_t Low = static_cast<size_t>(At);
    const size_t High = std::min(Low + 1, V.size() - 1);
    return V[Low] + (V[High] - V[Low]) * (At - static_cast<double>(Low));
}

template <class Run> void Turns(int Impls, int Passes, int Items, Samples &S, int Kind, Run &&R)
{
    std::vector<double> Times[3];
    for (int Pass = 0; Pass < Passes; ++Pass) {
        for (int K = 0; K < Impls; ++K) {
            const int I = (K + Pass) % Impls;
            const uint64_t T0 = Clock();
            R(I);
            const uint64_t T1 = Clock();
            Times[I].push_back(static_cast<double>(T1 - T0) / Items);
        }
    }
    // The median pass: an interrupt or a migration spoils a pass or two, not the repetition,
    // and unlike the best pass it does not reward the one lucky state of the predictors.
    for (int I = 0; I < Impls; ++I)
        S.Ticks[Kind][I].push_back(Quantile(Times[I], 0.5));
}

inline std::vector<double> Ratios(const std::vector<double> &A, const std::vector<double> &B)
{
    std::vector<double> R;
    for (size_t K = 0; K < A.size() && K < B.size(); ++K)
        R.push_back(A[K] / B[K]);
    return R;
}

inline std::string Fixed(double V, int Digits = 1)
{
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%.*f", Digits, V);
    return Buffer;
}

// "0.93 (0.91-0.95)": the median ratio and its quartiles.
inline std::string RatioText(const std::vector<double> &R)
{
    return Fixed(Quantile(R, 0.5), 2) + " (" + Fixed(Quantile(R, 0.25), 2) + "–" +
           Fixed(Quantile(R, 0.75), 2) + ")";
}

// The drivers' command line: --repetitions N, --passes N, --smoke (one repetition of one pass:
// everything runs, nothing is judged), --markdown FILE and, for a driver that takes it,
// --default-library PATH. Fields hold the driver's defaults on entry.
struct Options {
    int Repetitions = 21;
    int Passes = 32;
    bool Smoke = false;
    const char *DefaultLibrary = nullptr;
    const char *Markdown = nullptr;
};

inline bool ParseOptions(int argc, char **argv, const char *Usage, bool TakesDefaultLibrary,
                         Options &O)
{
    for (int K = 1; K < argc; ++K) {
        const std::string A = argv[K];
        const bool HasValue = K + 1 < argc;
        if (A == "--smoke") {
            O.Smoke = true;
        } else if (A == "--repetitions" && HasValue) {
            O.Repetitions = std::max(1, std::atoi(argv[++K]));
        } else if (A == "--passes" && HasValue) {
            O.Passes = std::max(1, std::atoi(argv[++K]));
        } else if (A == "--default-library" && HasValue && TakesDefaultLibrary) {
            O.DefaultLibrary = argv[++K];
        } else if (A == "--markdown" && HasValue) {
            O.Markdown = argv[++K];
        } else {
            std::fprintf(stderr, "usage: %s\n", Usage);
            return false;
        }
    }
    if (O.Smoke) {
        O.Repetitions = 1;
        O.Passes = 1;
    }
    return true;
}

// Prints the tables and, with --markdown, writes them to the file too; the exit status.
inline int PrintTables(const std::string &Out, const Options &O)
{
    std::fputs(Out.c_str(), stdout);
    if (O.Markdown != nullptr) {
        FILE *F = std::fopen(O.Markdown, "w");
        if (F == nullptr) {
            std::perror(O.Markdown);
            return 1;
        }
        std::fputs(Out.c_str(), F);
        std::fclose(F);
    }
    return 0;
}

} // namespace bench

#endif
