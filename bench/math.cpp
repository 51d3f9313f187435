// qvl_bench_math - the library's scalar math functions against the C library's, and the four
// builders that call them against cglm's, in one run. Built in every bench tree; it is meant
// for the tree configured with QVL_BUILTIN_MATH=ON (tools/bench.sh --builtin-math), where it
// measures the built-in functions. In a default tree every function is the platform's and the
// ratios only show what the wrapper costs.
//
//   qvl_bench_math [--default-library PATH] [--repetitions N] [--passes N] [--smoke]
//                  [--markdown FILE]
//
//   --default-library  a libqvl.so built without QVL_BUILTIN_MATH, loaded beside the linked
//                      one: its builders get a column of their own in the same run
//   --repetitions      repetitions of the whole run (default 21); times are their medians
//   --passes           passes of each implementation per repetition and row (default 32)
//   --smoke            one repetition of one pass: checks that everything runs, judges nothing
//   --markdown FILE    also write the two tables into FILE
//
// Scalar functions: QVL_SinF ... QVL_LogF, each called through the PLT as a user's program
// calls it, beside the C library's function of the same name on the same 4096 inputs and an
// empty function of the same signature in another shared library (the floor of any call).
//  - Throughput: ticks per call over the 4096 independent inputs.
//  - Latency: the same inputs in the same order, each call's argument made to depend on the
//    previous result: x = X[k] | (previous result & 0), the mask an opaque zero. The two bit
//    operations are exact (x is X[k] to the bit), cost the same two instructions before every
//    call of every implementation, and the empty function's latency shows them with the call.
// Builders: QVL_Rotate, QVL_QuaternionFromAxisAngle, QVL_Slerp and QVL_Perspective against
// cglm's glmc_rotate_make, glmc_quatv, glmc_quat_slerp and glmc_perspective on the inputs of
// cases.h, throughput and latency as qvl_bench measures them (1024 items; the latency chain
// runs through the input address).
//
// Every pass of one row runs the implementations by turns in a rotating order, and the rows
// take turns within every repetition, so load on a shared machine affects all of them alike.
// A time is the median over the repetitions of each one's median pass, per item, in
// time-stamp-counter ticks on x86 (nanoseconds elsewhere); a ratio is the median of the
// ratios within each repetition, with their first and third quartiles.
#include "cases.h"
#include "timing.h"

#include <dlfcn.h>
#include <math.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Depend;
using bench::Escape;
using bench::Fixed;
using bench::Options;
using bench::ParseOptions;
using bench::PrintTables;
using bench::Quantile;
using bench::Ratios;
using bench::RatioText;
using bench::Samples;
using bench::Spread;
using bench::Turns;
using bench::Uniform;

volatile uint32_t OpaqueZero = 0;

// ------------------------------------------------------------------------------------------
// Scalar functions
// ------------------------------------------------------------------------------------------

constexpr int MathItems = 4096;

using MathPass = void (*)(const float *, float *, float);

template <float (*F)(float)> void MathThroughput(const float *X, float *Y, float)
{
    for (int K = 0; K < MathItems; ++K)
        Y[K] = F(X[K]);
    Escape(Y);
}

template <float (*F)(float)> void MathLatency(const float *X, float *Y, float Mask)
{
    float Previous = 0.0f;
    for (int K = 0; K < MathItems; ++K) {
        Previous = F(Depend(X[K], Previous, Mask));
        Y[K] = Previous;
    }
    Escape(Y);
}

struct MathRow {
    const char *Qvl;      // the exported function
    const char *Platform; // the C library's function
    const char *Domain;
    Spread Kind;
    double Lo, Hi;
    MathPass Throughput[3]; // qvl, C library, floor
    MathPass Latency[3];
    float Target; // the ratio the built-in function must not exceed
    std::vector<float> X, Y;
};

#define QVL_MATH_ROW(QvlFunction, CFunction, Domain, Kind, Lo, Hi, Target)                      \
  MathRow                                                                                       \
  {                                                                                             \
#    QvlFunction, #    CFunction, Domain, Kind, Lo, Hi,                                         \
        {MathThroughput < QvlFunction>, MathThroughput < CFunction>,                            \
         MathThroughput < FLOOR_ScalarF> },                                                     \
         {MathLatency < QvlFunction>, MathLatency < CFunction>, MathLatency < FLOOR_ScalarF> }, \
          Target, {},                                                                           \
    {}                                                                                          \
  }

std::vector<MathRow> MathRows()
{
    const double Pi = 3.14159265358979323846;
    return {
        QVL_MATH_ROW(QVL_SinF, sinf, "[-pi, pi]", Spread::Linear, -Pi, Pi, 1.0f),
        QVL_MATH_ROW(QVL_CosF, cosf, "[-pi, pi]", Spread::Linear, -Pi, Pi, 1.0f),
        QVL_MATH_ROW(QVL_TanF, tanf, "[-pi, pi]", Spread::Linear, -Pi, Pi, 1.0f),
        QVL_MATH_ROW(QVL_ACosF, acosf, "[-1, 1]", Spread::Linear, -1.0, 1.0, 1.0f),
        QVL_MATH_ROW(QVL_ATanF, atanf, "[-100, 100]", Spread::Linear, -100.0, 100.0, 1.0f),
        QVL_MATH_ROW(QVL_ExpF, expf, "[-87, 88]", Spread::Linear, -87.0, 88.0, 1.0f),
        QVL_MATH_ROW(QVL_LogF, logf, "log-uniform [1e-30, 1e30]", Spread::LogMagnitude, 1e-30, 1e30,
                     1.0f),
        QVL_MATH_ROW(QVL_SinF, sinf, "huge: +-log-uniform [1, 1e38]", Spread::LogMagnitudeSigned,
                     1.0, 1e38, 2.0f),
        QVL_MATH_ROW(QVL_CosF, cosf, "huge: +-log-uniform [1, 1e38]", Spread::LogMagnitudeSigned,
                     1.0, 1e38, 2.0f),
        QVL_MATH_ROW(QVL_TanF, tanf, "huge: +-log-uniform [1, 1e38]", Spread::LogMagnitudeSigned,
                     1.0, 1e38, 2.0f),
    };
}

void MakeInputs(MathRow &Row, uint64_t Seed)
{
    Uniform G{Seed};
    Row.X.resize(MathItems);
    Row.Y.resize(MathItems);
    for (float &X : Row.X)
        X = bench::Draw(Row.Kind, Row.Lo, Row.Hi, G);
}

// ------------------------------------------------------------------------------------------
// Builders
// ------------------------------------------------------------------------------------------

// The builders of a second libqvl.so (the default build), loaded with dlopen and called
// through pointers.
struct Library {
    decltype(&QVL_Rotate) Rotate = nullptr;
    decltype(&QVL_QuaternionFromAxisAngle) QuaternionFromAxisAngle = nullptr;
    decltype(&QVL_Slerp) Slerp = nullptr;
    decltype(&QVL_Perspective) Perspective = nullptr;
};
Library Default;

template <class T> bool Resolve(void *Handle, const char *Name, T &Pointer)
{
    Pointer = reinterpret_cast<T>(dlsym(Handle, Name));
    return Pointer != nullptr;
}

bool LoadDefault(const char *Path)
{
    // RTLD_LOCAL: its symbols do not replace the linked library's, which share their names.
    void *Handle = dlopen(Path, RTLD_NOW | RTLD_LOCAL);
    if (Handle == nullptr) {
        std::fprintf(stderr, "qvl_bench_math: %s\n", dlerror());
        return false;
    }
    if (!(Resolve(Handle, "QVL_Rotate", Default.Rotate) &&
          Resolve(Handle, "QVL_QuaternionFromAxisAngle", Default.QuaternionFromAxisAngle) &&
          Resolve(Handle, "QVL_Slerp", Default.Slerp) &&
          Resolve(Handle, "QVL_Perspective", Default.Perspective))) {
        std::fprintf(stderr, "qvl_bench_math: %s lacks a builder\n", Path);
        return false;
    }
    // The same file as the linked library (or one the loader took for it) would compare the
    // build with itself.
    if (Default.Rotate == &QVL_Rotate) {
        std::fprintf(stderr, "qvl_bench_math: %s is the linked library itself\n", Path);
        return false;
    }
    return true;
}

// The cases of cases.h, with the default build's call beside them.
struct Rotate : bench::Rotate {
    static void Other(const In &X, Out &Y) { Y.R = Default.Rotate(X.Degrees, X.Axis); }
};
struct Slerp : bench::Slerp {
    static void Other(const In &X, Out &Y) { Y.R = Default.Slerp(X.L, X.T, X.R); }
};
struct Perspective : bench::Perspective {
    static void Other(const In &X, Out &Y)
    {
        Y.R = Default.Perspective(X.Degrees, X.Aspect, X.Near, X.Far);
    }
};
struct QuaternionFromAxisAngle { // both take radians and normalise the axis themselves
    static constexpr const char *Name = "QuaternionFromAxisAngle";
    struct In {
        QvlVec3 Axis;
        float Radians;
    };
    struct Out {
        QVL_A16 QvlQuaternion R;
    };
    static void Make(bench::Rng &G, In &X)
    {
        X.Axis = bench::RandomVec3(G, 1.0f);
        X.Radians = G.Uniform(-3.14159265f, 3.14159265f);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_QuaternionFromAxisAngle(X.Axis, X.Radians); }
    static void Other(const In &X, Out &Y)
    {
        Y.R = Default.QuaternionFromAxisAngle(X.Axis, X.Radians);
    }
    static void Cglm(const In &X, Out &Y)
    {
        glmc_quatv(bench::P(Y.R), X.Radians, bench::P(X.Axis));
    }
};

enum class Side { Qvl, Cglm, Other };

template <class Case, Side S> inline void Call(const typename Case::In &X, typename Case::Out &Y)
{
    if constexpr (S == Side::Qvl)
        Case::Qvl(X, Y);
    else if constexpr (S == Side::Cglm)
        Case::Cglm(X, Y);
    else
        Case::Other(X, Y);
}

using BuilderPass = void (*)(const void *, void *, uint32_t);

template <class Case, Side S> void BuilderThroughput(const void *In, void *Out, uint32_t)
{
    const auto *X = static_cast<const typename Case::In *>(In);
    auto *Y = static_cast<typename Case::Out *>(Out);
    for (int K = 0; K < bench::Items; ++K)
        Call<Case, S>(X[K], Y[K]);
    Escape(Y);
}

// As bench::Latency: the address of each call's input depends on the previous result.
template <class Case, Side S> void BuilderLatency(const void *In, void *Out, uint32_t Zero)
{
    const auto *X = static_cast<const typename Case::In *>(In);
    auto *Y = static_cast<typename Case::Out *>(Out);
    uint32_t Carry = 0;
    for (int K = 0; K < bench::Items; ++K) {
        Call<Case, S>(X[K + (Carry & Zero)], Y[K]);
        std::memcpy(&Carry, &Y[K], sizeof Carry);
    }
    Escape(Y);
}

struct BuilderRow {
    const char *Name;
    const char *Cglm;
    BuilderPass Throughput[3]; // qvl, cglm, default build
    BuilderPass Latency[3];
    std::vector<unsigned char> X, Y;
};

template <class Case> BuilderRow MakeBuilder(const char *CglmName)
{
    BuilderRow Row{Case::Name,
                   CglmName,
                   {BuilderThroughput<Case, Side::Qvl>, BuilderThroughput<Case, Side::Cglm>,
                    BuilderThroughput<Case, Side::Other>},
                   {BuilderLatency<Case, Side::Qvl>, BuilderLatency<Case, Side::Cglm>,
                    BuilderLatency<Case, Side::Other>},
                   {},
                   {}};
    Row.X.resize(sizeof(typename Case::In) * bench::Items);
    Row.Y.resize(sizeof(typename Case::Out) * bench::Items + 64);
    auto *X = reinterpret_cast<typename Case::In *>(Row.X.data());
    bench::Rng G;
    for (int K = 0; K < bench::Items; ++K)
        Case::Make(G, X[K]);
    return Row;
}

// ------------------------------------------------------------------------------------------
// Timing and the tables
// ------------------------------------------------------------------------------------------

} // namespace

int main(int argc, char **argv)
{
    Options O;
    if (!ParseOptions(argc, argv,
                      "qvl_bench_math [--default-library PATH] [--repetitions N] [--passes N] "
                      "[--smoke] [--markdown FILE]",
                      true, O))
        return 2;
    const bool HaveDefault = O.DefaultLibrary != nullptr;
    if (HaveDefault && !LoadDefault(O.DefaultLibrary))
        return 1;

    std::vector<MathRow> Math = MathRows();
    for (size_t K = 0; K < Math.size(); ++K)
        MakeInputs(Math[K], 0x51ED270B27u + 7919u * K);
    std::vector<BuilderRow> Builders = {
        MakeBuilder<Rotate>("glmc_rotate_make"),
        MakeBuilder<QuaternionFromAxisAngle>("glmc_quatv"),
        MakeBuilder<Slerp>("glmc_quat_slerp"),
        MakeBuilder<Perspective>("glmc_perspective"),
    };
    const int BuilderImpls = HaveDefault ? 3 : 2;

    uint32_t ZeroBits = OpaqueZero;
    float Mask;
    std::memcpy(&Mask, &ZeroBits, sizeof Mask);
    const uint32_t Zero = OpaqueZero;

    std::vector<Samples> MathSamples(Math.size()), BuilderSamples(Builders.size());
    // Repetition 0 warms up (binds the PLT entries, fills the caches) and is not kept.
    for (int Repetition = 0; Repetition <= O.Repetitions; ++Repetition) {
        const int Passes = Repetition == 0 ? 1 : O.Passes;
        Samples Discard;
        for (int Kind = 0; Kind < 2; ++Kind) {
            for (size_t K = 0; K < Math.size(); ++K) {
                MathRow &R = Math[K];
                Turns(3, Passes, MathItems, Repetition == 0 ? Discard : MathSamples[K], Kind,
                      [&](int I) {
                          (Kind == 0 ? R.Throughput : R.Latency)[I](R.X.data(), R.Y.data(), Mask);
                      });
            }
            for (size_t K = 0; K < Builders.size(); ++K) {
                BuilderRow &R = Builders[K];
                Turns(BuilderImpls, Passes, bench::Items,
                      Repetition == 0 ? Discard : BuilderSamples[K], Kind, [&](int I) {
                          (Kind == 0 ? R.Throughput : R.Latency)[I](R.X.data(), R.Y.data(), Zero);
                      });
            }
        }
    }

#if defined(__x86_64__) || defined(__i386__)
    const char *Unit = "TSC ticks";
#else
    const char *Unit = "ns";
#endif
    // The library this program is linked with, as the builders' table names it.
    const char *ThisBuild = QVL_BENCH_BUILTIN_MATH ? "qvl built-in" : "qvl";
    std::string Out;
    const auto Median = [](const std::vector<double> &V) { return Fixed(Quantile(V, 0.5)); };
    Out += std::string("Scalar functions (") + Unit + " per call; " +
           std::to_string(O.Repetitions) + " repetitions of " + std::to_string(O.Passes) +
           " passes over " + std::to_string(MathItems) + " inputs" +
           (O.Smoke ? "; smoke run, nothing judged" : "") + "):\n\n";
    Out += "| Function | Inputs | Implementation | qvl | C library | floor | qvl/C library | "
           "latency qvl | latency C library | latency floor | latency qvl/C library | target | "
           "met |\n";
    Out += "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    int Missed = 0;
    for (size_t K = 0; K < Math.size(); ++K) {
        const MathRow &R = Math[K];
        const Samples &S = MathSamples[K];
        // The default build passes the C library's function through; the built-in build computes
        // every one itself (the square root is then the instruction).
        const bool Platform = !QVL_BENCH_BUILTIN_MATH;
        const std::vector<double> Ratio = Ratios(S.Ticks[0][0], S.Ticks[0][1]);
        const double MedianRatio = Quantile(Ratio, 0.5);
        std::string Met = "-";
        if (!Platform && !O.Smoke) {
            Met = MedianRatio <= R.Target ? "yes" : "no";
            Missed += MedianRatio <= R.Target ? 0 : 1;
        }
        Out += std::string("| `") + R.Qvl + "` | " + R.Domain + " | " +
               (Platform ? std::string("platform ") + R.Platform : "built-in") + " | " +
               Median(S.Ticks[0][0]) + " | " + Median(S.Ticks[0][1]) + " | " +
               Median(S.Ticks[0][2]) + " | " + RatioText(Ratio) + " | " + Median(S.Ticks[1][0]) +
               " | " + Median(S.Ticks[1][1]) + " | " + Median(S.Ticks[1][2]) + " | " +
               RatioText(Ratios(S.Ticks[1][0], S.Ticks[1][1])) + " | ≤ " + Fixed(R.Target, 1) +
               " | " + Met + " |\n";
    }
    Out += std::string("\nBuilders (") + Unit + " per item over " + std::to_string(bench::Items) +
           " inputs" +
           (HaveDefault ? "; default: the library built without QVL_BUILTIN_MATH" : "") + "):\n\n";
    Out += std::string("| Builder | cglm function | ") + ThisBuild + " | cglm | ";
    if (HaveDefault)
        Out += "default | ";
    Out += std::string(ThisBuild) + "/cglm | ";
    if (HaveDefault)
        Out += "default/cglm | ";
    Out += std::string("latency ") + ThisBuild + " | latency cglm | ";
    if (HaveDefault)
        Out += "latency default | ";
    Out += std::string("latency ") + ThisBuild + "/cglm |\n|---|---|";
    for (int K = 0; K < (HaveDefault ? 9 : 6); ++K)
        Out += "---:|";
    Out += "\n";
    for (size_t K = 0; K < Builders.size(); ++K) {
        const BuilderRow &R = Builders[K];
        const Samples &S = BuilderSamples[K];
        Out += std::string("| `QVL_") + R.Name + "` | `" + R.Cglm + "` | " + Median(S.Ticks[0][0]) +
               " | " + Median(S.Ticks[0][1]) + " | ";
        if (HaveDefault)
            Out += Median(S.Ticks[0][2]) + " | ";
        Out += RatioText(Ratios(S.Ticks[0][0], S.Ticks[0][1])) + " | ";
        if (HaveDefault)
            Out += RatioText(Ratios(S.Ticks[0][2], S.Ticks[0][1])) + " | ";
        Out += Median(S.Ticks[1][0]) + " | " + Median(S.Ticks[1][1]) + " | ";
        if (HaveDefault)
            Out += Median(S.Ticks[1][2]) + " | ";
        Out += RatioText(Ratios(S.Ticks[1][0], S.Ticks[1][1])) + " |\n";
    }
    const int Status = PrintTables(Out, O);
    if (!O.Smoke) {
        std::printf("\nBuilt-in functions over their target: %d\n", Missed);
    }
    return Status;
}
