/*
 * A flag carries from the first call to the second whether the variable is this code's to remove.
 */
#include "mainframe/GlVisualProbe.h"

#include <cstdlib>

namespace {

constexpr char kVariable[] = "GDK_GL";
bool g_setHere = false;

} // namespace

void SkipGlVisualProbe()
{
    if (std::getenv(kVariable))
        return;
    g_setHere = ::setenv(kVariable, "disable", 0) == 0;
}

void RestoreGlEnvironment()
{
    if (g_setHere)
        ::unsetenv(kVariable);
    g_setHere = false;
}
