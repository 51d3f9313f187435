// The C and C++ side of the cross-binding test: every call of the table through the C function
// itself and through each of its qvl.hpp forms (tests/cpp/forms.h, in the C++ argument order).
//
//   qvl_cross_cpp CALLS
//
// For line n of CALLS (QVL_Name, then the argument words in the library's order) it prints
// "n c WORDS" with the C function's result and "n cpp:k WORDS" for each C++ form k; the words
// are the result's, in hex. Nothing here computes in floating point: it moves words.
#include "forms.h"

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// c_<Name>(in, out): the C function called directly on the words at in, its result stored at
// out.
#define QVL_TAKE(T, v)      \
  T v;                      \
  memcpy(&v, in, sizeof v); \
  in += sizeof v / 4
// The result is copied as raw bytes, so a NaN's payload or the sign of a zero reaches out as the
// function returned it. The call is evaluated once, into a local of the exact return type.
#define QVL_GIVE(R, call)  \
  const R result = (call); \
  memcpy(out, &result, sizeof result)
// With no argument to take, in would be an unused parameter; the cast to void keeps the compiler
// quiet about it.
#define QVL_FUNCTION0(Family, R, Name)             \
  void c_##Name(const uint32_t *in, uint32_t *out) \
  {                                                \
    (void)in;                                      \
    QVL_GIVE(R, Name());                           \
  }
// QVL_TAKE moves the function's own copy of in past what it read, so a 12-byte argument advances
// it by 3 words and the caller's pointer stays put.
#define QVL_FUNCTION1(Family, R, Name, A, PA)      \
  void c_##Name(const uint32_t *in, uint32_t *out) \
  {                                                \
    QVL_TAKE(A, a);                                \
    QVL_GIVE(R, Name(a));                          \
  }
#define QVL_FUNCTION2(Family, R, Name, A, PA, B, PB) \
  void c_##Name(const uint32_t *in, uint32_t *out)   \
  {                                                  \
    QVL_TAKE(A, a);                                  \
    QVL_TAKE(B, b);                                  \
    QVL_GIVE(R, Name(a, b));                         \
  }
// Each argument is taken in a statement of its own because C++ leaves the evaluation order of call
// arguments unspecified; reading them inside the call could hand the words out in the wrong order.
#define QVL_FUNCTION3(Family, R, Name, A, PA, B, PB, C, PC) \
  void c_##Name(const uint32_t *in, uint32_t *out)          \
  {                                                         \
    QVL_TAKE(A, a);                                         \
    QVL_TAKE(B, b);                                         \
    QVL_TAKE(C, c);                                         \
    QVL_GIVE(R, Name(a, b, c));                             \
  }
#define QVL_FUNCTION4(Family, R, Name, A, PA, B, PB, C, PC, D, PD) \
  void c_##Name(const uint32_t *in, uint32_t *out)                 \
  {                                                                \
    QVL_TAKE(A, a);                                                \
    QVL_TAKE(B, b);                                                \
    QVL_TAKE(C, c);                                                \
    QVL_TAKE(D, d);                                                \
    QVL_GIVE(R, Name(a, b, c, d));                                 \
  }
#define QVL_FUNCTION6(Family, R, Name, A, PA, B, PB, C, PC, D, PD, E, PE, F, PF) \
  void c_##Name(const uint32_t *in, uint32_t *out)                               \
  {                                                                              \
    QVL_TAKE(A, a);                                                              \
    QVL_TAKE(B, b);                                                              \
    QVL_TAKE(C, c);                                                              \
    QVL_TAKE(D, d);                                                              \
    QVL_TAKE(E, e);                                                              \
    QVL_TAKE(F, f);                                                              \
    QVL_GIVE(R, Name(a, b, c, d, e, f));                                         \
  }
#include "qvl-functions.def"
#undef QVL_TAKE
#undef QVL_GIVE

// In the list's order, as cpp_functions is.
#define QVL_FUNCTION(Family, R, Name) c_##Name,
// main looks a name up in cpp_functions and uses the same index here, so entry i of both tables
// must be the same function.
void (*const c_functions[])(const uint32_t *, uint32_t *) = {
#include "qvl-functions.def"
};
// This compares lengths only; matching order depends on both tables following the list.
static_assert(sizeof c_functions / sizeof c_functions[0] == cpp_function_count,
              "one C call per C++ entry");

// Words are padded to eight digits, so 1.0f prints as 3F800000. The cast makes the argument fit
// %lX whatever type uint32_t is.
void print(unsigned line, const std::string &label, const uint32_t *words, unsigned count)
{
    printf("%u %s", line, label.c_str());
    for (unsigned i = 0; i < count; ++i) {
        printf(" %08lX", static_cast<unsigned long>(words[i]));
    }
    printf("\n");
}

} // namespace

// Returns 2 for a wrong command line or an unreadable file, 1 at the first bad line of CALLS, and
// 0 otherwise. Results printed before a bad line stay in the output.
int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s CALLS\n", argv[0]);
        return 2;
    }
    std::ifstream calls(argv[1]);
    if (!calls) {
        fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 2;
    }
    std::string text;
    unsigned line = 0;
    while (std::getline(calls, text)) {
        // Counted before blank and comment lines are skipped, so the printed number is the line's
        // place in the file, starting at 1.
        ++line;
        if (text.empty() || text[0] == '#') {
            continue;
        }
        std::istringstream fields(text);
        std::string name;
        fields >> name;
        unsigned index = 0;
        // A linear search; index ends at cpp_function_count when no name matches.
        while (index < cpp_function_count && name != cpp_functions[index].name) {
            ++index;
        }
        if (index == cpp_function_count) {
            fprintf(stderr, "%s:%u: no function %s\n", argv[1], line, name.c_str());
            return 1;
        }
        const cpp_function &function = cpp_functions[index];
        uint32_t in[max_argument_words] = {0};
        unsigned count = 0;
        unsigned long word;
        while (fields >> std::hex >> word) {
            // Stops the store below from running past the end of in.
            if (count == max_argument_words) {
                break;
            }
            in[count++] = static_cast<uint32_t>(word);
        }
        // eof distinguishes a loop that ran out of words from one stopped by text that is not
        // hexadecimal.
        if (count != function.argument_words || !fields.eof()) {
            fprintf(stderr, "%s:%u: %s takes %u argument words\n", argv[1], line, name.c_str(),
                    function.argument_words);
            return 1;
        }
        uint32_t out[max_forms * max_result_words];
        c_functions[index](in, out);
        // Printed before the forms run, because they write their results into the same buffer from
        // its start.
        print(line, "c", out, function.result_words);
        const unsigned forms = function.forms(in, out);
        // Results lie end to end at the function's own size, not at max_result_words: with 3-word
        // results, form 2 starts at out + 6.
        for (unsigned k = 0; k < forms; ++k) {
            print(line, "cpp:" + std::to_string(k), out + k * function.result_words,
                  function.result_words);
        }
    }
    return 0;
}
