// qvl::environment_is_default() sees each change of the environment that changes results: every
// directed rounding mode, and on x86 flush-to-zero, denormals-are-zero and a rounding mode set
// in the MXCSR alone, on aarch64 FPCR's flush-to-zero. Raised exception flags are no change. Each
// case is set, checked and undone, and the default is checked again after it.
//
// With --expect-flushed the program checks that it starts in a non-default environment: it is
// also built with -ffast-math on the link line, whose start-up code turns flush-to-zero on.
#include "qvl.hpp"

#include <cfenv>
#include <cstdio>
#include <cstring>

#if defined(__SSE__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 1)
#  include <xmmintrin.h>
#  define QVL_TEST_MXCSR 1
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
#  define QVL_TEST_FPCR 1
#endif

namespace {

struct environment_change {
    const char *name;
    bool (*apply)(); // false where the platform cannot make the change
};

// Each directed mode the platform has. WebAssembly names them, and fesetround reports success,
// but the mode stays round to nearest: a mode counts as entered only when fegetround says so.
inline bool enter(int mode) { return std::fesetround(mode) == 0 && std::fegetround() == mode; }
#if defined(FE_UPWARD)
bool upward() { return enter(FE_UPWARD); }
#endif
#if defined(FE_DOWNWARD)
bool downward() { return enter(FE_DOWNWARD); }
#endif
#if defined(FE_TOWARDZERO)
bool toward_zero() { return enter(FE_TOWARDZERO); }
#endif

#if defined(QVL_TEST_MXCSR)
bool flush_to_zero()
{
    _mm_setcsr(_mm_getcsr() | 0x8000u);
    return true;
}
bool denormals_are_zero()
{
    _mm_setcsr(_mm_getcsr() | 0x0040u);
    return true;
}
bool mxcsr_upward() // set apart from the x87's, which fegetround may read alone
{
    _mm_setcsr(_mm_getcsr() | 0x4000u);
    return true;
}
#elif defined(QVL_TEST_FPCR)
bool flush_to_zero()
{
    unsigned long long fpcr;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(fpcr));
    fpcr |= 1ull << 24;
    __asm__ __volatile__("msr fpcr, %0" : : "r"(fpcr));
    return true;
}
#endif

const environment_change changes[] = {
#if defined(FE_UPWARD)
    {"rounding upward", upward},
#endif
#if defined(FE_DOWNWARD)
    {"rounding downward", downward},
#endif
#if defined(FE_TOWARDZERO)
    {"rounding toward zero", toward_zero},
#endif
#if defined(QVL_TEST_MXCSR)
    {"MXCSR flush-to-zero", flush_to_zero},
    {"MXCSR denormals-are-zero", denormals_are_zero},
    {"MXCSR rounding upward", mxcsr_upward},
#elif defined(QVL_TEST_FPCR)
    {"FPCR flush-to-zero", flush_to_zero},
#endif
    {"nothing (the default itself)", nullptr},
};

// A subnormal product, computed in the current environment: 0 once flushing is on.
float smallest_times_one()
{
    volatile float smallest = 1.40129846e-45f, one = 1.0f;
    return smallest * one;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--expect-flushed") == 0) {
        const bool flushed = smallest_times_one() == 0.0f;
        const bool detected = !qvl::environment_is_default();
        std::printf("linked with -ffast-math: subnormal results %s, environment_is_default() %s\n",
                    flushed ? "flushed" : "kept", detected ? "false" : "true");
        return flushed && detected ? 0 : 1;
    }

    int failures = 0;
    unsigned checked = 0;
    if (!qvl::environment_is_default()) {
        std::printf("the test's own start-up environment is reported as not the default\n");
        return 1;
    }
#if defined(FE_INEXACT)
    // Flags raised are not a change of the environment the library computes in.
    std::feraiseexcept(FE_INEXACT);
    if (!qvl::environment_is_default()) {
        std::printf("a raised exception flag: reported as not the default\n");
        ++failures;
    }
    std::feclearexcept(FE_INEXACT);
#endif

    for (const environment_change &change : changes) {
        std::fenv_t saved;
        std::fegetenv(&saved);
#if defined(QVL_TEST_MXCSR)
        const unsigned int saved_mxcsr = _mm_getcsr(); // fegetenv need not hold FTZ or DAZ
#endif
        if (change.apply == nullptr) {
            continue; // the list's end, which keeps it non-empty on every platform
        }
        const bool applied = change.apply();
        const bool seen = !qvl::environment_is_default();
#if defined(QVL_TEST_MXCSR)
        _mm_setcsr(saved_mxcsr);
#endif
        std::fesetenv(&saved);
        checked += applied ? 1 : 0;
        if (applied && !seen) {
            std::printf("%s: not detected\n", change.name);
            ++failures;
        }
        if (!qvl::environment_is_default()) {
            std::printf("%s: still reported after the environment was restored\n", change.name);
            return 1;
        }
    }
    std::printf("qvl::environment_is_default(): %u changes of the environment checked, %d missed\n",
                checked, failures);
    return failures == 0 ? 0 : 1;
}
