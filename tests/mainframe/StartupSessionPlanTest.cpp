// What the start opens: the last run's sessions, compared at once, unless the command
// line names its own files or folders; a new session when nothing else opens.
#include "mainframe/StartupSessionPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Start = zdxCommandLineStart;

// One row of the table: the inputs of a start, then the plan expected from them. The fields from
// reopen on are the expectations.
struct PlanCase
{
    const char* name;
    bool runProfile;
    bool reload;
    bool firstRun;
    Start commandLine;
    std::vector<const char*> last;
    int keptMode;
    std::vector<const char*> reopen;
    // False only in the row where switches alone meet a session to reopen; it stays true even
    // where nothing reopens.
    bool reopenedCompare;
    // Holds the kept mode even in rows that reopen sessions; 0 stands for no new session.
    int newSessionMode;
};

// A kept mode is passed through when valid, so 6 stays 6, while 9 becomes 3. The first run gives 3
// although 1 is kept. With switches alone, only the first of the two last sessions reopens.
const PlanCase kCases[] = {
    {"reopensTheLastSessionsComparedAndSkipsEmptyOnes",
     false,
     true,
     false,
     Start::kNothing,
     {"f;1", "", "t;3"},
     1,
     {"f;1", "t;3"},
     true,
     1},
    {"namedPathsOpenOneNewSessionInsteadOfTheLastOnes",
     false,
     true,
     false,
     Start::kPaths,
     {"f;1", "t;3"},
     1,
     {},
     true,
     1},
    {"switchesAloneGoToTheFirstReopenedSessionBeforeItCompares",
     false,
     true,
     false,
     Start::kSwitchesOnly,
     {"f;1", "t;3"},
     3,
     {"f;1"},
     false,
     3},
    {"switchesAloneWithNothingToReopenGoToANewSession",
     false,
     true,
     false,
     Start::kSwitchesOnly,
     {},
     5,
     {},
     true,
     5},
    {"noReloadOpensANewSessionOfTheKeptMode",
     false,
     false,
     false,
     Start::kNothing,
     {"f;1"},
     6,
     {},
     true,
     6},
    {"theFirstRunOpensAText2WaySession", false, true, true, Start::kNothing, {}, 1, {}, true, 3},
    {"aKeptModeOutsideTheModesOpensAText2WaySession",
     false,
     false,
     false,
     Start::kPaths,
     {},
     9,
     {},
     true,
     3},
    {"aRunProfileOpensNothingHere", true, true, false, Start::kPaths, {"f;1"}, 1, {}, true, 0},
};

class StartupSessionPlanTable : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(StartupSessionPlanTable, OpensAndComparesWhatTheStartAsksFor)
{
    const PlanCase& c = GetParam();
    zdxStartupSessionInputs inputs;
    inputs.runProfile = c.runProfile;
    inputs.reloadPrevious = c.reload;
    inputs.firstRun = c.firstRun;
    inputs.commandLine = c.commandLine;
    for (const char* text : c.last)
        inputs.lastSessions.push_back(text);
    inputs.keptMode = c.keptMode;

    const zdxStartupSessionPlan plan = PlanStartupSessions(inputs);
    // Converted to std::string so that both sides of the comparison have one type; the order of
    // the sessions counts too.
    std::vector<std::string> reopened;
    for (const wxString& text : plan.reopen)
        reopened.push_back(text.ToStdString());
    EXPECT_EQ(reopened, std::vector<std::string>(c.reopen.begin(), c.reopen.end()));
    EXPECT_EQ(plan.reopenedCompare, c.reopenedCompare);
    EXPECT_EQ(plan.newSessionMode, c.newSessionMode);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(StartupSessionPlan, StartupSessionPlanTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
