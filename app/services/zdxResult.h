// The change list of one comparison: a doubly linked chain of change_info
// records (one per difference block) with a cursor for navigation, a running
// count, an optional table from difference number to record and a memory
// guard on adding. A difference engine fills it on its worker thread; the
// compare window reads it once the comparison has ended, so it has no lock.
// Blocks of kind 'f' and 'g' (ignored lines) stay in the chain; navigation may
// skip them, and the first and last real difference are kept apart.
#pragma once

#include "services/change_info.h"
#include "services/zdxCompareOwner.h"

#include <cstdint>
#include <map>
#include <vector>

class zdxResult
{
public:
    explicit zdxResult(zdxCompareOwner* owner);
    // Copies the source's records one by one; moves the source's cursor.
    zdxResult(zdxResult& source);
    zdxResult& operator=(const zdxResult&) = delete;
    virtual ~zdxResult();

    bool Reset();
    bool ResetToEnd();
    change_info* GetCurrent() const { return m_current; }
    // Deep copy of the record under the cursor; without one, false and the
    // fixed fields of out set to 0 (its line lists stay).
    bool GetCurrentResult(change_info& out) const;
    bool GetNextResult(change_info& out);
    bool GetPrevResult(change_info& out);
    // With skip nonzero, ignored blocks are passed over; backwards the walk
    // stops on the first record even when that is an ignored block.
    change_info* MoveToNext(int skip);
    change_info* MoveToPrev(int skip);
    // which 0: the first (last) record; nonzero: the first (last) real difference.
    change_info* GetList(int which) const { return which ? m_firstReal : m_first; }
    change_info* GetListEnd(int which) const { return which ? m_lastReal : m_last; }
    std::int64_t GetCounter() const { return m_counter; }

    // Appends a deep copy of record. When no memory can be had the chain stays
    // as it was, the not-enough-memory flag is set and false comes back; a
    // given work buffer (malloc family) is then freed and *workBuffer nulled.
    bool AddNodeToCurrent(const change_info* record, unsigned char** workBuffer = nullptr);
    // Frees every record. The counter keeps its value.
    void Clear(int showProgress);
    void ResetIsNotEnoughMemory();
    // Rebuilds the number-to-record table, unless memory is short.
    void UpdateAuxTable();
    // Builds the table where there is none: look-ups by line bisect through it.
    void EnsureAuxTable()
    {
        if (!m_auxTable)
            UpdateAuxTable();
    }
    // Deep copy of record `number` (from 1) into out. With both sums given,
    // the line-list counts of every earlier record are added to them (second
    // list to *sum1, first to *sum2).
    bool GetResultByNum(change_info& out, int number, int* sum1 = nullptr, int* sum2 = nullptr);

    // The number of a record of the chain (from 1; 0 for null). Merges that change no
    // line number below them leave the numbers stored in those records as they were, so
    // a record's own number may be stale: ask here.
    std::int32_t NumberOf(const change_info* record) const;

    // The record numbered `number` (from 1), or null.
    change_info* FindRecord(int number) const
    {
        return number > 0 ? FindByNumber(number) : nullptr;
    }

    // The first record for which below(record) is false, below being true for a first run
    // of the records only (a bound on lines, the records being in line order); null when
    // there is none. Bisects by number where the table allows, else walks.
    template <class Below> change_info* FirstNotBelow(Below below) const
    {
        const std::int32_t count = NumberOf(m_last);
        std::int32_t low = 1;
        std::int32_t high = count + 1;
        bool bisected = m_auxTable != nullptr;
        while (bisected && low < high) {
            const std::int32_t middle = low + (high - low) / 2;
            const change_info* record = TableRecord(middle);
            bisected = record != nullptr;
            if (bisected && below(*record))
                low = middle + 1;
            else if (bisected)
                high = middle;
        }
        if (bisected)
            return low <= count ? TableRecord(low) : nullptr;
        change_info* record = m_first;
        while (record && below(*record))
            record = record->m_next;
        return record;
    }

    // Replaces the records from first up to end (end not included; null: to the end of
    // the chain; first == end: none, the copies go before end) by copies of fresh, in
    // order. Every record after them has the lines of one side (0 or 1) moved by delta,
    // its line list included, and every record from the first new one on is numbered
    // anew (as NumberOf tells: with delta 0 the records below keep their stored numbers). The
    // replaced records go to removed when it is given. A cursor on a replaced record moves to the
    // record after the new ones. The first new record (end when fresh is empty) comes back; null,
    // the chain unchanged, when a copy cannot be made (ok false).
    change_info* ReplaceRecords(change_info* first, change_info* end,
                                const std::vector<change_info>& fresh, int side, std::int64_t delta,
                                std::vector<change_info>* removed, bool& ok);

    // The real differences and the lines of each side they hold.
    struct Tally
    {
        std::int64_t blocks = 0;
        std::int64_t lines[2] = {0, 0};
    };
    const Tally& GetTally() const;
    // The most lines a record holds on one side, among the records outside [first, end)
    // (end null: to the end of the chain) and among those inside it.
    void LargestBlocks(const change_info* first, const change_info* end, std::int64_t& outside,
                       std::int64_t& inside) const;

    void ExportList(change_info*& first, change_info*& last) const;
    // Forgets the chain without freeing it.
    void ForgetList();
    // The caller takes over the chain and frees its records with delete.
    void ExportListAndForget(change_info*& first, change_info*& last);
    // Counter and real-difference pointers are left as they are; the table goes.
    void ImportList(change_info* first, change_info* last);
    void SetList(change_info* first, change_info* last) { ImportList(first, last); }

    void SetAdditional(int value) { m_additional = value; }
    int GetAdditional() const { return m_additional; }
    // A fixed 16 MiB, kept in the available-memory field.
    std::uint64_t GetAvailablePhysicalMemory();

    // Set when an add was refused; the comparers read it.
    bool m_isNotEnoughMemory = false;

    // Where new records come from; tests swap it to simulate exhaustion.
    using RecordFactory = change_info* (*)();
    static void SetRecordFactory(RecordFactory factory);

private:
    bool MayAdd();
    void Link(change_info* record);
    // The first and last real differences, found again after records were replaced.
    void FindRealEnds();
    void FreeAuxTable();
    // Sizes the table for the counter, keeping its entries; without memory for it, no
    // table.
    void ResizeAuxTable();
    // After records were replaced: moves the table's entries of the records numbered
    // oldEnd to oldLast (those below the replaced ones, entries under oldSize) to newEnd
    // on, numbering each anew and moving its lines of side by delta, as far as the table
    // holds them in order; with number clear (delta 0 only) just the entries move. The
    // number of the last record moved; 0 for none.
    std::int32_t MoveTableRun(std::int32_t oldEnd, std::int64_t oldSize, std::int32_t newEnd,
                              std::int32_t oldLast, int side, std::int64_t delta, bool number);
    // Whether the records below a replacement can keep their stored numbers: the table
    // holds every record and will not move to new room, which could fail.
    bool MayDeferNumbers(const change_info* end, std::int64_t newCount) const;
    struct Renumbering;
    // Notes a replacement whose records below kept their stored numbers, gone records
    // taken away; too many such notes and the chain is numbered again.
    void Renumbered(const Renumbering& renumbering, std::int64_t gone);
    // Every record numbered by its place in the chain; no renumbering left pending.
    void Settle() const;
    void NumberAndIndex(change_info& record, std::int32_t number);
    change_info* FindByNumber(int number) const;
    // The table's entry for number, null where it has none.
    change_info* TableRecord(std::int32_t number) const
    {
        return number > 0 && number < m_auxTableSize ? m_auxTable[number] : nullptr;
    }

    // Kept up by ReplaceRecords once a question has built it, so that a patched list is
    // not walked again; an engine filling the list does not pay for it.
    struct Summary
    {
        bool valid = false;
        Tally tally;
        std::map<std::int64_t, std::int64_t> heights; // most lines on a side: records
    };
    const Summary& Summarised() const;
    void Count(const change_info& record, int sign) const;
    void ForgetSummary() const;

    mutable Summary m_summary;
    // The replacements whose records below kept their stored numbers, in order: each
    // moved the records numbered `from` on (as numbered just before it) by `change`, and
    // made `made` records just above them. The table then holds every record under its
    // true number.
    struct Renumbering
    {
        std::int64_t from;
        std::int64_t change;
        std::int64_t made;
    };
    mutable std::vector<Renumbering> m_renumberings;
    mutable bool m_lastRenumbered = false; // the last replacement noted the last one
    bool m_tableWhole = false;             // every record of the chain has its entry
    std::uint64_t m_availableMemory = 0;
    change_info* m_first = nullptr;
    change_info* m_current = nullptr;
    change_info* m_last = nullptr;
    change_info* m_firstReal = nullptr;
    change_info* m_lastReal = nullptr;
    std::int64_t m_counter = 0;
    int m_additional = 0;
    zdxCompareOwner* m_owner;
    change_info** m_auxTable = nullptr;
    std::int64_t m_auxTableSize = 0; // entries in use, from 0
    std::int64_t m_auxTableRoom = 0; // entries made
    std::int64_t m_remainingBudget = -1;
    std::int64_t m_allocatedTotal = 0;
    std::int64_t m_totalAtLastCheck = 0;
    const int m_recordSize = sizeof(change_info);
};
