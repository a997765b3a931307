// Files put into the panes of a text session as a person does it: File > Open First
// (Ctrl+L) and Open Second (Ctrl+O), each path typed into the open dialog, then the Go
// button between the panes; with "Load file/folder before comparison" on, each file
// shows in its pane as soon as it is opened, compared only at Go. An ignore option
// switched in the Options menu compares again at once. Counts are judged against GNU
// diff's hunks, read off the status bar.
#include "endtoend/LineChanges.h"
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"
#include "support/ProgramOutput.h"

namespace {

// The Go button between the panes' headers, and the Options menu's way to the
// ignore switches.
constexpr int kTextGoX = 714, kTextGoY = 232;

class PaneLoadingJourney : public TextJourney
{
protected:
    // "Load file/folder before comparison" on, for a run not started yet.
    void LoadBeforeComparison()
    {
        const std::string folder = desktop.OwnFolder();
        ProgramOutput({"mkdir", "-p", "-m", "0700", "--", folder});
        TempDir::WriteFile(folder + "/zdx.conf",
                           "[Settings]\nConfig\\ Version=5\n[Layout/Load\\ file]\n"
                           "folder\\ before\\ comparision=true\n");
    }

    // File > Open First (pane 1) or Open Second (pane 2), the path typed into the
    // dialog's location box.
    void Open(int pane, const std::string& path)
    {
        desktop.Keys({pane == 1 ? "ctrl+l" : "ctrl+o"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no open dialog";
        ASSERT_TRUE(desktop.WaitForDialog(pane == 1 ? "Open First File" : "Open Second File"))
            << desktop.ActiveTitle();
        desktop.Keys({"ctrl+l"});
        desktop.Type(path);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the dialog stays open";
    }

    void Go() { desktop.Click(kTextGoX, kTextGoY); }

    static std::string Blocks(size_t count)
    {
        return "Pair[1-2]-" + std::to_string(count) + "Block(s)diff";
    }

    std::string older = Version("frame-old.cpp", "frame old.cpp");
    std::string newer = Version("frame-new.cpp", "frame new.cpp");
};

TEST_F(PaneLoadingJourney, OpenFirstAndOpenSecondThenGoCompareThePair)
{
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    Open(1, older);
    Open(2, newer);
    Go();
    const size_t hunks = GnuDiffHunks(older, newer).size();
    EXPECT_TRUE(WaitStatusSummary(desktop, Blocks(hunks))) << StatusSummary(desktop);
}

TEST_F(PaneLoadingJourney, WithLoadBeforeComparisonEachOpenedFileShowsInItsPane)
{
    LoadBeforeComparison();
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    Open(1, older);
    DesktopProgram::WaitFor([&] { return screen.Learn(ScreenPicture(desktop), 1, 0); },
                            std::chrono::seconds(20));
    const ScreenPicture first(desktop);
    if (!screen.Learn(first, 1, 0))
        Keep("first-opened");
    ASSERT_TRUE(screen.Learn(first, 1, 0)) << "the first file's lines are not shown";
    Open(2, newer);
    DesktopProgram::WaitFor([&] { return screen.Learn(ScreenPicture(desktop), 2, 0); },
                            std::chrono::seconds(20));
    const ScreenPicture both(desktop);
    ASSERT_TRUE(screen.Learn(both, 2, 0)) << "the panes' numbers are not found";
    const std::vector<std::vector<PaneRow>> panes = Panes();
    const std::set<int> shown = TextPaneScreen::Numbers(panes[1]);
    EXPECT_EQ(Span(1, static_cast<int>(panes[1].size())), shown)
        << "the second file's lines from line 1";
    // Shown, not compared: no row is marked and no count is given.
    EXPECT_EQ(TextPaneScreen::NumbersWhere(panes[1], IsDifferenceBack), std::set<int>());
    EXPECT_EQ(StatusSummary(desktop).find("Block(s)"), std::string::npos) << StatusSummary(desktop);

    Go();
    const size_t hunks = GnuDiffHunks(older, newer).size();
    EXPECT_TRUE(WaitStatusSummary(desktop, Blocks(hunks))) << StatusSummary(desktop);
}

TEST_F(PaneLoadingJourney, AnIgnoreOptionSwitchedInTheOptionsMenuComparesAgain)
{
    const std::string recased = desktop.Home() + "/recased.cpp";
    TempDir::WriteFile(recased, EveryNthLine(TempDir::ReadFile(older), 7, &Upper));
    const size_t hunks = GnuDiffHunks(older, recased).size();
    ASSERT_GT(hunks, 0u);
    ASSERT_TRUE(GnuDiffHunks(older, recased, {"-i"}).empty());
    ASSERT_TRUE(desktop.Start({older, recased})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, Blocks(hunks))) << StatusSummary(desktop);

    // Options > File Ignore Options > Ignore Case, on and off again.
    for (const size_t expected : {size_t{0}, hunks}) {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "Options")) << "no Options menu";
        ASSERT_TRUE(OpenSubmenuByLabel(desktop, "File Ignore Options")) << "no File Ignore Options";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Down", "Down", "Return"}));
        EXPECT_TRUE(WaitStatusSummary(desktop, Blocks(expected), std::chrono::seconds(20)))
            << StatusSummary(desktop);
    }
}

} // namespace
