#include "textcompare/MergeTableWriter.h"

#include "textmodel/CText3ModeResultWrapper.h"

MergeTableWriter::MergeTableWriter(CText3ModeResultWrapper& store, int slot)
    : m_store(store), m_slot(slot)
{
    m_store.RebuildLineIndex(slot);
}

bool MergeTableWriter::PassesOver(std::uint64_t lower, std::uint64_t upper) const
{
    if (!m_any)
        return false;
    return lower + 1 < m_lastUpper || (lower == m_lastLower && upper == m_lastUpper);
}

std::uint64_t MergeTableWriter::RemoveAfter(CText3ModeResultWrapper& store, int slot,
                                            LineTableItem* before, std::uint64_t first,
                                            std::uint64_t count,
                                            std::vector<stRemovedLine>* removed)
{
    std::uint64_t done = 0;
    for (; done < count; ++done) {
        const std::uint64_t line = first + done;
        const LineTableItem* victim = store.GetLineItem(slot, static_cast<unsigned>(line));
        if (!victim || before->next != victim)
            break;
        stRemovedLine saved;
        if (victim->text)
            saved.text.assign(victim->text, victim->length);
        saved.length = victim->length;
        saved.flags = victim->flags;
        if (!store.DeleteItemFromTable(slot, static_cast<unsigned>(line - 1), before, false))
            break;
        if (removed)
            removed->push_back(std::move(saved));
    }
    return done;
}

LineTableItem* MergeTableWriter::InsertAfter(CText3ModeResultWrapper& store, int slot,
                                             LineTableItem* before,
                                             const std::vector<const LineTableItem*>& lines)
{
    LineTableItem* after = before;
    LineTableItem* mirrorAfter = nullptr;
    for (const LineTableItem* line : lines) {
        LineTableItem* added = store.InsertItemToLineTable(slot, line, after, mirrorAfter, false);
        if (!added)
            break;
        after = added;
    }
    return after;
}

std::uint64_t MergeTableWriter::Replace(std::uint64_t lower, std::uint64_t upper,
                                        const std::vector<const LineTableItem*>& lines,
                                        stUndoRedoSegment& segment)
{
    segment = stUndoRedoSegment();
    segment.lower = lower;
    const bool continues = m_any && lower + 1 == m_lastUpper;
    LineTableItem* before =
        continues ? m_lastEnd : m_store.GetLineItem(m_slot, static_cast<unsigned>(lower));
    m_any = true;
    m_lastLower = lower;
    m_lastUpper = upper;
    m_lastEnd = before;
    if (!before)
        return 0;
    if (upper > lower + 1)
        RemoveAfter(m_store, m_slot, before, lower + 1, upper - lower - 1, &segment.removed);
    LineTableItem* last = InsertAfter(m_store, m_slot, before, lines);
    std::uint64_t inserted = 0;
    for (LineTableItem* at = before; at != last; at = at->next)
        ++inserted;
    segment.inserted = inserted;
    m_lastEnd = last;
    return inserted;
}
