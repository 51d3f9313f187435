// The array library against the exports: every array form on the golden corpus's arguments in
// every layout a caller can give (contiguous, strided with poisoned gaps, broadcast, negative
// strides, unaligned, every count up to the tails of two times the widest lanes, exactly in
// place), in the four rounding modes; its flags against the union of the exports'; and the
// overlap rule, case by case.
//
//   qvl_array_tests CORPUS [GoogleTest options]
#include "qvl-array.h"
#include "names.h"
#include "qvl_bits.h"
#include "qvl_flags.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Compares each array form with the single export it stands for by calling both through byte
// pointers. The function list expands into the Forms table, whose entries pair the two callables.
// Corpus() reads the file named on the command line once, on first use, and hands the argument
// bytes to the layout and flag tests. RunLayout copies those bytes into poisoned Array buffers,
// computes the wanted results from the untouched corpus bytes, then calls the form and checks both
// the results and the bytes around them. The null-pointer and overlap tests need no corpus; the
// latter place their arrays by byte offset in one arena. The caller's rounding mode stays in force
// for both sides of a comparison.
const char *CorpusPath = nullptr;

// One array form and its export, called through words: argument k of an element at Args[k].
struct Form {
    // The name is the key into the corpus map, so it has to match the name stored in the file.
    const char *Name;
    unsigned Arity;
    // Sizes in bytes, in declared order. Entries past Arity are zero, and six is the largest arity
    // in the list's macros, which is why the argument arrays below have six slots.
    size_t ArgSize[6];
    size_t ResultSize;
    // Args[k] points at the bytes of argument k and needs no alignment, since the values are
    // copied out before the call.
    void (*Single)(const unsigned char *const *Args, unsigned char *Result);
    // Strides are in bytes, not elements, and may be zero or negative. Out and Args[k] point at
    // element 0, which is the highest address when the stride is negative.
    int32_t (*Array)(size_t Count, void *Out, ptrdiff_t OutStride, const void *const *Args,
                     const ptrdiff_t *Strides);
};

// Copies the value out rather than casting the pointer: the bytes may be unaligned for T and were
// not created as a T, so a direct read would be undefined. T has to be trivially copyable.
template <typename T> T Get(const unsigned char *At)
{
    T Value;
    std::memcpy(&Value, At, sizeof Value);
    return Value;
}

// The counterpart of Get for results: it writes sizeof(R) bytes at an address of any alignment.
template <typename R> void Put(unsigned char *At, const R &Value)
{
    std::memcpy(At, &Value, sizeof Value);
}

// A function without arguments expands to nothing and so has no entry in Forms.
#define QVL_FUNCTION0(Family, R, Name)
// Expands to one initializer of Form, trailing comma included. The lambdas capture nothing, which
// is what lets them convert to the plain function pointers of the struct. The second one restores
// the typed pointers that the array form declares, so a form whose parameters differ from the
// listed types fails to compile here.
#define QVL_FUNCTION1(Family, R, Name, T1, P1)                                               \
  {#Name,                                                                                    \
   1,                                                                                        \
   {sizeof(T1)},                                                                             \
   sizeof(R),                                                                                \
   [](const unsigned char *const *A, unsigned char *Out) { Put(Out, Name(Get<T1>(A[0]))); }, \
   [](size_t N, void *O, ptrdiff_t OS, const void *const *A, const ptrdiff_t *S) {           \
   return QVLA_NAME(Name)(N, static_cast<R *>(O), OS, static_cast<const T1 *>(A[0]), S[0]);  \
   }},
// From here on, pointers and strides alternate in the call: after the output pair come A[0], S[0],
// then A[1], S[1], and so on in declared order. Swapping two arguments of the same type would
// still compile, so the order has to be kept by hand.
#define QVL_FUNCTION2(Family, R, Name, T1, P1, T2, P2)                                     \
  {#Name,                                                                                  \
   2,                                                                                      \
   {sizeof(T1), sizeof(T2)},                                                               \
   sizeof(R),                                                                              \
   [](const unsigned char *const *A, unsigned char *Out) {                                 \
   Put(Out, Name(Get<T1>(A[0]), Get<T2>(A[1])));                                           \
   },                                                                                      \
   [](size_t N, void *O, ptrdiff_t OS, const void *const *A, const ptrdiff_t *S) {         \
   return QVLA_NAME(Name)(N, static_cast<R *>(O), OS, static_cast<const T1 *>(A[0]), S[0], \
                          static_cast<const T2 *>(A[1]), S[1]);                            \
   }},
#define QVL_FUNCTION3(Family, R, Name, T1, P1, T2, P2, T3, P3)                                \
  {#Name,                                                                                     \
   3,                                                                                         \
   {sizeof(T1), sizeof(T2), sizeof(T3)},                                                      \
   sizeof(R),                                                                                 \
   [](const unsigned char *const *A, unsigned char *Out) {                                    \
   Put(Out, Name(Get<T1>(A[0]), Get<T2>(A[1]), Get<T3>(A[2])));                               \
   },                                                                                         \
   [](size_t N, void *O, ptrdiff_t OS, const void *const *A, const ptrdiff_t *S) {            \
   return QVLA_NAME(Name)(N, static_cast<R *>(O), OS, static_cast<const T1 *>(A[0]), S[0],    \
                          static_cast<const T2 *>(A[1]), S[1], static_cast<const T3 *>(A[2]), \
                          S[2]);                                                              \
   }},
#define QVL_FUNCTION4(Family, R, Name, T1, P1, T2, P2, T3, P3, T4, P4)                        \
  {#Name,                                                                                     \
   4,                                                                                         \
   {sizeof(T1), sizeof(T2), sizeof(T3), sizeof(T4)},                                          \
   sizeof(R),                                                                                 \
   [](const unsigned char *const *A, unsigned char *Out) {                                    \
   Put(Out, Name(Get<T1>(A[0]), Get<T2>(A[1]), Get<T3>(A[2]), Get<T4>(A[3])));                \
   },                                                                                         \
   [](size_t N, void *O, ptrdiff_t OS, const void *const *A, const ptrdiff_t *S) {            \
   return QVLA_NAME(Name)(N, static_cast<R *>(O), OS, static_cast<const T1 *>(A[0]), S[0],    \
                          static_cast<const T2 *>(A[1]), S[1], static_cast<const T3 *>(A[2]), \
                          S[2], static_cast<const T4 *>(A[3]), S[3]);                         \
   }},
#define QVL_FUNCTION6(Family, R, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)        \
  {#Name,                                                                                     \
   6,                                                                                         \
   {sizeof(T1), sizeof(T2), sizeof(T3), sizeof(T4), sizeof(T5), sizeof(T6)},                  \
   sizeof(R),                                                                                 \
   [](const unsigned char *const *A, unsigned char *Out) {                                    \
   Put(Out, Name(Get<T1>(A[0]), Get<T2>(A[1]), Get<T3>(A[2]), Get<T4>(A[3]), Get<T5>(A[4]),   \
                 Get<T6>(A[5])));                                                             \
   },                                                                                         \
   [](size_t N, void *O, ptrdiff_t OS, const void *const *A, const ptrdiff_t *S) {            \
   return QVLA_NAME(Name)(N, static_cast<R *>(O), OS, static_cast<const T1 *>(A[0]), S[0],    \
                          static_cast<const T2 *>(A[1]), S[1], static_cast<const T3 *>(A[2]), \
                          S[2], static_cast<const T4 *>(A[3]), S[3],                          \
                          static_cast<const T5 *>(A[4]), S[4], static_cast<const T6 *>(A[5]), \
                          S[5]);                                                              \
   }},
// The array holds one entry per listed function that takes arguments, in list order. A function
// added to the list is tested without further edits here, but it needs cases in the corpus or the
// layout test fails.
const Form Forms[] = {
#include "qvl-functions.def"
};

// ------------------------------------------------------------------------------------------------
// The corpus: each function's cases, their arguments as bytes (the layout make_corpus.cpp writes).
// ------------------------------------------------------------------------------------------------
struct Cases {
    // Passed on to SameFloatBits as its last argument when results are compared.
    bool Exact = false; // results are copies: a NaN keeps its bits
    size_t ArgBytes = 0;
    std::vector<unsigned char> Args; // case c's arguments at c * ArgBytes, in declared order
    // The number of whole cases. The zero test avoids a division by zero for an entry that has no
    // argument bytes.
    size_t Count() const { return ArgBytes == 0 ? 0 : Args.size() / ArgBytes; }
};

// Parses the corpus into a map from function name to cases. The file is an 8-byte signature and a
// function count, then for each function its name, five header words and its cases. Callers get a
// reference to a static map, so pointers into its byte vectors stay valid for the whole run.
const std::map<std::string, Cases> &Corpus()
{
    static std::map<std::string, Cases> Functions;
    static bool Read = false;
    if (Read) {
        return Functions;
    }
    // Set before anything can fail, so that a missing or malformed file is reported by the first
    // caller only. Later callers get whatever was stored, which may be an empty map.
    Read = true;
    std::FILE *File = CorpusPath ? std::fopen(CorpusPath, "rb") : nullptr;
    if (File == nullptr) {
        ADD_FAILURE() << "cannot read the corpus " << (CorpusPath ? CorpusPath : "(none given)");
        return Functions;
    }
    std::vector<unsigned char> Data;
    unsigned char Buffer[65536];
    size_t Got;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, File)) != 0) {
        Data.insert(Data.end(), Buffer, Buffer + Got);
    }
    std::fclose(File);
    // The position starts just past the 8-byte signature. The signature itself is checked below,
    // before the first word is read.
    size_t At = 8;
    // Reads one little-endian word whatever the host's byte order. When fewer than four bytes
    // remain it returns 0 and moves At to one past the size. That state persists through later
    // reads and ends the loops, which run only while At <= Data.size().
    auto Word = [&]() -> uint32_t {
        if (Data.size() < At + 4) {
            At = Data.size() + 1;
            return 0;
        }
        uint32_t W = uint32_t(Data[At]) | uint32_t(Data[At + 1]) << 8 |
                     uint32_t(Data[At + 2]) << 16 | uint32_t(Data[At + 3]) << 24;
        At += 4;
        return W;
    };
    if (Data.size() < 12 || std::memcmp(Data.data(), "QVLCORP1", 8) != 0) {
        ADD_FAILURE() << CorpusPath << " is not a corpus file";
        return Functions;
    }
    const uint32_t FunctionCount = Word();
    for (uint32_t F = 0; F < FunctionCount && At <= Data.size(); ++F) {
        const uint32_t NameLength = Word();
        if (NameLength == 0 || NameLength > 64 || At + NameLength > Data.size()) {
            break;
        }
        std::string Name(reinterpret_cast<const char *>(&Data[At]), NameLength);
        // Names are padded to a multiple of four bytes: a name of 11 characters takes (11 + 3) &
        // ~3 = 12, one of 12 takes 12.
        At += (NameLength + 3u) & ~3u;
        // The five words are read in file order, because the declarators of one declaration are
        // initialized left to right. The same calls written as the arguments of one function would
        // have no guaranteed order.
        const uint32_t Flags = Word(), ArgWords = Word(), ResultWords = Word(),
                       CallsPerCase = Word(), CaseCount = Word();
        Cases &C = Functions[Name];
        C.Exact = (Flags & 1u) != 0;
        C.ArgBytes = 4u * ArgWords;
        for (uint32_t Case = 0; Case < CaseCount && At <= Data.size(); ++Case) {
            for (uint32_t I = 0; I < ArgWords; ++I) {
                uint32_t W = Word();
                unsigned char Bytes[4];
                // Stores the decoded word in the host's own byte order, so that Get<float> on
                // these bytes yields the value the file describes.
                std::memcpy(Bytes, &W, 4);
                C.Args.insert(C.Args.end(), Bytes, Bytes + 4);
            }
            // Skips the recorded results and three further words per call. The tests take their
            // wanted values from calling the exports, not from the file. With 4 result words and 1
            // call, this passes over 4 * (4 + 3) = 28 bytes.
            At += 4u * (ResultWords + 3u * CallsPerCase);
        }
    }
    // A position past the end means that a read ran out of bytes or a skip went beyond them.
    // Ending exactly at the size is accepted.
    if (At > Data.size()) {
        ADD_FAILURE() << CorpusPath << " is truncated or malformed";
    }
    return Functions;
}

// ------------------------------------------------------------------------------------------------
// Arrays laid out in poisoned buffers
// ------------------------------------------------------------------------------------------------
const unsigned char Poison = 0xA5;

// Count records of Size bytes, Gap bytes of poison between them and around them, starting
// Offset bytes past a 16-byte boundary; element 0 at the lowest address, or with Negative at
// the highest (a negative stride). A Broadcast array holds one record, stride 0.
struct Array {
    std::vector<unsigned char> Storage;
    // Points into Storage's heap block. Moving an Array, as a growing vector of them does, keeps
    // that block and so keeps Base valid; a copy's Base would still point into the original's
    // storage.
    unsigned char *Base = nullptr; // element 0
    ptrdiff_t Stride = 0;
    size_t Size = 0;
    // Fills the buffer with poison only; the caller writes the records. With Size 16, Gap 8, three
    // elements and Negative, Step is 24, Base lies 48 bytes above the lowest record and Stride is
    // -24, so At(2) is the lowest record.
    Array(size_t Count, size_t Size, size_t Gap, size_t Offset, bool Negative, bool Broadcast)
        : Size(Size)
    {
        const size_t Step = Size + Gap;
        const size_t Elements = Broadcast ? 1 : Count;
        // The 32 extra bytes cover the 16 in front and up to 15 lost to alignment, which leaves at
        // least one poisoned byte behind the last record even when Gap is 0.
        Storage.assign(Elements * Step + Gap + Offset + 32, Poison);
        unsigned char *Start = Storage.data() + 16;
        // Rounds up to a 16-byte boundary, then adds the offset and one gap. An address ending in
        // 8 moves by (16 - 8) % 16 = 8, while an aligned one moves by 0 thanks to the outer
        // remainder. When Gap is a multiple of 16, Offset alone decides the alignment of the first
        // record.
        Start += (16 - reinterpret_cast<uintptr_t>(Start) % 16) % 16 + Offset + Gap;
        Stride = Broadcast ? 0 : Negative ? -ptrdiff_t(Step) : ptrdiff_t(Step);
        // Without the test for zero elements, Elements - 1 would wrap around to a huge unsigned
        // value.
        Base = Negative && Elements > 0 ? Start + (Elements - 1) * Step : Start;
    }
    // The index is made signed first, so that a negative stride walks down. In a broadcast array
    // the stride is 0 and any index gives the one record.
    unsigned char *At(size_t I) { return Base + ptrdiff_t(I) * Stride; }
};

struct Layout {
    std::string What;
    size_t Count;
    // Bytes, not elements. Offset applies to the output and to the arguments alike.
    size_t OutGap, ArgGap, Offset;
    bool Negative;
    int Broadcast; // the argument given once for all, or -1
    int InPlace;   // the argument that is the output itself, or -1
};

const char *ModeName(int Mode)
{
    // The mode macros are defined only where the platform supports the mode, hence the guards.
    // They match those in Modes(), so a mode that is run there has its own label here.
    switch (Mode) {
#ifdef FE_UPWARD
    case FE_UPWARD: return "upward";
#endif
#ifdef FE_DOWNWARD
    case FE_DOWNWARD: return "downward";
#endif
#ifdef FE_TOWARDZERO
    case FE_TOWARDZERO: return "toward zero";
#endif
    default: return "to nearest";
    }
}

std::vector<int> Modes()
{
    // The modes to run on this platform. Round to nearest is taken as present; the others join
    // when their macros exist.
    std::vector<int> List = {FE_TONEAREST};
#ifdef FE_UPWARD
    List.push_back(FE_UPWARD);
#endif
#ifdef FE_DOWNWARD
    List.push_back(FE_DOWNWARD);
#endif
#ifdef FE_TOWARDZERO
    List.push_back(FE_TOWARDZERO);
#endif
    return List;
}

// The layouts of a form over N cases: one per way a caller can pass the arrays.
std::vector<Layout> Layouts(const Form &F, size_t N)
{
    // The fields are What, Count, OutGap, ArgGap, Offset, Negative, Broadcast and InPlace. These
    // four run over all N cases with separate buffers for the output and the arguments.
    std::vector<Layout> List = {
        {"contiguous", N, 0, 0, 0, false, -1, -1},
        {"strided, poisoned gaps", N, 12, 4, 4, false, -1, -1},
        {"negative strides", N, 4, 8, 8, true, -1, -1},
        {"unaligned contiguous", N, 0, 0, 4, false, -1, -1},
    };
    for (unsigned K = 0; K < F.Arity; ++K) {
        List.push_back(
            {"argument " + std::to_string(K + 1) + " broadcast", N, 4, 4, 12, false, int(K), -1});
        // In place means the same start and the same stride for both arrays, with records of equal
        // size. An argument of another size gets no such layout, since the overlap rule refuses
        // it, as the Vec4v case further down shows.
        if (F.ArgSize[K] == F.ResultSize) {
            List.push_back(
                {"argument " + std::to_string(K + 1) + " in place", N, 4, 4, 4, false, -1, int(K)});
            List.push_back({"argument " + std::to_string(K + 1) + " in place, negative", N, 0, 0, 8,
                            true, -1, int(K)});
        }
    }
    // Every count to two times the widest lanes (16 floats) and one, for the tails.
    for (size_t Count = 0; Count <= 2 * 16 + 1 && Count <= N; ++Count) {
        // Count 0 is among them: nothing is compared as a result then, but the check on the
        // surrounding bytes still runs.
        List.push_back({"count " + std::to_string(Count), Count, 4, 0, 4, false, -1, -1});
    }
    return List;
}

// Runs one layout of F on the cases; false, with the failure reported, on any difference.
bool RunLayout(const Form &F, const Cases &C, const Layout &L, int Mode)
{
    const size_t N = L.Count;
    // Broadcast: the value of one case, every element's argument.
    const size_t Broadcast = C.Count() / 3;
    std::vector<Array> Args;
    size_t ArgOffset[6] = {0};
    // Offset is the running sum of the argument sizes, because a case stores its arguments back to
    // back. Sizes 12 and 4 give offsets 0 and 12.
    for (unsigned K = 0, Offset = 0; K < F.Arity; Offset += unsigned(F.ArgSize[K]), ++K) {
        ArgOffset[K] = Offset;
        // Argument K's gap grows by 4 * K bytes, so arguments of equal size get different strides.
        // With ArgGap 4, three 16-byte arguments have steps of 20, 24 and 28 bytes, and a form
        // that used one argument's stride for another would read poison or the wrong record.
        Args.emplace_back(N, F.ArgSize[K], L.ArgGap + 4 * K, L.Offset, L.Negative,
                          int(K) == L.Broadcast);
    }
    // Points at the corpus bytes, not at the laid-out copy. A broadcast argument gives the same
    // case for every element.
    auto CaseArg = [&](size_t I, unsigned K) {
        const size_t Case = int(K) == L.Broadcast ? Broadcast : I;
        return &C.Args[Case * C.ArgBytes + ArgOffset[K]];
    };
    for (unsigned K = 0; K < F.Arity; ++K) {
        // A broadcast array has room for a single record, so only element 0 is written.
        for (size_t I = 0; I < (int(K) == L.Broadcast ? std::min<size_t>(N, 1) : N); ++I) {
            std::memcpy(Args[K].At(I), CaseArg(I, K), F.ArgSize[K]);
        }
    }
    // Built for in-place layouts too, where nothing should touch it; it is then checked to be
    // unchanged like any argument.
    Array OutArray(N, F.ResultSize, L.OutGap, L.Offset, L.Negative, false);
    // Taken only after Args is complete, since adding another array could move the elements and
    // leave this reference dangling.
    Array &Out = L.InPlace >= 0 ? Args[size_t(L.InPlace)] : OutArray;

    // The exports' results, element by element, in this mode.
    std::vector<unsigned char> Expected(N * F.ResultSize);
    for (size_t I = 0; I < N; ++I) {
        const unsigned char *Element[6];
        for (unsigned K = 0; K < F.Arity; ++K) {
            Element[K] = CaseArg(I, K);
        }
        // The export reads the corpus bytes, so an in-place layout, whose argument buffer the form
        // overwrites, still has independent wanted values.
        F.Single(Element, &Expected[I * F.ResultSize]);
    }
    // What every byte outside the output's elements must still hold afterwards.
    std::vector<std::vector<unsigned char>> Before;
    // Snapshots in the order of the arguments, then the output. The byte check below uses the same
    // index order.
    for (Array &A : Args) {
        Before.push_back(A.Storage);
    }
    Before.push_back(OutArray.Storage);

    const void *Pointers[6];
    ptrdiff_t Strides[6];
    for (unsigned K = 0; K < F.Arity; ++K) {
        Pointers[K] = Args[K].Base;
        Strides[K] = Args[K].Stride;
    }
    const int32_t Status = F.Array(N, Out.Base, Out.Stride, Pointers, Strides);

    std::string Where = std::string(F.Name) + ", " + L.What + ", rounding " + ModeName(Mode);
    if (Status != QVLA_OK) {
        ADD_FAILURE() << Where << ": status " << Status;
        return false;
    }
    for (size_t I = 0; I < N; ++I) {
        // Results are compared as 32-bit words, so a failure names the component that differs.
        // Exact comes from the corpus entry of this function.
        for (size_t W = 0; W < F.ResultSize / 4; ++W) {
            const uint32_t Want = Get<uint32_t>(&Expected[I * F.ResultSize + 4 * W]);
            const uint32_t Got = Get<uint32_t>(Out.At(I) + 4 * W);
            if (!SameFloatBits(Want, Got, C.Exact)) {
                char Text[96];
                std::snprintf(Text, sizeof Text,
                              "word %zu of element %zu is %08X, the export's %08X", W, I,
                              unsigned(Got), unsigned(Want));
                ADD_FAILURE() << Where << ": " << Text;
                return false;
            }
        }
    }
    // Every other byte as it was: the gaps, the bytes around the arrays, the arguments.
    std::vector<char> OutputByte(Out.Storage.size(), 0);
    for (size_t I = 0; I < N; ++I) {
        std::memset(&OutputByte[size_t(Out.At(I) - Out.Storage.data())], 1, F.ResultSize);
    }
    // Runs one past the last argument on purpose: the index Args.size() stands for OutArray.
    for (size_t A = 0; A <= Args.size(); ++A) {
        const Array &Buffer = A < Args.size() ? Args[A] : OutArray;
        for (size_t Byte = 0; Byte < Buffer.Storage.size(); ++Byte) {
            // Comparing addresses tells whether this buffer is the one that the form writes. It
            // comes before the mask is indexed, because the mask has the size of that buffer alone
            // and another one may be longer.
            if (Buffer.Storage[Byte] != Before[A][Byte] && !(&Buffer == &Out && OutputByte[Byte])) {
                ADD_FAILURE() << Where << ": byte " << Byte << " of "
                              << (A < Args.size() ? "argument " + std::to_string(A + 1)
                                                  : std::string("the output"))
                              << "'s buffer changed, outside every output element";
                return false;
            }
        }
    }
    return true;
}

// Switches the rounding mode for a scope and restores the previous one on leaving it. The
// destructor also runs when a GoogleTest ASSERT returns early from the test, so a failure cannot
// leave later tests in a directed mode.
class RoundingMode {
    int Saved;

public:
    explicit RoundingMode(int Mode) : Saved(std::fegetround()) { std::fesetround(Mode); }
    ~RoundingMode() { std::fesetround(Saved); }
};

TEST(ArrayForms, EveryLayoutOnTheCorpusInEveryRoundingMode)
{
    const auto &Functions = Corpus();
    ASSERT_FALSE(Functions.empty());
    for (const Form &F : Forms) {
        auto Found = Functions.find(F.Name);
        // A missing function is a failure rather than a skip, so one that is new to the list
        // cannot go untested unnoticed. The remaining functions still run.
        if (Found == Functions.end() || Found->second.Count() == 0) {
            ADD_FAILURE() << "corpus: no cases for " << F.Name
                          << ": regenerate the corpora (HACKING.md)";
            continue;
        }
        const Cases &C = Found->second;
        size_t ArgBytes = 0;
        for (unsigned K = 0; K < F.Arity; ++K) {
            ArgBytes += F.ArgSize[K];
        }
        // The offsets in RunLayout are derived from the compiled argument sizes. If their sum
        // differed from the case size in the file, each later case would be read at the wrong
        // place, so the test stops here.
        ASSERT_EQ(ArgBytes, C.ArgBytes) << F.Name << ": another signature in the corpus";
        for (int Mode : Modes()) {
            RoundingMode Round(Mode);
            for (const Layout &L : Layouts(F, C.Count())) {
                if (!RunLayout(F, C, L, Mode)) {
                    break; // one failure per function and mode is enough to read
                }
            }
        }
    }
}

// Count 0 does nothing, whatever the pointers, and every form refuses a null pointer otherwise.
TEST(ArrayForms, CountZeroAndNullPointers)
{
    for (const Form &F : Forms) {
        const void *Null[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        const ptrdiff_t Strides[6] = {0};
        // Stride 0 and a null output are accepted as well, since there is no element to touch.
        EXPECT_EQ(F.Array(0, nullptr, 0, Null, Strides), QVLA_OK) << F.Name;
        unsigned char Out[64];
        // The output is a real buffer here, so the refusal comes from the null arguments. With a
        // single element, an output stride of 0 is no overlap.
        EXPECT_EQ(F.Array(1, Out, 0, Null, Strides), QVLA_NULL) << F.Name;
    }
}

// ------------------------------------------------------------------------------------------------
// Flags: a form raises the union of its exports' flags, every count included
// ------------------------------------------------------------------------------------------------
TEST(ArrayForms, FlagsAreTheUnionOfTheExportsFlags)
{
    const auto &Functions = Corpus();
    ASSERT_FALSE(Functions.empty());
    int Seen = 0;
    for (const Form &F : Forms) {
        auto Found = Functions.find(F.Name);
        if (Found == Functions.end()) {
            continue; // reported by the test above
        }
        const Cases &C = Found->second;
        const size_t All = C.Count();
        std::vector<const void *> Pointers(F.Arity);
        std::vector<ptrdiff_t> Strides(F.Arity);
        for (unsigned K = 0, Offset = 0; K < F.Arity; Offset += unsigned(F.ArgSize[K]), ++K) {
            // The arrays are read straight from the corpus, without copies: argument K starts at
            // its offset in case 0 and its stride is the size of a whole case. Two arguments of 16
            // bytes start at 0 and 16, both with stride 32.
            Pointers[K] = &C.Args[Offset];
            Strides[K] = ptrdiff_t(C.ArgBytes);
        }
        std::vector<unsigned char> Out(All * F.ResultSize + 64);
        for (int Mode : Modes()) {
            RoundingMode Round(Mode);
            // The whole corpus, then every count to two times the widest lanes and one.
            std::vector<size_t> Counts = {All};
            // Stops below All, which is already in the list.
            for (size_t N = 0; N <= 2 * 16 + 1 && N < All; ++N) {
                Counts.push_back(N);
            }
            for (size_t N : Counts) {
                // The floating-point flags are sticky, so after one clear the loop below gathers
                // the union over N exports. The work between the calls is on pointers and integers
                // and adds no flag.
                std::feclearexcept(FE_ALL_EXCEPT);
                for (size_t I = 0; I < N; ++I) {
                    const unsigned char *Element[6];
                    for (unsigned K = 0; K < F.Arity; ++K) {
                        Element[K] =
                            static_cast<const unsigned char *>(Pointers[K]) + I * C.ArgBytes;
                    }
                    // Each result overwrites the last; only the flags matter here.
                    F.Single(Element, Out.data());
                }
                const int Union = std::fetestexcept(FE_ALL_EXCEPT);
                // Without this second clear the form would inherit the exports' flags, and one
                // that it fails to raise would go unseen.
                std::feclearexcept(FE_ALL_EXCEPT);
                const int32_t Status = F.Array(N, Out.data(), ptrdiff_t(F.ResultSize),
                                               Pointers.data(), Strides.data());
                // Read before any GoogleTest macro runs, so that no floating-point work in the
                // reporting can add to what the form raised.
                const int Raised = std::fetestexcept(FE_ALL_EXCEPT);
                ASSERT_EQ(Status, QVLA_OK) << F.Name;
                EXPECT_EQ(FlagNames(Raised), FlagNames(Union))
                    << F.Name << ", " << N << " elements, rounding " << ModeName(Mode);
                // Gathered over all functions, modes and counts, then checked once at the end.
                Seen |= Union;
            }
        }
    }
    // The corpus raises every flag somewhere, so that each is compared at least once.
    for (const QvlFlagName &Flag : QvlFlagNames) {
        EXPECT_NE(Seen & Flag.Flag, 0) << "no export raised " << Flag.Name << " on the corpus";
    }
}

// ------------------------------------------------------------------------------------------------
// The overlap rule
// ------------------------------------------------------------------------------------------------
// An arena of floats in which the cases place their arrays, by byte offset from its start.
constexpr size_t ArenaBytes = 2048;
// With three elements the last one starts at 2 * Big = PTRDIFF_MAX - 1, so its 16 bytes reach past
// PTRDIFF_MAX.
const ptrdiff_t Big = PTRDIFF_MAX / 2;
// A stride that puts the argument's second element below address 0, whatever the arena's
// address: CallOn computes it.
const ptrdiff_t BelowZero = PTRDIFF_MIN;

// The shapes the overlap rule has to tell apart: arguments as large as the result, arguments
// smaller than it, and a first argument larger than it.
enum class Call { AddVec4, Vec4v, Mat4ByVec4 };

struct OverlapCase {
    const char *What;
    Call Function;
    size_t Count;
    // Byte offsets from the arena's start and strides in bytes, for the output, the first argument
    // and the second argument.
    ptrdiff_t OutAt, OutStride, AAt, AStride, BAt, BStride;
    int32_t Status;
};

// The numbers decide each case. In the interleaved one the output starts at 0, 32, up to 160 and
// the left argument at 176, 144, down to 16, so the 16-byte records alternate without touching.
// Where one element is shared, the output starts at 0, 32, 64 and the argument at 16, 64, 112: its
// element 1 is the output's element 2. Where the last elements meet, the argument ends at 224 - 7
// * 16 = 112, exactly where the output's last element starts.
const OverlapCase OverlapCases[] = {
    // Accepted: exactly in place, and arrays that share a buffer but no byte.
    {"left exactly in place", Call::AddVec4, 8, 0, 16, 0, 16, 512, 16, QVLA_OK},
    {"right exactly in place", Call::AddVec4, 8, 0, 16, 512, 16, 0, 16, QVLA_OK},
    {"both exactly in place", Call::AddVec4, 8, 64, 32, 64, 32, 64, 32, QVLA_OK},
    {"in place, negative strides", Call::AddVec4, 8, 112, -16, 112, -16, 512, 16, QVLA_OK},
    {"column 3 written, columns 0 and 1 read", Call::AddVec4, 8, 48, 64, 0, 64, 16, 64, QVLA_OK},
    {"field after field of 32-byte records", Call::AddVec4, 8, 16, 32, 0, 32, 512, 16, QVLA_OK},
    {"a broadcast argument in a gap of the output", Call::AddVec4, 8, 0, 32, 16, 0, 512, 16,
     QVLA_OK},
    {"other strides, no byte shared", Call::AddVec4, 6, 0, 32, 16, 64, 1024, 16, QVLA_OK},
    {"opposite strides, interleaved", Call::AddVec4, 6, 0, 32, 176, -32, 1024, 16, QVLA_OK},
    {"one element, out stride 0", Call::AddVec4, 1, 0, 0, 0, 0, 32, 0, QVLA_OK},
    {"one matrix broadcast before the points", Call::Mat4ByVec4, 8, 256, 16, 0, 0, 64, 16, QVLA_OK},
    {"points transformed in place", Call::Mat4ByVec4, 8, 64, 16, 0, 0, 64, 16, QVLA_OK},
    // Refused: any other byte shared, or an output that overlaps itself.
    {"output 4 bytes past the left argument", Call::AddVec4, 8, 4, 16, 0, 16, 512, 16,
     QVLA_OVERLAP},
    {"output one element past the left argument", Call::AddVec4, 8, 16, 16, 0, 16, 512, 16,
     QVLA_OVERLAP},
    {"same start, other strides", Call::AddVec4, 8, 0, 32, 0, 16, 512, 16, QVLA_OVERLAP},
    {"other strides, one element shared", Call::AddVec4, 3, 0, 32, 16, 48, 1024, 16, QVLA_OVERLAP},
    {"the last elements meet", Call::AddVec4, 8, 0, 16, 224, -16, 512, 16, QVLA_OVERLAP},
    {"a broadcast argument inside an output element", Call::AddVec4, 8, 0, 16, 52, 0, 512, 16,
     QVLA_OVERLAP},
    {"a broadcast argument over the last output element", Call::AddVec4, 8, 0, 32, 232, 0, 512, 16,
     QVLA_OVERLAP},
    {"output elements 8 bytes apart", Call::AddVec4, 2, 0, 8, 512, 16, 768, 16, QVLA_OVERLAP},
    {"output stride 0", Call::AddVec4, 2, 0, 0, 512, 16, 768, 16, QVLA_OVERLAP},
    {"the matrix overwritten by the points", Call::Mat4ByVec4, 8, 0, 16, 0, 0, 64, 16,
     QVLA_OVERLAP},
    {"in place with a smaller argument record", Call::Vec4v, 8, 0, 16, 0, 16, 512, 4, QVLA_OVERLAP},
    {"in place, but the strides differ in sign", Call::AddVec4, 8, 0, 16, 112, -16, 512, 16,
     QVLA_OVERLAP},
    // Refused: arrays that cannot fit the address space.
    {"a stride too long", Call::AddVec4, 3, 0, Big, 512, 16, 768, 16, QVLA_RANGE},
    {"an argument reaching below address 0", Call::AddVec4, 2, 0, 16, 512, BelowZero, 768, 16,
     QVLA_RANGE},
};

// Takes the case by value because the BelowZero marker in its stride is replaced by a real stride
// before the call.
int32_t CallOn(Call Function, unsigned char *Arena, OverlapCase C)
{
    // Offsets are taken through integers, so that a far-reaching case builds no pointer
    // arithmetic of its own.
    auto At = [&](ptrdiff_t Offset) {
        return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(Arena) +
                                                 static_cast<uintptr_t>(Offset));
    };
    // The marker is resolved here because the stride depends on where the arena lies. For a first
    // element at address 4096 it becomes -4128, which puts the second at -32, with all 16 of its
    // bytes below 0. If the address plus 32 would not fit a ptrdiff_t, -PTRDIFF_MAX is used, so
    // the negation cannot overflow.
    if (C.AStride == BelowZero) {
        const uintptr_t First = reinterpret_cast<uintptr_t>(At(C.AAt));
        C.AStride = First > static_cast<uintptr_t>(PTRDIFF_MAX) - 32
                        ? -PTRDIFF_MAX
                        : -static_cast<ptrdiff_t>(First + 32);
    }
    switch (Function) {
    case Call::AddVec4:
        return QVLA_AddVec4(C.Count, reinterpret_cast<QvlVec4 *>(At(C.OutAt)), C.OutStride,
                            reinterpret_cast<const QvlVec4 *>(At(C.AAt)), C.AStride,
                            reinterpret_cast<const QvlVec4 *>(At(C.BAt)), C.BStride);
    case Call::Vec4v:
        return QVLA_Vec4v(C.Count, reinterpret_cast<QvlVec4 *>(At(C.OutAt)), C.OutStride,
                          reinterpret_cast<const QvlVec3 *>(At(C.AAt)), C.AStride,
                          reinterpret_cast<const float *>(At(C.BAt)), C.BStride);
    case Call::Mat4ByVec4:
        return QVLA_MultiplyMat4ByVec4(C.Count, reinterpret_cast<QvlVec4 *>(At(C.OutAt)),
                                       C.OutStride, reinterpret_cast<const QvlMat4 *>(At(C.AAt)),
                                       C.AStride, reinterpret_cast<const QvlVec4 *>(At(C.BAt)),
                                       C.BStride);
    }
    // Reached only by a value outside the enumeration, since each case returns.
    return -1;
}

// Element i of the case's output, computed by the export from the arena as it was.
void ExpectedElement(const OverlapCase &C, const unsigned char *Arena, size_t I,
                     unsigned char *Result)
{
    // Plain pointer arithmetic is enough here, unlike in CallOn: only accepted cases get this far,
    // and their arrays lie inside the arena. A stride of 0 reads the same record for each element.
    const unsigned char *A = Arena + C.AAt + ptrdiff_t(I) * C.AStride;
    const unsigned char *B = Arena + C.BAt + ptrdiff_t(I) * C.BStride;
    switch (C.Function) {
    case Call::AddVec4: Put(Result, QVL_AddVec4(Get<QvlVec4>(A), Get<QvlVec4>(B))); break;
    case Call::Vec4v: Put(Result, QVL_Vec4v(Get<QvlVec3>(A), Get<float>(B))); break;
    case Call::Mat4ByVec4:
        Put(Result, QVL_MultiplyMat4ByVec4(Get<QvlMat4>(A), Get<QvlVec4>(B)));
        break;
    }
}

TEST(ArrayOverlap, RefusedAndAcceptedCases)
{
    // The alignment makes each offset in the table mean the same on every run: offset 4 is always
    // 4 bytes past a 16-byte boundary.
    alignas(16) static unsigned char Arena[ArenaBytes];
    for (const OverlapCase &C : OverlapCases) {
        // Floats whose sums are inexact, so that a refused call that computed anything would
        // raise a flag.
        for (size_t I = 0; I < ArenaBytes / 4; ++I) {
            // Refilled for each case, since an accepted one overwrites part of the arena. The 512
            // floats run from about 0.1 to 51.2, positive and finite, so no result is a NaN and
            // the results can be compared byte by byte.
            Put(Arena + 4 * I, 0.1f * float(I + 1));
        }
        unsigned char Before[ArenaBytes];
        std::memcpy(Before, Arena, ArenaBytes);
        // Has to follow the fill, whose inexact products raise a flag themselves.
        std::feclearexcept(FE_ALL_EXCEPT);
        const int32_t Status = CallOn(C.Function, Arena, C);
        const int Raised = std::fetestexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(Status, C.Status) << C.What;
        if (C.Status != QVLA_OK) {
            // A refusal has to come before any work: no byte written and no flag raised, even
            // where part of the arrays could have been processed.
            EXPECT_EQ(std::memcmp(Arena, Before, ArenaBytes), 0) << C.What << ": written to";
            EXPECT_EQ(FlagNames(Raised), "none") << C.What;
            continue;
        }
        // Accepted: each output element the export's result on the arena as it was, and every
        // other byte unchanged.
        unsigned char Want[ArenaBytes];
        // Starts as the arena before the call and receives the wanted elements on top. One
        // comparison over the whole arena then covers both the results and the bytes that had to
        // stay as they were.
        std::memcpy(Want, Before, ArenaBytes);
        for (size_t I = 0; I < C.Count; ++I) {
            // Reads its arguments from Before, never from Want, so an in-place element written
            // earlier in this loop cannot feed into a later one.
            ExpectedElement(C, Before, I, Want + C.OutAt + ptrdiff_t(I) * C.OutStride);
        }
        for (size_t Byte = 0; Byte < ArenaBytes; ++Byte) {
            if (Arena[Byte] != Want[Byte]) {
                ADD_FAILURE() << C.What << ": byte " << Byte << " differs";
                break;
            }
        }
    }
}

} // namespace

int main(int Argc, char **Argv)
{
    // Removes the options that GoogleTest recognizes from Argc and Argv, so the count below sees
    // only the program name and the corpus path. Checking it earlier would reject a run with a
    // filter option.
    testing::InitGoogleTest(&Argc, Argv);
    if (Argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS [GoogleTest options]\n", Argv[0]);
        return 2;
    }
    // Set before the tests run, because Corpus() opens the file at its first call from a test.
    CorpusPath = Argv[1];
    return RUN_ALL_TESTS();
}
