// The array library against a loop of the per-record export: 4,096 elements per pass (cache
// resident), each operation's two passes timed by turns, the median pass of each repetition
// kept. Reported per element: time-stamp counter ticks (nanoseconds where there is none) of the
// loop and of the array form, and the ratio array / loop with its quartiles over repetitions.
//
//   qvl_bench_array [--repetitions N] [--passes N] [--smoke] [--markdown FILE]
#include "timing.h"

#include "qvl-array.h"

#include <string>
#include <vector>

namespace {

// Compares two ways of running the same operation over whole arrays: one library call per element,
// and a single array call. Inputs and outputs are filled or allocated once in main, then shared by
// closures that Measure runs alternately, so both forms read the same data and write the same
// output buffer. Each Measure call yields a Row of samples, and the rows become a Markdown table
// at the end. The element count sets the memory touched per pass: Slerp, the largest, uses three
// quaternions and a float, 52 bytes an element or 208 KiB.
constexpr int Elements = 4096;

// Maps a draw from 0..1 onto -1..1; 0.75 becomes 0.5.
float Draw(bench::Uniform &G) { return static_cast<float>(G.Next() * 2.0 - 1.0); }

QvlVec3 Vec3(bench::Uniform &G) { return QVL_Vec3(Draw(G), Draw(G), Draw(G)); }

// W is fixed at 1 so that the matrix's translation takes effect.
QvlVec4 Point(bench::Uniform &G) { return QVL_Vec4(Draw(G), Draw(G), Draw(G), 1.0f); }

// The axis is normalized before use, and the angle factor of 3 spans -3 to 3.
QvlQuaternion Rotation(bench::Uniform &G)
{
    return QVL_QuaternionFromAxisAngle(QVL_NormalizeVec3(Vec3(G)), Draw(G) * 3.0f);
}

// One table line: the operation's label and the samples gathered for both forms.
struct Row {
    std::string Name;
    bench::Samples S;
};

// Times Loop and Array by turns; both write Elements results.
template <class L, class A>
Row Measure(const char *Name, const bench::Options &O, L &&Loop, A &&Array)
{
    Row R{Name, {}};
    for (int Rep = 0; Rep < O.Repetitions; ++Rep) {
        bench::Turns(2, O.Passes, Elements, R.S, 0, [&](int I) {
            if (I == 0) {
                Loop();
            } else {
                Array();
            }
        });
    }
    return R;
}

} // namespace

int main(int argc, char **argv)
{
    bench::Options O;
    if (!bench::ParseOptions(argc, argv,
                             "qvl_bench_array [--repetitions N] [--passes N] [--smoke] "
                             "[--markdown FILE]",
                             false, O)) {
        return 2;
    }
    // A fixed seed gives every run the same inputs; changing the order of the draws below changes
    // the data.
    bench::Uniform G{0x41525241590001ull};
    const QvlMat4 Model = QVL_MultiplyMat4(QVL_Translate(QVL_Vec3(1.0f, 2.0f, 3.0f)),
                                           QVL_QuaternionToMat4(Rotation(G)));
    std::vector<QvlVec4> Points(Elements), Moved(Elements);
    std::vector<QvlVec3> A(Elements), B(Elements), Sum(Elements);
    std::vector<QvlQuaternion> From(Elements), To(Elements), Between(Elements);
    std::vector<float> Times(Elements);
    for (int I = 0; I < Elements; ++I) {
        Points[I] = Point(G);
        A[I] = Vec3(G);
        B[I] = Vec3(G);
        From[I] = Rotation(G);
        To[I] = Rotation(G);
        Times[I] = static_cast<float>(G.Next());
    }

    std::vector<Row> Rows;
    Rows.push_back(Measure(
        "MultiplyMat4ByVec4 (one matrix)", O,
        [&] {
            for (int I = 0; I < Elements; ++I)
                Moved[I] = QVL_MultiplyMat4ByVec4(Model, Points[I]);
            // Makes the results count as used, so the compiler cannot drop the work being timed;
            // both forms do it to stay comparable.
            bench::Escape(Moved.data());
        },
        [&] {
            // Each pointer is followed by its stride in bytes. The matrix has stride 0, so every
            // element reads the same Model.
            QVLA_MultiplyMat4ByVec4(Elements, Moved.data(), sizeof(QvlVec4), &Model, 0,
                                    Points.data(), sizeof(QvlVec4));
            bench::Escape(Moved.data());
        }));
    Rows.push_back(Measure(
        "AddVec3", O,
        [&] {
            for (int I = 0; I < Elements; ++I)
                Sum[I] = QVL_AddVec3(A[I], B[I]);
            bench::Escape(Sum.data());
        },
        [&] {
            QVLA_AddVec3(Elements, Sum.data(), sizeof(QvlVec3), A.data(), sizeof(QvlVec3), B.data(),
                         sizeof(QvlVec3));
            bench::Escape(Sum.data());
        }));
    Rows.push_back(Measure(
        "NormalizeVec3", O,
        [&] {
            for (int I = 0; I < Elements; ++I)
                Sum[I] = QVL_NormalizeVec3(A[I]);
            bench::Escape(Sum.data());
        },
        [&] {
            QVLA_NormalizeVec3(Elements, Sum.data(), sizeof(QvlVec3), A.data(), sizeof(QvlVec3));
            bench::Escape(Sum.data());
        }));
    Rows.push_back(Measure(
        "Slerp", O,
        [&] {
            for (int I = 0; I < Elements; ++I)
                Between[I] = QVL_Slerp(From[I], Times[I], To[I]);
            bench::Escape(Between.data());
        },
        [&] {
            // Arguments keep the order of QVL_Slerp (from, time, to), with the times stepping by
            // one float.
            QVLA_Slerp(Elements, Between.data(), sizeof(QvlQuaternion), From.data(),
                       sizeof(QvlQuaternion), Times.data(), sizeof(float), To.data(),
                       sizeof(QvlQuaternion));
            bench::Escape(Between.data());
        }));

    std::string Out = "Array forms against a loop of the per-record export, " +
                      std::to_string(Elements) + " elements, per element (" +
#if defined(__x86_64__) || defined(__i386__)
                      "time-stamp counter ticks"
#else
                      "nanoseconds"
#endif
                      "; " QVL_BENCH_COMPILER "):\n\n"
                      "| Operation | loop of the export | array form | array / loop |\n"
                      "|---|---:|---:|---:|\n";
    for (const Row &R : Rows) {
        Out += "| " + R.Name + " | " + bench::Fixed(bench::Quantile(R.S.Ticks[0][0], 0.5)) + " | " +
               bench::Fixed(bench::Quantile(R.S.Ticks[0][1], 0.5)) + " | " +
               bench::RatioText(bench::Ratios(R.S.Ticks[0][1], R.S.Ticks[0][0])) + " |\n";
    }
    return bench::PrintTables(Out, O);
}
