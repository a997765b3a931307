// The real main window in this process, started on files the test writes as the
// program applies its command line, driven through its menu commands and the panes'
// mouse events, and read back through what the panes and the status bar show.
#pragma once

#include "GnuDiff.h"
#include "RealPairs.h"
#include "mainframe/MainFrameFixture.h"

#include "files/FileExtensionTable.h"
#include "files/TextFileJudge.h"
#include "mainframe/CmdLineDesc.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "mainframe/zdxSessionPage.h"
#include "services/zdxThread.h"
#include "support/TempDir.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CActiveLinePane.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/RowContent.h"
#include "textview/zdxWrappedRows.h"

#include <wx/clipbrd.h>
#include <wx/cmdline.h>
#include <wx/dialog.h>

#include <algorithm>
#include <string>
#include <vector>

// Menu commands of a text session.
enum EndToEndCommand
{
    kSaveAs = 30004,
    kSave = 30007,
    kNext = 30017,
    kPrevious = 30018,
    kShowAll = 30032,
    kShowDifferences = 30033,
    kShowMatching = 30034,
    kWordWrap = 30042,
    kRelationalLines = 30043,
    kRefresh = 30045,
    kGo = 30046,
    kMergeFirstToSecond = 30111,
    kMergeSecondToFirst = 30112,
    kMergeSecondToThird = 30113,
    kMergeThirdToSecond = 30114,
    kUndo = 30123,
    kUndoAll = 30124,
};

class EndToEnd : public MainFrame
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_promptOnMerge = 4; // merges are made without asking
        MainFrame::SetUp();
        frame->Show(); // as start-up does: the panes take mouse clicks only when shown
    }

    // A committed fixture file of tests/data/endtoend.
    static std::string Fixture(const std::string& name)
    {
        const std::string bytes = DataFile(name);
        EXPECT_FALSE(bytes.empty()) << name;
        return bytes;
    }
    // Writes bytes to a file of the test's folder; its path.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = files.File(name);
        TempDir::WriteFile(path, bytes);
        return path;
    }

    // As the program applies its command line to the first session.
    zdxSessionPage& Start(const std::vector<std::string>& args)
    {
        std::vector<char*> argv = {const_cast<char*>("zandolin")};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        wxCmdLineParser parser(GetCmdLineDesc(), static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parser.Parse(false), 0);
        FileExtensionTable extensions(FileExtensionTable::DefaultFilePath());
        zdxCmdLineProcessor processor([&](const wxString& path) {
            return JudgeTextFile(extensions, path,
                                 sandbox.Settings().m_rememberCompareModeForFileExtensions);
        });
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
    // The comparison (or the merge, save or refresh) has ended and the window has
    // shown its result. A worker clears the running flag before it queues its
    // completion, so the wait lasts until its thread has ended.
    bool Finished(zdxSessionPage& page)
    {
        if (!PumpUntil(
                [&] { return !page.IsCompareRunning() && !zdxThread::HasWindowTasks(&page); }, 60))
            return false;
        for (int pass = 0; pass < 10; ++pass) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !page.IsCompareRunning();
    }
    zdxSessionPage& Compared(const std::vector<std::string>& args)
    {
        zdxSessionPage& page = Start(args);
        EXPECT_TRUE(Finished(page));
        return page;
    }
    bool Enabled(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame);
        frame->ProcessWindowEvent(update);
        return update.GetEnabled();
    }
    // Runs an enabled command and waits for what it started.
    bool Run(zdxSessionPage& page, int id)
    {
        if (!Enabled(id))
            return false;
        Command(id);
        return Finished(page);
    }
    // Clicks the row of pane that shows the file's line (1-based); false when no row does.
    static bool ClickLine(zdxSessionPage& page, int pane, int line)
    {
        return ClickLineOf(page, pane, line, line, false);
    }
    // Clicks the first row of pane that shows one of the file's lines first to last
    // (1-based), with differing a row the window shows as a difference. Where equal
    // lines let a block stand at more than one place, GNU diff and the window may each
    // take another: a differing row of the hunk is then inside the window's block.
    static bool ClickLineOf(zdxSessionPage& page, int pane, int first, int last, bool differing)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        for (int row = 0; row < view.GetItemCount(); ++row) {
            const int line = Row(page, pane, row).realLine;
            if (line < first || line > last || (differing && !ShowsDifference(page, pane, row)))
                continue;
            view.EnsureVisible(row);
            Click(view, 40, (row - view.GetTopRow()) * view.RowHeight() + view.RowHeight() / 2);
            return true;
        }
        return false;
    }
    // Whether row item of a pane shows a line the comparison found different.
    static bool ShowsDifference(zdxSessionPage& page, int pane, int item)
    {
        CTextModes& modes = *page.TextController();
        int virtualRow = item;
        if (page.Session().wrapLongLines) {
            const zdxWrappedRows* rows = page.PaneGroup()->WrappedRows();
            const stWrappedBlock* block = rows ? rows->WrappedRow(pane, item) : nullptr;
            if (!block)
                return false;
            virtualRow = block->virtualRow;
        }
        const int slot = textview::SlotOfPane(modes, pane);
        return slot >= 0 && modes.m_pTextWrapper->GetDiff(static_cast<unsigned char>(slot),
                                                          virtualRow + 1, 0) != 0;
    }
    // Runs the merge command on the blocks of GNU diff's hunks numbered in taken, of
    // the files that panes pane1 and pane2 show, each picked with a click on one of
    // its lines. From the last one back, so the lines before a block have not moved.
    // An inserted or deleted block may stand a line or two away from diff's (see
    // ShowsHunk): its middle line is in the block either way.
    void MergeBlocks(zdxSessionPage& page, const std::vector<DiffHunk>& hunks, int pane1, int pane2,
                     std::vector<size_t> taken, int merge)
    {
        std::sort(taken.rbegin(), taken.rend());
        for (size_t block : taken) {
            const DiffHunk& h = hunks[block];
            ASSERT_TRUE(h.kind == 'a' ? ClickLineOf(page, pane2, h.first2, h.last2, true)
                                      : ClickLineOf(page, pane1, h.first1, h.last1, true))
                << "block " << block;
            ASSERT_TRUE(Run(page, merge)) << "block " << block;
        }
    }
    void MergeSecondIntoFirst(zdxSessionPage& page, const std::vector<DiffHunk>& hunks,
                              const std::vector<size_t>& taken)
    {
        MergeBlocks(page, hunks, 1, 2, taken, kMergeSecondToFirst);
    }
    static std::vector<size_t> AllOf(const std::vector<DiffHunk>& hunks)
    {
        std::vector<size_t> all(hunks.size());
        for (size_t block = 0; block < all.size(); ++block)
            all[block] = block;
        return all;
    }
    // Save with the save-merge dialog answered OK.
    bool Save(zdxSessionPage& page)
    {
        AcceptNextDialog();
        return Run(page, kSave);
    }
    // The window's status note: its summary line of the comparison.
    std::string Status() const
    {
        return frame->GetStatusBar()->GetStatusText(ZandolinXFrame::STATUS_RANGE).utf8_string();
    }
    static std::string PairStatus(int pair, int blocks, int linesA, int linesB)
    {
        return wxString::Format(pair == 1
                                    ? "Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff"
                                    : "Pair [ 2 - 3 ] -  %d Block(s) diff   %d : %d Line(s) diff",
                                blocks, linesA, linesB)
            .utf8_string();
    }
    static std::string PairStatus(int pair, const DiffCounts& counts)
    {
        return PairStatus(pair, counts.blocks, counts.linesA, counts.linesB);
    }
    // What the status adds for line pairs compared only up to their first 4096
    // differences; nothing for none.
    static std::string CutPairsNote(int pairs)
    {
        return pairs == 0 ? std::string()
                          : "   " + std::to_string(pairs) +
                                " line(s) differ in more than 4096 places: the rest of each "
                                "line is marked as one difference";
    }
    // The row selected in the active pane; -1 for none.
    static int SelectedRow(zdxSessionPage& page)
    {
        const std::vector<int> rows =
            page.PaneView(page.TextController()->m_nActivePane)->GetSelectedRows();
        return rows.empty() ? -1 : rows.front();
    }
    // At the first or last block, the command leaves the selection where it is (it
    // may be offered and then say that there is nothing further).
    void ExpectStaysAtTheEnd(zdxSessionPage& page, int command)
    {
        if (!Enabled(command))
            return;
        const int row = SelectedRow(page);
        prompts.AnswerBox(zdxANSWER_OK);
        Command(command);
        EXPECT_EQ(SelectedRow(page), row);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text,
                  command == kNext ? "No next difference" : "No previous difference");
        prompts.boxes.clear();
    }
    // What row item of a pane shows; with long lines wrapped, one piece of a line.
    static textview::RowContent Row(zdxSessionPage& page, int pane, int item)
    {
        CTextModes& modes = *page.TextController();
        if (!page.Session().wrapLongLines)
            return textview::ReadFileRow(modes, nullptr, pane, item, false, textview::RowOptions());
        const zdxWrappedRows* rows = page.PaneGroup()->WrappedRows();
        const stWrappedBlock* block = rows ? rows->WrappedRow(pane, item) : nullptr;
        return block ? textview::ReadWrappedRow(modes, nullptr, pane, *block, false,
                                                page.PaneGroup()->Options())
                     : textview::RowContent();
    }
    // The lines a pane shows, padding rows left out, as UTF-8 with their line ends (a
    // wrapped line once).
    static std::string PaneText(zdxSessionPage& page, int pane)
    {
        std::string text;
        int last = 0;
        for (int item = 0; item < page.PaneView(pane)->GetItemCount(); ++item) {
            const textview::RowContent row = Row(page, pane, item);
            if (row.painted && row.realLine > 0 && row.realLine != last)
                text += wxString(row.source).utf8_string();
            last = row.realLine;
        }
        return text;
    }

    // A click (press and release) or a double click of the left button at x, y of
    // window, as the toolkit delivers it.
    static void Click(wxWindow& window, int x, int y, wxEventType type = wxEVT_LEFT_DOWN)
    {
        std::vector<wxEventType> events = {type};
        if (type == wxEVT_LEFT_DOWN)
            events.push_back(wxEVT_LEFT_UP);
        for (wxEventType each : events) {
            wxMouseEvent event(each);
            event.SetPosition(wxPoint(x, y));
            event.SetLeftDown(each == wxEVT_LEFT_DOWN);
            event.SetEventObject(&window);
            window.GetEventHandler()->ProcessEvent(event);
        }
    }
    // The row of pane 1 that shows the file's line (1-based).
    static int RowOfLine(zdxSessionPage& page, int line)
    {
        for (int item = 0; item < page.PaneView(1)->GetItemCount(); ++item)
            if (Row(page, 1, item).realLine == line)
                return item;
        return -1;
    }
    // Clicks a row of pane 1, double-clicks its line in the active-line window, types
    // text over the line and presses Enter; what the line editor held when it opened.
    std::string EditRow(zdxSessionPage& page, int row, const std::string& text)
    {
        CListCtrlText3Ex& pane = *page.PaneView(1);
        pane.EnsureVisible(row);
        const int y = (row - pane.GetTopRow()) * pane.RowHeight() + pane.RowHeight() / 2;
        Click(pane, 40, y);
        Click(*page.ActiveLinePane(true), 40, 2, wxEVT_LEFT_DCLICK);
        CInPlaceEdit* editor = pane.Editor();
        if (!editor) {
            ADD_FAILURE() << "no line editor opened on row " << row;
            return std::string();
        }
        const std::string before = editor->GetValue().utf8_string();
        editor->SetWindowText(wxString::FromUTF8(text));
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.m_keyCode = WXK_RETURN;
        editor->GetEventHandler()->ProcessEvent(enter);
        EXPECT_TRUE(Finished(page));
        return before;
    }
    // Selects rows first up to (not into) end of a pane with a click and a shift-click
    // at their left edge, copies them with Ctrl+C; what the desktop's clipboard holds.
    static std::string CopiedRows(zdxSessionPage& page, int paneNumber, int first, int end)
    {
        CListCtrlText3Ex& pane = *page.PaneView(paneNumber);
        pane.EnsureVisible(end);
        const auto press = [&](int item, bool shift) {
            for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
                wxMouseEvent event(type);
                event.SetPosition(
                    wxPoint(pane.TextLeft(), (item - pane.GetTopRow()) * pane.RowHeight() + 1));
                event.SetLeftDown(type == wxEVT_LEFT_DOWN);
                event.SetShiftDown(shift);
                event.SetEventObject(&pane);
                pane.GetEventHandler()->ProcessEvent(event);
            }
        };
        if (!wxTheClipboard->Open())
            return "<no clipboard>";
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
        press(first, false);
        press(end, true);
        wxKeyEvent copy(wxEVT_CHAR);
        copy.m_keyCode = 'C';
        copy.m_uniChar = 'C';
        copy.SetControlDown(true);
        copy.SetEventObject(&pane);
        pane.GetEventHandler()->ProcessEvent(copy);
        if (!wxTheClipboard->Open())
            return "<no clipboard>";
        wxTextDataObject data;
        const bool got = wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        return got ? data.GetText().utf8_string() : "<nothing copied>";
    }
    // Makes pair 1 or 2 of a 3-way session the active one with a click on its link pane.
    void Activate(zdxSessionPage& page, int pair)
    {
        Click(LinkPane(page, pair), 5, 5);
        ASSERT_TRUE(Finished(page));
        ASSERT_EQ(page.TextController()->m_nActivePair, pair);
    }
    // The strip between panes 1 and 2 (pair 1) or 2 and 3 (pair 2).
    static wxWindow& LinkPane(zdxSessionPage& page, int pair)
    {
        wxWindow* link = wxWindow::FindWindowById(zdMDIChildFrame::kLinkPaneIds[pair - 1], &page);
        EXPECT_NE(link, nullptr);
        return *link;
    }

    // Ends the next modal dialog with OK, however soon it opens.
    static void AcceptNextDialog()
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

    TempDir files;
};
