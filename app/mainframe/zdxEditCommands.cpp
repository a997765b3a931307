/*
 * Sends the edit commands to whatever has the keyboard focus: a path box first, then an open line
 * editor, then the active pane of a text session. One table gives for each command id the action
 * of each receiver and, where there is one, the test that enables it; RunEditCommand and
 * GetEditCommandState both read it. In a pane, a selection of characters goes before selected
 * rows. Rows are collected from the text wrapper by result slot and line, and reach the clipboard
 * as one text.
 */
#include "mainframe/zdxEditCommands.h"

#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxTheClipboard.h"
#include "sessions/stSessionSettings.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/ClipboardText.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CZDXEditCtrlEx.h"

#include <wx/textentry.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

enum EditCommand
{
    kCut = 30023,
    kCopy = 30024,
    kCopyPane = 30025,
    kPaste = 30026,
    kDeleteLines = 30027
};

// The kind of CutDeleteCopyFromSelection that deletes the selected characters.
constexpr int kDeleteSelection = 5;

CTextModes* TextController(zdMDIChildFrame* window)
{
    return window && IsTextMode(window->GetCompareMode()) ? window->TextController() : nullptr;
}

bool HasInlineSelection(zdMDIChildFrame& window)
{
    PaneEditing& editing = window.Editing();
    const stEditRange range = editing.Selection();
    return editing.CaretPane() > 0 &&
           (range.startLine != range.endLine || range.startCol != range.endCol);
}

// The result slot the active pane's rows are read from: 0 and 1 the panes of pair
// 1-2, 2 and 3 the panes of pair 2-3.
int SlotOfActivePane(const CTextModes& modes)
{
    // Pane 2 belongs to both pairs, so the active pair decides: with pair 2 in a 3-way session it
    // is slot 2, with pair 1 it is slot 1.
    if (modes.m_nActivePair == 2 && modes.m_b3Way)
        return modes.m_nActivePane == 3 ? 3 : 2;
    return modes.m_nActivePane == 2 ? 1 : 0;
}

// The line (from 1) a shown row stands for in the filtered views.
int LineOfRow(CMainTextWrapper& lines, int slot, int showMode, int row)
{
    const unsigned char s = static_cast<unsigned char>(slot);
    switch (showMode) {
    case 1:
        return lines.GetVirtLineNumByDiffAndFakeNum(s, row + 1);
    case 2:
        return lines.GetVirtLineNumByMatchNum(s, row + 1);
    default:
        return row + 1;
    }
}

// The texts of the rows' lines; padding rows, which stand opposite the other pane's
// lines, add nothing.
bool CollectRows(zdMDIChildFrame& window, CTextModes& modes, const std::vector<int>& rows,
                 std::string& collected)
{
    CMainTextWrapper* lines = modes.m_pTextWrapper.get();
    if (!lines || !lines->GetInited())
        return false;
    const int slot = SlotOfActivePane(modes);
    for (int row : rows) {
        const int line = LineOfRow(*lines, slot, window.GetShowMode(), row);
        const char* text = lines->GetLine(static_cast<unsigned char>(slot), line, 0);
        if (!text)
            continue;
        // The length comes from the wrapper, not from a terminating zero, and a negative one adds
        // nothing.
        collected.append(
            text, static_cast<size_t>(
                      std::max(0, lines->GetLength(static_cast<unsigned char>(slot), line, 0))));
    }
    return true;
}

bool CopyRows(zdMDIChildFrame& window, CTextModes& modes, const std::vector<int>& rows)
{
    std::string collected;
    // Returns before the clipboard is touched when there is no text, as when only padding rows are
    // selected, so its old content stays.
    if (!CollectRows(window, modes, rows, collected) || collected.empty())
        return false;
    zdxTheClipboard clipboard;
    return ClipboardText(clipboard).CopyFunctionS(ClipboardText::ConvertCopyBuffer(collected)) == 1;
}

CListCtrlText3Ex* ActiveView(zdMDIChildFrame& window, const CTextModes& modes)
{
    const int pane = modes.m_nActivePane;
    if (pane < 1 || pane > (window.GetCompareMode() == 4 ? 3 : 2))
        return nullptr;
    return window.PaneView(pane);
}

bool CopySelectedLines(zdMDIChildFrame& window, CTextModes& modes)
{
    CListCtrlText3Ex* view = ActiveView(window, modes);
    return view && CopyRows(window, modes, view->GetSelectedRows());
}

bool Copy(zdMDIChildFrame& window, CTextModes& modes)
{
    if (HasInlineSelection(window))
        return window.CutDeleteCopyFromSelection(zdMDIChildFrame::kCopySelection);
    return CopySelectedLines(window, modes);
}

// Lines may be cut, pasted and deleted only where every line is shown, and never in
// the read-only merge's protected pane.
bool Editable(zdMDIChildFrame& window, const CTextModes& modes)
{
    // A read-only pane of 0 stands for none, so an active pane of 0 is refused as well.
    return window.GetShowMode() == 0 && !window.IsCompareRunning() &&
           modes.m_nActivePane != window.GetReadOnlyPane();
}

bool Cut(zdMDIChildFrame& window, CTextModes& modes)
{
    if (!Editable(window, modes))
        return false;
    if (HasInlineSelection(window))
        return window.CutFromSelection();
    // The lines leave the pane only once the clipboard holds them.
    if (!CopySelectedLines(window, modes))
        return false;
    modes.EditDeleteSelectedLine();
    return true;
}

bool Paste(zdMDIChildFrame& window, CTextModes& modes)
{
    if (!Editable(window, modes))
        return false;
    if (window.Editing().CaretPane() > 0)
        return window.PasteFromSelection(false);
    // The order matters: PasteIntoFile is tried first, and PasteFromSelection(true) follows only
    // when that answers false and the controller allows a paste.
    return window.PasteIntoFile() || (modes.GetPasteEnabled(0) && window.PasteFromSelection(true));
}

// Takes the rows the pane shows, so a filtered view copies just its filtered lines. It changes
// nothing in the pane and therefore does not ask Editable, only that no comparison is running.
bool CopyPane(zdMDIChildFrame& window, CTextModes& modes)
{
    CListCtrlText3Ex* view = ActiveView(window, modes);
    if (!view || window.IsCompareRunning())
        return false;
    std::vector<int> rows(static_cast<size_t>(std::max(0, view->GetItemCount())));
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row] = static_cast<int>(row);
    wxBusyCursor busy;
    return CopyRows(window, modes, rows);
}

bool DeleteLines(zdMDIChildFrame& window, CTextModes& modes)
{
    if (!Editable(window, modes))
        return false;
    if (HasInlineSelection(window))
        return window.CutDeleteCopyFromSelection(kDeleteSelection);
    modes.EditDeleteSelectedLine();
    return true;
}

bool AnyPaneLoaded(zdMDIChildFrame& window)
{
    for (int pane = 1; pane <= 3; ++pane)
        if (window.PaneSession(pane).hasFile)
            return true;
    return false;
}

// One edit command and what it does for each receiver. The member pointers are called on the
// focused control, while run works on the active pane.
struct EditRow
{
    int id;
    void (wxTextEntry::*boxAction)();     // null: the path box does not take it
    void (CZDXEditCtrlEx::*lineAction)(); // null: the line editor does not take it
    bool (*run)(zdMDIChildFrame& window, CTextModes& modes);
    // Null: always enabled.
    bool (*enabled)(zdMDIChildFrame& window, CTextModes& modes);
};

const EditRow kRows[] = {
    {kCut, &wxTextEntry::Cut, &CZDXEditCtrlEx::Cut, &Cut, nullptr},
    {kCopy, &wxTextEntry::Copy, &CZDXEditCtrlEx::Copy, &Copy, nullptr},
    {kPaste, &wxTextEntry::Paste, &CZDXEditCtrlEx::Paste, &Paste, nullptr},
    {kCopyPane, nullptr, nullptr, &CopyPane,
     [](zdMDIChildFrame& w, CTextModes&) { return !w.IsCompareRunning() && AnyPaneLoaded(w); }},
    {kDeleteLines, nullptr, nullptr, &DeleteLines,
     [](zdMDIChildFrame& w, CTextModes& m) { return Editable(w, m) && m.CanDeleteLine() != 0; }},
};

const EditRow* FindRow(int id)
{
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [id](const EditRow& r) { return r.id == id; });
    return row == std::end(kRows) ? nullptr : row;
}

} // namespace

namespace {

// The window that has the keyboard focus when it lies inside window; null otherwise.
wxWindow* FocusInside(zdMDIChildFrame* window)
{
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent()) {
        if (focus == window)
            return wxWindow::FindFocus();
        // A dialog opened from the window can have it as parent; the climb ends at the dialog, so
        // focus there does not count as inside. The test comes after the comparison, so window
        // itself may be top-level.
        if (focus->IsTopLevel())
            break;
    }
    return nullptr;
}

} // namespace

// The window's path box that has the keyboard focus; null when none has.
wxTextEntry* FocusedPathBox(zdMDIChildFrame* window)
{
    return dynamic_cast<wxTextEntry*>(FocusInside(window));
}

std::vector<int> EditCommandIds()
{
    std::vector<int> ids;
    for (const EditRow& row : kRows)
        ids.push_back(row.id);
    return ids;
}

bool RunEditCommand(zdMDIChildFrame* window, int id)
{
    const EditRow* row = FindRow(id);
    if (!row || !window)
        return false;
    if (wxTextEntry* box = FocusedPathBox(window)) {
        // A command the box does not take ends here and does not go on to the pane: with the focus
        // in a path box, kDeleteLines deletes no lines.
        if (!row->boxAction)
            return false;
        (box->*row->boxAction)();
        return true;
    }
    // An open in-place line editor takes the commands for its line.
    if (auto* editor = dynamic_cast<CZDXEditCtrlEx*>(FocusInside(window))) {
        if (!row->lineAction)
            return false;
        (editor->*row->lineAction)();
        return true;
    }
    CTextModes* modes = TextController(window);
    // The enabling test is repeated at execution, so a command whose menu state is out of date is
    // still refused.
    if (!modes || (row->enabled && !row->enabled(*window, *modes)))
        return false;
    return row->run(*window, *modes);
}

std::optional<zdxCommandState> GetEditCommandState(zdMDIChildFrame* window, int id, bool closing)
{
    const EditRow* row = FindRow(id);
    if (!row)
        return std::nullopt;
    zdxCommandState state;
    // Cut, copy and paste stay enabled even without a text session, since a focused path box can
    // take them; in a pane their handlers refuse for themselves.
    if (!row->enabled) {
        state.enabled = true;
        return state;
    }
    CTextModes* modes = closing ? nullptr : TextController(window);
    // A non-null controller implies a non-null window, so the dereference is reached only with
    // both.
    state.enabled = modes && row->enabled(*window, *modes);
    return state;
}
