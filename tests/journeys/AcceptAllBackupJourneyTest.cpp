// Merge > Accept All > Accept from Left Frame as a person uses it, with Yes to its
// question: before the right pane takes the left pane's lines, the right file is copied
// byte for byte beside itself as "NAME.z1m". A backup an earlier run left there (one
// merged, then quit without saving), or a link of that name, gives way to the new copy,
// and nothing is written through the link. Where the copy cannot be made whole (a
// folder that cannot be written, a full disk) the box captioned "Message" says so, and
// the panes, the file and what had the backup's name stay as they were.
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class BackupObstacle
{
    None,
    ReadOnlyFolder,
    FullDisk,
};

struct BackupCase
{
    const char* name;
    bool link;               // the backup's name is a link to another file, else a file of its own
    BackupObstacle obstacle; // what keeps the copy from being made
};

void PrintTo(const BackupCase& c, std::ostream* os)
{
    *os << c.name;
}

class AcceptAllBackup : public TextJourney, public ::testing::WithParamInterface<BackupCase>
{
protected:
    // Twelve lines each, lines 2 and 4 differing; long lines, so the right file is larger
    // than the full disk's limit.
    void SetUp() override
    {
        TextJourney::SetUp();
        folder = desktop.Home() + "/files";
        ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
        const std::string tail(70, '.');
        for (int line = 1; line <= 12; ++line) {
            const std::string same = "line " + std::to_string(line) + " " + tail + "\n";
            left += line == 2 || line == 4 ? "left " + same : same;
            right += line == 2 || line == 4 ? "right " + same : same;
        }
        TempDir::WriteFile(folder + "/first.txt", left);
        TempDir::WriteFile(folder + "/second.txt", right);
        backup = folder + "/second.txt.z1m";
        other = desktop.Home() + "/other.txt";
        TempDir::WriteFile(other, "another file\n");
    }

    void AcceptAllFromLeft()
    {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
        ASSERT_TRUE(OpenSubmenuByLabel(desktop, "Accept All")) << "no Accept All submenu";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Return"}));
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
        desktop.Keys({"alt+y"});
    }

    // Whether the rows of lines 2 and 4 of the right pane show test's colour.
    bool DifferingRows(bool (*test)(const Rgb&))
    {
        const std::vector<PaneRow> rows = Panes()[1];
        return rows.size() > 3 && test(rows[1].back) && test(rows[3].back);
    }

    std::string folder, backup, other, left, right;
};

TEST_P(AcceptAllBackup, ReplacesWhatHasItsNameOrLeavesAllAsItWas)
{
    const BackupCase& c = GetParam();
    const std::string earlier = "the backup of an earlier run\n";
    if (c.link)
        ASSERT_EQ(0, ::symlink(other.c_str(), backup.c_str()));
    else
        TempDir::WriteFile(backup, earlier);
    const std::vector<std::string> args{folder + "/first.txt", folder + "/second.txt"};
    if (c.obstacle == BackupObstacle::ReadOnlyFolder) {
        ASSERT_EQ(0, ::chmod(folder.c_str(), 0555));
        ASSERT_TRUE(desktop.StartUnprivileged(args)) << desktop.Output();
        LearnPanes(2, 1);
    } else {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        StartOn(args, 2, 1);
        std::signal(SIGXFSZ, previous);
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(DifferingRows(&IsDifferenceBack)) << "lines 2 and 4 do not differ";
    const std::set<std::string> names = TempDir::Names(folder);
    if (c.obstacle == BackupObstacle::FullDisk) {
        ASSERT_TRUE(desktop.LimitFileSize(right.size() / 2));
    }

    ASSERT_NO_FATAL_FAILURE(AcceptAllFromLeft());
    const bool refused = c.obstacle != BackupObstacle::None;
    if (refused) {
        ASSERT_TRUE(desktop.WaitForDialog("Message")) << "the copy's failure is not said";
        const std::vector<std::string> titles = desktop.WindowTitles();
        EXPECT_NE(std::find(titles.begin(), titles.end(), "Message"), titles.end());
        std::string said;
        WaitUntilReads([&] { return FrontBoxText(desktop); }, "ERROR MESSAGE", said);
        EXPECT_NE(said.find("ERROR MESSAGE"), std::string::npos) << said;
        desktop.Keys({"Return"});
        EXPECT_TRUE(desktop.WaitForWindowCount(1));
        // Nothing is to change after the box: the program is let end what it does.
        EXPECT_TRUE(desktop.WaitSettled());
    } else {
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return DifferingRows(&IsMergedBack); },
                                            std::chrono::seconds(20)))
            << "the right pane did not take the left pane's lines";
        // No box is to follow: the program is let end what it does.
        EXPECT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(1u, desktop.WindowCount()) << "a box says: " << FrontBoxText(desktop);
    }
    if (c.obstacle == BackupObstacle::ReadOnlyFolder)
        ::chmod(folder.c_str(), 0755);

    EXPECT_EQ(right, TempDir::ReadFile(folder + "/second.txt"));
    EXPECT_EQ("another file\n", TempDir::ReadFile(other)) << "written through the link";
    struct stat status;
    ASSERT_EQ(0, ::lstat(backup.c_str(), &status));
    if (refused) {
        EXPECT_EQ(earlier, TempDir::ReadFile(backup));
        EXPECT_EQ(names, TempDir::Names(folder)) << "a copy is left behind";
        EXPECT_TRUE(DifferingRows(&IsDifferenceBack)) << "the right pane changed";
    } else {
        EXPECT_TRUE(S_ISREG(status.st_mode)) << "the link stays";
        EXPECT_EQ(right, TempDir::ReadFile(backup));
        EXPECT_EQ((std::set<std::string>{"first.txt", "second.txt", "second.txt.z1m"}),
                  TempDir::Names(folder));
    }
    if (HasFailure())
        Keep(std::string("accept-all-") + c.name);
}

const BackupCase kBackupCases[] = {
    {"AnEarlierRunsBackup", false, BackupObstacle::None},
    {"ALinkOfItsName", true, BackupObstacle::None},
    {"AFolderThatCannotBeWritten", false, BackupObstacle::ReadOnlyFolder},
    {"AFullDisk", false, BackupObstacle::FullDisk},
};

INSTANTIATE_TEST_SUITE_P(AcceptAllBackupJourney, AcceptAllBackup, ::testing::ValuesIn(kBackupCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
