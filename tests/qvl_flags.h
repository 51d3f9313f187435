// The IEEE exception flags by name, for the C++ test programs and tools that print or read them
// (qvl_bits.h holds the floats' bits).
#ifndef QVL_TESTS_FLAGS_H
#define QVL_TESTS_FLAGS_H

#include <cfenv>
#include <string>

struct QvlFlagName {
    int Flag;
    const char *Name;
};

// The exceptions this platform's <fenv.h> names, in IEEE's order, each under its FE_ macro's
// name.
static const QvlFlagName QvlFlagNames[] = {
#ifdef FE_INVALID
    {FE_INVALID, "invalid"},
#endif
#ifdef FE_DIVBYZERO
    {FE_DIVBYZERO, "divbyzero"},
#endif
#ifdef FE_OVERFLOW
    {FE_OVERFLOW, "overflow"},
#endif
#ifdef FE_UNDERFLOW
    {FE_UNDERFLOW, "underflow"},
#endif
#ifdef FE_INEXACT
    {FE_INEXACT, "inexact"},
#endif
};

// The names of the flags set in Flags, joined by Separator; None when there is none.
inline std::string FlagNames(int Flags, const char *Separator = " ", const char *None = "none")
{
    std::string Text;
    for (const QvlFlagName &F : QvlFlagNames) {
        if ((Flags & F.Flag) != 0) {
            Text += Text.empty() ? "" : Separator;
            Text += F.Name;
        }
    }
    return Text.empty() ? None : Text;
}

#endif // QVL_TESTS_FLAGS_H
