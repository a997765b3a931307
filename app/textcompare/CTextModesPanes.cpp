// Commands that change what a text comparison shows and then compare again: reading a
// pane in another encoding, swapping two panes, and the manual alignment points; and
// the path boxes' display names after a comparison.
#include "textcompare/CTextModes.h"

#include "files/TypedPath.h"
#include "services/PromptService.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/CTextFile.h"

#include <wx/intl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t k_panesPathChars = 782;

} // namespace

void CTextModes::focus_and_deselect(zdxTextPaneList* list)
{
    if (!list)
        return;
    list->SetFocus();
    list->DeselectAll();
}

// --- encoding change

void CTextModes::ChangeCode(int pane, int encoding, int flag)
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load || pane < 1 || pane > 3)
        return;
    if (!AllIsHere(flag)) {
        ReadWithoutResult(pane, encoding, flag);
        return;
    }
    if (pane == 1)
        m_nActivePair = 1;
    else if (pane == 3)
        m_nActivePair = 2;
    m_nActivePane = pane;
    if (HasFileFlag(pane))
        SwitchPanes(pane, 0, 0, 0, 1, false, 0);
    if (m_pFrame->IsCompareRunning())
        return;
    std::vector<int> dropped = PanesLosingMerges(pane);
    if (!dropped.empty()) {
        const wxString text = _("One or both files have been changed.  Do you want to save files "
                                "before this operation?\nIf you answer 'NO', all merges will be "
                                "lost!");
        const int answer = ZDxMessageBox(text.wc_str(), zdxBoxStyle::kYesNoCancel);
        if (answer == zdxANSWER_CANCEL)
            return;
        if (answer == zdxANSWER_YES) {
            // No reload and no comparison of the save's own: the pane's file is replaced
            // below, and a comparison must never decode a file while it is replaced.
            SaveMergedPanes(0, false);
            // A save that did not happen (the dialog cancelled, a pane left out, a failed
            // write) cancels the change and keeps the merges.
            for (int p : dropped)
                if (PaneHasMerges(p))
                    return;
            dropped.clear();
        }
    }
    // A pane whose merges are dropped is read again from its file, with its undo
    // records gone; every other pane keeps its tables.
    for (int p : dropped) {
        ForgetPaneChanges(p);
        MarkPaneForReading(p);
    }
    const bool read = !m_pFrame->IsCompareRunning() && ReadPaneInEncoding(pane, encoding, flag);
    if (read || !dropped.empty())
        CompareMarkedPanes();
    if (read)
        SetCodeIcon(pane);
}

// No comparison result to keep (none ran yet, or the last could not read a file): the
// pane's file is read in the encoding by a comparison of its own.
void CTextModes::ReadWithoutResult(int pane, int encoding, int flag)
{
    if (!AllIsHere(0) || !HasFileFlag(pane) || m_pFrame->IsCompareRunning())
        return;
    m_nActivePane = pane;
    if (!ReadPaneInEncoding(pane, encoding, flag))
        return;
    SetCodeIcon(pane);
    Compare(0, 0, false, false);
}

std::vector<int> CTextModes::PanesLosingMerges(int pane) const
{
    std::vector<int> panes;
    const auto add = [&panes](int p) {
        if (std::find(panes.begin(), panes.end(), p) == panes.end())
            panes.push_back(p);
    };
    if (PaneHasMerges(pane))
        add(pane);
    const bool pair1 = m_nActivePair == 1;
    if (GetLRUndo(0) >= 1)
        add(pair1 ? 2 : 3);
    if (GetRLUndo(0) >= 1)
        add(pair1 ? 1 : 2);
    return panes;
}

bool CTextModes::ReadPaneInEncoding(int pane, int encoding, int flag)
{
    if (pane == 3 && !m_b3Way)
        return false;
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    if (flag && ps.encoding == encoding)
        return false;
    CTextFile*& file = FileOfPane(pane);
    if (!file || file->GetFilePath().empty())
        return false;
    file->Close(1);
    delete file;
    file = new CTextFile(m_pFrame, static_cast<unsigned char>(pane), ps.path.wc_str(), 1);
    file->Open(nullptr);
    file->Close(1);
    LoadHost()->EnableButtons();
    focus_and_deselect(m_pFrame->GetPaneList(pane));
    MarkPaneForReading(pane);
    file->m_nEncoding = static_cast<unsigned>(encoding);
    ps.encoding = encoding;
    ps.iconCode = encoding;
    return true;
}

void CTextModes::MarkPaneForReading(int pane)
{
    for (int slot : TableSlotsOfPane(pane))
        m_pTextWrapper->ResetConvertToUTF8(static_cast<unsigned char>(slot));
}

// The other panes keep their tables, merged lines included.
void CTextModes::CompareMarkedPanes()
{
    m_bReconvert = 0;
    Compare(0, 0, true, false);
    if (!m_pFrame->IsCompareRunning())
        m_bReconvert = 1;
}

// --- compare font

void CTextModes::OnFontChanged(bool withWindow)
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load)
        return;
    const wxString font = load->GetTextCompareFont();
    if (font == m_sCompareFont)
        return;
    m_sCompareFont = font;
    if (withWindow) {
        const int mode = m_pFrame->GetCompareMode();
        if (mode == 3 || mode == 4) {
            load->ApplyPaneFont(font, m_b3Way != 0);
            SetColumnWidthForAll();
        }
        load->ClearCharWidths();
    }
}

// --- display names

wxString CTextModes::DisplayNameOf(int pane)
{
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    if (ps.remote && !ps.remotePath.empty())
        return ps.remotePath;
    if (ps.nonText && !ps.nonTextName.empty())
        return ps.nonTextName;
    if (ps.urlDownload && !ps.pageName.empty())
        return ps.pageName;
    if (ps.hasTitle && !ps.title.empty())
        return ps.title;
    return wxString();
}

void CTextModes::enable_but(int enable)
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load)
        return;
    const int panes = m_b3Way && m_pFrame->GetCompareMode() == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const unsigned char p = static_cast<unsigned char>(pane);
        const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
        if (pane == 3 && ps.hasFile)
            load->EnableCodeBtn(3, enable != 0);
        wxString current;
        GetWindowTextC(p, current);
        const wxString name = ps.hasFile ? DisplayNameOf(pane) : wxString();
        if (!name.empty() && name != current)
            SetWindowTextC(p, name.wc_str());
        if (current.empty() && !ps.path.empty())
            SetWindowTextC(p, ps.path.wc_str());
    }
}

// --- swapping panes

// The session records and the controller's per-pane state change places; the window
// swaps what it keeps itself (FlipNames).
void CTextModes::SwapPaneState(int first, int second)
{
    std::swap(m_pFrame->PaneSession(first), m_pFrame->PaneSession(second));
    std::swap(HasFileFlag(first), HasFileFlag(second));
    std::swap(NewFileFlag(first), NewFileFlag(second));
    int* lines[3] = {&m_nLines1, &m_nLines2, &m_nLines3};
    std::swap(*lines[first - 1], *lines[second - 1]);
}

int CTextModes::FlipFrames(int first, int second)
{
    zdxTextLoadHost* load = LoadHost();
    const int last = m_b3Way ? 3 : 2;
    if (!HasSession() || !load || m_pFrame->IsCompareRunning() || first == second || first < 1 ||
        second < 1 || first > last || second > last)
        return 0;
    // Pending merges and edits are saved or dropped before anything moves.
    if (!TryToSaveFiles(0))
        return 0;
    load->ResetFlipFocus();
    const int flipValue = load->FlipNames(first, second);
    SwapPaneState(first, second);
    for (int pane = 1; pane <= last; ++pane) {
        stTextPaneSession& ps = m_pFrame->PaneSession(pane);
        if (!ps.hasFile)
            continue;
        wxString name = DisplayNameOf(pane);
        if (ps.nonText && !ps.nonTextName.empty())
            ps.path = ps.nonTextName.Left(k_panesPathChars);
        if (name.empty())
            name = ps.path;
        InsertStringC(static_cast<unsigned char>(pane), 0, name.wc_str());
        SetWindowTextC(static_cast<unsigned char>(pane), name.wc_str());
    }
    load->UpdateBookmarkLocation(first, second, flipValue);
    for (int pane = 1; pane <= last; ++pane) {
        const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
        if (!ps.hasFile || ps.path.empty())
            continue;
        wchar_t buffer[kTypedPathCapacity] = {};
        wcsncpy(buffer, ps.path.Left(k_panesPathChars).wc_str(), k_panesPathChars);
        LoadFileText(static_cast<unsigned char>(pane), nullptr, buffer, 1, 0, 0, 1, 0,
                     ps.remote ? 1 : 0, 0);
    }
    load->CompleteFlipFocus(m_nActivePair, m_nActivePane);
    InitUndoRedo();
    Compare(0, 0, false, false);
    return 1;
}

// --- manual alignment

void CTextModes::AlignManually()
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load || m_pFrame->IsCompareRunning() || m_nActivePane < 1 ||
        m_nActivePane > 3)
        return;
    int slot = 0;
    int row = load->GetCaretRow(slot);
    if (row < 0 || slot < 0 || slot > 3 || !m_pTextWrapper || !m_pTextWrapper->GetInited())
        return;
    const unsigned char s = static_cast<unsigned char>(slot);
    // A padding row stands for no line: the nearest line above it is aligned.
    while (row > 0) {
        const unsigned char kind = m_pTextWrapper->GetDiff(s, row, 0);
        if (kind == 0 || kind == 1)
            break;
        --row;
    }
    const int line = row > 0 ? m_pTextWrapper->GetRealLineNum(s, row) : 0;
    load->SetAlignmentLine(m_nActivePane, line);
    if (load->GetAlignmentLine(2) >= 0 &&
        (load->GetAlignmentLine(1) >= 0 || load->GetAlignmentLine(3) >= 0)) {
        m_nActiveSlot = s;
        load->SetAlignmentPending(true);
        Compare(0, 0, false, false);
    }
}

void CTextModes::ResetAlignment()
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load || m_pFrame->IsCompareRunning())
        return;
    if (load->GetAlignmentLine(1) < 0 && load->GetAlignmentLine(2) < 0 &&
        load->GetAlignmentLine(3) < 0)
        return;
    for (int pane = 1; pane <= 3; ++pane)
        load->SetAlignmentLine(pane, -1);
    Compare(0, 0, false, false);
}
