// Input generation for the conformance tests: a small fixed PRNG (splitmix64, the same sequence
// on every platform and standard library) and generators rich in the values where rounding,
// overflow, underflow and the special cases of IEEE arithmetic show.
#ifndef QVL_CONFORMANCE_GENERATE_H
#define QVL_CONFORMANCE_GENERATE_H

#include "catalogue.h"

#include <cstdint>
#include <vector>

namespace qvlconf {

class Rng {
public:
    explicit Rng(uint64_t Seed) : State(Seed) {}
    uint64_t Next()
    {
        uint64_t Z = (State += 0x9E3779B97F4A7C15ull);
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
        return Z ^ (Z >> 31);
    }
    uint32_t Bits32() { return static_cast<uint32_t>(Next() >> 32); }
    // Uniform in [0, N).
    uint32_t Below(uint32_t N)
    {
        return static_cast<uint32_t>((static_cast<uint64_t>(Bits32()) * N) >> 32);
    }
    // Uniform in [0, 1), 53 bits.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    bool OneIn(uint32_t N) { return Below(N) == 0; }

private:
    uint64_t State;
};

// Generates the argument words of one case after another for a given signature. Inputs are
// built from bit patterns, integers and double arithmetic that is exact or correctly rounded
// (no math library calls), so a seed gives the same cases everywhere.
class CaseGenerator {
public:
    explicit CaseGenerator(uint64_t Seed) : Random(Seed) {}
    void Generate(const std::vector<Kind> &Args, uint32_t *Words);

private:
    enum Palette {
        Specials,
        Moderate,
        FullRange,
        Extremes,
        Simple,
        Angles,
        UnitInterval,
        Cancellation,
        PaletteCount
    };

    float Scalar();
    float FromPalette(Palette P);
    int32_t Integer();
    void Vector(uint32_t *Out, int N, bool IsQuaternion);
    void Matrix(uint32_t *Out);
    void Derive(uint32_t *Out, const uint32_t *From, int N);

    Rng Random;
    Palette CasePalette = Moderate;
    uint32_t SpecialOneIn = 0; // 0: no specials mixed into other palettes
};

} // namespace qvlconf

#endif // QVL_CONFORMANCE_GENERATE_H
