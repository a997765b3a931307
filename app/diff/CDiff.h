// The line difference engine: compares two in-memory line tables of a text
// comparison under the session's ignore options and appends the differences, one
// change_info record per block, to a change list. The core is Myers' O(ND)
// algorithm (middle-snake search with a cost limit) after discarding confusing
// lines, followed by boundary shifting; around it: a common prefix with the begin
// count and manual alignment, line hashing under the ignore options, the change
// script with its handling of ignored lines, and the pairing of the lines inside
// changed blocks by their common-subsequence scores.
//
// Use: one engine per comparison, on the comparing thread.
//     CDiff diff(host);                      // reads the two pairing settings
//     diff.SetResult(&list);                 // receives the records
//     diff.SetLineTables(first0, first1);    // line 1 of each table (not the head)
//     diff.SetLineCounts(count0, count1);    // real lines of each table
//     int code = diff.TestFiles(0, 1);       // pane pair 2 compares (3, 2)
// TestFiles answers 0 on success (also without differences), kDiffOutOfMemory when memory ran
// short, an append to the list failed, or a stop came while hashing or discarding,
// and -1 for a stop in a later step. Only the change list is written; the tables
// are read. Record line numbers are absolute 1-based lines of each table.
//
// The compare window is reached through CDiffHost. The constructor takes no text
// store: the engine prepares the lines it pairs itself (GetStingForLCS).
#pragma once

#include "diff/CDiffLineFilter.h"
#include "diff/CMemoryToDiskArray.h"
#include "diff/LineClassSlots.h"
#include "diff/MappedArray.h"
#include "diff/stDiffRegion.h"
#include "textmodel/PackedPointer.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class CDiffHost;
class LineClassCounts;
class zdConfig;
class zdxResult;
class zdxProgressReporter;
struct change_info;
struct LineTableItem;

// TestFiles' answer when memory ran short, an append failed or a stop came early.
constexpr int kDiffOutOfMemory = 88;

// The two settings of group "Settings" the engine reads once.
struct CDiffSettings
{
    int blockSize = 20;        // "Different Block Size": the pairing window
    int blockSizeInLine = 512; // "Different Block Size In Line": the chunk length

    static CDiffSettings FromConfig(const zdConfig& config);
};

// One side of the pair while it is compared.
struct stFileData
{
    unsigned char slot = 0;
    int lineCount = 0;
    LineTableItem* firstItem = nullptr;
    LineTableItem* firstCompared = nullptr; // first line after the prefix
    int prefix = 0;                         // lines before the compared region
    int endCount = 0;                       // lines at the end left out
    int base = 0;                           // minus the prefix
    int hashedLines = 0;                    // index 0 is the first line after the prefix
    int allocatedLines = 0;
    CMemoryToDiskArray<int> classes; // equivalence class of each compared line (never 0)
    // Classes of the kept lines; the search sets those of changed kept lines to 0.
    MappedArray<int> undiscarded;
    int keptLines = 0;
    char* changed = nullptr; // 1 for a changed line; a zero byte before and after
    int classCount = 0;      // classes plus one, the same on both sides
};

// One entry of the change script; indexes within the compared regions.
struct stChange
{
    int line0 = 0;
    int line1 = 0;
    int inserted = 0;           // lines of side 2
    int deleted = 0;            // lines of side 1
    unsigned char ignored1 = 0; // side 2's line is ignored
    unsigned char ignored0 = 0; // side 1's line is ignored
};

// The split point of the middle-snake search.
struct stPart
{
    int xmid = 0;
    int ymid = 0;
    bool loMinimal = false;
    bool hiMinimal = false;
};

class CDiff
{
public:
    explicit CDiff(CDiffHost* frame);
    CDiff(CDiffHost* frame, const CDiffSettings& settings);
    virtual ~CDiff();
    CDiff(const CDiff&) = delete;
    CDiff& operator=(const CDiff&) = delete;

    void SetResult(zdxResult* result) { m_pResult = result; }
    zdxResult* GetResult() const { return m_pResult; }
    void SetLineTables(LineTableItem* first1, LineTableItem* first2)
    {
        m_pFirstItem[0] = first1;
        m_pFirstItem[1] = first2;
    }
    void SetLineCounts(int count1, int count2)
    {
        m_nLineCount[0] = count1;
        m_nLineCount[1] = count2;
    }
    // Searches without the cost limit and keeps every line (no discarding), so
    // that the script is a shortest one. The program compares with the heuristics.
    void SetMinimal(bool minimal) { m_bMinimal = minimal; }
    // The tables are a stretch of a pair compared as the whole pair would compare there
    // (stDiffRegion, which also receives what the run reports); in-memory chains only.
    void SetRegion(stDiffRegion* region) { m_region = region; }
    // Receives the class counts, prefix and hashed lines of the comparison.
    void SetClassCounts(LineClassCounts* counts) { m_export = counts; }

    int TestFiles(unsigned char slot1, unsigned char slot2);
    // The records of the third file against the middle one keep their missing lines in
    // the mirrored order (m_lines0: the middle file's), ready for the mirrored list.
    static bool StoresMissingLinesMirrored(unsigned char slot1, unsigned char slot2)
    {
        return slot1 == 3 && slot2 == 2;
    }

    // The search's least cost limit, which a pair of fewer than 2^24 kept lines and every
    // stretch (SetRegion) search with; a larger pair's is larger.
    static constexpr int kLeastCostLimit = 4096;

    // Equal raw texts and the same lone-CR state: what the common prefix takes in.
    static bool SameText(const LineTableItem* a, const LineTableItem* b);

    // The discarding's mark of a line by its class's lines on the other side: none,
    // more than the threshold, or a few between.
    static constexpr char kMarkKept = 0;
    static constexpr char kMarkDiscarded = 1;
    static constexpr char kMarkProvisional = 2;
    // Settles the marks of a side's hashed lines (or of lines between two kept ones): a
    // provisional mark stays only inside a run of discarded lines; every other becomes
    // kept.
    static void KeepProvisionalInsideRuns(char* marks, int count);

protected:
    // The pane (1 to 3) whose file a line-table slot holds.
    static int PaneOfSlot(unsigned char slot);

    // What bounds the common prefix of a pair: the manual alignment and the ignore options.
    struct PrefixLimits
    {
        int alignment[2] = {0, 0}; // lines each side's prefix takes in at least
        bool aligned = false;
        int beginCount = 0;
        bool blockPattern = false;
        int endCount = 0;

        // Whether the prefix ends before 0-based line walked, whose items are a and b.
        bool EndsAt(int walked, const LineTableItem* a, const LineTableItem* b) const;
    };
    PrefixLimits ReadPrefixLimits(const stFileData& side1, const stFileData& side2) const;
    // Whether a table's last line (item last, or none) is empty: the line the text
    // model keeps after a final line end, which takes part in no comparison.
    static bool IsEmptyLine(const LineTableItem* last);
    // Records that data's compared region starts after prefix lines, at item first.
    static void StartComparedAt(stFileData& data, int prefix, LineTableItem* first, int endCount);
    // Reads the line rules and the blank-line switch of the ignore options.
    void LoadLineRules();
    // Whether the run keeps the key of each class (m_classKeys), for the class counts.
    bool KeepsClassKeys() const { return m_export || m_region; }
    // The key of a new class, kept when KeepsClassKeys().
    void KeepClassKey(std::uint32_t hash, std::uint64_t hashed, bool apart);
    // Whether any line can be ignored; without, no ignore flag is kept and every
    // line reads as compared.
    bool AnyLineRule() const { return m_bIgnoreBlank || m_bLineRules || !m_patterns[3].empty(); }
    // Empties a side's class and ignore-flag arrays where m_arrayPlace says;
    // false when one cannot be made.
    bool StartLineArrays(int side, stFileData& data);

    // Ignore flags of a compared line.
    static constexpr unsigned char kCompared = 0;
    static constexpr unsigned char kIgnored = 1;
    static constexpr unsigned char kBlank = 2;
    static constexpr int kNoPairing = 999;

    virtual void FindEqualBeginEnd(stFileData& side1, stFileData& side2);
    virtual int HashLines(int side, stFileData& data);
    virtual int HashAllLines(stFileData& side1, stFileData& side2);
    virtual int BlockToResult(const stChange& change);
    virtual void AnalizeBlock(const stChange& change, int& first0, int& last0, int& first1,
                              int& last1, int& deleted, int& inserted);
    virtual void NumberRangeToResult(change_info& record, const stFileData& data, int first,
                                     int last, int side);
    virtual int ConfusingLinesDiscarding(stFileData& side1, stFileData& side2);
    virtual int TranslLineNum(int side, int index);
    virtual void InitLineTables(unsigned char slot1, unsigned char slot2);
    virtual LineTableItem* GetLineTable(int line, int side, unsigned char slot1,
                                        unsigned char slot2);
    virtual LineTableItem* ReturnToPrevItem(unsigned char slot, int line, LineTableItem* item);
    // The items of both tables' last lines (line lineCount of m_file[0] and [1]); null
    // where there is none.
    virtual void LastLineItems(const LineTableItem* last[2]);

    CDiffHost* m_pFrame;
    CDiffSettings m_settings;
    stDiffRegion* m_region = nullptr;
    LineClassCounts* m_export = nullptr;
    // The key of each class (index 0 unused) while the run needs them.
    std::vector<std::uint64_t> m_classKeys;
    zdxResult* m_pResult = nullptr;
    LineTableItem* m_pFirstItem[2] = {};
    int m_nLineCount[2] = {};
    stFileData m_file[2];
    // Ignore flag of each compared line; empty when no line rule applies.
    CMemoryToDiskArray<unsigned char> m_ignore[2];
    // Where the per-line arrays above live; in memory unless a variant says otherwise.
    CMemoryToDiskPlace m_arrayPlace;
    // Why a work array failed in the last run; empty when none did.
    wxString m_workArrayError;
    CDiffLineFilter m_filter;
    unsigned char m_slot[2] = {};
    // Line cursors of pairing: the item and its line number on each side.
    LineTableItem* m_cursor[2] = {};
    int m_cursorLine[2] = {};
    std::string m_patterns[5]; // begin with, contain, end with, block start, block end
    bool m_bLineRules = false; // any of the first three patterns set
    bool m_bIgnoreBlank = false;

    // One progress report: its text, the stop test at each step, its end. The text is
    // a message not yet translated: it is translated only when a display shows it.
    class Phase
    {
    public:
        Phase(CDiff& owner, std::uint64_t total, const char* text);
        ~Phase();
        // False once a stop was requested; the report then ends as aborted.
        bool Step(std::uint64_t current);
        // Step for loops over lines: the stop test every 64 lines, where a call per
        // line would cost more than the line's own work.
        bool StepLine(std::uint64_t line) { return (line & 63) != 0 || Step(line); }
        void Complete();

    private:
        CDiff& m_owner;
        std::unique_ptr<zdxProgressReporter> m_reporter;
        bool m_counted;
        bool m_ended = false;
    };

    // The ignore flag of a compared line; blockOpen carries an ignored block.
    unsigned char LineIgnoreFlag(const char* text, std::size_t length, bool crOnly,
                                 bool& blockOpen) const;

private:
    // The line that founded a class, for the full comparison of a candidate and for
    // the second side's cursor: six bytes (one record per distinct line). Its place
    // among the first side's lines is found from the classes of those lines.
    struct stEqvClass
    {
        PackedPointer<const LineTableItem> item;

        const LineTableItem* Item() const { return item; }
    };

    int Compare2Files();
    // The compared stretch of a region: its given prefix left out on both sides.
    void StartRegion();
    // Lines of each class on each side, for the class counts and the region's tallies.
    void TallyClasses();
    // The other side's lines of each class, for the discard marks of a side.
    // False on a stop.
    bool OtherSideCounts(int side, MappedArray<int>& counts, Phase& phase, std::uint64_t& visited);
    int CompareAfterHashing();
    // True when a per-line array lost a cell; its reason goes to m_workArrayError.
    bool WorkArraysFailed();
    // The arrays of the search (the kept lines, the diagonals), of the
    // classes of the lines, and the changed marks and ignore flags.
    void ReleaseSearchArrays();
    void ReleaseClassArrays();
    void ReleaseChangeMarks();
    bool StopRequested();

    // Hashing: a line's hash, then its class (a new one when no earlier line equals it).
    struct HashedLine
    {
        const char* text = nullptr;
        std::size_t length = 0;
        std::uint64_t hashed = 0;
        std::uint32_t hash = 0;
        bool crOnly = false;
        bool apart = false; // an unterminated last line
        const LineTableItem* item = nullptr;
    };
    // Fills in the hashes of count lines and starts loading their table slots.
    void HashBatch(HashedLine* lines, int count);
    int ClassOf(const HashedLine& line);
    // The hash its founding line gave class index.
    std::uint32_t HashOfClass(int index);

    // Discarding: a mark per line (keep, discard, provisional) in its changed flag.
    void MarkDiscardable(const stFileData& data, const MappedArray<int>& otherCounts,
                         char* marks) const;
    static void CancelRunEnds(char* marks, int start, int end);
    void KeepUndiscarded(stFileData& data);
    // The kept lines the search left with class 0 become changed lines.
    static void MarkChangedKeptLines(stFileData& data);

    // The O(ND) core over the kept lines.
    bool CompareData(int xoff, int xlim, int yoff, int ylim, bool minimal);
    void CalculateDiagonal(int xoff, int xlim, int yoff, int ylim, bool minimal, stPart& part);
    void CostLimitedSplit(int xoff, int xlim, int yoff, int ylim, int fmin, int fmax, int bmin,
                          int bmax, stPart& part) const;
    bool BoundsCorrection();
    bool ShiftSide(stFileData& data, const stFileData& other, Phase& phase, std::uint64_t& runs);

    // The change script and the records.
    bool BuildResult();
    void AppendChange(const stChange& change);
    int FillResultEx(unsigned char slot1, unsigned char slot2);

    // Pairing inside changed blocks.
    int BlockByLCS(change_info& record);
    bool FillBlockResult(const change_info& record, std::vector<std::vector<int>>& scores,
                         int& columns);
    void GetStingForLCS(bool wide, const LineTableItem* item, std::string& prepared) const;
    bool IsUnicode() const;
    static bool GetBestLcsRowCol(const std::vector<std::vector<int>>& scores,
                                 const std::vector<char>& rowTaken, int& row, int& column);
    static bool RemoveRowColFromLCSArray(std::vector<std::vector<int>>& scores,
                                         std::vector<char>& rowTaken, int row, int column);
    static void AddMissingLinesToNode(change_info& record, const std::vector<int>& missing1,
                                      const std::vector<int>& missing2, bool exchanged);

    MappedArray<stEqvClass> m_classes; // while hashing; index 0 unused
    LineClassSlots m_classSlots;
    // The classes of unterminated last lines, which only each other join; 0 for none.
    int m_apartClasses[2] = {};
    bool m_bMinimal = false;
    MappedArray<char> m_changedBlock;
    // Left uninitialised: the search writes each diagonal before it reads it, so
    // only the pages of the diagonals it reaches are ever touched.
    std::unique_ptr<int[]> m_diagonals;
    int* m_fdiag = nullptr;
    int* m_bdiag = nullptr;
    int m_costLimit = 0;
    std::vector<stChange> m_script;
    std::uint64_t m_nTotalDeleted = 0;
    int m_nLargestBlock = 0;
    std::uint64_t m_nPairedLines = 0;
    std::unique_ptr<Phase> m_pairingPhase;
};
