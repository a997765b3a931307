// Changes one destination line table at several places in one pass, as a merge does:
// each change removes the lines strictly between two bounds and inserts copies of
// given lines after the lower bound. All bounds are line numbers of the table as it
// stood before the pass (the line index keeps that numbering until the rows are laid
// out again), in ascending order.
//
// A change that begins inside the lines the previous change removed, or repeats the
// previous change, is passed over (several selected rows of one line give such
// repeats); a change that begins right where the previous one ended continues after
// what the previous one inserted, so neighbouring lines can be changed together.
#pragma once

#include "textcompare/stUndoRedoData.h"

#include <cstdint>
#include <string>
#include <vector>

class CText3ModeResultWrapper;
struct LineTableItem;

class MergeTableWriter
{
public:
    MergeTableWriter(CText3ModeResultWrapper& store, int slot);

    bool PassesOver(std::uint64_t lower, std::uint64_t upper) const;
    // Applies one change and describes it in segment (lower, inserted, removed lines);
    // returns the number of lines inserted. Nothing happens when the lower-bound line
    // is missing.
    std::uint64_t Replace(std::uint64_t lower, std::uint64_t upper,
                          const std::vector<const LineTableItem*>& lines,
                          stUndoRedoSegment& segment);

    // Removes up to count lines after before, whose line numbers begin at first in the
    // current index; each removed line is appended to removed when given. Returns how
    // many were removed.
    static std::uint64_t RemoveAfter(CText3ModeResultWrapper& store, int slot,
                                     LineTableItem* before, std::uint64_t first,
                                     std::uint64_t count, std::vector<stRemovedLine>* removed);
    // Inserts copies of lines after before; returns the last line inserted (before when
    // none).
    static LineTableItem* InsertAfter(CText3ModeResultWrapper& store, int slot,
                                      LineTableItem* before,
                                      const std::vector<const LineTableItem*>& lines);

private:
    // The lines to copy: when the destination's lines all end alike, copies of them
    // (their texts kept in texts, the items in items) ending as the destination's do,
    // unless the user chooses other line ends when saving; else the lines themselves.
    std::vector<const LineTableItem*> Conformed(const std::vector<const LineTableItem*>& lines,
                                                std::vector<std::string>& texts,
                                                std::vector<LineTableItem>& items) const;
    static bool IsUnterminatedLastLine(const LineTableItem* item);
    static std::uint64_t Between(const LineTableItem* from, const LineTableItem* to);
    std::uint64_t ReplaceAfterUnterminated(std::uint64_t lower,
                                           const std::vector<const LineTableItem*>& lines,
                                           stUndoRedoSegment& segment);

    CText3ModeResultWrapper& m_store;
    int m_slot;
    bool m_any = false;
    std::uint64_t m_lastLower = 0;
    std::uint64_t m_lastUpper = 0;
    LineTableItem* m_lastEnd = nullptr;
};
