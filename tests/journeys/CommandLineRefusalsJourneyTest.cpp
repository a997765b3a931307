// Command lines no run can do as asked, typed in a shell: an output file to create and
// one to append to, four files, a run profile that no saved session is named after.
// Each is refused with one line on standard error that says why and ends its line,
// exit status 2, no window and no file written; a profile that exists still opens.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Refusal
{
    const char* name;
    std::vector<std::string> args; // "@x" is the file x of the run's home
    const char* says;
};

void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

const Refusal kRefusals[] = {
    {"OutputAndAppend",
     {"-o", "@created.txt", "-op", "@appended.txt", "@a.txt", "@b.txt"},
     "-o and -op cannot be given together"},
    {"FourFiles", {"@a.txt", "@b.txt", "@c.txt", "@d.txt"}, "at most three"},
    {"FourFilesThreeWay",
     {"-3", "-o", "@created.txt", "@a.txt", "@b.txt", "@c.txt", "@d.txt"},
     "at most three"},
    {"UnknownProfile",
     {"-prf", "NoSuchProfile", "@a.txt", "@b.txt"},
     "No saved session or session group is named \"NoSuchProfile\"."},
};

class CommandLineRefusals : public ::testing::TestWithParam<Refusal>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            TempDir::WriteFile(desktop.Home() + "/" + name, std::string(name) + "\nsame\n");
    }

    std::vector<std::string> Args(const std::vector<std::string>& given) const
    {
        std::vector<std::string> args;
        for (const std::string& arg : given)
            args.push_back(arg[0] == '@' ? desktop.Home() + "/" + arg.substr(1) : arg);
        return args;
    }

    DesktopProgram desktop;
};

TEST_P(CommandLineRefusals, OneLineSaysWhyAndNothingRuns)
{
    EXPECT_EQ(desktop.RunToEnd(Args(GetParam().args)), 2) << desktop.Output();
    const std::string said = desktop.Output();
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), '\n') << said;
    EXPECT_FALSE(TempDir::Exists(desktop.Home() + "/created.txt"));
    EXPECT_FALSE(TempDir::Exists(desktop.Home() + "/appended.txt"));
}

INSTANTIATE_TEST_SUITE_P(CommandLineRefusalsJourney, CommandLineRefusals,
                         ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The sessions open when the program closed are the saved group "Last Sessions": named as
// a run profile, it opens.
TEST_F(CommandLineRefusals, AProfileThatExistsOpens)
{
    ASSERT_TRUE(desktop.Start(Args({"@a.txt", "@b.txt"}))) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    ASSERT_TRUE(desktop.Start({"-prf", "Last Sessions"})) << desktop.Output();
    EXPECT_EQ(desktop.Output().find("named"), std::string::npos) << desktop.Output();
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0);
}

} // namespace
