/*
 * Replays the golden corpus against the library: dependency-free C, so that it runs wherever
 * the library runs, cross builds and emulators included.
 *
 *   qvl_conformance_replay [--platform-math] CORPUS
 *
 * Every case of every function is called with its recorded arguments and its result compared
 * bit for bit with the recorded one (a NaN made by arithmetic matches any NaN; results that are
 * copies must keep their bits). The exit status is non-zero on any library difference or a
 * malformed or incomplete corpus.
 *
 * --platform-math: the library takes sinf, cosf, tanf, acosf, atanf, expf and logf from the C
 * library (the default build, replaying the C library's corpus). The calls of them a case rests
 * on are then repeated with their recorded arguments first: when this platform's math library
 * gives another value, the case is counted as a platform-math difference and not held against
 * the library. Without it (the library's own math, replaying the corpus of the built-in math,
 * which records their correctly rounded values) nothing is exempt: every case can only differ
 * in the library, and the summary names no platform-math differences at all.
 *
 * The corpus format is described in make_corpus.cpp.
 */
#include "qvl.h"
#include "qvl_bits.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void (*invoker)(const uint32_t *in, uint32_t *out);

struct entry {
    const char *name;
    unsigned arg_words;
    unsigned result_words;
    invoker call;
    int seen;
};

/* One caller per function of qvl-functions.def: arguments unpacked from words in declared
 * order, result packed. */
#define TAKE(T, v)          \
  T v;                      \
  memcpy(&v, in, sizeof v); \
  in += sizeof v / 4
#define GIVE(R, call) \
  R r_ = call;        \
  memcpy(out, &r_, sizeof r_)
#define QVL_FUNCTION0(Family, R, Name)                       \
  static void call_##Name(const uint32_t *in, uint32_t *out) \
  {                                                          \
    (void)in;                                                \
    GIVE(R, Name());                                         \
  }
#define QVL_FUNCTION1(Family, R, Name, A, PA)                \
  static void call_##Name(const uint32_t *in, uint32_t *out) \
  {                                                          \
    TAKE(A, a);                                              \
    GIVE(R, Name(a));                                        \
  }
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB)         \
  static void call_##Name(const uint32_t *in, uint32_t *out) \
  {                                                          \
    TAKE(A, a);                                              \
    TAKE(B, b);                                              \
    GIVE(R, Name(a, b));                                     \
  }
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC)  \
  static void call_##Name(const uint32_t *in, uint32_t *out) \
  {                                                          \
    TAKE(A, a);                                              \
    TAKE(B, b);                                              \
    TAKE(C, c);                                              \
    GIVE(R, Name(a, b, c));                                  \
  }
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \
  static void call_##Name(const uint32_t *in, uint32_t *out)       \
  {                                                                \
    TAKE(A, a);                                                    \
    TAKE(B, b);                                                    \
    TAKE(C, c);                                                    \
    TAKE(D, d);                                                    \
    GIVE(R, Name(a, b, c, d));                                     \
  }
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF) \
  static void call_##Name(const uint32_t *in, uint32_t *out)                     \
  {                                                                              \
    TAKE(A, a);                                                                  \
    TAKE(B, b);                                                                  \
    TAKE(C, c);                                                                  \
    TAKE(D, d);                                                                  \
    TAKE(E, e);                                                                  \
    TAKE(F, f);                                                                  \
    GIVE(R, Name(a, b, c, d, e, f));                                             \
  }
#include "qvl-functions.def"

/* The table: each function's name, argument and result words, and caller. */
#define WORDS(T) ((unsigned)(sizeof(T) / 4))
#define ENTRY(Name, R, Words) {#Name, Words, WORDS(R), call_##Name, 0},
#define QVL_FUNCTION0(Family, R, Name) ENTRY(Name, R, 0)
#define QVL_FUNCTION1(Family, R, Name, A, PA) ENTRY(Name, R, WORDS(A))
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB) ENTRY(Name, R, WORDS(A) + WORDS(B))
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC) \
  ENTRY(Name, R, WORDS(A) + WORDS(B) + WORDS(C))
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \
  ENTRY(Name, R, WORDS(A) + WORDS(B) + WORDS(C) + WORDS(D))
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF) \
  ENTRY(Name, R, WORDS(A) + WORDS(B) + WORDS(C) + WORDS(D) + WORDS(E) + WORDS(F))

static struct entry functions[] = {
#include "qvl-functions.def"
};

#define FUNCTION_COUNT (sizeof functions / sizeof functions[0])

/* The C library math functions a case can rest on, reached through volatile pointers so that
 * each is called at run time with the recorded argument. */
static float (*volatile const math_functions[8])(float) = {0,     sinf,  cosf, tanf,
                                                           acosf, atanf, expf, logf};
static const char *const math_names[8] = {"?",     "sinf",  "cosf", "tanf",
                                          "acosf", "atanf", "expf", "logf"};
static const unsigned char *data;
static size_t data_size;
static size_t position;
static int malformed;

static uint32_t next_word(void)
{
    uint32_t w;
    if (data_size - position < 4) {
        malformed = 1;
        position = data_size;
        return 0;
    }
    w = (uint32_t)data[position] | (uint32_t)data[position + 1] << 8 |
        (uint32_t)data[position + 2] << 16 | (uint32_t)data[position + 3] << 24;
    position += 4;
    return w;
}

static void print_words(const char *label, const uint32_t *w, unsigned n)
{
    unsigned i;
    printf("  %-9s", label);
    for (i = 0; i < n; ++i) {
        printf(" %08lX", (unsigned long)w[i]);
    }
    printf("\n");
}

static int read_file(const char *path)
{
    FILE *file = fopen(path, "rb");
    unsigned char *buffer = NULL;
    size_t size = 0, capacity = 0, got;
    if (file == NULL) {
        return 0;
    }
    for (;;) {
        if (capacity - size < 65536) {
            unsigned char *grown;
            capacity = capacity * 2 + 65536;
            grown = (unsigned char *)realloc(buffer, capacity);
            if (grown == NULL) {
                free(buffer);
                fclose(file);
                return 0;
            }
            buffer = grown;
        }
        got = fread(buffer + size, 1, capacity - size, file);
        size += got;
        if (got == 0) {
            break;
        }
    }
    fclose(file);
    data = buffer;
    data_size = size;
    return 1;
}

int main(int argc, char **argv)
{
    enum { print_limit = 20 };
    unsigned long cases = 0, library_differences = 0, platform_differences = 0,
                  platform_affected = 0;
    unsigned long platform_by_function[8] = {0};
    unsigned function_count, f, i;
    int printed = 0, status = 0, platform_math = 0;
    const char *path;

    if (argc == 3 && strcmp(argv[1], "--platform-math") == 0) {
        platform_math = 1;
        path = argv[2];
    } else if (argc == 2) {
        path = argv[1];
    } else {
        fprintf(stderr, "usage: %s [--platform-math] CORPUS\n", argv[0]);
        return 2;
    }
    if (!read_file(path)) {
        printf("corpus: cannot read %s\n", path);
        return 1;
    }
    if (data_size < 12 || memcmp(data, "QVLCORP1", 8) != 0) {
        printf("corpus: %s is not a corpus file\n", path);
        return 1;
    }
    position = 8;
    function_count = next_word();

    for (f = 0; f < function_count && !malformed; ++f) {
        uint32_t name_length = next_word(), flags, arg_words, result_words, calls_per_case,
                 case_count, c;
        char name[64];
        struct entry *e = NULL;
        int exact;
        if (name_length == 0 || name_length >= sizeof name ||
            data_size - position < ((name_length + 3u) & ~3u)) {
            malformed = 1;
            break;
        }
        memcpy(name, data + position, name_length);
        name[name_length] = '\0';
        position += (name_length + 3u) & ~3u;
        flags = next_word();
        arg_words = next_word();
        result_words = next_word();
        calls_per_case = next_word();
        case_count = next_word();
        exact = (flags & 1u) != 0;

        for (i = 0; i < FUNCTION_COUNT; ++i) {
            if (strcmp(functions[i].name, name) == 0) {
                e = &functions[i];
            }
        }
        if (e == NULL || e->arg_words != arg_words || e->result_words != result_words ||
            result_words > 16 || arg_words > 40 || calls_per_case > 8) {
            printf("corpus: %s is unknown here or has another signature\n", name);
            status = 1;
            break;
        }
        e->seen = 1;

        for (c = 0; c < case_count && !malformed; ++c) {
            uint32_t in[40], expected[16], actual[16];
            int platform_differs = 0, library_differs = 0;
            for (i = 0; i < arg_words; ++i) {
                in[i] = next_word();
            }
            for (i = 0; i < result_words; ++i) {
                expected[i] = next_word();
            }
            for (i = 0; i < calls_per_case; ++i) {
                uint32_t which = next_word(), argument = next_word(), result = next_word(), here;
                if (which == 0 || which > 7) {
                    malformed = 1;
                    break;
                }
                if (!platform_math) {
                    continue;
                }
                here = ToBits(math_functions[which](FromBits(argument)));
                if (!SameFloatBits(result, here, 0)) {
                    if (!platform_differs) {
                        ++platform_by_function[which];
                    }
                    platform_differs = 1;
                }
            }
            if (malformed) {
                break;
            }
            e->call(in, actual);
            for (i = 0; i < result_words; ++i) {
                if (!SameFloatBits(expected[i], actual[i], exact)) {
                    library_differs = 1;
                }
            }
            ++cases;
            if (platform_differs) {
                ++platform_differences;
                if (library_differs) {
                    ++platform_affected;
                }
            } else if (library_differs) {
                ++library_differences;
                if (printed < print_limit) {
                    ++printed;
                    printf("LIBRARY DIFFERENCE %s, case %lu\n", name, (unsigned long)c);
                    print_words("arguments", in, arg_words);
                    print_words("expected", expected, result_words);
                    print_words("library", actual, result_words);
                }
            }
        }
    }

    if (malformed) {
        printf("corpus: %s is truncated or malformed\n", path);
        status = 1;
    }
    for (i = 0; i < FUNCTION_COUNT; ++i) {
        if (!functions[i].seen) {
            printf("corpus: no cases for %s: regenerate the corpora (HACKING.md)\n",
                   functions[i].name);
            status = 1;
        }
    }
    printf("corpus: %lu cases, %lu library differences", cases, library_differences);
    if (platform_math) {
        printf(", %lu platform-math differences", platform_differences);
    }
    if (platform_differences != 0) {
        printf(" (%lu of them changed a result; by function:", platform_affected);
        for (i = 1; i < 8; ++i) {
            if (platform_by_function[i] != 0) {
                printf(" %s %lu", math_names[i], platform_by_function[i]);
            }
        }
        printf(")");
    }
    printf("\n");
    free((void *)data);
    if (library_differences != 0) {
        status = 1;
    }
    return status;
}
