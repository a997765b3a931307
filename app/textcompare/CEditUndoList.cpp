/*
 * Finds the newest group as the run of equal group ids at the end of m_items and plays it back
 * through zdxEditLines, last record first. Each record's slot is settled, the record reversed and
 * then popped, so the line numbers a record holds are right only in that order.
 */
#include "textcompare/CEditUndoList.h"

#include "textcompare/zdxEditLines.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <set>

unsigned CEditUndoList::GetUndoNextBlockID() const
{
    return m_items.empty() ? 1 : m_items.back().groupId + 2;
}

std::size_t CEditUndoList::NewestGroupStart() const
{
    // For an empty list the test on first fails before back() is reached, so the result is 0,
    // which is also the size.
    std::size_t first = m_items.size();
    while (first > 0 && m_items[first - 1].groupId == m_items.back().groupId)
        --first;
    return first;
}

std::vector<stEditUndoItem> CEditUndoList::NewestGroup() const
{
    return std::vector<stEditUndoItem>(m_items.begin() + static_cast<long>(NewestGroupStart()),
                                       m_items.end());
}

void CEditUndoList::SetNewestGroupCaret(int line, int col)
{
    const std::size_t first = NewestGroupStart();
    if (first == m_items.size())
        return;
    m_items[first].caretLine = line;
    m_items[first].caretCol = col;
}

bool CEditUndoList::UndoItemFromList(zdxEditLines& lines)
{
    if (m_items.empty())
        return false;
    const unsigned group = m_items.back().groupId;
    // The records are popped as they are undone, so their slots are kept here for the closing
    // Settle.
    std::set<unsigned char> slots;
    while (!m_items.empty() && m_items.back().groupId == group) {
        lines.Settle(m_items.back().slot);
        UndoStep(lines, m_items.back());
        slots.insert(m_items.back().slot);
        m_items.pop_back();
    }
    for (unsigned char slot : slots)
        lines.Settle(slot);
    return true;
}

void CEditUndoList::UndoStep(zdxEditLines& lines, const stEditUndoItem& item)
{
    const int line = static_cast<int>(item.line);
    switch (item.action) {
    case zdxEditUndoAction::kReplaced:
        lines.SetLine(item.slot, line, item.savedText, item.wasEdited, item.savedFlags);
        break;
    case zdxEditUndoAction::kDeleted:
        lines.InsertAfter(item.slot, line, item.savedText,
                          item.savedFlags & static_cast<unsigned char>(~zdxLineFlags::kEdited));
        break;
    case zdxEditUndoAction::kInserted:
        lines.DeleteAfter(item.slot, line - 1);
        break;
    }
}

void CEditUndoList::RemoveFileFromUndo(unsigned char slot)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [slot](const stEditUndoItem& item) { return item.slot == slot; }),
                  m_items.end());
}

unsigned CEditUndoList::GetUndoFrames() const
{
    unsigned frames = 0;
    for (const stEditUndoItem& item : m_items)
        frames |= 1u << item.slot;
    return frames;
}
