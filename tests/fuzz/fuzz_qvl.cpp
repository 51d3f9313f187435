// libFuzzer target: one exported function on the fuzzer's arguments, the library against the
// independent model bit for bit, both the result and the IEEE exception flags it raises.
//
// An input is a function and its arguments:
//   byte 0      the function: its index in src/qvl-functions.def, modulo the number of functions;
//   bytes 1...  the argument words, four bytes each, little-endian, in parameter order (a float's
//               bits, an int32_t, or a record's floats in storage order). A short input is
//               padded with zero words; bytes past the last argument are ignored.
// The longest meaningful input is 1 + 4 x 32 bytes (two matrices): tools/fuzz.sh passes
// -max_len=129.
//
// Each side runs with the flags cleared and tests them right after: the model's are those of the
// formula evaluated one operation at a time. The results must agree word for word (a NaN that the
// arithmetic makes matches any NaN; the functions that copy bits must keep them exactly), and the
// flags in ComparedFlags must be the same.
//
// On a difference the target prints the function, the arguments and both results in hex and both
// flag sets, then aborts, so libFuzzer keeps the input as a crash file; running the binary on that
// file reproduces the report. With QVL_FUZZ_FINDINGS set to a directory it goes on instead: each
// distinct difference (function, result or not, flags added or missing) is printed and its first
// input saved there once, and a summary is printed at exit. tools/fuzz.sh runs it that way.
//
// QVL_FUZZ_FLAGS, a comma-separated list of invalid, divbyzero, overflow, underflow and inexact
// (or none), replaces the compared flags for one run.
#include "qvl.h"

#include "catalogue.h"
#include "driver.h"
#include "library.h"
#include "qvl_flags.h"

#include <cfenv>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qvlconf;

// The flags that must agree: all five IEEE exceptions. QVL_FUZZ_FLAGS overrides this for a run.
constexpr int DefaultComparedFlags =
    FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

constexpr int MostArgWords = 32;
constexpr int MostResultWords = 16;
constexpr std::size_t MaxInput = 1 + 4 * MostArgWords;

struct Settings {
    int ComparedFlags = DefaultComparedFlags;
    std::string Findings; // empty: abort on the first difference
};
Settings Config;

// One side's call: the result words and the flags raised by the call alone.
struct Outcome {
    uint32_t Result[MostResultWords];
    int Flags;
};

Outcome Run(Invoker Call, const uint32_t *In)
{
    Outcome Out;
    std::memset(Out.Result, 0, sizeof Out.Result);
    std::feclearexcept(FE_ALL_EXCEPT);
    Call(In, Out.Result);
    Out.Flags = std::fetestexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    return Out;
}

int ParseFlags(const char *Text)
{
    int Flags = 0;
    std::string List = Text;
    std::size_t Start = 0;
    while (Start <= List.size()) {
        std::size_t End = List.find(',', Start);
        if (End == std::string::npos) {
            End = List.size();
        }
        const std::string Word = List.substr(Start, End - Start);
        bool Known = Word.empty() || Word == "none";
        for (const QvlFlagName &F : QvlFlagNames) {
            if (Word == F.Name) {
                Flags |= F.Flag;
                Known = true;
            }
        }
        if (!Known) {
            std::fprintf(stderr,
                         "QVL_FUZZ_FLAGS: unknown flag '%s' (invalid, divbyzero, "
                         "overflow, underflow, inexact, none)\n",
                         Word.c_str());
            std::exit(2);
        }
        Start = End + 1;
    }
    return Flags;
}

// The words of a case as numbers, grouped by parameter like Hex (driver.h).
std::string Numbers(const uint32_t *Words, const std::vector<Kind> &Kinds)
{
    std::string Text;
    char Buffer[40];
    for (std::size_t A = 0; A < Kinds.size(); ++A) {
        Text += A == 0 ? "(" : " (";
        for (int I = 0; I < qvlconf::Words(Kinds[A]); ++I) {
            if (Kinds[A] == Kind::Int) {
                std::snprintf(Buffer, sizeof Buffer, "%" PRId32, static_cast<int32_t>(Words[I]));
            } else {
                std::snprintf(Buffer, sizeof Buffer, "%.9g",
                              static_cast<double>(FromBits(Words[I])));
            }
            Text += I == 0 ? "" : " ";
            Text += Buffer;
        }
        Text += ")";
        Words += qvlconf::Words(Kinds[A]);
    }
    return Kinds.empty() ? "none" : Text;
}

// A distinct difference: the function, whether the results differ, and the flags the library
// raises beyond the model's and those it misses.
using FindingKey = std::tuple<std::size_t, bool, int, int>;
std::map<FindingKey, uint64_t> Findings;

std::string FindingName(const FindingKey &Key)
{
    const std::string &Name = ReferenceCatalogue()[std::get<0>(Key)].Name;
    std::string Text = Name;
    if (std::get<1>(Key)) {
        Text += "-result";
    }
    if (std::get<2>(Key) != 0) {
        Text += "-library+" + FlagNames(std::get<2>(Key), "+", "");
    }
    if (std::get<3>(Key) != 0) {
        Text += "-library-" + FlagNames(std::get<3>(Key), "+", "");
    }
    return Text;
}

void Report(const FindingKey &Key, const ReferenceEntry &Model, const uint32_t *In,
            const Outcome &Expected, const Outcome &Actual)
{
    const std::vector<Kind> &Args = Model.Sig.Args;
    const std::vector<Kind> Result = {Model.Sig.Result};
    std::string What;
    if (std::get<1>(Key)) {
        What = "the results differ";
    }
    if (std::get<2>(Key) != 0) {
        What += What.empty() ? "" : "; ";
        What += "the library raises " + FlagNames(std::get<2>(Key)) + " beyond the model";
    }
    if (std::get<3>(Key) != 0) {
        What += What.empty() ? "" : "; ";
        What += "the library does not raise " + FlagNames(std::get<3>(Key));
    }
    std::fprintf(stderr,
                 "QVL FUZZ DIFFERENCE %s: %s\n"
                 "  arguments %s\n"
                 "            %s\n"
                 "  model     %s  flags %s\n"
                 "  library   %s  flags %s\n"
                 "            %s\n",
                 Model.Name.c_str(), What.c_str(),
                 (Args.empty() ? std::string("none") : Hex(In, Args)).c_str(),
                 Numbers(In, Args).c_str(), Hex(Expected.Result, Result).c_str(),
                 FlagNames(Expected.Flags & Config.ComparedFlags).c_str(),
                 Hex(Actual.Result, Result).c_str(),
                 FlagNames(Actual.Flags & Config.ComparedFlags).c_str(),
                 Numbers(Actual.Result, Result).c_str());
}

void Save(const std::string &Name, const uint8_t *Data, std::size_t Size)
{
    const std::string Path = Config.Findings + "/" + Name;
    std::FILE *File = std::fopen(Path.c_str(), "wb");
    if (File == nullptr || std::fwrite(Data, 1, Size, File) != Size || std::fclose(File) != 0) {
        std::fprintf(stderr, "qvl_fuzz: cannot write %s\n", Path.c_str());
        std::abort();
    }
    std::fprintf(stderr, "  saved as %s\n", Path.c_str());
}

void Summary()
{
    if (Config.Findings.empty()) {
        return;
    }
    uint64_t Inputs = 0;
    for (const auto &Entry : Findings) {
        Inputs += Entry.second;
    }
    std::fprintf(stderr, "qvl_fuzz: %zu distinct differences in %" PRIu64 " inputs\n",
                 Findings.size(), Inputs);
    for (const auto &Entry : Findings) {
        std::fprintf(stderr, "  %-60s %" PRIu64 " inputs\n", FindingName(Entry.first).c_str(),
                     Entry.second);
    }
}

// Features beyond code coverage, so that libFuzzer keeps an input that makes a function raise a
// new set of flags on either side, or return a new mix of NaNs, infinities, zeros and subnormals:
// the arithmetic has few branches, and these outcomes are what the flags depend on.
constexpr int FlagCount = sizeof QvlFlagNames / sizeof QvlFlagNames[0];
constexpr int FlagSets = 1 << FlagCount;
enum Feature { ModelFlagsFeature, LibraryFlagsFeature, ResultClassesFeature, FeatureCount };
__attribute__((used, section("__libfuzzer_extra_counters")))
uint8_t ExtraCounters[FunctionCount][FeatureCount][FlagSets];

int FlagSet(int Flags)
{
    int Set = 0;
    for (int I = 0; I < FlagCount; ++I) {
        if ((Flags & QvlFlagNames[I].Flag) != 0) {
            Set |= 1 << I;
        }
    }
    return Set;
}

// One bit for each class of float among the result words: zero, subnormal, normal, infinity, NaN.
int ResultClasses(const uint32_t *Words, int Count)
{
    int Classes = 0;
    for (int I = 0; I < Count; ++I) {
        const uint32_t Exponent = Words[I] & 0x7F800000u;
        const uint32_t Fraction = Words[I] & 0x007FFFFFu;
        if (Exponent == 0) {
            Classes |= Fraction == 0 ? 1 : 2;
        } else if (Exponent != 0x7F800000u) {
            Classes |= 4;
        } else {
            Classes |= Fraction == 0 ? 8 : 16;
        }
    }
    return Classes;
}

std::size_t FunctionOf(const uint8_t *Data, std::size_t Size)
{
    return Size == 0 ? 0 : Data[0] % FunctionCount;
}

// The argument words of an input, padded with zeros.
void Decode(const uint8_t *Data, std::size_t Size, int Words, uint32_t *In)
{
    for (int W = 0; W < Words; ++W) {
        uint32_t Word = 0;
        for (int B = 0; B < 4; ++B) {
            const std::size_t At = 1 + 4 * static_cast<std::size_t>(W) + B;
            if (At < Size) {
                Word |= static_cast<uint32_t>(Data[At]) << (8 * B);
            }
        }
        In[W] = Word;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The library and the model agree in names and kinds at compile time (catalogue.cpp,
    // library.h); what is left is that every case fits the buffers.
    for (const ReferenceEntry &Model : ReferenceCatalogue()) {
        if (Model.Sig.ArgWords() > MostArgWords || Model.Sig.ResultWords() > MostResultWords) {
            std::fprintf(stderr, "qvl_fuzz: %s: more words than the case buffers hold\n",
                         Model.Name.c_str());
            std::exit(2);
        }
    }
    if (const char *Flags = std::getenv("QVL_FUZZ_FLAGS")) {
        Config.ComparedFlags = ParseFlags(Flags);
    }
    if (const char *Dir = std::getenv("QVL_FUZZ_FINDINGS")) {
        Config.Findings = Dir;
    }
    std::fprintf(stderr, "qvl_fuzz: %zu functions, comparing results and the flags %s\n",
                 FunctionCount, FlagNames(Config.ComparedFlags).c_str());
    std::atexit(Summary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, std::size_t Size)
{
    const std::size_t F = FunctionOf(Data, Size);
    const ReferenceEntry &Model = ReferenceCatalogue()[F];
    const LibraryEntry &Library = LibraryCatalogue()[F];
    uint32_t In[MostArgWords];
    Decode(Data, Size, Model.Sig.ArgWords(), In);

    const Outcome Actual = Run(Library.Call, In);
    const Outcome Expected = Run(Model.Call, In);

    const int ResultWords = Model.Sig.ResultWords();
    ExtraCounters[F][ModelFlagsFeature][FlagSet(Expected.Flags)] = 1;
    ExtraCounters[F][LibraryFlagsFeature][FlagSet(Actual.Flags)] = 1;
    ExtraCounters[F][ResultClassesFeature][ResultClasses(Expected.Result, ResultWords)] = 1;

    const bool ResultDiffers =
        !SameResult(Model.Sig.Result, Model.ExactCopy, Expected.Result, Actual.Result);
    const int Added = Actual.Flags & ~Expected.Flags & Config.ComparedFlags;
    const int Missing = Expected.Flags & ~Actual.Flags & Config.ComparedFlags;
    if (!ResultDiffers && Added == 0 && Missing == 0) {
        return 0;
    }
    const FindingKey Key{F, ResultDiffers, Added, Missing};
    if (Config.Findings.empty()) {
        Report(Key, Model, In, Expected, Actual);
        std::abort();
    }
    if (Findings[Key]++ == 0) {
        Report(Key, Model, In, Expected, Actual);
        Save(FindingName(Key), Data, Size < MaxInput ? Size : MaxInput);
    }
    return 0;
}

// Mutations that reach the special values quickly: one argument word replaced by a zero, an
// infinity, a NaN, a subnormal, a value whose square overflows or underflows, or an integer edge;
// a word negated or moved by one unit in the last place; the same words given to another
// function. The rest is libFuzzer's own byte mutation.
extern "C" size_t LLVMFuzzerMutate(uint8_t *Data, size_t Size, size_t MaxSize);

namespace {

constexpr uint32_t SpecialFloats[] = {
    0x00000000u, 0x80000000u, 0x3F800000u, 0xBF800000u, 0x3F000000u, 0x40000000u, 0x7F800000u,
    0xFF800000u, 0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0x7FA00000u, 0x00000001u, 0x007FFFFFu,
    0x00800000u, 0x7F7FFFFFu, 0xFF7FFFFFu, 0x1A000000u, 0x5F800000u, 0x3F800001u, 0x3F7FFFFFu,
    0x40490FDBu, 0x4B800000u, 0x43340000u, 0x34000000u};
constexpr uint32_t SpecialInts[] = {0u,          1u,          0xFFFFFFFFu, 2u,          3u,
                                    0x80000000u, 0x7FFFFFFFu, 0x01000001u, 0xFEFFFFFFu, 31u,
                                    32u,         64u,         128u,        0x80000001u};

template <std::size_t N> uint32_t Pick(const uint32_t (&Table)[N], std::minstd_rand &Random)
{
    return Table[Random() % N];
}

Kind KindAt(const Signature &Sig, int Word)
{
    for (Kind K : Sig.Args) {
        if (Word < Words(K)) {
            return K;
        }
        Word -= Words(K);
    }
    return Kind::Float;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *Data, size_t Size, size_t MaxSize,
                                          unsigned int Seed)
{
    std::minstd_rand Random(Seed);
    const unsigned Choice = Random() % 10;
    if (Choice >= 6 || MaxSize < 5) {
        return LLVMFuzzerMutate(Data, Size, MaxSize);
    }
    if (Size == 0) {
        Data[0] = static_cast<uint8_t>(Random() % FunctionCount);
        Size = 1;
    }
    if (Choice == 5) {
        Data[0] = static_cast<uint8_t>(Random() % FunctionCount);
        return Size;
    }
    const Signature &Sig = ReferenceCatalogue()[FunctionOf(Data, Size)].Sig;
    const int ArgWords = Sig.ArgWords();
    if (ArgWords == 0) {
        return LLVMFuzzerMutate(Data, Size, MaxSize);
    }
    const int Word = static_cast<int>(Random() % ArgWords);
    const std::size_t At = 1 + 4 * static_cast<std::size_t>(Word);
    if (At + 4 > MaxSize) {
        return LLVMFuzzerMutate(Data, Size, MaxSize);
    }
    for (; Size < At + 4; ++Size) {
        Data[Size] = 0;
    }
    uint32_t Value = 0;
    for (int B = 0; B < 4; ++B) {
        Value |= static_cast<uint32_t>(Data[At + B]) << (8 * B);
    }
    const bool IsInt = KindAt(Sig, Word) == Kind::Int;
    if (Choice < 4) {
        Value = IsInt ? Pick(SpecialInts, Random) : Pick(SpecialFloats, Random);
    } else if (IsInt) {
        Value += (Random() % 2 == 0) ? 1u : 0xFFFFFFFFu;
    } else {
        switch (Random() % 3) {
        case 0: Value ^= 0x80000000u; break;
        case 1: Value += 1u; break;
        default: Value -= 1u; break;
        }
    }
    for (int B = 0; B < 4; ++B) {
        Data[At + B] = static_cast<uint8_t>(Value >> (8 * B));
    }
    return Size;
}
