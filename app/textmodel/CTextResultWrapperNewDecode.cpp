// Filling the large-mode store: decoding a pane's file into its converted file and
// swap records, and installing the rows built from the comparison.
#include "textmodel/CTextResultWrapperNew.h"

#include "encoding/TextEncodings.h"
#include "services/zdxProgressReporter.h"
#include "textmodel/CTextFile.h"
#include "textmodel/ConversionOutcome.h"
#include "textmodel/LargeSwapRecord.h"
#include "textmodel/LineEndKinds.h"
#include "textmodel/TextDecoder.h"
#include "textmodel/VirtualRowLayout.h"
#include "textmodel/detail/LargeRowTypes.h"
#include "textmodel/zdxTextHost.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Compared after a whole line has been appended, so one write can be larger than this by the
// length of the line that crossed it.
constexpr std::size_t kDecodeTextFlush = 65535;

wxString ConvertingText(int mode, const wxString& path)
{
    if ((mode != 3 && mode != 4) || path.empty())
        return wxString();
    return wxString(_("Converting file ")) + "\"" + path + "\"" + _(" into UTF-8 format.");
}

} // namespace

// The decoder hands over one line at a time. Its record goes into the slot's window and its bytes
// into pending, both written out in pieces as they fill. The pane counts as converted only at the
// very end: a failure or stop on the way leaves it with no lines, convert at 1 and its work files
// reset.
int CTextResultWrapperNew::UTF8_Convertor(unsigned char s, CTextFile* file, const void*)
{
    // Slot 2 shares pane 1's text; it is made from slot 1, never decoded.
    if (!file || !m_pFrame || s >= kSlots || s == 2)
        return -1;
    const int p = GetFrameFromNum(s);
    Pane& pane = m_panes[p];
    const unsigned encoding = file->m_nEncoding;
    file->Close(1);
    int large = 0;
    const int opened = file->Open(&large);
    std::unique_ptr<zdxProgressReporter> progress = m_pFrame->CreateProgress();
    if (progress)
        progress->SetInitData(file->GetFileSize(),
                              ConvertingText(m_pFrame->GetCompareMode(), file->GetFilePath()),
                              m_pFrame->IsFolderContentCheck() ? 0 : 1, m_pFrame->ProgressSilent());
    // A new decoding replaces the slot's records: rows and edits made on the old
    // ones no longer apply.
    FreeRows(s);
    ClearEditedList(p);
    ClearWindowBlock(s, true);
    pane.real = 0;
    pane.convert = 1;
    pane.bom = 0;
    pane.lineEndKinds = 0;
    pane.maxBytes = pane.maxChars = 0;
    std::uint64_t size = 0;
    std::uint64_t chunk = 0;
    const unsigned char* first = opened ? file->GetBuffer(&size, nullptr, &chunk) : nullptr;
    if (!first)
        size = 0;
    // The tests run in this order and end at the first that fails, so no work file is created for
    // a file that did not open. A 7-byte file in a two-byte encoding fails here, before any line
    // is decoded.
    bool failed = opened == 0 || (UnitSize(encoding) == 2 && size % 2 != 0) || !ResetSwap(s) ||
                  !pane.converted.Create(m_workFolder);
    bool tooLarge = false;
    std::string pending;
    std::uint64_t offset = 0;
    std::uint64_t written = 0;
    unsigned pos = 0;
    unsigned count = 0;
    // After a failure nothing more is written, but pending is still emptied so that it cannot
    // grow. The file is removed in that case, so the advanced offset does no harm.
    const auto writePending = [&] {
        failed = failed || !pane.converted.WriteAt(written, pending.data(), pending.size());
        written += pending.size();
        pending.clear();
    };
    TextDecoder decoder(encoding, [&](std::string_view text, unsigned char flags,
                                      std::uint64_t tabs) {
        if (failed)
            return;
        // Tested before the line is added, so that neither an offset nor a line number outgrows
        // its 32-bit field. Setting failed makes the lines that follow drop out above and
        // mayContinue end the decoding.
        if (offset + text.size() > zdxSwapRecord::kLimit || count >= zdxSwapRecord::kLimit - 1) {
            tooLarge = failed = true;
            return;
        }
        LargeLineItem item;
        item.length = text.size();
        item.flags = flags;
        item.position = offset;
        pane.lineEndKinds |= LineEndKindBit(flags);
        failed = !AddItemToLineTable(s, &item, pos, count);
        // The count includes the placeholder, so it is 2 once the first line is in; that line sets
        // both maxima even when it is empty. The width kept is that of the line longest in bytes,
        // and of two equally long lines the first counts.
        if (text.size() > pane.maxBytes || count == 2) {
            pane.maxBytes = text.size();
            pane.maxChars = DisplayWidth(text, tabs);
        }
        pending += text;
        offset += text.size();
        if (pending.size() > kDecodeTextFlush)
            writePending();
    });
    const bool whole = file->IsEntirelyMapped() != 0;
    // The chunk at position 0 was already fetched above and is handed out again. For an entirely
    // mapped file that chunk is the whole text, so a later request gets null and length 0;
    // otherwise the next piece is read from the file.
    const TextDecoder::ChunkSource source = [&](std::uint64_t position, std::uint64_t& length) {
        if (whole || position == 0) {
            length = position == 0 ? chunk : 0;
            return position == 0 ? first : nullptr;
        }
        return file->GetBuffer(&size, &position, &length);
    };
    // This is also where a failed write or an oversized text found in the line callback ends the
    // decoding, since the callback itself returns nothing.
    const TextDecoder::MayContinue mayContinue = [&](std::uint64_t position) {
        if (progress)
            progress->setIncrement(position);
        return !failed && !m_pFrame->StopRequested();
    };
    TextDecoder::Result result =
        failed ? TextDecoder::kFailed : decoder.Decode(size, source, mayContinue);
    // The lines since the last full buffer are still in memory here; a small file is written
    // entirely by this call.
    writePending();
    // The last block is usually part full: 1000 lines and the placeholder make 1001 items, 512 in
    // block 0 and 489 in block 1. They must be written before the window is cleared below.
    if (result == TextDecoder::kDone && pos > 0)
        failed = !FlushWindowBlock(s, 1, 1, 1) || failed;
    ClearWindowBlock(s, true);
    file->Close(0);
    if (result != TextDecoder::kStopped && ReportShorterFile(*m_pFrame, *file))
        failed = true;
    // A failure outranks a stop. A stop asked for after the decoder's last check still counts, and
    // the finished text is then discarded.
    if (failed)
        result = TextDecoder::kFailed;
    else if (result == TextDecoder::kDone && m_pFrame->StopRequested())
        result = TextDecoder::kStopped;
    if (result == TextDecoder::kDone) {
        // The placeholder is taken off: three lines give a count of 4 and real 3.
        pane.real = count - 1;
        pane.convert = 0;
        pane.bom = decoder.HadBOM() ? 1 : 0;
        pane.decodedEncoding = encoding;
        // This is the size of the file as read, not the length of the converted text.
        pane.totalLength = size;
        if (progress)
            progress->SetComplete(2);
        return 0;
    }
    pane.maxBytes = pane.maxChars = 0;
    pane.converted.Remove();
    ResetSwap(s);
    if (tooLarge)
        m_pFrame->ErrorMsg(
            _("The file is too large to compare: its text in UTF-8 would reach 4 GB."));
    ReportDecodingFailure(*m_pFrame, progress.get(), result == TextDecoder::kStopped);
    return -1;
}

// Works in two phases. The walk stamps the lines' records and collects each slot's row types while
// the old rows are still in place; then the windows are written back and the new tables installed.
// A stop in either phase leaves the store not ready.
int CTextResultWrapperNew::Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1,
                                CTextFile* file2, CTextFile* file3)
{
    m_bReady = 0;
    zdxRowHost* host = m_pFrame ? m_pFrame->GetRowHost() : nullptr;
    if (!host)
        return 0;
    CTextFile* files[kPanes] = {file1, file2, m_b3Way ? file3 : nullptr};
    for (int p = 0; p < kPanes; ++p) {
        if (files[p])
            m_panes[p].totalLength = files[p]->GetFileSize();
    }
    std::uint32_t lines[kSlots];
    for (unsigned char s = 0; s < kSlots; ++s)
        lines[s] = PaneOf(s).real;
    const zdxLayoutInput input = MakeLayoutInput(*host, m_b3Way != 0, pair1, pair2, lines);
    // Slot 2 stamps its own records: it needs its copy of the middle pane's.
    if (input.plan.built[2] && m_slots[2].swapLength == 0 && m_panes[1].real > 0)
        CopyMiddlePane();

    // One step of the walk makes a row in every slot that is built.
    const auto builtSlots = static_cast<std::uint64_t>(
        std::count(std::begin(input.plan.built), std::end(input.plan.built), true));
    std::unique_ptr<zdxProgressReporter> progress = m_pFrame->CreateProgress();
    if (progress)
        progress->SetInitData(input.plan.capacity, _("Fill line tables for files."), 1,
                              m_pFrame->ProgressSilent());

    // Collects one type byte per row for each slot, so that the slots' tables stay untouched until
    // the walk is over.
    class Sink : public zdxRowSink
    {
    public:
        Sink(CTextResultWrapperNew& store, bool relationLines, zdxProgressReporter* progress,
             std::uint64_t slotsPerStep)
            : m_store(store), m_relationLines(relationLines), m_progress(progress),
              m_slotsPerStep(std::max<std::uint64_t>(slotsPerStep, 1))
        {
        }
        void AppendRow(int slot, std::int64_t line, const zdxRowSide& side,
                       std::int32_t result) override
        {
            // The walk cannot be left halfway; once stopped, its rows are only skipped.
            if (stopped || ((m_rows++ & 0xFFFF) == 0 && !MayContinue())) {
                stopped = true;
                return;
            }
            // These rows are left out before they are stamped or numbered, so the rows after them
            // close up.
            if (m_relationLines &&
                (side.letter == 'f' || side.letter == 'g' || (side.kind >= 2 && !side.unpaired)))
                return;
            const auto s = static_cast<unsigned char>(slot);
            bool kept = true; // no shifts while every line is stamped
            types[s].push_back(m_store.StampRow(s, line, side, result, kept));
        }
        // Byte 0 is the placeholder row, so types[s][r] is the type of row r.
        std::vector<unsigned char> types[kSlots] = {{2}, {2}, {2}, {2}};
        bool stopped = false;

    private:
        bool MayContinue()
        {
            // Calls are counted over all slots, but the reporter's total is in steps of the walk:
            // with 4 slots built, 262144 calls are 65536 steps.
            const bool reported = !m_progress || m_progress->setIncrement(m_rows / m_slotsPerStep);
            return reported && !m_store.m_pFrame->StopRequested();
        }

        CTextResultWrapperNew& m_store;
        bool m_relationLines;
        zdxProgressReporter* m_progress;
        std::uint64_t m_slotsPerStep;
        std::uint64_t m_rows = 0;
    } sink(*this, input.relationLines, progress.get(), builtSlots);

    for (unsigned char s = 0; s < kSlots; ++s) {
        ClearWindowBlock(s, true);
        // Every line is stamped anew.
        m_slots[s].resultShifts.Clear();
    }
    LayOutRows(input, sink);
    if (progress && sink.stopped)
        progress->SetAborted(5);
    else if (progress)
        progress->SetComplete(2);
    // Released before the installation, because CreateMaps creates a reporter of its own for each
    // slot.
    progress.reset();
    bool stopped = sink.stopped;
    // Every window goes back by the rows it was read by before any slot takes its new
    // rows: the middle slots share the pane's row count.
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (m_slots[s].loaded)
            FlushWindowBlock(s, 1, 0, 0);
    }
    // Slots go in ascending order because InstallRows of slot 2 compares its rows with those slot
    // 1 has just set. After a stop the remaining slots keep the rows they had.
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (stopped)
            continue;
        if (input.plan.built[s]) {
            stopped = InstallRows(s, sink.types[s]) != 0 || stopped;
        } else {
            ClearMaps(s);
            FreeRows(s);
        }
    }
    // A stop inside InstallRows was already settled by CreateMaps, so this covers a stop during
    // the walk.
    if (sink.stopped) {
        // The rows of the last walk stay until the next one.
        m_pFrame->ClearStopRequestIfIdle();
        m_pFrame->SetRunningWork(false);
    }
    for (unsigned char s = 0; s < kSlots; ++s)
        GetWindowBlock(s, 0);
    m_bReady = stopped ? 0 : 1;
    return m_bReady;
}

int CTextResultWrapperNew::InstallRows(unsigned char s, const std::vector<unsigned char>& types)
{
    if (s >= kSlots || types.empty() || types.size() > zdxSwapRecord::kLimit)
        return -1;
    Slot& slot = m_slots[s];
    // The table's size includes the placeholder row.
    const unsigned oldRows = slot.rows.Empty() ? 0 : static_cast<unsigned>(slot.rows.Size() - 1);
    std::vector<unsigned char> installed = types;
    installed[0] = 2;
    const unsigned rows = static_cast<unsigned>(types.size() - 1);
    // With 1000 rows in slot 1 and 980 in slot 2, the pane shows 980.
    Pane& pane = PaneOf(s);
    // The middle pane shows the smaller of its two slots' row counts.
    pane.rows = s == 2 && HasTables(1) ? std::min(pane.rows, rows) : rows;
    // Must come before the resets and maps below: it still reads the old rows to find the lines'
    // records, and the maps are made from the table it leaves.
    CreateAuxTable(s, oldRows, installed);
    slot.cacheLine = slot.cacheRow = 0;
    slot.editFrom = slot.editTo = 0;
    std::fill(std::begin(slot.editedKinds), std::end(slot.editedKinds), 0);
    // The window is dropped without being written, so a caller must flush changed items
    // beforehand, as Init does.
    slot.loaded = false;
    return CreateMaps(s, rows);
}

void CTextResultWrapperNew::CreateAuxTable(unsigned char s, unsigned oldRows,
                                           const std::vector<unsigned char>& types)
{
    Slot& slot = m_slots[s];
    const LargeRowTable& old = slot.rows;
    std::vector<stNewVirtToRealMapNew> entries(types.size());
    std::uint32_t line = 1;
    std::size_t at = 0;
    const std::size_t oldEnd = std::min<std::size_t>(old.Size(), oldRows + 1ULL);
    for (std::size_t row = 1; row < types.size(); ++row) {
        // The mask 0x06 catches kinds 2 to 7, which show no line; kinds 0 and 1 pass unless marked
        // as having none.
        if (types[row] & (0x06 | kRowNoLine))
            continue;
        // Without an earlier table no edit has moved a line, so line n is record n.
        if (old.Empty()) {
            entries[row] = {line, line};
            ++line;
            continue;
        }
        // A rebuild after edits keeps the records of the lines already mapped.
        while (at < oldEnd && old.Line(at) != line)
            ++at;
        if (at < oldEnd) {
            entries[row] = {line, old.Entry(at).record};
            ++line;
        }
    }
    // This replaces the table that old refers to, so it has to wait until the last record has been
    // looked up.
    slot.rows.Assign(types, entries);
}

int CTextResultWrapperNew::CreateMaps(unsigned char s, unsigned rows)
{
    Slot& slot = m_slots[s];
    ClearMaps(s);
    static const wxString kTexts[kSlots] = {"Create additional maps for first file.",
                                            "Create additional maps for second file (left pair).",
                                            "Create additional maps for second file (right pair).",
                                            "Create additional maps for third file."};
    std::unique_ptr<zdxProgressReporter> progress = m_pFrame ? m_pFrame->CreateProgress() : nullptr;
    if (progress)
        progress->SetInitData(rows, wxGetTranslation(kTexts[s]), 1, m_pFrame->ProgressSilent());
    bool stopped = false;
    std::int64_t counts[4] = {};
    // Counted in full before the first stop check, so the four counters are complete even when the
    // maps are not.
    for (std::size_t v = 1; v < slot.rows.Size(); ++v)
        zdxLargeRows::CountKind(counts, slot.rows.Type(v), 1);
    slot.matchRows = static_cast<unsigned>(counts[0]);
    slot.diffRows = static_cast<unsigned>(counts[1]);
    slot.fakeRows = static_cast<unsigned>(counts[2]);
    slot.matchFakeRows = static_cast<unsigned>(counts[3]);
    const unsigned last = std::min<unsigned>(rows, static_cast<unsigned>(slot.rows.Size() - 1));
    for (unsigned v = 1; v <= last && !stopped; ++v) {
        MapRow(slot, v, slot.rows.Type(v), slot.rows.Entry(v));
        if ((v & 0xFFFF) == 0) {
            if (progress)
                progress->setIncrement(v);
            stopped = m_pFrame && m_pFrame->StopRequested();
        }
    }
    // The loop asks only at multiples of 65536 rows, so a shorter table is checked for a stop here
    // alone.
    stopped = stopped || (m_pFrame && m_pFrame->StopRequested());
    // Only a stop request from the frame leads here, so m_pFrame is not null. The maps may be part
    // filled, and the caller learns it from -1.
    if (stopped) {
        m_pFrame->ClearStopRequestIfIdle();
        if (progress)
            progress->SetAborted(5);
        m_pFrame->SetRunningWork(false);
        return -1;
    }
    if (progress)
        progress->SetComplete(2);
    return 0;
}

// The mask drops the edited and inserted bits, so type 0x09 maps as kind 1. Rows of kinds 0, 1, 2,
// 0 with lines in the outer two give the differing run 2 to 3 and matching rows 1 and 4. A row of
// kind 0 without a line goes into neither map.
void CTextResultWrapperNew::MapRow(Slot& slot, unsigned row, unsigned char type,
                                   const stNewVirtToRealMapNew& entry)
{
    const unsigned kind = type & 0x07;
    if (kind >= 1 && kind <= 4)
        slot.differing.Add(static_cast<std::int32_t>(row));
    if (kind >= 5 || (kind == 0 && entry.line != 0))
        slot.matching.Add(static_cast<std::int32_t>(row));
}
