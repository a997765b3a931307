// The row queries of the merge-operation lists answered from the line store's row
// layout and the compare window: what the merge commands hand to
// CMerge3Mode::ConvertToReal. User-interface thread only.
#pragma once

#include "textcompare/zdxMergeRows.h"

class CText3ModeResultWrapper;
class zdxTextModesHost;

class CMergeRows : public zdxMergeRows
{
public:
    CMergeRows(const CText3ModeResultWrapper& store, zdxTextModesHost& window)
        : m_store(store), m_window(window)
    {
    }

    // A row outside the layout answers -1.
    int GetDiff(int slot, int row) const override;
    int GetRealLineNum(int slot, int row) const override;
    int GetAllCount(int slot) const override;
    int GetDiffCount(int slot) const override;
    int GetMatchCount(int slot) const override;
    bool IsRelationLinesMode() const override;
    bool GetBlockByLine(int pair, int line, bool rightSide, int& offset1,
                        int& offset2) const override;

private:
    const CText3ModeResultWrapper& m_store;
    zdxTextModesHost& m_window;
};
