/*
 * A host program that defines its own QVL_SquareRootF, returning 0. The executable exports it
 * (ENABLE_EXPORTS), so a library whose internal calls went through the dynamic symbol table
 * would pick it up. The library's own functions must still compute with their own square root.
 */
#include "qvl.h"

#include <stdio.h>

float QVL_SquareRootF(float Value)
{
    (void)Value;
    return 0.0f;
}

static int check(const char *what, float got, float want)
{
    if (got != want) {
        fprintf(stderr, "%s = %.9g, want %.9g\n", what, (double)got, (double)want);
        return 1;
    }
    return 0;
}

int main(void)
{
    int failures = 0;
    /* The host's own definition is the one a direct call reaches: the test is live. */
    failures += check("host QVL_SquareRootF(4)", QVL_SquareRootF(4.0f), 0.0f);
    /* The library's internal call is bound to its own square root. */
    failures += check("QVL_RSquareRootF(4)", QVL_RSquareRootF(4.0f), 0.5f);
    {
        QvlVec3 v = {1.0f, 2.0f, 2.0f};
        QvlVec3 n;
        failures += check("QVL_LengthVec3(1, 2, 2)", QVL_LengthVec3(v), 3.0f);
        n = QVL_NormalizeVec3(v);
        failures += check("QVL_NormalizeVec3(1, 2, 2).X", n.X, 1.0f / 3.0f);
    }
    return failures == 0 ? 0 : 1;
}
