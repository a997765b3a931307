// Bookmarks and find of the text-mode controller.
#include "textcompare/CTextModes.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/stVirtRow.h"

#include <cwctype>

int CTextModes::ActiveSlot() const
{
    switch (m_nActivePane) {
    case 1:
        return 0;
    case 2:
        return m_nActivePair == 1 ? 1 : 2;
    case 3:
        return m_b3Way ? 3 : -1;
    default:
        return -1;
    }
}

int CTextModes::VirtualRowOfListRow(int slot, int row) const
{
    switch (m_pFrame->GetShowMode()) {
    case 1:
        return m_pTextWrapper->GetVirtLineNumByDiffAndFakeNum(slot, row + 1);
    case 2:
        return m_pTextWrapper->GetVirtLineNumByMatchNum(slot, row + 1);
    default:
        return row + 1;
    }
}

void CTextModes::OnViewBookmark(int remove)
{
    if (!HasSession())
        return;
    const bool inPair = m_nActivePair == 1 ? (m_nActivePane == 1 || m_nActivePane == 2)
                                           : m_b3Way && m_nActivePair == 2 &&
                                                 (m_nActivePane == 2 || m_nActivePane == 3);
    zdxTextPaneList* list = inPair ? m_pFrame->GetPaneList(m_nActivePane) : nullptr;
    if (!list)
        return;
    if (remove)
        list->OnDelBookmark();
    else
        list->OnAddBookmark();
}

int CTextModes::GetBookmarkRealLine(int pair, int pane) const
{
    if (!HasSession())
        return 0;
    pair = pair < 0 ? m_nActivePair : pair;
    pane = pane < 0 ? m_nActivePane : pane;
    auto loaded = [&](int p) {
        const stTextPaneSession& ps = m_pFrame->PaneSession(p);
        return ps.hasFile && !ps.path.empty();
    };
    int slot = -1;
    int row = -1;
    if (pair == 2) {
        row = m_nActiveLine23;
        slot = pane == 3 && loaded(3) ? 3 : loaded(2) ? 2 : -1;
    } else if (pair == 1) {
        row = m_nActiveLine12;
        slot = pane == 1 && loaded(1) ? 0 : loaded(2) ? 1 : -1;
    }
    if (slot < 0)
        return 0;
    return m_pTextWrapper->GetRealLineNum(slot, row + 1);
}

bool CTextModes::OnUpdateViewBookmark(int) const
{
    const int mode = GetCompareMode();
    if ((mode != 3 && mode != 4) || !m_pTextWrapper->GetInited() || !HasSession())
        return false;
    const bool pair2 = m_nActivePair == 2;
    const bool paneInPair =
        pair2 ? m_nActivePane == 2 || m_nActivePane == 3 : m_nActivePane == 1 || m_nActivePane == 2;
    if (!paneInPair)
        return false;
    const stTextPaneSession& ps = m_pFrame->PaneSession(m_nActivePane);
    if (!ps.hasFile || ps.path.empty() || GetBookmarkRealLine(-1, -1) == 0)
        return false;
    return m_pFrame->ToolsEnabled();
}

void CTextModes::OnBookmarks(int pane)
{
    pane = pane == 0 ? m_nActivePane : pane;
    if (!HasSession() || pane < 1 || pane > 3 || (pane == 3 && !m_b3Way))
        return;
    if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane))
        list->SetFocus();
}

int CTextModes::isalnum_2(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return 1;
    const auto w = static_cast<wint_t>(c);
    return !std::iswcntrl(w) && !std::iswpunct(w) && !std::iswspace(w) ? 1 : 0;
}

// Finds the first (downward) or last (upward) occurrence; with wholeWord the first
// (last) one that stands as a word of its own.
bool CTextModes::FindInLine(const wxString& line, const wxString& text, bool wholeWord,
                            bool downward, int& start) const
{
    const auto isWord = [&](size_t at) {
        const size_t end = at + text.length();
        const bool wordBefore = at > 0 && isalnum_2(line[at - 1]);
        const bool wordAfter = end < line.length() && isalnum_2(line[end]);
        return !wordBefore && !wordAfter;
    };
    size_t at = downward ? line.find(text) : line.rfind(text);
    while (at != wxString::npos && wholeWord && !isWord(at)) {
        if (!downward && at == 0)
            return false;
        at = downward ? line.find(text, at + 1) : line.rfind(text, at - 1);
    }
    if (at == wxString::npos)
        return false;
    start = static_cast<int>(at);
    return true;
}

int CTextModes::FindNext(const wxString& text, bool matchCase, bool wholeWord, bool downward)
{
    if (!HasSession() || text.empty() || !m_pTextWrapper->GetInited())
        return 0;
    zdxTextPaneList* lists[3] = {m_pFrame->GetPaneList(1), m_pFrame->GetPaneList(2),
                                 m_b3Way ? m_pFrame->GetPaneList(3) : nullptr};
    const int slot = ActiveSlot();
    if (!lists[0] || !lists[1] || (m_b3Way && !lists[2]) || slot < 0)
        return 0;
    zdxTextPaneList* list = lists[m_nActivePane - 1];
    const std::vector<int> selected = list->GetSelectedRows();
    const int count = list->GetItemCount();
    int u = selected.empty() ? 0 : std::min(selected.back(), count);
    const int limit = downward ? count : 0;
    int selStart = -1;
    int selEnd = -1;
    m_pFrame->GetWordSelectionColumns(selStart, selEnd);
    const int c = downward ? selEnd : selStart;
    m_pFrame->ResetWordSelection();
    if ((downward && limit < u) || (!downward && u < 0))
        return 0;
    const wxString wanted = matchCase ? text : text.Upper();
    const int rows = m_pTextWrapper->GetAllCount(slot);
    for (int r = u; downward ? r < limit : r >= limit; r += downward ? 1 : -1) {
        if (r >= rows)
            continue;
        const int virtualRow = VirtualRowOfListRow(slot, r);
        const std::optional<stVirtRow> row = m_pTextWrapper->GetVirtRow(slot, virtualRow);
        if (!row || row->kind > 1 || row->line <= 0)
            continue;
        const LineTableItem* laidOut = m_pTextWrapper->GetVirtRowItem(slot, virtualRow);
        const LineTableItem* item =
            laidOut ? laidOut : m_pTextWrapper->GetLineItem(slot, static_cast<unsigned>(row->line));
        if (!item || !item->text)
            continue;
        wxString line = wxString::FromUTF8(item->text, item->length);
        if (line.empty())
            line = wxString(item->text, wxConvLibc, item->length);
        while (!line.empty() && (line.Last() == '\n' || line.Last() == '\r'))
            line.RemoveLast();
        if (line.empty())
            continue;
        if (!matchCase)
            line.MakeUpper();
        int shift = 0;
        // A match that ended its line leaves nothing of it to search downwards.
        if (r == u && downward && c >= 0 && static_cast<size_t>(c) >= line.length())
            continue;
        if (r == u && c >= 0 && static_cast<size_t>(c) < line.length()) {
            if (downward) {
                line = line.Mid(c);
                shift = c;
            } else {
                line = line.Left(c);
            }
        }
        int start = 0;
        if (!FindInLine(line, wanted, wholeWord, downward, start))
            continue;
        start += shift;
        const int end = start + static_cast<int>(wanted.length()) - 1;
        m_pFrame->SetWordSelection(m_nActivePane, r, start, end + 1);
        list->SetFocus();
        (m_nActivePair == 2 ? m_nActiveLine23 : m_nActiveLine12) = r;
        list->DeselectAll();
        list->SelectRow(r, true);
        list->EnsureVisibleCenter(r);
        return 1;
    }
    return 0;
}
