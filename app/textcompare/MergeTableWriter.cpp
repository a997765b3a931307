/*
 * Removes and inserts lines of a linked line table and describes each change in an undo segment.
 * Replace first gives the new lines the destination's line end through Conformed, then finds the
 * lower bound, removes with RemoveAfter and inserts with InsertAfter. The m_last members carry the
 * end of one change to the next, so changes must come in ascending order. Replace does not ask
 * PassesOver itself; the caller has to do that before each change.
 */
#include "textcompare/MergeTableWriter.h"

#include "encoding/TextEncodings.h"
#include "textcompare/detail/LineEndBytes.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineEndKinds.h"
#include "textmodel/LineRoutines.h"

#include <string>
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
    // Only the last line matters here, and an empty one does not count as unterminated.
    const std::string_view text = CurrentText(lines.back());
    return !text.empty() &&
           GetLineEndingType(text.data(), text.size(), IsCROnly(lines.back()->flags)) == LE_NONE;
}

// The empty line a table keeps after its final line end.
bool IsEmptyLastLine(const LineTableItem* item)
{
    return item && !item->next && CurrentText(item).empty();
}

// The line end a last line without one takes: that of the line above (every line but
// the last has one), else of the first copied line that has one, else LF.
textcompare::detail::LineEnd LineEndNear(const LineTableItem* above,
                                         const std::vector<const LineTableItem*>& lines)
{
    textcompare::detail::LineEnd end;
    if (above && textcompare::detail::TakeLineEnd(CurrentText(above), above->flags, end))
        return end;
    for (const LineTableItem* line : lines)
        if (textcompare::detail::TakeLineEnd(CurrentText(line), line->flags, end))
            return end;
    return textcompare::detail::LineFeed();
}

} // namespace

MergeTableWriter::MergeTableWriter(CText3ModeResultWrapper& store, int slot)
    : m_store(store), m_slot(slot)
{
    // The index is built once, before the first change. Rebuilding it in mid-pass would renumber
    // the lines, and the caller's bounds would then mean other ones.
    m_store.RebuildLineIndex(slot);
}

bool MergeTableWriter::PassesOver(std::uint64_t lower, std::uint64_t upper) const
{
    if (!m_any)
        return false;
    // After a change with bounds 4 and 8, which removed 5..7, a lower bound of 5 is passed over (6
    // < 8) but 7 is not (8 < 8 fails) and continues. The second test is for a repeated pure
    // insertion: bounds 4 and 5 give 5 < 5, which would let it through twice.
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
        // Lines are looked up by their old numbers while the list closes up behind them, so the
        // line sought must be the one right after before. A missing line or any other neighbour
        // ends the removal.
        if (!victim || before->next != victim)
            break;
        // Text and flags are copied before the item leaves the table, and reach removed only once
        // the deletion has succeeded.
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
    // Each copy goes after the one inserted just before it, which keeps the order. At the first
    // failure the rest is left out, so callers count what went in with Between.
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

std::vector<const LineTableItem*>
MergeTableWriter::Conformed(const std::vector<const LineTableItem*>& lines,
                            std::vector<std::string>& texts,
                            std::vector<LineTableItem>& items) const
{
    namespace detail = textcompare::detail;
    detail::LineEnd end;
    bool found = false;
    const LineTableItem* head = m_store.GetLineTable(m_slot);
    // The first line that has a line end supplies it. With mixed line ends, or no line that has
    // one, found stays false and the lines are copied as they are.
    if (OneLineEndKind(m_store.LineEndKinds(m_slot)))
        for (const LineTableItem* line = head ? head->next : nullptr; line && !found;
             line = line->next)
            found = detail::TakeLineEnd(CurrentText(line), line->flags, end);
    if (!found)
        return lines;
    // Both vectors get their full size before a pointer into them is taken; growing them later
    // would leave the returned pointers dangling. They belong to the caller for the same reason.
    texts.assign(lines.size(), std::string());
    items.assign(lines.size(), LineTableItem());
    std::vector<const LineTableItem*> copies;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string_view text = CurrentText(lines[k]);
        texts[k] = detail::WithLineEnd(text, end.first);
        LineTableItem& item = items[k];
        // The current text, edit included, becomes the copy's own text, so the edited flag is
        // dropped.
        item.flags = detail::FlagsWithLineEnd(
            text, static_cast<unsigned char>(lines[k]->flags & ~zdxLineFlags::kEdited), end);
        item.text = texts[k].data();
        item.length = static_cast<std::uint32_t>(texts[k].size());
        copies.push_back(&item);
    }
    return copies;
}

std::uint64_t MergeTableWriter::Replace(std::uint64_t lower, std::uint64_t upper,
                                        const std::vector<const LineTableItem*>& given,
                                        stUndoRedoSegment& segment)
{
    // These back the pointers in lines and must live until the insertion is done.
    std::vector<std::string> texts;
    std::vector<LineTableItem> items;
    const std::vector<const LineTableItem*> lines = Conformed(given, texts, items);
    segment = stUndoRedoSegment();
    segment.lower = lower;
    // Copied before that empty line, an unterminated line would get a line end.
    if (EndsUnterminated(lines) &&
        IsEmptyLastLine(m_store.GetLineItem(m_slot, static_cast<unsigned>(upper))))
        ++upper;
    const bool continues = m_any && lower + 1 == m_lastUpper;
    LineTableItem* before =
        continues ? m_lastEnd : m_store.GetLineItem(m_slot, static_cast<unsigned>(lower));
    // Recorded before the null test, so a change without a lower-bound line also counts as the
    // previous one, and one that continues it finds a null m_lastEnd and does nothing.
    m_any = true;
    m_lastLower = lower;
    m_lastUpper = upper;
    m_lastEnd = before;
    if (!before)
        return 0;
    // Bounds next to each other make a pure insertion. The test also keeps the unsigned
    // subtraction from wrapping.
    if (upper > lower + 1)
        RemoveAfter(m_store, m_slot, before, lower + 1, upper - lower - 1, &segment.removed);
    if (!lines.empty() && lower > 0 && segment.removed.empty() && IsUnterminatedLastLine(before))
        return ReplaceAfterUnterminated(lower, lines, segment);
    LineTableItem* last = InsertAfter(m_store, m_slot, before, lines);
    const std::uint64_t inserted = Between(before, last);
    segment.inserted = inserted;
    m_lastEnd = last;
    return inserted;
}

bool MergeTableWriter::IsUnterminatedLastLine(const LineTableItem* item)
{
    if (!item || item->next)
        return false;
    const std::string_view text = CurrentText(item);
    return !text.empty() && textcompare::detail::LineEndOf(text).empty();
}

std::uint64_t MergeTableWriter::Between(const LineTableItem* from, const LineTableItem* to)
{
    // Counts the steps from one item to the other, the starting item not included: the same item
    // twice gives 0.
    std::uint64_t count = 0;
    for (const LineTableItem* at = from; at && at != to; at = at->next)
        ++count;
    return count;
}

// Lines copied after a last line without line end would run on in it when saved: that
// line is taken into the change and put back with the line end of its neighbours, so
// undoing the merge gives it back as it was.
std::uint64_t MergeTableWriter::ReplaceAfterUnterminated(
    std::uint64_t lower, const std::vector<const LineTableItem*>& lines, stUndoRedoSegment& segment)
{
    // The line above is the new anchor, as the unterminated line itself is removed. For lower 1
    // that is the head, which has no line end to offer, so LineEndNear gets null.
    LineTableItem* above = m_store.GetLineItem(m_slot, static_cast<unsigned>(lower - 1));
    if (!above)
        return 0;
    const LineTableItem* unterminated = above->next;
    const auto [end, endFlags] = LineEndNear(lower > 1 ? above : nullptr, lines);
    // An own copy of the text, since the line it comes from is removed before the insertion.
    // terminated points into it, so it must not change after that.
    std::string text(CurrentText(unterminated));
    text += end;
    LineTableItem terminated;
    // The old line-end bits are cleared before the new ones go in, so that the flags describe one
    // line end only.
    terminated.flags = static_cast<unsigned char>(
        (unterminated->flags & ~(zdxLineFlags::kLineEnd | zdxLineFlags::kEdited)) | endFlags);
    terminated.text = text.data();
    terminated.length = static_cast<std::uint32_t>(text.size());
    std::vector<const LineTableItem*> copies = {&terminated};
    copies.insert(copies.end(), lines.begin(), lines.end());
    if (RemoveAfter(m_store, m_slot, above, lower, 1, &segment.removed) != 1)
        return 0;
    segment.lower = lower - 1;
    LineTableItem* last = InsertAfter(m_store, m_slot, above, copies);
    segment.inserted = Between(above, last);
    m_lastEnd = last;
    // The line put back is no line of the merged block.
    return segment.inserted > 0 ? segment.inserted - 1 : 0;
}
