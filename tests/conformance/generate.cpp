#include "generate.h"

#include <cmath>
#include <cstring>

namespace qvlconf {

namespace {

// Values where IEEE arithmetic has its special cases and its boundaries. NaNs are quiet, with
// both signs and a payload: a signalling NaN can be quieted merely by passing through the
// floating-point registers of some calling conventions, which says nothing about the library.
const uint32_t SpecialBits[] = {
    0x00000000u, 0x80000000u,                           // +0, -0
    0x7F800000u, 0xFF800000u,                           // +inf, -inf
    0x7FC00000u, 0xFFC00000u, 0x7FC12345u,              // quiet NaNs
    0x00000001u, 0x80000001u,                           // smallest subnormal
    0x007FFFFFu, 0x807FFFFFu,                           // largest subnormal
    0x00800000u, 0x80800000u,                           // FLT_MIN
    0x7F7FFFFFu, 0xFF7FFFFFu,                           // FLT_MAX
    0x3F800000u, 0xBF800000u,                           // +-1
    0x3F7FFFFFu, 0x3F800001u, 0xBF7FFFFFu, 0xBF800001u, // 1 -+ 1 ulp
    0x40000000u, 0xC0000000u, 0x3F000000u, 0xBF000000u, // +-2, +-0.5
    0x4CBEBC20u, 0xCCBEBC20u,                           // +-1e8
    0x322BCC77u,                                        // 1e-8
    0x40400000u, 0x40E00000u, 0x3DCCCCCDu,              // 3, 7, 0.1
    0x40490FDBu, 0x3FC90FDBu, 0xC0490FDBu,              // pi, pi/2, -pi (as floats)
    0x42B40000u, 0x43340000u, 0x43B40000u, 0x42340000u, // 90, 180, 360, 45 (degrees)
    0x60AD78ECu, 0x1E3CE508u, 0x0DA24260u,              // 1e20, 1e-20, 1e-30
    0x1A000000u, 0x19FFFFFFu,                           // 2^-75: squares underflow below it
    0x5F800000u, 0x5F7FFFFFu, 0xDF800000u,              // 2^64: squares overflow from it
    0x4B800000u, 0x4B800001u,                           // 2^24, 2^24 + 2
    0x7E967699u,                                        // 1e38
};

const uint32_t CancellationBits[] = {
    0x4CBEBC20u, 0xCCBEBC20u, // +-1e8
    0x3F800000u, 0xBF800000u, // +-1
    0x4BE4E1C0u, 0xCBE4E1C0u, // +-3e7
    0x4B800000u, 0xCB800000u, // +-2^24
    0x5A0E1BCAu, 0xDA0E1BCAu, // +-1e16
    0x322BCC77u, 0x3F000000u, // 1e-8, 0.5
    0x00000000u, 0x80000000u,
};

// Arguments near multiples of pi where x86-64 glibc's sinf and cosf have been seen to give
// different last bits on their FMA and non-FMA paths: with these in the corpus, a replay with the
// non-FMA paths forced shows how a platform-math difference is told apart from a library fault.
const uint32_t MathHardBits[] = {0xC2CF5854u, 0xC2A97360u, 0xC2870E40u, 0xC18A3ADCu};

const int32_t SpecialIntegers[] = {
    0,
    1,
    -1,
    2,
    -2,
    3,
    -3,
    16777216,
    -16777216,
    16777217,
    16777218,
    16777219,
    -16777217,
    -16777218,
    -16777219,
    16777215,
    16777214,
    16777213,
    -16777215,
    -16777214,
    -16777213,
    16777221,
    33554433,
    -33554435,
    2147483647,
    -2147483647 - 1,
    2147483646,
    -2147483647,
    2147483647 - 64,
    2147483647 - 63,
    1073741825,
};

template <class T, std::size_t N> constexpr uint32_t CountOf(const T (&)[N])
{
    return static_cast<uint32_t>(N);
}

} // namespace

float CaseGenerator::FromPalette(Palette P)
{
    Rng &R = Random;
    const float Sign = R.OneIn(2) ? -1.0f : 1.0f;
    switch (P) {
    case Specials: return FromBits(SpecialBits[R.Below(CountOf(SpecialBits))]);
    case Moderate: {
        // Sign, exponent 2^-6..2^6, 23 random mantissa bits.
        uint32_t Exponent = 127u - 6u + R.Below(13);
        return FromBits((R.OneIn(2) ? 0x80000000u : 0u) | (Exponent << 23) |
                        (R.Bits32() & 0x007FFFFFu));
    }
    case FullRange: {
        uint32_t Bits = R.Bits32();
        if ((Bits & 0x7F800000u) == 0x7F800000u) { // no inf or NaN here: re-draw the exponent
            Bits = (Bits & 0x807FFFFFu) | (R.Below(255) << 23);
        }
        return FromBits(Bits);
    }
    case Extremes: {
        static const int Centres[] = {0, 1, 127 - 75, 127 - 64, 127 + 63, 127 + 64, 252};
        int Exponent = Centres[R.Below(CountOf(Centres))] + static_cast<int>(R.Below(7)) - 3;
        if (Exponent < 0) {
            Exponent = 0;
        }
        if (Exponent > 254) {
            Exponent = 254;
        }
        return FromBits((R.OneIn(2) ? 0x80000000u : 0u) | (static_cast<uint32_t>(Exponent) << 23) |
                        (R.Bits32() & 0x007FFFFFu));
    }
    case Simple: {
        switch (R.Below(4)) {
        case 0: return R.OneIn(2) ? 0.0f : -0.0f;
        case 1: return Sign;
        case 2: return static_cast<float>(static_cast<int>(R.Below(21)) - 10);
        default: return static_cast<float>(static_cast<int>(R.Below(41)) - 20) * 0.25f;
        }
    }
    case Angles: {
        switch (R.Below(7)) {
        case 6: return FromBits(MathHardBits[R.Below(CountOf(MathHardBits))]);
        case 0: return static_cast<float>(static_cast<int>(R.Below(1441)) - 720); // whole degrees
        case 1:
            return static_cast<float>(static_cast<int>(R.Below(49)) - 24) *
                   15.0f;                                                  // multiples of 15 deg
        case 2: return static_cast<float>((R.Unit() * 2.0 - 1.0) * 360.0); // degrees
        case 3: return static_cast<float>((R.Unit() * 2.0 - 1.0) * 6.283185307179586); // radians
        case 4:
            return static_cast<float>((static_cast<int>(R.Below(49)) - 24) *
                                      0.2617993877991494);                  // k pi/12
        default: return static_cast<float>((R.Unit() * 2.0 - 1.0) * 1.0e5); // far out
        }
    }
    case UnitInterval: {
        switch (R.Below(5)) {
        case 0: return static_cast<float>(R.Unit() * 2.0 - 1.0);
        case 1: return static_cast<float>(R.Unit());              // a Time in [0, 1)
        case 2: return FromBits(0x3F800000u - R.Below(8)) * Sign; // just inside +-1
        case 3: return FromBits(0x3F800000u + R.Below(4)) * Sign; // at or just past +-1
        default: return static_cast<float>(static_cast<int>(R.Below(9)) - 4) * 0.25f; // quarters
        }
    }
    case Cancellation: return FromBits(CancellationBits[R.Below(CountOf(CancellationBits))]);
    case PaletteCount: break;
    }
    return 0.0f;
}

float CaseGenerator::Scalar()
{
    if (SpecialOneIn != 0 && Random.OneIn(SpecialOneIn)) {
        return FromPalette(Specials);
    }
    return FromPalette(CasePalette);
}

int32_t CaseGenerator::Integer()
{
    switch (Random.Below(10)) {
    case 0:
    case 1:
    case 2:
    case 3: return SpecialIntegers[Random.Below(CountOf(SpecialIntegers))];
    case 4:
    case 5:
    case 6: return static_cast<int32_t>(Random.Below(81)) - 40;
    default: return static_cast<int32_t>(Random.Bits32());
    }
}

// A vector or quaternion: a unit one (a direction rounded to float), one along an axis, or
// components from the case's palette.
void CaseGenerator::Vector(uint32_t *Out, int N, bool IsQuaternion)
{
    const uint32_t Choice = Random.Below(20);
    if (Choice == 19u) {
        const int Axis = static_cast<int>(Random.Below(static_cast<uint32_t>(N)));
        for (int I = 0; I < N; ++I) {
            Out[I] = Random.OneIn(2) ? 0x80000000u : 0u;
        }
        Out[Axis] = Random.OneIn(2) ? 0xBF800000u : 0x3F800000u;
        return;
    }
    if (Choice < (IsQuaternion ? 9u : 4u)) {
        double V[4];
        double Norm2;
        do {
            Norm2 = 0.0;
            for (int I = 0; I < N; ++I) {
                V[I] = Random.Unit() * 2.0 - 1.0;
                Norm2 += V[I] * V[I];
            }
        } while (Norm2 < 1e-6 || Norm2 > 1.0);
        const double Norm = std::sqrt(Norm2);
        for (int I = 0; I < N; ++I) {
            Out[I] = ToBits(static_cast<float>(V[I] / Norm));
        }
        return;
    }
    for (int I = 0; I < N; ++I) {
        Out[I] = ToBits(Scalar());
    }
}

// A matrix: a rotation-scale-translation transform, a diagonal one, or elements from the palette.
void CaseGenerator::Matrix(uint32_t *Out)
{
    float M[4][4];
    const uint32_t Choice = Random.Below(10);
    if (Choice < 2u) {
        uint32_t QBits[4];
        Vector(QBits, 4, true);
        double Q[4];
        for (int I = 0; I < 4; ++I) {
            Q[I] = FromBits(QBits[I]);
        }
        const double X = Q[0], Y = Q[1], Z = Q[2], W = Q[3];
        const double S = Random.OneIn(2) ? 1.0 : 0.5 + 1.5 * Random.Unit();
        const double Rot[3][3] = {
            {1 - 2 * (Y * Y + Z * Z), 2 * (X * Y + W * Z), 2 * (X * Z - W * Y)},
            {2 * (X * Y - W * Z), 1 - 2 * (X * X + Z * Z), 2 * (Y * Z + W * X)},
            {2 * (X * Z + W * Y), 2 * (Y * Z - W * X), 1 - 2 * (X * X + Y * Y)},
        };
        for (int C = 0; C < 3; ++C) {
            for (int R = 0; R < 3; ++R) {
                M[C][R] = static_cast<float>(Rot[C][R] * S);
            }
            M[C][3] = 0.0f;
        }
        for (int R = 0; R < 3; ++R) {
            M[3][R] = FromPalette(Random.OneIn(2) ? Moderate : Simple);
        }
        M[3][3] = 1.0f;
    } else if (Choice == 2u) {
        for (int C = 0; C < 4; ++C) {
            for (int R = 0; R < 4; ++R) {
                M[C][R] = Random.OneIn(4) ? -0.0f : 0.0f;
            }
            M[C][C] = Random.OneIn(2) ? 1.0f : Scalar();
        }
    } else {
        for (int C = 0; C < 4; ++C) {
            for (int R = 0; R < 4; ++R) {
                M[C][R] = Scalar();
            }
        }
    }
    std::memcpy(Out, M, sizeof M);
}

// An argument made from an earlier one of the same kind: equal, a few ulps away, negated, with
// zero signs flipped, with one component replaced, or scaled (parallel vectors). This is where
// the equality tests see equal operands, the interpolations nearly equal ones, the look-at
// builder an eye on its centre and a subtraction its cancellation.
void CaseGenerator::Derive(uint32_t *Out, const uint32_t *From, int N)
{
    std::memcpy(Out, From, sizeof(uint32_t) * static_cast<std::size_t>(N));
    switch (Random.Below(6)) {
    case 0: break;
    case 1:
        for (int I = 0; I < N; ++I) {
            // A step in the magnitude's bit pattern, staying among the finite values.
            const uint32_t Step = 1u + Random.Below(3);
            const uint32_t Magnitude = Out[I] & 0x7FFFFFFFu;
            if (Magnitude >= 0x7F800000u) {
                continue;
            }
            const uint32_t Moved = Random.OneIn(2) ? Magnitude + Step : Magnitude - Step;
            if (Moved < 0x7F800000u) {
                Out[I] = (Out[I] & 0x80000000u) | Moved;
            }
        }
        break;
    case 2:
        for (int I = 0; I < N; ++I) {
            Out[I] ^= 0x80000000u;
        }
        break;
    case 3:
        for (int I = 0; I < N; ++I) {
            if ((Out[I] & 0x7FFFFFFFu) == 0u || Random.OneIn(N)) {
                Out[I] ^= 0x80000000u;
            }
        }
        break;
    case 4: Out[Random.Below(static_cast<uint32_t>(N))] = ToBits(Scalar()); break;
    default: {
        const float Factor = Random.OneIn(2) ? FromPalette(Simple) : Scalar();
        for (int I = 0; I < N; ++I) {
            Out[I] = ToBits(FromBits(Out[I]) * Factor);
        }
        break;
    }
    }
}

void CaseGenerator::Generate(const std::vector<Kind> &Args, uint32_t *Words)
{
    CasePalette = static_cast<Palette>(Random.Below(PaletteCount));
    static const uint32_t SpecialRates[] = {0, 0, 32, 4};
    SpecialOneIn = SpecialRates[Random.Below(4)];

    uint32_t *Start[8];
    for (std::size_t A = 0; A < Args.size(); ++A) {
        const Kind K = Args[A];
        const int N = qvlconf::Words(K);
        uint32_t *Out = Words;
        Start[A] = Out;
        Words += N;

        // Derive from the latest earlier argument of the same kind, now and then.
        const uint32_t *Earlier = nullptr;
        for (std::size_t B = 0; B < A; ++B) {
            if (Args[B] == K) {
                Earlier = Start[B];
            }
        }
        if (Earlier != nullptr && K != Kind::Int && Random.OneIn(3)) {
            Derive(Out, Earlier, N);
            continue;
        }

        switch (K) {
        case Kind::Float: Out[0] = ToBits(Scalar()); break;
        case Kind::Int: Out[0] = static_cast<uint32_t>(Integer()); break;
        case Kind::Vec2: Vector(Out, 2, false); break;
        case Kind::Vec3: Vector(Out, 3, false); break;
        case Kind::Vec4: Vector(Out, 4, false); break;
        case Kind::Quaternion: Vector(Out, 4, true); break;
        case Kind::Mat4: Matrix(Out); break;
        }
    }
}

} // namespace qvlconf
