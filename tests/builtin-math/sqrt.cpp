// The built-in math's integer square root (for processors without the instruction) against this
// processor's square root instruction: the same bits and the same five IEEE flags, in the four
// rounding modes, on the hard cases and a random sample.
//
//   qvl_crmath_sqrt
//
// The hard cases, by family: special operands; exact squares, normal and subnormal; and roots
// within 2^-45 units in the last place of a double or of a midpoint between two doubles,
// from the odd squares that come closest to a multiple of a power of two (below: Hensel's
// lifting gives them). Each family across the exponent range, both parities of the exponent.
#define QVL_BUILTIN_SQRT_PORTABLE 1 // the integer square root, whatever this processor has
#define QVL_BUILTIN_FUSED 0         // the baseline alone: both variants share the square root
#define QVL_BUILTIN_AT_LOAD 0
#include "builtin-math/builtin-math.h"

#include <cfenv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int Flags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;
const struct {
    const char *Name;
    int Fenv;
} Modes[] = {{"nearest", FE_TONEAREST},
             {"upward", FE_UPWARD},
             {"downward", FE_DOWNWARD},
             {"towardzero", FE_TOWARDZERO}};

uint64_t Bits(double X)
{
    uint64_t B;
    std::memcpy(&B, &X, sizeof B);
    return B;
}

double FromBits(uint64_t B)
{
    double X;
    std::memcpy(&X, &B, sizeof X);
    return X;
}

bool IsNaN(uint64_t B) { return (B & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull; }

// The instruction: with -fno-math-errno the builtin is the instruction alone, at every level.
double Hardware(double X) { return __builtin_sqrt(X); }

// x = M 2^(2 Shift) when that is a double (M below 2^54; even when 2^53 or more).
void AddScaled(std::vector<double> &Out, uint64_t M, int Shift)
{
    if (M >= (1ull << 53) && (M & 1u) != 0u) {
        return;
    }
    const double X = std::ldexp(static_cast<double>(M), 2 * Shift);
    if (X != 0.0 && std::isfinite(X) && std::ldexp(X, -2 * Shift) == static_cast<double>(M)) {
        Out.push_back(X);
    }
}

// An odd s with s^2 = C modulo 2^K (C = 1 modulo 8, K <= 63), bit by bit.
uint64_t OddRoot(uint64_t C, int K)
{
    uint64_t S = 1u;
    for (int Bit = 3; Bit < K; ++Bit) {
        if (((S * S - C) >> Bit) & 1u) {
            S += 1ull << (Bit - 1);
        }
    }
    return S & ((1ull << K) - 1u);
}

std::vector<double> HardCases()
{
    std::vector<double> Out;
    // Special operands: zeros, infinities, NaNs (quiet, signalling, negative), negatives, the
    // ends of the subnormal and normal ranges.
    for (uint64_t B : {0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull,
                       0xFFF0000000000000ull, 0x7FF8000000000000ull, 0x7FF0000000000001ull,
                       0xFFF8000000000123ull, 0x7FF4000000000000ull, 0xBFF0000000000000ull,
                       0x8000000000000001ull, 0xFFEFFFFFFFFFFFFFull, 0x0000000000000001ull,
                       0x0000000000000002ull, 0x0000000000000003ull, 0x000FFFFFFFFFFFFFull,
                       0x0010000000000000ull, 0x0010000000000001ull, 0x7FEFFFFFFFFFFFFFull,
                       0x3FF0000000000000ull, 0x3FF0000000000001ull, 0x3FEFFFFFFFFFFFFFull,
                       0x4000000000000000ull}) {
        Out.push_back(FromBits(B));
    }
    // Exact squares q^2 2^(2j): q of up to 26.5 bits, so that q^2 has at most 53; j down to
    // the subnormal range (AddScaled keeps only the exact ones).
    for (uint64_t Q : {1ull, 3ull, 5ull, 4095ull, 67108863ull, 67108865ull, 94906265ull}) {
        for (int J = -560; J <= 480; J += 13) {
            AddScaled(Out, Q * Q, J);
        }
    }
    // N = M 2^54 and R = floor(sqrt(N)) as in the integer square root; midpoints are odd R,
    // doubles even R. An odd S with S^2 = C modulo 2^54 gives M = (S^2 - C)/2^54, whose root
    // in units of R is S - C/(2S) + ..., a hair below the midpoint S when C is small, and M + 1
    // a hair above it when C is 2^54 less a small number. With 2Q for S and 2^52 for 2^54, the
    // same near the double Q.
    for (int Kind = 0; Kind < 2; ++Kind) {
        const int K = Kind == 0 ? 54 : 52; // midpoints, then doubles
        for (uint64_t Small = 1u; Small < 8u * 24u; Small += 8u) {
            for (int Side = 0; Side < 2; ++Side) {
                const uint64_t C = Side == 0 ? Small : (1ull << K) - (Small + 6u); // = 1 mod 8
                const uint64_t S0 = OddRoot(C, K);
                const uint64_t Mask = (1ull << K) - 1u, Half = 1ull << (K - 1);
                for (uint64_t S : {S0, (0 - S0) & Mask, (S0 + Half) & Mask, (Half - S0) & Mask}) {
                    // The midpoint's S must have 54 bits; the double's Q is S + 2^52.
                    if (Kind == 0 && (S >> 53) == 0u) {
                        continue;
                    }
                    const uint64_t Root = Kind == 0 ? S : S | (1ull << 52);
                    const qvl_builtin::U128 Square = qvl_builtin::Multiply64(Root, Root);
                    const uint64_t M =
                        qvl_builtin::ShiftRight(Square, K).Lo + (Side == 0 ? 0u : 1u);
                    for (int J : {0, 1, -1, 200, -300, -511, 485}) {
                        AddScaled(Out, M, J);
                    }
                }
            }
        }
    }
    return Out;
}

// Random bit patterns: any double (negatives, NaNs and infinities among them), then positive
// subnormals.
std::vector<double> RandomSample()
{
    std::vector<double> Out;
    uint64_t State = 0x243F6A8885A308D3ull;
    const auto Next = [&State]() {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return (State >> 32) << 32 | ((State * 0x9E3779B97F4A7C15ull) >> 32);
    };
    for (int K = 0; K < (1 << 20); ++K) {
        Out.push_back(FromBits(Next()));
    }
    for (int K = 0; K < (1 << 16); ++K) {
        Out.push_back(FromBits(Next() & 0x000FFFFFFFFFFFFFull));
    }
    return Out;
}

// Compares the two square roots on every input in every mode; prints the differences.
int Compare(const char *Family, const std::vector<double> &Inputs)
{
    int Differences = 0;
    for (const auto &Mode : Modes) {
        for (double Input : Inputs) {
            // Volatile in and out: each root is computed between its flags' clearing and
            // reading, which the compiler would otherwise be free to move it across.
            volatile double X = Input;
            volatile double Want, Got;
            std::fesetround(Mode.Fenv);
            std::feclearexcept(FE_ALL_EXCEPT);
            Want = Hardware(X);
            const int WantFlags = std::fetestexcept(Flags);
            std::feclearexcept(FE_ALL_EXCEPT);
            Got = qvl_builtin::IntegerSquareRoot(X);
            const int GotFlags = std::fetestexcept(Flags);
            std::fesetround(FE_TONEAREST);
            const uint64_t W = Bits(Want), G = Bits(Got);
            // A NaN the operation makes matches any NaN.
            if ((W == G || (IsNaN(W) && IsNaN(G))) && WantFlags == GotFlags) {
                continue;
            }
            if (++Differences <= 20) {
                std::printf("sqrt %016" PRIX64 " %-10s: instruction %016" PRIX64
                            " flags %02X, integer %016" PRIX64 " flags %02X\n",
                            Bits(Input), Mode.Name, W, WantFlags, G, GotFlags);
            }
        }
    }
    std::printf("sqrt, %s: %zu inputs in 4 modes, %d differences\n", Family, Inputs.size(),
                Differences);
    return Differences;
}

} // namespace

int main()
{
    const int Differences = Compare("hard cases", HardCases()) + Compare("random", RandomSample());
    return Differences == 0 ? 0 : 1;
}
