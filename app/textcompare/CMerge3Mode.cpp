/*
 * Turns selected row ranges into line replacements in one slot of a file pair and takes them back
 * on undo. SetViewMode and the direction must be set first; then AddSourceLines fills m_ops,
 * ConvertToReal rewrites them in place from display rows to real-line bounds, and MergeFiles
 * applies them. MergeFiles_LineMode applies m_ops by its own reading of the ranges, and
 * MergeAcceptAll copies a whole slot without them. The work is done on the in-memory store or,
 * when that is not ready, on the large one, and the owner gets a record of segments from which
 * MakeUndoRedo restores the old lines.
 */
#include "textcompare/CMerge3Mode.h"

#include "services/PromptService.h"
#include "services/zdxResult.h"
#include "textcompare/LargeMergeWriter.h"
#include "textcompare/MergeBackups.h"
#include "textcompare/MergeDestination.h"
#include "textcompare/MergeTableWriter.h"
#include "textcompare/zdxMergeOwner.h"
#include "textcompare/zdxMergeRows.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextResultWrapperNew.h"

#include <wx/intl.h>

#include <algorithm>
#include <memory>

namespace {

// The in-memory tables' line index and count follow a change of slot s (and of the
// slot of the same pane in 3-way) at the places of the segments.
void FollowLines(CText3ModeResultWrapper* store, int s,
                 const std::vector<CText3ModeResultWrapper::LinesChange>& places)
{
    if (!store)
        return;
    // A change that goes on where the one before it ended is one change with it.
    std::vector<CText3ModeResultWrapper::LinesChange> changes;
    for (const CText3ModeResultWrapper::LinesChange& place : places) {
        if (!changes.empty() && changes.back().lower + changes.back().removed == place.lower) {
            changes.back().removed += place.removed;
            changes.back().inserted += place.inserted;
        } else {
            changes.push_back(place);
        }
    }
    store->FollowLinesChange(s, changes);
    if (store->IsThreeWay() && (s == 1 || s == 2))
        store->FollowLinesChange(s == 1 ? 2 : 1, changes);
}

std::vector<CText3ModeResultWrapper::LinesChange>
ChangesOf(const std::vector<stUndoRedoSegment>& segments)
{
    std::vector<CText3ModeResultWrapper::LinesChange> changes;
    for (const stUndoRedoSegment& segment : segments)
        changes.push_back({segment.lower, segment.removed.size(), segment.inserted});
    return changes;
}

} // namespace

CMerge3Mode::CMerge3Mode(zdxMergeOwner* owner) : m_owner(owner) {}

void CMerge3Mode::SetViewMode(int mode)
{
    m_nViewMode = mode;
    if (mode == 1) {
        m_nLeftSlot = 0;
        m_nRightSlot = 1;
    } else if (mode == 2) {
        m_nLeftSlot = 2;
        m_nRightSlot = 3;
    }
}

void CMerge3Mode::AddSourceLines(unsigned char kind, int rightFirst, int rightLast, int leftFirst,
                                 int leftLast, int row, int typed, const std::string& text,
                                 unsigned, int)
{
    // The ranges are display rows with both ends included until ConvertToReal runs; the last two
    // arguments are not used.
    MergeOperation op;
    op.kind = kind;
    op.rightFirst = rightFirst;
    op.rightLast = rightLast;
    op.leftFirst = leftFirst;
    op.leftLast = leftLast;
    op.row = row;
    op.typed = typed;
    op.text = text;
    m_ops.push_back(std::move(op));
}

void CMerge3Mode::sort()
{
    std::stable_sort(m_ops.begin(), m_ops.end(),
                     [](const MergeOperation& a, const MergeOperation& b) {
                         return a.rightFirst < b.rightFirst;
                     });
}

bool CMerge3Mode::is_there(int line, int side) const
{
    return std::any_of(m_ops.begin(), m_ops.end(), [&](const MergeOperation& op) {
        return side ? op.rightFirst <= line && line <= op.rightLast
                    : op.leftFirst <= line && line <= op.leftLast;
    });
}

void CMerge3Mode::SetLeftToRight(int value)
{
    if (PairIndex() >= 0)
        m_LeftToRight[PairIndex()] = value;
}

int CMerge3Mode::GetLeftToRight() const
{
    return PairIndex() >= 0 ? m_LeftToRight[PairIndex()] : 0;
}

void CMerge3Mode::SetToOrigin(int value)
{
    if (PairIndex() >= 0)
        m_ToOrigin[PairIndex()] = value;
}

int CMerge3Mode::GetToOrigin() const
{
    return PairIndex() >= 0 ? m_ToOrigin[PairIndex()] : 0;
}

int CMerge3Mode::ErrorMsg(const wxString& text)
{
    return ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkError);
}

void CMerge3Mode::ConvertSide(const zdxMergeRows& rows, int slot, int& first, int& last) const
{
    const int count = rows.GetAllCount(slot);
    while (first < count && rows.GetDiff(slot, first) >= 2)
        ++first;
    while (last > 1 && rows.GetDiff(slot, last) > 1)
        --last;
    first = rows.GetRealLineNum(slot, first);
    last = rows.GetRealLineNum(slot, last);
    // A block at the end of the side stands one past its last line, which is the last
    // line before the block; the row counts also hold the other file's empty last
    // line when this side lacks a final line end.
    if (last != 0 && first == 0)
        first = last + 1;
}

bool CMerge3Mode::RelationLinesAdjust(const zdxMergeRows& rows, MergeOperation& op) const
{
    return RelationLinesAdjustSide(rows, false, op.leftFirst, op.leftLast) &&
           RelationLinesAdjustSide(rows, true, op.rightFirst, op.rightLast);
}

// Turns a single line whose type is outside 1 to 4 into an empty place after it: 7-7 becomes 8-7,
// the crossed form ConvertSide also gives. Only first is changed. False means that no block was
// found for the line, and ConvertToReal then gives up.
bool CMerge3Mode::RelationLinesAdjustSide(const zdxMergeRows& rows, bool rightSide, int& first,
                                          int last) const
{
    // A block before a side's first line stands after its line 0, which no block holds.
    if (first == 0 && last == 0) {
        first = 1;
        return true;
    }
    int offset1 = 0;
    int offset2 = 0;
    if (!rows.GetBlockByLine(m_nViewMode, first, rightSide, offset1, offset2))
        return false;
    const int kind = rows.GetDiff(rightSide ? m_nRightSlot : m_nLeftSlot,
                                  (rightSide ? offset2 : offset1) + first);
    if ((kind < 1 || kind > 4) && first == last)
        ++first;
    return true;
}

void CMerge3Mode::ApplyDirection(MergeOperation& op) const
{
    const bool leftToRight = GetLeftToRight() != 0;
    int& srcFirst = leftToRight ? op.leftFirst : op.rightFirst;
    int& srcLast = leftToRight ? op.leftLast : op.rightLast;
    int& lower = leftToRight ? op.rightFirst : op.leftFirst;
    int& upper = leftToRight ? op.rightLast : op.leftLast;
    // A crossed source has no lines. srcFirst 0 marks that, while srcLast keeps the line before
    // the block, which ParseListAndWriteToTemp needs as the block's place.
    if (srcFirst > srcLast)
        srcFirst = 0;
    const int first = lower;
    const int last = upper;
    lower = first - 1;
    upper = last + 1;
    if (op.kind == MergeOperation::kDelete) {
        upper = first + 1;
        srcFirst = 0;
        srcLast = 1;
    } else if (op.kind == MergeOperation::kAfter) {
        lower = last;
    } else if (op.kind == MergeOperation::kBefore) {
        upper = first;
    }
}

// Works on m_ops in place, so it may run only once for a set of operations: a second run would
// take real lines for rows. A 0 from the middle of the loop leaves the operations before that one
// already converted.
int CMerge3Mode::ConvertToReal(int, const zdxMergeRows& rows)
{
    if (!m_owner || !m_owner->HasSession())
        return 0;
    for (MergeOperation& op : m_ops) {
        // A deletion's rows are mapped as they are, without the trimming; a row with no real line
        // gives 0 and so a lower bound of -1, which ParseListAndWriteToTemp skips.
        if (op.kind == MergeOperation::kDelete) {
            op.leftFirst = rows.GetRealLineNum(m_nLeftSlot, op.leftFirst);
            op.leftLast = rows.GetRealLineNum(m_nLeftSlot, op.leftLast);
            op.rightFirst = rows.GetRealLineNum(m_nRightSlot, op.rightFirst);
            op.rightLast = rows.GetRealLineNum(m_nRightSlot, op.rightLast);
        } else {
            ConvertSide(rows, m_nLeftSlot, op.leftFirst, op.leftLast);
            ConvertSide(rows, m_nRightSlot, op.rightFirst, op.rightLast);
        }
        if (rows.IsRelationLinesMode() && !op.typed && !RelationLinesAdjust(rows, op))
            return 0;
        ApplyDirection(op);
    }
    return 1;
}

CText3ModeResultWrapper* CMerge3Mode::ReadyStore() const
{
    // Null without an owner or a session. Callers ask for this store first and for the large one
    // only when it is null, so one merge never writes to both.
    CText3ModeResultWrapper* store = m_owner ? m_owner->GetReadyLineStore() : nullptr;
    return store && m_owner->HasSession() ? store : nullptr;
}

CTextResultWrapperNew* CMerge3Mode::ReadyLargeStore() const
{
    CTextResultWrapperNew* store = m_owner ? m_owner->GetReadyLargeStore() : nullptr;
    return store && m_owner->HasSession() ? store : nullptr;
}

std::pair<unsigned char, unsigned char> CMerge3Mode::MergeSlots(bool leftToRight) const
{
    if (leftToRight)
        return {m_nLeftSlot, m_nRightSlot};
    return {m_nRightSlot, m_nLeftSlot};
}

int CMerge3Mode::MergeFiles(unsigned char kind)
{
    if (m_ops.empty())
        return 1;
    return ParseListAndWriteToTemp(kind);
}

int CMerge3Mode::ParseListAndWriteToTemp(unsigned char)
{
    CText3ModeResultWrapper* store = ReadyStore();
    CTextResultWrapperNew* large = store ? nullptr : ReadyLargeStore();
    if (!store && !large)
        return 0;
    const bool leftToRight = GetLeftToRight() != 0;
    const auto [src, dst] = MergeSlots(leftToRight);
    MergeDestination writer(store, large, src, dst);
    // Typed text only ever comes as a single operation.
    const bool typed = m_ops.front().typed != 0;
    // typedLine points into this string, so the string has to outlive the last AddTyped and
    // Replace.
    const std::string typedText = m_ops.front().text;
    LineTableItem typedLine;
    typedLine.text = const_cast<char*>(typedText.c_str());
    typedLine.length = typedText.size();

    // In destination order, whatever order the rows were selected in.
    std::vector<MergeOperation> ops = m_ops;
    // Rising order matters beyond the merge: WriteFromUndoRedoToTemp finds each segment by adding
    // up the growth of the segments before it.
    std::stable_sort(ops.begin(), ops.end(),
                     [leftToRight](const MergeOperation& a, const MergeOperation& b) {
                         return (leftToRight ? a.rightFirst : a.leftFirst) <
                                (leftToRight ? b.rightFirst : b.leftFirst);
                     });
    stUndoRedoData record;
    // The kind tells the caller of MakeUndoRedo what was undone: 1 for ranges, 2 for line mode, 0
    // for a whole slot.
    record.kind = 1;
    record.slot = dst;
    for (const MergeOperation& op : ops) {
        const int first = leftToRight ? op.leftFirst : op.rightFirst;
        const int last = first == 0 ? 0 : leftToRight ? op.leftLast : op.rightLast;
        const int lower = leftToRight ? op.rightFirst : op.leftFirst;
        const int upper = leftToRight ? op.rightLast : op.leftLast;
        // The test for a negative lower comes before the casts, which would make a huge line
        // number of it. A skip happens before AddSource, so no source lines are left over for the
        // next operation.
        if (lower < 0 || upper <= lower ||
            writer.PassesOver(static_cast<std::uint64_t>(lower), static_cast<std::uint64_t>(upper)))
            continue;
        if (!typed)
            writer.AddSource(first, last);
        else if (!typedText.empty())
            writer.AddTyped(typedLine);
        stUndoRedoSegment segment;
        const std::uint64_t n = writer.Replace(static_cast<std::uint64_t>(lower),
                                               static_cast<std::uint64_t>(upper), segment);
        record.row = op.row;
        const bool changed = segment.inserted > 0 || !segment.removed.empty();
        if (!typed && op.kind != MergeOperation::kDelete && changed) {
            // The destination's range as it stood: the merged-block list grows it to the
            // source's size and moves the blocks below by the difference. A source
            // without lines stands after its line before the block.
            const int sourceLast = leftToRight ? op.leftLast : op.rightLast;
            const std::int64_t srcLower = first > 0 ? first - 1 : sourceLast;
            const std::int64_t srcUpper = first > 0 ? last + 1 : sourceLast + 1;
            // With lower 4, three lines removed and five inserted (n is 5), grown is 2 and
            // dstUpper is 4 + 5 + 1 - 2 = 8, the upper bound before the change.
            const std::int64_t grown = static_cast<std::int64_t>(segment.inserted) -
                                       static_cast<std::int64_t>(segment.removed.size());
            const std::int64_t dstUpper = lower + static_cast<std::int64_t>(n) + 1 - grown;
            if (leftToRight)
                m_owner->SetMergedBlock(m_nViewMode, srcLower, lower, srcUpper, dstUpper, 1, 0, 0);
            else
                m_owner->SetMergedBlock(m_nViewMode, lower, srcLower, dstUpper, srcUpper, 0, 0, 0);
        }
        if (changed)
            record.segments.push_back(std::move(segment));
    }
    FollowLines(store, dst, ChangesOf(record.segments));
    m_owner->SetUndoRedo(record);
    return 1;
}

int CMerge3Mode::MergeFiles_LineMode()
{
    if (m_ops.empty())
        return 1;
    if (ParseListAndWriteToTemp_LineMode())
        return 1;
    ErrorMsg(_("Cannot write data to temporary file"));
    return 0;
}

// Reads the operations differently from ParseListAndWriteToTemp: the left fields are the
// destination and the right fields the source in either direction, and both hold first and last
// lines, not outer bounds. Operations on one destination range are joined into one replacement, so
// several source lines can take the place of one.
int CMerge3Mode::ParseListAndWriteToTemp_LineMode()
{
    CText3ModeResultWrapper* store = ReadyStore();
    CTextResultWrapperNew* large = store ? nullptr : ReadyLargeStore();
    if (!store && !large)
        return 0;
    const bool leftToRight = GetLeftToRight() != 0;
    const auto [src, dst] = MergeSlots(leftToRight);
    // The destination ranges in table order (operations of one range keep their order).
    std::vector<MergeOperation> ops = m_ops;
    std::stable_sort(ops.begin(), ops.end(), [](const MergeOperation& a, const MergeOperation& b) {
        return a.leftFirst < b.leftFirst;
    });
    MergeDestination writer(store, large, src, dst);
    stUndoRedoData record;
    record.kind = 2;
    record.slot = dst;
    int previousFirst = -1;
    std::int64_t shift = 0;
    bool failed = false;
    for (const MergeOperation& op : ops) {
        if (op.leftFirst <= previousFirst)
            continue;
        previousFirst = op.leftFirst;
        for (const MergeOperation& same : ops) {
            if (same.leftFirst == op.leftFirst && same.leftLast == op.leftLast)
                writer.AddSource(same.rightFirst, same.rightLast);
        }
        // Range 5-5 is replaced with bounds 4 and 6; kBefore gives 4 and 5, and kAfter gives 5 and
        // 5, which the later test widens to 5 and 6.
        int lower = op.leftFirst - 1;
        int upper = op.leftLast + 1;
        if (op.kind == MergeOperation::kAfter) {
            lower = op.leftFirst;
            upper = op.leftLast;
        } else if (op.kind == MergeOperation::kBefore) {
            upper = op.leftLast;
        }
        if (!writer.HasLines() || lower < 0) {
            failed = true;
            break;
        }
        if (upper < lower + 1)
            upper = lower + 1;
        if (writer.PassesOver(static_cast<std::uint64_t>(lower),
                              static_cast<std::uint64_t>(upper))) {
            // The sources were gathered before this test, so they must go or they would be written
            // into the next range.
            writer.DropLines();
            continue;
        }
        stUndoRedoSegment segment;
        const std::uint64_t n = writer.Replace(static_cast<std::uint64_t>(lower),
                                               static_cast<std::uint64_t>(upper), segment);
        if (n < 1) {
            failed = true;
            break;
        }
        const std::int64_t grown = static_cast<std::int64_t>(segment.inserted) -
                                   static_cast<std::int64_t>(segment.removed.size());
        record.row = op.row;
        record.segments.push_back(std::move(segment));
        const std::int64_t anchor =
            op.kind == MergeOperation::kAfter ? op.leftFirst : std::max(0, op.leftFirst - 1);
        const std::int64_t at = anchor + shift;
        const std::int64_t srcLower = op.rightFirst - 1;
        const std::int64_t srcUpper = op.rightFirst + static_cast<std::int64_t>(n);
        // The destination's range as it stood, which the merged-block list grows.
        const std::int64_t dstUpper = at + static_cast<std::int64_t>(n) + 1 - grown;
        if (leftToRight)
            m_owner->SetMergedBlock(m_nViewMode, srcLower, at, srcUpper, dstUpper, 1, 0, 0);
        else
            m_owner->SetMergedBlock(m_nViewMode, at, srcLower, dstUpper, srcUpper, 0, 0, 0);
        shift += grown;
    }
    FollowLines(store, dst, ChangesOf(record.segments));
    // What was changed before a failure stays, and can be undone.
    if (!record.segments.empty())
        m_owner->SetUndoRedo(record);
    return failed ? 0 : 1;
}

void CMerge3Mode::GetMSaveOnAcceptAll(unsigned char)
{
    zdxResult* result = m_owner->GetPairResult(m_nViewMode);
    if (!result)
        return;
    const bool leftToRight = GetLeftToRight() != 0;
    for (change_info* block = result->GetList(0); block; block = block->m_next) {
        bool sideA = false;
        if (block->IsIgnored())
            continue;
        if (leftToRight)
            sideA = block->m_kind == 'c' || block->m_kind == 'd';
        else if (block->m_kind == 'd')
            continue;
        const std::int64_t first = sideA ? block->m_first0 : block->m_first1;
        const std::int64_t last = sideA ? block->m_last0 : block->m_last1;
        m_owner->SetMergedBlock(m_nViewMode, first - 1, first - 1, last + 1, last + 1,
                                leftToRight ? 1 : 0, 0, 1);
    }
}

bool CMerge3Mode::MergeAcceptAll(unsigned char src, unsigned char dst, const wxString&,
                                 const wxString&)
{
    CText3ModeResultWrapper* store = ReadyStore();
    CTextResultWrapperNew* large = store ? nullptr : ReadyLargeStore();
    // ReadyStore and ReadyLargeStore both give null without an owner, so m_owner can be used from
    // here on; the slot limit keeps k_paneOfSlot within its four entries.
    if ((!store && !large) || src > 3 || dst > 3)
        return false;
    GetMSaveOnAcceptAll(src);
    static const int k_paneOfSlot[4] = {1, 2, 2, 3};
    const wxString path = m_owner->GetPanePath(k_paneOfSlot[dst]).Left(782);
    if (!m_owner->GetMergeBackups().Create(path)) {
        const wxString text = wxString(wxS("ERROR MESSAGE")) + wxS(" : ") + path + wxS("  -> ") +
                              MergeBackups::BackupPath(path);
        ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre, kToolkitCaption);
        return false;
    }
    const bool threeWay = m_owner->GetCompareMode() == 4;
    // The record keeps the pair's own slot of the middle file, so the merge counts and
    // is undone in the pair it was made in; the copy goes to slot 1, which owns the texts.
    stUndoRedoData record;
    record.kind = 0;
    record.slot = dst;
    if (threeWay && dst == 2)
        dst = 1;
    record.row = 1;
    stUndoRedoSegment segment;
    // The old lines are read before CloneData overwrites them; they are the part of the record
    // that undo puts back.
    if (large) {
        // Slots 1 and 2 share one pane: the copy into it serves both.
        segment.removed = LargeMergeWriter::ReadLines(*large, dst, 1, large->GetRealCount(dst));
        zdxList<std::string> unused;
        // A copy that could not be written leaves the pane as it was: no merge is done.
        if (!large->CloneData(src, dst, 0, unused)) {
            ErrorMsg(_("Cannot write data to temporary file"));
            return false;
        }
        segment.inserted = large->GetRealCount(dst);
        if (segment.inserted > 0 || !segment.removed.empty())
            record.segments.push_back(std::move(segment));
        m_owner->SetUndoRedo(record);
        return true;
    }
    const LineTableItem* head = store->GetLineTable(dst);
    for (const LineTableItem* line = head ? head->next : nullptr; line; line = line->next) {
        stRemovedLine saved;
        if (line->text)
            saved.text.assign(line->text, line->length);
        saved.length = line->length;
        saved.flags = line->flags;
        segment.removed.push_back(std::move(saved));
    }
    std::vector<std::string> unused;
    store->CloneData(src, dst, true, unused);
    // In 3-way, slot 2 holds the same file as slot 1, so it is refreshed from it, and only after
    // slot 1 has its new lines.
    if (threeWay && dst == 1)
        store->CloneData(1, 2, false, unused);
    segment.inserted = store->GetRealCount(dst);
    if (segment.inserted > 0 || !segment.removed.empty())
        record.segments.push_back(std::move(segment));
    m_owner->SetUndoRedo(record);
    return true;
}

int CMerge3Mode::MakeUndoRedo(int* row, unsigned char& slot, unsigned char& kind, const wxString&,
                              const wxString&)
{
    if (ExtractUndoRedoAndWrite(row, slot, kind))
        return 1;
    ErrorMsg(wxS("IDS_ERR3"));
    return 0;
}

int CMerge3Mode::ExtractUndoRedoAndWrite(int* row, unsigned char& slot, unsigned char& kind)
{
    if (!m_owner || !m_owner->HasSession())
        return 0;
    const stUndoRedoData* newest = m_owner->PeekUndoRedo();
    if (!newest)
        return 0;
    // The record is only peeked at until the lines are written back, so a failed undo never
    // reaches GetUndoRedo, and newest is not used after that call.
    if (!WriteFromUndoRedoToTemp(*newest)) {
        ErrorMsg(_("Error while writing to disk"));
        return 0;
    }
    stUndoRedoData record;
    m_owner->GetUndoRedo(record);
    kind = record.kind;
    slot = record.slot;
    if (row)
        *row = record.row;
    return 1;
}

int CMerge3Mode::WriteFromUndoRedoToTemp(const stUndoRedoData& record)
{
    CText3ModeResultWrapper* store = ReadyStore();
    CTextResultWrapperNew* large = store ? nullptr : ReadyLargeStore();
    if ((!store && !large) || record.slot > 3)
        return 0;
    const int s = record.slot;
    // Everything is read and checked first, so that a failure changes nothing.
    std::vector<std::vector<unsigned char>> texts;
    for (const stUndoRedoSegment& segment : record.segments) {
        texts.emplace_back(segment.textEnd - segment.textStart);
        if (!texts.back().empty() &&
            !m_owner->ReadFromUndoRedoFile(segment.textStart, texts.back().size(),
                                           texts.back().data()))
            return 0;
    }
    if (large)
        return UndoLarge(*large, record, texts);
    store->RebuildLineIndex(s);
    std::vector<std::uint64_t> at(record.segments.size());
    std::int64_t shift = 0;
    for (std::size_t i = 0; i < record.segments.size(); ++i) {
        const stUndoRedoSegment& segment = record.segments[i];
        // A segment's lower is a line number from before the merge. If the first segment turned
        // three lines into five, a second with lower 10 is found at 12. A negative shift works
        // too, since the cast wraps and the sum comes back: 10 and -3 give 7.
        at[i] = segment.lower + static_cast<std::uint64_t>(shift);
        if (!store->GetLineItem(s, static_cast<unsigned>(at[i])))
            return 0;
        shift += static_cast<std::int64_t>(segment.inserted) -
                 static_cast<std::int64_t>(segment.removed.size());
    }
    // Newest place first: the places above keep their line numbers.
    for (std::size_t i = record.segments.size(); i-- > 0;) {
        const stUndoRedoSegment& segment = record.segments[i];
        LineTableItem* before = store->GetLineItem(s, static_cast<unsigned>(at[i]));
        MergeTableWriter::RemoveAfter(*store, s, before, at[i] + 1, segment.inserted, nullptr);
        // Sized in advance because lines keeps pointers to these items, which a growing vector
        // would leave dangling.
        std::vector<LineTableItem> restored(segment.removed.size());
        std::vector<const LineTableItem*> lines;
        std::uint64_t offset = 0;
        char* bytes = reinterpret_cast<char*>(texts[i].data());
        for (std::size_t k = 0; k < segment.removed.size(); ++k) {
            const stRemovedLine& line = segment.removed[k];
            LineTableItem& item = restored[k];
            // Lengths are cut to the bytes that are left, so the subtraction never goes below
            // zero: lengths 5 and 7 over 10 bytes give 5 and 5.
            item.length = std::min<std::uint64_t>(line.length, texts[i].size() - offset);
            item.text = bytes + offset;
            item.flags = line.flags;
            offset += item.length;
            lines.push_back(&item);
        }
        MergeTableWriter::InsertAfter(*store, s, before, lines);
    }
    // The undo's own change: where each segment's inserted lines stood, its removed ones
    // came back.
    std::vector<CText3ModeResultWrapper::LinesChange> changes;
    // The counts trade places against ChangesOf: a segment with three removed and five inserted is
    // now a change that removes five and brings three.
    for (std::size_t i = 0; i < record.segments.size(); ++i)
        changes.push_back({at[i], record.segments[i].inserted, record.segments[i].removed.size()});
    FollowLines(store, s, changes);
    return 1;
}

// The large store's counterpart of the second half of WriteFromUndoRedoToTemp, which has already
// checked the slot and read the texts, one entry for each segment.
int CMerge3Mode::UndoLarge(CTextResultWrapperNew& store, const stUndoRedoData& record,
                           const std::vector<std::vector<unsigned char>>& texts)
{
    const int s = record.slot;
    std::vector<std::uint64_t> at(record.segments.size());
    std::int64_t shift = 0;
    const std::uint64_t real = store.GetRealCount(static_cast<unsigned char>(s));
    for (std::size_t i = 0; i < record.segments.size(); ++i) {
        const stUndoRedoSegment& segment = record.segments[i];
        at[i] = segment.lower + static_cast<std::uint64_t>(shift);
        // The lines to take out must lie within the slot: place 4 with five inserted needs at
        // least nine lines. The whole record is tested before the first removal.
        if (at[i] + segment.inserted > real)
            return 0;
        shift += static_cast<std::int64_t>(segment.inserted) -
                 static_cast<std::int64_t>(segment.removed.size());
    }
    // Newest place first: the places above keep their line numbers.
    for (std::size_t i = record.segments.size(); i-- > 0;) {
        const stUndoRedoSegment& segment = record.segments[i];
        if (!LargeMergeWriter::RemoveAfter(store, s, at[i], segment.inserted, nullptr))
            return 0;
        std::vector<stRemovedLine> lines;
        std::uint64_t offset = 0;
        for (const stRemovedLine& line : segment.removed) {
            stRemovedLine restored;
            const std::uint64_t length =
                std::min<std::uint64_t>(line.length, texts[i].size() - offset);
            restored.text.assign(reinterpret_cast<const char*>(texts[i].data()) + offset, length);
            restored.length = length;
            restored.flags = line.flags;
            offset += length;
            lines.push_back(std::move(restored));
        }
        // The old lines go in at the place the removal started from, which still holds because
        // only lines after it were taken out.
        if (!LargeMergeWriter::InsertAfter(store, s, at[i], lines))
            return 0;
    }
    return 1;
}
