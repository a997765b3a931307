// The Merge menu's block merges as a person uses them: lines clicked in the panes,
// Line Mode Merge checked or not, the menu item chosen, the merged file saved. What
// the merge did to its target is read back as GNU diff's hunks against the target's
// first contents; the source file stays as it was.
#include "SessionCommandFixture.h"

#include "platform/Process.h"
#include "textcompare/CTextModes.h"
#include "textview/model/MergeButtonRules.h"
#include "textview/model/RowContent.h"

namespace {

const char kMergeFirst[] = "alpha\nB one\nB two\nomega\n";
const char kMergeSecond[] = "alpha\nb one\nb two\nomega\n";

class MergeCommands : public SessionCommands
{
public:
    using SessionCommands::Checked;
    using SessionCommands::LeftClick;
    using SessionCommands::SaveChanges;

    void MergeAndWait(zdxSessionPage& page, int id)
    {
        Command(id);
        EXPECT_TRUE(Finished(page));
    }
    // GNU diff's normal output from the first contents to the file as it is now.
    std::vector<std::string> HunksSince(const std::string& first, const std::string& path)
    {
        const std::string before = files.File("before.txt");
        TempDir::WriteFile(before, first);
        return zdPlatform::RunProcess({"/usr/bin/diff", before, path}).out;
    }
};

using Hunks = std::vector<std::string>;

struct LineMerge
{
    const char* what;
    int mode;
    bool lineMode;
    int sourcePane; // clicked first
    int sourceRow;
    int targetPane; // clicked next
    int targetRow;
    int command;
    Hunks target; // the target file against its first contents
};

// 2-way: pane 1 holds kMergeFirst, pane 2 kMergeSecond. 3-way: kMergeSecond, kMergeSecond,
// kMergeFirst, so only the pair of panes 2 and 3 differs.
const LineMerge kLineMerges[] = {
    {"the whole block without line mode",
     3,
     false,
     1,
     1,
     2,
     1,
     30111,
     {"2,3c2,3", "< b one", "< b two", "---", "> B one", "> B two"}},
    {"the whole block, second to first",
     3,
     false,
     2,
     2,
     1,
     2,
     30112,
     {"2,3c2,3", "< B one", "< B two", "---", "> b one", "> b two"}},
    {"one line replaces the clicked line",
     3,
     true,
     1,
     2,
     2,
     1,
     30111,
     {"2c2", "< b one", "---", "> B two"}},
    {"one line before the clicked line", 3, true, 1, 1, 2, 2, 30115, {"2a3", "> B one"}},
    {"one line after the clicked line", 3, true, 1, 2, 2, 1, 30116, {"2a3", "> B two"}},
    {"second to first, replacing",
     3,
     true,
     2,
     1,
     1,
     2,
     30112,
     {"3c3", "< B two", "---", "> b one"}},
    {"second to first, before", 3, true, 2, 2, 1, 1, 30117, {"1a2", "> b two"}},
    {"second to first, after", 3, true, 2, 1, 1, 2, 30118, {"3a4", "> b one"}},
    {"3-way, third to second, one line",
     4,
     true,
     3,
     2,
     2,
     1,
     30114,
     {"2c2", "< b one", "---", "> B two"}},
    {"3-way, second to third, one line",
     4,
     true,
     2,
     1,
     3,
     2,
     30113,
     {"3c3", "< B two", "---", "> b one"}},
    {"3-way, the pair's whole block",
     4,
     false,
     3,
     1,
     2,
     1,
     30114,
     {"2,3c2,3", "< b one", "< b two", "---", "> B one", "> B two"}},
    {"3-way, first to second acts on the clicked pair",
     4,
     true,
     2,
     1,
     3,
     1,
     30111,
     {"2c2", "< B one", "---", "> b one"}},
};

TEST_F(MergeCommands, LineModeMergesTheClickedLinesAndOtherwiseTheWholeBlock)
{
    for (const LineMerge& c : kLineMerges) {
        SCOPED_TRACE(c.what);
        paths.clear();
        const std::vector<std::string> contents =
            c.mode == 3 ? std::vector<std::string>{kMergeFirst, kMergeSecond}
                        : std::vector<std::string>{kMergeSecond, kMergeSecond, kMergeFirst};
        zdxSessionPage& page = Open(c.mode, contents);
        Checked(30110, c.lineMode);
        ASSERT_EQ(CheckMark(30110), c.lineMode);
        LeftClick(page.PaneView(c.sourcePane), c.sourceRow);
        LeftClick(page.PaneView(c.targetPane), c.targetRow);
        ASSERT_TRUE(Enabled(c.command));
        Command(c.command);
        ASSERT_TRUE(Finished(page));
        ASSERT_TRUE(Enabled(30007)) << "nothing was merged";
        SaveChanges(page);
        EXPECT_EQ(HunksSince(contents[c.targetPane - 1], paths[c.targetPane - 1]), c.target);
        for (size_t pane = 1; pane <= contents.size(); ++pane)
            if (static_cast<int>(pane) != c.targetPane)
                EXPECT_EQ(TempDir::ReadFile(paths[pane - 1]), contents[pane - 1]) << pane;
        Checked(30110, false);
    }
}

// Two line merges and two Merge Undo clicks give the target its first lines back.
TEST_F(MergeCommands, EachLineMergeIsUndoneByOneMergeUndo)
{
    zdxSessionPage& page = Open(3, {kMergeFirst, kMergeSecond});
    Checked(30110, true);
    const auto shown = [&page](int pane) {
        std::string text;
        for (int row = 0;; ++row) {
            const textview::RowContent content = textview::ReadFileRow(
                *page.TextController(), nullptr, pane, row, false, textview::RowOptions());
            if (!content.painted)
                return text;
            text += wxString(content.source).ToStdString();
        }
    };
    for (int row : {1, 2}) {
        LeftClick(page.PaneView(1), row);
        LeftClick(page.PaneView(2), row);
        MergeAndWait(page, 30111);
    }
    ASSERT_EQ(shown(2), kMergeFirst);
    for (int undo = 0; undo < 2; ++undo) {
        ASSERT_TRUE(Enabled(30123)) << undo;
        MergeAndWait(page, 30123);
    }
    EXPECT_EQ(shown(2), kMergeSecond);
    EXPECT_EQ(shown(1), kMergeFirst);
    EXPECT_FALSE(Enabled(30123));
    Checked(30110, false);
}

// The splitter's buttons that place lines before or after the target's show only
// with Line Mode Merge, and come and go as it is checked.
TEST_F(MergeCommands, LineModeMergeShowsTheBeforeAndAfterButtons)
{
    zdxSessionPage& page = Open(3, {kMergeFirst, kMergeSecond});
    const auto shown = [&page] {
        std::vector<bool> buttons;
        for (int id = textview::kMergeButtonFirstId; id < textview::kMergeButtonFirstId + 4; ++id)
            buttons.push_back(page.FindWindow(id) && page.FindWindow(id)->IsShown());
        return buttons;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    Checked(30110, true);
    EXPECT_TRUE(page.Session().lineModeMerge);
    EXPECT_TRUE(sandbox.Settings().m_lineModeMerge);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    Checked(30110, false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(sandbox.Settings().m_lineModeMerge);
}

// In a 3-way text session merges go between the panes of a pair; the first and third
// panes are none.
TEST_F(MergeCommands, FirstToThirdAndBackDoNothingInAThreeWayTextSession)
{
    zdxSessionPage& page = Open(4, {kMergeSecond, kMergeSecond, kMergeFirst});
    LeftClick(page.PaneView(3), 1);
    for (int id : {30168, 30169}) {
        Command(id);
        ASSERT_TRUE(Finished(page));
        EXPECT_FALSE(Enabled(30007)) << id << " merged";
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// The choice is kept for the next session opened, in this run and the next.
TEST_F(MergeCommands, LineModeMergeIsTheFirstChoiceOfTheNextSession)
{
    Open(3, {kMergeFirst, kMergeSecond});
    Checked(30110, true);
    Command(30055);
    zdxSessionPage* next = frame->ActiveSessionPage();
    ASSERT_EQ(frame->Sessions().size(), 2u);
    EXPECT_TRUE(next->Session().lineModeMerge);
    Checked(30110, false);
    Command(30055);
    EXPECT_FALSE(frame->ActiveSessionPage()->Session().lineModeMerge);
}

// What the update handler says of every merge command: -1 when it leaves the item as
// it was.
int UpdateState(wxWindow& frame, int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(&frame);
    frame.ProcessWindowEvent(update);
    return update.GetSetEnabled() ? update.GetEnabled() : -1;
}

const int kMergeIds[] = {30110, 30111, 30112, 30113, 30114, 30115, 30116, 30117,
                         30118, 30123, 30124, 30125, 30126, 30127, 30128, 30129,
                         30168, 30169, 30170, 30171, 30172, 30173, 30174, 30175};

struct MergeState
{
    const char* what;
    int mode; // 0: no session
    std::vector<std::string> files;
    void (*reach)(MergeCommands& test, zdxSessionPage& page);
    std::vector<std::vector<int>> enabled; // every other merge command is disabled
};

void JustCompared(MergeCommands&, zdxSessionPage&) {}
void Merged(MergeCommands& test, zdxSessionPage& page)
{
    test.MergeAndWait(page, 30111);
}
void LineModeSourceOnly(MergeCommands& test, zdxSessionPage& page)
{
    test.Checked(30110, true);
    test.LeftClick(page.PaneView(1), 2);
}
void LineModeBothPanes(MergeCommands& test, zdxSessionPage& page)
{
    LineModeSourceOnly(test, page);
    test.LeftClick(page.PaneView(2), 1);
}
void ThirdPaneClicked(MergeCommands& test, zdxSessionPage& page)
{
    test.LeftClick(page.PaneView(3), 1);
}

// Line Mode Merge, Prompt On Merge and the two accept-alls of a text session; the
// merges of its active pair.
const std::vector<int> kTextOptions = {30110, 30126, 30128, 30129};
const std::vector<int> kPairMerges = {30111, 30112, 30115, 30116, 30117, 30118};

const MergeState kMergeStates[] = {
    {"2-way, the first block current",
     3,
     {kMergeFirst, kMergeSecond},
     &JustCompared,
     {kTextOptions, kPairMerges}},
    {"2-way, identical files", 3, {kMergeFirst, kMergeFirst}, &JustCompared, {kTextOptions}},
    {"2-way, the only block merged",
     3,
     {kMergeFirst, kMergeSecond},
     &Merged,
     {kTextOptions, {30123, 30124}}},
    {"2-way line mode, a line clicked in the first pane only",
     3,
     {kMergeFirst, kMergeSecond},
     &LineModeSourceOnly,
     {kTextOptions}},
    {"2-way line mode, a line clicked in each pane",
     3,
     {kMergeFirst, kMergeSecond},
     &LineModeBothPanes,
     {kTextOptions, kPairMerges}},
    {"3-way, the first pair the same",
     4,
     {kMergeSecond, kMergeSecond, kMergeFirst},
     &JustCompared,
     {kTextOptions}},
    {"3-way, the third pane's differing line clicked",
     4,
     {kMergeSecond, kMergeSecond, kMergeFirst},
     &ThirdPaneClicked,
     {kTextOptions, kPairMerges, {30113, 30114}}},
    {"binary", 5, {kMergeFirst, kMergeSecond}, &JustCompared, {{30126}}},
    {"folder, no folders chosen", 1, {}, &JustCompared, {{30125, 30126, 30127}}},
    {"no session", 0, {}, &JustCompared, {}},
};

TEST_F(MergeCommands, TheUpdateHandlerDecidesEveryMergeCommandInEveryModeAndState)
{
    for (const MergeState& c : kMergeStates) {
        SCOPED_TRACE(c.what);
        paths.clear();
        // Each state in a session of its own: a window keeps its merges' undo.
        frame->CloseAllButFirstSession();
        Command(30068);
        if (c.mode) {
            Command(30055);
            c.reach(*this, Open(c.mode, c.files));
        }
        for (int id : kMergeIds) {
            bool enabled = false;
            for (const std::vector<int>& group : c.enabled)
                enabled = enabled || std::find(group.begin(), group.end(), id) != group.end();
            EXPECT_EQ(UpdateState(*frame, id), enabled ? 1 : 0) << id;
        }
        // Checked outside a text session, Line Mode Merge changes nothing.
        Checked(30110, !IsTextMode(c.mode));
        EXPECT_FALSE(sandbox.Settings().m_lineModeMerge);
        if (UpdateState(*frame, 30007) == 1)
            SaveChanges(*frame->ActiveSessionPage()); // so that the session closes unasked
    }
}

} // namespace
