#include "textcompare/CMergeRows.h"

#include "textcompare/zdxTextModesHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/stVirtRow.h"

int CMergeRows::GetDiff(int slot, int row) const
{
    const stVirtRow* virtualRow = m_store.GetVirtRow(slot, row);
    return virtualRow ? virtualRow->kind : -1;
}

int CMergeRows::GetRealLineNum(int slot, int row) const
{
    return m_store.GetRealLineNum(slot, row);
}

int CMergeRows::GetAllCount(int slot) const
{
    return m_store.GetAllCount(slot);
}

int CMergeRows::GetDiffCount(int slot) const
{
    return m_store.GetDiffCount(slot);
}

int CMergeRows::GetMatchCount(int slot) const
{
    return m_store.GetMatchCount(slot);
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
