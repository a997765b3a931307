/*
 * Sends one merge pass to the in-memory tables or to the large-mode store, whichever the
 * constructor was given. AddSource and AddTyped fill the list that the chosen writer reads, and
 * Replace hands it over and empties it. The in-memory list holds pointers to lines owned
 * elsewhere, so these must stay in place until Replace or DropLines; the large-mode list holds
 * copies.
 */
#include "textcompare/MergeDestination.h"

#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineTableItem.h"

MergeDestination::MergeDestination(CText3ModeResultWrapper* memory, CTextResultWrapperNew* large,
                                   int source, int destination)
    : m_memory(memory), m_large(large), m_source(source)
{
    if (m_memory) {
        // AddSource looks source lines up by number, so their index is rebuilt first; the writer
        // does this for the destination.
        m_memory->RebuildLineIndex(source);
        m_memoryWriter = std::make_unique<MergeTableWriter>(*m_memory, destination);
    } else {
        m_largeWriter = std::make_unique<LargeMergeWriter>(*m_large, destination);
    }
}

bool MergeDestination::PassesOver(std::uint64_t lower, std::uint64_t upper) const
{
    return m_memoryWriter ? m_memoryWriter->PassesOver(lower, upper)
                          : m_largeWriter->PassesOver(lower, upper);
}

void MergeDestination::AddSource(int first, int last)
{
    // An empty range such as 5..4 adds nothing, and the casts below get positive numbers only.
    if (first <= 0 || last < first)
        return;
    if (!m_memory) {
        const std::vector<stRemovedLine> lines =
            LargeMergeWriter::ReadLines(*m_large, m_source, static_cast<std::uint64_t>(first),
                                        static_cast<std::uint64_t>(last));
        m_largeLines.insert(m_largeLines.end(), lines.begin(), lines.end());
        return;
    }
    // A number without an item is skipped, so fewer lines than asked for may be gathered.
    for (int n = first; n <= last; ++n) {
        if (const LineTableItem* item = m_memory->GetLineItem(m_source, static_cast<unsigned>(n)))
            m_memoryLines.push_back(item);
    }
}

void MergeDestination::AddTyped(const LineTableItem& line)
{
    if (m_memory) {
        m_memoryLines.push_back(&line);
        return;
    }
    stRemovedLine copy;
    copy.text = ItemText(line);
    copy.length = copy.text.size();
    copy.flags = line.flags;
    m_largeLines.push_back(std::move(copy));
}

bool MergeDestination::HasLines() const
{
    return !m_memoryLines.empty() || !m_largeLines.empty();
}

void MergeDestination::DropLines()
{
    m_memoryLines.clear();
    m_largeLines.clear();
}

std::uint64_t MergeDestination::Replace(std::uint64_t lower, std::uint64_t upper,
                                        stUndoRedoSegment& segment)
{
    const std::uint64_t inserted =
        m_memoryWriter ? m_memoryWriter->Replace(lower, upper, m_memoryLines, segment)
                       : m_largeWriter->Replace(lower, upper, m_largeLines, segment);
    // Cleared even when nothing was inserted, so the next change starts empty.
    DropLines();
    return inserted;
}
