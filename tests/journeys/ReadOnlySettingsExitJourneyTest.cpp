// A run whose settings folder has become read-only, ended as a person quits (Ctrl+Q) and
// as a log-out ends it (SIGTERM): the synchronisation rules nobody changed are not
// written again, so nothing says they could not be, and the program ends by itself
// with the rules file as it was.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

struct ExitCase
{
    const char* name;
    bool signal; // SIGTERM, or else Ctrl+Q
};

void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.name;
}

const ExitCase kExits[] = {{"Quit", false}, {"SigTerm", true}};

class ReadOnlySettingsExit : public ::testing::TestWithParam<ExitCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        // A first run leaves its settings and rules behind.
        ASSERT_TRUE(desktop.Start({}));
        desktop.Keys({"ctrl+q"});
        ASSERT_EQ(desktop.WaitExit(), 0);
        rules = desktop.OwnFolder() + "/DefaultRules.rlf";
        before = TempDir::ReadFile(rules);
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(::chmod(desktop.OwnFolder().c_str(), 0555), 0);
    }
    void TearDown() override { ::chmod(desktop.OwnFolder().c_str(), 0755); }

    DesktopProgram desktop;
    std::string rules;
    std::string before;
};

TEST_P(ReadOnlySettingsExit, UnchangedRulesAreNotWrittenAndTheProgramEnds)
{
    ASSERT_TRUE(desktop.StartUnprivileged({})) << desktop.Output();
    if (GetParam().signal)
        desktop.Signal(SIGTERM);
    else
        desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << "a box waits: " << desktop.ActiveTitle();
    EXPECT_EQ(desktop.Output().find("rules could not be saved"), std::string::npos)
        << desktop.Output();
    EXPECT_EQ(TempDir::ReadFile(rules), before);
}

INSTANTIATE_TEST_SUITE_P(ReadOnlySettingsExitJourney, ReadOnlySettingsExit,
                         ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
