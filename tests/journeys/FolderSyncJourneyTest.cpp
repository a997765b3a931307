// Folder synchronisations made as a person makes them: `zandolin -s LEFT RIGHT`, a rule
// set chosen in the sync bar's list, Start Sync, the question answered with Alt+Y. The
// folders are judged on disk: rsync, run with the options the rule set means on a copy
// of the same trees, must leave what the program left (diff -rq --no-dereference).
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr int64_t T = kTreeTime;

// The sync bar of the main window as it opens: the rule set list and Start Sync.
constexpr int kRulesX = 432, kRulesY = 753;
constexpr int kStartX = 1007, kStartY = 753;

// Nested trees with folders on one side only two levels down, pairs newer on either
// side, a same-time pair of different contents, and names a shell would misread.
void BuildPair(const std::string& left, const std::string& right, const std::string& sameTime)
{
    BuildTree(left, {TreeFile("same.txt", "same", T), TreeFile("-top only left", "t", T),
                     TreeFile("with space/-dash/newer", "left is newer", T + 100),
                     TreeFile("with space/-dash/older", "left old", T),
                     TreeFile("with space/stcd", "aaaa", T + 7), TreeFile("a/keep", "kept", T),
                     TreeFile("a/b/only left dir/inner/f", "deep left", T),
                     TreeFile("a/b/\xff name", "not utf-8", T),
                     TreeFile("a/b/newer deep", "left newer deep", T + 50)});
    BuildTree(right,
              {TreeFile("same.txt", "same", T), TreeFile("with space/-dash/newer", "right old", T),
               TreeFile("with space/-dash/older", "right is newer", T + 100),
               TreeFile("with space/stcd", "bbbb", T + 7), TreeFile("a/keep", "kept", T),
               TreeFile("a/b/-lead only right", "r", T),
               TreeFile("a/b/only right dir/x/y", "deep right", T),
               TreeFile("a/b/newer deep", "right old deep", T)});
}

std::string Copy(const std::string& from, const std::string& to)
{
    return ProgramOutput({"cp", "-a", from, to});
}

std::string Rsync(std::vector<std::string> options, const std::string& from, const std::string& to)
{
    options.insert(options.begin(), "rsync");
    options.push_back(from + "/");
    options.push_back(to + "/");
    return ProgramOutput(options);
}

struct RuleSetCase
{
    const char* name;
    int position; // in the rule set list
    // The right side of the same-time pair: of another size, where the set copies it
    // (rsync -u copies equal times of other sizes), else of the same (both leave it).
    const char* sameTime;
    // rsync runs (from left or right to the other) that mean the set.
    std::vector<std::pair<bool, std::vector<std::string>>> rsync;
};

void PrintTo(const RuleSetCase& c, std::ostream* os)
{
    *os << c.name;
}

const RuleSetCase kRuleSets[] = {
    {"UpdateLeftToRight", 0, "bbbbbb", {{true, {"-rtu", "--delete"}}}},
    {"UpdateRightToLeft", 1, "bbbbbb", {{false, {"-rtu", "--delete"}}}},
    {"Bidirectional", 2, "bbbb", {{true, {"-rtu"}}, {false, {"-rtu"}}}},
    {"NewerLeftToRight", 3, "bbbb", {{true, {"-rtu", "--existing"}}}},
    {"NewerRightToLeft", 4, "bbbb", {{false, {"-rtu", "--existing"}}}},
};

class SyncJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/L";
        right = desktop.Home() + "/R";
    }

    // The session, done once its status bar counts the rows it plans for.
    void StartSession()
    {
        ASSERT_TRUE(desktop.Start({"-s", left, right}));
        std::string status;
        WaitForStatusWords(desktop, "Number of lines", status);
    }

    void ChooseRuleSet(int position)
    {
        desktop.Click(kRulesX, kRulesY);
        std::vector<std::string> keys(static_cast<size_t>(position), "Down");
        keys.push_back("Return");
        ASSERT_TRUE(desktop.ChooseMenuItem(keys)) << "no list of rule sets";
    }

    // Start Sync and Yes on its question.
    void StartAndConfirm()
    {
        desktop.Click(kStartX, kStartY);
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
        asked = desktop.FrontWindow();
        desktop.Keys({"alt+y"});
        // A clean run ends with no box, and nothing else tells when it has ended.
        ASSERT_TRUE(desktop.WaitSettled());
    }

    unsigned long asked = 0; // the question Start Sync showed
    DesktopProgram desktop;
    std::string left;
    std::string right;
};

class RuleSetJourney : public SyncJourney, public ::testing::WithParamInterface<RuleSetCase>
{
};

TEST_P(RuleSetJourney, LeavesWhatRsyncLeavesAtEveryLevelWithoutExpandingAnything)
{
    BuildPair(left, right, GetParam().sameTime);
    const std::string rsyncLeft = desktop.Home() + "/rsync L";
    const std::string rsyncRight = desktop.Home() + "/rsync R";
    ASSERT_NE(Copy(left, rsyncLeft), "<failed>");
    ASSERT_NE(Copy(right, rsyncRight), "<failed>");
    for (const auto& [fromLeft, options] : GetParam().rsync)
        ASSERT_NE(fromLeft ? Rsync(options, rsyncLeft, rsyncRight)
                           : Rsync(options, rsyncRight, rsyncLeft),
                  "<failed>");
    ASSERT_NE(FolderDifferences(left, rsyncLeft) + FolderDifferences(right, rsyncRight), "")
        << "the trees need no synchronisation";

    StartSession();
    ChooseRuleSet(GetParam().position);
    StartAndConfirm();
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box after a clean run";
    // The run goes on after its question closes.
    DesktopProgram::WaitFor(
        [&] {
            return FolderDifferences(left, rsyncLeft).empty() &&
                   FolderDifferences(right, rsyncRight).empty();
        },
        std::chrono::seconds(20));
    EXPECT_EQ(FolderDifferences(left, rsyncLeft), "");
    EXPECT_EQ(FolderDifferences(right, rsyncRight), "");
}

INSTANTIATE_TEST_SUITE_P(FolderSyncJourney, RuleSetJourney, ::testing::ValuesIn(kRuleSets),
                         [](const auto& info) { return std::string(info.param.name); });

// A newer left file replaces its right one: the right row says so, and the question
// counts it, with its bytes, as a replacement and not as a copy.
TEST_F(SyncJourney, AReplacementIsShownAndCountedAsOne)
{
    BuildTree(left,
              {TreeFile("notes.txt", "left is newer\n", T + 100), TreeFile("new.txt", "12345", T)});
    BuildTree(right, {TreeFile("notes.txt", "old\n", T)});
    ASSERT_NO_FATAL_FAILURE(StartSession());
    // The right pane's rows, its name column at its left edge.
    std::string rows;
    WaitUntilReads([&] { return ScreenText(desktop, 697, 280, 458, 80); }, "Replace", rows);
    EXPECT_NE(LineWith(rows, "notes.txt").find("Replace"), std::string::npos) << rows;
    EXPECT_EQ(LineWith(rows, "notes.txt").find("Delete"), std::string::npos) << rows;
    desktop.Click(kStartX, kStartY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    const WindowRect box = WindowRectOf(desktop, ActiveWindowId(desktop));
    std::string question;
    WaitUntilReads([&] { return DialogText(desktop, box.x, box.y, box.width, box.height, 6); },
                   "replace 1 file (14 bytes)", question);
    EXPECT_NE(question.find("copy 1 file (5 bytes)"), std::string::npos) << question;
    EXPECT_NE(question.find("replace 1 file (14 bytes)"), std::string::npos) << question;
    desktop.Keys({"Return"}); // No, the default: nothing changes
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_EQ(TempDir::ReadFile(right + "/notes.txt"), "old\n");
}

// Folders the run makes or copies into take their source folder's time, as the files
// do; a link planted where a folder is reached is never followed to give a time.
TEST_F(SyncJourney, FoldersTheSyncMakesOrFillsKeepTheirSourceTimes)
{
    const std::string made = "new 'dir\"";
    const std::string outside = desktop.Home() + "/outside";
    BuildTree(outside, {TreeFile("o", "o", T)});
    SetTreeTime(outside, T - 9000);
    BuildTree(left, {TreeFile(made + "/-sub/f", "f", T), TreeFolder(made + "/empty"),
                     TreeFile("filled/x", "left is newer", T + 100),
                     TreeFile("filled/kept", "k", T), TreeFile("linked/y", "y", T)});
    BuildTree(right, {TreeFile("filled/x", "right old", T), TreeFile("filled/kept", "k", T),
                      TreeLink("linked", outside)});
    const std::vector<std::pair<std::string, int64_t>> times = {
        {made + "/-sub", T - 2000}, {made + "/empty", T - 1000}, {made, T - 3000},
        {"filled", T - 500},        {"linked", T - 700},         {"", T - 100}};
    for (const auto& [folder, time] : times)
        SetTreeTime(left + "/" + folder, time);
    SetTreeTime(right + "/filled", T - 4000);
    StartSession();
    ChooseRuleSet(0);
    StartAndConfirm();
    EXPECT_TRUE(desktop.WaitForWindowCount(1));
    const auto mtime = [](const std::string& path) {
        return ProgramOutput({"stat", "-c", "%Y", path});
    };
    for (const auto& [folder, time] : times)
        EXPECT_EQ(mtime(right + "/" + folder), std::to_string(time) + "\n") << folder;
    EXPECT_EQ(TempDir::ReadFile(right + "/filled/x"), "left is newer");
    EXPECT_EQ(mtime(outside), std::to_string(T - 9000) + "\n");
    EXPECT_FALSE(TempDir::Exists(outside + "/y"));
}

TEST_F(SyncJourney, ATargetChangedAfterTheComparisonKeepsItsNewContent)
{
    BuildTree(left, {TreeFile("d/e/f.txt", "left newer", T + 100),
                     TreeFile("d/e/only left", "copied", T)});
    BuildTree(right, {TreeFile("d/e/f.txt", "right old", T)});
    StartSession();
    const std::string edited = "written by another program after the comparison\n";
    BuildTree(right, {TreeFile("d/e/f.txt", edited, T + 200)});

    StartAndConfirm();
    // The end box says what was left and why.
    ASSERT_TRUE(desktop.WaitForNewFront(asked, 2)) << "the kept file is not said";
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_EQ(TempDir::ReadFile(right + "/d/e/f.txt"), edited);
    EXPECT_EQ(TempDir::ReadFile(right + "/d/e/only left"), "copied");
}

TEST_F(SyncJourney, NewerRightToLeftWritesIntoAZipOnTheLeft)
{
    const std::string folder = desktop.Home() + "/zip contents";
    BuildTree(folder, {TreeFile("d/b.txt", "old\n", T), TreeFile("a.txt", "a\n", T)});
    left = desktop.Home() + "/a.zip";
    ASSERT_NE(ProgramOutput({"sh", "-c", "cd \"$1\" && zip -qrX \"$2\" .", "sh", folder, left}),
              "<failed>");
    BuildTree(right, {TreeFile("d/b.txt", "newer\n", T + 100), TreeFile("a.txt", "a\n", T)});
    StartSession();
    ChooseRuleSet(4);
    StartAndConfirm();
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "a box after a clean run";
    // On a loaded machine the program can seem idle while it waits on the disk, before
    // the archive is written.
    const auto inArchive = [&] { return ProgramOutput({"unzip", "-p", left, "d/b.txt"}); };
    DesktopProgram::WaitFor([&] { return inArchive() == "newer\n"; }, std::chrono::seconds(20));
    EXPECT_EQ(inArchive(), "newer\n");
    EXPECT_EQ(ProgramOutput({"unzip", "-p", left, "a.txt"}), "a\n");
}

TEST_F(SyncJourney, ManyFailuresOnAFullDiskEndInABoxThatFitsTheScreen)
{
    std::vector<TreeEntry> files;
    for (int i = 0; i < 40; ++i)
        files.push_back(TreeFile("x/y/file " + std::to_string(i), std::string(5000, 'z'), T));
    BuildTree(left, files);
    BuildTree(right, {});
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    StartSession();
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(desktop.LimitFileSize(1000));

    StartAndConfirm();
    ASSERT_TRUE(desktop.WaitForNewFront(asked, 2)) << "no end box";
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    EXPECT_GT(box.height, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.height, 900) << "the box runs off the screen";
    EXPECT_LE(box.x + box.width, 1400);
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the box's button cannot be reached";
    EXPECT_FALSE(TempDir::Exists(right + "/x/y/file 0"));
}

} // namespace
