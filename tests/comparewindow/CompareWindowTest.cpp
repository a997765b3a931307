// The compare window as a person uses it: a session opens as a tab, Go compares its
// files, the result shows, the path boxes keep their histories, drops load files,
// modes switch, the code-page menu re-reads a pane, and closing asks and waits.
#include "CompareWindowFixture.h"
#include "support/FileErrorDialogAnswer.h"

#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "sessions/SessionStringWriter.h"
#include "sessions/zdSessionDetails.h"
#include "textview/CMapStrip.h"
#include "textview/CScaleDiffMap.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clntdata.h>

#include "services/zdxEvents.h"
#include "services/zdxProgressContext.h"
#include "services/zdxStatusInfo.h"
#include "services/zdxStopTable.h"

using CompareWindowTest = CompareWindowFixture;

TEST_F(CompareWindowTest, GoComparesAndShowsTheFirstDifference)
{
    const std::string a = Write("one.txt", "same\nold line\nkept\nend\n");
    const std::string b = Write("two.txt", "same\nnew line\nkept\nend\n");
    zdMDIChildFrame& w = Open(3, a, b);
    EXPECT_EQ(frame->notebook->GetPageText(0), "one.txt | two.txt");
    ASSERT_TRUE(w.IsButtonGoEnabled());
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_FALSE(w.DifferenceSummary().empty());
    EXPECT_EQ(frame->Status(zdxCompareWindowOwner::kStatusNote), w.DifferenceSummary());
    // The output window gets the difference summary of the result.
    EXPECT_EQ(frame->output, std::vector<wxString>{w.GetDiffInfoString(true, 0)});
    EXPECT_TRUE(frame->output.back().Contains("1 block diff   1 : 1 line diff"));
    ASSERT_NE(w.PaneView(1), nullptr);
    EXPECT_GE(w.PaneView(1)->GetItemCount(), 4);
    EXPECT_EQ(w.PaneView(1)->GetSelectedRows(), std::vector<int>{1});
    EXPECT_TRUE(w.IsButtonGoEnabled());
    EXPECT_TRUE(w.FindWindow(12023)->IsShown()); // the link pane between the two
    EXPECT_FALSE(w.FindWindow(12024)->IsShown());
}

// The maps show nothing while a comparison runs: they must be drawn again after it.
TEST_F(CompareWindowTest, TheMapsAreDrawnAgainWhenTheComparisonHasFinished)
{
    const std::string a = Write("one.txt", "same\nold line\nkept\nend\n");
    const std::string b = Write("two.txt", "same\nnew line\nkept\nend\n");
    // The map strip scrolls with the panes; the scaled map when the setting is off.
    for (const bool scrollable : {true, false}) {
        settings.Settings().m_scrollableMap = scrollable;
        zdMDIChildFrame& w = Open(3, a, b);
        wxWindow* map = w.FindWindow(scrollable ? CMapStrip::kFirstId : CScaleDiffMap::kFirstMapId);
        ASSERT_NE(map, nullptr);
        // Kept alive by the handler: the map is painted again as the window goes.
        auto painted = std::make_shared<std::vector<bool>>();
        map->Bind(wxEVT_PAINT, [painted, &w](wxPaintEvent& event) {
            painted->push_back(w.IsCompareRunning());
            event.Skip();
        });
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        for (int i = 0; i < 5; ++i) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(painted->empty()) << scrollable;
        EXPECT_FALSE(painted->back()) << scrollable;
        frame->notebook->DeletePage(0);
    }
}

TEST_F(CompareWindowTest, CaptionsFollowTheFiles)
{
    zdMDIChildFrame& w = Open(3);
    EXPECT_EQ(frame->notebook->GetPageText(0), "Text Compare");
    EXPECT_FALSE(w.IsButtonGoEnabled());
    w.SetPanePath(1, wxString::FromUTF8(Write("left.c", "a\n")));
    EXPECT_EQ(frame->notebook->GetPageText(0), "left.c");
    EXPECT_FALSE(w.IsButtonGoEnabled());
    w.SetPanePath(2, wxString::FromUTF8(Write("right.c", "b\n")));
    EXPECT_EQ(frame->notebook->GetPageText(0), "left.c | right.c");
    EXPECT_TRUE(w.IsButtonGoEnabled());
}

TEST_F(CompareWindowTest, PathBoxesKeepTheirHistoriesNewestFirst)
{
    zdMDIChildFrame& w = Open(3);
    const wxString first = wxString::FromUTF8(Write("first.txt", "1\n"));
    const wxString second = wxString::FromUTF8(Write("second.txt", "2\n"));
    w.SetPanePath(1, first);
    w.SetPanePath(1, second);
    w.SetPanePath(1, first);
    zdxComboBox* box = w.PaneHeader(1)->Combo();
    ASSERT_EQ(box->GetCount(), 3u);
    EXPECT_EQ(box->FullPath(0), first);
    EXPECT_EQ(box->FullPath(1), second);
    EXPECT_EQ(box->FullPath(2), "<clear history>");
    EXPECT_EQ(box->GetString(2), "<clear history>");
    EXPECT_EQ(box->GetValue(), first);
    // A long path is listed shortened to the box's width, its full path kept.
    const wxString deep = wxString::FromUTF8(dir.Path()) + "/" + wxString('d', 60) + "/" +
                          wxString('e', 60) + "/" + wxString('f', 60) + "/" + wxString('g', 60) +
                          "/deep.txt";
    box->InsertString(deep);
    EXPECT_EQ(box->FullPath(0), deep);
    EXPECT_NE(box->GetString(0).Find("(...)/"), wxNOT_FOUND) << box->GetString(0);
    EXPECT_TRUE(box->GetString(0).EndsWith("/deep.txt"));
    box->RemoveFromHistory(deep, false);

    // Choosing the clear command asks; No and Enter keep everything.
    prompts.AnswerBox(zdxANSWER_NO);
    box->ChooseEntry(2);
    EXPECT_EQ(box->GetCount(), 3u);
    prompts.PressEnter();
    box->ChooseEntry(2);
    EXPECT_EQ(box->GetCount(), 3u);
    prompts.AnswerBox(zdxANSWER_YES);
    box->ChooseEntry(2);
    EXPECT_EQ(box->GetCount(), 0u);
    EXPECT_EQ(prompts.boxes.size(), 3u);
}

// A file there that cannot be opened is said with the system's reason; a missing one by
// the file error dialog, which names it. Neither was in the box's history: once said,
// the box is empty.
TEST_F(CompareWindowTest, AFileTypedThatCannotBeOpenedIsSaid)
{
    zdMDIChildFrame& w = Open(3);
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0700), 0);
    const struct
    {
        const char* name;
        const char* reason; // null: the file error dialog
    } cases[] = {{"missing.txt", nullptr}, {"folder", "Is a directory"}};
    for (const auto& c : cases) {
        const wxString typed = wxString::FromUTF8(dir.File(c.name));
        zdxComboBox* box = w.PaneHeader(2)->Combo();
        box->ChangeValue(typed);
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        FileErrorDialogAnswer dialogs;
        box->EnterTyped();
        if (c.reason) {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].text,
                      "Cannot open file \"" + typed + "\": " + wxString(c.reason) + ".");
            EXPECT_TRUE(dialogs.Shown().empty());
        } else {
            EXPECT_TRUE(prompts.boxes.empty());
            ASSERT_EQ(dialogs.Shown().size(), 1u);
            EXPECT_EQ(dialogs.Shown()[0].kind, zdxFileErrorDialog::KIND_FILE);
            EXPECT_EQ(dialogs.Shown()[0].name, typed);
        }
        EXPECT_FALSE(w.PaneSession(2).hasFile);
        EXPECT_EQ(box->GetValue(), wxString());
    }
}

// Switched off by the dialog's box, a missing file is not said again; a file there that
// cannot be read still is.
TEST_F(CompareWindowTest, AMissingFileIsNotSaidOnceItsMessageIsOff)
{
    zdMDIChildFrame& w = Open(3);
    settings.Settings().m_showMessageIfFileDoesNotExist = false;
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0700), 0);
    zdxComboBox* box = w.PaneHeader(2)->Combo();
    FileErrorDialogAnswer dialogs;
    box->ChangeValue(wxString::FromUTF8(dir.File("missing.txt")));
    prompts.boxes.clear();
    box->EnterTyped();
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(prompts.boxes.empty());
    prompts.AnswerBox(zdxANSWER_OK);
    box->ChangeValue(wxString::FromUTF8(dir.File("folder")));
    box->EnterTyped();
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

TEST_F(CompareWindowTest, ADroppedFileLoadsIntoThePane)
{
    zdMDIChildFrame& w = Open(3);
    const wxString dropped = wxString::FromUTF8(Write("dropped.txt", "x\n"));
    auto* target = dynamic_cast<zdxDropTarget*>(w.PaneView(2)->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString files;
    files.Add(dropped);
    EXPECT_TRUE(target->OnDropFiles(5, 5, files));
    EXPECT_TRUE(w.PaneSession(2).hasFile);
    EXPECT_EQ(w.GetTextFile(2), dropped);
    auto* headerTarget = dynamic_cast<zdxDropTarget*>(w.PaneHeader(1)->GetDropTarget());
    ASSERT_NE(headerTarget, nullptr);
    EXPECT_TRUE(headerTarget->OnDropFiles(1, 1, files));
    EXPECT_EQ(w.GetTextFile(1), dropped);
}

TEST_F(CompareWindowTest, ModesSwitchBetweenTheLayouts)
{
    const std::string a = Write("a.txt", "1\n2\n3\n");
    const std::string b = Write("b.txt", "1\nX\n3\n");
    const std::string c = Write("c.txt", "1\n2\nY\n");
    zdMDIChildFrame& w = Open(3, a, b);
    EXPECT_EQ(w.PaneHeader(3), nullptr);
    w.SwitchCompareMode(4);
    ASSERT_NE(w.PaneHeader(3), nullptr);
    EXPECT_TRUE(w.PaneView(3)->IsShown());
    EXPECT_TRUE(w.PaneSession(1).hasFile); // the files stay with the session
    w.SetPanePath(3, wxString::FromUTF8(c));
    EXPECT_EQ(frame->notebook->GetPageText(0), "a.txt | b.txt | c.txt");
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_FALSE(w.DifferenceSummary().empty());

    w.SwitchCompareMode(5);
    ASSERT_NE(w.BinaryPane(1), nullptr);
    EXPECT_TRUE(w.BinaryPane(1)->IsShownOnScreen());
    EXPECT_FALSE(w.PaneView(1)->IsShownOnScreen());
    w.SwitchCompareMode(1);
    EXPECT_TRUE(w.FolderPane(1)->IsShownOnScreen());
    EXPECT_FALSE(w.FolderPane(3)->IsShown());
    EXPECT_TRUE(w.SyncCheckBox()->IsShownOnScreen());
    EXPECT_EQ(frame->notebook->GetPageText(0), "Folder Compare");
    w.SwitchCompareMode(2);
    EXPECT_TRUE(w.FolderPane(3)->IsShown());
    EXPECT_FALSE(w.SyncCheckBox()->IsShownOnScreen());
    w.SwitchCompareMode(3);
    EXPECT_TRUE(w.PaneView(1)->IsShownOnScreen());
}

// Text and binary panes take the session's files from each other; a text session made
// from a folder session has none, also when its panes held files before.
TEST_F(CompareWindowTest, ModeSwitchesKeepTheFilesButNotAFolderSessions)
{
    const wxString a = wxString::FromUTF8(Write("a.txt", "1\n2\n"));
    const wxString b = wxString::FromUTF8(Write("b.txt", "1\n3\n"));
    zdMDIChildFrame& w = Open(5, a.utf8_string(), b.utf8_string());
    ASSERT_EQ(w.BinaryFileName(2), b);
    w.SwitchCompareMode(3);
    EXPECT_EQ(w.GetTextFile(1), a);
    EXPECT_EQ(w.GetTextFile(2), b);
    EXPECT_TRUE(w.PaneSession(2).hasFile);
    w.SwitchCompareMode(6);
    EXPECT_EQ(w.BinaryFileName(1), a);
    w.SwitchCompareMode(3);
    EXPECT_TRUE(w.PaneSession(1).hasFile);
    w.SwitchCompareMode(1);
    w.SwitchCompareMode(3);
    EXPECT_FALSE(w.PaneSession(1).hasFile);
    EXPECT_FALSE(w.PaneSession(2).hasFile);
}

TEST_F(CompareWindowTest, MaximisingGivesOnePaneMostOfTheRoom)
{
    zdMDIChildFrame& w = Open(3);
    const int width = w.GetClientSize().x - 28; // the map of the pair takes its strip
    w.MaximizeFrame(1, false);
    EXPECT_EQ(w.PaneView(1)->GetSize().x, (width - 20) * 70 / 100);
    EXPECT_EQ(w.PaneView(2)->GetSize().x, (width - 20) * 30 / 100);
    w.MaximizeFrame(1, true);
    EXPECT_EQ(w.PaneView(1)->GetSize().x, w.PaneView(2)->GetSize().x);
}

TEST_F(CompareWindowTest, TheCodePageMenuReadsAPaneAgainInAnotherEncoding)
{
    const std::string a = Write("latin.txt", "caf\xE9\n");
    const std::string b = Write("utf8.txt", "caf\xC3\xA9\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ASSERT_NE(w.PaneSession(2).encoding, 4);
    w.OnCodePageItem(2, 649); // "Unicode Mac"
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(w.PaneSession(2).encoding, 4);
    EXPECT_EQ(w.PaneHeader(2)->CodeTip(), "Unicode Mac");

    // A locked pane keeps its encoding.
    w.OnCodePageItem(1, 661);
    EXPECT_EQ(w.PaneSession(1).fixedEncoding, w.PaneSession(1).encoding);
    const int kept = w.PaneSession(1).encoding;
    w.OnCodePageItem(1, 647);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(w.PaneSession(1).encoding, kept);
}

TEST_F(CompareWindowTest, TheSessionStringReopensTheSameSession)
{
    const std::string a = Write("semi;colon.txt", "a\n");
    const std::string b = Write("plain.txt", "b\n");
    zdMDIChildFrame& w = Open(3, a, b);
    w.IgnoreOptions().m_ignoreCase = 1;
    const wxString text = w.GetSettings();
    EXPECT_EQ(text, w.GetSettings()); // the same id every time
    window = new zdMDIChildFrame(frame->notebook, frame, text);
    AddPage();
    EXPECT_EQ(window->GetTextFile(1), wxString::FromUTF8(a));
    EXPECT_EQ(window->GetTextFile(2), wxString::FromUTF8(b));
    EXPECT_EQ(window->IgnoreOptions().m_ignoreCase, 1);
    EXPECT_EQ(window->TabCaption(), "semi;colon.txt | plain.txt");
    EXPECT_EQ(window->GetSettings(), text);
}

TEST_F(CompareWindowTest, ClosingWithUnsavedMergesAsks)
{
    const std::string a = Write("a.txt", "1\n2\n3\n");
    const std::string b = Write("b.txt", "1\nX\n3\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    w.TextController()->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
    ASSERT_TRUE(WaitForComparison());
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_FALSE(w.QueryClose());
    EXPECT_EQ(prompts.boxes.size(), 1u);
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_TRUE(w.QueryClose());
    EXPECT_EQ(TempDir::ReadFile(b), "1\nX\n3\n"); // nothing written
}

TEST_F(CompareWindowTest, ClosingWhileAComparisonRunsWaitsForIt)
{
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "line " + std::to_string(i) + (i % 7 ? "\n" : " x\n");
    const std::string a = Write("big1.txt", big);
    const std::string b = Write("big2.txt", big + "tail\n");
    zdMDIChildFrame& w = Open(3, a, b);
    EXPECT_FALSE(w.IsCompareRunning(true, true));
    EXPECT_FALSE(w.m_bStopRequested);
    ClickGo();
    ASSERT_TRUE(w.IsCompareRunning(false, false));
    EXPECT_FALSE(w.StopRequested());
    EXPECT_TRUE(w.IsCompareRunning(true, true));
    EXPECT_TRUE(w.StopRequested());
    EXPECT_TRUE(w.m_bStopRequested);
    EXPECT_TRUE(w.QueryClose());
    EXPECT_FALSE(w.IsCompareRunning());
    frame->notebook->DeletePage(0);
    window = nullptr;
    wxYield();
}

TEST_F(CompareWindowTest, TheBusyCursorFollowsItsEvents)
{
    zdMDIChildFrame& w = Open(3);
    w.SendCursorStateEvt(1);
    wxYield();
    EXPECT_TRUE(w.IsBusyCursor());
    // An event without its record, or with another record, changes nothing.
    w.GetEventHandler()->QueueEvent(new orvCommandEvent(zdxEVT_CURSOR_STATE, -1));
    auto* other = new orvCommandEvent(zdxEVT_CURSOR_STATE, -1);
    other->SetClientObject(new wxStringClientData("0"));
    w.GetEventHandler()->QueueEvent(other);
    wxYield();
    EXPECT_TRUE(w.IsBusyCursor());
    w.SendCursorStateEvt(0);
    wxYield();
    EXPECT_FALSE(w.IsBusyCursor());
}

// A worker posts a text per percent step: measuring each one for the status field
// held the result back behind them, so texts queued together show only the last,
// and none still waiting covers the summary that follows.
TEST_F(CompareWindowTest, ProgressTextsQueuedTogetherShowOnlyTheLast)
{
    zdMDIChildFrame& w = Open(3);
    zdxStopTable stops;
    const zdxProgressContext records(stops);
    const auto queueText = [&](const wxString& text) {
        auto* event = new orvCommandEvent(zdxEVT_WM_STATUS_BAR_WRITE, -1);
        event->SetClientObject(records.GetStatusInfo(text));
        w.GetEventHandler()->QueueEvent(event);
    };
    const int before = frame->statusWrites;
    for (int percent = 0; percent <= 100; ++percent)
        queueText(wxString::Format("Comparing... %d%%", percent));
    wxYield();
    EXPECT_EQ(frame->Status(zdxCompareWindowOwner::kStatusResult), "Comparing... 100%");
    EXPECT_EQ(frame->statusWrites - before, 1);

    queueText("Comparing... 7%");
    w.GetEventHandler()->ProcessPendingEvents();
    w.SetDifferenceSummary("2 changed");
    wxYield();
    EXPECT_EQ(frame->Status(zdxCompareWindowOwner::kStatusNote), "2 changed");
    EXPECT_EQ(frame->Status(zdxCompareWindowOwner::kStatusResult), "Comparing... 100%");
}

// The setting says whether the difference map scrolls with the panes.
TEST_F(CompareWindowTest, TheScrollableMapSettingIsTakenAsItSays)
{
    settings.Settings().m_scrollableMap = true;
    EXPECT_FALSE(Open(3).Session().scaledScroll);
    settings.Settings().m_scrollableMap = false;
    window = new zdMDIChildFrame(frame->notebook, frame, 3);
    AddPage();
    EXPECT_TRUE(window->Session().scaledScroll);
}

// The defaults of the settings reach what the window itself keeps and reads: the panes'
// character highlighting and line numbers, a folder session's recursion and synced
// column widths, also for a session opened from a record that gives no recursion.
TEST_F(CompareWindowTest, TheSettingsDefaultsReachTheWindowsOwnState)
{
    zdConfig& s = settings.Settings();
    for (const bool on : {true, false}) {
        s.m_disableCharacterHighlighting = on;
        s.m_showLineNumbers = !on;
        s.m_folderCompareRecursiveMode = on;
        s.m_syncedWithdChanging = !on;
        zdMDIChildFrame& text = Open(3);
        EXPECT_EQ(text.IsCharacterHighlightingDisabled(), on);
        EXPECT_EQ(text.Session().showLineNumbers, !on);
        zdSessionDetails details;
        details.m_nCompareMode = 1;
        window = new zdMDIChildFrame(frame->notebook, frame, details);
        AddPage();
        EXPECT_EQ(window->FolderOptions().GetRecursy(-1), on ? 1 : 0);
        EXPECT_EQ(window->FolderOptions().GetSyncColWidth(-1), on ? 0 : 1);
    }
}

TEST_F(CompareWindowTest, SwappingPanesSwapsTheirFilesAndHistories)
{
    const std::string a = Write("left.txt", "1\n2\n");
    const std::string b = Write("right.txt", "1\nX\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ASSERT_TRUE(w.SwapPanes(1, 2));
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(w.GetTextFile(1), wxString::FromUTF8(b));
    EXPECT_EQ(w.GetTextFile(2), wxString::FromUTF8(a));
    EXPECT_EQ(w.PaneHeader(1)->Combo()->FullPath(0), wxString::FromUTF8(b));
    EXPECT_EQ(frame->notebook->GetPageText(0), "right.txt | left.txt");
    EXPECT_FALSE(w.DifferenceSummary().empty());
    EXPECT_FALSE(w.SwapPanes(1, 3)); // no third pane in 2-way
}

// What one session's path boxes held is offered by the next session's boxes.
TEST_F(CompareWindowTest, HistoriesOutliveTheirSession)
{
    PathHistories histories(settings.Settings());
    frame->histories = &histories;
    const wxString older = wxString::FromUTF8(Write("older.txt", "1\n"));
    const wxString newer = wxString::FromUTF8(Write("newer.txt", "2\n"));
    zdMDIChildFrame& first = Open(3);
    first.SetPanePath(1, older);
    first.SetPanePath(1, newer);
    ASSERT_TRUE(first.QueryClose());
    frame->notebook->DeletePage(0);

    zdMDIChildFrame& second = Open(3);
    zdxComboBox* box = second.PaneHeader(1)->Combo();
    ASSERT_EQ(box->GetCount(), 3u);
    EXPECT_EQ(box->FullPath(0), newer);
    EXPECT_EQ(box->FullPath(1), older);
    EXPECT_EQ(box->FullPath(2), "<clear history>");
    EXPECT_EQ(second.PaneHeader(2)->Combo()->GetCount(), 0u);
    EXPECT_EQ(second.GetTextFile(1), ""); // offered, not loaded
    frame->notebook->DeletePage(0);
    window = nullptr;
    frame->histories = nullptr;
}

// The window deletes only temporary files it made in its own folder.
TEST_F(CompareWindowTest, TemporaryFilesStayInTheSessionsOwnFolder)
{
    zdMDIChildFrame& w = Open(3);
    const wxString made = w.CreateEmptyTempFile();
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made.StartsWith(w.GetWorkFolder() + "/"));
    const std::string users = Write("notes.txt.TMP", "the user's file");
    w.DeletePaneTempFile(wxString::FromUTF8(users));
    EXPECT_TRUE(TempDir::Exists(users));
    w.DeletePaneTempFile(made);
    EXPECT_FALSE(wxFileExists(made));
    const wxString folder = w.GetWorkFolder();
    frame->notebook->DeletePage(0); // the session's folder goes with it
    window = nullptr;
    EXPECT_FALSE(wxDirExists(folder));
}

TEST_F(CompareWindowTest, OpensTheSessionTheCommandLineSetUp)
{
    zdSessionDetails details;
    details.m_nCompareMode = 3;
    details.SetSidePath(1, wxString::FromUTF8(Write("x.txt", "1\n")));
    details.SetSidePath(2, wxString::FromUTF8(Write("y.txt", "2\n")));
    details.m_bVertical = false;
    window = new zdMDIChildFrame(frame->notebook, frame, details);
    AddPage();
    EXPECT_EQ(window->TabCaption(), "x.txt | y.txt");
    EXPECT_FALSE(window->GetVerticalMode());
    EXPECT_TRUE(window->IsButtonGoEnabled());
}
