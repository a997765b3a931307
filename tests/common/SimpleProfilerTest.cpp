#include "common/SimpleProfiler.h"

#include "InFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class SimpleProfilerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SimpleProfiler::options_ = 1;
        SimpleProfiler::console_ = false;
    }

    template <typename Action> static std::string Output(Action action)
    {
        ::testing::internal::CaptureStdout();
        action();
        return ::testing::internal::GetCapturedStdout();
    }

    InFolder folder_;
};

struct OptionsCase
{
    int options;
    const char* console;
    const char* debugLog;
};

class SimpleProfilerOptionsTest : public SimpleProfilerTest,
                                  public ::testing::WithParamInterface<OptionsCase>
{
};

TEST_P(SimpleProfilerOptionsTest, ByteTextGoesWhereTheOptionsSay)
{
    SimpleProfiler::options_ = GetParam().options;
    EXPECT_EQ(GetParam().console, Output([] {
                  SimpleProfiler::Log("first");
                  SimpleProfiler::Log("second");
              }));
    EXPECT_EQ(GetParam().debugLog, TempDir::ReadFile(folder_.File("debug.log")));
}

INSTANTIATE_TEST_SUITE_P(Table, SimpleProfilerOptionsTest,
                         ::testing::Values(OptionsCase{0, "", ""},
                                           OptionsCase{1, "first\nsecond\n", ""},
                                           OptionsCase{2, "", "first\nsecond\n"},
                                           OptionsCase{3, "first\nsecond\n", "first\nsecond\n"}));

TEST_F(SimpleProfilerTest, StringTextGoesToStandardOutputOnly)
{
    SimpleProfiler::options_ = 3;
    EXPECT_EQ("50% \xC3\xA9\n",
              Output([] { SimpleProfiler::Log(wxString::FromUTF8("50% \xC3\xA9")); }));
    EXPECT_TRUE(SimpleProfiler::console_);
    EXPECT_FALSE(TempDir::Exists(folder_.File("debug.log")));
}

TEST_F(SimpleProfilerTest, StringTextIsDroppedWithoutTheConsoleOption)
{
    SimpleProfiler::options_ = 2;
    EXPECT_EQ("", Output([] { SimpleProfiler::Log(wxString("quiet")); }));
    EXPECT_FALSE(SimpleProfiler::console_);
}

TEST_F(SimpleProfilerTest, EndOfScopeReportsWholeSeconds)
{
    const std::string output = Output([] { SimpleProfiler profiler("load %s"); });
    EXPECT_TRUE(std::regex_match(output, std::regex("Time in load %s: [0-9]+\n"))) << output;
}

} // namespace
