// qvl_bench_varied - the math functions and the four builders that call them, on varied inputs
// that no branch predictor learns: the counterpart of qvl_bench_math, whose builders repeat the
// main table's 1024 cases. Built in every bench tree; tools/bench.sh --varied runs it from the
// default tree and from the tree built with QVL_BUILTIN_MATH=ON.
//
//   qvl_bench_varied [--repetitions N] [--passes N] [--smoke] [--markdown FILE]
//
//   --repetitions  repetitions of the whole run (default 21); times are their medians
//   --passes       passes of each implementation per repetition and row (default 16)
//   --smoke        one repetition of one pass: checks that everything runs, judges nothing
//   --markdown     also write the two tables into FILE
//
// Scalar functions: QVL_SinF ... QVL_LogF and the C library's sinf ... logf, each called
// through a function pointer read from memory (as a program that picks its function at run
// time calls it; no compiler can inline, clone or specialise the call), beside an empty function
// of the same signature in another shared library, on 4096 random inputs per row: sine, cosine
// and tangent on [-pi, pi] and with huge arguments (magnitudes log-uniform on [1, 1e38], either
// sign), arc cosine on [-1, 1], arc tangent on [-100, 100], exponential on [-87, 88], logarithm
// log-uniform on [1e-30, 1e30]. Latency chains each argument to the previous result by two
// exact bit operations, as qvl_bench_math does.
// Builders: QVL_Slerp on 4096 random pairs of unit quaternions whose dot product is uniform on
// [0.82, 0.995] and a Time uniform on [0, 1]; QVL_Rotate (axes in [-1, 1]^3, angles uniform on
// [-180, 180] degrees), QVL_QuaternionFromAxisAngle (the same, in radians) and QVL_Perspective
// (fields of view on [30, 120] degrees, aspects on [0.5, 2.5], near planes on [0.05, 1], far
// planes on [50, 1000]), each through the PLT, against cglm's inline glm_quat_slerp,
// glm_rotate_make, glm_quatv and glm_perspective compiled into this program (which call the C
// library's sinf, cosf, tanf, acosf and sqrtf). Latency: each call's input address depends on
// the previous result.
//
// The implementations of a row take turns in a rotating order within every pass, and the rows
// take turns within every repetition. A time is the median over the repetitions of each one's
// median pass, per item, in time-stamp-counter ticks on x86 (nanoseconds elsewhere); a ratio is
// the median of the ratios within each repetition, with their first and third quartiles.
#include "cases.h"
#include "timing.h"

#include <cglm/cglm.h>

#include <math.h>

#include <cstdlib>

namespace {

using bench::Fixed;
using bench::Options;
using bench::ParseOptions;
using bench::PrintTables;
using bench::Quantile;
using bench::Ratios;
using bench::RatioText;
using bench::Samples;
using bench::Spread;

constexpr int Items = 4096;

volatile uint32_t OpaqueZero = 0;

// ------------------------------------------------------------------------------------------
// Scalar functions, through a pointer
// ------------------------------------------------------------------------------------------

using Function = float (*)(float);

// The pointer is a parameter and the passes are never inlined: the call stays indirect.
__attribute__((noinline)) void PointerThroughput(Function F, const float *X, float *Y, float)
{
    for (int K = 0; K < Items; ++K)
        Y[K] = F(X[K]);
    bench::Escape(Y);
}

__attribute__((noinline)) void PointerLatency(Function F, const float *X, float *Y, float Mask)
{
    float Previous = 0.0f;
    for (int K = 0; K < Items; ++K) {
        Previous = F(bench::Depend(X[K], Previous, Mask));
        Y[K] = Previous;
    }
    bench::Escape(Y);
}

struct ScalarRow {
    const char *Name; // the C library's function
    const char *Domain;
    Spread Kind;
    double Lo, Hi;
    Function Pointers[3]; // qvl, C library, floor
    std::vector<float> X = {}, Y = {};
};

std::vector<ScalarRow> ScalarRows()
{
    const double Pi = 3.14159265358979323846;
    const Spread Huge = Spread::LogMagnitudeSigned;
    return {
        {"sinf", "[-pi, pi]", Spread::Linear, -Pi, Pi, {QVL_SinF, sinf, FLOOR_ScalarF}},
        {"cosf", "[-pi, pi]", Spread::Linear, -Pi, Pi, {QVL_CosF, cosf, FLOOR_ScalarF}},
        {"tanf", "[-pi, pi]", Spread::Linear, -Pi, Pi, {QVL_TanF, tanf, FLOOR_ScalarF}},
        {"acosf", "[-1, 1]", Spread::Linear, -1, 1, {QVL_ACosF, acosf, FLOOR_ScalarF}},
        {"atanf", "[-100, 100]", Spread::Linear, -100, 100, {QVL_ATanF, atanf, FLOOR_ScalarF}},
        {"expf", "[-87, 88]", Spread::Linear, -87, 88, {QVL_ExpF, expf, FLOOR_ScalarF}},
        {"logf",
         "log-uniform [1e-30, 1e30]",
         Spread::LogMagnitude,
         1e-30,
         1e30,
         {QVL_LogF, logf, FLOOR_ScalarF}},
        {"sinf", "huge: +-log-uniform [1, 1e38]", Huge, 1, 1e38, {QVL_SinF, sinf, FLOOR_ScalarF}},
        {"cosf", "huge: +-log-uniform [1, 1e38]", Huge, 1, 1e38, {QVL_CosF, cosf, FLOOR_ScalarF}},
        {"tanf", "huge: +-log-uniform [1, 1e38]", Huge, 1, 1e38, {QVL_TanF, tanf, FLOOR_ScalarF}},
    };
}

void MakeInputs(ScalarRow &Row, uint64_t Seed)
{
    bench::Uniform G{Seed};
    Row.X.resize(Items);
    Row.Y.resize(Items);
    for (float &X : Row.X)
        X = bench::Draw(Row.Kind, Row.Lo, Row.Hi, G);
}

// ------------------------------------------------------------------------------------------
// Builders
// ------------------------------------------------------------------------------------------

struct Slerp {
    static constexpr const char *Name = "Slerp";
    static constexpr const char *Cglm = "glm_quat_slerp";
    struct In {
        QVL_A16 QvlQuaternion L;
        QVL_A16 QvlQuaternion R;
        float T;
    };
    struct Out {
        QVL_A16 QvlQuaternion R;
    };
    // R = d L + sqrt(1 - d^2) U, U a random unit quaternion made orthogonal to L: the pair's
    // dot product is d, uniform on [0.82, 0.995], to within the rounding.
    static void Make(bench::Rng &G, In &X)
    {
        const QvlQuaternion L = bench::RandomUnitQuat(G);
        float U[4], N2 = 0.0f;
        do {
            const QvlQuaternion V = bench::RandomUnitQuat(G);
            const float D = L.X * V.X + L.Y * V.Y + L.Z * V.Z + L.W * V.W;
            U[0] = V.X - D * L.X;
            U[1] = V.Y - D * L.Y;
            U[2] = V.Z - D * L.Z;
            U[3] = V.W - D * L.W;
            N2 = U[0] * U[0] + U[1] * U[1] + U[2] * U[2] + U[3] * U[3];
        } while (N2 < 0.01f);
        const float Dot = G.Uniform(0.82f, 0.995f);
        const float S = std::sqrt(1.0f - Dot * Dot) / std::sqrt(N2);
        X.L = L;
        X.R = QvlQuaternion{Dot * L.X + S * U[0], Dot * L.Y + S * U[1], Dot * L.Z + S * U[2],
                            Dot * L.W + S * U[3]};
        X.T = G.Uniform(0.0f, 1.0f);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_Slerp(X.L, X.T, X.R); }
    static void Other(const In &X, Out &Y)
    {
        glm_quat_slerp(bench::P(X.L), bench::P(X.R), X.T, bench::P(Y.R));
    }
};

struct Rotate : bench::Rotate {
    static constexpr const char *Cglm = "glm_rotate_make";
    static void Other(const In &X, Out &Y)
    {
        glm_rotate_make(bench::P(Y.R), X.Radians, bench::P(X.Axis));
    }
};

struct QuaternionFromAxisAngle {
    static constexpr const char *Name = "QuaternionFromAxisAngle";
    static constexpr const char *Cglm = "glm_quatv";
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
        glm_quatv(bench::P(Y.R), X.Radians, bench::P(X.Axis));
    }
};

struct Perspective : bench::Perspective {
    static constexpr const char *Cglm = "glm_perspective";
    static void Other(const In &X, Out &Y)
    {
        glm_perspective(X.Radians, X.Aspect, X.Near, X.Far, bench::P(Y.R));
    }
};

using BuilderPass = void (*)(const void *, void *, uint32_t);

template <class Case, bool IsQvl>
inline void Call(const typename Case::In &X, typename Case::Out &Y)
{
    if constexpr (IsQvl)
        Case::Qvl(X, Y);
    else
        Case::Other(X, Y);
}

template <class Case, bool IsQvl> void BuilderThroughput(const void *In, void *Out, uint32_t)
{
    const auto *X = static_cast<const typename Case::In *>(In);
    auto *Y = static_cast<typename Case::Out *>(Out);
    for (int K = 0; K < Items; ++K)
        Call<Case, IsQvl>(X[K], Y[K]);
    bench::Escape(Y);
}

template <class Case, bool IsQvl> void BuilderLatency(const void *In, void *Out, uint32_t Zero)
{
    const auto *X = static_cast<const typename Case::In *>(In);
    auto *Y = static_cast<typename Case::Out *>(Out);
    uint32_t Carry = 0;
    for (int K = 0; K < Items; ++K) {
        Call<Case, IsQvl>(X[K + (Carry & Zero)], Y[K]);
        std::memcpy(&Carry, &Y[K], sizeof Carry);
    }
    bench::Escape(Y);
}

struct BuilderRow {
    const char *Name;
    const char *Cglm;
    BuilderPass Throughput[2]; // qvl, cglm
    BuilderPass Latency[2];
    std::vector<unsigned char> X, Y;
};

template <class Case> BuilderRow MakeBuilder(uint64_t Seed)
{
    BuilderRow Row{Case::Name,
                   Case::Cglm,
                   {BuilderThroughput<Case, true>, BuilderThroughput<Case, false>},
                   {BuilderLatency<Case, true>, BuilderLatency<Case, false>},
                   {},
                   {}};
    Row.X.resize(sizeof(typename Case::In) * Items);
    Row.Y.resize(sizeof(typename Case::Out) * Items + 64);
    auto *X = reinterpret_cast<typename Case::In *>(Row.X.data());
    bench::Rng G{Seed};
    for (int K = 0; K < Items; ++K)
        Case::Make(G, X[K]);
    return Row;
}

// ------------------------------------------------------------------------------------------
// The run and the tables
// ------------------------------------------------------------------------------------------

} // namespace

int main(int argc, char **argv)
{
    Options O;
    O.Passes = 16;
    if (!ParseOptions(argc, argv,
                      "qvl_bench_varied [--repetitions N] [--passes N] [--smoke] [--markdown FILE]",
                      false, O))
        return 2;

    std::vector<ScalarRow> Scalars = ScalarRows();
    for (size_t K = 0; K < Scalars.size(); ++K)
        MakeInputs(Scalars[K], 0xC0FFEE5EEDull + 104729u * K);
    std::vector<BuilderRow> Builders = {
        MakeBuilder<Slerp>(0x5EED0001ull),
        MakeBuilder<Rotate>(0x5EED0002ull),
        MakeBuilder<QuaternionFromAxisAngle>(0x5EED0003ull),
        MakeBuilder<Perspective>(0x5EED0004ull),
    };

    uint32_t ZeroBits = OpaqueZero;
    float Mask;
    std::memcpy(&Mask, &ZeroBits, sizeof Mask);
    const uint32_t Zero = OpaqueZero;

    std::vector<Samples> ScalarSamples(Scalars.size()), BuilderSamples(Builders.size());
    // Repetition 0 warms up (binds the PLT entries, fills the caches) and is not kept.
    for (int Repetition = 0; Repetition <= O.Repetitions; ++Repetition) {
        const int Passes = Repetition == 0 ? 1 : O.Passes;
        Samples Discard;
        for (int Kind = 0; Kind < 2; ++Kind) {
            for (size_t K = 0; K < Scalars.size(); ++K) {
                ScalarRow &R = Scalars[K];
                bench::Turns(3, Passes, Items, Repetition == 0 ? Discard : ScalarSamples[K], Kind,
                             [&](int I) {
                                 // Read from memory at every pass: the compiler cannot know it.
                                 const Function F =
                                     *static_cast<Function volatile *>(&R.Pointers[I]);
                                 (Kind == 0 ? PointerThroughput : PointerLatency)(F, R.X.data(),
                                                                                  R.Y.data(), Mask);
                             });
            }
            for (size_t K = 0; K < Builders.size(); ++K) {
                BuilderRow &R = Builders[K];
                bench::Turns(2, Passes, Items, Repetition == 0 ? Discard : BuilderSamples[K], Kind,
                             [&](int I) {
                                 (Kind == 0 ? R.Throughput : R.Latency)[I](R.X.data(), R.Y.data(),
                                                                           Zero);
                             });
            }
        }
    }

#if defined(__x86_64__) || defined(__i386__)
    const char *Unit = "TSC ticks";
#else
    const char *Unit = "ns";
#endif
    const char *Build =
        QVL_BENCH_BUILTIN_MATH ? "built-in math" : "default build (the platform's math)";
    const auto Median = [](const std::vector<double> &V) { return Fixed(Quantile(V, 0.5)); };
    std::string Out;
    Out += std::string("Varied inputs, ") + Build + " (" + Unit + " per call; " +
           std::to_string(O.Repetitions) + " repetitions of " + std::to_string(O.Passes) +
           " passes over " + std::to_string(Items) + " inputs" +
           (O.Smoke ? "; smoke run, nothing judged" : "") + "):\n\n";
    Out += "| Function, through a pointer | Inputs | qvl | C library | floor | qvl/C library | "
           "latency qvl | latency C library | latency floor | latency qvl/C library |\n";
    Out += "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (size_t K = 0; K < Scalars.size(); ++K) {
        const Samples &S = ScalarSamples[K];
        Out += std::string("| `") + Scalars[K].Name + "` | " + Scalars[K].Domain + " | " +
               Median(S.Ticks[0][0]) + " | " + Median(S.Ticks[0][1]) + " | " +
               Median(S.Ticks[0][2]) + " | " + RatioText(Ratios(S.Ticks[0][0], S.Ticks[0][1])) +
               " | " + Median(S.Ticks[1][0]) + " | " + Median(S.Ticks[1][1]) + " | " +
               Median(S.Ticks[1][2]) + " | " + RatioText(Ratios(S.Ticks[1][0], S.Ticks[1][1])) +
               " |\n";
    }
    Out += "\n| Builder | cglm function | qvl | cglm | qvl/cglm | latency qvl | latency cglm | "
           "latency qvl/cglm |\n|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (size_t K = 0; K < Builders.size(); ++K) {
        const Samples &S = BuilderSamples[K];
        Out += std::string("| `QVL_") + Builders[K].Name + "` | `" + Builders[K].Cglm + "` | " +
               Median(S.Ticks[0][0]) + " | " + Median(S.Ticks[0][1]) + " | " +
               RatioText(Ratios(S.Ticks[0][0], S.Ticks[0][1])) + " | " + Median(S.Ticks[1][0]) +
               " | " + Median(S.Ticks[1][1]) + " | " +
               RatioText(Ratios(S.Ticks[1][0], S.Ticks[1][1])) + " |\n";
    }
    return PrintTables(Out, O);
}
