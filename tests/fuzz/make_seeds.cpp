// Writes the fuzzer's seed corpus: for every function, a handful of inputs in the fuzzer's format
// (byte 0 the function's index in the list, then the argument words, little-endian) built from
// special values, so that fuzzing starts at the edges where flags and NaNs arise.
//
//   qvl_fuzz_seeds DIRECTORY
//
// One file per function and pattern, named QVL_Name.pattern; a pattern that gives a function the
// same words as an earlier one is skipped. The patterns:
//   ordinary   moderate values, different in every word;
//   zero       every word +0 (integers 0): zero divisors, zero lengths, 0 x 0;
//   inf-first  the first argument infinite (signs alternating), the others ordinary;
//   inf-last   the last argument infinite, the others ordinary;
//   nan        the first word a quiet NaN, the last a signalling one, the others ordinary;
//   tiny       2^-75 (whose square underflows to zero) and the smallest subnormal, alternating;
//   huge       2^64 (whose square overflows) and the largest float, alternating.
// Integers take ordinary small values, or INT32_MIN, INT32_MAX and 2^24 + 1 at the edges.
//
// Regenerate after a change to the function list (the indices move):
//   rm -rf tests/fuzz/corpus && build/fuzz/tests/fuzz/qvl_fuzz_seeds tests/fuzz/corpus
#include "catalogue.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace qvlconf;

constexpr uint32_t Ordinary[] = {0x3FC00000u,  // 1.5
                                 0xBF400000u,  // -0.75
                                 0x40000000u,  // 2
                                 0x40500000u,  // 3.25
                                 0xC0900000u,  // -4.5
                                 0x3DCCCCCDu,  // 0.1
                                 0x40A00000u,  // 5
                                 0xC0C40000u,  // -6.125
                                 0x3E99999Au,  // 0.3
                                 0x40E00000u,  // 7
                                 0xBF19999Au,  // -0.6
                                 0x41080000u,  // 8.5
                                 0x41100000u,  // 9
                                 0xC1240000u,  // -10.25
                                 0x3F333333u,  // 0.7
                                 0x41400000u,  // 12
                                 0x3F800000u}; // 1
constexpr int32_t OrdinaryInts[] = {3, -2, 5, 7, 1, -1};
constexpr uint32_t PlusInfinity = 0x7F800000u;
constexpr uint32_t MinusInfinity = 0xFF800000u;
constexpr uint32_t QuietNaN = 0x7FC00000u;
constexpr uint32_t SignallingNaN = 0x7FA00000u;
constexpr uint32_t Tiny[] = {0x1A000000u, 0x00000001u}; // 2^-75, the smallest subnormal
constexpr uint32_t Huge[] = {0x5F800000u, 0x7F7FFFFFu}; // 2^64, the largest float
constexpr uint32_t EdgeInts[] = {0x80000000u, 0x7FFFFFFFu, 0x01000001u};

enum class Pattern { Ordinary, Zero, InfFirst, InfLast, NaN, Tiny, Huge };
struct PatternName {
    Pattern Which;
    const char *Name;
};
constexpr PatternName Patterns[] = {
    {Pattern::Ordinary, "ordinary"}, {Pattern::Zero, "zero"}, {Pattern::InfFirst, "inf-first"},
    {Pattern::InfLast, "inf-last"},  {Pattern::NaN, "nan"},   {Pattern::Tiny, "tiny"},
    {Pattern::Huge, "huge"}};

// The words of one function's arguments under one pattern.
std::vector<uint32_t> Arguments(const Signature &Sig, Pattern P)
{
    std::vector<uint32_t> Words;
    const std::size_t Last = Sig.Args.empty() ? 0 : Sig.Args.size() - 1;
    std::size_t Index = 0; // across all words, so that Left and Right differ
    for (std::size_t A = 0; A < Sig.Args.size(); ++A) {
        const Kind K = Sig.Args[A];
        const bool IsInt = K == Kind::Int;
        for (int W = 0; W < qvlconf::Words(K); ++W, ++Index) {
            uint32_t Word =
                IsInt ? static_cast<uint32_t>(OrdinaryInts[Index % std::size(OrdinaryInts)])
                      : Ordinary[Index % std::size(Ordinary)];
            switch (P) {
            case Pattern::Ordinary: break;
            case Pattern::Zero: Word = 0; break;
            case Pattern::InfFirst:
            case Pattern::InfLast:
                if (A == (P == Pattern::InfFirst ? 0 : Last)) {
                    Word = IsInt ? 0x7FFFFFFFu : (W % 2 == 0 ? PlusInfinity : MinusInfinity);
                }
                break;
            case Pattern::NaN:
                if (!IsInt && Index == 0) {
                    Word = QuietNaN;
                } else if (!IsInt && Index + 1 == static_cast<std::size_t>(Sig.ArgWords())) {
                    Word = SignallingNaN;
                } else if (IsInt) {
                    Word = EdgeInts[0];
                }
                break;
            case Pattern::Tiny:
                Word =
                    IsInt ? EdgeInts[Index % std::size(EdgeInts)] : Tiny[Index % std::size(Tiny)];
                break;
            case Pattern::Huge:
                Word = IsInt ? EdgeInts[(Index + 1) % std::size(EdgeInts)]
                             : Huge[Index % std::size(Huge)];
                break;
            }
            Words.push_back(Word);
        }
    }
    return Words;
}

} // namespace

int main(int Argc, char **Argv)
{
    if (Argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", Argv[0]);
        return 2;
    }
    const std::string Directory = Argv[1];
    mkdir(Directory.c_str(), 0777);
    const std::vector<ReferenceEntry> &Catalogue = ReferenceCatalogue();
    int Files = 0;
    for (std::size_t F = 0; F < Catalogue.size(); ++F) {
        std::set<std::vector<uint32_t>> Written;
        for (const PatternName &P : Patterns) {
            const std::vector<uint32_t> Words = Arguments(Catalogue[F].Sig, P.Which);
            if (!Written.insert(Words).second) {
                continue;
            }
            std::vector<unsigned char> Bytes = {static_cast<unsigned char>(F)};
            for (uint32_t Word : Words) {
                for (int B = 0; B < 4; ++B) {
                    Bytes.push_back(static_cast<unsigned char>(Word >> (8 * B)));
                }
            }
            const std::string Path = Directory + "/" + Catalogue[F].Name + "." + P.Name;
            std::FILE *File = std::fopen(Path.c_str(), "wb");
            if (File == nullptr ||
                std::fwrite(Bytes.data(), 1, Bytes.size(), File) != Bytes.size() ||
                std::fclose(File) != 0) {
                std::fprintf(stderr, "%s: cannot write %s\n", Argv[0], Path.c_str());
                return 1;
            }
            ++Files;
        }
    }
    std::printf("%d seeds for %zu functions in %s\n", Files, Catalogue.size(), Directory.c_str());
    return 0;
}
