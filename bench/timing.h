// What the benchmark drivers share: the clock they read around a pass and the escape that
// keeps a pass's results alive.
#ifndef QVL_BENCH_TIMING_H
#define QVL_BENCH_TIMING_H

#include <chrono>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#  include <x86intrin.h>
#endif

namespace bench {

// The time-stamp counter where there is one (reference cycles at a constant rate), else
// nanoseconds.
inline uint64_t Clock()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
#endif
}

// Makes the compiler assume the pointed-to memory is read, so that no pass is optimised away.
inline void Escape(void *P)
{
#if defined(__GNUC__)
    asm volatile("" : : "r"(P) : "memory");
#else
    (void)P;
#endif
}

} // namespace bench

#endif
