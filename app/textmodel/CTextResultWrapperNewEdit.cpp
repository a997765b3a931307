// Editing the large-mode store: the edited-line lists, in-place edits, inserted and
// deleted lines, copying a pane, folding the edits into the converted file, and
// saving a pane in its encoding.
#include "textmodel/CTextResultWrapperNew.h"

#include "encoding/TextEncodings.h"
#include "files/SaveFile.h"
#include "services/zdxProgressReporter.h"
#include "textmodel/CTextFile.h"
#include "textmodel/ConversionOutcome.h"
#include "textmodel/LargeSwapRecord.h"
#include "textmodel/LineEndKinds.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/TextLineEncoder.h"
#include "textmodel/detail/LargeRowTypes.h"
#include "textmodel/zdxTextHost.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kTextFlush = 65535;
using zdxLargeRows::CountKind;

int TypeOfEnds(unsigned char ends)
{
    return ends == zdxLineFlags::kLF ? LE_LF : ends == zdxLineFlags::kCR ? LE_CR : LE_CRLF;
}

} // namespace

// A pane's lines written anew: its converted text and, for each slot of the
// target pane, a swap file of records 0 to N in line order.
struct CTextResultWrapperNew::Rewrite
{
    LargeWorkFile converted;
    LargeWorkFile swaps[2];
    std::size_t slotCount = 1;
    std::uint64_t swapLength = 0;
    unsigned lines = 0;
    std::uint64_t maxBytes = 0;
    std::uint64_t maxChars = 0;
    bool stopped = false;
    bool tooLarge = false;
    // A line of the source whose text could not be read back (0: none).
    unsigned unreadLine = 0;
};

// Edited-line lists ---------------------------------------------------------------------

std::vector<LargeLineItem>::iterator CTextResultWrapperNew::EditedAt(int pane, unsigned line)
{
    std::vector<LargeLineItem>& list = m_panes[pane].edited;
    return std::lower_bound(
        list.begin(), list.end(), line,
        [](const LargeLineItem& entry, unsigned key) { return entry.position < key; });
}

int CTextResultWrapperNew::GetEditedItemFromList(int pane, LargeLineItem* out, unsigned line) const
{
    if (!out || pane < 0 || pane >= kPanes)
        return 0;
    const std::vector<LargeLineItem>& list = m_panes[pane].edited;
    const auto at = std::lower_bound(
        list.begin(), list.end(), line,
        [](const LargeLineItem& entry, unsigned key) { return entry.position < key; });
    if (at == list.end() || at->position != line)
        return 0;
    *out = *at;
    out->next = nullptr;
    return 1;
}

void CTextResultWrapperNew::InsertItemToEditedList(int pane, const LargeLineItem* items,
                                                   unsigned count, int replace, bool,
                                                   unsigned char kind, bool afterLastLine,
                                                   int lineEndType)
{
    if (!items || count == 0 || pane < 0 || pane >= kPanes)
        return;
    const auto adjusted = [&](const LargeLineItem& item) {
        LargeLineItem entry = item;
        entry.next = nullptr;
        entry.edited = nullptr;
        entry.text = CopyLineText(item.text, item.text ? item.length : 0);
        if (!item.text)
            entry.length = 0;
        if (lineEndType >= 0 && entry.length > 0) {
            const int own = GetLineEndingType(entry.text, entry.length, IsCROnly(item.flags));
            if (own != lineEndType && (own == LE_NONE || m_pFrame->GetLineEndRewrite() > 0))
                UpdateLineEndings(entry, lineEndType, kind, !afterLastLine);
        }
        m_panes[pane].lineEndKinds |= LineEndKindBit(entry.flags);
        return entry;
    };
    const unsigned first = static_cast<unsigned>(items[0].position);
    auto at = EditedAt(pane, first);
    if (replace && at != m_panes[pane].edited.end() && at->position == first) {
        const LargeLineItem entry = adjusted(items[0]);
        delete[] at->text;
        at->text = entry.text;
        // The length goes with the text: a stale length would cut or overrun it.
        at->length = entry.length;
        at->flags = static_cast<unsigned char>((at->flags & ~zdxLineFlags::kLineEnd) |
                                               (entry.flags & zdxLineFlags::kLineEnd));
        return;
    }
    std::vector<LargeLineItem> made;
    for (unsigned i = 0; i < count; ++i) {
        made.push_back(adjusted(items[i]));
        made.back().flags |= zdxLineFlags::kPartner;
        made.back().position = first + i;
    }
    std::vector<LargeLineItem>& list = m_panes[pane].edited;
    const std::size_t index = static_cast<std::size_t>(at - list.begin());
    for (std::size_t k = index; k < list.size(); ++k)
        list[k].position += count;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), made.begin(), made.end());
}

void CTextResultWrapperNew::PutEditedLine(int pane, const LargeLineItem& entry)
{
    const unsigned line = static_cast<unsigned>(entry.position);
    auto at = EditedAt(pane, line);
    if (at != m_panes[pane].edited.end() && at->position == line) {
        InsertItemToEditedList(pane, &entry, 1, 1, false, 0, false, LE_NONE);
        return;
    }
    // A first edit adds its entry without moving the lines of the others.
    LargeLineItem made = entry;
    made.text = CopyLineText(entry.text, entry.length);
    made.flags |= zdxLineFlags::kPartner;
    made.next = nullptr;
    made.edited = nullptr;
    m_panes[pane].edited.insert(at, made);
}

void CTextResultWrapperNew::UpdateItemInEditedList(int pane, LargeLineItem* item, int copyText)
{
    if (!item || pane < 0 || pane >= kPanes)
        return;
    auto at = EditedAt(pane, static_cast<unsigned>(item->position));
    if (at == m_panes[pane].edited.end() || at->position != item->position)
        return;
    if (copyText && item->text)
        item->text = CopyLineText(item->text, item->length);
    if (at->text != item->text)
        delete[] at->text;
    *at = *item;
    at->next = nullptr;
}

void CTextResultWrapperNew::DeleteItemFromEdited(int pane, unsigned line)
{
    if (pane < 0 || pane >= kPanes)
        return;
    auto at = EditedAt(pane, line);
    if (at == m_panes[pane].edited.end() || at->position != line)
        return;
    delete[] at->text;
    m_panes[pane].edited.erase(at);
}

void CTextResultWrapperNew::UpdateEdited(int pane, unsigned after, int delta)
{
    if (delta == 0 || pane < 0 || pane >= kPanes)
        return;
    for (LargeLineItem& entry : m_panes[pane].edited) {
        const std::int64_t moved = static_cast<std::int64_t>(entry.position) + delta;
        if (entry.position > after && moved >= 0)
            entry.position = static_cast<std::uint64_t>(moved);
    }
}

void CTextResultWrapperNew::ClearEditedList(int pane)
{
    if (pane < 0 || pane >= kPanes)
        return;
    for (LargeLineItem& entry : m_panes[pane].edited)
        delete[] entry.text;
    std::vector<LargeLineItem>().swap(m_panes[pane].edited);
}

// Lines ---------------------------------------------------------------------------------

void CTextResultWrapperNew::E_SetEditedLine(unsigned char s, int n, int real, unsigned char,
                                            const char* text, int len)
{
    if (n <= 0 || len < 0 || Busy() || !HasTables(s))
        return;
    const int p = GetFrameFromNum(s);
    const Slot& slot = m_slots[s];
    unsigned row = static_cast<unsigned>(n);
    if (real)
        row = GetVirtualLineNum(s, p, row, nullptr, nullptr, 0);
    if (row == 0 || row > m_panes[p].rows || row >= slot.rows.Size())
        return;
    const unsigned line = slot.rows.Line(row);
    if (line == 0)
        return;
    LargeLineItem entry;
    entry.flags = zdxLineFlags::kEdited;
    entry.text = const_cast<char*>(text);
    entry.length = text ? static_cast<std::uint64_t>(len) : 0;
    entry.position = line;
    const char* end = text ? text + entry.length : text;
    const auto lfs = std::count(text, end, '\n');
    if (lfs > 0)
        entry.flags |= zdxLineFlags::kLF;
    if (std::count(text, end, '\r') > 0) {
        entry.flags |= zdxLineFlags::kCR;
        if (lfs == 1 && NewLinesEndInCR(m_pFrame->GetPaneEncoding(s)))
            entry.flags &= static_cast<unsigned char>(~zdxLineFlags::kLF);
    }
    // Both middle slots show the pane's line: both rows take the edit.
    for (unsigned char target :
         MirrorInUse(s) ? std::vector<unsigned char>{1, 2} : std::vector<unsigned char>{s}) {
        if (!HasTables(target))
            continue;
        const unsigned at = GetVirtualLineNum(target, p, line, nullptr, nullptr, 0);
        if (at != 0)
            m_slots[target].rows.SetType(at, m_slots[target].rows.Type(at) | kRowEdited);
    }
    PutEditedLine(p, entry);
    for (unsigned char target : SlotsOfPane(p))
        GetWindowBlock(target, 4);
}

int CTextResultWrapperNew::E_IsEditedLine(unsigned char s, int n, int real, char*& text, int* len)
{
    if (n <= 0 || s >= kSlots || Busy())
        return 0;
    const LargeLineItem* item =
        GetLineDataNew(s, n, real, 0, nullptr, nullptr, nullptr, 0, nullptr);
    if (!item || !(item->flags & zdxLineFlags::kEdited))
        return 0;
    text = item->text;
    if (len)
        *len = static_cast<int>(item->length);
    return 1;
}

unsigned char CTextResultWrapperNew::GetLatestLEType(unsigned char s, int line)
{
    if (Busy())
        return 0;
    if (s >= kSlots)
        return zdxLineFlags::kCRLF;
    for (long at = std::min<long>(line, PaneOf(s).real); at >= 1; --at) {
        const LargeLineItem* item = GetLineDataUsingIndex(s, static_cast<unsigned long>(at), 0);
        const unsigned char ends = item ? item->flags & zdxLineFlags::kLineEnd : 0;
        if (ends)
            return ends;
    }
    // No line says how lines end: text here ends them in LF, classic Mac text in CR.
    return NewLinesEndInCR(m_pFrame->GetPaneEncoding(s)) ? zdxLineFlags::kCR : zdxLineFlags::kLF;
}

void CTextResultWrapperNew::InsertRows(unsigned char s, unsigned after, unsigned count)
{
    Slot& slot = m_slots[s];
    const unsigned row =
        after == 0 ? 0 : GetVirtualLineNum(s, GetFrameFromNum(s), after, nullptr, nullptr, 0);
    if (after != 0 && row == 0)
        return;
    const std::size_t at = std::size_t(row) + 1;
    std::vector<stNewVirtToRealMapNew> inserted(count);
    for (unsigned j = 1; j <= count; ++j)
        inserted[j - 1] = {after + j, after + j};
    slot.rows.Replace(at, 0, std::vector<unsigned char>(count, kRowInserted), inserted);
    // The lines below move up by count.
    slot.rows.MoveLines(at + count, count);
    slot.editedKinds[0] += count;
    slot.cacheLine = slot.cacheRow = 0;
    // The hints name rows, which moved: a window loaded by a stale one finds no line.
    slot.loadHint = slot.flushHint = 0;
    m_slots[s].resultShifts.Move(after, count);
    NoteEditedRows(s, row + 1, count);
}

int CTextResultWrapperNew::E_InsertItemToLineTable(unsigned char s, const LineTableItem* items,
                                                   int after, unsigned count, bool)
{
    if (Busy() || s >= kSlots || !items || count == 0 || !HasTables(s) || after < 0)
        return 0;
    const int p = GetFrameFromNum(s);
    Pane& pane = m_panes[p];
    if (static_cast<unsigned>(after) > pane.real)
        return 0;
    // The new lines take the line end of the line they follow (or of the first line).
    const unsigned anchorLine = after > 0 ? static_cast<unsigned>(after) : 1;
    int lineEnd = LE_NONE;
    const LargeLineItem* anchor =
        anchorLine <= pane.real ? GetLineDataUsingIndex(s, anchorLine, 0) : nullptr;
    if (anchor && anchor->text && anchor->length > 0) {
        lineEnd = GetLineEndingType(anchor->text, anchor->length, IsCROnly(anchor->flags));
        if (lineEnd == LE_NONE) {
            lineEnd = TypeOfEnds(GetLatestLEType(s, static_cast<int>(anchorLine)));
            m_pFrame->TypeLineEnd(s, anchorLine, lineEnd);
        }
    }
    std::vector<LargeLineItem> numbered;
    numbered.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        numbered.emplace_back(items[i]);
        numbered.back().position = static_cast<unsigned>(after) + 1 + i;
    }
    InsertItemToEditedList(p, numbered.data(), count, 0, false,
                           StoredLineEndKind(static_cast<unsigned>(m_pFrame->GetPaneEncoding(s))),
                           static_cast<unsigned>(after) >= pane.real, lineEnd);
    for (unsigned char target :
         MirrorInUse(s) ? std::vector<unsigned char>{1, 2} : std::vector<unsigned char>{s}) {
        if (HasTables(target))
            InsertRows(target, static_cast<unsigned>(after), count);
    }
    pane.rows += count;
    pane.real += count;
    for (unsigned char target : SlotsOfPane(p))
        GetWindowBlock(target, 4);
    return 1;
}

unsigned CTextResultWrapperNew::DeleteRows(unsigned char s, unsigned before, unsigned next)
{
    Slot& slot = m_slots[s];
    const unsigned lines = next - before - 1;
    const int p = GetFrameFromNum(s);
    const unsigned start = GetVirtualLineNum(s, p, before + 1, nullptr, nullptr, 0);
    const unsigned last = GetVirtualLineNum(s, p, next - 1, nullptr, nullptr, 0);
    if (start == 0 || last < start || last >= slot.rows.Size())
        return 0;
    // The deleted run: the rows of the deleted lines and the padding rows between
    // them, so that no deleted line survives the shift. The table keeps its length,
    // freed rows at its end.
    const std::size_t run = last - start + 1;
    for (std::size_t r = start; r <= last; ++r)
        CountKind(slot.editedKinds, slot.rows.Type(r), -1);
    slot.rows.Replace(start, run, {}, {});
    slot.rows.Replace(slot.rows.Size(), 0, std::vector<unsigned char>(run, kRowFreed),
                      std::vector<stNewVirtToRealMapNew>(run));
    slot.rows.MoveLines(start, -static_cast<std::int64_t>(lines));
    slot.cacheLine = slot.cacheRow = 0;
    slot.loadHint = slot.flushHint = 0;
    m_slots[s].resultShifts.Move(before, -static_cast<std::int64_t>(lines));
    NoteEditedRows(s, start, -static_cast<std::int64_t>(run));
    return static_cast<unsigned>(run);
}

int CTextResultWrapperNew::E_DeleteItemFromTable(unsigned char s, unsigned before, unsigned next,
                                                 zdxList<std::string>* removed, bool)
{
    if (Busy() || s >= kSlots || !HasTables(s) || next < before + 2)
        return 0;
    const int p = GetFrameFromNum(s);
    Pane& pane = m_panes[p];
    if (next - 1 > pane.real)
        return 0;
    const unsigned lines = next - before - 1;
    for (unsigned line = before + 1; line < next; ++line) {
        const LargeLineItem* item = GetLineDataUsingIndex(s, line, 0);
        if (removed && item)
            removed->AddTail(ItemText(*item));
    }
    unsigned run = 0;
    for (unsigned char target :
         MirrorInUse(s) ? std::vector<unsigned char>{1, 2} : std::vector<unsigned char>{s}) {
        if (HasTables(target)) {
            const unsigned removedRows = DeleteRows(target, before, next);
            if (target == s)
                run = removedRows;
        }
    }
    pane.rows -= std::min(pane.rows, run);
    for (unsigned line = before + 1; line < next; ++line)
        DeleteItemFromEdited(p, line);
    UpdateEdited(p, next - 1, -static_cast<int>(lines));
    pane.real -= lines;
    for (unsigned char target : SlotsOfPane(p))
        GetWindowBlock(target, 4);
    return 1;
}

// Panes ---------------------------------------------------------------------------------

bool CTextResultWrapperNew::WritePaneLines(unsigned char source, int lineEndType,
                                           unsigned char kind, const LineSink& sink, Rewrite& out)
{
    const Pane& pane = PaneOf(source);
    if (!out.converted.Create(m_workFolder))
        return false;
    for (std::size_t k = 0; k < out.slotCount; ++k) {
        if (!out.swaps[k].Create(m_workFolder))
            return false;
    }
    // One record list per slot written: the middle pane's second slot keeps the
    // stamps of its own pair.
    std::vector<unsigned char> records[2];
    const std::vector<unsigned char> own = SlotsOfPane(GetFrameFromNum(source));
    const bool ownStamps =
        out.slotCount == 2 && own.size() == 2 && HasTables(own[0]) && HasTables(own[1]);
    std::string pending;
    std::uint64_t offset = 0;
    std::uint64_t written = 0;
    bool ok = true;
    const auto flushText = [&] {
        ok = ok && out.converted.WriteAt(written, pending.data(), pending.size());
        written += pending.size();
        pending.clear();
    };
    const auto flushRecords = [&] {
        const std::size_t size = ((records[0].size() + kBlock * zdxSwapRecord::kSize - 1) /
                                  (kBlock * zdxSwapRecord::kSize)) *
                                 kBlock * zdxSwapRecord::kSize;
        for (std::size_t k = 0; k < out.slotCount && ok; ++k) {
            std::vector<unsigned char>& list = records[ownStamps ? k : 0];
            list.resize(size);
            ok = out.swaps[k].WriteAt(out.swapLength, list.data(), list.size());
        }
        out.swapLength += size;
        records[0].clear();
        records[1].clear();
    };
    LargeLineItem head;
    head.type = 2;
    for (std::vector<unsigned char>& list : records) {
        list.resize(zdxSwapRecord::kSize);
        zdxSwapRecord::Pack(head, list.data());
    }
    for (unsigned line = 1; line <= pane.real && ok; ++line) {
        const LargeLineItem* item = GetLineDataUsingIndex(source, line, 0);
        // A line whose text could not be read fails the whole rewrite.
        if (!item || (!item->text && item->length > 0)) {
            out.unreadLine = line;
            ok = false;
            break;
        }
        LargeLineItem copy = *item;
        copy.next = nullptr;
        copy.edited = nullptr;
        copy.text = CopyLineText(item->text, item->length);
        if (lineEndType >= 0 && !(lineEndType == LE_CR && IsCROnly(copy.flags)))
            UpdateLineEndings(copy, lineEndType, kind, false);
        const std::string text(copy.text, copy.length);
        delete[] copy.text;
        copy.text = const_cast<char*>(text.c_str());
        if (sink && !sink(copy))
            ok = false;
        if (m_pFrame->StopRequested())
            out.stopped = true;
        copy.flags &=
            static_cast<unsigned char>(~(zdxLineFlags::kPartner | zdxLineFlags::kOwnText |
                                         zdxLineFlags::kEdited | zdxLineFlags::kWindowBlock));
        copy.position = offset;
        unsigned char record[zdxSwapRecord::kSize];
        if (offset + copy.length > zdxSwapRecord::kLimit || !zdxSwapRecord::Pack(copy, record)) {
            out.tooLarge = true;
            ok = false;
            break;
        }
        for (std::size_t k = 0; k < (ownStamps ? 2u : 1u); ++k) {
            const LargeLineItem* mirror =
                ownStamps && own[k] != source ? GetLineDataUsingIndex(own[k], line, 0) : nullptr;
            const LargeLineItem& stamps = mirror ? *mirror : *item;
            copy.type = stamps.type;
            copy.symbol = stamps.symbol;
            copy.result = stamps.result;
            ok = zdxSwapRecord::Pack(copy, record) && ok;
            records[k].insert(records[k].end(), record, record + sizeof record);
        }
        pending += text;
        offset += copy.length;
        if (pending.size() > kTextFlush)
            flushText();
        if (records[0].size() >= kBlock * zdxSwapRecord::kSize)
            flushRecords();
        if (out.stopped)
            ok = false;
        out.lines = line;
        if (copy.length > out.maxBytes || line == 1) {
            out.maxBytes = copy.length;
            out.maxChars = DisplayWidth(text, CountTabs(copy.text, copy.length));
        }
    }
    flushText();
    if (!records[0].empty())
        flushRecords();
    if (out.tooLarge)
        m_pFrame->ErrorMsg(
            _("The file is too large to compare: its text in UTF-8 would reach 4 GB."));
    return ok && out.lines == pane.real;
}

void CTextResultWrapperNew::InstallRewrite(int p, Rewrite& rewrite, bool samePane)
{
    Pane& pane = m_panes[p];
    pane.converted.Swap(rewrite.converted);
    const std::vector<unsigned char> slots = SlotsOfPane(p);
    for (std::size_t k = 0; k < slots.size() && k < rewrite.slotCount; ++k) {
        const unsigned char s = slots[k];
        Slot& slot = m_slots[s];
        slot.swap.Swap(rewrite.swaps[k]);
        slot.swapLength = rewrite.swapLength;
        ClearWindowBlock(s, true);
        slot.cacheLine = slot.cacheRow = 0;
        if (!samePane) {
            ClearMaps(s);
            FreeRows(s);
            continue;
        }
        // Line k is record k again, and no row takes its text from the list.
        for (std::size_t row = 0; row < slot.rows.Size(); ++row) {
            const std::uint32_t line = slot.rows.Line(row);
            slot.rows.SetEntry(row, {line, line});
            slot.rows.SetType(row, static_cast<unsigned char>(slot.rows.Type(row) &
                                                              ~(kRowEdited | kRowInserted)));
        }
    }
    pane.real = rewrite.lines;
    pane.maxBytes = rewrite.maxBytes;
    pane.maxChars = rewrite.maxChars;
    pane.convert = 0;
    ClearEditedList(p);
    for (unsigned char s : slots)
        GetWindowBlock(s, 0);
}

void CTextResultWrapperNew::CloneCentralData()
{
    if (!Busy() && m_b3Way && m_fst[0] && m_fst[2])
        CopyMiddlePane();
}

void CTextResultWrapperNew::CopyMiddlePane()
{
    Rewrite rewrite;
    rewrite.slotCount = 2;
    if (!WritePaneLines(1, LE_NONE, 0, nullptr, rewrite))
        return;
    InstallRewrite(1, rewrite, true);
    // Slot 2 gets its rows from the next layout.
    ClearMaps(2);
    FreeRows(2);
}

bool CTextResultWrapperNew::CloneData(unsigned char source, unsigned char target, int saveOld,
                                      zdxList<std::string>& oldText)
{
    if (Busy() || source >= kSlots || target >= kSlots || source == target ||
        (source == 1 && target == 2) || (source == 2 && target == 1))
        return false;
    const int p = GetFrameFromNum(target);
    if (saveOld) {
        // Every line the copy replaces, for the undo record.
        std::string old;
        for (unsigned line = 1; line <= m_panes[p].real; ++line) {
            const LargeLineItem* item = GetLineDataUsingIndex(target, line, 0);
            if (item && item->text)
                old.append(item->text, item->length);
        }
        oldText.AddTail(old);
    }
    Rewrite rewrite;
    rewrite.slotCount = SlotsOfPane(p).size();
    if (!WritePaneLines(source, LE_NONE, 0, nullptr, rewrite))
        return false;
    const Pane& from = PaneOf(source);
    m_panes[p].bom = from.bom;
    m_panes[p].lineEndKinds = from.lineEndKinds;
    m_panes[p].decodedEncoding = from.decodedEncoding;
    InstallRewrite(p, rewrite, false);
    GetWindowBlock(source, 0);
    return true;
}

int CTextResultWrapperNew::SaveAndValidateChanges(unsigned char s)
{
    if (Busy() || s >= kSlots || PaneOf(s).real == 0)
        return -1;
    const int p = GetFrameFromNum(s);
    Rewrite rewrite;
    rewrite.slotCount = SlotsOfPane(p).size();
    if (!WritePaneLines(s, LE_NONE, 0, nullptr, rewrite))
        return -1;
    InstallRewrite(p, rewrite, true);
    return 0;
}

int CTextResultWrapperNew::FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding,
                                              int lineEndType)
{
    if (!file || !path || !m_pFrame || file->m_nPane >= kSlots)
        return 0;
    const unsigned char s = file->m_nPane;
    const int p = GetFrameFromNum(s);
    file->Close(1);
    SaveFile save{wxString(path)};
    if (!save.Create()) {
        ReportUnwritableFile(*m_pFrame, wxString(path), SystemReason(save.Error()));
        return 0;
    }
    m_pFrame->SetRunningWork(true);
    std::unique_ptr<zdxProgressReporter> progress = m_pFrame->CreateProgress();
    if (progress)
        progress->SetInitData(m_panes[p].real, _("Converting file from UTF-8 format"), 1,
                              m_pFrame->ProgressSilent());
    std::string out = SavedByteOrderMark(encoding, m_panes[p].bom != 0, m_panes[p].decodedEncoding);
    const bool storedMac = IsMacFamily(m_panes[p].decodedEncoding);
    bool failed = false;
    unsigned done = 0;
    const LineSink sink = [&](const LargeLineItem& line) {
        // The rewrite gave the line its new end in the target's form; the end is
        // written again from the type, whatever form held it.
        if (!EncodeLineWithEnd(line.text, line.length, encoding, storedMac, lineEndType, out)) {
            ReportUnencodableLine(*m_pFrame, done + 1);
            failed = true;
        }
        if (out.size() > kTextFlush) {
            failed = !save.Write(out.data(), out.size()) || failed;
            out.clear();
        }
        if (progress && (++done & 0xFFF) == 0)
            progress->setIncrement(done);
        return !failed;
    };
    Rewrite rewrite;
    rewrite.slotCount = SlotsOfPane(p).size();
    // Line ends are rewritten by the rules of the encoding written.
    const bool rewritten = WritePaneLines(
        s, lineEndType, ConversionKind(static_cast<unsigned>(encoding)), sink, rewrite);
    // The sink said its own failures, the rewrite its size; what is left is the store's.
    if (!rewritten && !failed && !rewrite.stopped && !rewrite.tooLarge)
        ReportUnwritableFile(
            *m_pFrame, save.Target(),
            rewrite.unreadLine != 0
                ? wxString::Format(_("line %u could not be read back from the work files"),
                                   rewrite.unreadLine)
                : wxString(_("the work files could not be written")));
    failed = !rewritten || failed;
    failed = failed || !save.Write(out.data(), out.size());
    if (!FinishConvertedSave(*m_pFrame, save, progress.get(), rewrite.stopped, failed))
        return 0;
    // The saved text (its line ends rewritten) becomes the pane's text, and its
    // records are rebuilt with it: no offset is left pointing into the old text.
    InstallRewrite(p, rewrite, true);
    return 1;
}
