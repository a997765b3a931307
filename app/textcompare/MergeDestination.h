// The destination of one merge pass, over whichever line store holds the tables: the
// in-memory tables through MergeTableWriter, the large-mode store through
// LargeMergeWriter. Lines to insert are gathered first (copies of source lines, or a
// typed line), then one Replace puts them in and clears them.
#pragma once

#include "textcompare/LargeMergeWriter.h"
#include "textcompare/MergeTableWriter.h"

#include <cstdint>
#include <memory>
#include <vector>

class CText3ModeResultWrapper;
class CTextResultWrapperNew;
struct LineTableItem;

class MergeDestination
{
public:
    // Exactly one of the stores is given.
    MergeDestination(CText3ModeResultWrapper* memory, CTextResultWrapperNew* large, int source,
                     int destination);

    bool PassesOver(std::uint64_t lower, std::uint64_t upper) const;
    // Source lines first..last (none when first is 0).
    void AddSource(int first, int last);
    // A typed line; it must outlive the next Replace.
    void AddTyped(const LineTableItem& line);
    bool HasLines() const;
    // Forgets the lines gathered, for a change that is passed over.
    void DropLines();
    std::uint64_t Replace(std::uint64_t lower, std::uint64_t upper, stUndoRedoSegment& segment);

private:
    CText3ModeResultWrapper* m_memory;
    CTextResultWrapperNew* m_large;
    int m_source;
    std::unique_ptr<MergeTableWriter> m_memoryWriter;
    std::unique_ptr<LargeMergeWriter> m_largeWriter;
    std::vector<const LineTableItem*> m_memoryLines;
    std::vector<stRemovedLine> m_largeLines;
};
