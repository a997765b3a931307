// The next and previous difference-character commands of the text controller: they
// move the selection from one run of differing characters to the next inside the
// changed lines of one pane, continuing into the following or preceding lines.
//
// Character blocks come from the highlight source; their ranges are 1-based columns
// of the line on side 1 and side 2 of the pair. A range without characters is 0..0
// or one whose end lies below its begin (the highlight tables' form).
#include "textcompare/CTextModes.h"

#include "encoding/Utf8Routines.h"
#include "services/PromptService.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textaccess/zdxHighlightSource.h"
#include "textcompare/zdxNavigationWindow.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdint>

namespace {

// Passed lines count as ending here in the backward search.
constexpr int k_passedLineEnd = 4096;

bool NoChars(int start, int end)
{
    return (start == 0 && end == 0) || end < start;
}

} // namespace

// What one difference-character command works on.
struct CTextModes::CharStep
{
    stDiffCharSelection* sel = nullptr;
    zdxTextPaneList* list = nullptr;
    int pane = 1;
    unsigned char slot = 0;
    bool ownSide1 = true;
    int partner = 2;
    char otherLetter = 'a';
    int activeRow = 0;
    int row = 0;
    // Partner column of the block examined last (backward search).
    int lastPartner = 0;
};

// One character block as seen from the navigated pane.
struct CTextModes::CharBlock
{
    int start = 0; // own-side range
    int end = 0;
    int otherStart = 0;
    int otherEnd = 0;
    char kind = 0;
    bool empty = false; // selected as an empty selection at the other side's start
};

int CTextModes::LineLengthInChars(unsigned char slot, int line, int byReal)
{
    const char* text = m_pTextWrapper->GetLine(slot, line, byReal);
    if (!text)
        return 0;
    const int bytes = m_pTextWrapper->GetLength(slot, line, byReal);
    return static_cast<int>(
        CountUTF8Characters(text, static_cast<std::uint64_t>(std::max(bytes, 0))));
}

int CTextModes::CharRowKind(const CharStep& step, int row)
{
    return m_pTextWrapper->GetDiff(step.slot, row + 1, 0);
}

bool CTextModes::IsCharCandidate(const CharStep& step, int row)
{
    const int kind = CharRowKind(step, row);
    return kind >= 1 && kind <= 4;
}

std::vector<CTextModes::CharBlock> CTextModes::CharBlocksOfRow(const CharStep& step, int row)
{
    std::vector<CharBlock> blocks;
    CHighlightResult cursor;
    unsigned count = 0;
    if (HighlightSource()->GetResultForLines(step.slot, &cursor, row + 1, &count, 0)) {
        change_info record;
        for (cursor.GetCurrentResult(record); record.m_kind != 0; cursor.GetCurrentResult(record)) {
            CharBlock block;
            block.start = static_cast<int>(step.ownSide1 ? record.m_first0 : record.m_first1);
            block.end = static_cast<int>(step.ownSide1 ? record.m_last0 : record.m_last1);
            block.otherStart = static_cast<int>(step.ownSide1 ? record.m_first1 : record.m_first0);
            block.otherEnd = static_cast<int>(step.ownSide1 ? record.m_last1 : record.m_last0);
            block.kind = record.m_kind;
            blocks.push_back(block);
            if (!cursor.GetNextResult(record))
                break;
        }
    }
    if (blocks.empty())
        blocks.emplace_back();
    return blocks;
}

bool CTextModes::BeginCharStep(CharStep& step)
{
    if (!HasSession() || !m_pTextWrapper->GetInited())
        return false;
    zdxNavigationWindow* window = m_pFrame->GetNavigationWindow();
    zdxHighlightSource* source = HighlightSource();
    if (!window || window->DisableCharacterHighlighting() || !source)
        return false;
    stDiffCharSelection& sel = window->DiffCharSelection();
    if (source->GetHLSize(static_cast<unsigned char>(sel.slot)) < 1)
        return false;
    step.activeRow = m_nActivePair == 2 ? m_nActiveLine23 : m_nActiveLine12;
    step.row = std::max(0, step.activeRow);
    if (sel.wrapPane == 0)
        sel.wrapPane = m_nActivePane;
    if (!sel.active || sel.pane != m_nActivePane) {
        sel.lastBlockEnd = -1;
        sel.active = 1;
    }
    if (sel.pane == 0)
        sel.pane = 1;
    step.sel = &sel;
    step.pane = sel.pane;
    if ((step.pane == 3 && !m_b3Way) || step.pane < 1 || step.pane > 3)
        return false;
    step.slot = step.pane == 1 ? 0 : step.pane == 3 ? 3 : m_nActivePair == 2 ? 2 : 1;
    step.ownSide1 = step.slot == 0 || step.slot == 2;
    step.partner = step.pane != 2 ? 2 : step.slot == 1 ? 1 : 3;
    step.otherLetter = step.ownSide1 ? 'a' : 'd';
    step.list = m_pFrame->GetPaneList(step.pane);
    return step.list != nullptr;
}

// The end of the pane: the next search also clears the selection.
bool CTextModes::EndCharSearch(CharStep& step, bool next)
{
    if (next) {
        step.sel->start = step.sel->end = 0;
        step.sel->lastBlockEnd = -1;
        m_pFrame->ResetWordSelection();
    }
    ZDxMessageBox((next ? _("No next difference") : _("No previous difference")).wc_str(),
                  zdxBoxStyle::kOkInformation);
    return false;
}

bool CTextModes::SelectCharBlock(CharStep& step, int row, int start, int end, int partnerColumn,
                                 CharSelection kind, bool previous)
{
    stDiffCharSelection& sel = *step.sel;
    (m_nActivePair == 2 ? m_nActiveLine23 : m_nActiveLine12) = row;
    char* edited = nullptr;
    int editedLength = 0;
    if (m_pTextWrapper->IsEditedLine(step.slot, row + 1, 0, edited, &editedLength) ||
        !m_pTextWrapper->GetLine(step.slot, row + 1, 0))
        return false;
    const int length = LineLengthInChars(step.slot, row + 1, 0);
    if (kind == kCharWholeLine) {
        start = 1;
        end = length;
        partnerColumn = 0;
    } else if (kind == kCharLastChar) {
        const char* text = m_pTextWrapper->GetLine(step.slot, row + 1, 0);
        const int bytes = m_pTextWrapper->GetLength(step.slot, row + 1, 0);
        const int last = std::max(1, length - (bytes > 0 && text[bytes - 1] == '\n' ? 1 : 0));
        start = end = last;
    } else {
        start = std::min(start, length);
        end = std::max(0, std::min(end, length));
    }
    const int startColumn = start - 1;
    const int endColumn = kind == kCharEmpty ? startColumn : end;

    zdxTextLayoutView* layout = m_pFrame->GetLayoutView();
    if (layout)
        layout->SetScrollPosNew(zdxTextLayoutView::kBar1 + step.pane - 1, 0, true);
    m_pFrame->ResetWordSelection();
    m_pFrame->SetWordSelection(step.pane, row, startColumn, endColumn);
    sel.start = startColumn;
    sel.end = endColumn;
    sel.active = 1;
    if (!previous)
        sel.lastBlockEnd = end;

    SetActiveLine(row, step.pane, 1);
    SetBottomLine(step.pane, row, 1, previous ? 1 : 0, 1, 0);
    if (!m_pFrame->Session().relationLines)
        SetBottomLine(step.partner, row, 1, 1, 1, 0);
    step.list->EnsureVisible(row);
    step.list->DeselectAll();
    step.list->SelectRow(row, true);
    OnSync(0, -1);
    if (partnerColumn >= 0) {
        const int partnerSlot = step.partner == 1    ? 0
                                : step.partner == 3  ? 3
                                : m_nActivePair == 2 ? 2
                                                     : 1;
        EnsureVisibleCursor(static_cast<unsigned char>(partnerSlot), 0, partnerColumn, false);
    }
    if (layout) {
        for (int part : {zdxTextLayoutView::kOuterBottom, zdxTextLayoutView::kMiddleBottom}) {
            layout->RefreshPart(part, false);
            layout->UpdatePart(part);
        }
    }
    step.list->Repaint(true);
    return true;
}

// --- next

// 1 selected, 0 the selection failed, -1 no block of the row qualifies.
int CTextModes::SelectNextOnRow(CharStep& step, int row, const std::vector<CharBlock>& blocks)
{
    const stDiffCharSelection& sel = *step.sel;
    const int kind = CharRowKind(step, row);
    const int length = LineLengthInChars(step.slot, row + 1, 0);
    for (const CharBlock& b : blocks) {
        if (kind != 1 || b.start > length || NoChars(b.start, b.end))
            break;
        const int a = sel.start;
        const int e = sel.end;
        bool take = false;
        bool wholeLine = false;
        if (a == e) {
            take = a > 0 ? a + 1 < b.end : b.end > 0;
            wholeLine = take && a == 0 && b.kind == 0;
        } else {
            take = a < b.start && e < b.end && sel.lastBlockEnd < b.end;
        }
        if (!take)
            continue;
        const CharSelection how = wholeLine ? kCharWholeLine : b.empty ? kCharEmpty : kCharBlock;
        return SelectCharBlock(step, row, b.start, b.end, b.otherStart, how, false) ? 1 : 0;
    }
    return -1;
}

bool CTextModes::SetNextMarkDifferenceChars()
{
    CharStep step;
    if (!BeginCharStep(step))
        return false;
    stDiffCharSelection& sel = *step.sel;
    int row = step.row;
    while (!IsCharCandidate(step, row)) {
        sel.start = sel.end = 0;
        sel.lastBlockEnd = -1;
        if (step.list->GetItemCount() < row + 2)
            return EndCharSearch(step, true);
        ++row;
    }
    std::vector<CharBlock> blocks = CharBlocksOfRow(step, row);
    if (NoChars(blocks[0].start, blocks[0].end) && row != step.activeRow) {
        sel.start = sel.end = 0;
        blocks[0].start = blocks[0].end = 1;
    }
    for (;;) {
        const int result = SelectNextOnRow(step, row, blocks);
        if (result >= 0)
            return result == 1;
        sel.lastBlockEnd = -1;
        ++row;
        if (step.list->GetItemCount() < row + 1)
            return EndCharSearch(step, true);
        if (!IsCharCandidate(step, row)) {
            blocks.assign(1, CharBlock());
            continue;
        }
        blocks = CharBlocksOfRow(step, row);
        CharBlock& first = blocks[0];
        if (NoChars(first.start, first.end)) {
            if (first.kind == step.otherLetter) {
                first.start = first.otherStart;
                first.end = first.otherEnd;
                first.empty = true;
            } else {
                first.start = first.end = 1;
            }
        }
        sel.start = sel.end = 0;
    }
}

// --- previous

// The index of the last block wholly before column limits; -1 when none.
int CTextModes::LastBlockBefore(const std::vector<CharBlock>& blocks, int start, int end)
{
    int found = -1;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const CharBlock& b = blocks[i];
        if (b.start > 0 && b.end > 0 && !NoChars(b.start, b.end) && b.start < start && b.end < end)
            found = static_cast<int>(i);
    }
    return found;
}

// 1 selected, 0 the selection failed, -1 go on to the previous row.
int CTextModes::SelectPrevOnRow(CharStep& step, int row, const std::vector<CharBlock>& blocks,
                                int from)
{
    const stDiffCharSelection& sel = *step.sel;
    const int kind = CharRowKind(step, row);
    const int length = LineLengthInChars(step.slot, row + 1, 0);
    for (int i = from; i >= 0; --i) {
        const CharBlock& b = blocks[i];
        if (length < b.start || kind != 1 || NoChars(b.start, b.end))
            return -1;
        step.lastPartner = b.otherStart;
        if (b.start >= sel.start || b.end >= sel.end)
            continue;
        return SelectCharBlock(step, row, b.start, b.end, b.otherStart, kCharBlock, true) ? 1 : 0;
    }
    return -1;
}

// A row whose first block has no characters on the pane's side is selected at once.
bool CTextModes::SelectPrevWithoutOwnChars(CharStep& step, int row, const CharBlock& first,
                                           int partnerColumn)
{
    if (first.kind == step.otherLetter)
        return SelectCharBlock(step, row, first.otherStart, first.otherStart, first.otherStart,
                               kCharEmpty, true);
    if (first.kind == 0)
        return SelectCharBlock(step, row, 1, 1, 0, kCharWholeLine, true);
    return SelectCharBlock(step, row, 1, 1, partnerColumn, kCharLastChar, true);
}

bool CTextModes::SetPrevMarkDifferenceChars()
{
    CharStep step;
    if (!BeginCharStep(step))
        return false;
    stDiffCharSelection& sel = *step.sel;
    int row = step.row;
    while (!IsCharCandidate(step, row)) {
        sel.start = sel.end = k_passedLineEnd;
        if (row <= 0)
            return EndCharSearch(step, false);
        --row;
    }
    std::vector<CharBlock> blocks = CharBlocksOfRow(step, row);
    const int taken = LastBlockBefore(blocks, sel.start, sel.end);
    const CharBlock empty;
    const CharBlock& first = taken >= 0 ? blocks[taken] : empty;
    if (NoChars(first.start, first.end) && row != step.activeRow) {
        if (first.kind == 0)
            return SelectCharBlock(step, row, 1, 1, 0, kCharWholeLine, true);
        return SelectCharBlock(step, row, 1, 1, 0, kCharLastChar, true);
    }
    int result = taken >= 0 ? SelectPrevOnRow(step, row, blocks, taken) : -1;
    while (result < 0) {
        sel.lastBlockEnd = -1;
        if (row == 0)
            return EndCharSearch(step, false);
        --row;
        if (CharRowKind(step, row) != 1)
            continue;
        blocks = CharBlocksOfRow(step, row);
        if (NoChars(blocks[0].start, blocks[0].end))
            return SelectPrevWithoutOwnChars(step, row, blocks[0], step.lastPartner);
        const int length = LineLengthInChars(step.slot, row + 1, 0);
        sel.start = sel.end = length;
        const int from = LastBlockBefore(blocks, length, length);
        result = from >= 0 ? SelectPrevOnRow(step, row, blocks, from) : -1;
    }
    return result == 1;
}
