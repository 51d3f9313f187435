// 128-bit integers, two 64-bit words; two's complement where a value can be negative. Portable code
// on purpose: only the rare accurate paths use them. Part of the built-in math, which
// builtin-math/builtin-math.h includes once and in order into the library's single translation
// unit: no include guard, and nothing here is installed.

namespace qvl_builtin {
namespace {

struct U128 {
    uint64_t Hi, Lo;
};

inline U128 Make(uint64_t Hi, uint64_t Lo)
{
    U128 R;
    R.Hi = Hi;
    R.Lo = Lo;
    return R;
}

inline U128 Add(U128 A, U128 B)
{
    const uint64_t Lo = A.Lo + B.Lo;
    return Make(A.Hi + B.Hi + (Lo < A.Lo ? 1u : 0u), Lo);
}

inline U128 Sub(U128 A, U128 B) { return Make(A.Hi - B.Hi - (A.Lo < B.Lo ? 1u : 0u), A.Lo - B.Lo); }

inline U128 Negate(U128 A) { return Sub(Make(0, 0), A); }

inline bool IsNegative(U128 A) { return (A.Hi >> 63) != 0u; }

inline bool Less(U128 A, U128 B) { return A.Hi < B.Hi || (A.Hi == B.Hi && A.Lo < B.Lo); }

inline U128 ShiftLeft(U128 A, int N) // 0 <= N < 128
{
    if (N == 0) {
        return A;
    }
    if (N >= 64) {
        return Make(A.Lo << (N - 64), 0);
    }
    return Make((A.Hi << N) | (A.Lo >> (64 - N)), A.Lo << N);
}

inline U128 ShiftRightSigned(U128 A, int N) // 0 < N < 64, rounds toward minus infinity
{
    const uint64_t Fill = IsNegative(A) ? ~(~0ull >> N) : 0u;
    return Make((A.Hi >> N) | Fill, (A.Lo >> N) | (A.Hi << (64 - N)));
}

// A right shift by any count (zero beyond 127).
inline U128 ShiftRight(U128 A, int N)
{
    if (N >= 128) {
        return Make(0, 0);
    }
    if (N >= 64) {
        return Make(0, A.Hi >> (N - 64));
    }
    if (N == 0) {
        return A;
    }
    return Make(A.Hi >> N, (A.Lo >> N) | (A.Hi << (64 - N)));
}

// The full product of two 64-bit words.
inline U128 Multiply64(uint64_t A, uint64_t B)
{
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Wide; // GCC and Clang on 64-bit targets
    const Wide P = static_cast<Wide>(A) * B;
    return Make(static_cast<uint64_t>(P >> 64), static_cast<uint64_t>(P));
#else
    const uint64_t A0 = A & 0xFFFFFFFFu, A1 = A >> 32, B0 = B & 0xFFFFFFFFu, B1 = B >> 32;
    const uint64_t P00 = A0 * B0, P01 = A0 * B1, P10 = A1 * B0, P11 = A1 * B1;
    const uint64_t Middle = (P00 >> 32) + (P01 & 0xFFFFFFFFu) + (P10 & 0xFFFFFFFFu);
    return Make(P11 + (P01 >> 32) + (P10 >> 32) + (Middle >> 32),
                (Middle << 32) | (P00 & 0xFFFFFFFFu));
#endif
}

// floor(A B / 2^128) of two unsigned 128-bit values.
inline U128 MultiplyHigh(U128 A, U128 B)
{
    const U128 P11 = Multiply64(A.Hi, B.Hi), P10 = Multiply64(A.Hi, B.Lo);
    const U128 P01 = Multiply64(A.Lo, B.Hi), P00 = Multiply64(A.Lo, B.Lo);
    uint64_t Carry = 0;
    uint64_t Middle = P00.Hi + P10.Lo;
    Carry += Middle < P10.Lo ? 1u : 0u;
    Middle += P01.Lo;
    Carry += Middle < P01.Lo ? 1u : 0u;
    U128 R = Add(P11, Make(0, P10.Hi));
    R = Add(R, Make(0, P01.Hi));
    return Add(R, Make(0, Carry));
}

// floor(A B / 2^128) of two signed (two's complement) values: the unsigned high word less each
// operand where the other one is negative.
inline U128 MultiplyHighSigned(U128 A, U128 B)
{
    U128 R = MultiplyHigh(A, B);
    if (IsNegative(A)) {
        R = Sub(R, B);
    }
    if (IsNegative(B)) {
        R = Sub(R, A);
    }
    return R;
}

// A times a small unsigned integer, modulo 2^128.
inline U128 MultiplySmall(U128 A, uint64_t K)
{
    U128 R = Multiply64(A.Lo, K);
    R.Hi += A.Hi * K;
    return R;
}

inline int LeadingZeros(U128 A) // A != 0
{
    int N = 0;
    uint64_t Word = A.Hi;
    if (Word == 0u) {
        N = 64;
        Word = A.Lo;
    }
    while ((Word >> 63) == 0u) {
        Word <<= 1;
        ++N;
    }
    return N;
}

} // namespace
} // namespace qvl_builtin
