// The line difference engine for comparisons in large mode: the same comparison as
// CDiff, but the two line tables are those of the large-mode store, where only a
// window of 512 items per slot is in memory and line texts live in the panes'
// converted files. The prefix, the hashing and the line walk of the pairing go
// through the store; an equivalence class refers to the line that founded it by
// its place in the converted file (window items move), and the line is read back
// from there to confirm a candidate.
//
// Use: as CDiff, with the store in place of the first items.
//     CDiffNew diff(host, store);
//     diff.SetResult(&list);
//     diff.SetLineCounts(store->GetRealCount(0), store->GetRealCount(1));
//     int code = diff.TestFiles(0, 1);
// A failure while hashing (memory or a stop) answers -1, not 88. Runs on the
// comparing thread, the only user of the slots' windows while it runs.
#pragma once

#include "diff/CDiff.h"
#include "diff/LineClassSlots.h"

#include <cstdint>
#include <vector>

class CTextResultWrapperNew;
struct LargeLineItem;

class CDiffNew : public CDiff
{
public:
    CDiffNew(CDiffHost* frame, CTextResultWrapperNew* store);
    CDiffNew(CDiffHost* frame, CTextResultWrapperNew* store, const CDiffSettings& settings);
    ~CDiffNew() override;

protected:
    // Location bits of a class's founding line.
    static constexpr std::uint8_t kPaneBits = 0x07;
    static constexpr std::uint8_t kLowFlags = 0x08;
    static constexpr std::uint8_t kEditedLine = 0x10;
    static constexpr std::uint8_t kLoneCR = 0x20;
    static constexpr std::uint8_t kApartLine = 0x40; // an unterminated last line

    // One equivalence class while the lines are hashed (index 0 unused).
    struct stEqvClassRef
    {
        std::int32_t next = 0;
        std::uint32_t hash = 0;
        std::uint64_t offset = 0; // in the converted file; the line number when edited
        std::uint64_t length = 0;
        std::uint8_t location = 0;
        std::uint64_t hashed = 0;
    };

    void FindEqualBeginEnd(stFileData& side1, stFileData& side2) override;
    int HashLines(int side, stFileData& data) override;
    int HashAllLines(stFileData& side1, stFileData& side2) override;
    void InitLineTables(unsigned char slot1, unsigned char slot2) override;
    LineTableItem* GetLineTable(int line, int side, unsigned char slot1,
                                unsigned char slot2) override;
    LineTableItem* ReturnToPrevItem(unsigned char slot, int line, LineTableItem* item) override;
    void LastLineItems(const LineTableItem* last[2]) override;

    // Line n (1-based) of a slot through the slot's window; null past the end.
    LargeLineItem* LineOf(unsigned char slot, int n);
    // The class record of a window item that is line n of its slot.
    stEqvClassRef RefOf(unsigned char slot, int n, const LargeLineItem& item, std::uint32_t hash,
                        std::uint64_t hashed) const;
    // Reads a founding line's bytes into m_buffer; false when it cannot be read.
    // Founding lines of plain lines come from a few chunks of their pane's
    // converted text held in memory: the lines a side finds classes for are mostly
    // in order, apart from lines that recur all over (blank lines, braces).
    bool ReadFoundingLine(const stEqvClassRef& ref);
    // Sets the session's patterns and flags for hashing.
    static int BucketCountFor(long long capacity);
    // Whether classes are found through bucket chains kept with the class records
    // (the huge-file engine, whose records are on disk) rather than through the
    // flat table of line hashes in memory.
    virtual bool ChainsClasses() const { return false; }

    // The class table while hashing; class 0 is never used. A class that cannot
    // be stored or read back fails the hashing.
    virtual bool StartClasses(long long capacity);
    virtual int ClassTotal() const;
    virtual bool ReadClass(int index, stEqvClassRef& out);
    // The bucket chain: the class after index, and whether class index gets the
    // full comparison with a line of this hash.
    virtual int NextClass(int index) const;
    virtual bool IsCandidate(int index, std::uint32_t hash) const;
    virtual bool AppendClass(const stEqvClassRef& ref);
    virtual void EndClasses();

    CTextResultWrapperNew* m_pStore;
    std::vector<char> m_buffer; // founding line read back, a zero byte after it

private:
    // The class of line n, or 0 when the class table failed.
    int ClassOfRef(unsigned char slot, int n, const LargeLineItem& item, const char* text,
                   std::size_t length, bool crOnly, bool lastOfTable);
    // The founding line of class index compared with a line: 1 equal, 0 not, -1 the
    // class could not be read. An unterminated last line (apart) is equal only to another.
    int SameAsClass(int index, const char* text, std::size_t length, std::uint64_t hashed,
                    bool crOnly, bool apart);

    // Converted text of one pane from offset, as read for founding lines.
    struct TextChunk
    {
        std::uint64_t offset = 0;
        std::uint64_t stamp = 0;
        std::vector<char> bytes;
    };
    // The held chunk of the pane with the line's bytes, read when needed; null
    // when they cannot be read.
    const TextChunk* ChunkWith(int pane, std::uint64_t offset, std::uint64_t length);

    std::vector<stEqvClassRef> m_refs;
    std::vector<int> m_refBuckets; // element 0: unterminated last lines
    LineClassSlots m_refSlots;
    TextChunk m_chunks[3][4];
    std::uint64_t m_chunkClock = 0;
};
