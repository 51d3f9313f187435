// qvl_crcheck - checks the library's built-in sinf, cosf, tanf, acosf, atanf, expf and logf
// (QVL_BUILTIN_MATH) against MPFR: for every input and rounding mode asked for, the result must be
// the exact function's value rounded to float in that mode, bit for bit, with exactly the IEEE
// exception flags of that rounding. Run with every input, it is the proof that the functions are
// correctly rounded.
//
//   qvl_crcheck [--function exp|log|atan|acos|sin|cos|tan|all]
//               [--mode nearest|upward|downward|towardzero|all]
//               [--step N] [--start HEX] [--count N] [--inputs FILE] [--signs both]
//               [--threads N] [--show N] [--hard-out FILE] [--hard-bits B]
//               [--variant auto|baseline|fma|each] [--compare-variants]
//
//   --function    the function to check (default all); may be given more than once
//   --variant     which of the library's evaluations to call: auto (default), the exports, which
//                 run the variant the library chose when it was loaded; baseline or fma, that
//                 variant's own entry, whatever this processor would get (fma is refused on a
//                 processor without FMA); each, every variant this build has that this processor
//                 runs, one after the other. A build that picks no variant at load time has one,
//                 the exports, and there only auto and each are accepted
//   --compare-variants
//                 instead of MPFR, the baseline variant against the FMA variant over the inputs
//                 asked for: results bit for bit and flags, in each mode asked for (fast: the whole
//                 2^32 inputs of one function in minutes)
//   --mode        the rounding mode (default all four)
//   --start, --count, --step
//                 the inputs start, start + step, ... below start + count, as 32-bit patterns
//                 (default: all 2^32 patterns, step 1); --count 0 checks no range
//   --inputs FILE also every input listed in FILE: one hexadecimal bit pattern a line, '#'
//                 starts a comment
//   --signs both  also every input with its sign bit flipped. For the odd and even functions
//                 (atan, sin, tan; cos) one MPFR evaluation serves both signs, so the complete
//                 sweep of one of them is --start 0 --count 2147483648 --signs both, in half
//                 the time of the 2^32 patterns one by one
//   --threads N   worker threads (default: the processors this process may run on)
//   --show N      differences printed per function and mode (default 5)
//   --hard-out FILE, --hard-bits B
//                 write every input whose exact result lies within 2^-B of a float's last
//                 place (default 22) from a float or a midpoint between floats: the inputs that
//                 come nearest to a rounding boundary, the hardest for any implementation
//
// Full sweeps, the proof (each takes tens of minutes on six processors; once per variant, with
// --variant baseline and --variant fma, where the build has both):
//   qvl_crcheck --function exp --threads 6      (and log and acos: no symmetry to use)
//   qvl_crcheck --function atan --count 2147483648 --signs both --threads 6
//   qvl_crcheck --function sin --function cos --count 2147483648 --signs both --threads 6
//   qvl_crcheck --function tan --count 2147483648 --signs both --threads 6
// sin and cos checked together share one evaluation, MPFR's sine and cosine of one argument.
//
// One MPFR evaluation per input serves the four modes: the value is computed at 96 bits rounded
// toward zero and, when inexact, made odd in its last bit (round to odd); rounding that value
// to float in any mode gives the exact value's rounding, because it keeps the exact value's
// side of every float and midpoint. The binary32 exponent range, subnormals and overflow are
// applied by MPFR itself (mpfr_subnormalize with emin and emax of binary32).
//
// Flags: invalid, division by zero, overflow, underflow and inexact are compared after each
// call. A result is tiny, for underflow, as this processor decides it: after rounding (x86) or
// before (Arm), found at start-up with one conversion.
//
// Prints, for each function and mode, the inputs checked, the result and flag differences with
// the first few, and the wall time of each function's pass. Exit status 1 on any difference.
#include "qvl.h"
#include "qvl_bits.h"
#include "qvl_flags.h"

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#  include <sched.h>
#endif
#if defined(__x86_64__) && defined(__SSE2__)
#  include <xmmintrin.h>
#endif

namespace {

struct Mode {
    const char *Name;
    int Fenv;
    mpfr_rnd_t Mpfr;
};
const Mode Modes[4] = {{"nearest", FE_TONEAREST, MPFR_RNDN},
                       {"upward", FE_UPWARD, MPFR_RNDU},
                       {"downward", FE_DOWNWARD, MPFR_RNDD},
                       {"towardzero", FE_TOWARDZERO, MPFR_RNDZ}};

enum Parity { NoParity, Odd, Even };

struct Function {
    const char *Name;
    float (*Library)(float);
    int (*Exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    // Inputs of smaller magnitude (bit pattern) have results that are trivially near a float:
    // exp(x) is 1 + x to within x^2, atan(x), sin(x) and tan(x) are x to within x^3, cos(x) is
    // 1 to within x^2. They are left out of the search for hard cases.
    uint32_t TrivialBelow;
    Parity Symmetry; // f(-x) = -f(x) or f(x): one evaluation serves both signs
};
const Function Functions[] = {{"exp", QVL_ExpF, mpfr_exp, 0x33800000u, NoParity}, // 2^-24
                              {"log", QVL_LogF, mpfr_log, 0u, NoParity},
                              {"atan", QVL_ATanF, mpfr_atan, 0x39000000u, Odd}, // 2^-13
                              {"acos", QVL_ACosF, mpfr_acos, 0u, NoParity},
                              {"sin", QVL_SinF, mpfr_sin, 0x39800000u, Odd}, // 2^-12
                              {"cos", QVL_CosF, mpfr_cos, 0x39800000u, Even},
                              {"tan", QVL_TanF, mpfr_tan, 0x39800000u, Odd}};
const int FunctionCount = sizeof Functions / sizeof Functions[0];
const int SinIndex = 4, CosIndex = 5; // their places in Functions

// The variants' own entries (src/scalar.h: qvl_baseline_SinF, qvl_fma_SinF, ...), hidden in the
// library's object, which this checker links (the same object as the shared library's). They
// exist where the library picks its variant when it is loaded; weak, so that the checker still
// links where they do not.
#define QVL_CHECK_ENTRIES(Variant)                                                              \
  extern "C" __attribute__((weak)) float qvl_##Variant##_ExpF(float);                           \
  extern "C" __attribute__((weak)) float qvl_##Variant##_LogF(float);                           \
  extern "C" __attribute__((weak)) float qvl_##Variant##_ATanF(float);                          \
  extern "C" __attribute__((weak)) float qvl_##Variant##_ACosF(float);                          \
  extern "C" __attribute__((weak)) float qvl_##Variant##_SinF(float);                           \
  extern "C" __attribute__((weak)) float qvl_##Variant##_CosF(float);                           \
  extern "C" __attribute__((weak)) float qvl_##Variant##_TanF(float);                           \
  float (*const Variant##Entries[])(float) = {                                                  \
      qvl_##Variant##_ExpF, qvl_##Variant##_LogF, qvl_##Variant##_ATanF, qvl_##Variant##_ACosF, \
      qvl_##Variant##_SinF, qvl_##Variant##_CosF, qvl_##Variant##_TanF};
QVL_CHECK_ENTRIES(baseline)
QVL_CHECK_ENTRIES(fma)

enum Variant { Auto, Baseline, Fma };
const char *const VariantNames[] = {"auto", "baseline", "fma"};

bool HasVariants() { return baselineEntries[0] != nullptr && fmaEntries[0] != nullptr; }

// Whether this processor runs the FMA variant (the library's own test, made here again).
bool ProcessorHasFma()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx");
#else
    return false;
#endif
}

// The function F of variant V.
float (*Entry(Variant V, int F))(float)
{
    if (V == Baseline) {
        return baselineEntries[F];
    }
    if (V == Fma) {
        return fmaEntries[F];
    }
    return Functions[F].Library;
}

// The functions that a pass calls, set before each pass: the variant under test.
float (*Called[FunctionCount])(float);

// The functions of one pass over the inputs: one, or sin and cos together, whose exact values
// come from one call of mpfr_sin_cos.
struct Pass {
    int Index[2];
    int Count;
};

const int AllFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

// The rounding mode and the flags around each call. On x86-64 the library's arithmetic is all
// SSE, so its control and status register is all there is to set and read: done directly, it
// costs a few cycles, where the C library's functions also save and load the x87 environment
// (most of a sweep's time). Elsewhere, the C library's.
#if defined(__x86_64__) && defined(__SSE2__)
// FE_* of x86 are the register's flag bits, and its rounding field is FE_* << 3.
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08 &&
                  FE_UNDERFLOW == 0x10 && FE_INEXACT == 0x20 && FE_TOWARDZERO == 0xC00,
              "x86 flag and rounding encodings");
inline void StartCall(int Fenv)
{
    _mm_setcsr((_mm_getcsr() & ~(0x6000u | 0x3Fu)) | (static_cast<unsigned>(Fenv) << 3));
}
inline int EndCall()
{
    const unsigned Csr = _mm_getcsr();
    _mm_setcsr(Csr & ~(0x6000u | 0x3Fu)); // to nearest, flags clear
    return static_cast<int>(Csr & static_cast<unsigned>(AllFlags));
}
#else
inline void StartCall(int Fenv)
{
    std::fesetround(Fenv);
    std::feclearexcept(FE_ALL_EXCEPT);
}
inline int EndCall()
{
    const int Flags = std::fetestexcept(AllFlags);
    std::fesetround(FE_TONEAREST);
    return Flags;
}
#endif

// Whether this processor detects tininess before rounding: a value just below the least normal
// float that rounds up to it underflows only then.
bool TininessBeforeRounding()
{
    volatile double Below = 0x1.ffffffcp-127; // rounds to 2^-126 to nearest
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile float Rounded = static_cast<float>(Below);
    (void)Rounded;
    return std::fetestexcept(FE_UNDERFLOW) != 0;
}
bool TinyBeforeRounding = false;

struct Expected {
    uint32_t Bits; // the correctly rounded result (any NaN when AnyNaN)
    int Flags;     // the IEEE flags of the operation
    bool AnyNaN;   // the result is a NaN: any quiet NaN matches
};

// The reference for one input, all four modes, and how close the exact value comes to a
// rounding boundary: Evaluate computes the exact values of a pass's functions, Fill rounds one
// of them in the four modes, for the input or (odd and even functions) its negative.
class Reference {
public:
    Reference()
    {
        // The widest exponent range, so that only the most extreme values leave it.
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        mpfr_inits2(96, In_, Value_[0], Value_[1], nullptr);
        mpfr_init2(Rounded_, 24);
        mpfr_init2(Unbounded_, 24);
        mpz_init(Mantissa_);
        mpz_init(Rest_);
    }
    ~Reference()
    {
        mpfr_clears(In_, Value_[0], Value_[1], Rounded_, Unbounded_, nullptr);
        mpz_clear(Mantissa_);
        mpz_clear(Rest_);
    }
    Reference(const Reference &) = delete;
    Reference &operator=(const Reference &) = delete;

    void Evaluate(const Pass &P, uint32_t XBits)
    {
        const float X = FromBits(XBits);
        NaNInput_ = IsNaNBits(XBits);
        if (NaNInput_) {
            Signalling_ = (XBits & 0x00400000u) == 0u;
            return;
        }
        mpfr_set_flt(In_, X, MPFR_RNDN); // exact
        mpfr_clear_flags();
        int Ternary[2] = {0, 0};
        if (P.Count == 2) {
            // sin and cos: the return value holds both ternary values, 0 for an exact one.
            const int Both = mpfr_sin_cos(Value_[0], Value_[1], In_, MPFR_RNDZ);
            Ternary[0] = Both & 3;
            Ternary[1] = Both >> 2;
        } else {
            Ternary[0] = Functions[P.Index[0]].Exact(Value_[0], In_, MPFR_RNDZ);
        }
        Special_ = (mpfr_nanflag_p() ? FE_INVALID : 0) | (mpfr_divby0_p() ? FE_DIVBYZERO : 0);
        for (int I = 0; I < P.Count; ++I) {
            mpfr_ptr Value = Value_[I];
            NaNResult_[I] = mpfr_nan_p(Value) != 0;
            Inexact_[I] = Ternary[I] != 0;
            if (NaNResult_[I]) {
                continue;
            }
            if (Inexact_[I] && mpfr_regular_p(Value)) {
                // Round to odd: an inexact value truncated to an even last bit moves one unit
                // away from zero, to the odd neighbour; the exact value stays strictly between
                // it and its other neighbour, and no float or midpoint lies there.
                mpfr_get_z_2exp(Mantissa_, Value);
                if (mpz_even_p(Mantissa_)) {
                    if (mpfr_sgn(Value) > 0) {
                        mpfr_nextabove(Value);
                    } else {
                        mpfr_nextbelow(Value);
                    }
                }
            }
            if (Inexact_[I] && mpfr_zero_p(Value)) {
                // Below even MPFR's exponent range (exp of a large negative number): any
                // positive value below the least subnormal rounds the same, so take MPFR's
                // least one.
                mpfr_nextabove(Value);
            }
        }
    }

    // Fills Out[0..3] in the order of Modes for value I of the pass (function F), negated when
    // the input is the evaluated one's negative and F is odd. Returns the exact value's distance
    // from the nearest float or midpoint as -log2(distance / ulp), or 0 when not meaningful.
    double Fill(int I, const Function &F, uint32_t XBits, bool Negative, Expected Out[4])
    {
        if (NaNInput_) {
            for (int M = 0; M < 4; ++M) {
                Out[M] = {0, Signalling_ ? FE_INVALID : 0, true};
            }
            return 0;
        }
        if (NaNResult_[I]) {
            for (int M = 0; M < 4; ++M) {
                Out[M] = {0, Special_, true};
            }
            return 0;
        }
        mpfr_ptr Value = Value_[I];
        const bool Flip = Negative && F.Symmetry == Odd;
        if (Flip) {
            mpfr_neg(Value, Value, MPFR_RNDN); // exact
        }
        RoundAll(Value, Inexact_[I], Special_, Out);
        double H = 0;
        if ((XBits & 0x7FFFFFFFu) >= F.TrivialBelow) {
            H = Hardness(Value, Inexact_[I]);
        }
        if (Flip) {
            mpfr_neg(Value, Value, MPFR_RNDN);
        }
        return H;
    }

private:
    // Rounds to binary32 in the four modes: the exponent range is set to binary32's once for
    // the four (MPFR keeps it per thread, and each change costs a look-up), after tininess is
    // decided with the wide range.
    void RoundAll(mpfr_srcptr Value, bool Inexact, int Special, Expected Out[4])
    {
        bool TinyResult[4];
        for (int M = 0; M < 4; ++M) {
            TinyResult[M] = mpfr_regular_p(Value) && Tiny(Value, Modes[M].Mpfr);
        }
        const mpfr_exp_t Emin = mpfr_get_emin(), Emax = mpfr_get_emax();
        mpfr_set_emin(-148); // binary32: the least subnormal is 2^-149 = 0.5 2^-148
        mpfr_set_emax(128);
        for (int M = 0; M < 4; ++M) {
            Out[M] = RoundTo(Value, Modes[M].Mpfr, Inexact, Special, TinyResult[M]);
        }
        mpfr_set_emin(Emin);
        mpfr_set_emax(Emax);
    }

    Expected RoundTo(mpfr_srcptr Value, mpfr_rnd_t Rnd, bool Inexact, int Special, bool TinyResult)
    {
        Expected E;
        E.AnyNaN = false;
        mpfr_clear_flags();
        int T = mpfr_set(Rounded_, Value, Rnd);
        T = mpfr_check_range(Rounded_, T, Rnd);
        T = mpfr_subnormalize(Rounded_, T, Rnd);
        const bool Overflow = mpfr_overflow_p() != 0;
        const float Result = mpfr_get_flt(Rounded_, MPFR_RNDN); // exact
        E.Bits = ToBits(Result);
        const bool ResultInexact = Inexact || T != 0;
        int Flags = Special;
        if (ResultInexact) {
            Flags |= FE_INEXACT;
        }
        if (Overflow) {
            Flags |= FE_OVERFLOW | FE_INEXACT;
        }
        if (ResultInexact && TinyResult) {
            Flags |= FE_UNDERFLOW;
        }
        E.Flags = Flags;
        return E;
    }

    // Tiny: below 2^-126 in magnitude, before rounding, or after rounding to 24 bits with an
    // unbounded exponent range.
    bool Tiny(mpfr_srcptr Value, mpfr_rnd_t Rnd)
    {
        if (mpfr_get_exp(Value) > -125) {
            return false; // at least 2^-126
        }
        if (TinyBeforeRounding) {
            return true;
        }
        mpfr_set(Unbounded_, Value, Rnd);
        return mpfr_get_exp(Unbounded_) <= -126; // below 2^-126
    }

    double Hardness(mpfr_srcptr Value, bool Inexact)
    {
        if (!Inexact || !mpfr_regular_p(Value)) {
            return 0;
        }
        // Significant bits of the float result at this binade (subnormals have fewer).
        const long E = static_cast<long>(mpfr_get_exp(Value)) - 1; // v in [2^E, 2^(E+1))
        long Bits = 24;
        if (E < -126) {
            Bits = 24 - (-126 - E);
        }
        if (Bits <= 0 || E > 127) {
            return 0;
        }
        // The 96-bit significand; the grid of floats and midpoints keeps its top Bits + 1 bits.
        mpfr_get_z_2exp(Mantissa_, Value);
        mpz_abs(Mantissa_, Mantissa_);
        const unsigned long Below = static_cast<unsigned long>(96 - (Bits + 1));
        mpz_fdiv_r_2exp(Rest_, Mantissa_, Below);
        // distance to the nearer grid point, in units of 2^-96 of the binade
        if (mpz_tstbit(Rest_, Below - 1)) {
            mpz_ui_sub(Rest_, 0, Rest_);
            mpz_fdiv_r_2exp(Rest_, Rest_, Below);
        }
        if (mpz_sgn(Rest_) == 0) {
            return 96;
        }
        // ulp = 2^(96 - Bits) units; distance/ulp = Rest 2^-(96 - Bits)
        const double Log2Rest = static_cast<double>(mpz_sizeinbase(Rest_, 2)) - 1.0;
        return static_cast<double>(96 - Bits) - Log2Rest;
    }

    mpfr_t In_, Value_[2], Rounded_, Unbounded_;
    mpz_t Mantissa_, Rest_;
    bool NaNInput_ = false, Signalling_ = false;
    bool NaNResult_[2] = {false, false}, Inexact_[2] = {false, false};
    int Special_ = 0;
};

struct Options {
    int FunctionMask = 0; // none named: all
    bool BothSigns = false;
    int ModeMask = 15;
    uint64_t Start = 0, Count = 1ull << 32, Step = 1;
    std::vector<uint32_t> Listed;
    unsigned Threads = 0;
    int Show = 5;
    std::string HardOut;
    double HardBits = 22;
    std::vector<Variant> Variants; // each checked in turn
    bool Compare = false;          // --compare-variants
};

struct Difference {
    uint32_t X, Expected, Got;
    int ExpectedFlags, GotFlags;
};

struct Tally {
    uint64_t Checked = 0, ResultDifferences = 0, FlagDifferences = 0;
    std::vector<Difference> Shown;
};

struct Shared {
    const Options *Opt;
    Pass P;
    uint64_t RangeItems, Items;
    std::atomic<uint64_t> Next{0};
    std::chrono::steady_clock::time_point Begin;
    std::atomic<int64_t> LastReport{0}; // seconds since Begin of the last progress line
    std::mutex Lock;
    Tally Tallies[2][4];
    std::vector<std::pair<uint32_t, double>> Hard[2];
    double HardestBits[2] = {0, 0};
    uint32_t Hardest[2] = {0, 0};
};

uint32_t InputAt(const Shared &S, uint64_t Index)
{
    if (Index < S.RangeItems) {
        return static_cast<uint32_t>(S.Opt->Start + Index * S.Opt->Step);
    }
    return S.Opt->Listed[Index - S.RangeItems];
}

bool Matches(const Expected &E, uint32_t Got)
{
    if (E.AnyNaN) {
        return IsNaNBits(Got) && (Got & 0x00400000u) != 0u; // a quiet NaN
    }
    return E.Bits == Got;
}

// Per-thread results of one function of a pass.
struct Local {
    Tally Tallies[4];
    std::vector<std::pair<uint32_t, double>> Hard;
    double HardestBits = 0;
    uint32_t Hardest = 0;
};

// Checks one input of one function against its reference, in every mode asked for.
void CheckOne(const Shared &S, const Function &F, uint32_t X, const Expected E[4], double H,
              Local &L)
{
    if (H > L.HardestBits) {
        L.HardestBits = H;
        L.Hardest = X;
    }
    if (H >= S.Opt->HardBits) {
        L.Hard.emplace_back(X, H);
    }
    for (int M = 0; M < 4; ++M) {
        if ((S.Opt->ModeMask & (1 << M)) == 0) {
            continue;
        }
        StartCall(Modes[M].Fenv);
        const float Result = Called[&F - Functions](FromBits(X));
        const int Flags = EndCall();
        const uint32_t Got = ToBits(Result);
        Tally &T = L.Tallies[M];
        ++T.Checked;
        const bool SameResult = Matches(E[M], Got);
        const bool SameFlags = Flags == E[M].Flags;
        if (!SameResult) {
            ++T.ResultDifferences;
        }
        if (!SameFlags) {
            ++T.FlagDifferences;
        }
        if ((!SameResult || !SameFlags) && T.Shown.size() < static_cast<std::size_t>(S.Opt->Show)) {
            T.Shown.push_back({X, E[M].Bits, Got, E[M].Flags, Flags});
        }
    }
}

void Work(Shared &S)
{
    Reference Ref;
    const uint64_t Chunk = 1u << 14;
    Local Locals[2];
    bool Symmetric = true; // one evaluation serves both signs for every function of the pass
    for (int I = 0; I < S.P.Count; ++I) {
        Symmetric = Symmetric && Functions[S.P.Index[I]].Symmetry != NoParity;
    }
    for (;;) {
        const uint64_t Begin = S.Next.fetch_add(Chunk);
        if (Begin >= S.Items) {
            break;
        }
        const uint64_t End = Begin + Chunk < S.Items ? Begin + Chunk : S.Items;
        // A progress line on the standard error every minute, for the long sweeps.
        const int64_t Elapsed = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::steady_clock::now() - S.Begin)
                                    .count();
        int64_t Last = S.LastReport.load();
        if (Elapsed >= Last + 60 && S.LastReport.compare_exchange_strong(Last, Elapsed)) {
            std::fprintf(stderr,
                         "qvl_crcheck: %s: %" PRIu64 " of %" PRIu64 " inputs after %" PRId64 " s\n",
                         Functions[S.P.Index[0]].Name, Begin, S.Items, Elapsed);
        }
        for (uint64_t Item = Begin; Item < End; ++Item) {
            const uint32_t X = InputAt(S, Item);
            Ref.Evaluate(S.P, X);
            Expected E[4];
            for (int I = 0; I < S.P.Count; ++I) {
                const Function &F = Functions[S.P.Index[I]];
                const double H = Ref.Fill(I, F, X, false, E);
                CheckOne(S, F, X, E, H, Locals[I]);
            }
            if (!S.Opt->BothSigns) {
                continue;
            }
            const uint32_t Negated = X ^ 0x80000000u;
            if (!Symmetric) {
                Ref.Evaluate(S.P, Negated);
            }
            for (int I = 0; I < S.P.Count; ++I) {
                const Function &F = Functions[S.P.Index[I]];
                const double H = Ref.Fill(I, F, Negated, Symmetric, E);
                CheckOne(S, F, Negated, E, H, Locals[I]);
            }
        }
    }
    std::lock_guard<std::mutex> Guard(S.Lock);
    for (int I = 0; I < S.P.Count; ++I) {
        const Local &L = Locals[I];
        for (int M = 0; M < 4; ++M) {
            Tally &T = S.Tallies[I][M];
            T.Checked += L.Tallies[M].Checked;
            T.ResultDifferences += L.Tallies[M].ResultDifferences;
            T.FlagDifferences += L.Tallies[M].FlagDifferences;
            for (const Difference &D : L.Tallies[M].Shown) {
                T.Shown.push_back(D);
            }
        }
        S.Hard[I].insert(S.Hard[I].end(), L.Hard.begin(), L.Hard.end());
        if (L.HardestBits > S.HardestBits[I]) {
            S.HardestBits[I] = L.HardestBits;
            S.Hardest[I] = L.Hardest;
        }
    }
}

// --compare-variants: the baseline variant against the FMA variant, results and flags, for the
// function of the pass (sin and cos have a pass each here), in each mode asked for. Tallies[0][M]
// counts the inputs and the differences.
void CompareWork(Shared &S)
{
    const int F = S.P.Index[0];
    float (*const Left)(float) = baselineEntries[F];
    float (*const Right)(float) = fmaEntries[F];
    const uint64_t Chunk = 1u << 16;
    Tally Tallies[4];
    for (;;) {
        const uint64_t Begin = S.Next.fetch_add(Chunk);
        if (Begin >= S.Items) {
            break;
        }
        const uint64_t End = Begin + Chunk < S.Items ? Begin + Chunk : S.Items;
        for (uint64_t Item = Begin; Item < End; ++Item) {
            for (int Sign = 0; Sign < (S.Opt->BothSigns ? 2 : 1); ++Sign) {
                const uint32_t X = InputAt(S, Item) ^ (Sign != 0 ? 0x80000000u : 0u);
                for (int M = 0; M < 4; ++M) {
                    if ((S.Opt->ModeMask & (1 << M)) == 0) {
                        continue;
                    }
                    StartCall(Modes[M].Fenv);
                    const uint32_t A = ToBits(Left(FromBits(X)));
                    const int AFlags = EndCall();
                    StartCall(Modes[M].Fenv);
                    const uint32_t B = ToBits(Right(FromBits(X)));
                    const int BFlags = EndCall();
                    Tally &T = Tallies[M];
                    ++T.Checked;
                    // The two share every path a NaN takes: even a NaN's bits must agree.
                    T.ResultDifferences += A != B ? 1u : 0u;
                    T.FlagDifferences += AFlags != BFlags ? 1u : 0u;
                    if ((A != B || AFlags != BFlags) &&
                        T.Shown.size() < static_cast<std::size_t>(S.Opt->Show)) {
                        T.Shown.push_back({X, A, B, AFlags, BFlags});
                    }
                }
            }
        }
    }
    std::lock_guard<std::mutex> Guard(S.Lock);
    for (int M = 0; M < 4; ++M) {
        Tally &T = S.Tallies[0][M];
        T.Checked += Tallies[M].Checked;
        T.ResultDifferences += Tallies[M].ResultDifferences;
        T.FlagDifferences += Tallies[M].FlagDifferences;
        T.Shown.insert(T.Shown.end(), Tallies[M].Shown.begin(), Tallies[M].Shown.end());
    }
}

[[noreturn]] void Usage(const char *Message)
{
    std::fprintf(stderr, "qvl_crcheck: %s\n", Message);
    std::fprintf(stderr, "usage: qvl_crcheck [--function exp|log|atan|acos|sin|cos|tan|all]\n"
                         "                   [--mode nearest|upward|downward|towardzero|all]\n"
                         "                   [--step N] [--start HEX] [--count N] [--inputs FILE] "
                         "[--signs both]\n"
                         "                   [--threads N] [--show N] [--hard-out FILE] "
                         "[--hard-bits B]\n"
                         "                   [--variant auto|baseline|fma|each] "
                         "[--compare-variants]\n");
    std::exit(2);
}

uint64_t Number(const char *Text, int Base)
{
    char *End = nullptr;
    const unsigned long long V = std::strtoull(Text, &End, Base);
    if (End == Text || *End != '\0') {
        Usage("bad number");
    }
    return V;
}

void ReadInputs(const char *Path, std::vector<uint32_t> &Out)
{
    FILE *File = std::fopen(Path, "r");
    if (File == nullptr) {
        std::fprintf(stderr, "qvl_crcheck: cannot read %s\n", Path);
        std::exit(2);
    }
    char Line[256];
    while (std::fgets(Line, sizeof Line, File) != nullptr) {
        char *Hash = std::strchr(Line, '#');
        if (Hash != nullptr) {
            *Hash = '\0';
        }
        char *P = Line;
        while (*P == ' ' || *P == '\t') {
            ++P;
        }
        if (*P == '\0' || *P == '\n' || *P == '\r') {
            continue;
        }
        char *End = nullptr;
        const unsigned long V = std::strtoul(P, &End, 16);
        if (End == P || V > 0xFFFFFFFFul) {
            std::fprintf(stderr, "qvl_crcheck: %s: bad line %s", Path, Line);
            std::exit(2);
        }
        Out.push_back(static_cast<uint32_t>(V));
    }
    std::fclose(File);
}

unsigned DefaultThreads()
{
#if defined(__linux__)
    cpu_set_t Set;
    if (sched_getaffinity(0, sizeof Set, &Set) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&Set));
    }
#endif
    const unsigned N = std::thread::hardware_concurrency();
    return N == 0 ? 1 : N;
}

} // namespace

int main(int argc, char **argv)
{
    Options Opt;
    for (int I = 1; I < argc; ++I) {
        const std::string A = argv[I];
        auto Value = [&]() -> const char * {
            if (I + 1 >= argc) {
                Usage(("missing value after " + A).c_str());
            }
            return argv[++I];
        };
        if (A == "--function") {
            const std::string V = Value();
            int Mask = 0;
            for (int F = 0; F < FunctionCount; ++F) {
                if (V == "all" || V == Functions[F].Name) {
                    Mask |= 1 << F;
                }
            }
            if (Mask == 0) {
                Usage("unknown function");
            }
            Opt.FunctionMask |= Mask;
        } else if (A == "--mode") {
            const std::string V = Value();
            Opt.ModeMask = 0;
            for (int M = 0; M < 4; ++M) {
                if (V == "all" || V == Modes[M].Name) {
                    Opt.ModeMask |= 1 << M;
                }
            }
            if (Opt.ModeMask == 0) {
                Usage("unknown mode");
            }
        } else if (A == "--step") {
            Opt.Step = Number(Value(), 10);
            if (Opt.Step == 0) {
                Usage("--step must be at least 1");
            }
        } else if (A == "--start") {
            Opt.Start = Number(Value(), 16);
            if (Opt.Start > 0xFFFFFFFFull) {
                Usage("--start is a 32-bit pattern");
            }
        } else if (A == "--count") {
            Opt.Count = Number(Value(), 10);
        } else if (A == "--inputs") {
            ReadInputs(Value(), Opt.Listed);
        } else if (A == "--signs") {
            if (std::string(Value()) != "both") {
                Usage("--signs takes only both");
            }
            Opt.BothSigns = true;
        } else if (A == "--threads") {
            Opt.Threads = static_cast<unsigned>(Number(Value(), 10));
        } else if (A == "--show") {
            Opt.Show = static_cast<int>(Number(Value(), 10));
        } else if (A == "--hard-out") {
            Opt.HardOut = Value();
        } else if (A == "--hard-bits") {
            Opt.HardBits = static_cast<double>(Number(Value(), 10));
        } else if (A == "--variant") {
            const std::string V = Value();
            if (V == "each") {
                Opt.Variants.clear();
                if (HasVariants()) {
                    Opt.Variants.push_back(Baseline);
                    if (ProcessorHasFma()) {
                        Opt.Variants.push_back(Fma);
                    } else {
                        std::printf("qvl_crcheck: this processor has no FMA: the fma variant is "
                                    "not checked\n");
                    }
                } else {
                    Opt.Variants.push_back(Auto); // one variant: the exports
                }
            } else if (V == "auto") {
                Opt.Variants = {Auto};
            } else if (V == "baseline" || V == "fma") {
                if (!HasVariants()) {
                    Usage("this build has one variant, the exports' (--variant auto)");
                }
                if (V == "fma" && !ProcessorHasFma()) {
                    Usage("this processor has no FMA: the fma variant cannot run here");
                }
                Opt.Variants = {V == "fma" ? Fma : Baseline};
            } else {
                Usage("unknown variant");
            }
        } else if (A == "--compare-variants") {
            Opt.Compare = true;
        } else {
            Usage(("unknown option " + A).c_str());
        }
    }
    if (Opt.Start + Opt.Count > (1ull << 32)) {
        Opt.Count = (1ull << 32) - Opt.Start;
    }
    if (Opt.Threads == 0) {
        Opt.Threads = DefaultThreads();
    }
    if (Opt.FunctionMask == 0) {
        Opt.FunctionMask = (1 << FunctionCount) - 1;
    }
    if (Opt.Variants.empty()) {
        Opt.Variants = {Auto};
    }
    if (Opt.Compare && (!HasVariants() || !ProcessorHasFma())) {
        Usage("--compare-variants needs a build with both variants and a processor with FMA");
    }
    TinyBeforeRounding = TininessBeforeRounding();
    std::feclearexcept(FE_ALL_EXCEPT);

    const uint64_t RangeItems = (Opt.Count + Opt.Step - 1) / Opt.Step;
    std::printf("qvl_crcheck: %" PRIu64 " inputs from %08" PRIX64 " step %" PRIu64
                " and %zu listed%s; %u threads; tininess %s rounding\n",
                RangeItems, Opt.Start, Opt.Step, Opt.Listed.size(),
                Opt.BothSigns ? ", each with both signs" : "", Opt.Threads,
                TinyBeforeRounding ? "before" : "after");
    std::printf("%-9s %-11s %12s %12s %12s %10s\n", "function", "mode", "inputs", "results",
                "flags", "seconds");
    std::fflush(stdout);

    FILE *HardFile = nullptr;
    if (!Opt.HardOut.empty()) {
        HardFile = std::fopen(Opt.HardOut.c_str(), "w");
        if (HardFile == nullptr) {
            std::fprintf(stderr, "qvl_crcheck: cannot write %s\n", Opt.HardOut.c_str());
            return 2;
        }
    }

    // The passes: each function alone, except sin and cos, which share one when both are asked.
    std::vector<Pass> Passes;
    for (int F = 0; F < FunctionCount; ++F) {
        if ((Opt.FunctionMask & (1 << F)) == 0) {
            continue;
        }
        if (F == CosIndex && (Opt.FunctionMask & (1 << SinIndex)) != 0) {
            continue; // with sin
        }
        if (F == SinIndex && (Opt.FunctionMask & (1 << CosIndex)) != 0) {
            Passes.push_back({{SinIndex, CosIndex}, 2});
        } else {
            Passes.push_back({{F, F}, 1});
        }
    }
    std::vector<Pass> ComparePasses; // one function each
    for (int F = 0; F < FunctionCount; ++F) {
        if ((Opt.FunctionMask & (1 << F)) != 0) {
            ComparePasses.push_back({{F, F}, 1});
        }
    }

    bool Failed = false;
    for (std::size_t V = 0; V < Opt.Variants.size(); ++V) {
        const Variant Checked = Opt.Variants[V];
        for (int F = 0; F < FunctionCount; ++F) {
            Called[F] = Entry(Checked, F);
        }
        if (Opt.Compare) {
            std::printf("variant baseline against variant fma, no MPFR\n");
        } else {
            std::printf("variant %s\n", VariantNames[Checked]);
        }
        for (const Pass &P : Opt.Compare ? ComparePasses : Passes) {
            Shared S;
            S.Opt = &Opt;
            S.P = P;
            S.RangeItems = RangeItems;
            S.Items = RangeItems + Opt.Listed.size();
            const auto Begin = std::chrono::steady_clock::now();
            S.Begin = Begin;
            std::vector<std::thread> Workers;
            for (unsigned T = 0; T < Opt.Threads; ++T) {
                Workers.emplace_back(Opt.Compare ? CompareWork : Work, std::ref(S));
            }
            for (std::thread &W : Workers) {
                W.join();
            }
            const double Seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
            for (int I = 0; I < P.Count; ++I) {
                const Function &F = Functions[P.Index[I]];
                for (int M = 0; M < 4; ++M) {
                    if ((Opt.ModeMask & (1 << M)) == 0) {
                        continue;
                    }
                    const Tally &T = S.Tallies[I][M];
                    std::printf("%-9s %-11s %12" PRIu64 " %12" PRIu64 " %12" PRIu64 " %10.1f\n",
                                F.Name, Modes[M].Name, T.Checked, T.ResultDifferences,
                                T.FlagDifferences, Seconds);
                    for (std::size_t D = 0;
                         D < T.Shown.size() && D < static_cast<std::size_t>(Opt.Show); ++D) {
                        const Difference &Diff = T.Shown[D];
                        std::printf("    x %08" PRIX32 " (%a): expected %08" PRIX32
                                    " %s, got %08" PRIX32 " %s\n",
                                    Diff.X, static_cast<double>(FromBits(Diff.X)), Diff.Expected,
                                    FlagNames(Diff.ExpectedFlags).c_str(), Diff.Got,
                                    FlagNames(Diff.GotFlags).c_str());
                    }
                    if (T.ResultDifferences != 0 || T.FlagDifferences != 0) {
                        Failed = true;
                    }
                }
                if (S.HardestBits[I] > 0) {
                    std::printf("    hardest input of %s: %08" PRIX32
                                " (%a), 2^-%.1f of an ulp from "
                                "a float or midpoint\n",
                                F.Name, S.Hardest[I], static_cast<double>(FromBits(S.Hardest[I])),
                                S.HardestBits[I]);
                }
                if (HardFile != nullptr && V == 0) {
                    std::sort(S.Hard[I].begin(), S.Hard[I].end());
                    for (const auto &H : S.Hard[I]) {
                        std::fprintf(HardFile, "%08" PRIX32 " # %s, 2^-%.1f ulp\n", H.first, F.Name,
                                     H.second);
                    }
                }
            }
            std::fflush(stdout);
        }
        if (Opt.Compare) {
            break;
        }
    }
    if (HardFile != nullptr) {
        std::fclose(HardFile);
    }
    std::printf("%s\n", Failed ? "qvl_crcheck: DIFFERENCES" : "qvl_crcheck: no differences");
    return Failed ? 1 : 0;
}
