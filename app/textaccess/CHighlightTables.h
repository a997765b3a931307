// The intra-line highlight tables of a text comparison: for every pair of changed
// lines of pair 1-2 (slots 0 and 1) and of pair 2-3 (slots 2 and 3), the character
// differences of the two lines, found once after the rows are laid out and then only
// looked up by the row painter and the difference-character commands. Each table is
// kept in ascending order of both lines, with a sorted index for binary search.
//
// The text view's access layer (CMainTextWrapper) owns one object, built with itself
// as the zdxHighlightStoreView, and forwards to it: InitHL, FillHLTable,
// GetResultForLines, GetHLSize and GetForceToRefill under the same names;
// UpdateMaps and the window's in-place edits call SetForceToRefill,
// ResetConvertToUTF8 calls SetReconverted, CloseFileData calls ClearHLList(slot), and
// the four line-table edits call UpdateHLLines.
//
// A line is compared under the ignore options as the string GetStingForLCS builds
// (ASCII case folded; tabs, blanks, line ends and the columns of the column rule left
// out, in both the wide and the 8-bit mode), and the positions the comparer reports
// are mapped back to characters of the decoded line.
//
// No lock. The compare worker fills the tables, the window's edits move their lines;
// the tables go with the line store's (CMainTextWrapper): one thread at a time, the
// worker from the window's hand-over until the window takes them back, and meanwhile
// the access layer answers the window's lookups with nothing.
#pragma once

#include "services/change_info.h"
#include "services/zdxList.h"
#include "textaccess/HighlightComparers.h"
#include "textaccess/HighlightLineIndex.h"

#include <cstdint>
#include <string>
#include <vector>

class CDiffHost;
class CHighlightResult;
class zdxHighlightStoreView;
class zdxResult;
struct LineTableItem;

// One pair of changed lines: the character differences (a chain of blocks owned
// by the table, positions counted from 1 in the decoded lines) and the two real
// lines.
struct stHLdata
{
    change_info* blocks = nullptr;
    int first = 0;  // real line of the pair's first slot (0 or 2)
    int second = 0; // real line of the pair's second slot (1 or 3)
    int count = 0;  // one more than the working list's block counter when stored
    int updated = 0;
};

// The compared string of one line and what maps positions back to the line; the
// buffers grow only and are reused from line to line during a fill.
struct stHLLineBuffers
{
    std::string bytes;                // single-byte mode: the compared characters
    std::wstring wide;                // wide mode: the compared characters
    std::vector<std::uint16_t> units; // wide mode: the same as 2-byte units
    std::vector<int> unitToChar;      // unit position -> character position, when they differ
    int length = 0;                   // characters compared
    int hidden = 0;                   // set when filters may have removed characters
    int savedLength = 0;              // characters of the whole decoded line
    int lineEnd = 0;                  // where its line end starts
    std::string savedBytes;
    std::wstring savedWide;
};

class CHighlightTables
{
public:
    // Pairs in which a line has at least this many bytes are compared as streams
    // (LongLineComparison) instead of through their compared strings.
    static constexpr std::uint64_t kLongLineFrom = 1u << 18;

    explicit CHighlightTables(zdxHighlightStoreView* view,
                              std::uint64_t longLineFrom = kLongLineFrom);
    ~CHighlightTables();
    CHighlightTables(const CHighlightTables&) = delete;
    CHighlightTables& operator=(const CHighlightTables&) = delete;

    using Table = zdxList<stHLdata>;

    // Pair code 12 fills the table of slots 0 and 1, 23 that of slots 2 and 3 from the
    // pair's change list; any other code 0. 1 at once, filling nothing, while
    // "DisableCharacterHighlighting" is on.
    int InitHL(unsigned char pair, zdxResult* list);
    // Rebuilds the table of the last InitHL's pair; 1 when it ran to the end or was
    // cancelled (the table is then empty), 0 when it could not start.
    int FillHLTable(int wide, zdxResult* list);
    // After a merge replaced records of pair 12 or 23: drops the entries of the removed
    // records, moves the lines of side (0 the pair's first slot, 1 its second) after line
    // `after` (numbered before the change) by delta, and fills again, once the rows are
    // laid out, the entries of refill: the records put in with the records next to them
    // (numbered after the change). 1 done; 0 when the table cannot be patched.
    int PatchHL(unsigned char pair, const std::vector<change_info>& removed,
                const std::vector<change_info>& refill, int side, std::int64_t after,
                std::int64_t delta);
    // Loads the blocks of the slot's line (a display row unless byReal) into the
    // cursor, which borrows them; count receives the entry's count. 1 on a hit.
    int GetResultForLines(unsigned char slot, CHighlightResult* cursor, int line, unsigned* count,
                          int byReal) const;
    // Entries in the table of the slot's pair; 0 for other slots.
    int GetHLSize(unsigned char slot) const;

    // The refill-needed flag (set after edits and relayouts); cleared when clear.
    unsigned char GetForceToRefill(bool clear);
    void SetForceToRefill() { m_bForceToRefill = 1; }
    // A slot was marked for a new conversion: the next fill confirms no old entry.
    void SetReconverted() { m_bReconverted = 1; }

    // The text a line is compared by: its pending edit when it has one.
    struct LineText
    {
        const char* text = nullptr;
        std::uint64_t length = 0;
    };
    static LineText ComparedText(const LineTableItem* item);
    // Builds the compared string of a line into buffers; 0 for a line without text or
    // one that does not decode.
    int GetStingForLCS(int wide, const LineTableItem* item, stHLLineBuffers& buffers) const;
    // Characters the filters removed while stepping over the visible characters from
    // from to to in a saved line, continuing at scan (which moves on).
    int GetHiddenCountW(const std::wstring& saved, int savedLength, int lineEnd, int& scan,
                        int from, int to) const;
    int GetHiddenCountA(const std::string& saved, int savedLength, int lineEnd, int& scan, int from,
                        int to) const;

    // --- table maintenance
    // Stores entry (its blocks normalised, see the source) in order, searching from
    // start (or the head); an entry of the same two lines is replaced. The stored
    // node, marked updated.
    static __zdxNode AddHLData(Table& table, __zdxNode start, const stHLdata& entry);
    // Binary search of the index by the first (byFirst) or the second line; copies the
    // entry into out. 1 when found.
    static int GetHLData(const Table& table, const HighlightLineIndex& index, int line,
                         bool byFirst, stHLdata& out);
    // Marks the entry of the two lines updated, searching forward from start (or the
    // head); its node, or null when there is none. walked gets the last node looked at:
    // a search for a later pair of lines may start there.
    static __zdxNode UpdateHLDataState(Table& table, __zdxNode start, int first, int second,
                                       __zdxNode* walked = nullptr);
    // Drops (and frees) every entry whose updated bit is clear.
    static void RemoveNotUpdated(Table& table);
    // Empties the table of the slot's pair with its index (slots 0-1 and 2-3).
    void ClearHLList(unsigned char slot);
    // After lines were inserted into (or deleted from) a slot's table: from the first
    // entry whose line on that side is at or after line, moves that side's line of
    // every entry by count (a delete leaves lines below count alone).
    void UpdateHLLines(unsigned char slot, unsigned line, unsigned count, bool insert);

    // The table of the slot's pair, for inspection, its lines true; null for other slots.
    const Table* GetTable(unsigned char slot) const;
    // Line pairs of the slot's pair compared by its last fill only up to
    // LongLineComparison::kMostRuns runs: the rest of each is one run.
    int GetCutPairCount(unsigned char slot) const;

private:
    struct stHLPair
    {
        Table table{10};
        HighlightLineIndex index;
        int cutPairs = 0;
    };
    struct stHLFilters
    {
        bool ignoreCase = false;
        bool tabs = false;
        bool whiteSpace = false;
        bool lineEnds = false;
        bool columns = false;
    };
    enum class PairStep
    {
        Next,
        LeaveBlock,
        Cancel
    };
    class Fill;

    // Whether the lines of pair 12 or 23 are compared as wide characters.
    int WideOf(unsigned char pair) const;
    // Takes the session's ignore options for the comparisons of a fill; false without one.
    bool LoadFilters();
    stHLPair* PairOf(unsigned char slot);
    const stHLPair* PairOf(unsigned char slot) const;
    static void ClearHLList(stHLPair& pair);
    static void FreeBlocks(change_info* first);
    // Whether the filters drop character c at position of a line whose line end
    // starts at lineEnd: with line ends ignored, only the line's own end goes.
    bool IsHidden(int position, wchar_t c, int lineEnd) const;
    // The same without the line end: blanks, tabs and ignored columns.
    bool HidesCharacter(std::int64_t position, wchar_t c) const;
    bool HidesCharacters() const;
    template <class Text>
    int HiddenCount(const Text& saved, int savedLength, int lineEnd, int& scan, int from,
                    int to) const;
    // Positions of the comparer's blocks, in compared units, to decoded-line characters.
    void MapPositionsBack(change_info* first, const stHLLineBuffers& a, const stHLLineBuffers& b,
                          int wide) const;
    void MapSide(change_info* first, bool second, const stHLLineBuffers& side, int wide) const;

    zdxHighlightStoreView* m_pView;
    // Mutable: a look at a whole table first writes the lines a merge moved into it.
    mutable stHLPair m_HL12;
    mutable stHLPair m_HL23;
    unsigned char m_nHLFirst = 0;
    unsigned char m_nHLSecond = 1;
    unsigned char m_bForceToRefill = 0;
    int m_bReconverted = 0;
    std::uint64_t m_nLongLineFrom;
    // The filters of the fill that runs, read by GetStingForLCS and the hidden counts.
    stHLFilters m_filters;
    const CDiffHost* m_pColumns = nullptr;
    HighlightComparers m_comparers;
};
