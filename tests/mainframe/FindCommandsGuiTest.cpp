// Find, Select All, the bookmark dialog and the manual alignment of the main window
// used through menu clicks on files the test writes: text finds walk the lines grep
// lists and select the characters found, the binary find lands on the offset grep
// gives, and the alignment commands enable and disable Reset Alignment as the points
// are set and cleared.
#include "SessionCommandFixture.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "dialogs/zdxBinModeFindDlg.h"
#include "dialogs/zdxFindDlg.h"
#include "mainframe/zdxFindCommands.h"
#include "platform/Process.h"
#include "textcompare/CTextModes.h"
#include "textview/CBookmarkDialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

const char kSource[] = "int total = 0;\n"
                       "void add(int n)\n"
                       "{\n"
                       "    total += n; // subtotal kept\n"
                       "}\n"
                       "int main()\n"
                       "{\n"
                       "    add(2);\n"
                       "    return total;\n"
                       "}\n";
const char kChanged[] = "int total = 0;\n"
                        "void add(int n)\n"
                        "{\n"
                        "    total += n; // subtotal kept\n"
                        "}\n"
                        "int main()\n"
                        "{\n"
                        "    add(3);\n"
                        "    return total;\n"
                        "}\n";

// The lines (from 1) grep finds the whole word on.
std::vector<int> GrepWordLines(const std::string& word, const std::string& path)
{
    std::vector<int> lines;
    for (const std::string& line :
         zdPlatform::RunProcess({"/usr/bin/grep", "-n", "-w", word, path}).out)
        lines.push_back(std::stoi(line));
    return lines;
}

class FindCommands : public SessionCommands
{
protected:
    zdxFindDlg* FindWindow()
    {
        for (wxWindow* child : frame->GetChildren())
            if (auto* find = dynamic_cast<zdxFindDlg*>(child);
                find && !wxTheApp->IsScheduledForDestruction(find))
                return find;
        return nullptr;
    }
    int FindWindows()
    {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            count +=
                dynamic_cast<zdxFindDlg*>(window) && !wxTheApp->IsScheduledForDestruction(window)
                    ? 1
                    : 0;
        return count;
    }
    static void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static int SelectedRow(CListCtrlText3Ex* view)
    {
        const std::vector<int> rows = view->GetSelectedRows();
        return rows.size() == 1 ? rows.front() : -1;
    }
    static wxString ClipboardText()
    {
        wxTextDataObject data;
        if (!wxTheClipboard->Open())
            return "(closed)";
        const bool got = wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        return got ? data.GetText() : wxString("(empty)");
    }
    // A click on a row of a pane, in its gutter, as the mouse sends it.
    static void ClickRow(CListCtrlText3Ex* view, int row)
    {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(1, row * view->RowHeight() + 1));
        click.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(click);
    }
    // Runs body once the next modal dialog of type D is up, then ends it with code.
    template <typename D> static void WithNextModal(std::function<void(D&)> body, int code)
    {
        wxTheApp->CallAfter([body, code] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto dialog = dynamic_cast<D*>(window); dialog && dialog->IsModal()) {
                    body(*dialog);
                    dialog->EndModal(code);
                    return;
                }
            WithNextModal<D>(body, code);
        });
    }
};

TEST_F(FindCommands, TextFindWalksTheLinesGrepListsAndSelectsTheWordFound)
{
    zdxSessionPage& page = Open(3, {kSource, kChanged});
    const std::vector<int> lines = GrepWordLines("total", paths[0]);
    ASSERT_EQ(lines, (std::vector<int>{1, 4, 9})); // "subtotal" is not the word
    ASSERT_TRUE(Enabled(30021));
    Command(30021);
    zdxFindDlg* find = FindWindow();
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(find->IsShown());
    Command(30021); // one find window at a time
    EXPECT_EQ(FindWindows(), 1);

    find->m_findText->SetValue("total");
    find->m_wholeWord->SetValue(true);
    CListCtrlText3Ex* pane = page.PaneView(1);
    ClickRow(pane, 0); // finds go on from the row selected
    for (int line : lines) {
        Click(find->m_findNext);
        EXPECT_EQ(SelectedRow(pane), line - 1); // rows and lines agree before the change
    }
    // The characters found are the selection the clipboard commands take.
    Command(30024);
    EXPECT_EQ(ClipboardText(), "total");

    find->m_up->SetValue(true);
    Click(find->m_findNext);
    EXPECT_EQ(SelectedRow(pane), lines[1] - 1);
    EXPECT_EQ(sandbox.Settings().m_findHistory, "total"); // where the next window starts

    prompts.AnswerBox(wxID_OK);
    find->m_findText->SetValue("absent");
    Click(find->m_findNext);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Cannot find string 'absent'");

    // Cancel closes the window; the next Find makes a new one with the last text.
    Click(find->m_cancel);
    ASSERT_TRUE(PumpUntil([&] { return FindWindow() == nullptr; }, 5));
    Command(30021);
    ASSERT_NE(FindWindow(), nullptr);
    EXPECT_EQ(FindWindow()->m_findText->GetValue(), "absent");
}

TEST_F(FindCommands, BinaryFindSearchesThePaneActiveAtThatMomentAndLandsOnGrepsOffset)
{
    std::string first(4096, '\x11');
    std::string second = first;
    second.replace(2500, 2, "\xDE\xAD");
    zdxSessionPage& page = Open(5, {first, second});
    std::vector<long> offsets;
    for (const std::string& line : zdPlatform::RunProcess({"/usr/bin/env", "LC_ALL=C", "grep",
                                                           "-obUaP", "\\xDE\\xAD", paths[1]})
                                       .out)
        offsets.push_back(std::stol(line));
    ASSERT_EQ(offsets, std::vector<long>{2500});

    page.BinarySession()->SetActiveSide(2);
    ASSERT_TRUE(Enabled(30021));
    WithNextModal<zdxBinModeFindDlg>(
        [](zdxBinModeFindDlg& dialog) {
            dialog.m_findText->SetValue("DE AD");
            Click(dialog.m_findNext);
        },
        wxID_CANCEL);
    Command(30021);
    const stBinFindParams& found = page.BinarySession()->GetBinModes()->FindRecord();
    EXPECT_EQ(found.side, 2);
    EXPECT_EQ(found.foundFirst, static_cast<std::uint64_t>(offsets[0]));
    EXPECT_EQ(page.BinaryFrame(2)->GetBinaryListCtrl()->GetSelectedRow(), offsets[0] / 16);
}

TEST_F(FindCommands, SelectAllTakesTheFocusedPathBoxOrThePanesRows)
{
    zdxSessionPage& page = Open(3, {kSource, kChanged});
    frame->Show();
    CListCtrlText3Ex* pane = page.PaneView(1);
    ClickRow(pane, 2);
    zdxComboBox* box = page.PaneHeader(1)->Combo();
    box->SetFocus();
    wxYield();
    if (wxWindow::FindFocus() == nullptr)
        GTEST_SKIP() << "the display gives no keyboard focus";
    Command(30031);
    long from = 0;
    long to = 0;
    box->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(box->GetValue().length()));
    EXPECT_EQ(pane->GetSelectedRows().size(), 1u);

    pane->SetFocus();
    wxYield();
    Command(30031);
    EXPECT_EQ(static_cast<int>(pane->GetSelectedRows().size()), pane->GetItemCount());
}

TEST_F(FindCommands, BookmarkDialogListsTheBookmarksOfTheSession)
{
    zdxSessionPage& page = Open(3, {kSource, kChanged});
    ClickRow(page.PaneView(1), 3);
    ASSERT_TRUE(Enabled(30029));
    Command(30029);
    ASSERT_TRUE(Enabled(30028));
    long rows = -1;
    WithNextModal<CBookmarkDialog>(
        [&rows](CBookmarkDialog& dialog) { rows = dialog.List()->GetItemCount(); }, wxID_OK);
    Command(30028);
    EXPECT_EQ(rows, 1);
}

TEST_F(FindCommands, ResetAlignmentIsEnabledOnceBothPointsAreSetAndClearsThem)
{
    zdxSessionPage& page = Open(3, {kSource, kChanged});
    EXPECT_FALSE(Enabled(30601));
    ClickRow(page.PaneView(1), 2);
    Command(30600); // the point waits for its partner in pane 2
    EXPECT_FALSE(page.IsCompareRunning());
    EXPECT_EQ(page.GetAlignmentLine(1), 3);
    EXPECT_FALSE(Enabled(30601));

    ClickRow(page.PaneView(2), 2);
    Command(30600);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.GetAlignmentLine(2), 3);
    EXPECT_TRUE(Enabled(30601));

    Command(30601);
    ASSERT_TRUE(Finished(page));
    // Each comparison goes to its first difference without saying there is none.
    EXPECT_TRUE(prompts.boxes.empty());
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(page.GetAlignmentLine(pane), -1) << pane;
    EXPECT_FALSE(Enabled(30601));
}

} // namespace
