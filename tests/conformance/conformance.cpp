// Differential conformance test: every exported function against the independent model, on
// generated inputs, bit for bit.
//
//   qvl_conformance differential [--cases N] [--function QVL_Name] [--seed S]
//       N cases per function (default 100000, or QVL_CONFORMANCE_CASES) in the default
//       round-to-nearest mode.
//   qvl_conformance rounding [--cases N] [--function QVL_Name] [--seed S]
//       N cases per function and mode (default 20000, or QVL_CONFORMANCE_ROUNDING_CASES) under
//       the caller's rounding modes upward, downward and toward zero, the model computed in the
//       same mode; the mode must be unchanged after every call.
//
// A difference prints the function, its arguments and both results as bit patterns; the exit
// status is non-zero if there is any.
#include "qvl.h"

#include "catalogue.h"
#include "generate.h"
#include "library.h"

#include <cfenv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace qvlconf;

// Cases stays 0 until main fills it in from the command line, the environment or a default. An
// empty Only selects every function in the catalogue.
struct Options {
    bool Rounding = false;
    uint64_t Cases = 0;
    uint64_t Seed = 0x5156'4C43'4F4E'4631ull;
    std::string Only;
};

// An unset and an empty variable both give Default. Base 0 lets strtoull take the base from the
// prefix, so "100" is 100, "0x10" is 16 and "010" is 8.
uint64_t FromEnvironment(const char *Name, uint64_t Default)
{
    const char *Text = std::getenv(Name);
    if (Text == nullptr || *Text == '\0') {
        return Default;
    }
    return std::strtoull(Text, nullptr, 0);
}

// RunFunction starts its own count at zero on each call, so this limit applies per function and
// mode, while Printed runs on across the whole process. The limits only silence output:
// differences beyond them are still counted.
const int PrintLimitPerFunction = 5;
const int PrintLimitTotal = 40;
int Printed = 0;

// Formats a flat run of words as one parenthesised group per argument, stepping Words past each
// argument by its size. A Float of 1 followed by a Vec2 of (2, 3) gives "(3F800000) (40000000
// 40400000)". The parameter Words hides the function of the same name, so calls to that one need
// the qvlconf:: prefix.
std::string Hex(const uint32_t *Words, const std::vector<Kind> &Kinds)
{
    std::string Text;
    char Buffer[16];
    for (std::size_t A = 0; A < Kinds.size(); ++A) {
        Text += A == 0 ? "(" : " (";
        for (int I = 0; I < qvlconf::Words(Kinds[A]); ++I) {
            std::snprintf(Buffer, sizeof Buffer, I == 0 ? "%08" PRIX32 : " %08" PRIX32, Words[I]);
            Text += Buffer;
        }
        Text += ")";
        Words += qvlconf::Words(Kinds[A]);
    }
    return Text;
}

// The directed modes are guarded because <cfenv> defines a macro only for modes the platform
// supports. Any other value, such as the negative one fegetround returns on failure, gives "?".
const char *ModeName(int Mode)
{
    switch (Mode) {
    case FE_TONEAREST: return "to nearest";
#ifdef FE_UPWARD
    case FE_UPWARD: return "upward";
#endif
#ifdef FE_DOWNWARD
    case FE_DOWNWARD: return "downward";
#endif
#ifdef FE_TOWARDZERO
    case FE_TOWARDZERO: return "toward zero";
#endif
    }
    return "?";
}

// Runs Cases generated cases of one function in one rounding mode; returns the number of
// differences (a changed rounding mode counts as one).
uint64_t RunFunction(const LibraryEntry &Library, const ReferenceEntry &Model, uint64_t Cases,
                     uint64_t Seed, int Mode)
{
    const std::vector<Kind> &Args = Model.Sig.Args;
    // The extra word keeps the buffer non-empty even for a signature without arguments.
    std::vector<uint32_t> In(static_cast<std::size_t>(Model.Sig.ArgWords()) + 1);
    // Sixteen words hold the largest result, a 4x4 matrix of floats.
    uint32_t Expected[16];
    uint32_t Actual[16];
    // The seed depends on the function's name and the run's seed, not on the mode or on which
    // functions ran before. A run limited by --function therefore repeats the same inputs as a
    // full run, and every rounding mode sees the same cases.
    CaseGenerator Generator(NameSeed(Model.Name) ^ Seed);
    uint64_t Differences = 0;
    int PrintedHere = 0;

    for (uint64_t Case = 0; Case < Cases; ++Case) {
        Generator.Generate(Args, In.data());

        // The mode is set only after the inputs are generated, because the generator does
        // floating-point arithmetic itself and would give other inputs under another mode.
        std::fesetround(Mode);
        Library.Call(In.data(), Actual);
        // Read before the model runs, so that a changed mode can only come from the library call.
        const int After = std::fegetround();
        Model.Call(In.data(), Expected);
        // Back to nearest before anything is printed or the next case is generated.
        std::fesetround(FE_TONEAREST);

        // A changed mode means the model did not run in the intended one, so Expected is not
        // compared and the remaining cases are dropped.
        if (After != Mode) {
            std::printf("%s changed the rounding mode from %s to %s on %s\n", Model.Name.c_str(),
                        ModeName(Mode), ModeName(After), Hex(In.data(), Args).c_str());
            return Differences + 1;
        }
        if (SameResult(Model.Sig.Result, Model.ExactCopy, Expected, Actual)) {
            continue;
        }
        ++Differences;
        if (PrintedHere < PrintLimitPerFunction && Printed < PrintLimitTotal) {
            ++PrintedHere;
            ++Printed;
            std::printf("DIFFERENCE %s (rounding %s), case %" PRIu64
                        "\n  arguments %s\n  expected  %s\n  library   %s\n",
                        Model.Name.c_str(), ModeName(Mode), Case, Hex(In.data(), Args).c_str(),
                        Hex(Expected, {Model.Sig.Result}).c_str(),
                        Hex(Actual, {Model.Sig.Result}).c_str());
        }
    }
    return Differences;
}

int Run(const Options &Opt)
{
    const std::vector<ReferenceEntry> &Models = ReferenceCatalogue();
    const std::vector<LibraryEntry> &Library = LibraryCatalogue();
    // The catalogues are walked in step with one index, so equal sizes must be established before
    // Library[F] is used.
    if (Models.size() != FunctionCount || Library.size() != FunctionCount) {
        std::printf("catalogue holds %zu model and %zu library functions, not %zu\n", Models.size(),
                    Library.size(), FunctionCount);
        return 1;
    }
    // To nearest is the mode restored after every switch below, so it has to be the starting mode
    // as well.
    if (std::fegetround() != FE_TONEAREST) {
        std::printf("the test must start in the default rounding mode\n");
        return 1;
    }

    std::vector<int> Modes;
    if (Opt.Rounding) {
        std::vector<int> Named;
#ifdef FE_UPWARD
        Named.push_back(FE_UPWARD);
#endif
#ifdef FE_DOWNWARD
        Named.push_back(FE_DOWNWARD);
#endif
#ifdef FE_TOWARDZERO
        Named.push_back(FE_TOWARDZERO);
#endif
        // Only the modes the hardware can be put in: WebAssembly's C library names all four,
        // but its arithmetic always rounds to nearest and fesetround refuses the others.
        for (int Mode : Named) {
            if (std::fesetround(Mode) == 0 && std::fegetround() == Mode) {
                Modes.push_back(Mode);
            }
            std::fesetround(FE_TONEAREST);
        }
        if (Modes.empty()) {
            std::printf(
                "rounding: this platform has no directed rounding modes; nothing to test\n");
            return 0;
        }
    } else {
        Modes.push_back(FE_TONEAREST);
    }

    const auto Start = std::chrono::steady_clock::now();
    uint64_t TotalCases = 0;
    uint64_t TotalDifferences = 0;
    int Functions = 0;
    for (std::size_t F = 0; F < Models.size(); ++F) {
        const ReferenceEntry &Model = Models[F];
        const LibraryEntry &Lib = Library[F];
        if (!Opt.Only.empty() && Opt.Only != Model.Name) {
            continue;
        }
        // Entries at the same index must describe the same function, since both calls read the
        // same argument words. A mismatch is never called, but it counts as a difference and so
        // fails the run.
        if (Lib.Name != Model.Name || !(Lib.Sig == Model.Sig)) {
            std::printf("%s: the library's parameters or result differ in kind from the model's\n",
                        Model.Name.c_str());
            ++TotalDifferences;
            continue;
        }
        ++Functions;
        for (int Mode : Modes) {
            // A trial switch: RunFunction ignores the result of fesetround, so a refusal has to be
            // caught here.
            if (std::fesetround(Mode) != 0) {
                std::printf("%s: cannot set the rounding mode %s\n", Model.Name.c_str(),
                            ModeName(Mode));
                return 1;
            }
            std::fesetround(FE_TONEAREST);
            const uint64_t Differences = RunFunction(Lib, Model, Opt.Cases, Opt.Seed, Mode);
            // Counted per mode: one function with 20000 cases under three modes adds 60000.
            TotalCases += Opt.Cases;
            TotalDifferences += Differences;
            if (Differences != 0) {
                std::printf("%-28s rounding %-11s %8" PRIu64 " cases, %" PRIu64 " differences\n",
                            Model.Name.c_str(), ModeName(Mode), Opt.Cases, Differences);
            }
        }
    }
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    std::printf("%s: %d functions, %" PRIu64 " cases per function%s, %" PRIu64
                " cases in all, %" PRIu64 " differences (%.1f s)\n",
                Opt.Rounding ? "rounding modes" : "differential", Functions, Opt.Cases,
                Opt.Rounding ? " and mode" : "", TotalCases, TotalDifferences, Seconds);
    // Without this check a misspelled --function would run nothing, find no differences and pass.
    if (Functions == 0) {
        std::printf("no function matched\n");
        return 1;
    }
    return TotalDifferences == 0 ? 0 : 1;
}

} // namespace

int main(int Argc, char **Argv)
{
    Options Opt;
    bool CasesGiven = false;
    int First = 1;
    // The subcommand is optional: without one, options start at index 1 and the differential test
    // runs.
    if (Argc > 1 && std::strcmp(Argv[1], "rounding") == 0) {
        Opt.Rounding = true;
        First = 2;
    } else if (Argc > 1 && std::strcmp(Argv[1], "differential") == 0) {
        First = 2;
    }
    for (int I = First; I < Argc; ++I) {
        const std::string Arg = Argv[I];
        // An option given last without its value fails this test and ends in the usage message,
        // with status 2 rather than the 1 of a failed run.
        if (Arg == "--cases" && I + 1 < Argc) {
            Opt.Cases = std::strtoull(Argv[++I], nullptr, 0);
            CasesGiven = true;
        } else if (Arg == "--function" && I + 1 < Argc) {
            Opt.Only = Argv[++I];
        } else if (Arg == "--seed" && I + 1 < Argc) {
            Opt.Seed = std::strtoull(Argv[++I], nullptr, 0);
        } else {
            std::fprintf(
                stderr,
                "usage: %s [differential|rounding] [--cases N] [--function QVL_Name] [--seed S]\n",
                Argv[0]);
            return 2;
        }
    }
    // A separate flag, not a test for zero, so that an explicit --cases 0 is kept and an explicit
    // count overrides the environment.
    if (!CasesGiven) {
        Opt.Cases = Opt.Rounding ? FromEnvironment("QVL_CONFORMANCE_ROUNDING_CASES", 20000)
                                 : FromEnvironment("QVL_CONFORMANCE_CASES", 100000);
    }
    return Run(Opt);
}
