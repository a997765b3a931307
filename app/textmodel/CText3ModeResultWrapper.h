// The in-memory line store of a text comparison: four line tables (slot 0 the first
// file, 1 the middle file, 2 a copy of the middle file whose items borrow the texts
// of slot 1, 3 the third file), their decoding from files and saving back, the
// editing operations that merging and the line editor use, and the virtual rows that
// the panes show, laid out from the change lists of a comparison with the counts and
// maps of the show modes (CText3ModeResultWrapperRows/Maps/Lite.cpp).
//
// Each slot is written by one thread at a time (its decoding worker, the thread
// that runs the comparison, or the thread a layout gives the slot while the caller
// waits for it); there is no lock. The window's thread reads the tables only while no
// comparison's worker holds them: from the hand-over on the window's thread
// (zdxTextModesHost::SetTablesWithWorker) until the window takes them back, every
// lookup on the window's thread answers nothing (zdxTextHost::TablesBusy).
#pragma once

#include "textmodel/LineTableItem.h"
#include "textmodel/RowRuns.h"
#include "textmodel/RowTable.h"
#include "textmodel/stVirtRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CTextFile;
class zdxResult;
class zdxRowHost;
class zdxTextHost;
struct zdxRowPatch;
struct zdxRowSide;

class CText3ModeResultWrapper
{
public:
    static constexpr int kSlots = 4;

    CText3ModeResultWrapper(zdxTextHost* frame, int threeWay);
    virtual ~CText3ModeResultWrapper();
    CText3ModeResultWrapper(const CText3ModeResultWrapper&) = delete;
    CText3ModeResultWrapper& operator=(const CText3ModeResultWrapper&) = delete;

    // Fills slot s from the file in its encoding: 0 done, -1 failed or stopped.
    int UTF8_Convertor(unsigned char s, CTextFile* file, const void* unused);
    // Writes the table of slot file->m_nPane to path in encoding with every line end
    // written as lineEnd (LE_NONE keeps each line's own), replacing the target
    // atomically: 1 saved, 0 not saved (the target unchanged).
    int FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding, int lineEnd);

    LineTableItem* GetLineTable(int s) const
    {
        return s >= 0 && s < kSlots ? m_pLineTable[s] : nullptr;
    }
    std::uint32_t GetRealCount(int s) const { return m_nRealCount[s]; }
    // The kinds of line end the slot's lines end in (LineEndKinds.h).
    unsigned char LineEndKinds(int s) const { return m_lineEndKinds[s]; }
    void SetRealCount(int s, std::uint32_t count) { m_nRealCount[s] = count; }
    unsigned UpdateRealLineCount(int s);
    // The lines of the slot's file: the table's lines without the empty line after a
    // final line end; in an LF or CR LF file what `wc -l` counts, and an unterminated
    // last line.
    std::uint32_t GetFileLineCount(int s) const;
    // The item of real line n (0 the head), through the line index.
    LineTableItem* GetLineItem(int s, unsigned n) const;
    // The index by line number; the row layout rebuilds it with the rows. Rebuilt
    // while rows stand (after an edit), the rows keep the index they were laid out by.
    // An index that still lists every line of the table is kept as it is.
    void RebuildLineIndex(int s);
    // After a merge changed the table of s at the places of the segments, each giving
    // (numbered as the table stood before) the line after which it removed `removed`
    // lines and put in `inserted`: the index and line count follow without walking the
    // table. False when the index did not list the table before the change (it is
    // then rebuilt).
    struct LinesChange
    {
        std::uint64_t lower = 0;
        std::uint64_t removed = 0;
        std::uint64_t inserted = 0;
    };
    bool FollowLinesChange(int s, const std::vector<LinesChange>& changes);

    void AddItemToLineTable(int s, LineTableItem* item, LineTableItem*& tail);
    LineTableItem* InsertItemToLineTable(int s, const LineTableItem* source, LineTableItem* after,
                                         LineTableItem*& mirrorAfter, bool mark);
    LineTableItem* DeleteItemFromTable(int s, unsigned line, LineTableItem* before, bool mark);
    void DeleteLineTable(int s, bool all, LineTableItem* from);
    void CloseFileData(int s, bool freeIndex);
    void SaveAndValidateChanges(int s);
    void CloneData(int from, int to, bool deep, std::vector<std::string>& undoTexts);
    void SetEditedLine(int s, unsigned n, int real, bool set, char* text, std::uint64_t length);
    int IsEditedLine(int s, unsigned n, int real, char*& text, std::uint64_t& length) const;
    // Line-end bits (0x40, 0x80, 0xC0) of the nearest line at or above line.
    unsigned char GetLatestLEType(int s, unsigned line) const;

    int IsThreeWay() const { return m_b3Way; }

    // Virtual rows. Full layout from the change lists of pair 1 (and pair 2 in 3-way):
    // 1 when a list holds a record, 0 when none, -100 without a session.
    int Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1, CTextFile* file2,
             CTextFile* file3);
    // Quick relayout after editing or merging, from the rows the lines kept: 1, or 0
    // without a session.
    int UpdateMaps(unsigned extra);
    // After a merge changed lines and change records: the rows from patch.from on laid out
    // again from the change lists until they meet the rows laid out before
    // (CText3ModeResultWrapperPatch.cpp). 1 done; 0 when no such place was found or the
    // layout cannot be patched (nothing changed then).
    int PatchRows(zdxResult* pair1, zdxResult* pair2, const zdxRowPatch& patch);
    int GetInited() const { return m_bInited; }
    std::int32_t GetAllCount(int s) const { return ValidSlot(s) ? m_nVirtCount[s] : 0; }
    std::int32_t GetDiffCount(int s) const { return ValidSlot(s) ? m_nDiffCount[s] : 0; }
    std::int32_t GetDiffFakedCount(int s) const { return ValidSlot(s) ? m_nDiffFakedCount[s] : 0; }
    std::int32_t GetMatchCount(int s) const { return ValidSlot(s) ? m_nMatchCount[s] : 0; }
    std::int32_t GetMatchFakedCount(int s) const
    {
        return ValidSlot(s) ? m_nMatchFakedCount[s] : 0;
    }
    // The runs of rows inside difference blocks (kinds 1 to 4): first and last row.
    void GetDifferingRows(int s, std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
    {
        if (ValidSlot(s))
            m_diffRows[s].Spans(out);
    }
    // The run of differing rows holding row r or else the first after it.
    bool DifferingRunFrom(int s, std::int32_t r, std::int32_t& first, std::int32_t& last) const
    {
        return ValidSlot(s) && m_diffRows[s].RunFrom(r, first, last);
    }
    // The maps of the show modes: the row of the k-th differing-or-padding (matching)
    // row, and a row's number among those rows plus one (0 for other rows).
    std::int32_t GetVirtLineNumByDiffAndFakeNum(int s, std::int64_t k) const;
    std::int32_t GetVirtLineNumByMatchNum(int s, std::int64_t k) const;
    std::int32_t GetDiffAndFakeNumByVirtLineNum(int s, std::int64_t r) const;
    std::int32_t GetMatchNumByVirtLineNum(int s, std::int64_t r) const;
    // The real line of row r; 0 for a padding row or outside the rows.
    std::int32_t GetRealLineNum(int s, std::int64_t r) const;
    // A copy of line n (real) or of the line of row n; a padding row gives only its
    // kind in out.type, which is also the answer.
    unsigned GetLineData(int s, std::int64_t n, int real, LineTableItem& out,
                         unsigned* lineOut) const;
    // The stored item of line n (real; 0 the head) or of row n; null for a padding row.
    LineTableItem* GetLineDataOnly(int s, std::int64_t n, int real, int, unsigned char* kind,
                                   unsigned* lineOut, int* isLast) const;
    // The row of slot s as laid out (rows from 1); nothing outside the rows.
    std::optional<stVirtRow> GetVirtRow(int s, std::int64_t r) const;
    // The item of the line row r showed when laid out; null for a padding row, outside
    // the rows, or once that line is deleted.
    LineTableItem* GetVirtRowItem(int s, std::int64_t r) const;
    // Row r in one lookup: its kind, the real line GetRealLineNum gives and the item
    // GetVirtRowItem gives; false outside the rows.
    bool ReadVirtRow(int s, std::int64_t r, unsigned char& kind, std::int32_t& realLine,
                     LineTableItem*& item) const;
    zdxTrailingRow TrailingRow(int s) const;
    // The row that shows real line n, 0 when none does (a line added since the rows
    // were laid out has none until the next layout).
    std::int32_t GetVirtualLineNum(int s, unsigned n) const;
    // The number of the change record of the row of line n (real) or of row n; 0 for
    // a padding row or a line without a row.
    std::uint32_t GetResultNumber(int s, std::int64_t n, int real) const;
    // Where item stood when the rows of s were laid out: its line in the numbering of
    // the rows, looked for from line near outwards; 0 when it stood nowhere.
    unsigned LaidOutLineOf(int s, const LineTableItem* item, std::int64_t near) const;
    // The row of line (numbered as the rows were laid out), 0 when no row shows it.
    std::int32_t RowOfLaidOutLine(int s, std::int64_t line) const;
    // The change record number the layout gave row r, whether its line stands or not.
    std::uint32_t RowResult(int s, std::int64_t r) const
    {
        return ValidSlot(s) ? m_pVirtToReal[s].ResultAt(r) : 0;
    }
    void CreateVirtToRealTable(int s, std::int64_t capacity);
    // Drops the rows and maps of slot s (every slot for -1), with deleteLines its table.
    void ResetMaps(int s, bool deleteLines);

    // The longest line of each slot in bytes, and its width in characters.
    std::uint64_t m_nMaxLineLength[kSlots] = {};
    std::uint64_t m_nMaxLineWidth[kSlots] = {};
    // The line of the first of the longest lines, 0 when not known.
    std::int64_t m_nLongestLine[kSlots] = {};

    unsigned char m_bConvertToUTF8[kSlots] = {1, 1, 1, 1};
    // 1 when the decoded file began with the byte-order mark of its encoding.
    unsigned char m_bBOM[kSlots] = {};
    // The kinds of line end each table's lines end in (LineEndKinds.h): decoded and
    // merged lines.
    unsigned char m_lineEndKinds[kSlots] = {};
    // The encoding the slot was decoded from (its byte-order mark belongs to it).
    unsigned m_nDecodedEncoding[kSlots] = {};
    std::uint64_t m_nTotalLength[kSlots] = {};

private:
    static bool ValidSlot(int s) { return s >= 0 && s < kSlots; }
    // Rows (CText3ModeResultWrapperRows.cpp, CText3ModeResultWrapperMaps.cpp,
    // CText3ModeResultWrapperLite.cpp).
    zdxRowHost* RowHost() const;
    // How the longest lines are measured: their widths in characters too, with a tab
    // counting tabExtra characters more than one.
    struct LongestLineRule
    {
        bool widths = false;
        std::uint64_t tabExtra = 0;
    };
    // The rows of one slot while a layout lays them out, kept apart from the store's
    // and the other slots' (each on a cache line of its own), so that the slots are
    // laid out side by side; the store takes them back when the rows stand.
    struct alignas(64) RowBuild
    {
        RowTable table;
        std::int32_t count = 0;
        std::int64_t capacity = 0;
        std::int32_t match = 0;
        std::int32_t matchFaked = 0;
        std::int32_t differ = 0;
        std::int32_t differFaked = 0;
        RowRuns differing;
        RowRuns matching;
        // Rows of marked lines, handed to the window as the current row.
        std::vector<std::int32_t> marked;
    };
    class RowScript;
    class PatchRowSink;
    // The longest line of slot s after a change put lines in and took lines out.
    void KeepLongestLine(int s, const zdxRowPatch& patch, const LongestLineRule& measure);
    // One walk over the table of slot s: with index its line index rebuilt, with
    // measure its longest line measured.
    void ScanTable(int s, bool index, const LongestLineRule* measure);
    // No longest line yet, and a head item as a layout expects it.
    void ResetLongestLine(int s);
    void SetLongestLine(int s, const char* text, int length, const LongestLineRule& measure,
                        std::int64_t line = 0);
    void FillLineTableNew(zdxResult* pair1, zdxResult* pair2, int& identical);
    int FillLineTableNewLite(unsigned extra);
    // Drops the rows of every slot and readies builds for the slots built, rebuilding
    // their line indexes (and measuring the longest lines with measure), the slots
    // side by side.
    void StartRows(std::uint32_t capacity, const bool built[kSlots], bool relationLines,
                   const LongestLineRule* measure, RowBuild (&builds)[kSlots]);
    void FinishRows(const bool built[kSlots], RowBuild (&builds)[kSlots]);
    void AddLineToVirtualTable(int s, RowBuild& rows, std::int64_t line, LineTableItem* item,
                               const zdxRowSide& side, std::uint32_t result);
    // Appends a row with its counts and maps; item, the line's, is marked as having one.
    void PlaceRow(RowBuild& rows, std::int32_t line, unsigned char kind, LineTableItem* item,
                  std::uint32_t result);
    void SetCounters(RowBuild& rows, unsigned char kind);
    void DropRows(int s);
    // A deleted line leaves its row, so the quick relayout never takes it for a line
    // the last layout placed; near: the line it stood at in the line index.
    void ForgetRow(int s, const LineTableItem* item, std::int64_t near);
    // The same for the lines of the chain from first on, which are about to be freed.
    void ForgetRowsOf(int s, const LineTableItem* first);
    // The number of row r in rows (r past the last row taken as the last), plus one as
    // the row lookups answer it; 0 when the row is not one of them.
    std::int32_t NumberOfRow(const RowRuns& rows, int s, std::int64_t r) const;

    static int Mirror(int s) { return s == 1 ? 2 : 1; }
    bool Mirrored(int s) const { return m_b3Way && (s == 1 || s == 2); }
    unsigned LineNumberOf(int s, const LineTableItem* item) const;
    void FreeIndex(int s);
    // The index the rows of s were laid out by.
    std::vector<LineTableItem*>& RowItems(int s);
    const std::vector<LineTableItem*>& RowItems(int s) const;
    LineTableItem* ItemOfRow(int s, const stVirtRow& row) const;
    // The rows of s get an index of their own before the line index changes under them.
    void KeepRowItems(int s, bool copy);
    bool RemoveAfter(int s, unsigned line, LineTableItem* before);
    // The table of the file decoded ahead, for a slot without lines: false when there
    // is none to take.
    bool TakeDecodedAhead(unsigned char s, CTextFile& file);
    int DecodeInto(unsigned char s, CTextFile& file);
    void FinishDecoding(unsigned char s, LineTableItem* tail, std::uint32_t count);

    zdxTextHost* m_pFrame;
    int m_b3Way;
    LineTableItem* m_pLineTable[kSlots] = {};
    std::vector<LineTableItem*> m_pLineIndex[kSlots];
    // The index lists every line of the table in order; cleared by every change of the
    // table's chain, set when the index is built or follows a change.
    bool m_bIndexCurrent[kSlots] = {};
    // The table's chain changed: its index no longer lists it.
    void TableChanged(int s) { m_bIndexCurrent[s] = false; }
    // The line index as the last layout of a slot found it, kept apart (m_bRowItemsApart)
    // once the line index has changed while the rows stood; until then the line index
    // itself gives the rows' items.
    std::vector<LineTableItem*> m_rowItems[kSlots];
    bool m_bRowItemsApart[kSlots] = {};
    std::uint32_t m_nRealCount[kSlots] = {};

    // Rows of each slot while laid out: m_nVirtCount[s] of them.
    RowTable m_pVirtToReal[kSlots];
    std::int32_t m_nVirtCount[kSlots] = {};
    // The most rows the current layout may lay out in each slot.
    std::int64_t m_nRowCapacity[kSlots] = {};
    std::int32_t m_nMatchCount[kSlots] = {};
    std::int32_t m_nMatchFakedCount[kSlots] = {};
    std::int32_t m_nDiffCount[kSlots] = {};
    std::int32_t m_nDiffFakedCount[kSlots] = {};
    // The show modes' rows: differing rows with their padding, and matching rows.
    RowRuns m_diffRows[kSlots];
    RowRuns m_matchRows[kSlots];
    // The relation-lines view of the layout being laid out.
    bool m_bRelationRows = false;
    int m_bInited = 0;
};
