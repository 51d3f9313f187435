// Exception flags: every exported function raises exactly the IEEE exception flags that its
// formula raises when evaluated one operation at a time (the model's flags), whatever the bits
// the calling convention leaves undefined hold, and leaves the floating-point control state
// (rounding mode, exception masks) as it found it.
//
//   qvl_flags calls [--cases N] [--function QVL_Name]
//       ordinary calls on generated inputs, every target: the flags raised by each call are
//       compared with the model's, and the control state is checked after every call.
//   qvl_flags poison [--cases N] [--function QVL_Name]
//       x86-64 System V only: each call goes through an assembly thunk that fills every bit
//       the convention leaves undefined (the upper lanes of the XMM argument registers and the
//       upper half of a 32-bit integer's register) with poison -- zero, one, +-FLT_MAX,
//       +-infinity, a quiet and a signalling NaN, the smallest subnormal, random bits -- and
//       compares the flags and the result with the model's.
//   qvl_flags traps [--cases N] [--function QVL_Name]
//       x86-64 System V only: the poisoned calls again with invalid, division by zero and
//       overflow unmasked, for every case whose formula raises none of the three; a trap
//       ends the test with the function and its arguments.
//
// QVL_FLAGS_CASES sets the default number of cases per function (calls 20000; poison and traps
// 1000, each with every poison pattern).
#include "qvl.h"

#include "driver.h"
#include "generate.h"
#include "qvl_flags.h"

#include <cfenv>
#include <algorithm>
#include <cinttypes>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__x86_64__) && !defined(_WIN32)
#  define QVL_FLAGS_THUNK 1
#else
#  define QVL_FLAGS_THUNK 0
#endif
#if defined(__SSE__)
#  include <xmmintrin.h>
#endif

namespace {

using namespace qvlconf;

// The flags compared: all five IEEE exceptions this platform's <fenv.h> names.
const int Compared = 0
#ifdef FE_INVALID
                     | FE_INVALID
#endif
#ifdef FE_DIVBYZERO
                     | FE_DIVBYZERO
#endif
#ifdef FE_OVERFLOW
                     | FE_OVERFLOW
#endif
#ifdef FE_UNDERFLOW
                     | FE_UNDERFLOW
#endif
#ifdef FE_INEXACT
                     | FE_INEXACT
#endif
    ;

// The control state that a call must leave alone: the rounding mode everywhere, and the whole
// control register where it can be read -- MXCSR but its flags on x86 with SSE (exception
// masks, flush-to-zero, denormals-are-zero), FPCR on aarch64 (which holds no flags).
uint64_t ControlState()
{
    uint64_t State = static_cast<uint32_t>(std::fegetround());
#if defined(__SSE__) && (defined(__GNUC__) || defined(__clang__))
    State |= static_cast<uint64_t>(_mm_getcsr() & ~0x3Fu) << 32;
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
    State |= static_cast<uint64_t>(__builtin_aarch64_get_fpcr()) << 32;
#endif
    return State;
}

// The model's result and flags for one case.
int ModelFlags(const ReferenceEntry &Model, const uint32_t *In, uint32_t *Out)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    Model.Call(In, Out);
    return std::fetestexcept(Compared);
}

#if QVL_FLAGS_THUNK
// The register state that qvl_call_with_registers (call_x86_64.S) loads before the call and
// fills after it.
struct RegisterState {
    uint32_t Xmm[8][4];
    uint64_t Gpr[6];
    uint64_t StackWords;
    uint64_t Stack[32];
    uint32_t MxcsrIn;
    uint32_t MxcsrOut;
    uint32_t XmmOut[2][4];
    uint64_t RaxOut;
};
static_assert(offsetof(RegisterState, Gpr) == 128, "layout shared with call_x86_64.S");
static_assert(offsetof(RegisterState, StackWords) == 176, "layout shared with call_x86_64.S");
static_assert(offsetof(RegisterState, Stack) == 184, "layout shared with call_x86_64.S");
static_assert(offsetof(RegisterState, MxcsrIn) == 440, "layout shared with call_x86_64.S");
static_assert(offsetof(RegisterState, XmmOut) == 448, "layout shared with call_x86_64.S");
static_assert(offsetof(RegisterState, RaxOut) == 480, "layout shared with call_x86_64.S");

extern "C" void qvl_call_with_registers(const void *Function, RegisterState *State);

// MXCSR's exception flags are the <fenv.h> flags on x86 (invalid 0x01, division by zero 0x04,
// overflow 0x08, underflow 0x10, inexact 0x20); 0x02, denormal operand, is not an IEEE flag.
const uint32_t MxcsrFlags = 0x3D;
const uint32_t MxcsrDefault = 0x1F80;                                  // all masked, to nearest
const uint32_t MxcsrTraps = MxcsrDefault & ~(0x80u | 0x200u | 0x400u); // invalid, zero, overflow

// One poison pattern: the word every undefined lane holds, or random words.
struct Poison {
    const char *Name;
    uint32_t Word;
    bool Random;
};
const Poison Poisons[] = {
    {"zero", 0x00000000u, false},
    {"one", 0x3F800000u, false},
    {"FLT_MAX", 0x7F7FFFFFu, false},
    {"-FLT_MAX", 0xFF7FFFFFu, false},
    {"+infinity", 0x7F800000u, false},
    {"-infinity", 0xFF800000u, false},
    {"quiet NaN", 0x7FC00000u, false},
    {"signalling NaN", 0x7FA00000u, false},
    {"smallest subnormal", 0x00000001u, false},
    {"random bits", 0, true},
};

// Places one case's arguments where the convention puts them and poison everywhere else.
void Marshal(const Signature &Sig, const uint32_t *In, const Poison &P, Rng &Random,
             RegisterState &State, QvlMat4 &MatrixResult)
{
    auto Word = [&]() { return P.Random ? Random.Bits32() : P.Word; };
    for (auto &Register : State.Xmm) {
        for (uint32_t &Lane : Register) {
            Lane = Word();
        }
    }
    for (uint64_t &Register : State.Gpr) {
        Register = (static_cast<uint64_t>(Word()) << 32) | Word();
    }
    State.StackWords = 0;
    int X = 0;
    int G = 0;
    if (Sig.Result == Kind::Mat4) {
        State.Gpr[G++] = reinterpret_cast<uint64_t>(&MatrixResult); // the hidden result pointer
    }
    for (Kind K : Sig.Args) {
        switch (K) {
        case Kind::Float: State.Xmm[X++][0] = In[0]; break;
        case Kind::Int: State.Gpr[G++] = (static_cast<uint64_t>(Word()) << 32) | In[0]; break;
        case Kind::Vec2:
            State.Xmm[X][0] = In[0];
            State.Xmm[X++][1] = In[1];
            break;
        case Kind::Vec3:
            State.Xmm[X][0] = In[0];
            State.Xmm[X++][1] = In[1];
            State.Xmm[X++][0] = In[2];
            break;
        case Kind::Vec4:
        case Kind::Quaternion:
            State.Xmm[X][0] = In[0];
            State.Xmm[X++][1] = In[1];
            State.Xmm[X][0] = In[2];
            State.Xmm[X++][1] = In[3];
            break;
        case Kind::Mat4:
            for (int I = 0; I < 8; ++I) {
                State.Stack[State.StackWords++] =
                    (static_cast<uint64_t>(In[2 * I + 1]) << 32) | In[2 * I];
            }
            break;
        }
        In += Words(K);
    }
}

void Unmarshal(Kind Result, const RegisterState &State, const QvlMat4 &MatrixResult, uint32_t *Out)
{
    switch (Result) {
    case Kind::Float: Out[0] = State.XmmOut[0][0]; break;
    case Kind::Int: Out[0] = static_cast<uint32_t>(State.RaxOut); break;
    case Kind::Vec2:
        Out[0] = State.XmmOut[0][0];
        Out[1] = State.XmmOut[0][1];
        break;
    case Kind::Vec3:
        Out[0] = State.XmmOut[0][0];
        Out[1] = State.XmmOut[0][1];
        Out[2] = State.XmmOut[1][0];
        break;
    case Kind::Vec4:
    case Kind::Quaternion:
        Out[0] = State.XmmOut[0][0];
        Out[1] = State.XmmOut[0][1];
        Out[2] = State.XmmOut[1][0];
        Out[3] = State.XmmOut[1][1];
        break;
    case Kind::Mat4: std::memcpy(Out, &MatrixResult, sizeof MatrixResult); break;
    }
}

// What a trap reports: the call under way.
volatile std::sig_atomic_t TrapArmed = 0;
char TrapReport[512];

extern "C" void OnTrap(int)
{
    if (TrapArmed) {
        const char Prefix[] = "TRAP (SIGFPE) in ";
        (void)!write(1, Prefix, sizeof Prefix - 1);
        (void)!write(1, TrapReport, std::strlen(TrapReport));
        (void)!write(1, "\n", 1);
    }
    _exit(1);
}
#endif

// Inputs where a vector version once raised a flag its formula does not, or where the formula's
// order decides the flags; every mode runs them before the generated cases.
struct FixedCase {
    const char *Name;
    std::vector<uint32_t> Words;
};
const uint32_t One = 0x3F800000u, Two = 0x40000000u, Three = 0x40400000u, Four = 0x40800000u;
const uint32_t Infinity = 0x7F800000u, QuietNaN = 0x7FC00000u, SignallingNaN = 0x7FA00000u;
const FixedCase FixedCases[] = {
    // A finite vector times an infinite scalar: infinities, no invalid.
    {"QVL_MultiplyVec2f", {One, Two, Infinity}},
    {"QVL_MultiplyVec3f", {One, Two, Three, Infinity}},
    {"QVL_MultiplyVec4f", {One, Two, Three, Four, Infinity}},
    {"QVL_MultiplyQuaternionF", {One, Two, Three, Four, Infinity}},
    // A zero divisor: division by zero, no invalid.
    {"QVL_DivideVec2f", {One, Two, 0}},
    {"QVL_DivideVec3f", {One, Two, Three, 0}},
    {"QVL_DivideVec2", {One, Two, 0, One}},
    {"QVL_DivideVec3", {One, Two, Three, One, 0, One}},
    // An axis whose squared length underflows to zero (1e-23 on X).
    {"QVL_QuaternionFromAxisAngle", {0x19416D9Au, 0, 0, One}},
    // An infinite and a NaN eye.
    {"QVL_LookAt", {Infinity, 0, 0, 0, 0, 0xBF800000u, 0, One, 0}},
    {"QVL_LookAt", {QuietNaN, 0, 0, 0, 0, 0xBF800000u, 0, One, 0}},
    // A tiny W: the formula never squares it, so nothing underflows.
    {"QVL_QuaternionToMat4", {One, 0, 0, 0x0DA24260u}},
    // The first unequal pair decides: a signalling NaN after it is not compared ...
    {"QVL_EqualsVec2", {One, SignallingNaN, Two, 0}},
    {"QVL_EqualsVec3", {One, Two, SignallingNaN, One, Three, 0}},
    {"QVL_EqualsVec4", {One, Two, Three, SignallingNaN, Two, Two, Three, 0}},
    // ... and one before it is (invalid).
    {"QVL_EqualsVec2", {One, SignallingNaN, One, 0}},
    {"QVL_EqualsVec4", {One, Two, SignallingNaN, Four, One, Two, 0, Three}},
};

enum class Mode { Calls, Poison, Traps };

PrintBudget Printing(3, 40);

bool Report(const ReferenceEntry &Model, const char *Where, const uint32_t *In,
            const uint32_t *Expected, const uint32_t *Actual, int ExpectedFlags, int ActualFlags,
            int &PrintedHere)
{
    if (!Printing.Take(PrintedHere)) {
        return false;
    }
    std::printf(
        "DIFFERENCE %s%s\n  arguments %s\n  expected  %s flags %s\n  library   %s flags %s\n",
        Model.Name.c_str(), Where, Hex(In, Model.Sig.Args).c_str(),
        Hex(Expected, {Model.Sig.Result}).c_str(), FlagNames(ExpectedFlags).c_str(),
        Hex(Actual, {Model.Sig.Result}).c_str(), FlagNames(ActualFlags).c_str());
    return true;
}

// Returns the number of differing calls.
uint64_t RunFunction(const LibraryEntry &Library, const ReferenceEntry &Model, Mode Calling,
                     uint64_t Cases)
{
    std::vector<uint32_t> In(static_cast<std::size_t>(Model.Sig.ArgWords()) + 1);
    uint32_t Expected[16];
    uint32_t Actual[16];
    CaseGenerator Generator(NameSeed(Model.Name) ^ 0x464C4147u);
    uint64_t Differences = 0;
    int PrintedHere = 0;
    const uint64_t Control = ControlState();

    std::vector<const FixedCase *> Fixed;
    for (const FixedCase &C : FixedCases) {
        if (Model.Name == C.Name && C.Words.size() == In.size() - 1) {
            Fixed.push_back(&C);
        }
    }
    for (uint64_t Case = 0; Case < Fixed.size() + Cases; ++Case) {
        if (Case < Fixed.size()) {
            std::copy(Fixed[Case]->Words.begin(), Fixed[Case]->Words.end(), In.begin());
        } else {
            Generator.Generate(Model.Sig.Args, In.data());
        }
        const int ExpectedFlags = ModelFlags(Model, In.data(), Expected);

        if (Calling == Mode::Calls) {
            std::feclearexcept(FE_ALL_EXCEPT);
            Library.Call(In.data(), Actual);
            const int ActualFlags = std::fetestexcept(Compared);
            if (ControlState() != Control) {
                std::printf("%s changed the floating-point control state on %s\n",
                            Model.Name.c_str(), Hex(In.data(), Model.Sig.Args).c_str());
                return Differences + 1;
            }
            if (ActualFlags != ExpectedFlags) {
                ++Differences;
                Report(Model, "", In.data(), Expected, Actual, ExpectedFlags, ActualFlags,
                       PrintedHere);
            }
            continue;
        }
#if QVL_FLAGS_THUNK
        const bool Traps = Calling == Mode::Traps;
        if (Traps && (ExpectedFlags & (FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) != 0) {
            continue; // the formula itself would trap
        }
        Rng Random(Case * 0x9E3779B97F4A7C15ull ^ NameSeed(Model.Name));
        for (const Poison &P : Poisons) {
            RegisterState State;
            QvlMat4 MatrixResult;
            std::memset(&MatrixResult, 0, sizeof MatrixResult);
            Marshal(Model.Sig, In.data(), P, Random, State, MatrixResult);
            State.MxcsrIn = Traps ? MxcsrTraps : MxcsrDefault;
            if (Traps) {
                std::snprintf(TrapReport, sizeof TrapReport, "%s, poison %s, arguments %s",
                              Model.Name.c_str(), P.Name, Hex(In.data(), Model.Sig.Args).c_str());
                TrapArmed = 1;
            }
            qvl_call_with_registers(Library.Address, &State);
            TrapArmed = 0;
            Unmarshal(Model.Sig.Result, State, MatrixResult, Actual);
            const int ActualFlags = static_cast<int>(State.MxcsrOut & MxcsrFlags);
            const bool SameControl = (State.MxcsrOut & ~0x3Fu) == (State.MxcsrIn & ~0x3Fu);
            const bool SameBits = SameResult(Model.Sig.Result, Model.ExactCopy, Expected, Actual);
            if (!SameControl) {
                std::printf("%s changed MXCSR from %08" PRIX32 " to %08" PRIX32 " on %s\n",
                            Model.Name.c_str(), State.MxcsrIn, State.MxcsrOut,
                            Hex(In.data(), Model.Sig.Args).c_str());
                return Differences + 1;
            }
            if (ActualFlags != (ExpectedFlags & static_cast<int>(MxcsrFlags)) || !SameBits) {
                ++Differences;
                const std::string Where = std::string(", poison ") + P.Name;
                Report(Model, Where.c_str(), In.data(), Expected, Actual, ExpectedFlags,
                       ActualFlags, PrintedHere);
            }
        }
#endif
    }
    return Differences;
}

int Run(Mode Calling, uint64_t Cases, const std::string &Only)
{
    const char *ModeName = Calling == Mode::Calls    ? "calls"
                           : Calling == Mode::Poison ? "poison"
                                                     : "traps";
    if (Calling != Mode::Calls && !QVL_FLAGS_THUNK) {
        std::printf("flags %s: only on x86-64 System V; nothing to test here\n", ModeName);
        return 0;
    }
#if QVL_FLAGS_THUNK
    if (Calling == Mode::Traps) {
        std::signal(SIGFPE, OnTrap);
    }
#endif
    const RunTotals Totals =
        ForEachFunction(Only, [&](const LibraryEntry &Library, const ReferenceEntry &Model) {
            const uint64_t Differences = RunFunction(Library, Model, Calling, Cases);
            if (Differences != 0) {
                std::printf("%-28s %" PRIu64 " differing calls\n", Model.Name.c_str(), Differences);
            }
            return Differences;
        });
#if QVL_FLAGS_THUNK
    const uint64_t Patterns = sizeof Poisons / sizeof Poisons[0];
#else
    const uint64_t Patterns = 1;
#endif
    const uint64_t Calls = Calling == Mode::Calls ? Cases : Cases * Patterns;
    std::printf("flags %s: %d functions, %" PRIu64 " cases per function, %" PRIu64
                " calls per function at most, %" PRIu64 " differences (%.1f s)\n",
                ModeName, Totals.Functions, Cases, Calls, Totals.Differences, Totals.Seconds);
    return ExitStatus(Totals);
}

} // namespace

int main(int Argc, char **Argv)
{
    DriverOptions Opt;
    if (!ParseOptions(Argc, Argv, {"calls", "poison", "traps"}, false, Opt)) {
        return 2;
    }
    const Mode Calling = Opt.Mode == 0 ? Mode::Calls : Opt.Mode == 1 ? Mode::Poison : Mode::Traps;
    const uint64_t Cases =
        Opt.CasesGiven ? Opt.Cases
                       : FromEnvironment("QVL_FLAGS_CASES", Calling == Mode::Calls ? 20000 : 1000);
    return Run(Calling, Cases, Opt.Only);
}
