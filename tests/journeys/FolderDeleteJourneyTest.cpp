// Deletions in a folder comparison made as a person makes them: rows chosen with the
// keys, Alt+Delete, the delete question answered with Return, Cancel, Yes or an
// answer's Alt key. What the user confirmed goes to the desktop trash (the run's own),
// a folder whole and a link as the link, with the record that puts it back; the
// question says that it goes to the Trash, or, where no trash takes it, for good. A
// file its folder keeps is asked about again under the warning's own title.
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/DesktopTrash.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/stat.h>

namespace {

constexpr char kQuestion[] = "Prompt on delete file/folder";
// The question's buttons, from its bottom left and bottom right corners.
constexpr int kButtonsY = -20;
constexpr int kYesX = 47;
constexpr int kCancelX = -53;

class FolderDelete : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Opens left against right and selects the left pane's rows 1 to 1 + more.
    void SelectRows(int more = 0)
    {
        // The rows are there once the status bar counts them.
        std::string status;
        WaitForStatusWords(desktop, "Number of lines", status);
        desktop.Click(450, 600); // the left pane, below its rows
        desktop.Keys({"Home", "Down"});
        for (int row = 0; row < more; ++row)
            desktop.Keys({"shift+Down"});
    }
    void AskToDelete()
    {
        desktop.Keys({"alt+Delete"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
        ASSERT_TRUE(desktop.WaitForDialog(kQuestion)) << desktop.ActiveTitle();
    }
    void Answer(int x) { ASSERT_TRUE(desktop.ClickInWindow(kQuestion, x, kButtonsY)); }
    void WaitForTheWindowAlone()
    {
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the question stays open";
        // A refusal changes nothing: the program is let end what it does.
        ASSERT_TRUE(desktop.WaitSettled());
    }
    std::string Trash() const { return desktop.DataHome() + "/Trash"; }
    std::string Tree(const std::string& root) const
    {
        return ProgramOutput(
            {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", root});
    }
    // Return and Cancel delete nothing; then Yes does.
    void RefuseTwiceThenConfirm(const std::string& item)
    {
        for (const bool useReturn : {true, false}) {
            SCOPED_TRACE(useReturn ? "Return" : "Cancel");
            SelectRows();
            AskToDelete();
            if (useReturn)
                desktop.Keys({"Return"});
            else
                Answer(kCancelX);
            WaitForTheWindowAlone();
            EXPECT_TRUE(TempDir::Exists(item));
            EXPECT_TRUE(TrashedEntries(Trash()).empty());
        }
        SelectRows();
        AskToDelete();
        Answer(kYesX);
        WaitForTheWindowAlone();
    }
    // The one entry of the trash, which came from path.
    std::string TrashedOne(const std::string& path)
    {
        const std::vector<TrashedEntry> entries = TrashedEntries(Trash());
        EXPECT_EQ(entries.size(), 1u);
        if (entries.size() != 1)
            return std::string();
        EXPECT_EQ(entries[0].path, path);
        EXPECT_EQ(entries[0].deletionDate.size(), 19u) << entries[0].deletionDate;
        return Trash() + "/files/" + entries[0].name;
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/A";
    std::string right = desktop.Home() + "/B";
};

TEST_F(FolderDelete, AConfirmedFileGoesToTheTrash)
{
    BuildTree(left, {TreeFile("a file", "hello\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    RefuseTwiceThenConfirm(left + "/a file");
    EXPECT_FALSE(TempDir::Exists(left + "/a file"));
    const std::string trashed = TrashedOne(left + "/a file");
    ASSERT_FALSE(trashed.empty());
    EXPECT_EQ(TempDir::ReadFile(trashed), "hello\n");
}

// The folder is read-only to the user: the file stays, and the question whether to try
// again says so under "ZandolinX Warning"; No leaves it.
TEST_F(FolderDelete, AFileThatCannotGoIsAskedAboutUnderTheWarningsTitle)
{
    BuildTree(left, {TreeFile("a file", "hello\n")});
    BuildTree(right, {});
    ASSERT_EQ(::chmod(left.c_str(), 0555), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({left, right}));
    SelectRows();
    AskToDelete();
    Answer(kYesX);
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "ZandolinX Warning"; }, std::chrono::seconds(20)))
        << "asked under: " << desktop.ActiveTitle();
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, "Cannot delete file", said);
    EXPECT_NE(said.find("Cannot delete file"), std::string::npos) << said;
    desktop.Keys({"alt+n"});
    WaitForTheWindowAlone();
    ::chmod(left.c_str(), 0755);
    EXPECT_TRUE(TempDir::Exists(left + "/a file"));
}

TEST_F(FolderDelete, AConfirmedFolderGoesToTheTrashWithEverythingInIt)
{
    BuildTree(left, {TreeFile("sub/x", "x\n"), TreeFile("sub/deeper/y", "y\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    RefuseTwiceThenConfirm(left + "/sub");
    EXPECT_FALSE(TempDir::Exists(left + "/sub"));
    const std::string trashed = TrashedOne(left + "/sub");
    ASSERT_FALSE(trashed.empty());
    EXPECT_EQ(Tree(trashed), "deeper\ndeeper/y\nx\n");
}

TEST_F(FolderDelete, HostileNamesGoToTheTrashByteForByte)
{
    const std::vector<std::string> names = {"-rf", " leading space", "line\nbreak", "caf\xE9",
                                            "two  words"};
    std::vector<TreeEntry> entries;
    for (const std::string& name : names)
        entries.push_back(TreeFile(name, name));
    BuildTree(left, entries);
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    SelectRows(static_cast<int>(names.size()) - 1);
    unsigned long answered = desktop.FrontWindow(); // the main window
    AskToDelete();
    for (size_t item = 0; item < names.size(); ++item) {
        // Each item's question is a box of its own, up once the last one has gone.
        ASSERT_TRUE(desktop.WaitForNewFront(answered, 2)) << "no question for item " << item;
        answered = desktop.FrontWindow();
        Answer(kYesX);
    }
    WaitForTheWindowAlone();
    EXPECT_EQ(Tree(left), "");
    std::vector<std::string> trashed;
    for (const TrashedEntry& entry : TrashedEntries(Trash())) {
        trashed.push_back(entry.path);
        EXPECT_EQ(TempDir::ReadFile(Trash() + "/files/" + entry.name),
                  entry.path.substr(left.size() + 1));
    }
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back(left + "/" + name);
    std::sort(trashed.begin(), trashed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(trashed, expected);
}

TEST_F(FolderDelete, APlantedLinkGoesAsTheLinkAndItsFolderStays)
{
    const std::string outside = desktop.Home() + "/outside";
    BuildTree(outside, {TreeFile("secret", "kept\n")});
    BuildTree(left, {TreeLink("to outside", outside)});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    SelectRows();
    AskToDelete();
    Answer(kYesX);
    WaitForTheWindowAlone();
    struct stat info;
    EXPECT_NE(::lstat((left + "/to outside").c_str(), &info), 0);
    EXPECT_EQ(Tree(outside), "secret\n");
    EXPECT_EQ(TempDir::ReadFile(outside + "/secret"), "kept\n");
    const std::string trashed = TrashedOne(left + "/to outside");
    ASSERT_FALSE(trashed.empty());
    ASSERT_EQ(::lstat(trashed.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(FolderDelete, TheAnswersTakeTheirAltKeysAndReturnStillCancels)
{
    BuildTree(left, {TreeFile("a file", "a\n"), TreeFile("b file", "b\n"),
                     TreeFile("c file", "c\n"), TreeFile("d file", "d\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    for (const char* refusal : {"Return", "alt+c"}) {
        SCOPED_TRACE(refusal);
        SelectRows();
        AskToDelete();
        desktop.Keys({refusal});
        WaitForTheWindowAlone();
        EXPECT_TRUE(TempDir::Exists(left + "/a file"));
    }
    SelectRows();
    AskToDelete();
    desktop.Keys({"alt+y"});
    WaitForTheWindowAlone();
    EXPECT_EQ(Tree(left), "b file\nc file\nd file\n");
    // Abort ends the run at its first question; Yes to All answers every question.
    SelectRows(1);
    AskToDelete();
    desktop.Keys({"alt+b"});
    WaitForTheWindowAlone();
    EXPECT_EQ(Tree(left), "b file\nc file\nd file\n");
    SelectRows(1);
    AskToDelete();
    desktop.Keys({"alt+a"});
    WaitForTheWindowAlone();
    EXPECT_EQ(Tree(left), "d file\n");
    std::vector<std::string> trashed;
    for (const TrashedEntry& entry : TrashedEntries(Trash()))
        trashed.push_back(entry.path);
    std::sort(trashed.begin(), trashed.end());
    EXPECT_EQ(trashed,
              (std::vector<std::string>{left + "/a file", left + "/b file", left + "/c file"}));
}

TEST_F(FolderDelete, TheQuestionSaysTheItemGoesToTheTrash)
{
    BuildTree(left, {TreeFile("a file", "a\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    SelectRows();
    AskToDelete();
    const DesktopProgram::Geometry question = desktop.ActiveGeometry();
    std::string text;
    WaitUntilReads(
        [&] {
            return DialogText(desktop, question.x, question.y, question.width, question.height, 6);
        },
        "moved to the Trash", text);
    EXPECT_NE(text.find("moved to the Trash"), std::string::npos) << "the question reads:\n"
                                                                  << text;
    EXPECT_EQ(text.find("permanently"), std::string::npos) << text;
    desktop.Keys({"Escape"});
    WaitForTheWindowAlone();
    EXPECT_TRUE(TempDir::Exists(left + "/a file"));
}

// A memory file system has no trash.
TEST_F(FolderDelete, WithoutATrashTheQuestionSaysTheFileGoesForGood)
{
    char pattern[] = "/dev/shm/zd-journey-XXXXXX";
    if (!::mkdtemp(pattern))
        GTEST_SKIP() << "no memory file system";
    const std::string shm = pattern;
    left = shm + "/A";
    right = shm + "/B";
    BuildTree(left, {TreeFile("gone.txt", "bye\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    SelectRows();
    desktop.Keys({"alt+Delete"});
    const bool asked = desktop.WaitForWindowCount(2);
    const std::vector<std::string> titles = desktop.WindowTitles();
    const bool saysForGood =
        std::any_of(titles.begin(), titles.end(), [](const std::string& title) {
            return title.find("permanently") != std::string::npos;
        });
    if (asked)
        Answer(kYesX);
    desktop.WaitForWindowCount(1);
    WaitForNoFile(left + "/gone.txt");
    const bool gone = !TempDir::Exists(left + "/gone.txt");
    ProgramOutput({"rm", "-rf", shm});
    ASSERT_TRUE(asked) << "no question";
    EXPECT_TRUE(saysForGood) << "the question does not say it goes for good";
    EXPECT_TRUE(gone);
    EXPECT_TRUE(TrashedEntries(Trash()).empty());
}

} // namespace
