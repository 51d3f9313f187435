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

#include "driver.h"
#include "generate.h"

#include <cfenv>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

using namespace qvlconf;

const uint64_t DefaultSeed = 0x5156'4C43'4F4E'4631ull;
PrintBudget Printing(5, 40);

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
    std::vector<uint32_t> In(static_cast<std::size_t>(Model.Sig.ArgWords()) + 1);
    uint32_t Expected[16];
    uint32_t Actual[16];
    CaseGenerator Generator(NameSeed(Model.Name) ^ Seed);
    uint64_t Differences = 0;
    int PrintedHere = 0;

    for (uint64_t Case = 0; Case < Cases; ++Case) {
        Generator.Generate(Args, In.data());

        std::fesetround(Mode);
        Library.Call(In.data(), Actual);
        const int After = std::fegetround();
        Model.Call(In.data(), Expected);
        std::fesetround(FE_TONEAREST);

        if (After != Mode) {
            std::printf("%s changed the rounding mode from %s to %s on %s\n", Model.Name.c_str(),
                        ModeName(Mode), ModeName(After), Hex(In.data(), Args).c_str());
            return Differences + 1;
        }
        if (SameResult(Model.Sig.Result, Model.ExactCopy, Expected, Actual)) {
            continue;
        }
        ++Differences;
        if (Printing.Take(PrintedHere)) {
            std::printf("DIFFERENCE %s (rounding %s), case %" PRIu64
                        "\n  arguments %s\n  expected  %s\n  library   %s\n",
                        Model.Name.c_str(), ModeName(Mode), Case, Hex(In.data(), Args).c_str(),
                        Hex(Expected, {Model.Sig.Result}).c_str(),
                        Hex(Actual, {Model.Sig.Result}).c_str());
        }
    }
    return Differences;
}

int Run(bool Rounding, const DriverOptions &Opt)
{
    if (std::fegetround() != FE_TONEAREST) {
        std::printf("the test must start in the default rounding mode\n");
        return 1;
    }

    std::vector<int> Modes;
    if (Rounding) {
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

    const RunTotals Totals = ForEachFunction(Opt.Only, [&](const LibraryEntry &Library,
                                                           const ReferenceEntry &Model) {
        uint64_t Differences = 0;
        for (int Mode : Modes) {
            const uint64_t Here = RunFunction(Library, Model, Opt.Cases, Opt.Seed, Mode);
            Differences += Here;
            if (Here != 0) {
                std::printf("%-28s rounding %-11s %8" PRIu64 " cases, %" PRIu64 " differences\n",
                            Model.Name.c_str(), ModeName(Mode), Opt.Cases, Here);
            }
        }
        return Differences;
    });
    std::printf("%s: %d functions, %" PRIu64 " cases per function%s, %" PRIu64
                " cases in all, %" PRIu64 " differences (%.1f s)\n",
                Rounding ? "rounding modes" : "differential", Totals.Functions, Opt.Cases,
                Rounding ? " and mode" : "",
                Opt.Cases * Modes.size() * static_cast<uint64_t>(Totals.Functions),
                Totals.Differences, Totals.Seconds);
    return ExitStatus(Totals);
}

} // namespace

int main(int Argc, char **Argv)
{
    DriverOptions Opt;
    Opt.Seed = DefaultSeed;
    if (!ParseOptions(Argc, Argv, {"differential", "rounding"}, true, Opt)) {
        return 2;
    }
    const bool Rounding = Opt.Mode == 1;
    if (!Opt.CasesGiven) {
        Opt.Cases = Rounding ? FromEnvironment("QVL_CONFORMANCE_ROUNDING_CASES", 20000)
                             : FromEnvironment("QVL_CONFORMANCE_CASES", 100000);
    }
    return Run(Rounding, Opt);
}
