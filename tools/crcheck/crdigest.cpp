// qvl_crdigest - digests of the built-in functions' results and flags (QVL_BUILTIN_MATH), for
// showing that two builds give the same bits where MPFR is not at hand (cross compilers,
// emulators): run it on both and compare the lines. Each line is a 64-bit FNV-1a digest of the
// result bits and the IEEE flags of every input of the range, in one rounding mode.
//
//   qvl_crdigest [--function exp|log|atan|acos|sin|cos|tan|all] [--start HEX] [--count N] [--step
//   N]
//                [--flags yes|no]
//
// Defaults: all functions, every 257th bit pattern (16.7 million inputs), the four modes, flags
// included (--flags no leaves them out, to compare with a target that has none). A mode that
// the target cannot set is reported and left out.
#include "qvl.h"
#include "qvl_bits.h"

#include <cfenv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
                         "[--start HEX] [--count N] [--step N] [--flags yes|no]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    std::string Which = "all";
    uint64_t Start = 0, Count = 1ull << 32, Step = 257;
    bool WithFlags = FE_ALL_EXCEPT != 0;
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
    std::printf("qvl_crdigest: inputs from %08" PRIX64 ", %" PRIu64 " patterns, step %" PRIu64
                ", %s\n",
                Start, Count, Step, WithFlags ? "results and flags" : "results only");
    for (const Function &F : Functions) {
        if (Which != "all" && Which != F.Name) {
            continue;
        }
        for (const auto &M : Modes) {
            if (std::fesetround(M.Fenv) != 0) {
                std::printf("%-5s %-11s cannot be set here\n", F.Name, M.Name);
                continue;
            }
            std::fesetround(FE_TONEAREST);
            uint64_t Digest = 0xCBF29CE484222325ull;
            for (uint64_t N = 0; N < Count; N += Step) {
                const float X = FromBits(static_cast<uint32_t>(Start + N));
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
                const uint32_t Named = ((Flags & FE_INVALID) != 0 ? 1u : 0u) |
                                       ((Flags & FE_DIVBYZERO) != 0 ? 2u : 0u) |
                                       ((Flags & FE_OVERFLOW) != 0 ? 4u : 0u) |
                                       ((Flags & FE_UNDERFLOW) != 0 ? 8u : 0u) |
                                       ((Flags & FE_INEXACT) != 0 ? 16u : 0u);
                Digest = Mix(Digest, YBits);
                if (WithFlags) {
                    Digest = Mix(Digest, Named);
                }
            }
            std::printf("%-5s %-11s %016" PRIX64 "\n", F.Name, M.Name, Digest);
        }
    }
    return 0;
}
