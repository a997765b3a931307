// The folder session window in a docking parent: made directly and by class name, its
// bars, Go buttons and panes for 2-way and 3-way, paths taken through its address bars,
// histories kept across a restart, a real comparison shown in its folder tree, and the
// commands it leaves alone.
#include "ORVThemes/wx/orvSashLayoutWindow.h"
#include "SessionWindowTest.h"
#include "comparewindow/CFTPCommitDLG.h"
#include "folders/FolderEngineFixture.h"
#include "newsessions/addressbar.h"
#include "newsessions/foldermode/CTreeCtrlEx.h"
#include "newsessions/foldermode/FolderModeSessionFrame.h"
#include "newsessions/foldermode/foldercompareframe.h"
#include "newsessions/foldermode/foldermodemainpanel.h"
#include "newsessions/gobutton.h"
#include "sessions/SessionFields.h"
#include "support/AuiToolClick.h"
#include "support/ModalDialogOf.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/sashwin.h>

#include <functional>
#include <sys/stat.h>

namespace {

using sessionInput::EnterPath;
using sessionInput::Listed;
using sessionInput::Settle;

// Each row of the tree as "name" or "folder/name", in tree order.
void Collect(const CTreeCtrlEx& tree, const wxTreeItemId& parent, const wxString& prefix,
             std::vector<wxString>& out)
{
    // Each level of the recursion needs its own cookie, as GetNextChild continues the walk from
    // it.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = tree.GetFirstChild(parent, cookie); row.IsOk();
         row = tree.GetNextChild(parent, cookie)) {
        const wxString name = tree.GetItemText(row, 0);
        // A row is added before its children, so the result is depth first. A row without text
        // still counts: below "sub" it appears as "sub/".
        out.push_back(prefix + name);
        Collect(tree, row, prefix + name + "/", out);
    }
}

class FolderModeSessionFrameGuiTest : public SessionWindowTest
{
protected:
    void SetUp() override
    {
        // Parents are listed before their subfolders, because mkdir creates one level at a time.
        for (const char* folder : {"left", "left/sub", "right", "right/sub"})
            ::mkdir(files.File(folder).c_str(), 0700);
        // One file is equal on both sides, one exists only in left/sub and one only at the top of
        // right. The comparison test needs all three; plain.txt and pack.zip lie beside the
        // folders for the path checks.
        TempDir::WriteFile(files.File("left/same.txt"), "same\n");
        TempDir::WriteFile(files.File("right/same.txt"), "same\n");
        TempDir::WriteFile(files.File("left/sub/only-left.txt"), "l\n");
        TempDir::WriteFile(files.File("right/only-right.txt"), "r\n");
        TempDir::WriteFile(files.File("plain.txt"), "text\n");
        TempDir::WriteFile(files.File("pack.zip"), "PK\x05\x06");
    }
};

TEST_F(FolderModeSessionFrameGuiTest, IsMadeDirectlyAndByClassNameAsAThreeWaySession)
{
    // Creation by name runs only the default constructor, so this frame has no window until Create
    // is called. Its settings already hold compare mode 2, the 3-way form, before that.
    auto* named =
        dynamic_cast<FolderModeSessionFrame*>(wxCreateDynamicObject("FolderModeSessionFrame"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->SessionSettings()->GetCompareMode(), 2);
    ASSERT_TRUE(named->Create(parent, wxID_ANY, "named"));
    ASSERT_NE(named->GetMainPanel(), nullptr);
    EXPECT_EQ(named->GetMainPanel()->GetId(), 10002);
    auto* direct = new FolderModeSessionFrame(parent, "direct");
    EXPECT_EQ(direct->SessionSettings()->GetCompareMode(), 2);
    EXPECT_NE(direct->GetMainPanel(), nullptr);
    // The names must match the registered class names letter for letter. IsDynamic tells that a
    // class can also be created from its name, not just found.
    for (const char* name : {"foldermodemainpanel", "foldercompareframe", "zdTreeListControl"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->IsDynamic()) << name;
    }
    EXPECT_NE(dynamic_cast<zdTreeListControl*>(wxCreateDynamicObject("zdTreeListControl")),
              nullptr);
}

TEST_F(FolderModeSessionFrameGuiTest, ShowsTheBarsPanesAndSyncAreaOfEachForm)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>();
    foldermodemainpanel* panel = frame->GetMainPanel();
    // 3-way, then 2-way, then 3-way again with a new third pane, then 2-way again.
    const int modes[] = {2, 1, 2, 1};
    // Used only as a sign that a third pane existed at the start. The pointer is never followed,
    // since the panel gives up that pane on the way to 2-way.
    foldercompareframe* earlierThird = panel->GetPane(3);
    for (int mode : modes) {
        frame->SwitchCompareMode(mode);
        Settle();
        const bool three = mode == 2;
        EXPECT_EQ(frame->SessionSettings()->GetCompareMode(), mode);
        for (int number : {1, 2}) {
            EXPECT_TRUE(panel->GetAddressBar(number)->IsShown()) << mode;
            ASSERT_NE(panel->GetPane(number), nullptr);
            EXPECT_NE(panel->GetPane(number)->GetFolderTree(), nullptr);
        }
        EXPECT_EQ(panel->GetAddressBar(3)->IsShown(), three) << mode;
        EXPECT_EQ(panel->GetGoButton(1)->GetId(), 10003);
        EXPECT_TRUE(panel->GetGoButton(1)->IsShown());
        EXPECT_EQ(panel->GetGoButton(2)->IsShown(), three);
        EXPECT_EQ(panel->GetPane(3) != nullptr, three);
        // The synchronisation controls belong to the 2-way form and have to come back each time it
        // does.
        EXPECT_EQ(panel->IsSyncControlsShown(), !three);
        EXPECT_EQ(panel->GetSyncPanel()->IsShown(), !three);
        if (three && earlierThird)
            EXPECT_NE(panel->GetPane(3), nullptr);
    }
    // Switching to the form it has, or to another mode, changes nothing.
    frame->SwitchCompareMode(1);
    frame->SwitchCompareMode(7);
    EXPECT_EQ(frame->SessionSettings()->GetCompareMode(), 1);
    EXPECT_EQ(panel->GetPane(3), nullptr);
    // The synchronisation area toggles.
    panel->HideShowSyncControlsPanel();
    EXPECT_FALSE(panel->GetSyncPanel()->IsShown());
    panel->HideShowSyncControlsPanel();
    EXPECT_TRUE(panel->GetSyncPanel()->IsShown());

    // A frame that starts in 2-way must end up like one switched to it: no third pane, the third
    // bar hidden and the synchronisation controls shown.
    FolderModeSessionFrame* twoWay = Make<FolderModeSessionFrame>(1);
    EXPECT_EQ(twoWay->GetMainPanel()->GetPane(3), nullptr);
    EXPECT_FALSE(twoWay->GetMainPanel()->GetAddressBar(3)->IsShown());
    EXPECT_TRUE(twoWay->GetMainPanel()->IsSyncControlsShown());
}

TEST_F(FolderModeSessionFrameGuiTest, TakesFoldersAndArchivesThroughItsBars)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>();
    struct Case
    {
        wxString typed;
        bool taken;
    } const cases[] = {
        {"  " + At("left") + " ", true}, {At("right") + "/", true}, {At("pack.zip"), true},
        {At("plain.txt"), false},        {At("missing"), false},    {"   ", false},
    };
    for (const Case& c : cases) {
        addressbar* bar = frame->GetMainPanel()->GetAddressBar(2);
        // Reset before each case, so that a path accepted earlier cannot pass for the result of
        // this one.
        frame->SessionSettings()->SetComparePath(2, PathObject());
        EnterPath(*bar, c.typed);
        const PathObject stored = frame->SessionSettings()->GetComparePath(2);
        EXPECT_EQ(stored.m_valid, c.taken) << c.typed;
        if (c.taken) {
            // The text that was checked is the one kept.
            EXPECT_EQ(stored.m_path, c.typed.Strip(wxString::both));
            EXPECT_TRUE(bar->CurrentPath().m_valid);
        }
    }
    // Refused paths are dropped silently; no message box may have come up in any case.
    EXPECT_TRUE(prompts.boxes.empty());
    PathObject plain;
    plain.m_path = At("plain.txt");
    // The plain file that the bar refused is stored as valid when it is handed over directly with
    // true.
    frame->ValidatePath(3, plain, true);
    EXPECT_TRUE(frame->SessionSettings()->GetComparePath(3).m_valid);
}

TEST_F(FolderModeSessionFrameGuiTest, ClosingPathsDisablesGoWithTheLastOne)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>();
    foldermodemainpanel* panel = frame->GetMainPanel();
    EnterPath(*panel->GetAddressBar(1), At("left"));
    EnterPath(*panel->GetAddressBar(3), At("right"));
    EXPECT_TRUE(panel->GetGoButton(1)->IsUsable());
    // Bar 3 is closed first: the path in bar 1 keeps Go usable. Closing bar 1 then removes the
    // last path, and Go is disabled.
    for (int number : {3, 1}) {
        addressbar* bar = panel->GetAddressBar(number);
        ClickAuiTool(bar->GetToolBar(), ID_ADDRESSBAR_CLOSE);
        Settle();
        EXPECT_TRUE(frame->SessionSettings()->GetComparePath(number).m_path.empty());
        EXPECT_FALSE(frame->SessionSettings()->GetComparePath(number).m_valid);
        EXPECT_EQ(panel->GetGoButton(1)->IsUsable(), number == 3) << number;
    }
    // There is no fourth bar, and the call just has to return.
    frame->ClearAddressBarHistory(4);
}

TEST_F(FolderModeSessionFrameGuiTest, FolderHistoriesComeBackAfterARestart)
{
    sandbox.Settings().m_historyDir1Paths = wxArrayString();
    for (const wxString& path : {At("left"), At("right")})
        sandbox.Settings().m_historyDir1Paths.Add(path);
    // The number of entries is kept apart from the array, so both have to be set to describe two
    // stored paths.
    sandbox.Settings().m_historyDir1PathsCount = 2;
    const std::vector<wxString> expected = {At("left"), At("right"), "<clear history>"};
    FolderModeSessionFrame* first = Make<FolderModeSessionFrame>();
    EXPECT_EQ(Listed(*first->GetMainPanel()->GetAddressBar(1)), expected);
    // Clears the list of this session only. The second frame still lists both folders, which shows
    // that the stored history was not emptied along with it.
    first->ClearAddressBarHistory(1);
    EXPECT_TRUE(first->SessionSettings()->GetAddressBarHistoryList(1)->empty());
    // The first frame is gone before the second is made, so the list below can only come from the
    // stored settings.
    first->Destroy();
    Settle();
    FolderModeSessionFrame* second = Make<FolderModeSessionFrame>();
    EXPECT_EQ(Listed(*second->GetMainPanel()->GetAddressBar(1)), expected);
}

TEST_F(FolderModeSessionFrameGuiTest, ItsFolderTreeShowsARealComparison)
{
    FolderEngineFixture engine;
    engine.Run(files.File("left"), files.File("right"));
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>(1);
    const std::pair<int, std::vector<wxString>> sides[] = {
        {1, {"sub", "sub/only-left.txt", "", "same.txt"}},
        {2, {"sub", "sub/", "only-right.txt", "same.txt"}},
    };
    for (const auto& [side, expected] : sides) {
        CTreeCtrlEx* tree = frame->GetMainPanel()->GetPane(side)->GetFolderTree();
        tree->ShowFolderResult(engine.Top(), side);
        std::vector<wxString> rows;
        Collect(*tree, tree->GetRootItem(), "", rows);
        // The folder and its child must come first, in that order. The rows after them are sorted
        // before comparing, so the test does not depend on the order of the files at the top
        // level; an empty name sorts first.
        std::vector<wxString> sorted(rows.begin() + 2, rows.end());
        std::sort(sorted.begin(), sorted.end());
        rows.erase(rows.begin() + 2, rows.end());
        rows.insert(rows.end(), sorted.begin(), sorted.end());
        EXPECT_EQ(rows, expected) << side;
        wxTreeItemIdValue cookie;
        const wxTreeItemId top = tree->GetFirstChild(tree->GetRootItem(), cookie);
        // The folder's path is relative to the compared roots and ends in a slash, and it is the
        // same on both sides.
        EXPECT_EQ(tree->FindItemPath(top), "sub/");
    }
}

TEST_F(FolderModeSessionFrameGuiTest, CommandsItLeavesAloneOnlyReport)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>();
    EnterPath(*frame->GetMainPanel()->GetAddressBar(1), At("left"));
    // A copy, not a reference, so it keeps the values from before the commands and can be compared
    // with the record afterwards.
    const CSessionSettings before = frame->GetSessionSettings();
    // Leaves out boxes shown earlier, so that the indexes 0 to 2 below match the three commands.
    prompts.boxes.clear();
    // An answer has to be queued before the command that shows the box, as the command waits for
    // it.
    prompts.AnswerBox(zdxANSWER_OK);
    frame->MergeUndo();
    prompts.AnswerBox(zdxANSWER_OK);
    frame->Merge1To2();
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_TRUE(frame->EditInPellmark().empty());
    ASSERT_EQ(prompts.boxes.size(), 3u);
    EXPECT_EQ(prompts.boxes[0].text, "Add MergeUndo for this mode");
    EXPECT_EQ(prompts.boxes[1].text, "Implement FolderModeSessionFrame::Merge1To2");
    EXPECT_EQ(prompts.boxes[1].title, kToolkitCaption);
    EXPECT_EQ(prompts.boxes[2].text, "Implement FolderModeSessionFrame::EditInPellmark");
    const CSessionSettings after = frame->GetSessionSettings();
    EXPECT_TRUE(after.GetComparePath(1).IsPathEqual(before.GetComparePath(1)));
    EXPECT_EQ(after.GetShowMode(), before.GetShowMode());
    EXPECT_EQ(after.GetFilterDirHide(), before.GetFilterDirHide());
    EXPECT_EQ(SplitPlain(frame->GetSessionSettingsString(false), ';').size(), 37u);
}

TEST_F(FolderModeSessionFrameGuiTest, CommandStatesFollowTheRecord)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>(1);
    // A new wxUpdateUIEvent is neither enabled nor checked, so each true in a result was set by
    // UpdateDefaultCommand.
    const auto state = [frame](int id) {
        wxUpdateUIEvent event(id);
        frame->UpdateDefaultCommand(event);
        return std::make_pair(event.GetEnabled(), event.GetChecked());
    };
    EXPECT_EQ(state(30032), std::make_pair(false, false)) << "View All without a path";
    PathObject third;
    third.m_path = At("right");
    // Pane 3 now has a path, but in 2-way View All stays disabled until pane 1 or 2 has one.
    frame->ValidatePath(3, third, false);
    EXPECT_FALSE(state(30032).first) << "pane 3 does not count in 2-way";
    EnterPath(*frame->GetMainPanel()->GetAddressBar(1), At("left"));
    // The two view commands exclude each other: 30033 becomes checked and 30032 loses its mark
    // while both stay enabled.
    frame->ViewDifferences();
    EXPECT_EQ(state(30033), std::make_pair(true, true));
    EXPECT_EQ(state(30032), std::make_pair(true, false));
    EXPECT_FALSE(state(30003).first) << "Open Third in 2-way";
    EXPECT_FALSE(state(30183).first) << "Stop without a running comparison";
    EXPECT_FALSE(state(30023).first) << "Cut";
    EXPECT_TRUE(state(30113).first) << "merge 2 to 3";
    // An id the frame does not know is left enabled.
    EXPECT_TRUE(state(99999).first);
    prompts.AnswerBox(zdxANSWER_OK);
    prompts.AnswerBox(zdxANSWER_OK);
    // The call toggles its bit: the filter goes from 0 to 0x08 and, with the same argument again,
    // back to 0. The mark of 30102 follows the bit.
    frame->HideFileFolders(0x08);
    EXPECT_EQ(frame->SessionSettings()->GetFilterDirHide(), 0x08);
    EXPECT_EQ(state(30102), std::make_pair(true, true));
    frame->HideFileFolders(0x08);
    EXPECT_EQ(frame->SessionSettings()->GetFilterDirHide(), 0);
    frame->WindowMaximazeFirstPane();
    EXPECT_TRUE(state(30184).second);

    prompts.AnswerBox(zdxANSWER_OK);
    frame->NoGrpSmartFolderCompare();
    EXPECT_EQ(frame->SessionSettings()->GetFMSCompareMode(), 2);
    EXPECT_EQ(state(30181), std::make_pair(true, true));
    // Read first, so that the test holds for either default. Two toggles must end at this value.
    const bool refresh = frame->SessionSettings()->GetRefreshAfterMerge();
    frame->MergeRefreshAfterMerge();
    EXPECT_EQ(state(30127), std::make_pair(true, !refresh));
    frame->MergeRefreshAfterMerge();
    EXPECT_EQ(frame->SessionSettings()->GetRefreshAfterMerge(), refresh);
    for (const auto& [setting, checked] : {std::pair<int, bool>{1, true}, {4, false}}) {
        // This mark comes from the application settings rather than the session's record, and it
        // is read anew at each query: 1 shows it checked, 4 does not.
        sandbox.Settings().m_promptOnMerge = setting;
        EXPECT_EQ(state(30126), std::make_pair(true, checked)) << setting;
    }
}

// The toggles once changed only the session's record, so merges elsewhere in the
// program kept the old choice.
TEST_F(FolderModeSessionFrameGuiTest, MergeTogglesKeepTheApplicationFlagsInStep)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>(1);
    // A reference to the live record, so each read below sees what the last command changed.
    const CSessionSettings& record = *frame->SessionSettings();
    const bool newer = record.GetOnReplaceNewerFile();
    const bool refresh = record.GetRefreshAfterMerge();
    frame->MergePromptOnReplaceNewerFile();
    EXPECT_EQ(record.GetOnReplaceNewerFile(), !newer);
    EXPECT_EQ(parent->promptOnReplaceNewer, !newer ? 1 : 0);
    // The parent's flags hold -1 until a command reports a value, and then 0 or 1. This tells an
    // untouched flag from one that was switched off.
    EXPECT_EQ(parent->refreshAfterMerge, -1) << "the other flag stays";
    // Toggling twice restores the record, but the parent must now hold that value instead of -1.
    frame->MergeRefreshAfterMerge();
    frame->MergeRefreshAfterMerge();
    EXPECT_EQ(record.GetRefreshAfterMerge(), refresh);
    EXPECT_EQ(parent->refreshAfterMerge, refresh ? 1 : 0);
    EXPECT_EQ(parent->promptOnReplaceNewer, !newer ? 1 : 0);
}

// Nothing in this session waits for a server, so the upload dialog comes up with no
// side to upload from, whether a holder is there or not.
TEST_F(FolderModeSessionFrameGuiTest, SavingToTheServerShowsTheUploadDialogWithNothingToSend)
{
    FolderModeSessionFrame* held = Make<FolderModeSessionFrame>(1);
    // Only default-constructed and never created, so it has no parent window to delete it; the
    // test does so at the end.
    auto* loose = new FolderModeSessionFrame;
    for (FolderModeSessionFrame* frame : {held, loose}) {
        int shown = 0;
        int uploadsOffered = 0;
        // FTPSave does not return while its dialog is open, so the dialog has to be examined from
        // inside its event loop. If it is not up yet, the function queues itself again. It
        // captures locals by reference, which is sound because they live until FTPSave has
        // returned.
        std::function<void()> look = [&]() {
            CFTPCommitDLG* dialog = ModalDialogOf<CFTPCommitDLG>();
            if (!dialog) {
                parent->CallAfter(look);
                return;
            }
            ++shown;
            EXPECT_EQ(dialog->GetId(), 10231);
            for (const char* name :
                 {"IDC_FTPCD_COMMIT_BTN", "IDC_FTPCD_COMMIT_BTN2", "IDC_FTPCD_COMMIT_BTN3"}) {
                wxWindow* upload = dialog->FindWindow(name);
                // Adds 1 for a button that exists and is enabled. A missing button counts as not
                // offered.
                uploadsOffered += upload && upload->IsEnabled();
            }
            // Ends the dialog's loop, without which FTPSave would never come back.
            dialog->EndModal(wxID_OK);
        };
        // Queued before FTPSave is called, since nothing after that call runs until the dialog has
        // closed.
        parent->CallAfter(look);
        prompts.boxes.clear();
        frame->FTPSave();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(uploadsOffered, 0);
        EXPECT_TRUE(prompts.boxes.empty());
    }
    delete loose;
}

TEST_F(FolderModeSessionFrameGuiTest, MaximisingAPaneGivesItSevenTenths)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>(1);
    foldermodemainpanel* panel = frame->GetMainPanel();
    const int width = panel->GetClientSize().x;
    frame->WindowMaximazeFirstPane();
    // Four pixels come off before the split and the cast drops fractions. For a width of 800, 796
    // gives 557 and 238, and 398 each after the second call, which undoes the first.
    EXPECT_EQ(panel->GetSash(1)->GetMinSize().x, static_cast<int>((width - 4) * 0.7));
    EXPECT_EQ(panel->GetSash(2)->GetMinSize().x, static_cast<int>((width - 4) * 0.3));
    frame->WindowMaximazeFirstPane();
    EXPECT_EQ(panel->GetSash(1)->GetMinSize().x, static_cast<int>((width - 4) * 0.5));
    EXPECT_EQ(panel->GetSash(2)->GetMinSize().x, static_cast<int>((width - 4) * 0.5));
    EXPECT_FALSE(panel->IsPaneMaximized(1));
    frame->WindowMaximazeThirdPane();
    EXPECT_TRUE(panel->IsPaneMaximized(3));
}

} // namespace

namespace {

// Builds the event a sash window sends when its right edge is dragged. The width of the rectangle
// is the new pane width; the height of 100 is the same in every drag.
wxSashEvent SashDrag(int id, int width, wxSashDragStatus status)
{
    wxSashEvent drag(id, wxSASH_RIGHT);
    drag.SetDragRect(wxRect(0, 0, width, 100));
    drag.SetDragStatus(status);
    return drag;
}

TEST_F(FolderModeSessionFrameGuiTest, DraggingASashSharesThePanelBetweenThePanes)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>(1);
    foldermodemainpanel* panel = frame->GetMainPanel();
    const int width = panel->GetSize().x;
    wxSashEvent out = SashDrag(10010, 50, wxSASH_STATUS_OUT_OF_RANGE);
    panel->GetEventHandler()->ProcessEvent(out);
    // A drag reported as out of range must be ignored, so its 50 pixels never become the pane's
    // minimum.
    EXPECT_NE(panel->GetSash(1)->GetMinSize().x, 50);
    // Widths as laid out: a gap left at the panel's edge was shared out by the sizer,
    // so pane 1 of a drag to 400 came out 491 wide after pane 2's edge moved.
    struct Case
    {
        int sash;
        int drag;
        int first;
    } const cases[] = {
        {10010, 400, 400},
        {10012, 300, 400},          // the last pane's edge: pane 1 stays, pane 2 fills
        {10010, width + 50, width}, // beyond the panel: pane 2 closes
    };
    // The cases build on each other: the second expects the 400 left by the first. Its own 300 is
    // not applied to pane 2, which takes the rest of the panel instead.
    for (const Case& c : cases) {
        wxSashEvent drag = SashDrag(c.sash, c.drag, wxSASH_STATUS_OK);
        panel->GetEventHandler()->ProcessEvent(drag);
        Settle();
        // Together the three checks rule out a gap or an overlap: pane 2 starts where pane 1 ends
        // and reaches the panel's edge. In the last case it has width 0.
        EXPECT_EQ(panel->GetSash(1)->GetSize().x, c.first) << c.sash << " " << c.drag;
        EXPECT_EQ(panel->GetSash(2)->GetSize().x, width - c.first) << c.sash << " " << c.drag;
        EXPECT_EQ(panel->GetSash(2)->GetPosition().x, c.first) << c.sash << " " << c.drag;
    }
}

TEST_F(FolderModeSessionFrameGuiTest, ThreePanesStillShareThePanelAfterADragPastItsEdge)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>(2);
    foldermodemainpanel* panel = frame->GetMainPanel();
    const int width = panel->GetSize().x;
    // Both drags go 40 pixels past the panel, and the second starts from the layout left by the
    // first.
    for (int sash : {10010, 10012}) {
        wxSashEvent drag = SashDrag(sash, width + 40, wxSASH_STATUS_OK);
        panel->GetEventHandler()->ProcessEvent(drag);
        Settle();
        int sum = 0;
        for (int pane = 1; pane <= 3; ++pane) {
            // A negative minimum would be a trap here: wxWidgets reads -1 as "no minimum set", not
            // as a closed pane.
            EXPECT_GE(panel->GetSash(pane)->GetMinSize().x, 0) << sash << " " << pane;
            sum += panel->GetSash(pane)->GetSize().x;
        }
        EXPECT_EQ(sum, width) << sash;
    }
}

TEST_F(FolderModeSessionFrameGuiTest, ASetPathRequestShowsItsTextAndTabMovesAlongTheBars)
{
    FolderModeSessionFrame* frame = Make<FolderModeSessionFrame>();
    foldermodemainpanel* panel = frame->GetMainPanel();
    stORVSendMessageParams request;
    request.m_str[0] = "a path request";
    // The request text is shown in a message box, so its answer has to be waiting before the call.
    prompts.AnswerBox(zdxANSWER_OK);
    panel->SetPathToChild(request);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "a path request");
    EXPECT_EQ(prompts.boxes[0].title, kToolkitCaption);

    // Focus is only reported for a window of the active application, so the frame is brought to
    // the front first.
    frame->GetMDIParentFrame()->Raise();
    struct Case
    {
        int mode;
        bool fromGo;
        // A bar number when the move starts from a bar, but a button id when it starts from a Go
        // button.
        int number;
        // These pointers are taken once, before the loop switches modes, so the bars and the first
        // Go button must stay the same objects through each switch.
        wxWindow* focused;
    } const cases[] = {
        {2, false, 1, panel->GetAddressBar(2)->GetCombobox()},
        {2, false, 2, panel->GetAddressBar(3)->GetCombobox()},
        {2, false, 3, panel->GetGoButton(1)},
        {2, true, 10004, panel->GetAddressBar(1)->GetCombobox()},
        {1, false, 2, panel->GetGoButton(1)},
        {1, true, 10003, panel->GetAddressBar(1)->GetCombobox()},
    };
    for (const Case& c : cases) {
        frame->SwitchCompareMode(c.mode);
        stORVSendMessageParams tab;
        // The flag tells the panel which of the two numbers to read: m_nInt2 for a Go button,
        // m_nInt1 for a bar.
        tab.m_flags[0] = c.fromGo ? 1 : 0;
        (c.fromGo ? tab.m_nInt2 : tab.m_nInt1) = c.number;
        panel->ChangeFocusToChild(tab);
        Settle();
        const wxWindow* focus = wxWindow::FindFocus();
        // Focus may sit on a child inside the expected control, so the parents are climbed until
        // it is found. If it is not among them, the walk ends at null and the check fails.
        while (focus && focus != c.focused)
            focus = focus->GetParent();
        EXPECT_EQ(focus, c.focused) << c.mode << " " << c.number;
    }
}

} // namespace
