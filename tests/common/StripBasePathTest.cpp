#include "common/StripBasePath.h"

#include <gtest/gtest.h>

struct StripCase
{
    const char* base;
    const char* path;
    const char* expected;
};

class StripBasePathTest : public ::testing::TestWithParam<StripCase>
{
};

TEST_P(StripBasePathTest, GivesThePartBelowTheBase)
{
    const StripCase& c = GetParam();
    EXPECT_EQ(wxString(c.expected), orv::StripBasePath(c.base, c.path));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StripBasePathTest,
    ::testing::Values(StripCase{"/Users/a/Proj", "/users/A/proj/Src/X.c", "Src/X.c"},
                      StripCase{"/Users/a/Proj", "/Users/a/Proj", "."},
                      StripCase{"/Users/a/Proj", "/Users/a/Proj\\", "."},
                      StripCase{"/Users/a/Proj", "/Users/a/Proj/", ""},
                      StripCase{"/Users/a/Proj", "/Other/x", ""},
                      StripCase{"/Users/a/Proj", "/x/Users/a/Proj/y", ""},
                      StripCase{"/Users/a/Proj", "/Users/a/Pr", ""},
                      StripCase{"/Users/a/Proj", "/Users/a/Proj/Src/", "Src"},
                      StripCase{"/Users/a/Proj", "/Users/a/Proj/Src\\//", "Src"},
                      // No folder boundary check: the next character is dropped anyway.
                      StripCase{"/a/Pro", "/a/Proj/x", "/x"}));
