// qvl_crdigest - digests of the built-in functions' results and flags (QVL_BUILTIN_MATH), for
// showing that two builds give the same bits where MPFR is not at hand (cross compilers,
// emulators): run it on both and compare the lines. Each line is a 64-bit FNV-1a digest of the
// result bits and the IEEE flags of every input of the range, in one rounding mode.
//
//   qvl_crdigest [--function exp|log|atan|acos|sin|cos|tan|all] [--start HEX] [--count N] [--step
//   N]
//                [--flags yes|no] [--inputs FILE] [--tininess either] [--expect FILE]
//
// Defaults: all functions, every 257th bit pattern (16.7 million inputs), the four modes, flags
// included (--flags no leaves them out, to compare with a target that has none). A mode that
// the target cannot set is reported and left out.
//   --inputs FILE     also every input listed in FILE (one hexadecimal bit pattern a line, '#'
//                     starts a comment), after the stepped ones
//   --tininess either the underflow flag left out of the digest for an inexact result of
//                     magnitude FLT_MIN: the one result whose flag depends on whether the
//                     processor detects tininess before rounding (Arm, POWER) or after it (x86,
//                     RISC-V); every other flag is the same on both
//   --expect FILE     compare the lines printed with FILE's ('#' lines skipped): exit status 1
//                     when they differ, so that a test can compare this target's digests with
//                     those another one wrote
#include "qvl.h"
#include "qvl_bits.h"

#include <cfenv>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// Targets without floating-point exceptions or directed rounding (WebAssembly) digest what they
// have: flags that do not exist count as never raised, and only the modes they have are run.
#if !defined(FE_INVALID)
#  define FE_INVALID 0
#endif
#if !defined(FE_DIVBYZERO)
#  define FE_DIVBYZERO 0
#endif
#if !defined(FE_OVERFLOW)
#  define FE_OVERFLOW 0
#endif
#if !defined(FE_UNDERFLOW)
#  define FE_UNDERFLOW 0
#endif
#if !defined(FE_INEXACT)
#  define FE_INEXACT 0
#endif
#if !defined(FE_ALL_EXCEPT)
#  define FE_ALL_EXCEPT 0
#endif

namespace {

struct Function {
    const char *Name;
    float (*Library)(float);
};
const Function Functions[] = {{"exp", QVL_ExpF},   {"log", QVL_LogF}, {"atan", QVL_ATanF},
                              {"acos", QVL_ACosF}, {"sin", QVL_SinF}, {"cos", QVL_CosF},
                              {"tan", QVL_TanF}};

const struct {
    const char *Name;
    int Fenv;
} Modes[] = {{"nearest", FE_TONEAREST},
#if defined(FE_UPWARD) && defined(FE_DOWNWARD) && defined(FE_TOWARDZERO)
             {"upward", FE_UPWARD},
             {"downward", FE_DOWNWARD},
             {"towardzero", FE_TOWARDZERO}
#endif
};

const int AllFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

uint64_t Mix(uint64_t Digest, uint32_t Word)
{
    for (int Byte = 0; Byte < 4; ++Byte) {
        Digest = (Digest ^ ((Word >> (8 * Byte)) & 0xFFu)) * 0x100000001B3ull;
    }
    return Digest;
}

[[noreturn]] void Usage()
{
    std::fprintf(stderr, "usage: qvl_crdigest [--function exp|log|atan|acos|sin|cos|tan|all] "
                         "[--start HEX] [--count N] [--step N] [--flags yes|no] [--inputs FILE] "
                         "[--tininess either] [--expect FILE]\n");
    std::exit(2);
}

// The lines of a text file without those that start with '#'; false if it cannot be read.
bool ReadLines(const char *Path, std::vector<std::string> &Lines)
{
    std::ifstream File(Path);
    if (!File.is_open()) {
        return false;
    }
    std::string Line;
    while (std::getline(File, Line)) {
        if (!Line.empty() && Line.back() == '\r') {
            Line.pop_back();
        }
        if (!Line.empty() && Line[0] != '#') {
            Lines.push_back(Line);
        }
    }
    return !File.bad();
}

std::string Printf(const char *Format, ...)
{
    char Buffer[256];
    va_list Arguments;
    va_start(Arguments, Format);
    std::vsnprintf(Buffer, sizeof Buffer, Format, Arguments);
    va_end(Arguments);
    return Buffer;
}

} // namespace

int main(int argc, char **argv)
{
    std::string Which = "all";
    uint64_t Start = 0, Count = 1ull << 32, Step = 257;
    bool WithFlags = FE_ALL_EXCEPT != 0;
    bool EitherTininess = false;
    std::vector<uint32_t> Listed;
    const char *Expect = nullptr;
    for (int I = 1; I + 1 < argc; I += 2) {
        const std::string A = argv[I];
        if (A == "--function") {
            Which = argv[I + 1];
        } else if (A == "--start") {
            Start = std::strtoull(argv[I + 1], nullptr, 16);
        } else if (A == "--count") {
            Count = std::strtoull(argv[I + 1], nullptr, 10);
        } else if (A == "--step") {
            Step = std::strtoull(argv[I + 1], nullptr, 10);
        } else if (A == "--flags") {
            WithFlags = std::string(argv[I + 1]) == "yes";
        } else if (A == "--tininess" && std::string(argv[I + 1]) == "either") {
            EitherTininess = true;
        } else if (A == "--expect") {
            Expect = argv[I + 1];
        } else if (A == "--inputs") {
            std::vector<std::string> Lines;
            if (!ReadLines(argv[I + 1], Lines)) {
                std::fprintf(stderr, "qvl_crdigest: cannot read %s\n", argv[I + 1]);
                return 2;
            }
            for (const std::string &Line : Lines) {
                char *End = nullptr;
                const unsigned long V = std::strtoul(Line.c_str(), &End, 16);
                if (End == Line.c_str() || V > 0xFFFFFFFFul) {
                    std::fprintf(stderr, "qvl_crdigest: %s: bad line %s\n", argv[I + 1],
                                 Line.c_str());
                    return 2;
                }
                Listed.push_back(static_cast<uint32_t>(V));
            }
        } else {
            Usage();
        }
    }
    if ((argc % 2) == 0 || Step == 0 || Start > 0xFFFFFFFFull) {
        Usage();
    }
    if (Start + Count > (1ull << 32)) {
        Count = (1ull << 32) - Start;
    }
    std::vector<std::string> Out;
    Out.push_back(Printf("qvl_crdigest: inputs from %08" PRIX64 ", %" PRIu64
                         " patterns, step %" PRIu64 ", and %zu listed, %s%s",
                         Start, Count, Step, Listed.size(),
                         WithFlags ? "results and flags" : "results only",
                         EitherTininess ? " (underflow at FLT_MIN left out)" : ""));
    std::vector<uint32_t> Inputs;
    for (uint64_t N = 0; N < Count; N += Step) {
        Inputs.push_back(static_cast<uint32_t>(Start + N));
    }
    Inputs.insert(Inputs.end(), Listed.begin(), Listed.end());
    for (const Function &F : Functions) {
        if (Which != "all" && Which != F.Name) {
            continue;
        }
        for (const auto &M : Modes) {
            if (std::fesetround(M.Fenv) != 0) {
                Out.push_back(Printf("%-5s %-11s cannot be set here", F.Name, M.Name));
                continue;
            }
            std::fesetround(FE_TONEAREST);
            uint64_t Digest = 0xCBF29CE484222325ull;
            for (const uint32_t Input : Inputs) {
                const float X = FromBits(Input);
                std::fesetround(M.Fenv);
                std::feclearexcept(FE_ALL_EXCEPT);
                const float Y = F.Library(X);
                const int Flags = std::fetestexcept(AllFlags);
                std::fesetround(FE_TONEAREST);
                uint32_t YBits = ToBits(Y);
                if (IsNaNBits(YBits)) {
                    YBits = 0x7FC00000u; // any NaN: the payload is not fixed
                }
                // The flags by name, so that targets whose FE_ values differ compare alike.
                uint32_t Named = ((Flags & FE_INVALID) != 0 ? 1u : 0u) |
                                 ((Flags & FE_DIVBYZERO) != 0 ? 2u : 0u) |
                                 ((Flags & FE_OVERFLOW) != 0 ? 4u : 0u) |
                                 ((Flags & FE_UNDERFLOW) != 0 ? 8u : 0u) |
                                 ((Flags & FE_INEXACT) != 0 ? 16u : 0u);
                if (EitherTininess && (YBits & 0x7FFFFFFFu) == 0x00800000u && (Named & 16u) != 0u) {
                    Named &= ~8u;
                }
                Digest = Mix(Digest, YBits);
                if (WithFlags) {
                    Digest = Mix(Digest, Named);
                }
            }
            Out.push_back(Printf("%-5s %-11s %016" PRIX64, F.Name, M.Name, Digest));
        }
    }
    for (const std::string &Line : Out) {
        std::printf("%s\n", Line.c_str());
    }
    if (Expect == nullptr) {
        return 0;
    }
    std::vector<std::string> Want;
    if (!ReadLines(Expect, Want)) {
        std::fprintf(stderr, "qvl_crdigest: cannot read %s\n", Expect);
        return 2;
    }
    int Differences = 0;
    for (size_t K = 0; K < Out.size() || K < Want.size(); ++K) {
        const std::string Got = K < Out.size() ? Out[K] : "(nothing)";
        const std::string Expected = K < Want.size() ? Want[K] : "(nothing)";
        if (Got != Expected) {
            std::printf("differs from %s: %s\n                 expected %s\n", Expect, Got.c_str(),
                        Expected.c_str());
            ++Differences;
        }
    }
    std::printf("qvl_crdigest: %d lines differ from %s\n", Differences, Expect);
    return Differences == 0 ? 0 : 1;
}
