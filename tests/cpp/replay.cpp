// Replays the golden corpus through qvl.hpp: every case of every function through each of its
// C++ forms (forms.h), the results compared bit for bit with the recorded ones as
// tests/conformance/replay.c compares them (a NaN made by arithmetic matches any NaN; results
// that are copies keep their bits), and cases whose platform math calls give other values here
// counted apart (platform_math.c calls those functions, built with the project's exact flags).
//
//   qvl_cpp_replay [--platform-math] CORPUS
//
// --platform-math: the library takes the seven math functions from the C library, and a case
// whose recorded calls of them give other values here is left out, as in
// tests/conformance/replay.c; without it (the library's own math) no case is left out.
//
// It is built with -O3 -march=native -ffast-math: the header must hand the caller's compiler
// nothing to contract, reorder or drop, so even then there are no differences. Nothing here
// computes in floating point; the checks compare words.
#include "forms.h"
#include "platform_math.h"
#include "qvl_bits.h"

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> data;
size_t position = 0;
bool malformed = false;

uint32_t next_word()
{
    if (data.size() - position < 4) {
        malformed = true;
        position = data.size();
        return 0;
    }
    const uint32_t w = static_cast<uint32_t>(data[position]) |
                       static_cast<uint32_t>(data[position + 1]) << 8 |
                       static_cast<uint32_t>(data[position + 2]) << 16 |
                       static_cast<uint32_t>(data[position + 3]) << 24;
    position += 4;
    return w;
}

void print_words(const char *label, const uint32_t *w, unsigned n)
{
    printf("  %-9s", label);
    for (unsigned i = 0; i < n; ++i) {
        printf(" %08lX", static_cast<unsigned long>(w[i]));
    }
    printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    const bool platform_math = argc == 3 && strcmp(argv[1], "--platform-math") == 0;
    const char *path = argc == 2 ? argv[1] : platform_math ? argv[2] : nullptr;
    if (path == nullptr) {
        fprintf(stderr, "usage: %s [--platform-math] CORPUS\n", argv[0]);
        return 2;
    }
    std::ifstream file(path, std::ios::binary);
    if (file) {
        data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (data.size() < 12 || memcmp(data.data(), "QVLCORP1", 8) != 0) {
        printf("corpus: cannot read %s as a corpus file\n", path);
        return 1;
    }
    position = 8;
    const uint32_t function_count = next_word();

    unsigned long cases = 0, evaluations = 0, differences = 0, platform_differences = 0;
    bool seen[cpp_function_count] = {};
    int printed = 0, status = 0;
    for (uint32_t f = 0; f < function_count && !malformed; ++f) {
        const uint32_t name_length = next_word();
        const size_t padded = (name_length + 3u) & ~size_t(3);
        if (name_length == 0 || name_length >= 64 || data.size() - position < padded) {
            malformed = true;
            break;
        }
        const std::string name(reinterpret_cast<const char *>(&data[position]), name_length);
        position += padded;
        const uint32_t flags = next_word(), argument_words = next_word(),
                       result_words = next_word(), calls_per_case = next_word(),
                       case_count = next_word();
        const bool exact = (flags & 1u) != 0;

        int index = -1;
        for (int i = 0; i < cpp_function_count; ++i) {
            if (name == cpp_functions[i].name) {
                index = i;
            }
        }
        if (index < 0 || cpp_functions[index].argument_words != argument_words ||
            cpp_functions[index].result_words != result_words || calls_per_case > 8) {
            printf("corpus: %s is unknown here or has another signature\n", name.c_str());
            return 1;
        }
        const cpp_function &function = cpp_functions[index];
        seen[index] = true;

        for (uint32_t c = 0; c < case_count && !malformed; ++c) {
            uint32_t in[max_argument_words], expected[max_result_words],
                out[max_forms * max_result_words];
            for (uint32_t i = 0; i < argument_words; ++i) {
                in[i] = next_word();
            }
            for (uint32_t i = 0; i < result_words; ++i) {
                expected[i] = next_word();
            }
            bool platform_differs = false;
            for (uint32_t i = 0; i < calls_per_case; ++i) {
                const uint32_t which = next_word(), argument = next_word(), result = next_word();
                if (which == 0 || which > 7) {
                    malformed = true;
                    break;
                }
                if (platform_math &&
                    !SameFloatBits(result, qvl_platform_math(which, argument), false)) {
                    platform_differs = true;
                }
            }
            if (malformed) {
                break;
            }
            const unsigned forms = function.forms(in, out);
            ++cases;
            evaluations += forms;
            if (platform_differs) {
                ++platform_differences;
                continue;
            }
            for (unsigned k = 0; k < forms; ++k) {
                const uint32_t *actual = out + k * result_words;
                bool differs = false;
                for (uint32_t i = 0; i < result_words; ++i) {
                    differs = differs || !SameFloatBits(expected[i], actual[i], exact);
                }
                if (differs) {
                    ++differences;
                    if (printed < 20) {
                        ++printed;
                        printf("DIFFERENCE %s, case %lu, C++ form %u\n", name.c_str(),
                               static_cast<unsigned long>(c), k + 1);
                        print_words("arguments", in, argument_words);
                        print_words("expected", expected, result_words);
                        print_words("qvl.hpp", actual, result_words);
                    }
                }
            }
        }
    }
    if (malformed) {
        printf("corpus: %s is truncated or malformed\n", path);
        status = 1;
    }
    for (int i = 0; i < cpp_function_count; ++i) {
        if (!seen[i]) {
            printf("corpus: no cases for %s: regenerate the corpora (HACKING.md)\n",
                   cpp_functions[i].name);
            status = 1;
        }
    }
    printf("corpus through qvl.hpp: %lu cases of %d functions, %lu evaluations of their C++ "
           "forms, %lu differences",
           cases, static_cast<int>(cpp_function_count), evaluations, differences);
    if (platform_math) {
        printf(", %lu cases left out for platform-math differences", platform_differences);
    }
    printf("\n");
    return differences != 0 ? 1 : status;
}
