// The row queries of the merge-operation lists answered from the line store's row
// layout (the in-memory store or the large-mode store) and the compare window: what
// the merge commands hand to CMerge3Mode::ConvertToReal. User-interface thread only.
#pragma once

#include "textcompare/zdxMergeRows.h"

class CText3ModeResultWrapper;
class CTextResultWrapperNew;
class zdxTextModesHost;

class CMergeRows : public zdxMergeRows
{
public:
    CMergeRows(const CText3ModeResultWrapper& store, zdxTextModesHost& window)
        : m_memory(&store), m_window(window)
    {
    }
    CMergeRows(CTextResultWrapperNew& store, zdxTextModesHost& window)
        : m_large(&store), m_window(window)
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
    // The difference letter of a row's line; 0 for a padding row or outside the rows.
    char GetLetter(int slot, int row) const;

private:
    const CText3ModeResultWrapper* m_memory = nullptr;
    CTextResultWrapperNew* m_large = nullptr;
    zdxTextModesHost& m_window;
};
