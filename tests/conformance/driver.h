// What the conformance and flags programs share: their command line, the words of a case as
// text, the cap on printed differences, and the loop over the functions, each library function
// beside its model.
//
// The catalogues need no checking at run time: both are built from the one list in its order,
// so the names agree, and their signatures agree at compile time (catalogue.cpp holds the model
// to the list, tests/api/signatures.cpp the header to the list, library.h the records' kinds to
// the model's).
#ifndef QVL_CONFORMANCE_DRIVER_H
#define QVL_CONFORMANCE_DRIVER_H

#include "catalogue.h"
#include "library.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qvlconf {

struct DriverOptions {
    std::size_t Mode = 0; // the index of the mode named first, or 0 when none is
    uint64_t Cases = 0;   // --cases, if CasesGiven
    bool CasesGiven = false;
    std::string Only;  // --function: only this function
    uint64_t Seed = 0; // --seed, where the program takes one
};

// Reads "[MODE] [--cases N] [--function QVL_Name] [--seed S]", MODE one of Modes and --seed only
// where TakesSeed. On anything else prints the usage and returns false.
inline bool ParseOptions(int Argc, char **Argv, const std::vector<const char *> &Modes,
                         bool TakesSeed, DriverOptions &Opt)
{
    int First = 1;
    for (std::size_t M = 0; M < Modes.size(); ++M) {
        if (Argc > 1 && std::strcmp(Argv[1], Modes[M]) == 0) {
            Opt.Mode = M;
            First = 2;
        }
    }
    for (int I = First; I < Argc; ++I) {
        const std::string Arg = Argv[I];
        if (Arg == "--cases" && I + 1 < Argc) {
            Opt.Cases = std::strtoull(Argv[++I], nullptr, 0);
            Opt.CasesGiven = true;
        } else if (Arg == "--function" && I + 1 < Argc) {
            Opt.Only = Argv[++I];
        } else if (TakesSeed && Arg == "--seed" && I + 1 < Argc) {
            Opt.Seed = std::strtoull(Argv[++I], nullptr, 0);
        } else {
            std::string Usage;
            for (const char *M : Modes) {
                Usage += Usage.empty() ? "[" : "|";
                Usage += M;
            }
            std::fprintf(stderr, "usage: %s %s] [--cases N] [--function QVL_Name]%s\n", Argv[0],
                         Usage.c_str(), TakesSeed ? " [--seed S]" : "");
            return false;
        }
    }
    return true;
}

// The number in the environment variable Name, or Default where it is unset or empty.
inline uint64_t FromEnvironment(const char *Name, uint64_t Default)
{
    const char *Text = std::getenv(Name);
    if (Text == nullptr || *Text == '\0') {
        return Default;
    }
    return std::strtoull(Text, nullptr, 0);
}

// Words grouped by parameter: "(3F800000 7F800000) (00000000)".
inline std::string Hex(const uint32_t *Words, const std::vector<Kind> &Kinds)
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

// A few differences printed per function, a few dozen in all: enough to see a fault, not a
// screenful per case.
class PrintBudget {
public:
    PrintBudget(int PerFunction, int Total) : PerFunction(PerFunction), Total(Total) {}
    // Whether one more difference of the function whose count is PrintedHere may be printed;
    // counts it if so.
    bool Take(int &PrintedHere)
    {
        if (PrintedHere >= PerFunction || Printed >= Total) {
            return false;
        }
        ++PrintedHere;
        ++Printed;
        return true;
    }

private:
    int PerFunction;
    int Total;
    int Printed = 0;
};

struct RunTotals {
    int Functions = 0;
    uint64_t Differences = 0;
    double Seconds = 0;
};

// Calls Check(Library, Model) for every function, or only the one named Only, and adds up the
// differences it returns.
template <class Checker> RunTotals ForEachFunction(const std::string &Only, Checker &&Check)
{
    const std::vector<ReferenceEntry> &Models = ReferenceCatalogue();
    const std::vector<LibraryEntry> &Library = LibraryCatalogue();
    const auto Start = std::chrono::steady_clock::now();
    RunTotals Totals;
    for (std::size_t F = 0; F < FunctionCount; ++F) {
        if (!Only.empty() && Only != Models[F].Name) {
            continue;
        }
        ++Totals.Functions;
        Totals.Differences += Check(Library[F], Models[F]);
    }
    Totals.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    return Totals;
}

// The exit status of a run, after its summary: success only when some function ran and none
// differed.
inline int ExitStatus(const RunTotals &Totals)
{
    if (Totals.Functions == 0) {
        std::printf("no function matched\n");
        return 1;
    }
    return Totals.Differences == 0 ? 0 : 1;
}

} // namespace qvlconf

#endif // QVL_CONFORMANCE_DRIVER_H
