// The output window in the real main window: a finished comparison's summary is
// written to it, tab switches show each session's summary unless the user cleared
// it, its menu commands hide it, clear it, copy it and switch scrolling, and output
// goes to the list the user picked.
#include "MainFrameFixture.h"

#include "aui/zdAuiPaneState.h"

#include "ORVThemes/wx/orvAuiNotebook.h"
#include "comparewindow/zdxListBox.h"
#include "mainframe/zdxOutputWindow.h"
#include "mainframe/zdxSessionPage.h"
#include "support/TempDir.h"

#include <wx/aui/auibook.h>

#include <algorithm>
#include <wx/clipbrd.h>

namespace {

// Ids handed to Command(). They are plain numbers here, not taken from the program's headers, so a
// changed id has to be changed in both places.
enum
{
    kHide = 1000,
    kClearActive = 1001,
    kClearAll = 1002,
    kCopy = 1003,
    kScroll = 1004
};

class OutputWindow : public MainFrame
{
protected:
    void SetUp() override
    {
        // The base has to run first: output is taken from the frame it provides.
        MainFrame::SetUp();
        first = files.File("first.txt");
        second = files.File("second.txt");
        TempDir::WriteFile(first, "one\ntwo\nthree\n");
        TempDir::WriteFile(second, "one\n2\nthree\nfour\n");
        output = frame->OutputWindow();
        ASSERT_NE(output, nullptr);
    }
    // A new tab comparing the two files, its result shown.
    zdxSessionPage& Compared()
    {
        zdxSessionPage* page = MainFrame::Compared(first, second);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    std::vector<wxString> Rows(zdxListBox* list) const
    {
        std::vector<wxString> rows;
        for (long row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(list->GetItemText(row));
        return rows;
    }
    // Reads the list that output currently goes to, which follows the page the user picked. A test
    // that switches pages names the list itself through the other overload.
    std::vector<wxString> Rows() const { return Rows(output->CurrentList()); }
    bool Contains(const wxString& row) const
    {
        const std::vector<wxString> rows = Rows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    wxAuiPaneInfo& Pane() { return frame->DockManager().GetPane("OutputWindow"); }
    // Finds the notebook through the active page's parent, so a session must be open when this is
    // called.
    wxAuiNotebook* Sessions()
    {
        return dynamic_cast<wxAuiNotebook*>(frame->ActiveSessionPage()->GetParent());
    }
    void SelectSession(size_t index)
    {
        wxAuiNotebook* notebook = Sessions();
        // SetSelection sends the page change events, as a click on the tab does; the window's
        // reaction to them is what the tests look at.
        notebook->SetSelection(index);
    }

    TempDir files;
    std::string first;
    std::string second;
    zdxOutputWindow* output = nullptr;
};

} // namespace

TEST_F(OutputWindow, AFinishedComparisonWritesItsSummaryAfterASeparator)
{
    zdxSessionPage& page = Compared();
    ASSERT_FALSE(page.DifferenceSummary().empty());
    const std::vector<wxString> rows = Rows();
    // The difference summary's lines follow the separator.
    const auto separator = std::find(rows.begin(), rows.end(), "=============================");
    ASSERT_NE(separator, rows.end());
    // Rows above the separator may come from other output and are left out. The assertion before
    // this line makes the step past the separator valid.
    const std::vector<wxString> shown(separator + 1, rows.end());
    wxArrayString lines = wxSplit(page.GetDiffInfoString(true, 0), '\n');
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), lines[0]);
    // The first line alone could be a heading, so the line with the block counts is looked up in
    // the page's own text and must be among the rows too.
    const auto counts = std::find_if(lines.begin(), lines.end(),
                                     [](const wxString& line) { return line.Contains("block"); });
    ASSERT_NE(counts, lines.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), *counts), shown.end());
}

TEST_F(OutputWindow, TabSwitchesShowEachSummaryUntilTheUserClearsIt)
{
    zdxSessionPage& compared = Compared();
    // Taken now because the next session becomes the active one, and the test has to find its way
    // back to this tab.
    const size_t comparedIndex = Sessions()->GetPageIndex(&compared);
    ASSERT_NE(frame->NewSession(3), nullptr); // nothing compared there
    EXPECT_TRUE(Rows().empty());
    SelectSession(comparedIndex);
    EXPECT_TRUE(Contains(compared.DifferenceSummary()));

    Command(kClearActive);
    EXPECT_TRUE(Rows().empty());
    // Going to another tab first makes the return a real change of selection; selecting the tab
    // already in front would show nothing.
    SelectSession(0);
    SelectSession(comparedIndex);
    EXPECT_TRUE(Rows().empty());

    // A new result is written again and shown again.
    compared.OnGo();
    // Waits for both conditions: the end of the run alone does not say that its summary has
    // reached the list.
    ASSERT_TRUE(PumpUntil([&] { return !compared.IsCompareRunning() && !Rows().empty(); }, 20));
    SelectSession(0);
    SelectSession(comparedIndex);
    EXPECT_TRUE(Contains(compared.DifferenceSummary()));

    Command(kClearAll);
    SelectSession(0);
    SelectSession(comparedIndex);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(OutputWindow, ClosingTheLastSessionEmptiesTheOutputAndTheStatus)
{
    Compared();
    frame->CloseAllButFirstSession();
    Command(3); // close every session
    // With no session left there is nothing to describe, so the last summary must go from the list
    // and from both status fields.
    ASSERT_TRUE(frame->Sessions().empty());
    EXPECT_TRUE(Rows().empty());
    for (int field : {ZandolinXFrame::STATUS_RANGE, ZandolinXFrame::STATUS_RESULT})
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(field), "") << field;
}

TEST_F(OutputWindow, ClosingASessionShowsTheShortAccountOfTheOneInFront)
{
    zdxSessionPage& kept = Compared();
    const wxString account = "First file name:" + wxString::FromUTF8(first);
    // A finished comparison does not write this line. Finding it after the close therefore shows
    // that closing wrote it. Both sessions compare the same files, so the check on the active page
    // tells which one came to the front.
    EXPECT_FALSE(Contains(account));
    Compared();
    // The count is compared with itself minus one, which holds however many sessions the window
    // started with.
    const size_t open = frame->Sessions().size();
    Command(2); // close the active session
    ASSERT_EQ(frame->Sessions().size(), open - 1);
    EXPECT_EQ(frame->ActiveSessionPage(), &kept);
    EXPECT_TRUE(Contains(account));
    EXPECT_TRUE(Contains("Second file name:" + wxString::FromUTF8(second)));
}

// Output brings a closed pane back; after "Hide Output Window" it stays hidden
// until the command is used again.
TEST_F(OutputWindow, HideKeepsThePaneHiddenUntilUsedAgain)
{
    ASSERT_TRUE(Pane().IsOk());
    ASSERT_TRUE(sandbox.Settings().m_alwaysDisplayOutputWindow);
    // Closes the pane without the menu command, so the setting stays on and the next output may
    // bring the pane back.
    Pane().Hide();
    frame->DockManager().Update();
    frame->WriteToOutput("shown again");
    EXPECT_TRUE(Pane().IsShown());

    Command(kHide);
    EXPECT_FALSE(Pane().IsShown());
    EXPECT_FALSE(sandbox.Settings().m_alwaysDisplayOutputWindow);
    // Hidden does not mean off: the row is still added to the list, and only the pane stays away.
    frame->WriteToOutput("stays hidden");
    EXPECT_FALSE(Pane().IsShown());
    EXPECT_TRUE(Contains("stays hidden"));

    Command(kHide);
    EXPECT_TRUE(Pane().IsShown());
    EXPECT_TRUE(sandbox.Settings().m_alwaysDisplayOutputWindow);
}

TEST_F(OutputWindow, OutputGoesToTheListPickedAndStaysThereOnTheTransferPage)
{
    wxAuiNotebook* pages = output->Notebook();
    ASSERT_EQ(pages->GetPageCount(), 3u);
    EXPECT_EQ(pages->GetPageText(0), "1");
    EXPECT_EQ(pages->GetPageText(1), "2");
    EXPECT_EQ(pages->GetPageText(2), "Remote Transfers");
    // The second list is picked first, then the transfer page, which is not one of the numbered
    // lists. Output must stay with the last list picked, so List(1) gets the row and List(0) stays
    // empty.
    pages->SetSelection(1);
    pages->SetSelection(2);
    frame->WriteToOutput("to the second");
    EXPECT_EQ(output->CurrentList(), output->List(1));
    EXPECT_EQ(Rows(output->List(1)).back(), "to the second");
    EXPECT_TRUE(Rows(output->List(0)).empty());
}

TEST_F(OutputWindow, CopyPutsEveryRowEndedByCrLfOnTheClipboard)
{
    // One call with a line break inside makes two rows. Copy ends both with CR LF, the last one
    // included, so the text can be pasted as whole lines.
    frame->WriteToOutput("first line\nsecond line", nullptr, true);
    ASSERT_EQ(Rows().size(), 2u);
    Command(kCopy);
    wxTextDataObject data;
    // The clipboard has to be open while it is read, and closed again so that others can use it.
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), "first line\r\nsecond line\r\n");
    EXPECT_TRUE(prompts.boxes.empty());
}

// With scrolling on the last row is brought into view, with it off the first.
TEST_F(OutputWindow, ScrollOutputDecidesWhichEndOfTheListShows)
{
    // Pinned into its dock, as the user does to watch it.
    zdAui::AutoHide(Pane().BestSize(wxSize(600, 85)).Show(), false);
    // The changes to the pane take effect only with Update, and the list needs a real size on
    // screen before its top row means anything.
    frame->DockManager().Update();
    frame->Show();
    wxString many;
    // Sixty rows cannot all fit in a pane about 85 pixels high, so a top row above 0 proves that
    // the list was scrolled.
    for (int line = 0; line < 60; ++line)
        many << "line " << line << "\n";
    frame->WriteToOutput(many, nullptr, true);
    wxYield();
    EXPECT_GT(output->CurrentList()->GetTopItem(), 0);
    Command(kScroll);
    EXPECT_FALSE(output->Scrolling());
    // The same text again with scrolling off: now the first row has to be at the top, where the
    // earlier write had left a later one.
    frame->WriteToOutput(many, nullptr, true);
    wxYield();
    EXPECT_EQ(output->CurrentList()->GetTopItem(), 0);
}
