/*
 * Merges blocks into one slot of the store while the caller goes on using the line numbers from
 * before the pass. Replace fits the copied lines to the slot's line ends, moves the lower bound by
 * m_shift, removes the lines between the bounds, inserts the copies and updates m_shift. A last
 * line without a line end takes its own path. The segment collects what was removed and how much
 * was inserted, so that the change can be undone. Calls must come in ascending order, with
 * PassesOver asked before Replace.
 */
#include "textcompare/LargeMergeWriter.h"

#include "encoding/TextEncodings.h"
#include "textcompare/detail/LineEndBytes.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LineEndKinds.h"
#include "textmodel/LineRoutines.h"

#include <algorithm>

namespace {

// What a copied line keeps of its flags: the store's own bookkeeping bits are its own.
constexpr unsigned char kStoreBits = zdxLineFlags::kPartner | zdxLineFlags::kOwnText |
                                     zdxLineFlags::kEdited | zdxLineFlags::kWindowBlock;

// A copied line without a line end can stand only last.
bool EndsWithUnterminated(const std::vector<stRemovedLine>& lines)
{
    // An empty text is the line after a final line end, not an unterminated one.
    if (lines.empty() || lines.back().text.empty())
        return false;
    const stRemovedLine& last = lines.back();
    return GetLineEndingType(last.text.data(), last.text.size(), IsCROnly(last.flags)) == LE_NONE;
}

} // namespace

// Each line is copied out before the next lookup, which may reload the window the item points
// into. Reading stops at the first line the store does not give, so a caller that needs the whole
// range must compare sizes, as RemoveAfter does.
std::vector<stRemovedLine> LargeMergeWriter::ReadLines(CTextResultWrapperNew& store, int slot,
                                                       std::uint64_t first, std::uint64_t last)
{
    std::vector<stRemovedLine> lines;
    for (std::uint64_t n = first; first > 0 && n <= last; ++n) {
        const LineTableItem* item =
            store.GetLineDataUsingIndex(static_cast<unsigned char>(slot), n, 0);
        if (!item)
            break;
        stRemovedLine line;
        if (item->text)
            line.text.assign(item->text, item->length);
        line.length = line.text.size();
        line.flags = static_cast<unsigned char>(item->flags & ~kStoreBits);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool LargeMergeWriter::RemoveAfter(CTextResultWrapperNew& store, int slot, std::uint64_t at,
                                   std::uint64_t count, std::vector<stRemovedLine>* removed)
{
    if (count == 0)
        return true;
    const auto s = static_cast<unsigned char>(slot);
    if (at + count > store.GetRealCount(s))
        return false;
    std::vector<stRemovedLine> lines = ReadLines(store, slot, at + 1, at + count);
    if (lines.size() != count)
        return false;
    if (!store.E_DeleteItemFromTable(s, static_cast<unsigned>(at),
                                     static_cast<unsigned>(at + count + 1), nullptr, false))
        return false;
    if (removed)
        removed->insert(removed->end(), lines.begin(), lines.end());
    return true;
}

bool LargeMergeWriter::InsertAfter(CTextResultWrapperNew& store, int slot, std::uint64_t at,
                                   const std::vector<stRemovedLine>& lines)
{
    if (lines.empty())
        return true;
    // The items only borrow the texts, so lines must stay alive and unchanged until the insert
    // call returns.
    std::vector<LineTableItem> items(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const stRemovedLine& line = lines[k];
        LineTableItem& item = items[k];
        item.text = const_cast<char*>(line.text.c_str());
        item.length = line.text.size();
        item.flags = line.flags;
    }
    return store.E_InsertItemToLineTable(static_cast<unsigned char>(slot), items.data(),
                                         static_cast<int>(at), static_cast<unsigned>(items.size()),
                                         false) != 0;
}

// After a change with bounds 4 and 8, a lower bound of 6 is passed over (7 < 8), while 7 is
// accepted because it shares no line with that change. The equality test catches a repeated pure
// insertion such as 5 and 6, which the first test lets through (6 < 6 is false).
bool LargeMergeWriter::PassesOver(std::uint64_t lower, std::uint64_t upper) const
{
    if (!m_any)
        return false;
    return lower + 1 < m_lastUpper || (lower == m_lastLower && upper == m_lastUpper);
}

std::vector<stRemovedLine>
LargeMergeWriter::Conformed(const std::vector<stRemovedLine>& lines) const
{
    namespace detail = textcompare::detail;
    const auto s = static_cast<unsigned char>(m_slot);
    if (!OneLineEndKind(m_store.LineEndKinds(s)))
        return lines;
    // The first line of a file whose lines all end alike has its line end.
    detail::LineEnd end;
    const std::vector<stRemovedLine> first = ReadLines(m_store, m_slot, 1, 1);
    if (first.empty() || !detail::TakeLineEnd(first.front().text, first.front().flags, end))
        return lines;
    std::vector<stRemovedLine> copies = lines;
    for (stRemovedLine& copy : copies) {
        // The flags are worked out from the old text, so this must come before the text is
        // replaced.
        copy.flags = detail::FlagsWithLineEnd(copy.text, copy.flags, end);
        copy.text = detail::WithLineEnd(copy.text, end.first);
        copy.length = copy.text.size();
    }
    return copies;
}

std::uint64_t LargeMergeWriter::Replace(std::uint64_t lower, std::uint64_t upper,
                                        const std::vector<stRemovedLine>& given,
                                        stUndoRedoSegment& segment)
{
    const std::vector<stRemovedLine> lines = Conformed(given);
    segment = stUndoRedoSegment();
    segment.lower = lower;
    const auto s = static_cast<unsigned char>(m_slot);
    const std::uint64_t at = lower + static_cast<std::uint64_t>(m_shift);
    const std::uint64_t real = m_store.GetRealCount(s);
    // Copied before the empty line after a final line end, an unterminated line would
    // get a line end: it takes that line's place.
    if (EndsWithUnterminated(lines) && upper + static_cast<std::uint64_t>(m_shift) == real) {
        const std::vector<stRemovedLine> last = ReadLines(m_store, m_slot, real, real);
        if (!last.empty() && last.front().text.empty())
            ++upper;
    }
    // Noted before anything can fail, so PassesOver also skips a repeat of a change that did not
    // succeed.
    m_any = true;
    m_lastLower = lower;
    m_lastUpper = upper;
    if (at > real)
        return 0;
    // Adjacent bounds mean a pure insertion; the test keeps the unsigned subtraction from
    // wrapping. The min below stops the removal at the slot's last line.
    const std::uint64_t count = upper > lower + 1 ? upper - lower - 1 : 0;
    if (!RemoveAfter(m_store, m_slot, at, std::min(count, real - at), &segment.removed))
        return 0;
    if (!lines.empty() && segment.removed.empty() && at >= 1 && at == real)
        if (std::vector<stRemovedLine> last = ReadLines(m_store, m_slot, at, at);
            last.size() == 1 && IsUnterminated(last.front()))
            return ReplaceAfterUnterminated(lower, at, std::move(last.front()), lines, segment);
    if (!InsertAfter(m_store, m_slot, at, lines)) {
        // The removal has already happened, so the shift must count it even though nothing was
        // inserted; segment.removed still holds those lines.
        m_shift -= static_cast<std::int64_t>(segment.removed.size());
        return 0;
    }
    segment.inserted = lines.size();
    m_shift +=
        static_cast<std::int64_t>(lines.size()) - static_cast<std::int64_t>(segment.removed.size());
    return lines.size();
}

bool LargeMergeWriter::IsUnterminated(const stRemovedLine& line)
{
    return !line.text.empty() && textcompare::detail::LineEndOf(line.text).empty();
}

// Lines copied after a last line without line end would run on in it when saved: that
// line is taken into the change and put back with the line end of its neighbours, so
// undoing the merge gives it back as it was.
std::uint64_t LargeMergeWriter::ReplaceAfterUnterminated(std::uint64_t lower, std::uint64_t at,
                                                         stRemovedLine unterminated,
                                                         const std::vector<stRemovedLine>& lines,
                                                         stUndoRedoSegment& segment)
{
    // The line before the unterminated one is asked first, then the copied lines in order.
    // LineFeed() is the starting value for when none of them has a line end.
    std::vector<stRemovedLine> candidates =
        at > 1 ? ReadLines(m_store, m_slot, at - 1, at - 1) : std::vector<stRemovedLine>();
    candidates.insert(candidates.end(), lines.begin(), lines.end());
    textcompare::detail::LineEnd end = textcompare::detail::LineFeed();
    for (const stRemovedLine& candidate : candidates)
        if (textcompare::detail::TakeLineEnd(candidate.text, candidate.flags, end))
            break;
    stRemovedLine terminated = unterminated;
    terminated.text += end.first;
    terminated.length = terminated.text.size();
    // The line-end bits are replaced together with the text, so that flags and bytes agree.
    terminated.flags =
        static_cast<unsigned char>((terminated.flags & ~zdxLineFlags::kLineEnd) | end.second);
    std::vector<stRemovedLine> copies = {terminated};
    copies.insert(copies.end(), lines.begin(), lines.end());
    if (!RemoveAfter(m_store, m_slot, at - 1, 1, &segment.removed))
        return 0;
    if (!InsertAfter(m_store, m_slot, at - 1, copies)) {
        m_shift -= 1;
        return 0;
    }
    // The unterminated line itself is now part of the change, so the lower bound moves up one
    // line. With 3 copied lines, 1 line is removed and 4 are inserted: segment.inserted is 4,
    // while the shift and the returned count are 3.
    segment.lower = lower - 1;
    segment.inserted = copies.size();
    m_shift += static_cast<std::int64_t>(lines.size());
    // The line put back is no line of the merged block.
    return lines.size();
}
