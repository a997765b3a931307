// The compare window's edit-undo list: the records in-place edits leave, oldest first.
// Undo takes back the newest group (one user action) in the reverse order of its
// steps, so every step sees the table as it stood right after it. Edits have no redo.
// Either line store, through zdxEditLines; the list is owned by the window,
// user-interface thread only.
#pragma once

#include "textcompare/stEditUndoItem.h"

#include <vector>

class zdxEditLines;

class CEditUndoList
{
public:
    // 1 for an empty list, else the newest group id plus 2.
    unsigned GetUndoNextBlockID() const;
    void Add(stEditUndoItem item) { m_items.push_back(std::move(item)); }
    // Keeps where the caret stood before the newest group's action, for its undo.
    void SetNewestGroupCaret(int line, int col);
    // Takes back the newest group in the store; false when the list is empty.
    bool UndoItemFromList(zdxEditLines& lines);
    // Drops the records of a slot whose file has been saved.
    void RemoveFileFromUndo(unsigned char slot);
    void ClearUndoLines() { m_items.clear(); }
    // Bit set of the slots with records: slot n gives bit 1 << n.
    unsigned GetUndoFrames() const;
    int Count() const { return static_cast<int>(m_items.size()); }
    // The records of the newest group, oldest first; empty for an empty list.
    std::vector<stEditUndoItem> NewestGroup() const;

private:
    // The index of the newest group's first record; the size for an empty list.
    std::size_t NewestGroupStart() const;
    static void UndoStep(zdxEditLines& lines, const stEditUndoItem& item);
    std::vector<stEditUndoItem> m_items;
};
