// Changes one destination slot of the large-mode line store as a merge does, through
// the store's own line insert and delete calls (which keep the pane's edited-line
// list): each change removes the lines strictly between two bounds and inserts
// copies of given lines after the lower bound. The bounds are line numbers of the
// slot as it stood before the pass, in ascending order; the writer carries the shift
// of the changes already made. Repeats and overlaps are passed over as
// MergeTableWriter passes them over.
#pragma once

#include "textcompare/stUndoRedoData.h"

#include <cstdint>
#include <vector>

class CTextResultWrapperNew;

class LargeMergeWriter
{
public:
    LargeMergeWriter(CTextResultWrapperNew& store, int slot) : m_store(store), m_slot(slot) {}

    bool PassesOver(std::uint64_t lower, std::uint64_t upper) const;
    // Applies one change and describes it in segment (lower, inserted, removed lines);
    // returns the number of lines inserted. Nothing happens when the lower-bound line
    // is missing.
    std::uint64_t Replace(std::uint64_t lower, std::uint64_t upper,
                          const std::vector<stRemovedLine>& lines, stUndoRedoSegment& segment);

    // Copies of lines first..last of a slot (none when first is 0); the window block
    // the store reads through is reused, so nothing may point into it.
    static std::vector<stRemovedLine> ReadLines(CTextResultWrapperNew& store, int slot,
                                                std::uint64_t first, std::uint64_t last);
    // Removes count lines after line at, appending them to removed when given.
    static bool RemoveAfter(CTextResultWrapperNew& store, int slot, std::uint64_t at,
                            std::uint64_t count, std::vector<stRemovedLine>* removed);
    // Inserts the lines after line at.
    static bool InsertAfter(CTextResultWrapperNew& store, int slot, std::uint64_t at,
                            const std::vector<stRemovedLine>& lines);

private:
    // The lines to copy, ending as the destination's lines do when those all end alike
    // (unless the user chooses other line ends when saving).
    std::vector<stRemovedLine> Conformed(const std::vector<stRemovedLine>& lines) const;
    static bool IsUnterminated(const stRemovedLine& line);
    std::uint64_t ReplaceAfterUnterminated(std::uint64_t lower, std::uint64_t at,
                                           stRemovedLine unterminated,
                                           const std::vector<stRemovedLine>& lines,
                                           stUndoRedoSegment& segment);

    CTextResultWrapperNew& m_store;
    int m_slot;
    bool m_any = false;
    std::uint64_t m_lastLower = 0;
    std::uint64_t m_lastUpper = 0;
    std::int64_t m_shift = 0;
};
