/*
 * A float's bit pattern and back, for every test program and tool, C and C++ alike.
 *
 * Results are fixed to the bit, so the tests compare and build floats as 32-bit words. memcpy
 * moves the bits as they are, a signalling NaN's and a negative zero's included, where a
 * conversion or a pass through the x87 registers could change them.
 */
#ifndef QVL_TESTS_BITS_H
#define QVL_TESTS_BITS_H

#include <stdint.h>
#include <string.h>

static inline uint32_t ToBits(float Value)
{
    uint32_t Bits;
    memcpy(&Bits, &Value, sizeof Bits);
    return Bits;
}

static inline float FromBits(uint32_t Bits)
{
    float Value;
    memcpy(&Value, &Bits, sizeof Value);
    return Value;
}

/* Whether Bits are a NaN's, quiet or signalling. */
static inline int IsNaNBits(uint32_t Bits) { return (Bits & 0x7FFFFFFFu) > 0x7F800000u; }

/* Whether a result word matches the expected one: the same bits, or, where the result comes
 * from arithmetic (not an exact copy of an argument or a constant), any NaN for a NaN, whose
 * sign and payload are the platform's. */
static inline int SameFloatBits(uint32_t Expected, uint32_t Actual, int ExactCopy)
{
    return Expected == Actual || (!ExactCopy && IsNaNBits(Expected) && IsNaNBits(Actual));
}

#endif /* QVL_TESTS_BITS_H */
