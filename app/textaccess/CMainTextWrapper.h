// The text view's access layer: the one object through which a text compare window
// reads and changes the result of a text comparison. It owns the line store of the
// session's memory mode (the in-memory CText3ModeResultWrapper, or the large-mode
// CTextResultWrapperNew) and forwards every question to the current one, adding the
// guards, the wrapped-lines view of the show-mode numbers, the line-end default, the
// engine chooser of a comparison, and the intra-line highlight tables (CHighlightTables,
// which it owns and keeps in step with edits; they read the store through this
// object's zdxHighlightStoreView side).
//
// Guards: without a compare window, while its tables-busy flag is set, or without a
// current store every query answers its neutral value (0, null, -1 for a tab count,
// 1 for the needs-conversion flag) and does nothing else.
//
// Slots: 0 first file, 1 middle file (second in 2-way), 2 copy of the middle file
// (left side of pair 2-3), 3 third file. Rows and real lines are numbered from 1.
//
// No lock: the store and its highlight tables belong to one thread at a time. A
// comparison's worker holds them from the moment the window's thread hands them over
// (zdxTextModesHost::SetTablesWithWorker) until the window takes them back on its own
// thread (at the worker's first stage, or its end); meanwhile every lookup on the
// window's thread meets the tables-busy guard above and answers nothing.
//
// Kept under the controller's own names; where a caller's list of calls spells an
// argument differently, the controller's own form was followed: GetLength/GetTabCount/GetLine take
// a by-real flag, not a characters flag.
#pragma once

#include "services/zdxList.h"
#include "textaccess/stRowData.h"
#include "textaccess/zdxHighlightSource.h"
#include "textaccess/zdxHighlightStoreView.h"
#include "textmodel/stVirtRow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CHighlightResult;
class LineClassCounts;
struct change_info;
struct stDiffRegion;
struct zdxRowPatch;
class CHighlightTables;
class CText3ModeResultWrapper;
class CTextFile;
class CTextResultWrapperNew;
class zdxResult;
class zdxTextAccessHost;
struct LineTableItem;

class CMainTextWrapper : public zdxHighlightSource, public zdxHighlightStoreView
{
public:
    explicit CMainTextWrapper(zdxTextAccessHost* frame);
    ~CMainTextWrapper() override;
    CMainTextWrapper(const CMainTextWrapper&) = delete;
    CMainTextWrapper& operator=(const CMainTextWrapper&) = delete;

    // --- store lifetime
    // Makes a new store of the kind the large flag names the current one (the store of
    // the other kind, if any, stays until DeleteWrapper). 1, or 0 when the store could
    // not be set up or there is no window.
    int CreateWrapper(int threeWay, int large);
    void DeleteWrapper();
    int IsWrapperExist() const override;
    // 1 while the large store is current.
    int IsLarge() const override { return m_bLarge; }
    int Get3Mode() const;
    // Lays the current store's rows out from the change lists; the store's inited flag.
    unsigned Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1, CTextFile* file2,
                  CTextFile* file3);
    // After a merge: the rows laid out again only where the change records changed
    // (zdxRowPatch); false when they must be laid out in full.
    bool PatchRows(zdxResult* pair1, zdxResult* pair2, const zdxRowPatch& patch);
    // The row of a line of slot as the rows were laid out (in large mode the rows as
    // they stand, edits included); 0 when none shows it.
    std::int32_t RowOfLaidOutLine(unsigned char slot, std::int64_t line) const;
    // Nonzero once a comparison has filled the current store (its initialised or ready
    // flag; the in-memory layout's own answer says only whether anything differs).
    unsigned GetInited() const override;
    // The controller's file-loaded-anew flags of panes 1 to 3.
    void SetFST(int first, int second, int third);
    // The current store when it is the in-memory one (merging and finding work on its
    // tables directly), else null; null under the guards.
    CText3ModeResultWrapper* GetMemoryStore() const;
    CTextResultWrapperNew* GetLargeStore() const;

    // --- row numbering
    int GetRealLineNum(unsigned char slot, int row) const override;
    // The row of a real line; record receives the line's swap record (large store).
    int GetVirtualLineNum(unsigned char slot, int line, int* record = nullptr,
                          int useCache = 0) override;
    int GetMatchNumByVirtLineNum(unsigned char slot, int row);
    int GetDiffAndFakeNumByVirtLineNum(unsigned char slot, int row);
    int GetVirtLineNumByMatchNum(unsigned char slot, int n) const;
    int GetVirtLineNumByDiffAndFakeNum(unsigned char slot, int n) const;
    // The wrapped-row list that serves a slot: 0, 1 -> 1; 2 -> 2; 3 -> 3; other 0.
    static unsigned char GetWrapFileNum(unsigned char slot);

    // --- counts
    // The runs of rows inside difference blocks: first and last row (from 1); false
    // under the guards.
    bool GetDifferingRows(unsigned char slot,
                          std::vector<std::pair<std::int32_t, std::int32_t>>& out) const;
    // Whether the store keeps the slot's differing rows as runs, to be asked one run at a
    // time by DifferingRunFrom: the run holding row r (from 1) or else the first after it.
    bool KeepsDifferingRuns(unsigned char slot) const;
    bool DifferingRunFrom(unsigned char slot, std::int32_t r, std::int32_t& first,
                          std::int32_t& last) const;
    // Changes whenever the rows are laid out anew or patched.
    unsigned LayoutVersion() const { return m_layoutVersion; }
    // Rows and counts leave out the row the stores keep for the empty line after a
    // final line end: the view shows a file's lines as GNU diff counts them.
    int GetAllCount(unsigned char slot) const override;
    int GetRealCount(unsigned char slot) const;
    // The lines of the slot that rows show: GetRealCount without the empty line after a
    // final line end when its row is left out.
    int GetShownLineCount(unsigned char slot) const;
    // The lines of the slot's file as GNU diff numbers them (`wc -l`, and an
    // unterminated last line): the real lines without the empty line after a final
    // line end.
    int GetFileLineCount(unsigned char slot);
    int GetDiffCount(unsigned char slot) const;
    int GetDiffAndFakeCount(unsigned char slot) const;
    int GetMatchCount(unsigned char slot) const;

    // --- line data (line: a row, or a real line with byReal)
    // The line's item (none for a padding row); type receives the row type, realLine
    // the real line, isLast 1 for the file's last line.
    LineTableItem* GetLineData(unsigned char slot, int line, int byReal, int reserved,
                               unsigned char* type, unsigned* realLine, int* isLast) override;
    LineTableItem* GetLineDataOnly(unsigned char slot, int line, int byReal, int reserved = 0);
    LineTableItem* GetLineDataUsingIndex(unsigned char slot, unsigned long index);
    // The line's text (its pending edit when it has one); null for a padding row.
    const char* GetLine(unsigned char slot, int line, int byReal);
    int GetLength(unsigned char slot, int line, int byReal);
    int GetTabCount(unsigned char slot, int line, int byReal);
    // The row type (0 matching, 1 to 4 differences, 5 to 7 ignored blocks).
    unsigned char GetDiff(unsigned char slot, int line, int byReal, int useCache = 0);
    signed char GetSymb(unsigned char slot, int line, int byReal);
    // Every field of a row (byReal 0) in one lookup of the in-memory store.
    stRowData GetRowData(unsigned char slot, int row);
    int GetResultNumber(unsigned char slot, int line, int byReal, int* out = nullptr);
    std::uint64_t GetTotalLength(unsigned char slot) const;
    // The longest line of the slot: in characters with selector 1, else in bytes.
    std::uint64_t GetMaxLineLength(unsigned char slot, int selector) const;
    // Line-end bits (0x40, 0x80, 0xC0) of the nearest line at or above the line,
    // else the default of the pane's encoding.
    unsigned char GetLatestLEType(unsigned char slot, int line);
    int GetLineFromFile(unsigned char slot, char* buffer, unsigned long long offset,
                        unsigned long length, unsigned edited);
    // The head of the slot's table (in memory), or the first item of the current
    // window block (large store, flags as the store takes them).
    LineTableItem* GetLineTableNew(unsigned char slot, unsigned char flags);
    // In-memory tables only (null in large mode): the head of a slot's table, the
    // item of real line n and a laid-out row.
    LineTableItem* GetLineTable(unsigned char slot) const;
    LineTableItem* GetLineItem(unsigned char slot, unsigned n) const;
    std::optional<stVirtRow> GetVirtRow(unsigned char slot, int row) const;
    LineTableItem* GetVirtRowItem(unsigned char slot, int row) const;

    // --- comparing
    // Compares the real lines of slot A with those of slot B into the change list with
    // the engine of the current store (the huge-file engine with huge in large mode).
    // 1 on success, also when nothing was compared (a pane is loading for display
    // only); 0 without lines or on failure, the engine's code (88, -1) in error.
    int Compare(unsigned char slotA, unsigned char slotB, zdxResult* list, int& error, bool huge,
                LineClassCounts* counts = nullptr);
    // Compares lines fromA..toA of slot A with lines fromB..toB of slot B as a stretch of
    // the whole pair (region) into the list, the records numbered as lines of the slots.
    // 1 done; 0 without lines to read or when the engine failed.
    int CompareRegion(unsigned char slotA, std::int64_t fromA, std::int64_t toA,
                      unsigned char slotB, std::int64_t fromB, std::int64_t toB,
                      stDiffRegion& region, zdxResult* list);
    // In-memory store only: adds the items of the slot's table to count.
    void CountLineData(unsigned char slot, unsigned long long& count) const;
    // Copies the table of one slot into another, collecting replaced text (deep copy);
    // in large mode a nonzero central flag rebuilds slot 2 from slot 1 instead.
    void CloneData(unsigned char from, unsigned char to, int deep, std::vector<std::string>& texts,
                   int central = 0);

    // --- conversion and closing
    // -1 under the guards.
    int UTF8_Convertor(unsigned char slot, CTextFile* file, const void* parameter);
    // Writes the file's slot to path in the encoding with every line end written as
    // lineEnd (LE_CRLF, LE_CR, LE_LF; LE_NONE keeps each line's own): 1 saved.
    int FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding, int lineEnd = -1);
    void ResetConvertToUTF8(unsigned char slot);
    unsigned char GetConvertToUTF8(unsigned char slot) const;
    void SaveAndValidateChanges(unsigned char slot);
    void CloseFileData(unsigned char slot, bool freeLines);
    void CloseAllFileData();

    // --- line-table edits
    LineTableItem* InsertItemToLineTable(unsigned char slot, const LineTableItem* item,
                                         LineTableItem* after, LineTableItem*& out, int shift,
                                         unsigned line, bool mark);
    LineTableItem* DeleteItemFromTable(unsigned char slot, unsigned line, LineTableItem* after,
                                       int shift, bool mark);
    int InsertItemToLineTableNew(unsigned char slot, const LineTableItem* items, int after,
                                 unsigned count, int flush, int shift, bool mark);
    int DeleteItemFromTableNew(unsigned char slot, unsigned from, unsigned to,
                               zdxList<std::string>* texts, int flush, int shift, bool mark);
    // Takes the text (allocated with new[]) in both modes: the in-memory store keeps it,
    // the large store a copy.
    int SetEditedLine(unsigned char slot, int line, int byReal, unsigned char set, char* text,
                      int length);
    int IsEditedLine(unsigned char slot, int line, int byReal, char*& text, int* length);
    // Sets the refill-needed flag and lays the in-memory rows out again from the lines.
    void UpdateMaps(unsigned extra);
    // Lines were edited (not merged) since the rows were laid out from a comparison:
    // the change records no longer tell the whole difference of the lines.
    bool EditedSinceLayout() const { return m_bEdited; }
    void UpdateRealLineCount(unsigned char slot);

    // --- highlight tables
    // Fills the highlights of pair 12 (slots 0-1) or 23 (slots 2-3) from its change list.
    int InitHL(unsigned char pair, zdxResult* list);
    int FillHLTable(int wide, zdxResult* list);
    // After a merge (CHighlightTables::PatchHL); false when the table must be filled again.
    bool PatchHL(unsigned char pair, const std::vector<change_info>& removed,
                 const std::vector<change_info>& refill, int side, std::int64_t after,
                 std::int64_t delta);
    int GetHLSize(unsigned char slot) const override;
    int GetResultForLines(unsigned char slot, CHighlightResult* cursor, int row, unsigned* count,
                          int byReal) override;
    // The refill-needed flag; cleared when clear is true.
    unsigned char GetForceToRefill(bool clear);
    const CHighlightTables& GetHighlightTables() const { return *m_pHighlight; }

    // --- what the highlight tables read of the window
    bool HasSession() const override;
    CDiffHost* GetDiffHost() override;
    zdxLcsHost* GetLcsHost() override;
    bool IsCharacterHighlightingDisabled() const override;
    void SetHighlightBusy(bool busy) override;

private:
    // The window and the current store are there and the tables are not busy.
    bool Ready() const;
    bool ReadyMemory() const { return Ready() && !m_bLarge; }
    bool ReadyLarge() const { return Ready() && m_bLarge; }
    bool UseWrappedView() const;
    // 1 when the slot's last row stands only for the empty line after a final line end:
    // in every slot laid out beside it (the slot alone in relation-lines mode) the last
    // row shows that line or no line, and in one at least that line.
    int HiddenRows(unsigned char slot) const;
    int StoreRowCount(unsigned char slot) const;
    zdxTrailingRow TrailingRow(unsigned char slot) const;
    // HiddenRows as found for a layout and the slots' row and line counts.
    struct HiddenRowsCache
    {
        unsigned version = 0;
        int rows = -1;
        int lines = -1;
        int hidden = 0;
    };
    mutable HiddenRowsCache m_hidden[4];
    // The text a line's item shows and its length: in memory, its pending edit's.
    const char* ShownText(const LineTableItem& item, int& length) const;
    zdxTextAccessHost* m_pFrame;
    int m_bLarge = 0;
    std::unique_ptr<CText3ModeResultWrapper> m_pWrapper;
    std::unique_ptr<CTextResultWrapperNew> m_pWrapperNew;
    std::unique_ptr<CHighlightTables> m_pHighlight;
    bool m_bEdited = false;
    unsigned m_layoutVersion = 0;
};
