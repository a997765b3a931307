// The GL probe is switched off only for the toolkit's start: the variable is gone
// again afterwards, and a value the user set is kept throughout.
#include "mainframe/GlVisualProbe.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Value()
{
    const char* value = std::getenv("GDK_GL");
    return value ? value : "(unset)";
}

TEST(GlVisualProbe, IsSkippedForTheStartOnlyAndKeepsTheUsersChoice)
{
    {
        ScopedEnv unset("GDK_GL", nullptr);
        SkipGlVisualProbe();
        EXPECT_EQ(Value(), "disable");
        RestoreGlEnvironment();
        EXPECT_EQ(Value(), "(unset)");
    }
    {
        ScopedEnv user("GDK_GL", "always");
        SkipGlVisualProbe();
        EXPECT_EQ(Value(), "always");
        RestoreGlEnvironment();
        EXPECT_EQ(Value(), "always");
    }
}

} // namespace
