/*
 * Checks when a file changed on disk leads to a question about reloading it, and which panes are
 * then read again. Each test first runs the check once to record the files' times, then moves a
 * time on and runs it again with scripted answers. The one check object carries the recorded times
 * from run to run, so the order of runs and touches matters.
 */
#include "comparewindow/model/FileChangeCheck.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Moves a file's modification time on by seconds, as another program's write would.
void Touch(const std::string& path, int seconds)
{
    struct stat info = {};
    ::stat(path.c_str(), &info);
    // The access time is written back as it was, so only the modification time differs. Setting it
    // outright makes the change visible without waiting for the clock.
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += seconds;
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Panes are numbered from 1 in questions and outcomes but stored from 0, so panes[1] is pane 2.
class FileChangeCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            paths[i] = dir.File("f" + std::to_string(i + 1) + ".txt");
            TempDir::WriteFile(paths[i], "text\n");
            panes[i] = {wxString::FromUTF8(paths[i]), true};
        }
    }
    // Runs a check answering from the script; records which panes were asked.
    FileChangeCheck::Outcome Run(std::vector<ReloadAnswer> script, bool folder = false,
                                 bool silently = false)
    {
        // Cleared on each run, so asked holds only the latest run's questions.
        asked.clear();
        return check.Check(panes, folder, silently, [&](int pane, const wxString&) {
            asked.push_back(pane);
            // A question beyond the script fails the test but still gets an answer, so the check
            // can finish. An empty script thus asserts that nothing is asked.
            if (script.empty()) {
                ADD_FAILURE() << "unexpected question for pane " << pane;
                return ReloadAnswer::No;
            }
            const ReloadAnswer answer = script.front();
            script.erase(script.begin());
            return answer;
        });
    }

    TempDir dir;
    std::string paths[3];
    stCheckedPane panes[3];
    FileChangeCheck check;
    std::vector<int> asked;
};

} // namespace

TEST_F(FileChangeCheckTest, TheFirstLookAndUnchangedFilesAskNothing)
{
    EXPECT_TRUE(Run({}).reload.empty());
    EXPECT_TRUE(Run({}).reload.empty());
    EXPECT_TRUE(asked.empty());
}

TEST_F(FileChangeCheckTest, EachAnswerReadsWhatItSays)
{
    struct Case
    {
        const char* name;
        std::vector<ReloadAnswer> answers; // for panes 1, 2, 3 in turn
        std::vector<int> asked;
        std::vector<int> reload;
        bool all;
    };
    // All covers the current pane and the later ones without further questions. None ends the
    // questions but keeps an earlier Yes, so pane 1 is still read.
    const Case cases[] = {
        {"yes, no, yes",
         {ReloadAnswer::Yes, ReloadAnswer::No, ReloadAnswer::Yes},
         {1, 2, 3},
         {1, 3},
         false},
        {"all at the first", {ReloadAnswer::All}, {1}, {1, 2, 3}, true},
        {"yes then all", {ReloadAnswer::Yes, ReloadAnswer::All}, {1, 2}, {1, 2, 3}, true},
        {"none at the second", {ReloadAnswer::Yes, ReloadAnswer::None}, {1, 2}, {1}, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run({});
        // round goes up with each file, not each case: the first case adds 10, 20 and 30 seconds,
        // the next 40, 50 and 60.
        for (const std::string& path : paths)
            Touch(path, 10 * ++round);
        const FileChangeCheck::Outcome outcome = Run(c.answers);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(outcome.reload, c.reload);
        EXPECT_EQ(outcome.all, c.all);
        // Every answer records the times: nothing is asked again.
        EXPECT_TRUE(Run({}).reload.empty());
        EXPECT_TRUE(asked.empty());
    }
}

TEST_F(FileChangeCheckTest, SilentChecksNewPathsAndMissingFilesAskNothing)
{
    Run({});
    Touch(paths[0], 10);
    EXPECT_TRUE(Run({}, false, true).reload.empty()); // stored silently
    Touch(paths[0], 10);
    EXPECT_TRUE(Run({}, true).reload.empty()); // folder modes never ask
    Touch(paths[0], 10);
    const std::string other = dir.File("other.txt");
    TempDir::WriteFile(other, "x\n");
    panes[0].path = wxString::FromUTF8(other); // a new file in the pane
    panes[1].pathSet = false;
    Touch(paths[1], 10);
    ::unlink(paths[2].c_str());
    // One run covers three reasons for silence: pane 1 shows a path not seen before, pane 2 has
    // changed but its path is not set, and pane 3's file is gone.
    EXPECT_TRUE(Run({}).reload.empty());
    EXPECT_TRUE(asked.empty());
}

TEST_F(FileChangeCheckTest, StoringAfterTheProgramsOwnWriteHidesThatWrite)
{
    Run({});
    Touch(paths[1], 10);
    check.Store(panes);
    EXPECT_TRUE(Run({}).reload.empty());
    Touch(paths[1], 10);
    // Storing hides only what came before it: the later touch is asked about, and the single
    // scripted answer shows that no other pane is.
    EXPECT_EQ(Run({ReloadAnswer::Yes}).reload, std::vector<int>{2});
}
