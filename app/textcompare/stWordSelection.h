// The selection state of a text pane or of the in-place line editor, created empty,
// and its upkeep (application-wide helpers). The record owns its wide copy of the
// current line; the selected characters are given by their offset in that copy, so
// a copied record never points into another record's line.
#pragma once

#include "textcompare/zdxTextPanesLink.h"

#include <memory>
#include <string>

struct stWordSelection
{
    // A selection exists when both leading counters are above 0; the first is the
    // active flag.
    int m_active = 0;
    int m_count = 0;
    int m_pane = 0; // 1, 2 or 3 once set

    std::string m_text; // the selected text in UTF-8
    std::string m_text2;

    std::unique_ptr<wchar_t[]> m_lineW; // wide copy of the current line
    int m_lineWSize = 0;                // cells of m_lineW
    int m_lineWLength = 0;              // characters of the line in it

    const char* m_lineData = nullptr; // the current line's UTF-8 data, not owned
    int m_selStart = -1;              // offset of the first selected character in m_lineW
    int m_selCount = 0;
    int m_tabs = 0; // tabs of the current line

    // Positions and indexes.
    int m_startPos = -1;
    int m_endPos = -1;
    int m_lineIndex = -1;
    int m_itemIndex = -1;

    // Counters, flags, columns, rows, scroll offsets and column widths.
    int m_flags = 0;
    int m_startColumn = 0;
    int m_endColumn = 0;
    int m_row = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_columnWidth = 0;

    double m_scale = -1.0; // the character width, -1.0 until measured

    // Where the selection was started; kept by a partial reset.
    int m_anchorLine = -1;
    int m_anchorPos = -1;
    int m_anchorColumn = 0;

    bool m_busy = false; // set while the record is being reset
};

// Empties the record (its line copy freed, the anchor only when all is nonzero).
// A selection in pane 1 to 3 of a 3-way text session whose text controller exists
// has its pane repainted first. Nothing happens without a record or a window, or
// while the record is already being reset.
void ResetWordSelection(stWordSelection* selection, zdxTextPanesLink* window, int all);

// Copies every field of source onto target except the line copy (with its size and
// length) and the two texts; withTexts copies those too, the line into a copy of
// the target's own.
void CopySelection(const stWordSelection& source, stWordSelection& target, bool withTexts);
