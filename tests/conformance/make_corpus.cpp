// Writes the golden corpus: generated cases of every function with the model's results, and for
// each case the C library math calls that its result rests on (function, argument, result).
//
//   qvl_make_corpus OUTPUT
//
// Built in the default configuration, run it on x86-64 with glibc to regenerate corpus.bin.
// Built with the library's own math (QVL_BUILTIN_MATH), it writes corpus-builtin-math.bin: the
// model's values with all seven functions correctly rounded (MPFR), as the library's own math
// gives them. The replay checker reads either everywhere.
// The file is a run of little-endian 32-bit words:
//   "QVLC" "ORP1", function count, then per function:
//     name length in bytes, the name padded with zeros to a whole word,
//     flags (bit 0: results are exact copies, NaN bits included),
//     argument words, result words, math calls per case, case count,
//     then per case: argument words, result words, and per math call: function, argument, result
//     (function 1 sinf, 2 cosf, 3 tanf, 4 acosf, 5 atanf, 6 expf, 7 logf).
#include "catalogue.h"
#include "generate.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace qvlconf;

// Cases per function: as many as fit a fixed budget of words, a few thousand for the small
// functions and a few hundred for the matrix ones, to keep the file to a few megabytes.
const int WordBudget = 9000;
const int MostCases = 3000;
const int FewestCases = 200;
const uint64_t CorpusSeed = 0x474F'4C44'454E'3031ull;

void Record(void *Context, qvlref::Platform Function, float Argument, float Result)
{
    auto *Calls = static_cast<std::vector<uint32_t> *>(Context);
    Calls->push_back(static_cast<uint32_t>(Function));
    Calls->push_back(ToBits(Argument));
    Calls->push_back(ToBits(Result));
}

void Put(std::vector<unsigned char> &Out, uint32_t Word)
{
    for (int Shift = 0; Shift < 32; Shift += 8) {
        Out.push_back(static_cast<unsigned char>(Word >> Shift));
    }
}

} // namespace

int main(int Argc, char **Argv)
{
    if (Argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", Argv[0]);
        return 2;
    }
#if defined(QVL_CORPUS_CORRECTLY_ROUNDED)
    if (!qvlref::CorrectlyRoundedMath()) {
        std::fprintf(stderr, "the model was built without MPFR: no correctly rounded corpus\n");
        return 1;
    }
    std::printf("corpus of the built-in math: sinf ... logf correctly rounded (MPFR)\n");
#endif
    const std::vector<ReferenceEntry> &Models = ReferenceCatalogue();
    std::vector<unsigned char> File;
    File.insert(File.end(), {'Q', 'V', 'L', 'C', 'O', 'R', 'P', '1'});
    Put(File, static_cast<uint32_t>(Models.size()));

    uint64_t TotalCases = 0;
    for (const ReferenceEntry &Model : Models) {
        const int ArgWords = Model.Sig.ArgWords();
        const int ResultWords = Model.Sig.ResultWords();

        // How many math calls one case makes (the same for every case of a function).
        std::vector<uint32_t> Calls;
        std::vector<uint32_t> In(static_cast<std::size_t>(ArgWords) + 1);
        uint32_t Out[16];
        {
            CaseGenerator Probe(NameSeed(Model.Name) ^ CorpusSeed);
            Probe.Generate(Model.Sig.Args, In.data());
            qvlref::SetPlatformRecorder(&Record, &Calls);
            Model.Call(In.data(), Out);
            qvlref::SetPlatformRecorder(nullptr, nullptr);
        }
        const int CallsPerCase = static_cast<int>(Calls.size() / 3);
        const int WordsPerCase = ArgWords + ResultWords + 3 * CallsPerCase;
        int Cases = WordBudget / WordsPerCase;
        Cases = Cases > MostCases ? MostCases : Cases < FewestCases ? FewestCases : Cases;

        Put(File, static_cast<uint32_t>(Model.Name.size()));
        std::vector<unsigned char> Name(Model.Name.begin(), Model.Name.end());
        while (Name.size() % 4 != 0) {
            Name.push_back(0);
        }
        File.insert(File.end(), Name.begin(), Name.end());
        Put(File, Model.ExactCopy ? 1u : 0u);
        Put(File, static_cast<uint32_t>(ArgWords));
        Put(File, static_cast<uint32_t>(ResultWords));
        Put(File, static_cast<uint32_t>(CallsPerCase));
        Put(File, static_cast<uint32_t>(Cases));

        CaseGenerator Generator(NameSeed(Model.Name) ^ CorpusSeed);
        for (int Case = 0; Case < Cases; ++Case) {
            Generator.Generate(Model.Sig.Args, In.data());
            Calls.clear();
            qvlref::SetPlatformRecorder(&Record, &Calls);
            Model.Call(In.data(), Out);
            qvlref::SetPlatformRecorder(nullptr, nullptr);
            if (static_cast<int>(Calls.size()) != 3 * CallsPerCase) {
                std::fprintf(stderr, "%s: case %d makes %zu math calls, not %d\n",
                             Model.Name.c_str(), Case, Calls.size() / 3, CallsPerCase);
                return 1;
            }
            for (int I = 0; I < ArgWords; ++I) {
                Put(File, In[static_cast<std::size_t>(I)]);
            }
            for (int I = 0; I < ResultWords; ++I) {
                Put(File, Out[I]);
            }
            for (uint32_t Word : Calls) {
                Put(File, Word);
            }
        }
        TotalCases += static_cast<uint64_t>(Cases);
        std::printf("%-28s %5d cases\n", Model.Name.c_str(), Cases);
    }

    std::FILE *Output = std::fopen(Argv[1], "wb");
    if (Output == nullptr || std::fwrite(File.data(), 1, File.size(), Output) != File.size() ||
        std::fclose(Output) != 0) {
        std::fprintf(stderr, "cannot write %s\n", Argv[1]);
        return 1;
    }
    std::printf("corpus: %zu functions, %llu cases, %zu bytes written to %s\n", Models.size(),
                static_cast<unsigned long long>(TotalCases), File.size(), Argv[1]);
    return 0;
}
