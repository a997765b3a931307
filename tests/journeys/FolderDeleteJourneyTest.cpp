// Deletions in a folder comparison made as a person makes them: rows chosen with the
// keys, Alt+Delete, the delete question answered with Return, Cancel, Yes or an
// answer's Alt key. What the user confirmed is removed from the disk, a folder with
// everything in it and a link as the link (never what it points to), and nothing goes
// into the desktop trash (the run's own); the question is the prompt's own. A file its
// folder keeps is asked about again under the warning's own title, and the run that
// left it ends as incomplete.
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/DesktopTrash.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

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
        }
        SelectRows();
        AskToDelete();
        Answer(kYesX);
        WaitForTheWindowAlone();
    }
    // Nothing went into the desktop trash.
    void ExpectTrashEmpty() { EXPECT_TRUE(TrashedEntries(Trash()).empty()); }
    // The status bar's first field says the run did not do all it was asked.
    void ExpectIncomplete()
    {
        const auto read = [&] { return ScreenLine(desktop, 205, 798, 205, 22); };
        DesktopProgram::WaitFor([&] { return read().find("Incomplete") != std::string::npos; },
                                std::chrono::seconds(20));
        EXPECT_NE(read().find("Incomplete"), std::string::npos) << read();
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/A";
    std::string right = desktop.Home() + "/B";
};

TEST_F(FolderDelete, AConfirmedFileGoesFromTheDisk)
{
    BuildTree(left, {TreeFile("a file", "hello\n"), TreeFile("kept", "kept\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    RefuseTwiceThenConfirm(left + "/a file");
    EXPECT_EQ(Tree(left), "kept\n");
    ExpectTrashEmpty();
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
    ExpectIncomplete();
    ::chmod(left.c_str(), 0755);
    EXPECT_TRUE(TempDir::Exists(left + "/a file"));
}

// One file goes, the other its read-only folder keeps: the comparison that shows the
// rows without the first one does not end as complete.
TEST_F(FolderDelete, ADeletionThatLeftAFileDoesNotEndAsComplete)
{
    BuildTree(left, {TreeFile("kept/a file", "hello\n"), TreeFile("z gone", "bye\n")});
    BuildTree(right, {});
    ASSERT_EQ(::chmod((left + "/kept").c_str(), 0555), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({"-r", left, right}));
    // Rows: the root, "z gone", "kept" (open: "a file").
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    desktop.Click(450, 600);
    desktop.Keys({"Home", "Down", "ctrl+Down", "ctrl+Down", "ctrl+space"});
    AskToDelete();
    Answer(kYesX);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no second question";
    ASSERT_TRUE(desktop.WaitForDialog(kQuestion)) << desktop.ActiveTitle();
    Answer(kYesX);
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, "Cannot delete file", said);
    desktop.Keys({"alt+n"});
    WaitForTheWindowAlone();
    ExpectIncomplete();
    ::chmod((left + "/kept").c_str(), 0755);
    EXPECT_EQ(Tree(left), "kept\nkept/a file\n");
}

TEST_F(FolderDelete, AConfirmedFolderGoesFromTheDiskWithEverythingInIt)
{
    BuildTree(left, {TreeFile("sub/x", "x\n"), TreeFile("sub/deeper/y", "y\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    RefuseTwiceThenConfirm(left + "/sub");
    EXPECT_EQ(Tree(left), "");
    ExpectTrashEmpty();
}

TEST_F(FolderDelete, HostileNamesGoFromTheDiskByteForByte)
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
    ExpectTrashEmpty();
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
    ExpectTrashEmpty();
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
    ExpectTrashEmpty();
}

// The question is the prompt's own: its title and choices, nothing of a trash or of
// deleting for good; Escape keeps the item, Yes removes it from the disk.
void ExpectThePromptsOwnQuestion(DesktopProgram& desktop, const std::string& root)
{
    const std::string left = root + "/A";
    const std::string right = root + "/B";
    BuildTree(left, {TreeFile("a file", "a\n")});
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({left, right}));
    // The rows are there once the status bar counts them.
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    for (const bool confirm : {false, true}) {
        desktop.Click(450, 600);
        desktop.Keys({"Home", "Down", "alt+Delete"});
        ASSERT_TRUE(desktop.WaitForDialog(kQuestion));
        EXPECT_EQ(desktop.ActiveTitle(), kQuestion);
        std::string text;
        WaitUntilReads([&] { return FrontBoxText(desktop); }, "Delete All", text);
        EXPECT_NE(text.find("Delete All"), std::string::npos) << text;
        EXPECT_EQ(text.find("Trash"), std::string::npos) << text;
        EXPECT_EQ(text.find("permanently"), std::string::npos) << text;
        desktop.Keys({confirm ? "alt+y" : "Escape"});
        ASSERT_TRUE(desktop.WaitForDialogGone(kQuestion));
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the main window has not the keys again";
        if (confirm)
            WaitForNoFile(left + "/a file");
        else // A refusal changes nothing: the program is let end what it does.
            ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(TempDir::Exists(left + "/a file"), !confirm);
    }
}

TEST_F(FolderDelete, TheQuestionIsThePromptsOwn)
{
    ExpectThePromptsOwnQuestion(desktop, desktop.Home());
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectTrashEmpty();
}

// A memory file system has no trash: the question and the deletion are the same.
TEST_F(FolderDelete, WithoutATrashTheQuestionIsThePromptsOwnToo)
{
    char pattern[] = "/dev/shm/zd-journey-XXXXXX";
    if (!::mkdtemp(pattern))
        GTEST_SKIP() << "no memory file system";
    ExpectThePromptsOwnQuestion(desktop, pattern);
    ASSERT_TRUE(desktop.WaitSettled());
    ProgramOutput({"rm", "-rf", pattern});
    ExpectTrashEmpty();
}

} // namespace
