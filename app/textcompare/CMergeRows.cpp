/*
 * Answers the row queries of the merge code from one of two line stores. The constructor sets
 * either the large store or the in-memory one, and a null large pointer sends a store query to the
 * latter. The relation-lines answers come from the compare window instead, read anew at each call.
 */
#include "textcompare/CMergeRows.h"

#include "textcompare/zdxTextModesHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/stVirtRow.h"

namespace {

// The kind bits of a large-mode row type.
constexpr unsigned char kKindBits = 0x07;

} // namespace

int CMergeRows::GetDiff(int slot, int row) const
{
    if (m_large) {
        // Rows count from 1, and the range is tested before the large store is asked; in memory an
        // empty optional gives the same -1.
        if (row < 1 || row > GetAllCount(slot))
            return -1;
        // Only the low three bits count, so a type of 0x0D answers 5.
        return m_large->GetDiff(static_cast<unsigned char>(slot), row, 0, 0) & kKindBits;
    }
    const std::optional<stVirtRow> virtualRow = m_memory->GetVirtRow(slot, row);
    return virtualRow ? virtualRow->kind : -1;
}

int CMergeRows::GetRealLineNum(int slot, int row) const
{
    if (m_large)
        return static_cast<int>(m_large->GetRealLineNum(static_cast<unsigned char>(slot), row));
    return m_memory->GetRealLineNum(slot, row);
}

int CMergeRows::GetAllCount(int slot) const
{
    if (m_large)
        return static_cast<int>(m_large->GetAllCount(static_cast<unsigned char>(slot)));
    return m_memory->GetAllCount(slot);
}

int CMergeRows::GetDiffCount(int slot) const
{
    if (m_large)
        return static_cast<int>(m_large->GetDiffCount(static_cast<unsigned char>(slot)));
    return m_memory->GetDiffCount(slot);
}

int CMergeRows::GetMatchCount(int slot) const
{
    if (m_large)
        return static_cast<int>(m_large->GetMatchCount(static_cast<unsigned char>(slot)));
    return m_memory->GetMatchCount(slot);
}

char CMergeRows::GetLetter(int slot, int row) const
{
    // A row whose real line number is 0 or less answers 0 without asking for a symbol.
    if (m_large)
        return GetRealLineNum(slot, row) > 0
                   ? m_large->GetSymb(static_cast<unsigned char>(slot), row, 0)
                   : 0;
    const LineTableItem* item = m_memory->GetVirtRowItem(slot, row);
    return item ? item->symbol : 0;
}

bool CMergeRows::IsRelationLinesMode() const
{
    return m_window.Session().relationLines;
}

bool CMergeRows::GetBlockByLine(int pair, int line, bool rightSide, int& offset1,
                                int& offset2) const
{
    return m_window.GetBlockByLine(pair, line, rightSide, offset1, offset2);
}
