// The binary comparer of every binary mode but smart binary, and of smart
// binary for a larger file of 76,801 to 87,040 bytes: the in-memory LCS of
// CCompareDadi on buffers, or position by position reading both files by path
// through windowed reads (files of any size; progress is shown only for files
// that the session reads through a window).
#pragma once

#include "lcs/CCompareDadi.h"

class zdxMapFileNew;
class zdxProgressReporter;

class CCompareDadi3 : public CCompareDadi
{
public:
    using CCompareDadi::CCompareDadi;

    int Compare(const unsigned char* bufA, std::int64_t lenA, const unsigned char* bufB,
                std::int64_t lenB, bool byteMode);
    // Position by position over the two files; 1 when complete, 0 when a file
    // cannot be read (or shrinks meanwhile), an append was refused or the
    // session was stopped.
    int ByteToByteComparisonNew(const wxString& pathA, const wxString& pathB);

protected:
    int ComparePositions(const unsigned char* a, std::int64_t lenA, const unsigned char* b,
                         std::int64_t lenB) override;
    bool PositionsNeedBuffers() const override { return false; }

private:
    // 1 complete, 0 an append was refused, -1 unreadable or stopped.
    int CompareBlocks(zdxMapFileNew& fileA, zdxMapFileNew& fileB, zdxProgressReporter* progress);
};
