/*
 * Turns caret positions, typing and clipboard commands into edits of a text pane. PlaceCaret sets
 * the caret and the anchor, and Selection derives an ordered range from them. Editing commands
 * first ask EditableController for permission, then let the host's CPaneEditor change the lines,
 * and pass the outcome to Finish, which moves the caret and refreshes the controller.
 * CopyFrameToClipBoard and PasteIntoFile work on the controller's active pane instead of the
 * caret's.
 */
#include "comparewindow/model/PaneEditing.h"

#include "comparewindow/model/TextSessionHost.h"
#include "encoding/TextEncodings.h"
#include "files/TypedPath.h"
#include "services/zdxProgressReporter.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CPaneEditor.h"
#include "textcompare/CTextModes.h"
#include "textcompare/ClipboardText.h"
#include "textcompare/PasteSnippetFile.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/TextLineEncoder.h"

#include <wx/intl.h>

#include <cwchar>
#include <memory>
#include <utility>

PaneEditing::PaneEditing(TextSessionHost& host, zdxClipboard& clipboard)
    : m_host(host), m_clipboard(clipboard)
{
}

void PaneEditing::PlaceCaret(int pane, unsigned char slot, int line, int col, bool extend)
{
    // The anchor stays only when the selection is extended within the same pane and slot. This
    // compares with the old m_pane and m_slot, so it has to precede their assignment.
    if (!extend || pane != m_pane || slot != m_slot) {
        m_anchorLine = line;
        m_anchorCol = col;
    }
    m_pane = pane;
    m_slot = slot;
    m_line = line;
    m_col = col;
}

stEditRange PaneEditing::Selection() const
{
    stEditRange range;
    std::pair<int, int> a{m_anchorLine, m_anchorCol};
    std::pair<int, int> b{m_line, m_col};
    if (b < a)
        std::swap(a, b);
    range.startLine = a.first;
    range.startCol = a.second;
    range.endLine = b.first;
    range.endCol = b.second;
    range.slot = m_slot;
    return range;
}

CTextModes* PaneEditing::EditableController()
{
    CTextModes* modes = m_host.Controller();
    const int mode = m_host.GetCompareMode();
    // Editing needs a text mode, a caret in one of its panes (two in mode 3, three in mode 4) that
    // is not read-only, show mode 0, no running comparison, enabled tools and initialized lines.
    if (!modes || (mode != 3 && mode != 4) || m_pane < 1 || m_pane > (mode == 4 ? 3 : 2) ||
        m_pane == m_host.GetReadOnlyPane() || m_host.GetShowMode() != 0 ||
        m_host.IsCompareRunning() || !m_host.ToolsEnabled() || !modes->m_pTextWrapper->GetInited())
        return nullptr;
    // A non-null answer also promises a pane editor, which is why the callers use PaneEditor()
    // without testing it.
    return m_host.PaneEditor() ? modes : nullptr;
}

bool PaneEditing::Finish(bool changed, const stEditCaret& caret)
{
    // A refused edit leaves caret, selection and display as they were.
    if (!changed)
        return false;
    // Must see the caret's old position, so it comes before the new one is stored. Anchor and
    // caret then coincide, which drops the selection.
    m_host.KeepCaretBeforeEdit(m_line, m_col);
    m_line = m_anchorLine = caret.line;
    m_col = m_anchorCol = caret.col;
    m_host.LinesEdited();
    m_host.Controller()->InitAll(nullptr);
    return true;
}

bool PaneEditing::TypeText(const std::string& utf8)
{
    if (utf8.empty() || !EditableController())
        return false;
    stEditCaret caret;
    // Finish takes caret by reference, so it sees what the editor filled in whatever order the
    // arguments are evaluated in. The other commands rely on this too.
    return Finish(m_host.PaneEditor()->Type(Selection(), utf8, caret), caret);
}

bool PaneEditing::Enter()
{
    if (!EditableController())
        return false;
    stEditCaret caret;
    return Finish(m_host.PaneEditor()->Enter(Selection(), caret), caret);
}

bool PaneEditing::Backspace()
{
    return RemoveSelectionOr(&CPaneEditor::Backspace);
}

bool PaneEditing::Delete()
{
    return RemoveSelectionOr(&CPaneEditor::Delete);
}

bool PaneEditing::RemoveSelectionOr(bool (CPaneEditor::*atCaret)(unsigned char, int, int,
                                                                 stEditCaret&))
{
    if (!EditableController())
        return false;
    const stEditRange range = Selection();
    CPaneEditor& editor = *m_host.PaneEditor();
    stEditCaret caret;
    // Only an empty selection runs the function passed in; otherwise Backspace and Delete do the
    // same thing and remove the range.
    if (range.startLine == range.endLine && range.startCol == range.endCol)
        return Finish((editor.*atCaret)(range.slot, m_line, m_col, caret), caret);
    std::string removed;
    return Finish(editor.Remove(range, zdxRemoveKind::kDelete, removed, caret), caret);
}

bool PaneEditing::InSelection(int pane, int line, int col) const
{
    const stEditRange range = Selection();
    const std::pair<int, int> at{line, col};
    // Both ends are excluded: in a selection from column 3 to column 8 of one line, column 5 is
    // inside, columns 3 and 8 are not.
    return pane == m_pane && std::pair<int, int>{range.startLine, range.startCol} < at &&
           at < std::pair<int, int>{range.endLine, range.endCol};
}

bool PaneEditing::MoveSelection(int line, int col)
{
    if (!EditableController())
        return false;
    stEditCaret caret;
    return Finish(m_host.PaneEditor()->Move(Selection(), line, col, caret), caret);
}

bool PaneEditing::Copy()
{
    CTextModes* modes = m_host.Controller();
    CPaneEditor* editor = m_host.PaneEditor();
    // Weaker conditions than for editing, since the lines stay unchanged: a read-only pane or
    // another show mode does not prevent copying.
    if (!modes || !editor || m_pane < 1 || !modes->m_pTextWrapper->GetInited())
        return false;
    std::string collected;
    stEditCaret caret;
    // Only the rows the pane shows are copied: lines the show mode hides stay out.
    const stEditRange range = Selection();
    CMainTextWrapper& access = *modes->m_pTextWrapper;
    const auto shown = [&](int line) {
        // The editor passes its own line number, which is translated to the virtual line that the
        // controller's test expects.
        return modes->IsLineValidToCopy(range.slot, access.GetVirtualLineNum(range.slot, line));
    };
    if (!editor->Remove(range, zdxRemoveKind::kCopy, collected, caret, shown) || collected.empty())
        return false;
    return ClipboardText(m_clipboard).CopyFunctionS(ClipboardText::ConvertCopyBuffer(collected)) ==
           1;
}

bool PaneEditing::Cut()
{
    if (!EditableController())
        return false;
    std::string collected;
    stEditCaret caret;
    // No row filter is needed as in Copy, because EditableController admits show mode 0 only.
    if (!m_host.PaneEditor()->Remove(Selection(), zdxRemoveKind::kCut, collected, caret) ||
        collected.empty())
        return false;
    // The text is gone from the pane only once the clipboard holds it.
    if (ClipboardText(m_clipboard).CopyFunctionS(ClipboardText::ConvertCopyBuffer(collected)) !=
        1) {
        // Remove has already taken the text out, so a failed clipboard write is answered by
        // undoing that edit; Finish is not reached and the caret stays.
        m_host.UndoItemFromList();
        return false;
    }
    return Finish(true, caret);
}

bool PaneEditing::Paste()
{
    std::string text;
    if (!EditableController() || !ClipboardText(m_clipboard).PasteFunction(text) || text.empty())
        return false;
    stEditCaret caret;
    // Pasting is typing the clipboard's text over the current selection.
    return Finish(m_host.PaneEditor()->Type(Selection(), text, caret), caret);
}

bool PaneEditing::CopyFrameToClipBoard()
{
    CTextModes* modes = m_host.Controller();
    const int mode = m_host.GetCompareMode();
    if (!modes || (mode != 3 && mode != 4) || m_host.IsCompareRunning() ||
        !modes->m_pTextWrapper->GetInited())
        return false;
    const int pane = modes->m_nActivePane;
    const int pair = modes->m_nActivePair;
    // Pane 2 takes part in both pairs and has a slot for each; panes 1 and 3 have one. A
    // combination such as pane 1 with pair 2 has no slot, and nothing is copied.
    const int slot = pane == 1 && pair == 1   ? 0
                     : pane == 2 && pair == 1 ? 1
                     : pane == 2 && pair == 2 ? 2
                     : pane == 3 && pair == 2 ? 3
                                              : -1;
    zdxTextPaneList* list = slot >= 0 ? m_host.GetPaneList(pane) : nullptr;
    if (!list)
        return false;
    CMainTextWrapper& access = *modes->m_pTextWrapper;
    const auto s = static_cast<unsigned char>(slot);
    // Lines decoded in the Mac family hold an LF after every CR that the file lacks.
    const bool storedMac = IsMacFamily(static_cast<unsigned>(m_host.PaneSession(pane).encoding));
    std::string text;
    int previous = -1;
    const int count = list->GetItemCount();
    const std::unique_ptr<zdxProgressReporter> progress = m_host.CreateProgress();
    if (progress)
        progress->SetInitData(static_cast<std::uint64_t>(count), _("Copy frame to clipboard"), 1,
                              m_host.ProgressSilent());
    // No return may be placed between this and the matching reset below, or the host would go on
    // reporting running work.
    m_host.SetRunningWork(true);
    for (int item = 0; item < count; ++item) {
        if (progress)
            progress->setIncrement(static_cast<std::uint64_t>(item) + 1);
        const int row = modes->GetTextModeLineByControlItem(s, item, pane, 0);
        // Consecutive items can belong to the same row, which is copied once; items without a row
        // are skipped.
        if (row < 0 || row == previous)
            continue;
        previous = row;
        // Rows count from 0, the wrapper's lines from 1.
        if (const char* line = access.GetLine(s, row + 1, 0))
            EncodeLineText(line, static_cast<std::uint64_t>(access.GetLength(s, row + 1, 0)),
                           ENC_UTF8, storedMac, text);
    }
    const bool copied =
        ClipboardText(m_clipboard).CopyFunctionS(ClipboardText::ConvertCopyBuffer(text)) == 1;
    if (progress)
        progress->SetComplete(2);
    m_host.SetRunningWork(false);
    return copied;
}

bool PaneEditing::PasteIntoFile()
{
    CTextModes* modes = m_host.Controller();
    const int mode = m_host.GetCompareMode();
    if (!modes || (mode != 3 && mode != 4) || m_host.IsCompareRunning())
        return false;
    const int pane = modes->m_nActivePane;
    // Only a pane that has no file yet takes the text, so a loaded file is not replaced.
    if (pane < 1 || pane > (mode == 4 ? 3 : 2) || m_host.PaneHasFile(pane))
        return false;
    std::string text;
    if (!ClipboardText(m_clipboard).PasteFunction(text) || text.empty())
        return false;
    // The text becomes a real file in the work folder, so it can be loaded the same way as any
    // other file.
    const wxString path = WritePasteSnippet(text, m_host.GetWorkFolder());
    if (path.empty())
        return false;
    wchar_t buffer[kTypedPathCapacity] = {};
    // One element less than the capacity is copied into a zeroed buffer, so the string is
    // terminated at any length.
    std::wcsncpy(buffer, path.wc_str(), kTypedPathCapacity - 1);
    if (modes->LoadFileText(static_cast<unsigned char>(pane), nullptr, buffer, 1, 0, 0, 0, 0, 0,
                            1) != 1) {
        // A snippet that could not be loaded is of no use to the pane, so its file is not left
        // behind.
        wxRemoveFile(path);
        return false;
    }
    stTextPaneSession& ps = m_host.PaneSession(pane);
    // NonTextJobs skips panes with this mark, so pasted text is not taken for a document to
    // convert.
    ps.pasted = true;
    ps.pastedName = path;
    bool allLoaded = true;
    for (int other = 1; other <= (mode == 4 ? 3 : 2); ++other)
        allLoaded = allLoaded && m_host.PaneHasFile(other);
    // The comparison waits for the last pane: in mode 4, pasting into pane 3 starts it only if
    // panes 1 and 2 have files. The paste counts as successful either way.
    if (allLoaded)
        modes->Compare(0, 0, false, false);
    return true;
}
