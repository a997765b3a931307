#include "textcompare/MergeTableWriter.h"

#include "encoding/TextEncodings.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineRoutines.h"

#include <string_view>

namespace {

// A line's current text: its edit when it has one.
std::string_view CurrentText(const LineTableItem* item)
{
    int length = 0;
    const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
    return text ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

// A copied line without a line end can stand only last.
bool EndsUnterminated(const std::vector<const LineTableItem*>& lines)
{
    if (lines.empty())
        return false;
    const std::string_view text = CurrentText(lines.back());
    return !text.empty() &&
           GetLineEndingType(text.data(), text.size(), IsCROnly(lines.back()->flags)) == LE_NONE;
}

// The empty line a table keeps after its final line end.
bool IsEmptyLastLine(const LineTableItem* item)
{
    return item && !item->next && CurrentText(item).empty();
}

} // namespace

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
    // Copied before that empty line, an unterminated line would get a line end.
    if (EndsUnterminated(lines) &&
        IsEmptyLastLine(m_store.GetLineItem(m_slot, static_cast<unsigned>(upper))))
        ++upper;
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
