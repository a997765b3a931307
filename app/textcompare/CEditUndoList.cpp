#include "textcompare/CEditUndoList.h"

#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <set>

unsigned CEditUndoList::GetUndoNextBlockID() const
{
    return m_items.empty() ? 1 : m_items.back().groupId + 2;
}

std::vector<stEditUndoItem> CEditUndoList::NewestGroup() const
{
    auto first = m_items.end();
    while (first != m_items.begin() && std::prev(first)->groupId == m_items.back().groupId)
        --first;
    return std::vector<stEditUndoItem>(first, m_items.end());
}

bool CEditUndoList::UndoItemFromList(CText3ModeResultWrapper& store)
{
    if (m_items.empty())
        return false;
    const unsigned group = m_items.back().groupId;
    std::set<unsigned char> slots;
    while (!m_items.empty() && m_items.back().groupId == group) {
        store.RebuildLineIndex(m_items.back().slot);
        UndoStep(store, m_items.back());
        slots.insert(m_items.back().slot);
        m_items.pop_back();
    }
    for (unsigned char slot : slots) {
        store.RebuildLineIndex(slot);
        store.UpdateRealLineCount(slot);
    }
    return true;
}

void CEditUndoList::UndoStep(CText3ModeResultWrapper& store, const stEditUndoItem& item)
{
    LineTableItem* line = store.GetLineItem(item.slot, item.line);
    switch (item.action) {
    case zdxEditUndoAction::kReplaced:
        if (line) {
            store.SetEditedLine(item.slot, item.line, 1, item.wasEdited,
                                CopyLineText(item.savedText.data(), item.savedText.size()),
                                item.savedText.size());
            line->flags = item.savedFlags;
        }
        break;
    case zdxEditUndoAction::kDeleted:
        if (line) {
            LineTableItem source;
            source.flags = item.savedFlags & static_cast<unsigned char>(~zdxLineFlags::kEdited);
            source.text = const_cast<char*>(item.savedText.c_str());
            source.length = item.savedText.size();
            LineTableItem* mirrorAfter = nullptr;
            store.InsertItemToLineTable(item.slot, &source, line, mirrorAfter, false);
        }
        break;
    case zdxEditUndoAction::kInserted:
        if (item.line >= 1 && store.GetLineItem(item.slot, item.line - 1))
            store.DeleteItemFromTable(item.slot, item.line - 1,
                                      store.GetLineItem(item.slot, item.line - 1), false);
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
