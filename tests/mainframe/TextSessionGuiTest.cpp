// A text comparison from end to end in the real main window: two files named on the
// command line open one session whose comparison starts at once; the status shows
// what GNU diff finds in the same files, Next walks the differences, a merged block
// is saved into the other file, and closing with an unsaved merge asks first. And
// the menus' Next and Previous in a binary session.
#include "MainFrameFixture.h"

#include "binary/CBinaryNavigation.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "mainframe/CmdLineDesc.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "mainframe/zdxSessionPage.h"
#include "platform/Process.h"
#include "support/TempDir.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/cmdline.h>
#include <wx/dialog.h>

#include <regex>

namespace {

const char kTextFirst[] = "alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\ntheta\niota\nkappa\n"
                          "lambda\nmu\n";
const char kTextSecond[] = "alpha\nbeta\nGAMMA\ndelta\nepsilon\ntheta\niota\nkappa\nnew one\n"
                           "new two\nlambda\nmu\n";

// The blocks GNU diff lists for two files and the lines of each side in them.
struct SessionDiffCounts
{
    int blocks = 0;
    int linesA = 0;
    int linesB = 0;
};

SessionDiffCounts GnuDiffCounts(const std::string& a, const std::string& b)
{
    const zdPlatform::ProcessOutput diff = zdPlatform::RunProcess({"/usr/bin/diff", a, b});
    EXPECT_TRUE(diff.started && diff.exitStatus == 1);
    static const std::regex kHeader("^[0-9]+(,[0-9]+)?[acd][0-9]+(,[0-9]+)?$");
    SessionDiffCounts counts;
    for (const std::string& line : diff.out) {
        counts.blocks += std::regex_match(line, kHeader) ? 1 : 0;
        counts.linesA += line.rfind("< ", 0) == 0 ? 1 : 0;
        counts.linesB += line.rfind("> ", 0) == 0 ? 1 : 0;
    }
    return counts;
}

class TextSession : public MainFrame
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_promptOnMerge = 4; // merges are made without asking
        MainFrame::SetUp();
        first = files.File("first.txt");
        second = files.File("second.txt");
        TempDir::WriteFile(first, kTextFirst);
        TempDir::WriteFile(second, kTextSecond);
    }

    // As the program applies its command line to the first session.
    zdxSessionPage& Start(const std::vector<std::string>& args)
    {
        std::vector<char*> argv = {const_cast<char*>("zandolin")};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        wxCmdLineParser parser(GetCmdLineDesc(), static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parser.Parse(false), 0);
        zdxCmdLineProcessor processor([](const wxString& path) { return path.EndsWith(".txt"); });
        processor.ParseToken(parser);
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        processor.SetTargetWindow(page);
        processor.ProcessParameter();
        page->UpdateTabCaption();
        page->StartComparison();
        frame->ShowActiveSessionStatus();
        return *page;
    }
    // A new tab comparing the two files, its result shown; null when it did not finish.
    zdxSessionPage* NewComparedTab() { return MainFrame::Compared(first, second); }
    zdxSessionPage& Compared()
    {
        zdxSessionPage& page = Start({first, second});
        EXPECT_TRUE(Finished(page));
        return page;
    }
    int SelectedRow(zdxSessionPage& page)
    {
        const std::vector<int> rows = page.PaneView(1)->GetSelectedRows();
        return rows.empty() ? -1 : rows.front();
    }
    // The window's status note: its summary line of the comparison.
    wxString Status() { return frame->GetStatusBar()->GetStatusText(ZandolinXFrame::STATUS_RANGE); }
    // A click on a row of a pane, in its gutter, as the mouse sends it.
    void ClickRow(zdxSessionPage& page, int pane, int row, bool shift = false, bool ctrl = false)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(1, row * view.RowHeight() + 1));
        click.SetShiftDown(shift);
        click.SetControlDown(ctrl);
        click.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(click);
    }
    static void ClearClipboard()
    {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject("before"));
            wxTheClipboard->Close();
        }
    }
    // Lines first to last (from 1) of a file, as sed prints them.
    static wxString SedLines(const std::string& path, int first, int last)
    {
        const zdPlatform::ProcessOutput sed = zdPlatform::RunProcess(
            {"/usr/bin/sed", "-n", std::to_string(first) + "," + std::to_string(last) + "p", path});
        wxString text;
        for (const std::string& line : sed.out)
            text << wxString::FromUTF8(line) << "\n";
        return text;
    }
    // The pane's path box with the keyboard focus; null when the display gives none.
    zdxComboBox* FocusPathBox(zdxSessionPage& page, int pane)
    {
        frame->Show();
        frame->Raise();
        zdxComboBox* box = page.PaneHeader(pane)->Combo();
        box->SetFocus();
        for (int pass = 0; pass < 20 && wxWindow::FindFocus() != box; ++pass) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return wxWindow::FindFocus() == box ? box : nullptr;
    }
    wxAuiNotebook* Notebook()
    {
        return dynamic_cast<wxAuiNotebook*>(frame->ActiveSessionPage()->GetParent());
    }

    TempDir files;
    std::string first;
    std::string second;
};

// Ends the next modal dialog with OK, however soon it opens.
void AcceptNextDialog()
{
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                dialog->EndModal(wxID_OK);
                return;
            }
        AcceptNextDialog();
    });
}

} // namespace

TEST_F(TextSession, TwoFilesOnTheCommandLineAreComparedAsGnuDiffCountsThem)
{
    zdxSessionPage& page = Compared();
    const SessionDiffCounts expected = GnuDiffCounts(first, second);
    ASSERT_EQ(expected.blocks, 3);
    EXPECT_EQ(Status(), wxString::Format("Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff",
                                         expected.blocks, expected.linesA, expected.linesB));
    EXPECT_EQ(page.DifferenceSummary(), Status());
    EXPECT_EQ(Notebook()->GetPageText(0), "first.txt | second.txt");
    EXPECT_EQ(page.GetCompareMode(), 3);
    EXPECT_EQ(page.PaneSession(1).path, wxString::FromUTF8(first));
}

// Each tab shows its own summary, in the status bar its mode lays out.
TEST_F(TextSession, SwitchingTabsShowsEachSessionsSummary)
{
    zdxSessionPage& page = Compared();
    // The run's closing word ends the bar's progress layout. The window passes it on in a
    // call of its own that the program's loop makes; this test's loop may leave it queued.
    stProgressShown done;
    done.text = "Complete";
    done.final = true;
    frame->ShowProgress(&page, done);
    const wxString summary = Status();
    ASSERT_FALSE(summary.empty());
    wxStatusBar* bar = frame->GetStatusBar();
    // The summary is wider than the mode's 5 pixels of its field: the field takes it whole.
    constexpr int kModeNoteWidth = 5;
    const int summaryWidth = bar->GetTextExtent(summary).GetWidth();
    ASSERT_GT(summaryWidth, 120);
    EXPECT_GT(bar->GetStatusWidth(ZandolinXFrame::STATUS_RANGE), summaryWidth);
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(ZandolinXFrame::STATUS_RANGE, field));
    EXPECT_GT(field.GetWidth(), summaryWidth);
    ASSERT_NE(frame->NewSession(4), nullptr);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(bar->GetStatusWidth(ZandolinXFrame::STATUS_RANGE), kModeNoteWidth);
    EXPECT_EQ(bar->GetStatusWidth(ZandolinXFrame::STATUS_RESULT), 220);
    Notebook()->SetSelection(0);
    EXPECT_EQ(frame->ActiveSessionPage(), &page);
    EXPECT_EQ(Status(), summary);
    EXPECT_GT(bar->GetStatusWidth(ZandolinXFrame::STATUS_RANGE), summaryWidth);
}

TEST_F(TextSession, ThreeFilesOpenAThreeWaySessionThatIsCompared)
{
    const std::string third = files.File("third.txt");
    TempDir::WriteFile(third, kTextFirst);
    zdxSessionPage& page = Start({first, second, third});
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.GetCompareMode(), 4);
    EXPECT_EQ(page.PaneSession(3).path, wxString::FromUTF8(third));
    EXPECT_FALSE(page.DifferenceSummary().empty());
    EXPECT_EQ(Status(), page.DifferenceSummary());
    EXPECT_EQ(Notebook()->GetPageText(0), "first.txt | second.txt | third.txt");
}

// Titles from the command line stand in the path boxes and the tab caption; the
// panes keep their files' whole paths.
TEST_F(TextSession, CommandLineTitlesNameThePanesAndTheTab)
{
    zdxSessionPage& page = Start({"-title1", "Mine", "-title2", "Theirs", first, second});
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(Notebook()->GetPageText(0), "Mine | Theirs");
    EXPECT_EQ(page.GetBoxText(1), "Mine");
    EXPECT_EQ(page.GetBoxText(2), "Theirs");
    EXPECT_EQ(page.PaneSession(1).path, wxString::FromUTF8(first));
    EXPECT_EQ(page.GetTextFile(2), wxString::FromUTF8(second));
    EXPECT_TRUE(Status().Contains("Block(s)")) << Status();
}

// A path too long for its box is shown shortened; the window still names it whole.
TEST_F(TextSession, TheWindowNamesALongPathWhole)
{
    const std::string deep = files.File(std::string(180, 'd') + ".txt");
    TempDir::WriteFile(deep, kTextSecond);
    zdxSessionPage& page = Start({first, deep});
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.GetTextFile(2), wxString::FromUTF8(deep));
    EXPECT_EQ(page.GetTextFile(1), wxString::FromUTF8(first));
}

// With the side panes at their default room the three panes of a 3-way session share
// the compare window evenly.
TEST_F(TextSession, TheThreePanesOfAThreeWaySessionShareTheWindow)
{
    const std::string third = files.File("third.txt");
    TempDir::WriteFile(third, kTextFirst);
    zdxSessionPage& page = Start({first, second, third});
    ASSERT_TRUE(Finished(page));
    frame->Show();
    frame->SendSizeEvent();
    for (int pass = 0; pass < 10; ++pass)
        wxYield();
    int widths[3] = {};
    for (int pane = 1; pane <= 3; ++pane) {
        ASSERT_TRUE(page.PaneView(pane)->IsShown()) << pane;
        widths[pane - 1] = page.PaneView(pane)->GetSize().GetWidth();
    }
    const auto [least, most] = std::minmax({widths[0], widths[1], widths[2]});
    EXPECT_GT(least, 60);
    EXPECT_LE(most - least, 4) << widths[0] << " " << widths[1] << " " << widths[2];
    EXPECT_LE(page.PaneView(3)->GetScreenRect().GetRight(), page.GetScreenRect().GetRight());
}

TEST_F(TextSession, NextWalksEveryDifferenceInOrder)
{
    zdxSessionPage& page = Compared();
    const int blocks = GnuDiffCounts(first, second).blocks;
    std::vector<int> rows = {SelectedRow(page)}; // the first difference is selected
    ASSERT_GE(rows.back(), 0);
    for (int step = 1; step < blocks; ++step) {
        ASSERT_TRUE(Enabled(30017)) << step;
        Command(30017);
        rows.push_back(SelectedRow(page));
        EXPECT_GT(rows.back(), rows[rows.size() - 2]);
    }
    EXPECT_EQ(rows.size(), static_cast<size_t>(blocks));
    ASSERT_TRUE(Enabled(30018));
    Command(30018);
    EXPECT_EQ(SelectedRow(page), rows[rows.size() - 2]);
}

TEST_F(TextSession, AMergedBlockIsSavedIntoTheOtherFile)
{
    zdxSessionPage& page = Compared();
    EXPECT_FALSE(Enabled(30007)); // nothing merged yet
    ASSERT_TRUE(Enabled(30111));
    Command(30111); // the first block, left to right
    ASSERT_TRUE(Finished(page));
    ASSERT_TRUE(Enabled(30007));
    AcceptNextDialog();
    Command(30007);
    ASSERT_TRUE(Finished(page));
    std::string expected = kTextSecond;
    expected.replace(expected.find("GAMMA"), 5, "gamma");
    EXPECT_EQ(TempDir::ReadFile(second), expected);
    EXPECT_EQ(TempDir::ReadFile(first), kTextFirst);
}

TEST_F(TextSession, UndoTakesTheMergeBackAndLeavesNothingToSave)
{
    zdxSessionPage& page = Compared();
    EXPECT_FALSE(Enabled(30123));
    Command(30111);
    ASSERT_TRUE(Finished(page));
    ASSERT_TRUE(Enabled(30123));
    Command(30123);
    ASSERT_TRUE(Finished(page));
    EXPECT_FALSE(Enabled(30007));
    EXPECT_EQ(Status(), page.DifferenceSummary());
    EXPECT_TRUE(Status().Contains(" 3 Block(s)")) << Status();
}

// Text typed into a pane is taken back by the Undo command, one key at a time; in the
// view of only the differences Undo waits.
TEST_F(TextSession, UndoTakesTypedTextBackKeyByKey)
{
    zdxSessionPage& page = Compared();
    CListCtrlText3Ex& view = *page.PaneView(1);
    view.SetFocus();
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent click(type);
        click.SetPosition(wxPoint(view.TextLeft() + 1, view.RowHeight() + 1)); // |beta
        click.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(click);
    }
    for (const char key : {'x', 'y'}) {
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_keyCode = key;
        typed.m_uniChar = key;
        typed.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(typed);
    }
    ASSERT_EQ(page.GetEditUndoCount(), 2);
    Command(30033); // differences only
    EXPECT_FALSE(Enabled(30123));
    Command(30032); // all lines
    ASSERT_TRUE(Enabled(30123));
    Command(30123);
    EXPECT_EQ(page.GetEditUndoCount(), 1);
    ASSERT_TRUE(Enabled(30123));
    Command(30123);
    EXPECT_EQ(page.GetEditUndoCount(), 0);
    EXPECT_FALSE(Enabled(30123));
}

// A read-only merge of three files: the third is made a copy of the first and compared
// with the second, which no merge or key changes; the second's blocks accepted into it
// and saved give what diff3 -m makes of the three (the copy, the first file as their
// common ancestor, the second), and neither input file changes.
TEST_F(TextSession, AReadOnlyMergeSavesIntoTheCopyWhatDiff3Merges)
{
    const std::string output = files.File("merged.txt");
    zdxSessionPage& page = Start({"-rom", first, second, output});
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.GetCompareMode(), 3);
    EXPECT_EQ(page.GetReadOnlyPane(), 2);
    EXPECT_EQ(page.PaneSession(1).path, wxString::FromUTF8(output));
    EXPECT_EQ(page.PaneSession(2).path, wxString::FromUTF8(second));
    ASSERT_EQ(TempDir::ReadFile(output), kTextFirst);
    const zdPlatform::ProcessOutput diff3 =
        zdPlatform::RunProcess({"/usr/bin/diff3", "-m", output, first, second});
    ASSERT_EQ(diff3.exitStatus, 0);
    std::string merged;
    for (const std::string& line : diff3.out)
        merged += line + "\n";

    // Nothing goes into the second pane: no merge toward it, no typing in it.
    page.TextController()->m_nActivePane = 1;
    EXPECT_FALSE(Enabled(30111));
    EXPECT_FALSE(Enabled(30128));
    CListCtrlText3Ex& view = *page.PaneView(2);
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent click(type);
        click.SetPosition(wxPoint(view.TextLeft() + 1, 1));
        click.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(click);
    }
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = typed.m_uniChar = 'z';
    typed.SetEventObject(&view);
    view.GetEventHandler()->ProcessEvent(typed);
    EXPECT_EQ(page.GetEditUndoCount(), 0);

    ASSERT_TRUE(Enabled(30129));
    Command(30129); // every block from the right
    ASSERT_TRUE(Finished(page));
    AcceptNextDialog();
    Command(30007);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(TempDir::ReadFile(output), merged);
    EXPECT_EQ(TempDir::ReadFile(first), kTextFirst);
    EXPECT_EQ(TempDir::ReadFile(second), kTextSecond);
}

// The show commands filter the panes' rows and mark the one in force.
TEST_F(TextSession, ShowCommandsFilterTheRows)
{
    zdxSessionPage& page = Compared();
    const int all = page.PaneView(1)->GetItemCount();
    Command(30033); // differences only
    ASSERT_TRUE(Finished(page));
    EXPECT_LT(page.PaneView(1)->GetItemCount(), all);
    EXPECT_EQ(page.GetShowMode(), 1);
    wxUpdateUIEvent update(30033);
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetChecked());
    Command(30032);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), all);
}

// A show switch on the command line filters the rows once the comparison is done,
// as the menu command does on a compared session.
struct ShowSwitchCase
{
    const char* option;
    int command;
    int showMode;
};

class ShowSwitch : public TextSession, public ::testing::WithParamInterface<ShowSwitchCase>
{
};

TEST_P(ShowSwitch, FiltersTheComparedRowsAsTheMenuCommandDoes)
{
    const ShowSwitchCase& c = GetParam();
    zdxSessionPage* reference = NewComparedTab();
    ASSERT_NE(reference, nullptr);
    const int all = reference->PaneView(1)->GetItemCount();
    Command(c.command);
    ASSERT_TRUE(Finished(*reference));
    const int expected = reference->PaneView(1)->GetItemCount();
    ASSERT_LT(expected, all);

    zdxSessionPage& page = Start({c.option, first, second}); // the reference tab closes
    ASSERT_TRUE(Finished(page));
    EXPECT_TRUE(PumpUntil([&] { return page.GetShowMode() == c.showMode; }, 5));
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), expected);
    EXPECT_EQ(page.PaneView(2)->GetItemCount(), expected);
}

INSTANTIATE_TEST_SUITE_P(TextSession, ShowSwitch,
                         ::testing::Values(ShowSwitchCase{"-ne", 30033, 1},
                                           ShowSwitchCase{"-m", 30034, 2}));

// Copy puts the selected rows' lines on the clipboard as the file holds them, in the
// filtered views too; a padding row among them adds nothing. Characters selected in
// the lines go instead when there are any.
TEST_F(TextSession, CopyPutsTheSelectedLinesOnTheClipboard)
{
    zdxSessionPage& page = Compared();
    ClearClipboard();
    ClickRow(page, 1, 2);
    ClickRow(page, 1, 3, false, true);
    ClickRow(page, 1, 4, false, true);
    Command(30024);
    EXPECT_EQ(ClipboardText(), SedLines(first, 3, 5));

    // A shift-click selects the characters from the first click to the second.
    ClickRow(page, 1, 2);
    ClickRow(page, 1, 4, true);
    Command(30024);
    EXPECT_EQ(ClipboardText(), SedLines(first, 3, 4));

    // Rows 5 and 6 of the second pane stand opposite the first file's "zeta" and "eta".
    for (int row = 4; row <= 7; ++row)
        ClickRow(page, 2, row, false, row > 4);
    Command(30024);
    EXPECT_EQ(ClipboardText(), SedLines(second, 5, 6));

    Command(30033); // differences only: the first row is the first changed line
    ASSERT_TRUE(Finished(page));
    ClickRow(page, 1, 0);
    Command(30024);
    EXPECT_EQ(ClipboardText(), SedLines(first, 3, 3));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(TextSession, CopyPanePutsEveryLineOfTheActivePaneOnTheClipboard)
{
    zdxSessionPage& page = Compared();
    ClearClipboard();
    ClickRow(page, 2, 0);
    ASSERT_TRUE(Enabled(30025));
    Command(30025);
    EXPECT_EQ(ClipboardText(), wxString::FromUTF8(kTextSecond));
}

// Deleting the selected line of the second pane and saving writes the file without
// it; Cut deletes what it put on the clipboard.
TEST_F(TextSession, DeleteAndCutRemoveTheSelectedLinesFromTheFile)
{
    zdxSessionPage& page = Compared();
    ClickRow(page, 2, 2); // "GAMMA"
    ASSERT_TRUE(Enabled(30027));
    Command(30027);
    ASSERT_TRUE(Finished(page));
    ClickRow(page, 2, 0); // "alpha"
    Command(30023);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(ClipboardText(), "alpha\n");
    ASSERT_TRUE(Enabled(30007));
    AcceptNextDialog();
    Command(30007);
    ASSERT_TRUE(Finished(page));
    std::string expected = kTextSecond;
    expected.erase(expected.find("GAMMA\n"), 6);
    expected.erase(0, 6);
    EXPECT_EQ(TempDir::ReadFile(second), expected);
    EXPECT_EQ(TempDir::ReadFile(first), kTextFirst);
}

// Lines are deleted only where every line is shown.
TEST_F(TextSession, TheFilteredViewsKeepTheirLines)
{
    zdxSessionPage& page = Compared();
    Command(30033);
    ASSERT_TRUE(Finished(page));
    ClickRow(page, 2, 0);
    EXPECT_FALSE(Enabled(30027));
    Command(30027);
    Command(30023);
    ASSERT_TRUE(Finished(page));
    EXPECT_FALSE(Enabled(30007)); // nothing to save
}

// With the focus in a path box, copy and paste act on its text and leave the lines.
TEST_F(TextSession, AFocusedPathBoxTakesCopyAndPaste)
{
    zdxSessionPage& page = Compared();
    zdxComboBox* box = FocusPathBox(page, 1);
    if (!box)
        GTEST_SKIP() << "the display gives no keyboard focus";
    box->ChangeValue("typed text");
    box->SetSelection(0, 5);
    Command(30024);
    EXPECT_EQ(ClipboardText(), "typed");
    box->SetInsertionPointEnd();
    Command(30026);
    EXPECT_EQ(box->GetValue(), "typed texttyped");
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
    EXPECT_FALSE(Enabled(30007)); // the panes' lines are as they were
}

// Undo with the focus in a path box is the box's own: the merge stays.
TEST_F(TextSession, UndoInAFocusedPathBoxLeavesTheMergeAlone)
{
    zdxSessionPage& page = Compared();
    Command(30111);
    ASSERT_TRUE(Finished(page));
    ASSERT_TRUE(Enabled(30007));
    zdxComboBox* box = FocusPathBox(page, 1);
    if (!box)
        GTEST_SKIP() << "the display gives no keyboard focus";
    EXPECT_EQ(Enabled(30123), box->CanUndo());
    Command(30123);
    ASSERT_TRUE(Finished(page));
    EXPECT_TRUE(Enabled(30007)); // the merge is still there to save
    page.PaneView(1)->SetFocus();
    wxYield();
    ASSERT_TRUE(Enabled(30123));
    Command(30123);
    ASSERT_TRUE(Finished(page));
    EXPECT_FALSE(Enabled(30007));
}

TEST_F(TextSession, ClosingWithAnUnsavedMergeAsksAndCancelKeepsTheWindow)
{
    zdxSessionPage& page = Compared();
    Command(30111);
    ASSERT_TRUE(Finished(page));
    wxAuiNotebook* notebook = Notebook();
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
    close.SetEventObject(notebook);
    close.SetSelection(0);
    prompts.AnswerBox(zdxANSWER_CANCEL);
    notebook->ProcessWindowEvent(close);
    EXPECT_FALSE(close.IsAllowed());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    ASSERT_EQ(frame->Sessions().size(), 1u);
    EXPECT_EQ(frame->ActiveSessionPage(), &page);

    // The main window asks the same way and stays.
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_FALSE(frame->Close(false));
    EXPECT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(frame->Sessions().size(), 1u);
    EXPECT_EQ(TempDir::ReadFile(second), kTextSecond);
}

// A session that agreed to an exit that a later session cancelled goes on working.
TEST_F(TextSession, ACancelledExitLeavesTheSessionsThatAgreedWorking)
{
    zdxSessionPage& kept = Compared();
    zdxSessionPage* merged = NewComparedTab();
    ASSERT_NE(merged, nullptr);
    Command(30111);
    ASSERT_TRUE(Finished(*merged));
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_FALSE(frame->Close(false));
    EXPECT_EQ(prompts.boxes.size(), 1u);
    EXPECT_FALSE(kept.IsClosing());
    EXPECT_FALSE(merged->IsClosing());
    Notebook()->SetSelection(0);
    Command(30111);
    ASSERT_TRUE(Finished(kept));
    EXPECT_TRUE(Enabled(30007)); // its merge took place
}

// The open session comes back from the string the main window saves at exit, with
// its whole paths (";" in them included), not the shortened forms the boxes show.
TEST_F(TextSession, TheSavedSessionStringReopensTheSession)
{
    const std::string odd = files.File("semi;colon.txt");
    TempDir::WriteFile(odd, kTextSecond);
    zdxSessionPage& page = Start({first, odd});
    ASSERT_TRUE(Finished(page));
    const wxString text = page.SessionString();
    zdxSessionPage* again = frame->NewSession(text);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetCompareMode(), 3);
    EXPECT_TRUE(again->PaneSession(1).hasFile);
    EXPECT_EQ(again->PaneSession(1).path, wxString::FromUTF8(first));
    EXPECT_EQ(again->PaneSession(2).path, wxString::FromUTF8(odd));
    EXPECT_EQ(again->Details().m_strUUID, page.Details().m_strUUID);
}

// A fast binary session named on the command line compares at once, and Next and
// Previous difference from the main window's menu step through the bytes cmp -l
// lists, disabled past the last.
TEST_F(TextSession, BinarySessionNextAndPreviousFromTheMenusWalkWhatCmpLists)
{
    std::string bytes(3000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 13 % 256);
    std::string changed = bytes;
    for (std::size_t at : {40u, 1600u, 2990u})
        changed[at] = static_cast<char>(~changed[at]);
    const std::string a = files.File("a.bin");
    const std::string b = files.File("b.bin");
    TempDir::WriteFile(a, bytes);
    TempDir::WriteFile(b, changed);
    std::vector<std::int64_t> cmp;
    for (const std::string& line : zdPlatform::RunProcess({"/usr/bin/cmp", "-l", a, b}).out)
        cmp.push_back(std::stoll(line) - 1);
    ASSERT_EQ(cmp.size(), 3u);

    zdxSessionPage& page = Start({"-p", a, b}); // compares at once, as a text session does
    ASSERT_EQ(page.GetCompareMode(), 5);
    ASSERT_TRUE(Finished(page));
    CBinaryNavigation& navigation = *page.BinarySession()->GetNavigator();
    EXPECT_EQ(navigation.DiffPosA(), cmp[0]); // the first is shown at once
    EXPECT_FALSE(Enabled(30018));
    for (std::size_t step = 1; step < cmp.size(); ++step) {
        ASSERT_TRUE(Enabled(30017)) << step;
        Command(30017);
        EXPECT_EQ(navigation.DiffPosA(), cmp[step]);
    }
    wxYield();
    EXPECT_FALSE(Enabled(30017));
    Command(30017);
    EXPECT_EQ(navigation.DiffPosA(), cmp[2]);
    ASSERT_TRUE(Enabled(30018));
    Command(30018);
    EXPECT_EQ(navigation.DiffPosA(), cmp[1]);
}
