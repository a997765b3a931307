/*
 * Carries out single-line edits on the line table held in memory, working on its linked items
 * directly. ItemOf finds a line to read or change, while AnchorOf also accepts 0, the table's
 * head, for changes after a position. Inserting and deleting rebuild the line index at once, so
 * that the next lookup by number finds the right item; Settle rebuilds it again and refreshes the
 * line count.
 */
#include "textcompare/MemoryEditLines.h"

#include "encoding/TextEncodings.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineRoutines.h"
#include "textmodel/LineTableItem.h"

namespace {

LineTableItem* ItemOf(CText3ModeResultWrapper& store, unsigned char slot, int line)
{
    return line >= 1 ? store.GetLineItem(slot, static_cast<unsigned>(line)) : nullptr;
}

// The line a new line follows or whose next line goes: the table's head stands before
// line 1.
LineTableItem* AnchorOf(CText3ModeResultWrapper& store, unsigned char slot, int line)
{
    return line >= 0 ? store.GetLineItem(slot, static_cast<unsigned>(line)) : nullptr;
}

} // namespace

int MemoryEditLines::LineCount(unsigned char slot)
{
    // Asking for the count also makes the store update it, so this is more than a plain read.
    return static_cast<int>(m_store.UpdateRealLineCount(slot));
}

std::string MemoryEditLines::StoredText(unsigned char slot, int line)
{
    int length = 0;
    const char* text = GetERLineFromItem(ItemOf(m_store, slot, line), 0, &length, nullptr, 0);
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

unsigned char MemoryEditLines::Flags(unsigned char slot, int line)
{
    const LineTableItem* item = ItemOf(m_store, slot, line);
    return item ? item->flags : 0;
}

bool MemoryEditLines::IsEdited(unsigned char slot, int line)
{
    return (Flags(slot, line) & zdxLineFlags::kEdited) != 0;
}

bool MemoryEditLines::HoldsLFsAfterCRs(unsigned char slot)
{
    // The slot is checked before it indexes m_nDecodedEncoding; one out of range answers false.
    return slot < CText3ModeResultWrapper::kSlots && IsMacFamily(m_store.m_nDecodedEncoding[slot]);
}

bool MemoryEditLines::SetLine(unsigned char slot, int line, const std::string& stored, bool edited,
                              unsigned char flags)
{
    LineTableItem* item = ItemOf(m_store, slot, line);
    if (!item)
        return false;
    m_store.SetEditedLine(slot, static_cast<unsigned>(line), 1, edited,
                          CopyLineText(stored.data(), stored.size()), stored.size());
    // Set after SetEditedLine, so that the caller's flags have the last word on this item,
    // including the kEdited bit that IsEdited reads.
    item->flags = flags;
    return true;
}

bool MemoryEditLines::DeleteAfter(unsigned char slot, int line)
{
    LineTableItem* before = AnchorOf(m_store, slot, line);
    if (!before || !before->next)
        return false;
    m_store.DeleteItemFromTable(slot, static_cast<unsigned>(line), before, false);
    m_store.RebuildLineIndex(slot);
    return true;
}

bool MemoryEditLines::InsertAfter(unsigned char slot, int line, const std::string& stored,
                                  unsigned char flags)
{
    LineTableItem* after = AnchorOf(m_store, slot, line);
    if (!after)
        return false;
    LineTableItem source;
    source.flags = flags;
    source.text = const_cast<char*>(stored.c_str());
    source.length = static_cast<std::uint32_t>(stored.size());
    LineTableItem* mirrorAfter = nullptr;
    if (!m_store.InsertItemToLineTable(slot, &source, after, mirrorAfter, false))
        return false;
    m_store.RebuildLineIndex(slot);
    return true;
}

void MemoryEditLines::Settle(unsigned char slot)
{
    m_store.RebuildLineIndex(slot);
    m_store.UpdateRealLineCount(slot);
}
