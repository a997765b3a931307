/*
 * Serves the lines of up to three large texts from disk, one block of lines at a time, for four
 * slots of which 1 and 2 share the middle pane. Lines come in through AddItemToLineTable, which
 * fills a slot's window and lets FlushWindowBlock write full blocks to the slot's swap file. Once
 * a row table exists, a request goes from row to line to block: LineOfRow finds the line,
 * WindowItem picks the block, and GetWindowBlock loads its records and attaches text from the
 * pane's converted file. Edited lines come from a list per pane instead. Window, block number and
 * hints are shared by the methods of a slot, so an item pointer holds good just until that slot's
 * window changes.
 */
#include "textmodel/CTextResultWrapperNew.h"

#include "encoding/Utf8Routines.h"
#include "textmodel/LargeSwapRecord.h"
#include "textmodel/detail/LargeRowTypes.h"
#include "textmodel/zdxTextHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Size of one full block of packed records, which is what a flush without a row table writes in
// one go.
constexpr std::size_t kBlockBytes = CTextResultWrapperNew::kBlock * zdxSwapRecord::kSize;

using zdxLargeRows::FromEditedList;
using zdxLargeRows::WithoutLine;

// An item whose text is read from the converted file (not an edited line's).
bool PlainItem(const LargeLineItem& item)
{
    // For a plain item, position is a byte offset into the converted file. For an item of the
    // edited list it is a line number, so the two kinds must not be mixed when text is read.
    return !(item.flags & (zdxLineFlags::kPartner | zdxLineFlags::kEdited));
}

} // namespace

CTextResultWrapperNew::CTextResultWrapperNew(zdxTextHost* frame, int threeWay,
                                             const wxString& workFolder)
    : m_pFrame(frame), m_b3Way(threeWay ? 1 : 0), m_workFolder(workFolder)
{
}

CTextResultWrapperNew::~CTextResultWrapperNew()
{
    DeleteWrapper();
    // DeleteWrapper returns at once without a frame, so the lists are cleared here too. With a
    // frame this second pass finds them already cleared.
    for (int p = 0; p < kPanes; ++p)
        ClearEditedList(p);
}

// Having no frame counts as busy, so the lookups that ask here first also avoid using a null
// frame. Their answer while busy is 0, -1 or null, the same as for a line that does not exist.
bool CTextResultWrapperNew::Busy() const
{
    return !m_pFrame || m_pFrame->TablesBusy();
}

// A slot without a row table is a normal state: line k is then record k. The range check comes
// first, so a slot number out of range gives false instead of reading past the array.
bool CTextResultWrapperNew::HasTables(unsigned char s) const
{
    return s < kSlots && !m_slots[s].rows.Empty();
}

// The middle pane has a second slot in a three-way comparison, so work on that pane has to visit
// both. Pane 2 maps to slot 3, and a pane number other than 1 or 2 falls to slot 0.
std::vector<unsigned char> CTextResultWrapperNew::SlotsOfPane(int pane) const
{
    if (pane == 1)
        return m_b3Way ? std::vector<unsigned char>{1, 2} : std::vector<unsigned char>{1};
    return {static_cast<unsigned char>(pane == 2 ? 3 : 0)};
}

bool CTextResultWrapperNew::MirrorInUse(unsigned char s) const
{
    return m_b3Way && (s == 1 || s == 2) && m_fst[0] && m_fst[2];
}

// Starts from a clean state by dropping what the slots held. The result is 1 even when a swap file
// could not be created; 0 means that there is no frame.
int CTextResultWrapperNew::CreateWrapper(int, int)
{
    if (!m_pFrame)
        return 0;
    DeleteWrapper();
    m_bReady = 0;
    for (Slot& slot : m_slots) {
        // A file that cannot be made stays closed: reads of it then fail softly.
        slot.swap.Create(m_workFolder);
        slot.swapLength = 0;
    }
    return 1;
}

void CTextResultWrapperNew::DeleteWrapper()
{
    if (!m_pFrame)
        return;
    for (unsigned char s = 0; s < kSlots; ++s) {
        Slot& slot = m_slots[s];
        ClearMaps(s);
        FreeRows(s);
        slot.swap.Remove();
        slot.swapLength = 0;
        ClearWindowBlock(s, true);
        // Swapping with an empty temporary gives the memory back, while clear() would keep the
        // capacity of the largest window read so far.
        std::vector<char>().swap(slot.text);
    }
    for (int p = 0; p < kPanes; ++p) {
        m_panes[p].real = 0;
        m_panes[p].convert = 1;
        m_panes[p].converted.Remove();
        ClearEditedList(p);
    }
}

// Empties one slot but keeps its swap file open for refilling, where DeleteWrapper removes the
// file. The pane's converted file, counts and edited list go as well, so closing slot 1 or 2 takes
// them from the other one too.
void CTextResultWrapperNew::CloseFileData(unsigned char s)
{
    if (s >= kSlots)
        return;
    Slot& slot = m_slots[s];
    ClearMaps(s);
    ResetSwap(s);
    FreeRows(s);
    Pane& pane = PaneOf(s);
    pane.real = 0;
    pane.convert = 1;
    pane.lineEndKinds = 0;
    pane.converted.Remove();
    ClearEditedList(GetFrameFromNum(s));
    ClearWindowBlock(s, true);
    slot.cacheLine = slot.cacheRow = 0;
}

void CTextResultWrapperNew::SetFST(int a, int b, int c)
{
    m_fst[0] = a;
    m_fst[1] = b;
    m_fst[2] = c;
}

int CTextResultWrapperNew::GetConvertToUTF8(unsigned char s) const
{
    return s < kSlots ? PaneOf(s).convert : 1;
}

// Returns the pane number of the slot. A slot out of range also gives 0, which is the number of
// the first pane.
int CTextResultWrapperNew::ResetConvertToUTF8(unsigned char s)
{
    if (s >= kSlots)
        return 0;
    PaneOf(s).convert = 1;
    return GetFrameFromNum(s);
}

// The slot number is not checked here; the caller has to do it. ReadRecords compares with
// swapLength, so setting that to 0 shuts off the old records even if truncating fails.
bool CTextResultWrapperNew::ResetSwap(unsigned char s)
{
    Slot& slot = m_slots[s];
    slot.swapLength = 0;
    slot.resultShifts.Clear();
    // Emptied, so that no record of an earlier table can be read back.
    return slot.swap.IsOpen() ? slot.swap.Truncate() : slot.swap.Create(m_workFolder);
}

void CTextResultWrapperNew::ClearMaps(unsigned char s)
{
    Slot& slot = m_slots[s];
    // Counts and maps are cleared together, because the lookups by number limit their argument to
    // these counts before they ask the map.
    slot.diffRows = slot.fakeRows = slot.matchRows = slot.matchFakeRows = 0;
    slot.differing.Clear();
    slot.matching.Clear();
}

void CTextResultWrapperNew::FreeRows(unsigned char s)
{
    m_slots[s].rows.Clear();
    m_slots[s].resultShifts.Clear();
    // An editTo of 0 tells GetDifferingRows that the rows are as laid out and that the map's runs
    // can be used.
    m_slots[s].editFrom = m_slots[s].editTo = 0;
    std::fill(std::begin(m_slots[s].editedKinds), std::end(m_slots[s].editedKinds), 0);
    m_slots[s].cacheLine = m_slots[s].cacheRow = 0;
    // The row count belongs to the pane. Freeing slot 2 while slot 1 still has its table must
    // leave the count alone, or lookups in slot 1 would find no rows.
    if (s != 2 || !HasTables(1))
        PaneOf(s).rows = 0;
}

// With resetState false the block number and hints survive, which loading and appending rely on:
// they clear the contents and carry on at the current block. Items handed out earlier become
// blank, and texts read line by line are freed.
void CTextResultWrapperNew::ClearWindowBlock(unsigned char s, bool resetState)
{
    Slot& slot = m_slots[s];
    for (unsigned t = 0; t < kBlock; ++t) {
        slot.window[t] = LargeLineItem();
        slot.textPending[t] = false;
        std::vector<char>().swap(slot.lineText[t]);
    }
    slot.loaded = false;
    if (resetState)
        slot.block = slot.loadHint = slot.flushHint = 0;
}

std::uint64_t CTextResultWrapperNew::DisplayWidth(std::string_view text, std::uint64_t tabs) const
{
    const zdxRowHost* host = m_pFrame ? m_pFrame->GetRowHost() : nullptr;
    if (!host || !host->HasTextController())
        return 0;
    const std::uint64_t characters = CountUTF8Characters(text.data(), text.size());
    const int width = host->GetTabWidth();
    // A tab is already counted once as a character, so it adds the tab width less one. With width
    // 4, three characters of which one is a tab give 1 * 3 + 3 = 6. Each tab gets its full width
    // wherever it stands in the line.
    return tabs * static_cast<std::uint64_t>(width > 1 ? width - 1 : 0) + characters;
}

// Row lookup ---------------------------------------------------------------------------

unsigned CTextResultWrapperNew::ScanForward(unsigned char s, unsigned start, unsigned key,
                                            unsigned* recordOut, int* hint, int useCache)
{
    // Looks from start onwards for the row that shows line key. Failure returns 0 and zeroes the
    // record and the hint, so no stale value is carried into the next lookup.
    Slot& slot = m_slots[s];
    const unsigned rows = PaneOf(s).rows;
    for (unsigned row = start; row <= rows && row < slot.rows.Size(); ++row) {
        const stNewVirtToRealMapNew entry = slot.rows.Entry(row);
        // Rows of edited lines do not set the record, so after finding one, recordOut still holds
        // the record of the last other row passed, or what the caller had put there.
        if (!FromEditedList(slot.rows.Type(row)) && recordOut)
            *recordOut = entry.record;
        if (entry.line == key) {
            if (hint)
                *hint = static_cast<int>(row);
            if (useCache) {
                slot.cacheLine = key;
                slot.cacheRow = row;
            }
            return row;
        }
    }
    if (recordOut)
        *recordOut = 0;
    if (hint)
        *hint = 0;
    return 0;
}

unsigned CTextResultWrapperNew::FindRowByBisection(unsigned char s, unsigned key) const
{
    const Slot& slot = m_slots[s];
    // Rows with a line carry increasing lines; the rows between them carry 0.
    const long last = std::min<long>(PaneOf(s).rows, static_cast<long>(slot.rows.Size()) - 1);
    // The search is limited by both the pane's count and the table's size, as the pane's count is
    // shared by two slots. Row 0 is left out, and a result of 0 therefore means not found.
    if (last < 1)
        return 0;
    const std::size_t row = slot.rows.FindLine(1, static_cast<std::size_t>(last), key);
    return row < slot.rows.Size() ? static_cast<unsigned>(row) : 0;
}

// Turns a line number into the row that shows it and also reports its swap record. It tries a scan
// from the hint, then bisection, then a scan from the cached row or row 0. A nonzero hint is
// updated to the row found, with its sign kept as the direction of travel.
unsigned CTextResultWrapperNew::GetVirtualLineNum(unsigned char s, int, unsigned key,
                                                  unsigned* recordOut, int* hint, int useCache)
{
    if (Busy() || s >= kSlots)
        return 0;
    if (key == 0) {
        if (recordOut)
            *recordOut = 0;
        if (hint)
            *hint = 0;
        return 0;
    }
    Slot& slot = m_slots[s];
    // Before rows are built, lines, rows and records have the same numbers, so the key is its own
    // answer.
    if (!HasTables(s)) {
        if (recordOut)
            *recordOut = key;
        return key;
    }
    const unsigned rows = PaneOf(s).rows;
    // A hint is where a scan starts (forward when positive, backward when negative): one
    // far from the line, or past it in the scan's direction, is worth less than a
    // bisection. A window moved back after one further on keeps the hint of that one.
    if (hint && *hint != 0 && static_cast<unsigned>(std::abs(*hint)) <= rows &&
        static_cast<unsigned>(std::abs(*hint)) < slot.rows.Size()) {
        // A hint row without a line gives 0 here. Its distance cannot be judged, so such a hint is
        // kept.
        const unsigned at = slot.rows.Line(static_cast<unsigned>(std::abs(*hint)));
        const unsigned distance = at > key ? at - key : key - at;
        const bool past = *hint > 0 ? at > key : at < key;
        if (at != 0 && (distance > 4 * kBlock || past))
            *hint = 0;
    }
    // A scan from a hint that does not find the line leaves it to the bisection alone: a
    // line that has no row is not looked for through all the rows.
    const auto bisected = [&] {
        const unsigned row = FindRowByBisection(s, key);
        // The row is already known; ScanForward matches it at once and fills in record, hint and
        // cache in the same way as other lookups. If bisection finds nothing, the outputs keep the
        // zeros left by the failed scan.
        return row != 0 ? ScanForward(s, row, key, recordOut, hint, useCache) : 0;
    };
    // A negative hint means that the window is moving towards the start, so rows are tried
    // downwards from -hint. The row found is stored negated again, so that the next step back
    // starts from there.
    if (hint && *hint < 0 && static_cast<unsigned>(-*hint) <= rows) {
        for (long row = -*hint; row >= 0; --row) {
            const stNewVirtToRealMapNew entry = slot.rows.Entry(row);
            if (!FromEditedList(slot.rows.Type(row)) && recordOut)
                *recordOut = entry.record;
            if (entry.line == key) {
                *hint = static_cast<int>(-row);
                return static_cast<unsigned>(row);
            }
        }
        if (recordOut)
            *recordOut = 0;
        *hint = 0;
        return bisected();
    }
    if (hint && *hint > 0 && static_cast<unsigned>(*hint) <= rows) {
        const unsigned row =
            ScanForward(s, static_cast<unsigned>(*hint), key, recordOut, hint, useCache);
        return row != 0 ? row : bisected();
    }
    // A hint that reaches this point lies beyond the pane's rows and cannot be a starting place,
    // so the table is scanned from row 0.
    if (hint && *hint != 0)
        return ScanForward(s, 0, key, recordOut, hint, useCache);
    unsigned start = FindRowByBisection(s, key);
    if (start == 0) {
        const bool cached = useCache && slot.cacheLine && slot.cacheLine <= key &&
                            slot.cacheRow < rows && slot.rows.Line(slot.cacheRow) == slot.cacheLine;
        if (!cached)
            slot.cacheLine = slot.cacheRow = 0;
        start = cached ? slot.cacheRow : 0;
    }
    return ScanForward(s, start, key, recordOut, hint, useCache);
}

// The reverse of GetVirtualLineNum, but without a row table it gives 0 instead of the number
// passed in. Rows that show no line also give 0.
unsigned CTextResultWrapperNew::GetRealLineNum(unsigned char s, int row) const
{
    if (row <= 0 || Busy() || s >= kSlots || !HasTables(s) ||
        static_cast<unsigned>(row) > PaneOf(s).rows)
        return 0;
    return m_slots[s].rows.Line(static_cast<unsigned>(row));
}

// The window -------------------------------------------------------------------------

bool CTextResultWrapperNew::ReadRecords(unsigned char s, std::uint32_t first, unsigned count,
                                        std::vector<unsigned char>& out)
{
    const Slot& slot = m_slots[s];
    const std::uint64_t offset = static_cast<std::uint64_t>(first) * zdxSwapRecord::kSize;
    // Reads all the records asked for or none. Only the range below swapLength has been written,
    // so a request that crosses it is refused before the file is touched.
    if (count == 0 || offset + count * zdxSwapRecord::kSize > slot.swapLength)
        return false;
    out.resize(count * zdxSwapRecord::kSize);
    return slot.swap.ReadAt(offset, out.data(), out.size());
}

// Moves to a block and loads it: flag 1 takes the next block, 2 the previous one, 0 the first, and
// another value such as 4 keeps the block the caller has set. The old window is dropped without
// being written, so changed items must be flushed beforehand. A result of 1 does not promise any
// items, as the block may lie past the last line.
int CTextResultWrapperNew::GetWindowBlock(unsigned char s, int flags)
{
    if (Busy() || s >= kSlots)
        return 0;
    Slot& slot = m_slots[s];
    slot.loaded = false;
    if (flags & 0x01) {
        ++slot.block;
        // The sign of the hint gives the direction of the next row scan: positive for moving on,
        // negative for moving back.
        slot.loadHint = std::abs(slot.loadHint);
    } else if (flags & 0x02) {
        if (slot.block > 0)
            --slot.block;
        slot.loadHint = -std::abs(slot.loadHint);
    } else if (flags == 0) {
        slot.block = 0;
    }
    if (slot.block == 0)
        slot.loadHint = 0;
    ClearWindowBlock(s, false);
    if (!slot.swap.IsOpen())
        return 0;
    const Pane& pane = PaneOf(s);
    const unsigned firstLine = kBlock * static_cast<unsigned>(slot.block);
    unsigned startRecord = 0;
    const unsigned startRow =
        GetVirtualLineNum(s, GetFrameFromNum(s), firstLine, &startRecord, &slot.loadHint, 0);
    std::vector<unsigned char> records;
    unsigned filled = 0;
    if (!HasTables(s)) {
        // Rows not built: line k is record k, read a block at a time.
        const std::uint64_t available = slot.swapLength / zdxSwapRecord::kSize > startRecord
                                            ? slot.swapLength / zdxSwapRecord::kSize - startRecord
                                            : 0;
        const unsigned count = static_cast<unsigned>(std::min<std::uint64_t>(
            {available, kBlock,
             static_cast<std::uint64_t>(pane.real) + 1 - std::min(firstLine, pane.real + 1)}));
        if (count > 0 && ReadRecords(s, startRecord, count, records)) {
            for (; filled < count; ++filled) {
                const unsigned char* record = &records[filled * zdxSwapRecord::kSize];
                zdxSwapRecord::Unpack(record, slot.window[filled]);
                // The raw record is kept so that a later flush can compare and write back only
                // what has changed.
                std::memcpy(slot.read[filled], record, zdxSwapRecord::kSize);
            }
        }
    } else if (slot.block == 0 || startRow != 0) {
        // For a later block, row 0 means that its first line was not found. The window then stays
        // empty, since filling it from row 0 would put the first lines under the wrong numbers.
        filled = FillFromRows(s, startRow);
    }
    for (unsigned t = 0; t < filled; ++t) {
        // This mark tells loaded items from blank ones. Lookups return null for an item without
        // it, and a flush stops there.
        slot.window[t].flags |= zdxLineFlags::kWindowBlock;
        slot.window[t].next = t + 1 < filled ? &slot.window[t + 1] : nullptr;
    }
    AttachTexts(s, filled);
    slot.loaded = true;
    return 1;
}

// Fills the window from the row table and returns how many items, counted from index 0 without a
// gap, are usable. Edited lines are copied while walking the rows; plain ones are only noted and
// then read together.
unsigned CTextResultWrapperNew::FillFromRows(unsigned char s, unsigned startRow)
{
    Slot& slot = m_slots[s];
    // Needs a table with rows, as the subtraction would wrap for an empty one. GetWindowBlock
    // calls this only after HasTables.
    const unsigned rows = std::min<unsigned>(PaneOf(s).rows, slot.rows.Size() - 1);
    // Window index and swap record of every plain line, read afterwards in runs of
    // consecutive records.
    std::vector<std::pair<unsigned, std::uint32_t>> plain;
    unsigned filled = 0;
    for (unsigned row = startRow; row <= rows && filled < kBlock; ++row) {
        const unsigned char type = slot.rows.Type(row);
        if (row != 0 && WithoutLine(type))
            continue;
        if (FromEditedList(type)) {
            LargeLineItem& item = slot.window[filled];
            if (!GetEditedItemFromList(GetFrameFromNum(s), &item, slot.rows.Line(row)))
                break;
            // Slots 1 and 2 share one list entry for an edited line, and slot 2 has its own type,
            // symbol and result in it. FlushWindowBlock writes them back to the same mirror
            // fields.
            if (s == 2) {
                item.type = item.mirrorType;
                item.symbol = item.mirrorSymbol;
                item.result = item.mirrorResult;
            }
            item.flags |= (type & kRowEdited) ? 0x38 : 0x2C;
        } else {
            plain.emplace_back(filled, slot.rows.Entry(row).record);
        }
        // The index is used up for a plain line as well, which reserves its place until the
        // records are read below.
        ++filled;
    }
    std::vector<unsigned char> records;
    for (std::size_t at = 0; at < plain.size();) {
        // Records 7, 8, 9 and 12 make two reads: one run of three, then one of a single record.
        // Inserted or edited lines between rows do not break a run as long as the record numbers
        // follow on.
        std::size_t run = 1;
        while (at + run < plain.size() && plain[at + run].second == plain[at].second + run)
            ++run;
        if (!ReadRecords(s, plain[at].second, static_cast<unsigned>(run), records)) {
            // The window stops at the first record it cannot read.
            for (unsigned t = plain[at].first; t < filled; ++t)
                slot.window[t] = LargeLineItem();
            // Edited items after the failed record were blanked as well, so the part that is
            // returned has no hole in it.
            return plain[at].first;
        }
        for (std::size_t k = 0; k < run; ++k) {
            const unsigned char* record = &records[k * zdxSwapRecord::kSize];
            zdxSwapRecord::Unpack(record, slot.window[plain[at + k].first]);
            std::memcpy(slot.read[plain[at + k].first], record, zdxSwapRecord::kSize);
        }
        at += run;
    }
    return filled;
}

// Reads the text of all plain items with one call, from the lowest position to the highest end.
// Items at 100 with length 10 and at 112 with length 5 give a read of 17 bytes from 100, and the
// second text starts at byte 12 of the buffer. The bytes between lines stay in place, so a text is
// bounded by its length and not by a zero byte.
void CTextResultWrapperNew::AttachTexts(unsigned char s, unsigned filled)
{
    Slot& slot = m_slots[s];
    std::uint64_t first = UINT64_MAX;
    std::uint64_t end = 0;
    for (unsigned t = 0; t < filled; ++t) {
        if (PlainItem(slot.window[t])) {
            first = std::min<std::uint64_t>(first, slot.window[t].position);
            end = std::max(end, std::uint64_t(slot.window[t].position) + slot.window[t].length);
        }
    }
    if (first == UINT64_MAX)
        return;
    const std::uint64_t span = end - first;
    // With very long lines the read is put off: items are marked, and AttachText reads each one
    // when LoadedItem hands it out.
    if (span > kEagerTextBytes) {
        for (unsigned t = 0; t < filled; ++t)
            slot.textPending[t] = PlainItem(slot.window[t]);
        return;
    }
    // GetLineFromFile puts a zero after the last byte, so the buffer must be longer than the span.
    // It only grows here and is used again for later blocks.
    if (slot.text.size() < span + 2)
        slot.text.resize(span + 2);
    // A window of empty lines has a span of 0, which GetLineFromFile would report as a failure.
    // The read is skipped, so that such lines still get a valid text pointer. After a failed read
    // the texts stay null.
    if (span > 0 && !GetLineFromFile(GetFrameFromNum(s), slot.text.data(), first,
                                     static_cast<unsigned long>(span), 0))
        return;
    slot.text[span] = 0;
    for (unsigned t = 0; t < filled; ++t) {
        if (PlainItem(slot.window[t]))
            slot.window[t].text = slot.text.data() + (slot.window[t].position - first);
    }
}

void CTextResultWrapperNew::AttachText(unsigned char s, unsigned t)
{
    Slot& slot = m_slots[s];
    if (!slot.textPending[t])
        return;
    // Cleared before the read, so a failed read is not tried again until the block is loaded anew.
    slot.textPending[t] = false;
    LargeLineItem& item = slot.window[t];
    std::vector<char>& text = slot.lineText[t];
    // One byte more than the line, since the read ends the text with a zero. An empty line needs
    // no read and takes this zero byte as its text.
    text.assign(std::size_t(item.length) + 1, 0);
    if (item.length == 0 ||
        GetLineFromFile(GetFrameFromNum(s), text.data(), item.position, item.length, 0))
        item.text = text.data();
    else
        std::vector<char>().swap(text);
}

std::uint64_t CTextResultWrapperNew::AttachedTextBytes(unsigned char s) const
{
    if (s >= kSlots)
        return 0;
    const Slot& slot = m_slots[s];
    std::uint64_t bytes = 0;
    // Edited lines are not counted, as their text belongs to the edited list. The sum is of line
    // lengths, not of the buffers' sizes.
    for (unsigned t = 0; t < kBlock; ++t)
        if (slot.window[t].text && PlainItem(slot.window[t]))
            bytes += slot.window[t].length;
    return bytes;
}

// Writes the window to the swap file and then moves to the next block, or back to the first if
// reset is set. Without a row table the whole block is written; with one, only changed records and
// the fields of edited lines are. Once the swap file is open, the block number moves on even if
// the write fails.
bool CTextResultWrapperNew::FlushWindowBlock(unsigned char s, int reset, int, int past)
{
    if (s >= kSlots || !m_slots[s].swap.IsOpen())
        return false;
    Slot& slot = m_slots[s];
    const Pane& pane = PaneOf(s);
    bool ok = true;
    unsigned startRecord = 0;
    const unsigned firstLine = kBlock * static_cast<unsigned>(slot.block);
    unsigned row =
        GetVirtualLineNum(s, GetFrameFromNum(s), firstLine, &startRecord, &slot.flushHint, 0);
    const unsigned limit = std::max(pane.rows, pane.real);
    if (HasTables(s) && firstLine != 0 && row == 0) {
        // No row shows the window's first line, so its items' records are unknown:
        // written from row 0 on they would take the place of other lines' records.
        ok = !(slot.window[0].flags & zdxLineFlags::kWindowBlock);
    } else if (!HasTables(s)) {
        // Appended or rebuilt tables: the block's records in one write, zero records
        // after the last item; a window without items writes nothing.
        std::vector<unsigned char> buffer(kBlockBytes, 0);
        unsigned written = 0;
        for (unsigned t = 0; t < kBlock; ++t, ++written) {
            LargeLineItem& item = slot.window[t];
            // With past at 0, lines beyond the pane's counts are held back. AddItemToLineTable
            // passes 1, so what it appends is not measured against those counts.
            if ((!past && firstLine + t > limit) || !(item.flags & zdxLineFlags::kWindowBlock))
                break;
            // The mark belongs to the window and not to the record, so it is taken off before
            // packing. The item then counts as not loaded until its block is read again.
            item.flags &= static_cast<unsigned char>(~zdxLineFlags::kWindowBlock);
            ok = zdxSwapRecord::Pack(item, &buffer[t * zdxSwapRecord::kSize]) && ok;
        }
        const std::uint64_t offset = static_cast<std::uint64_t>(startRecord) * zdxSwapRecord::kSize;
        if (written > 0) {
            // The full block is written even if only a few items are filled, so swapLength can
            // cover records beyond the last line. Readers therefore also check the pane's line
            // count.
            ok = ok && slot.swap.WriteAt(offset, buffer.data(), buffer.size());
            if (ok)
                slot.swapLength = std::max(slot.swapLength, offset + buffer.size());
        }
    } else {
        // The changed records, in one write for each run of consecutive ones.
        std::vector<unsigned char> changed;
        std::uint64_t changedAt = 0;
        const auto writeChanged = [&] {
            // The write comes before the test of ok, so an earlier failure does not hold back
            // later runs, and the failure is still reported at the end.
            ok =
                (changed.empty() || slot.swap.WriteAt(changedAt, changed.data(), changed.size())) &&
                ok;
            changed.clear();
        };
        const unsigned rows = std::min<unsigned>(pane.rows, slot.rows.Size() - 1);
        // Walks the rows in the same order as FillFromRows. The row advances each time, but t only
        // for a row with a line, so item and row stay paired.
        for (unsigned t = 0; t < kBlock && row <= rows; ++row) {
            LargeLineItem& item = slot.window[t];
            // Only loaded items go back: an item the window could not read stays unwritten.
            if (!(item.flags & zdxLineFlags::kWindowBlock))
                break;
            const unsigned char type = slot.rows.Type(row);
            if (row != 0 && WithoutLine(type))
                continue;
            item.flags &= static_cast<unsigned char>(~zdxLineFlags::kWindowBlock);
            if (!FromEditedList(type)) {
                unsigned char record[zdxSwapRecord::kSize];
                const std::uint64_t offset =
                    static_cast<std::uint64_t>(slot.rows.Entry(row).record) * zdxSwapRecord::kSize;
                // Records are replaced, not appended, here: an offset at or past swapLength counts
                // as a failure and is not written.
                const bool packed = zdxSwapRecord::Pack(item, record) && offset < slot.swapLength;
                ok = packed && ok;
                if (packed && std::memcmp(record, slot.read[t], sizeof record) != 0) {
                    // If records 5, 6 and 9 have changed, 5 and 6 are collected; at 9 the
                    // collected bytes end where record 7 begins, so they are written and a new run
                    // starts at 9.
                    if (!changed.empty() && changedAt + changed.size() != offset)
                        writeChanged();
                    if (changed.empty())
                        changedAt = offset;
                    changed.insert(changed.end(), record, record + sizeof record);
                }
            } else {
                // Stamped fields of an edited line go to its list entry.
                const int p = GetFrameFromNum(s);
                auto entry = EditedAt(p, slot.rows.Line(row));
                // In the list, position is the line number. The comparison makes sure that the
                // entry found is this line's own, so the fields of another edited line are not
                // overwritten.
                if (entry != m_panes[p].edited.end() && entry->position == slot.rows.Line(row)) {
                    (s == 2 ? entry->mirrorType : entry->type) = item.type;
                    (s == 2 ? entry->mirrorSymbol : entry->symbol) = item.symbol;
                    (s == 2 ? entry->mirrorResult : entry->result) = item.result;
                }
            }
            ++t;
        }
        writeChanged();
    }
    if (reset) {
        slot.block = slot.loadHint = slot.flushHint = 0;
        slot.cacheLine = slot.cacheRow = 0;
    } else {
        // Appending depends on this step, since the next window filled has to land behind the one
        // just written.
        ++slot.block;
    }
    return ok;
}

bool CTextResultWrapperNew::AddItemToLineTable(unsigned char s, const LargeLineItem* item,
                                               unsigned& pos, unsigned& count)
{
    if (s >= kSlots || !item)
        return false;
    Slot& slot = m_slots[s];
    bool ok = true;
    if (pos >= kBlock) {
        ok = FlushWindowBlock(s, 0, 1, 1);
        ClearWindowBlock(s, false);
        pos = 0;
    }
    if (count == 0) {
        slot.window[pos] = LargeLineItem();
        slot.window[pos].type = 2;
        slot.window[pos].flags = zdxLineFlags::kWindowBlock;
        ++pos;
        ++count;
        if (pos >= kBlock) {
            ok = FlushWindowBlock(s, 0, 1, 1) && ok;
            ClearWindowBlock(s, false);
            pos = 0;
        }
    }
    slot.window[pos] = *item;
    // These pointers refer to memory of the caller's item. The text is attached again from
    // position and length when the block is loaded.
    slot.window[pos].text = nullptr;
    slot.window[pos].edited = nullptr;
    slot.window[pos].next = nullptr;
    slot.window[pos].flags |= zdxLineFlags::kWindowBlock;
    ++pos;
    ++count;
    return ok;
}

LargeLineItem* CTextResultWrapperNew::GetLineDataUsingIndex(unsigned char s, unsigned long index,
                                                            int flush)
{
    return WindowItem(s, index, flush, true);
}

LargeLineItem* CTextResultWrapperNew::WindowItem(unsigned char s, unsigned long index, int flush,
                                                 bool withText)
{
    if (s >= kSlots)
        return nullptr;
    Slot& slot = m_slots[s];
    const unsigned long first = kBlock * static_cast<unsigned long>(slot.block);
    if (!slot.loaded || index < first || index >= first + kBlock) {
        // Must be remembered before the flush, which moves slot.block on. Going from block 4 to
        // block 5, a comparison after the flush would see 5 against 5 and set the hint to search
        // backwards.
        const int current = slot.block;
        // Loading replaces the window, so fields that the caller has changed would be lost without
        // this flush. With flush at 0 they are dropped.
        if (flush && slot.loaded)
            FlushWindowBlock(s, 0, 0, 0);
        const int block = static_cast<int>(index / kBlock);
        if (block > current)
            slot.loadHint = std::abs(slot.loadHint);
        else
            slot.loadHint = -std::abs(slot.loadHint);
        slot.block = block;
        if (!GetWindowBlock(s, 4))
            return nullptr;
    }
    const unsigned t =
        static_cast<unsigned>(index - kBlock * static_cast<unsigned long>(slot.block));
    if (withText)
        return LoadedItem(s, t);
    // This path leaves a put-off text unread, which spares a file access for callers that need
    // just the length, type or symbol.
    LargeLineItem& item = slot.window[t];
    return item.flags & zdxLineFlags::kWindowBlock ? &item : nullptr;
}

long CTextResultWrapperNew::LineOfRow(unsigned char s, int n, int real, unsigned char* rowType,
                                      int* hint, int useCache)
{
    if (Busy() || s >= kSlots || n < 0 || m_slots[s].rows.Empty())
        return -1;
    const Pane& pane = PaneOf(s);
    unsigned row = static_cast<unsigned>(n);
    if (real) {
        if (row > pane.real)
            return -1;
        unsigned record = 0;
        row = GetVirtualLineNum(s, GetFrameFromNum(s), row, &record, hint, useCache);
    }
    const Slot& slot = m_slots[s];
    if (row > pane.rows || slot.rows.Empty() || row >= slot.rows.Size())
        return -1;
    const unsigned char type = slot.rows.Type(row);
    // Set before the row is turned down for having no line, because GetDiff reports this type for
    // such rows.
    if (rowType)
        *rowType = type;
    if (WithoutLine(type) || slot.rows.Line(row) > pane.rows)
        return -1;
    return slot.rows.Line(row);
}

LargeLineItem* CTextResultWrapperNew::ItemOfRow(unsigned char s, int n, int real,
                                                unsigned char* rowType, int useCache)
{
    const long line = LineOfRow(s, n, real, rowType, nullptr, useCache);
    return line > 0 ? WindowItem(s, static_cast<unsigned long>(line), 0, false) : nullptr;
}

LargeLineItem* CTextResultWrapperNew::GetLineDataNew(unsigned char s, int n, int real, int flush,
                                                     unsigned char* rowType, unsigned* lineOut,
                                                     int* hint, int useCache, int* isLast)
{
    const long line = LineOfRow(s, n, real, rowType, hint, useCache);
    if (line < 0)
        return nullptr;
    if (lineOut)
        *lineOut = static_cast<unsigned>(line);
    // Only ever set to 1 here, so the caller has to clear it before the call.
    if (isLast && static_cast<unsigned>(line) == PaneOf(s).real)
        *isLast = 1;
    return line == 0 ? nullptr : GetLineDataUsingIndex(s, static_cast<unsigned long>(line), flush);
}

// Steps on from the caller's pos and count and loads the next block when the window is used up.
// Null means either the end of the lines or a block that could not be loaded.
LargeLineItem* CTextResultWrapperNew::GetNextItemNew(unsigned char s, LineTableItem*, unsigned& pos,
                                                     unsigned& count, int flush)
{
    if (s >= kSlots || (HasTables(s) && count > PaneOf(s).rows))
        return nullptr;
    ++count;
    if (++pos >= kBlock) {
        pos = 0;
        if (flush)
            FlushWindowBlock(s, 0, 0, 0);
        // A flush has already moved the block number on, so flag 4 loads that block as it stands.
        // Without a flush, flag 1 does the step; using it in both cases would skip a block.
        if (!GetWindowBlock(s, flush ? 4 : 1))
            return nullptr;
    }
    return LoadedItem(s, pos);
}

LargeLineItem* CTextResultWrapperNew::GetLineTableNew(unsigned char s, int flags)
{
    return GetWindowBlock(s, flags) ? LoadedItem(s, 0) : nullptr;
}

LargeLineItem* CTextResultWrapperNew::LoadedItem(unsigned char s, unsigned t)
{
    LargeLineItem& item = m_slots[s].window[t];
    if (!(item.flags & zdxLineFlags::kWindowBlock))
        return nullptr;
    AttachText(s, t);
    return &item;
}

// The buffer needs len + 1 bytes, as a zero is written after the text. With edited set, offset is
// a line number in the pane's edited list and not a byte position.
int CTextResultWrapperNew::GetLineFromFile(int pane, char* buf, unsigned long long offset,
                                           unsigned long len, int edited)
{
    if (Busy() || pane < 0 || pane >= kPanes || !buf)
        return 0;
    if (edited) {
        LargeLineItem entry;
        if (GetEditedItemFromList(pane, &entry, static_cast<unsigned>(offset)) &&
            entry.length == len && entry.text)
            std::memcpy(buf, entry.text, len + 1);
        else
            std::memset(buf, 0, len + 1);
        return 1;
    }
    const LargeWorkFile& file = m_panes[pane].converted;
    if (!file.IsOpen())
        return 0;
    bool failed = false;
    const std::size_t read = file.ReadSome(offset, buf, len, failed);
    buf[read] = 0;
    // Only a complete read of at least one byte counts as success, so callers treat empty lines
    // separately. After a short read the buffer holds the part that was read, ended by a zero.
    return len > 0 && read == len && !failed ? 1 : 0;
}

long long CTextResultWrapperNew::ReadConvertedText(int pane, std::uint64_t offset, char* buf,
                                                   std::size_t len) const
{
    if (Busy() || pane < 0 || pane >= kPanes || !buf || !m_panes[pane].converted.IsOpen())
        return -1;
    bool failed = false;
    const std::size_t read = m_panes[pane].converted.ReadSome(offset, buf, len, failed);
    // Unlike GetLineFromFile, this accepts a short read and returns its size, so the end of the
    // file shows as a smaller count. No zero is added after the bytes.
    return failed ? -1 : static_cast<long long>(read);
}

// Per-line accessors and counts --------------------------------------------------------

std::uint64_t CTextResultWrapperNew::GetLength(unsigned char s, int n, int real)
{
    const LargeLineItem* item = n > 0 ? ItemOfRow(s, n, real, nullptr, 0) : nullptr;
    return item ? item->length : 0;
}

std::int64_t CTextResultWrapperNew::GetTabCount(unsigned char s, int n, int real)
{
    // Counting needs the text, so this takes the path that attaches it. The -1 keeps a line that
    // was not found apart from one with no tabs.
    const LargeLineItem* item =
        n > 0 ? GetLineDataNew(s, n, real, 0, nullptr, nullptr, nullptr, 0, nullptr) : nullptr;
    return item ? static_cast<std::int64_t>(CountTabs(item->text, item->length)) : -1;
}

std::uint64_t CTextResultWrapperNew::GetResultNumber(unsigned char s, int n, int real)
{
    const long line = LineOfRow(s, n, real, nullptr, nullptr, 0);
    const LargeLineItem* item =
        line > 0 ? WindowItem(s, static_cast<unsigned long>(line), 0, false) : nullptr;
    if (!item || item->result == 0)
        return 0;
    // Stored numbers are left as they are, and later shifts are added on reading: a stored 40 with
    // a shift of 3 gives 43. A stored 0 means no number and must stay 0, which is why it is
    // returned before the shift.
    return static_cast<std::uint64_t>(item->result + m_slots[s].resultShifts.At(line));
}

char CTextResultWrapperNew::GetSymb(unsigned char s, int n, int real)
{
    const LargeLineItem* item = ItemOfRow(s, n, real, nullptr, 0);
    return item ? item->symbol : 0;
}

unsigned char CTextResultWrapperNew::GetDiff(unsigned char s, int n, int real, int useCache)
{
    // The value 127 remains if the row cannot be looked up at all. A row without a line gives its
    // row type, and a loaded line gives the type in its item.
    unsigned char type = 127;
    const LargeLineItem* item = ItemOfRow(s, n, real, &type, useCache);
    return item ? item->type : type;
}

zdxTrailingRow CTextResultWrapperNew::TrailingRow(unsigned char s)
{
    if (Busy() || s >= kSlots || !HasTables(s))
        return zdxTrailingRow::kNoRows;
    const Slot& slot = m_slots[s];
    const unsigned row = PaneOf(s).rows;
    if (row == 0 || row >= slot.rows.Size())
        return zdxTrailingRow::kNoRows;
    const unsigned char type = slot.rows.Type(row);
    if ((type & 0x07) != 0)
        return zdxTrailingRow::kOther;
    if (WithoutLine(type))
        return zdxTrailingRow::kNoLine;
    // An edited line's item is in the edited list; the swap record of any other is
    // the line as decoded.
    const stNewVirtToRealMapNew entry = slot.rows.Entry(row);
    std::vector<unsigned char> record;
    // Only a row that shows the pane's last line can be the empty line after the end. The record
    // is read directly from the swap file, so the window and its unflushed changes stay as they
    // are.
    if (FromEditedList(type) || entry.line != PaneOf(s).real ||
        !ReadRecords(s, entry.record, 1, record))
        return zdxTrailingRow::kOther;
    LargeLineItem item;
    zdxSwapRecord::Unpack(record.data(), item);
    return item.length == 0 ? zdxTrailingRow::kEmptyLineAfterEnd : zdxTrailingRow::kOther;
}

unsigned CTextResultWrapperNew::GetAllCount(unsigned char s) const
{
    return Busy() || s >= kSlots ? 0 : PaneOf(s).rows;
}

unsigned CTextResultWrapperNew::GetRealCount(unsigned char s) const
{
    return Busy() || s >= kSlots ? 0 : PaneOf(s).real;
}

unsigned char CTextResultWrapperNew::LineEndKinds(unsigned char s) const
{
    // Does not ask Busy, so it also answers while the tables are in work, unlike the counts next
    // to it.
    return s >= kSlots ? 0 : PaneOf(s).lineEndKinds;
}

unsigned CTextResultWrapperNew::GetDiffCount(unsigned char s) const
{
    return Busy() || s >= kSlots ? 0 : m_slots[s].diffRows;
}

unsigned CTextResultWrapperNew::GetDiffAndFakeCount(unsigned char s) const
{
    return Busy() || s >= kSlots ? 0 : m_slots[s].diffRows + m_slots[s].fakeRows;
}

unsigned CTextResultWrapperNew::GetMatchCount(unsigned char s) const
{
    return Busy() || s >= kSlots ? 0 : m_slots[s].matchRows;
}

std::uint64_t CTextResultWrapperNew::GetTotalLength(unsigned char s) const
{
    return Busy() || s >= kSlots ? 0 : PaneOf(s).totalLength;
}

std::uint64_t CTextResultWrapperNew::GetMaxLineLength(unsigned char s, int chars) const
{
    if (Busy() || s >= kSlots)
        return 0;
    return chars ? PaneOf(s).maxChars : PaneOf(s).maxBytes;
}

// Maps ---------------------------------------------------------------------------------

unsigned CTextResultWrapperNew::GetVirtLineNumByDiffAndFakeNum(unsigned char s, int k) const
{
    if (k < 0 || Busy() || s >= kSlots)
        return 0;
    const Slot& slot = m_slots[s];
    // Numbers past the end are brought down to the last one: with 5 differing and 2 fake rows,
    // asking for 9 looks up number 7.
    return static_cast<unsigned>(
        slot.differing.RowOf(std::min<unsigned>(k, slot.diffRows + slot.fakeRows)));
}

unsigned CTextResultWrapperNew::GetVirtLineNumByMatchNum(unsigned char s, int k) const
{
    if (k < 0 || Busy() || s >= kSlots)
        return 0;
    const Slot& slot = m_slots[s];
    return static_cast<unsigned>(
        slot.matching.RowOf(std::min<unsigned>(k, slot.matchRows + slot.matchFakeRows)));
}

unsigned CTextResultWrapperNew::GetDiffAndFakeNumByVirtLineNum(unsigned char s, int row) const
{
    if (row < 0 || Busy() || s >= kSlots)
        return 0;
    // One more than the row's number among the differing rows, 0 for other rows.
    const std::int32_t n = m_slots[s].differing.NumberOf(std::min<unsigned>(row, PaneOf(s).rows));
    // Number 3 gives 4, so the result is either 0 or at least 2; a caller must not take it for the
    // plain number.
    return n > 0 ? static_cast<unsigned>(n) + 1 : 0;
}

unsigned CTextResultWrapperNew::GetMatchNumByVirtLineNum(unsigned char s, int row) const
{
    if (row < 0 || Busy() || s >= kSlots)
        return 0;
    const std::int32_t n = m_slots[s].matching.NumberOf(std::min<unsigned>(row, PaneOf(s).rows));
    return n > 0 ? static_cast<unsigned>(n) + 1 : 0;
}

// Gives the differing rows as pairs of first and last row, both included and in rising order.
// After edits the row types are scanned, as the map still describes the rows as they were laid
// out.
void CTextResultWrapperNew::GetDifferingRows(
    unsigned char s, std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
{
    out.clear();
    if (s >= kSlots)
        return;
    const std::size_t rows =
        std::min<std::size_t>(m_slots[s].rows.Size(), std::size_t(PaneOf(s).rows) + 1);
    if (m_slots[s].editTo == 0) {
        // Rows as laid out: their differing runs are the map's.
        m_slots[s].differing.Spans(out);
        // Runs are cut to the rows that exist, counting row 0. With 11 rows, the runs 3-5 and 9-14
        // become 3-5 and 9-10; with 8 rows the second run is dropped.
        while (!out.empty() && std::size_t(out.back().first) >= rows)
            out.pop_back();
        if (!out.empty())
            out.back().second = std::min(out.back().second, std::int32_t(rows) - 1);
        return;
    }
    for (std::size_t row = 1; row < rows; ++row) {
        // The low three bits hold the kind, and 1 to 4 count as differing. Rows 3, 4, 5 and 9 of
        // such kinds come out as 3-5 and 9-9.
        const unsigned kind = m_slots[s].rows.Type(row) & 0x07;
        if (kind < 1 || kind > 4)
            continue;
        const auto r = static_cast<std::int32_t>(row);
        if (!out.empty() && out.back().second == r - 1)
            out.back().second = r;
        else
            out.emplace_back(r, r);
    }
}

// Finds a single run without building the whole list, cut to the existing rows in the same way. On
// false, first and last may already have been written, so they are to be used only after true.
bool CTextResultWrapperNew::DifferingRunFrom(unsigned char s, std::int32_t r, std::int32_t& first,
                                             std::int32_t& last) const
{
    if (!KeepsDifferingRuns(s))
        return false;
    const auto rows = std::int32_t(
        std::min<std::size_t>(m_slots[s].rows.Size(), std::size_t(PaneOf(s).rows) + 1));
    if (!m_slots[s].differing.RunFrom(r, first, last) || first >= rows)
        return false;
    last = std::min(last, rows - 1);
    return true;
}
