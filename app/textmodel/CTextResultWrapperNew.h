// The line store of a compare window whose text comparison runs in large mode (files
// too large to keep their lines in memory). It answers what the in-memory store
// answers, but each line is a 20-byte record in a swap file per slot, each pane's
// text is one UTF-8 converted file, and only a window of 512 line items per slot is
// in memory; the rows' kinds, lines and records are tables in memory, kept in chunks,
// and the row maps runs of rows, so that a merge moves the rows below it without
// rewriting them.
// Slots: 0 first file, 1 middle file of pane pair 1, 2 copy of the middle file for
// pane pair 2, 3 third file; slots 1 and 2 share pane 1's text and edits.
//
// Three numberings: the logical line (0 the placeholder, lines inserted by editing
// push later ones up), the swap record of a line, and the virtual row (padding rows
// have no line). Window block b holds logical lines 512 b to 512 b + 511.
//
// Edits live in the pane's edited-line list and the row bits (0x08 edited in place,
// 0x10 inserted) until they are folded into the converted file; folding, saving and
// copying rewrite the converted file and the swap records together, so the records'
// offsets always select their own line's bytes.
//
// Work files are private files in the session's temporary folder, deleted by the
// store; every read and write is checked. Offsets, lengths and counts are stored in
// 32 bits: a pane whose converted text would reach 4 GB is refused with a message.
//
// No lock: each slot's window is a single cursor, used by one thread at a time
// (its decoding worker, the compare worker, or the user-interface thread). A
// comparison's worker holds the store from the window's hand-over until the window
// takes it back on its own thread; meanwhile the tables-busy guard makes every lookup
// on the window's thread answer nothing, so no window read meets a block the worker
// is loading.
#pragma once

#include "services/zdxList.h"
#include "textmodel/LargeLineItem.h"
#include "textmodel/LargeRowTable.h"
#include "textmodel/LargeSwapRecord.h"
#include "textmodel/LargeWorkFile.h"
#include "textmodel/ResultShiftPoints.h"
#include "textmodel/RowRuns.h"
#include "textmodel/stVirtRow.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CTextFile;
class zdxResult;
struct zdxRowPatch;
struct zdxRowSide;
class zdxTextHost;

class CTextResultWrapperNew
{
public:
    static constexpr int kSlots = 4;
    static constexpr int kPanes = 3;
    static constexpr unsigned kBlock = 512;
    // A block whose texts span more bytes than this reads each line's text when the
    // line is asked for: very long lines must not stall the window for a whole block.
    static constexpr std::uint64_t kEagerTextBytes = 4u << 20;
    // Row type bits beyond the kind (bits 0 to 2).
    static constexpr unsigned char kRowEdited = 0x08;
    static constexpr unsigned char kRowInserted = 0x10;
    static constexpr unsigned char kRowFreed = 0x80;
    // A row of kind 0 or 1 that shows no line (laid out past its slot's last line).
    static constexpr unsigned char kRowNoLine = 0x40;

    // workFolder: the session's temporary folder (empty: this run's private one).
    CTextResultWrapperNew(zdxTextHost* frame, int threeWay,
                          const wxString& workFolder = wxString());
    virtual ~CTextResultWrapperNew();
    CTextResultWrapperNew(const CTextResultWrapperNew&) = delete;
    CTextResultWrapperNew& operator=(const CTextResultWrapperNew&) = delete;

    // Lifetime. CreateWrapper's arguments are unused; 0 without a window.
    int CreateWrapper(int, int);
    void DeleteWrapper();
    void CloseFileData(unsigned char s);
    // The session's pane-use flags, already combined with the caller's.
    void SetFST(int a, int b, int c);
    static int GetFrameFromNum(int s) { return s == 1 || s == 2 ? 1 : s == 3 ? 2 : 0; }

    // Decoding one pane's file (its slot; slot 2 is made by CloneCentralData): 0 done,
    // -1 failed or stopped. The lines are exactly those of the in-memory decoder.
    int UTF8_Convertor(unsigned char s, CTextFile* file, const void*);
    int GetConvertToUTF8(unsigned char s) const;
    // The encoding the slot's pane was decoded from (its texts follow that family's
    // line-end form).
    unsigned GetDecodedEncoding(unsigned char s) const { return PaneOf(s).decodedEncoding; }
    int ResetConvertToUTF8(unsigned char s);

    // Rows, laid out from the change lists by the rules the in-memory store uses; the
    // lines' records are stamped with their row kind, letter and change record. 1 when
    // the rows were built (the ready flag), 0 without a session.
    int Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1, CTextFile* file2,
             CTextFile* file3);
    int GetInited() const { return m_bReady; }
    // InstallRows takes a built row type table (rows + 1 bytes, byte 0 the
    // placeholder row) as the slot's table, builds its aux table (keeping the
    // records of lines already mapped) and its four maps: 0, or -1 when stopped.
    int InstallRows(unsigned char s, const std::vector<unsigned char>& types);
    void CreateAuxTable(unsigned char s, unsigned oldRows, const std::vector<unsigned char>& types);
    int CreateMaps(unsigned char s, unsigned rows);
    // After a merge changed a few lines and the records around them, 2-way or 3-way (the
    // lines already edited in): the rows from patch.from are laid out again until the
    // walk meets the rows laid out before, which then follow unwritten. 0 when the
    // whole layout must be built again (Init).
    int PatchRows(zdxResult* pair1, zdxResult* pair2, const zdxRowPatch& patch);
    // The row that shows line of slot s now, 0 when none does.
    std::int32_t RowOfLine(unsigned char s, std::int64_t line) const;

    // Table access.
    LargeLineItem* GetLineDataNew(unsigned char s, int n, int real, int flush,
                                  unsigned char* rowType, unsigned* lineOut, int* hint,
                                  int useCache, int* isLast);
    LargeLineItem* GetLineDataUsingIndex(unsigned char s, unsigned long index, int flush);
    // Bytes of line text the slot's window holds now.
    std::uint64_t AttachedTextBytes(unsigned char s) const;
    LargeLineItem* GetNextItemNew(unsigned char s, LineTableItem* item, unsigned& pos,
                                  unsigned& count, int flush);
    // flags: 0 first block, 1 next, 2 previous, other values the current one.
    LargeLineItem* GetLineTableNew(unsigned char s, int flags);
    unsigned GetVirtualLineNum(unsigned char s, int pane, unsigned key, unsigned* recordOut,
                               int* hint, int useCache);
    unsigned GetRealLineNum(unsigned char s, int row) const;
    int GetLineFromFile(int pane, char* buf, unsigned long long offset, unsigned long len,
                        int edited);
    // Up to len bytes of the pane's converted text from offset (short only at its
    // end): the count read, -1 while busy, without a converted file or on failure.
    long long ReadConvertedText(int pane, std::uint64_t offset, char* buf, std::size_t len) const;

    std::uint64_t GetLength(unsigned char s, int n, int real);
    std::int64_t GetTabCount(unsigned char s, int n, int real);
    std::uint64_t GetResultNumber(unsigned char s, int n, int real);
    char GetSymb(unsigned char s, int n, int real);
    unsigned char GetDiff(unsigned char s, int n, int real, int useCache);
    // What the slot's last row shows, read without loading its window.
    zdxTrailingRow TrailingRow(unsigned char s);

    unsigned GetAllCount(unsigned char s) const;
    unsigned GetRealCount(unsigned char s) const;
    // The kinds of line end the slot's file's lines end in (LineEndKinds.h).
    unsigned char LineEndKinds(unsigned char s) const;
    unsigned GetDiffCount(unsigned char s) const;
    unsigned GetDiffAndFakeCount(unsigned char s) const;
    unsigned GetMatchCount(unsigned char s) const;
    std::uint64_t GetTotalLength(unsigned char s) const;
    std::uint64_t GetMaxLineLength(unsigned char s, int chars) const;

    // The runs of rows inside difference blocks (kinds 1 to 4): first and last row.
    void GetDifferingRows(unsigned char s,
                          std::vector<std::pair<std::int32_t, std::int32_t>>& out) const;
    // Whether the differing rows are kept as runs (not while edits have moved rows).
    bool KeepsDifferingRuns(unsigned char s) const { return s < kSlots && m_slots[s].editTo == 0; }
    // The run of differing rows holding row r or else the first after it, within the
    // pane's rows; only where the runs are kept.
    bool DifferingRunFrom(unsigned char s, std::int32_t r, std::int32_t& first,
                          std::int32_t& last) const;
    unsigned GetVirtLineNumByDiffAndFakeNum(unsigned char s, int k) const;
    unsigned GetVirtLineNumByMatchNum(unsigned char s, int k) const;
    unsigned GetDiffAndFakeNumByVirtLineNum(unsigned char s, int row) const;
    unsigned GetMatchNumByVirtLineNum(unsigned char s, int row) const;

    // The window.
    int GetWindowBlock(unsigned char s, int flags);
    // Writes the window's loaded items back (only loaded items, whatever the third
    // argument says: an item the window could not read must not overwrite its
    // record). False when a record could not be written or does not fit.
    bool FlushWindowBlock(unsigned char s, int reset, int loadedOnly, int past);
    bool AddItemToLineTable(unsigned char s, const LargeLineItem* item, unsigned& pos,
                            unsigned& count);

    // Edited-line lists (per pane, ascending by the line number kept in position).
    void InsertItemToEditedList(int pane, const LargeLineItem* items, unsigned count, int replace,
                                bool, unsigned char kind, bool afterLastLine, int lineEndType);
    int GetEditedItemFromList(int pane, LargeLineItem* out, unsigned line) const;
    void UpdateItemInEditedList(int pane, LargeLineItem* item, int copyText);
    void DeleteItemFromEdited(int pane, unsigned line);
    void UpdateEdited(int pane, unsigned after, int delta);
    void ClearEditedList(int pane);

    // Editing lines.
    void E_SetEditedLine(unsigned char s, int n, int real, unsigned char, const char* text,
                         int len);
    int E_IsEditedLine(unsigned char s, int n, int real, char*& text, int* len);
    int E_InsertItemToLineTable(unsigned char s, const LineTableItem* items, int after,
                                unsigned count, bool);
    int E_DeleteItemFromTable(unsigned char s, unsigned before, unsigned next,
                              zdxList<std::string>* removed, bool);
    void UpdateMaps(unsigned) {}
    unsigned char GetLatestLEType(unsigned char s, int line);

    // Panes.
    void CloneCentralData();
    // Copies the lines of source into target's pane; false, target unchanged, when the
    // copy could not be written to the work files.
    bool CloneData(unsigned char source, unsigned char target, int saveOld,
                   zdxList<std::string>& oldText);
    int SaveAndValidateChanges(unsigned char s);
    // Writes slot file->m_nPane to path in encoding, each line's end rewritten to
    // lineEndType (-1 keeps them), replacing the target atomically: 1 saved, 0 not
    // saved (the target and the store unchanged).
    int FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding, int lineEndType);

    int IsThreeWay() const { return m_b3Way; }

private:
    struct Slot
    {
        LargeWorkFile swap;
        std::uint64_t swapLength = 0;
        RowRuns differing; // rows of kinds 1 to 4
        RowRuns matching;  // rows that match, padding to matching rows included
        // Each row's type and the line and record it shows; the lines of rows from the
        // edited-line list are their records once they move.
        LargeRowTable rows{kRowEdited | kRowInserted};
        LargeLineItem window[kBlock];
        // Each window item's swap record as it was read: a flush writes only the
        // records that changed since.
        unsigned char read[kBlock][zdxSwapRecord::kSize];
        int block = 0;
        bool loaded = false; // the window holds block `block` as last loaded
        int loadHint = 0;
        int flushHint = 0;
        // The block's texts in one buffer when they fit kEagerTextBytes; otherwise
        // each line's own, read when the line is asked for.
        std::vector<char> text;
        std::vector<char> lineText[kBlock];
        bool textPending[kBlock] = {};
        std::uint32_t cacheLine = 0;
        std::uint32_t cacheRow = 0;
        unsigned diffRows = 0, fakeRows = 0, matchRows = 0, matchFakeRows = 0;
        // Change record numbers stamped before a merge added or took records above a
        // line are read moved by the shifts of the points at or before it: a merge
        // leaves the records of the lines below it as they were written.
        ResultShiftPoints resultShifts;
        // Rows editFrom .. editTo - 1 were put in or moved in by edits since the rows
        // were laid out (0: none); the rows after them are the laid-out ones, moved.
        unsigned editFrom = 0;
        unsigned editTo = 0;
        // What the edits since then did to the row counters (CounterOf order), which
        // hold the counts of the rows as laid out.
        std::int64_t editedKinds[4] = {};
    };
    struct Pane
    {
        unsigned rows = 0;
        unsigned real = 0;
        std::uint64_t totalLength = 0;
        std::uint64_t maxBytes = 0;
        std::uint64_t maxChars = 0;
        unsigned char bom = 0;
        // The kinds of line end the pane's lines end in (LineEndKinds.h): decoded and
        // merged lines.
        unsigned char lineEndKinds = 0;
        unsigned decodedEncoding = 0;
        int convert = 1;
        LargeWorkFile converted;
        std::vector<LargeLineItem> edited;
    };
    // A pane's lines written anew: the converted text and one swap file per slot.
    struct Rewrite;
    using LineSink = std::function<bool(const LargeLineItem& line)>;

    bool Busy() const;
    bool HasTables(unsigned char s) const;
    Pane& PaneOf(unsigned char s) { return m_panes[GetFrameFromNum(s)]; }
    const Pane& PaneOf(unsigned char s) const { return m_panes[GetFrameFromNum(s)]; }
    std::vector<unsigned char> SlotsOfPane(int pane) const;
    bool MirrorInUse(unsigned char s) const;

    void ClearWindowBlock(unsigned char s, bool resetState);
    bool ResetSwap(unsigned char s);
    void ClearMaps(unsigned char s);
    // Puts row in the slot's maps (rows come in order).
    static void MapRow(Slot& slot, unsigned row, unsigned char type,
                       const stNewVirtToRealMapNew& entry);
    // Stamps the row kind, letter and change record of a laid-out row on its line's
    // item; the row's type. kept turns false when the record number cannot be stored
    // under the slot's result shifts.
    unsigned char StampRow(unsigned char s, std::int64_t line, const zdxRowSide& side,
                           std::int32_t result, bool& kept);
    // Rows first .. first + count - 1 were put in (count > 0), or -count rows from first
    // taken out.
    void NoteEditedRows(unsigned char s, unsigned first, std::int64_t count);
    // The line the layout stood at when it laid out row r of slot s: the line the row
    // shows, or for a row without one the line after those shown above it.
    std::int64_t NextLineAt(unsigned char s, std::int64_t r) const;
    // The rows from..end - 1 of slot s replaced by types (their records those of the
    // lines they show now, in order); false when the lines do not match.
    bool SpliceRows(unsigned char s, unsigned from, unsigned end,
                    const std::vector<unsigned char>& types);
    void FreeRows(unsigned char s);
    bool ReadRecords(unsigned char s, std::uint32_t first, unsigned count,
                     std::vector<unsigned char>& out);
    unsigned FillFromRows(unsigned char s, unsigned startRow);
    void AttachTexts(unsigned char s, unsigned filled);
    void AttachText(unsigned char s, unsigned t);
    // Window item t with its text, null when it holds no line (beyond the table's end).
    LargeLineItem* LoadedItem(unsigned char s, unsigned t);
    // The window item of logical line index (its block loaded first), its text read
    // when withText; null beyond the table's end.
    LargeLineItem* WindowItem(unsigned char s, unsigned long index, int flush, bool withText);
    // The logical line shown in row (or real line) n, -1 for none.
    long LineOfRow(unsigned char s, int n, int real, unsigned char* rowType, int* hint,
                   int useCache);
    // Its item without its text, for what the line's record alone answers.
    LargeLineItem* ItemOfRow(unsigned char s, int n, int real, unsigned char* rowType,
                             int useCache);
    unsigned ScanForward(unsigned char s, unsigned start, unsigned key, unsigned* recordOut,
                         int* hint, int useCache);
    unsigned FindRowByBisection(unsigned char s, unsigned key) const;
    // A line's width in display characters, tabs expanded to the session's width.
    std::uint64_t DisplayWidth(std::string_view text, std::uint64_t tabs) const;

    std::vector<LargeLineItem>::iterator EditedAt(int pane, unsigned line);
    void PutEditedLine(int pane, const LargeLineItem& entry);
    void InsertRows(unsigned char s, unsigned after, unsigned count);
    unsigned DeleteRows(unsigned char s, unsigned before, unsigned next);

    void CopyMiddlePane();
    // Every line of source in order, edits included, each line end rewritten to
    // lineEndType by the rules of conversion kind (-1 keeps them), handed to sink.
    bool WritePaneLines(unsigned char source, int lineEndType, unsigned char kind,
                        const LineSink& sink, Rewrite& out);
    void InstallRewrite(int pane, Rewrite& rewrite, bool samePane);

    zdxTextHost* m_pFrame;
    int m_b3Way;
    wxString m_workFolder;
    int m_bReady = 0;
    int m_fst[3] = {1, 1, 1};
    Slot m_slots[kSlots];
    Pane m_panes[kPanes];
};
