/*
 * Keeps the lines of the compared texts as one chain of items per slot, from decoding a file to
 * writing it back. Each chain begins with a head item that is no line, so number 0 is the head and
 * lines count from 1. Decoding refills the items a slot still has and drops its line index; lines
 * can be reached by number again once the index is rebuilt. Inserts and deletes alter the chain
 * first, and the index follows in a second step. In three-way mode slot 2 mirrors slot 1 and
 * borrows its texts and edits, so slot 1 is changed first and slot 2 brought along.
 */
#include "textmodel/CText3ModeResultWrapper.h"

#include "encoding/TextEncodings.h"
#include "files/SaveFile.h"
#include "services/zdxProgressReporter.h"
#include "textmodel/CTextFile.h"
#include "textmodel/ConversionOutcome.h"
#include "textmodel/DecodedAhead.h"
#include "textmodel/LineChainDecoding.h"
#include "textmodel/LineEndKinds.h"
#include "textmodel/LineRoutines.h"
#include "textmodel/LineTableArena.h"
#include "textmodel/TextDecoder.h"
#include "textmodel/TextLineEncoder.h"
#include "textmodel/zdxTextHost.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Compared with the file size in bytes: 30 * 1024 * 1024. A larger file asks for the progress
// display even during a folder content check.
constexpr std::uint64_t kAlwaysShowProgress = 31457280;
// Saved text is gathered in memory and written once more than this many bytes are waiting, so that
// a save does not cost one write per line.
constexpr std::size_t kOutputFlush = 65535;

// Blanks an item for reuse without taking it out of its chain: next and pooled survive, since the
// item stays where it is in the chain and in memory.
void ResetItem(LineTableItem& item, bool ownsText)
{
    // Texts that the slot only borrows are dropped without being freed; their owner still uses
    // them.
    if (ownsText) {
        FreeItemText(item);
        ClearEditedData(item.edited);
    }
    LineTableItem* next = item.next;
    const unsigned char pooled = item.pooled;
    item = LineTableItem();
    item.next = next;
    item.pooled = pooled;
}

// Gives a reused item the text of a new line: in the room its own text takes in its
// block when the new one fits there, else on the heap.
void RefillItem(LineTableItem& item, bool ownsText, std::string_view text)
{
    if (ownsText && FitsInlineText(item, text.size())) {
        // The room is taken off the item before the reset, so that the reset cannot release it,
        // and is given back once the new text is in it.
        char* room = item.text;
        item.text = nullptr;
        ResetItem(item, true);
        std::memcpy(room, text.data(), text.size());
        item.text = room;
    } else {
        ResetItem(item, ownsText);
        item.text = CopyLineText(text.data(), text.size());
    }
    item.length = text.size();
}

} // namespace

// The window is not owned and may be null; the methods that need it check for that. Any nonzero
// threeWay is stored as 1.
CText3ModeResultWrapper::CText3ModeResultWrapper(zdxTextHost* frame, int threeWay)
    : m_pFrame(frame), m_b3Way(threeWay ? 1 : 0)
{
}

CText3ModeResultWrapper::~CText3ModeResultWrapper()
{
    // DeleteLineTable may hand a chain to the window for cleanup, so a window that was given must
    // still exist when the wrapper is destroyed.
    for (int s = 0; s < kSlots; ++s)
        DeleteLineTable(s, true, nullptr);
}

// Counts by walking the chain, so the result is right even while the index is out of date. The
// head is not counted, and a slot without a table gives 0.
unsigned CText3ModeResultWrapper::UpdateRealLineCount(int s)
{
    unsigned count = 0;
    for (LineTableItem* item = m_pLineTable[s] ? m_pLineTable[s]->next : nullptr; item;
         item = item->next)
        ++count;
    m_nRealCount[s] = count;
    return count;
}

// Unlike the real count, this leaves out an empty last line: a chain of three items whose last has
// no text answers 2. Only the last item is looked at, so empty lines further up still count.
std::uint32_t CText3ModeResultWrapper::GetFileLineCount(int s) const
{
    if (s < 0 || s >= kSlots || !m_pLineTable[s])
        return 0;
    std::uint32_t count = 0;
    const LineTableItem* last = nullptr;
    for (const LineTableItem* item = m_pLineTable[s]->next; item; item = item->next) {
        ++count;
        last = item;
    }
    int length = 0;
    if (last)
        GetERLineFromItem(last, 0, &length, nullptr, 0);
    return last && length == 0 ? count - 1 : count;
}

void CText3ModeResultWrapper::RebuildLineIndex(int s)
{
    if (s >= 0 && s < kSlots && m_bIndexCurrent[s])
        return;
    // Rows on display were laid out from the old index, so they keep it before the new one takes
    // its place.
    KeepRowItems(s, false);
    ScanTable(s, true, nullptr);
}

// Patches the index after lines were inserted or removed, instead of scanning the whole table. The
// changes must be in ascending order and numbered as the table stood before them, with the chain
// already altered. True means the patch held; false means that the index was rebuilt from the
// chain, so it is usable either way.
bool CText3ModeResultWrapper::FollowLinesChange(int s, const std::vector<LinesChange>& changes)
{
    std::vector<LineTableItem*>& index = m_pLineIndex[s];
    // The index lists the table as it stood before the change, its head first.
    std::int64_t count = std::int64_t(index.size()) - 1;
    // An empty index gives a count of -1 and cannot be patched. Each change also has to lie within
    // the old index and start at an entry that still has its item.
    bool fits = count >= 0;
    for (const LinesChange& change : changes) {
        fits = fits && change.lower + change.removed < index.size() && index[change.lower];
        count += std::int64_t(change.inserted) - std::int64_t(change.removed);
    }
    if (!fits || count < 0) {
        m_bIndexCurrent[s] = false;
        RebuildLineIndex(s);
        UpdateRealLineCount(s);
        return false;
    }
    if (changes.empty()) {
        m_nRealCount[s] = static_cast<std::uint32_t>(count);
        return true;
    }
    // From the last place up, so that the places above keep their numbers. The lines
    // a change removed stand as empty entries: none may be left.
    bool whole = true;
    // Example: an index of head and 5 lines, with lower 2, removed 1 and inserted 3. Then at is 3
    // and after is 4; the three new items are read from the chain behind entry 2, the first
    // overwrites entry 3 and the other two are inserted at 4. The size becomes 8, which is the new
    // count of 7 and the head.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        const std::size_t at = change->lower + 1;
        const std::size_t after = at + change->removed;
        whole = whole && std::all_of(index.begin() + std::ptrdiff_t(at),
                                     index.begin() + std::ptrdiff_t(after),
                                     [](const LineTableItem* item) { return !item; });
        std::vector<LineTableItem*> added;
        added.reserve(change->inserted);
        LineTableItem* item = index[change->lower];
        for (std::uint64_t k = 0; k < change->inserted && item; ++k) {
            item = item->next;
            added.push_back(item);
        }
        whole = whole && added.size() == change->inserted && (added.empty() || added.back());
        const LineTableItem* last = added.empty() ? index[change->lower] : added.back();
        // The chain must run on from the last new item to the entry below the change, or end there
        // when the change reaches the end of the index. Otherwise the described change and the
        // chain disagree, and the patched index is given up for a rebuilt one.
        whole = whole && (after == index.size() ? !last->next : last->next == index[after]);
        // The entries in common are overwritten: only a change of the count moves the
        // entries below.
        const std::size_t common = std::min<std::size_t>(change->removed, added.size());
        std::copy(added.begin(), added.begin() + std::ptrdiff_t(common),
                  index.begin() + std::ptrdiff_t(at));
        if (change->removed > common)
            index.erase(index.begin() + std::ptrdiff_t(at + common),
                        index.begin() + std::ptrdiff_t(after));
        else
            index.insert(index.begin() + std::ptrdiff_t(at + common),
                         added.begin() + std::ptrdiff_t(common), added.end());
    }
    m_nRealCount[s] = static_cast<std::uint32_t>(count);
    m_bIndexCurrent[s] = whole && index.size() == std::size_t(count) + 1;
    if (!m_bIndexCurrent[s]) {
        RebuildLineIndex(s);
        UpdateRealLineCount(s);
        return false;
    }
    return true;
}

// Number 0 gives the head. The answer is null beyond the index and also for a line deleted since
// the index was built, whose entry is left empty.
LineTableItem* CText3ModeResultWrapper::GetLineItem(int s, unsigned n) const
{
    if (s < 0 || s >= kSlots || n >= m_pLineIndex[s].size())
        return nullptr;
    return m_pLineIndex[s][n];
}

void CText3ModeResultWrapper::FreeIndex(int s)
{
    TableChanged(s);
    KeepRowItems(s, false);
    // Swapping with an empty vector gives the memory back at once, which clear() would not do.
    std::vector<LineTableItem*>().swap(m_pLineIndex[s]);
}

// The items behind the displayed rows: the line index itself while both agree, else the older
// index set aside by KeepRowItems.
std::vector<LineTableItem*>& CText3ModeResultWrapper::RowItems(int s)
{
    return m_bRowItemsApart[s] ? m_rowItems[s] : m_pLineIndex[s];
}

const std::vector<LineTableItem*>& CText3ModeResultWrapper::RowItems(int s) const
{
    return m_bRowItemsApart[s] ? m_rowItems[s] : m_pLineIndex[s];
}

// Sets the present index aside for the displayed rows before it changes. With copy the line index
// stays usable; without it the entries are moved out, which suits callers that replace or drop the
// index next. Nothing happens without rows, or when an index is already set aside: the rows belong
// to that first one, and a second call must not overwrite it.
void CText3ModeResultWrapper::KeepRowItems(int s, bool copy)
{
    if (m_bRowItemsApart[s] || m_nVirtCount[s] == 0)
        return;
    if (copy)
        m_rowItems[s] = m_pLineIndex[s];
    else
        m_rowItems[s] = std::move(m_pLineIndex[s]);
    m_bRowItemsApart[s] = true;
}

// Walks the chain rather than the index, so the number is the present position even between a
// change and the index update. 0 means the head and also an item that is not in the chain.
unsigned CText3ModeResultWrapper::LineNumberOf(int s, const LineTableItem* item) const
{
    unsigned line = 0;
    for (const LineTableItem* at = m_pLineTable[s]; at; at = at->next, ++line) {
        if (at == item)
            return line;
    }
    return 0;
}

void CText3ModeResultWrapper::AddItemToLineTable(int s, LineTableItem* item, LineTableItem*& tail)
{
    TableChanged(s);
    // A null tail starts a new table and overwrites the slot's pointer, so the slot must hold no
    // table then. Callers pass the same tail variable on for the following lines.
    if (!tail) {
        m_pLineTable[s] = new LineTableItem();
        tail = m_pLineTable[s];
    }
    tail->next = item;
    tail = item;
}

unsigned char CText3ModeResultWrapper::GetLatestLEType(int s, unsigned line) const
{
    if (!m_pFrame || m_pFrame->TablesBusy())
        return 0;
    if (s >= 0 && s < kSlots && line < m_pLineIndex[s].size()) {
        for (unsigned at = line; at >= 1; --at) {
            const LineTableItem* item = m_pLineIndex[s][at];
            const unsigned char ends = item ? item->flags & zdxLineFlags::kLineEnd : 0;
            if (ends)
                return ends;
        }
    }
    if (s > 3)
        return zdxLineFlags::kCRLF;
    // No line says how lines end: text here ends them in LF, classic Mac text in CR.
    return NewLinesEndInCR(m_pFrame->GetPaneEncoding(s)) ? zdxLineFlags::kCR : zdxLineFlags::kLF;
}

// Inserts a deep copy of source behind after and returns the new item, or null when an argument is
// missing. The chain changes at once but the line index does not: the caller reports the insertion
// through FollowLinesChange or has the index rebuilt.
LineTableItem* CText3ModeResultWrapper::InsertItemToLineTable(int s, const LineTableItem* source,
                                                              LineTableItem* after,
                                                              LineTableItem*& mirrorAfter,
                                                              bool mark)
{
    if (!m_pFrame || !source || !after || s < 0 || s >= kSlots)
        return nullptr;
    auto* item = new LineTableItem();
    item->type = source->type;
    item->symbol = source->symbol;
    item->flags = source->flags;
    item->edited = CopyEditedData(source->edited);
    item->length = source->length;
    item->mark = mark ? zdxLineMarks::kCaret : 0;
    if (source->text)
        item->text = CopyLineText(source->text, source->length);

    // The anchor is the real line the new one follows (or, after the head, the first).
    LineTableItem* anchor =
        after == m_pLineTable[s] ? static_cast<LineTableItem*>(after->next) : after;
    if (anchor && anchor->text && anchor->length > 0) {
        int h = GetLineEndingType(anchor->text, anchor->length, IsCROnly(anchor->flags));
        // The anchor has no line end, as a last line may. It is given one first, or the inserted
        // text would continue on the same line in the saved file.
        if (h == LE_NONE) {
            const unsigned line = LineNumberOf(s, anchor);
            const unsigned char above = GetLatestLEType(s, line);
            h = above == zdxLineFlags::kLF ? LE_LF : above == zdxLineFlags::kCR ? LE_CR : LE_CRLF;
            m_pFrame->TypeLineEnd(s, line, h);
        }
        EditedData* edit = item->edited;
        const bool inEdit = edit && edit->text;
        char* text = inEdit ? edit->text : static_cast<char*>(item->text);
        if (text) {
            std::uint64_t length = inEdit ? static_cast<std::uint64_t>(edit->length) : item->length;
            const int t = GetLineEndingType(text, length, IsCROnly(item->flags));
            // A line without an end takes the anchor's kind. One that has a different end keeps it
            // unless the window's line-end setting asks for rewriting.
            if (t != h && (t == LE_NONE || m_pFrame->GetLineEndRewrite() > 0)) {
                UpdateLineEndings(text, length, item->flags, h,
                                  StoredLineEndKind(m_pFrame->GetPaneEncoding(s)),
                                  anchor->next != nullptr);
                // UpdateLineEndings may change both text and length, so they are stored back where
                // they came from: the edit or the line itself.
                if (inEdit) {
                    edit->text = text;
                    edit->length = static_cast<std::int64_t>(length);
                } else {
                    item->text = text;
                    item->length = length;
                }
            }
        }
    }
    item->next = after->next;
    after->next = item;
    TableChanged(s);
    m_lineEndKinds[s] |= LineEndKindBit(item->flags);

    if (Mirrored(s)) {
        const int other = Mirror(s);
        // The mirror position is searched only once. The variable is moved on to the new mirror
        // item below, so a caller inserting several lines in a row passes it back and saves the
        // walk.
        if (!mirrorAfter) {
            const unsigned line = LineNumberOf(s, after);
            unsigned at = 0;
            for (LineTableItem* candidate = m_pLineTable[other]; candidate && !mirrorAfter;
                 candidate = candidate->next, ++at) {
                if (at == line)
                    mirrorAfter = candidate;
            }
        }
        if (mirrorAfter) {
            auto* mirror = new LineTableItem();
            mirror->flags = item->flags;
            mirror->length = item->length;
            mirror->edited = item->edited;
            mirror->text = item->text;
            mirror->next = mirrorAfter->next;
            mirrorAfter->next = mirror;
            TableChanged(other);
            m_lineEndKinds[other] |= LineEndKindBit(mirror->flags);
            mirrorAfter = mirror; // slot 1's item owns what the two share
        }
    }
    return item;
}

// Removes the item behind before, where line is the index position in front of the removed one.
// False means that nothing follows, or that an existing index names another item there; nothing
// has been changed then.
bool CText3ModeResultWrapper::RemoveAfter(int s, unsigned line, LineTableItem* before)
{
    LineTableItem* victim = before->next;
    if (!victim)
        return false;
    std::vector<LineTableItem*>& index = m_pLineIndex[s];
    if (!index.empty() && (line + 1 >= index.size() || index[line + 1] != victim))
        return false;
    // Before the index entry goes: until the line index changes, it is the rows' index.
    ForgetRow(s, victim, std::int64_t(line) + 1);
    // The place is emptied, not closed up, so the entries below keep their old numbers until
    // FollowLinesChange takes the gap out.
    if (line + 1 < index.size())
        index[line + 1] = nullptr;
    before->next = victim->next;
    victim->next = nullptr;
    TableChanged(s);
    FreeLineTableItems(victim, s);
    return true;
}

LineTableItem* CText3ModeResultWrapper::DeleteItemFromTable(int s, unsigned line,
                                                            LineTableItem* before, bool mark)
{
    if (s < 0 || s >= kSlots)
        return nullptr;
    if (!before)
        before = GetLineItem(s, line);
    if (!before)
        return nullptr;
    if (!before->next)
        return before;
    LineTableItem* mirrorBefore = nullptr;
    if (Mirrored(s)) {
        // The mirror is found by the present chain position, not by line, which still follows the
        // old numbering during a series of deletions.
        const unsigned at = LineNumberOf(s, before);
        unsigned k = 0;
        for (LineTableItem* candidate = m_pLineTable[Mirror(s)]; candidate && !mirrorBefore;
             candidate = candidate->next, ++k) {
            if (k == at)
                mirrorBefore = candidate;
        }
    }
    // Slot 2 borrows the texts: only the item of slot 1 frees them.
    if (!RemoveAfter(s, line, before))
        return nullptr;
    if (mark)
        before->mark |= zdxLineMarks::kCaret;
    if (mirrorBefore && mirrorBefore->next) {
        LineTableItem* victim = mirrorBefore->next;
        mirrorBefore->next = victim->next;
        victim->next = nullptr;
        TableChanged(Mirror(s));
        ForgetRow(Mirror(s), victim, std::int64_t(line) + 1);
        FreeLineTableItems(victim, Mirror(s));
        std::vector<LineTableItem*>& index = m_pLineIndex[Mirror(s)];
        // The entry may be another line's: the rows keep theirs.
        if (line + 1 < index.size() && index[line + 1] && index[line + 1] != victim)
            KeepRowItems(Mirror(s), true);
        if (line + 1 < index.size())
            index[line + 1] = nullptr;
    }
    return before;
}

// Frees a whole table (all set and no from) or the tail of one beginning at from. The slot's index
// goes in both cases, so it must be rebuilt before lines are looked up by number.
void CText3ModeResultWrapper::DeleteLineTable(int s, bool all, LineTableItem* from)
{
    if (s < 0 || s >= kSlots)
        return;
    TableChanged(s);
    if (all && !from)
        from = m_pLineTable[s];
    if (from && from == m_pLineTable[s]) {
        // Without its lines the slot has to be decoded again before it can be shown.
        m_bConvertToUTF8[s] = 1;
        // Rows would show only freed lines.
        DropRows(s);
    } else {
        ForgetRowsOf(s, from);
    }
    // Cut the chain before from.
    for (LineTableItem* item = m_pLineTable[s]; item && from != m_pLineTable[s];
         item = item->next) {
        if (item->next == from) {
            item->next = nullptr;
            break;
        }
    }
    if (from == m_pLineTable[s])
        m_pLineTable[s] = nullptr;
    // When the window accepts the chain for cleanup it frees the items itself, so they must not be
    // touched or freed here afterwards.
    if (from && all && m_pFrame && m_pFrame->StartCleanup(from, s))
        from = nullptr;
    FreeLineTableItems(from, s);
    FreeIndex(s);
}

// Marks the slot as not decoded and drops its rows and counts, but leaves the chain of items in
// place: the next decoding refills those items instead of allocating new ones.
void CText3ModeResultWrapper::CloseFileData(int s, bool freeIndex)
{
    TableChanged(s);
    m_bConvertToUTF8[s] = 1;
    m_nRealCount[s] = 0;
    m_lineEndKinds[s] = 0;
    m_nTotalLength[s] = 0;
    DropRows(s);
    if (freeIndex)
        FreeIndex(s);
}

// Turns pending edits into the lines' own texts and clears the marks of the last comparison. For
// slot 2 the work is done on slot 1, which owns the texts.
void CText3ModeResultWrapper::SaveAndValidateChanges(int s)
{
    if (!m_pFrame || s < 0 || s >= kSlots)
        return;
    const int owner = s == 2 ? 1 : s;
    if (!m_pLineTable[owner])
        return;
    for (LineTableItem* item = m_pLineTable[owner]->next; item; item = item->next) {
        if ((item->flags & zdxLineFlags::kEdited) && item->edited && item->edited->text) {
            FreeItemText(*item);
            item->text = item->edited->text;
            item->length = static_cast<std::uint64_t>(item->edited->length);
            // The text now belongs to the line; the pointer is cleared so that ClearEditedData
            // does not free it.
            item->edited->text = nullptr;
            ClearEditedData(item->edited);
        }
        item->flags &=
            static_cast<unsigned char>(~(zdxLineFlags::kInserted | zdxLineFlags::kQuickDiffer |
                                         zdxLineFlags::kPartner | zdxLineFlags::kEdited));
    }
    // Slot 2 still points at the texts and edits just freed. The shallow clone gives it the new
    // ones.
    if (s == 2 || (s == 1 && m_b3Way)) {
        std::vector<std::string> unused;
        CloneData(1, 2, false, unused);
    }
}

// Makes slot to hold the lines of slot from, refilling the items it already has. A deep clone
// copies texts and edits and appends one string with the former text of the target to undoTexts; a
// shallow one shares the pointers, and from stays their owner.
void CText3ModeResultWrapper::CloneData(int from, int to, bool deep,
                                        std::vector<std::string>& undoTexts)
{
    if (from < 0 || from >= kSlots || to < 0 || to >= kSlots || !m_pLineTable[from])
        return;
    TableChanged(to);
    m_bBOM[to] = m_bBOM[from];
    m_lineEndKinds[to] = m_lineEndKinds[from];
    m_nDecodedEncoding[to] = m_nDecodedEncoding[from];
    std::string undo;
    if (!m_pLineTable[to])
        m_pLineTable[to] = new LineTableItem();
    LineTableItem* tail = m_pLineTable[to];
    LineTableArena arena;
    for (const LineTableItem* line = m_pLineTable[from]->next; line; line = line->next) {
        if (!tail->next)
            tail->next = arena.NewItem(nullptr, 0);
        // The old text must be saved for undo before the reset below frees it.
        LineTableItem& copy = *tail->next;
        if (deep && copy.text)
            undo.append(copy.text, copy.length);
        // The rows that showed a reused item still point at it: a delete before the
        // next layout must find it there.
        const unsigned char hadRow = copy.mark & zdxLineMarks::kHadRow;
        ResetItem(copy, deep && to != 2);
        copy.mark = hadRow;
        copy.flags = line->flags;
        copy.length = line->length;
        if (deep) {
            copy.text = line->text ? CopyLineText(line->text, line->length) : nullptr;
            copy.edited = CopyEditedData(line->edited);
        } else {
            copy.text = line->text;
            copy.edited = line->edited;
        }
        tail = tail->next;
    }
    m_nRealCount[to] = m_nRealCount[from];
    // The target had more lines than the source. Cloning 3 lines over 5 leaves items 4 and 5,
    // whose text also goes to the undo string before they are deleted.
    if (tail->next) {
        if (deep) {
            for (const LineTableItem* left = tail->next; left; left = left->next) {
                if (left->text)
                    undo.append(left->text, left->length);
            }
        }
        DeleteLineTable(to, false, tail->next);
    }
    if (deep)
        undoTexts.push_back(undo);
}

// With set, text becomes a pending edit and the original line is kept beside it; without set, it
// replaces the line and any edit is dropped. The item takes ownership of text, but not when the
// call returns early for a line that is not real, not in the table or not in the index.
void CText3ModeResultWrapper::SetEditedLine(int s, unsigned n, int real, bool set, char* text,
                                            std::uint64_t length)
{
    if (n < 1 || s < 0 || s > 3 || !m_pFrame || !real)
        return;
    const int owner = s == 2 ? 1 : s;
    LineTableItem* item = n <= m_nRealCount[owner] ? GetLineItem(owner, n) : nullptr;
    if (!item)
        return;
    LineTableItem* mirror = owner == 1 && m_b3Way ? GetLineItem(2, n) : nullptr;
    item->flags &= static_cast<unsigned char>(~zdxLineFlags::kEdited);
    if (set) {
        item->flags |= zdxLineFlags::kEdited;
        ClearEditedData(item->edited);
        item->edited = new EditedData();
        item->edited->text = text;
        item->edited->length = static_cast<std::int64_t>(length);
    } else {
        FreeItemText(*item);
        item->text = text;
        item->length = length;
        ClearEditedData(item->edited);
    }
    // The mirror held the pointers just freed or replaced, so it has to be refreshed in the same
    // call.
    if (mirror) {
        mirror->flags = item->flags;
        mirror->length = item->length;
        mirror->text = item->text;
        mirror->edited = item->edited;
    }
}

// Answers 1 and lends the edit's text, which the item goes on owning. On 0 text and length are
// left as they were.
int CText3ModeResultWrapper::IsEditedLine(int s, unsigned n, int real, char*& text,
                                          std::uint64_t& length) const
{
    const LineTableItem* item = real ? GetLineItem(s, n) : nullptr;
    if (!item || !(item->flags & zdxLineFlags::kEdited) || !item->edited)
        return 0;
    text = item->edited->text;
    length = static_cast<std::uint64_t>(item->edited->length);
    return 1;
}

// Fills a slot from its file, taking a table decoded ahead when there is one. Returns 0 when the
// slot is ready and -1 when decoding failed or was stopped; the slot is then marked to be decoded
// again.
int CText3ModeResultWrapper::UTF8_Convertor(unsigned char s, CTextFile* file, const void*)
{
    if (!file || !m_pFrame || s >= kSlots)
        return -1;
    // The rows point at the items that decoding reuses or frees.
    ResetMaps(s, false);
    const unsigned encoding = file->m_nEncoding;
    file->Close(1);
    if (TakeDecodedAhead(s, *file)) {
        m_nDecodedEncoding[s] = encoding;
        m_bConvertToUTF8[s] = 0;
        return 0;
    }
    const int opened = file->Open(nullptr);
    const bool large = !file->IsEntirelyMapped() || file->GetFileSize() > kAlwaysShowProgress;
    std::unique_ptr<zdxProgressReporter> progress = m_pFrame->CreateProgress();
    if (progress)
        progress->SetInitDataReqursive(_("Converting file into UTF-8 format"),
                                       large || !m_pFrame->IsFolderContentCheck() ? 1 : 0,
                                       m_pFrame->GetCompareMode(), m_pFrame->ProgressStopToggle(),
                                       m_pFrame->ProgressSilent());
    int result = opened == 0 ? TextDecoder::kFailed : DecodeInto(s, *file);
    // A stop requested after the last step was checked still counts, so that the slot is not
    // marked as decoded.
    if (result == TextDecoder::kDone && m_pFrame->StopRequested())
        result = TextDecoder::kStopped;
    file->Close(0);
    if (result != TextDecoder::kStopped && ReportShorterFile(*m_pFrame, *file))
        result = TextDecoder::kFailed;
    m_nDecodedEncoding[s] = encoding;
    if (result == TextDecoder::kDone) {
        if (progress)
            progress->SetComplete(2);
        m_bConvertToUTF8[s] = 0;
        return 0;
    }
    // A failed or stopped decoding leaves the slot to be decoded again.
    m_bConvertToUTF8[s] = 1;
    ReportDecodingFailure(*m_pFrame, progress.get(), result == TextDecoder::kStopped);
    return -1;
}

bool CText3ModeResultWrapper::TakeDecodedAhead(unsigned char s, CTextFile& file)
{
    // Slot 2 borrows the texts of slot 1; a slot with lines reuses their items.
    if (s == 2)
        return false;
    std::optional<LineChain> table = DecodedAhead::Shared().Take(
        file.GetFilePath(), file.m_nEncoding, [this] { return m_pFrame->StopRequested(); });
    if (!table)
        return false;
    // The slot still has items to refill, so the table decoded ahead is freed and the caller
    // decodes in the normal way.
    if (m_pLineTable[s]) {
        FreeLineTableItems(table->head, 0);
        return false;
    }
    m_pLineTable[s] = table->head;
    TableChanged(s);
    m_bBOM[s] = table->bom ? 1 : 0;
    m_lineEndKinds[s] = table->lineEnds;
    FinishDecoding(s, table->tail, table->count);
    return true;
}

int CText3ModeResultWrapper::DecodeInto(unsigned char s, CTextFile& file)
{
    const unsigned encoding = file.m_nEncoding;
    std::uint64_t size = 0;
    std::uint64_t chunk = 0;
    const unsigned char* first = file.GetBuffer(&size, nullptr, &chunk);
    if (!first)
        size = 0;
    // Text in two-byte units cannot have an odd size: a file of 7 bytes fails here, before the
    // slot's table is touched.
    if (UnitSize(encoding) == 2 && size % 2 != 0)
        return TextDecoder::kFailed;
    m_bBOM[s] = 0;
    const bool whole = file.IsEntirelyMapped() != 0;
    // A file mapped as a whole is handed over in one piece at position 0, and later calls get a
    // length of 0. Otherwise the first call gets the piece already fetched and later ones fetch
    // the piece at their position.
    const TextDecoder::ChunkSource source = [&](std::uint64_t position, std::uint64_t& length) {
        if (whole || position == 0) {
            length = position == 0 ? chunk : 0;
            return position == 0 ? first : nullptr;
        }
        return file.GetBuffer(&size, &position, &length);
    };
    MappedSteps steps(whole ? first : nullptr, chunk);
    steps.Start();
    const TextDecoder::MayContinue mayContinue = [&](std::uint64_t position) {
        steps.Reached(position);
        return !m_pFrame->StopRequested();
    };
    LineChain chain;
    // Decoding starts with the slot's old chain, whose items are refilled in order before new ones
    // are needed.
    chain.head = m_pLineTable[s];
    const int result = DecodeLineChain(
        encoding, size, source, mayContinue,
        [s](LineTableItem& item, std::string_view text) { RefillItem(item, s != 2, text); }, chain);
    m_pLineTable[s] = chain.head;
    TableChanged(s);
    m_bBOM[s] = chain.bom ? 1 : 0;
    m_lineEndKinds[s] = chain.lineEnds;
    // Done even when decoding failed or stopped, so that the chain, its count and the dropped
    // index agree whatever the result is.
    FinishDecoding(s, chain.tail, chain.count);
    return result;
}

void CText3ModeResultWrapper::FinishDecoding(unsigned char s, LineTableItem* tail,
                                             std::uint32_t count)
{
    m_nRealCount[s] = count;
    // The former text had more lines: after 100 old and 40 new ones, items 41 to 100 are still
    // chained behind the tail and are removed here.
    if (tail && tail->next) {
        DeleteLineTable(s, false, tail->next);
        tail->next = nullptr;
    }
    FreeIndex(s);
}

// Writes a slot's lines to path in the given encoding. Returns 1 on success and 0 on failure, on a
// stop and for a slot without lines, for which no file is created.
int CText3ModeResultWrapper::FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding,
                                                int lineEnd)
{
    if (!file || !path || !m_pFrame)
        return 0;
    const int slot = file->m_nPane;
    if (slot < 0 || slot >= kSlots)
        return 0;
    // Only the lines' own texts are written below, so pending edits have to be moved into them
    // first.
    SaveAndValidateChanges(slot);
    file->Close(1);
    const LineTableItem* head = m_pLineTable[slot == 2 ? 1 : slot];
    if (!head || !head->next)
        return 0;
    SaveFile save{wxString(path)};
    if (!save.Create()) {
        ReportUnwritableFile(*m_pFrame, wxString(path), SystemReason(save.Error()));
        return 0;
    }
    m_pFrame->SetRunningWork(true);
    std::unique_ptr<zdxProgressReporter> progress = m_pFrame->CreateProgress();
    if (progress)
        progress->SetInitDataReqursive(_("Converting file from UTF-8 format"), 1,
                                       m_pFrame->GetCompareMode(), m_pFrame->ProgressStopToggle(),
                                       m_pFrame->ProgressSilent());
    // The output starts with the byte order mark, if one is to be saved, so it goes out with the
    // first block.
    std::string out = SavedByteOrderMark(encoding, m_bBOM[slot] != 0, m_nDecodedEncoding[slot]);
    const bool storedMac = IsMacFamily(m_nDecodedEncoding[slot]);
    bool failed = false;
    bool stopped = false;
    std::uint64_t number = 0;
    for (const LineTableItem* line = head->next; line && !failed; line = line->next) {
        if (m_pFrame->StopRequested()) {
            stopped = true;
            break;
        }
        ++number;
        if (line->text &&
            !EncodeLineWithEnd(line->text, line->length, encoding, storedMac, lineEnd, out)) {
            ReportUnencodableLine(*m_pFrame, number);
            failed = true;
        }
        if (out.size() > kOutputFlush) {
            failed = failed || !save.Write(out.data(), out.size());
            out.clear();
        }
    }
    // Writes what is left below the flush limit. After a failure or a stop nothing more is
    // written, and FinishConvertedSave learns which of the two it was.
    failed = failed || stopped || !save.Write(out.data(), out.size());
    return FinishConvertedSave(*m_pFrame, save, progress.get(), stopped, failed) ? 1 : 0;
}
