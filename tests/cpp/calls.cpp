// Every C++ form in qvl.hpp is exactly one call of its own QVL_ function, with the arguments
// passed on unchanged in the C function's order, and its result handed back unchanged: the
// header computes nothing itself.
//
// This program is not linked to the library. It defines the 84 QVL_ functions itself, each of
// which logs its name and the bits of its arguments and returns a result whose bits it chose
// (negative zeros, NaNs with payloads, subnormals among them), then evaluates every form of
// every function (forms.h) on arguments of distinct bits and compares the log with what one
// call per form must leave. Built with the replay's -O3 -march=native -ffast-math.
//
// Unary minus, the one operator that calls nothing, is checked here too: no call, and every
// word's sign bit flipped, NaNs (signalling ones and their payloads) and zeros included.
#include "forms.h"

#include <stdio.h>

#include <type_traits>

namespace {

struct call {
    const char *name;
    unsigned argument_words;
    uint32_t arguments[max_argument_words];
    uint32_t result[max_result_words];
};

enum { max_calls = 8 };
call calls[max_calls];
unsigned call_count = 0;

// Result words that any arithmetic on them would change.
const uint32_t patterns[] = {0x80000000u, 0x7FC01234u, 0x00000001u, 0xFF812345u,
                             0x3F800001u, 0x807FFFFFu, 0x7F7FFFFFu, 0xC0490FDBu};

call &begin(const char *name)
{
    call &c = calls[call_count < max_calls ? call_count : max_calls - 1];
    ++call_count;
    c.name = name;
    c.argument_words = 0;
    return c;
}

template <class T> void log_argument(call &c, const T &v)
{
    memcpy(c.arguments + c.argument_words, &v, sizeof v);
    c.argument_words += sizeof v / 4;
}

template <class R> R give(call &c)
{
    R r;
    if (std::is_same<R, QvlBool>::value) {
        // A truth value is 0 or 1; alternate, so that each form shows it is not inverted.
        c.result[0] = call_count % 2;
    } else {
        for (unsigned i = 0; i < sizeof r / 4; ++i) {
            c.result[i] = patterns[(call_count + i) % (sizeof patterns / sizeof patterns[0])];
        }
    }
    memcpy(&r, c.result, sizeof r);
    return r;
}

// Words whose negation a floating-point negation under -ffast-math may get wrong: zeros of both
// signs, NaNs quiet and signalling with payloads, subnormals, infinities. Volatile, so that the
// compiler cannot fold the negations away from the operator's own code.
volatile uint32_t negation_words[16] = {0x00000000u, 0x80000000u, 0x7FC0ABCDu, 0xFFC00001u,
                                        0x7F800001u, 0xFFA00000u, 0x00000001u, 0x807FFFFFu,
                                        0x7F800000u, 0xFF800000u, 0x3F800000u, 0xC0490FDBu,
                                        0x7F7FFFFFu, 0x00800000u, 0x7FFFFFFFu, 0xBF800001u};

template <class R> int check_negation(const char *name)
{
    uint32_t words[sizeof(R) / 4];
    for (unsigned i = 0; i < sizeof(R) / 4; ++i) {
        words[i] = negation_words[i];
    }
    R value;
    memcpy(&value, words, sizeof value);
    call_count = 0;
    const R negated = -value;
    uint32_t out[sizeof(R) / 4];
    memcpy(out, &negated, sizeof out);
    int wrong = call_count == 0 ? 0 : 1;
    for (unsigned i = 0; i < sizeof(R) / 4; ++i) {
        wrong += out[i] == (words[i] ^ 0x80000000u) ? 0 : 1;
    }
    if (wrong != 0) {
        printf("-%s: %u calls made; words not sign-flipped:", name, call_count);
        for (unsigned i = 0; i < sizeof(R) / 4; ++i) {
            if (out[i] != (words[i] ^ 0x80000000u)) {
                printf(" %08X gave %08X", words[i], out[i]);
            }
        }
        printf("\n");
    }
    return wrong == 0 ? 0 : 1;
}

} // namespace

// The stand-ins for the library's functions.
#define QVL_FUNCTION0(Family, R, Name) \
  extern "C" R Name(void)              \
  {                                    \
    call &c = begin(#Name);            \
    return give<R>(c);                 \
  }
#define QVL_FUNCTION1(Family, R, Name, A, PA) \
  extern "C" R Name(A a)                      \
  {                                           \
    call &c = begin(#Name);                   \
    log_argument(c, a);                       \
    return give<R>(c);                        \
  }
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB) \
  extern "C" R Name(A a, B b)                        \
  {                                                  \
    call &c = begin(#Name);                          \
    log_argument(c, a);                              \
    log_argument(c, b);                              \
    return give<R>(c);                               \
  }
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC) \
  extern "C" R Name(A a, B b, C c3)                         \
  {                                                         \
    call &c = begin(#Name);                                 \
    log_argument(c, a);                                     \
    log_argument(c, b);                                     \
    log_argument(c, c3);                                    \
    return give<R>(c);                                      \
  }
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \
  extern "C" R Name(A a, B b, C c3, D d)                           \
  {                                                                \
    call &c = begin(#Name);                                        \
    log_argument(c, a);                                            \
    log_argument(c, b);                                            \
    log_argument(c, c3);                                           \
    log_argument(c, d);                                            \
    return give<R>(c);                                             \
  }
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF) \
  extern "C" R Name(A a, B b, C c3, D d, E e, F f)                               \
  {                                                                              \
    call &c = begin(#Name);                                                      \
    log_argument(c, a);                                                          \
    log_argument(c, b);                                                          \
    log_argument(c, c3);                                                         \
    log_argument(c, d);                                                          \
    log_argument(c, e);                                                          \
    log_argument(c, f);                                                          \
    return give<R>(c);                                                           \
  }
#include "qvl-functions.def"

int main()
{
    // Distinct argument words, so that a swapped or dropped argument shows; small integers
    // among them, as some parameters are int32_t.
    uint32_t in[max_argument_words];
    for (unsigned i = 0; i < max_argument_words; ++i) {
        in[i] = 0x3F000000u + 0x00010203u * (i + 1);
    }
    in[1] = 0x80000000u; // -0
    in[2] = 0x7FC0ABCDu; // a NaN with a payload

    int failures = 0;
    unsigned forms_checked = 0;
    for (int f = 0; f < cpp_function_count; ++f) {
        const cpp_function &function = cpp_functions[f];
        uint32_t out[max_forms * max_result_words];
        call_count = 0;
        const unsigned forms = function.forms(in, out);
        forms_checked += forms;
        if (call_count != forms) {
            printf("%s: %u C++ forms made %u calls\n", function.name, forms, call_count);
            ++failures;
            continue;
        }
        for (unsigned k = 0; k < forms; ++k) {
            const call &c = calls[k];
            if (strcmp(c.name, function.name) != 0) {
                printf("%s: C++ form %u called %s\n", function.name, k + 1, c.name);
                ++failures;
            } else if (c.argument_words != function.argument_words ||
                       memcmp(c.arguments, in, 4 * c.argument_words) != 0) {
                printf("%s: C++ form %u passed other arguments\n", function.name, k + 1);
                ++failures;
            } else if (memcmp(out + k * function.result_words, c.result,
                              4 * function.result_words) != 0) {
                printf("%s: C++ form %u changed the result\n", function.name, k + 1);
                ++failures;
            }
        }
    }
    printf("qvl.hpp: %u C++ forms of %d functions checked, %d wrong\n", forms_checked,
           static_cast<int>(cpp_function_count), failures);

    const int negation_failures =
        check_negation<qvl::Vec2>("Vec2") + check_negation<qvl::Vec3>("Vec3") +
        check_negation<qvl::Vec4>("Vec4") + check_negation<qvl::Quaternion>("Quaternion") +
        check_negation<qvl::Mat4>("Mat4");
    printf("qvl.hpp: unary minus of 5 records checked, %d wrong\n", negation_failures);
    failures += negation_failures;
    return failures == 0 ? 0 : 1;
}
