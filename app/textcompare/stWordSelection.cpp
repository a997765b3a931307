/*
 * Resets and copies selection records through one shared list of plain fields. A reset copies a
 * default record over the old one and then clears the owned parts itself; a copy takes the fields
 * from another record and adds the owned parts on request. A new plain field must join that list,
 * or both pass over it.
 */
#include "textcompare/stWordSelection.h"

#include <algorithm>

namespace {

constexpr int kThreeWayText = 4;

bool IsPane(int pane)
{
    return pane >= 1 && pane <= 3;
}

void RepaintIfShown(const stWordSelection& selection, zdxTextPanesLink& window)
{
    if (window.HasTextController() && selection.m_active > 0 && selection.m_count > 0 &&
        IsPane(selection.m_pane) && window.GetCompareMode() == kThreeWayText)
        window.InvalidatePane(selection.m_pane);
}

// Every field but the owned line, its size and length, the texts and the busy flag.
void CopyPlainFields(const stWordSelection& source, stWordSelection& target)
{
    target.m_active = source.m_active;
    target.m_count = source.m_count;
    target.m_pane = source.m_pane;
    // Only the pointer is copied, so both records then refer to the same UTF-8 data.
    target.m_lineData = source.m_lineData;
    target.m_selStart = source.m_selStart;
    target.m_selCount = source.m_selCount;
    target.m_tabs = source.m_tabs;
    target.m_startPos = source.m_startPos;
    target.m_endPos = source.m_endPos;
    target.m_lineIndex = source.m_lineIndex;
    target.m_itemIndex = source.m_itemIndex;
    target.m_flags = source.m_flags;
    target.m_startColumn = source.m_startColumn;
    target.m_endColumn = source.m_endColumn;
    target.m_row = source.m_row;
    target.m_scrollX = source.m_scrollX;
    target.m_scrollY = source.m_scrollY;
    target.m_columnWidth = source.m_columnWidth;
    target.m_scale = source.m_scale;
    target.m_anchorLine = source.m_anchorLine;
    target.m_anchorPos = source.m_anchorPos;
    target.m_anchorColumn = source.m_anchorColumn;
}

void CopyLine(const stWordSelection& source, stWordSelection& target)
{
    target.m_lineW.reset();
    if (source.m_lineW && source.m_lineWSize > 0) {
        target.m_lineW.reset(new wchar_t[source.m_lineWSize]);
        // Copies all allocated cells, not just the m_lineWLength characters in use.
        std::copy_n(source.m_lineW.get(), source.m_lineWSize, target.m_lineW.get());
    }
    target.m_lineWSize = target.m_lineW ? source.m_lineWSize : 0;
    target.m_lineWLength = target.m_lineW ? source.m_lineWLength : 0;
}

} // namespace

void ResetWordSelection(stWordSelection* selection, zdxTextPanesLink* window, int all)
{
    if (!selection || !window || selection->m_busy)
        return;
    // Set before the repaint, so a reset reached from within this one returns at once;
    // CopyPlainFields leaves the flag alone.
    selection->m_busy = true;
    // Must precede the clearing, since it reads the active flag, count and pane.
    RepaintIfShown(*selection, *window);
    stWordSelection empty;
    // The anchor survives by way of the default record: with all 0 an m_anchorLine of 12 stays 12,
    // otherwise it becomes -1.
    if (!all) {
        empty.m_anchorLine = selection->m_anchorLine;
        empty.m_anchorPos = selection->m_anchorPos;
        empty.m_anchorColumn = selection->m_anchorColumn;
    }
    CopyPlainFields(empty, *selection);
    selection->m_text.clear();
    selection->m_text2.clear();
    selection->m_lineW.reset();
    selection->m_lineWSize = 0;
    selection->m_lineWLength = 0;
    selection->m_busy = false;
}

void CopySelection(const stWordSelection& source, stWordSelection& target, bool withTexts)
{
    // CopyLine frees the target's line first, so copying a record onto itself would lose it.
    if (&source == &target)
        return;
    CopyPlainFields(source, target);
    if (!withTexts)
        return;
    target.m_text = source.m_text;
    target.m_text2 = source.m_text2;
    CopyLine(source, target);
}
