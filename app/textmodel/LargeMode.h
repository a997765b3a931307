// The choice between the in-memory store and the large mode for a text
// comparison (application-wide helper): counts the lines of the files,
// estimates what each store needs and compares that with the available memory.
// When the files' sizes alone prove that every store fits, nothing is counted.
#pragma once

#include "services/zdxCompareOwner.h"

#include <cstdint>

// What the large-mode check needs of an opened text file; the text file
// object implements it.
class zdxLineCountSource
{
public:
    virtual ~zdxLineCountSource() = default;
    // Counts the lines, reporting to progress (may be null); sets *abort to
    // nonzero when the user stopped the count.
    virtual std::uint32_t GetReadLinesCount(zdxProgressReporter* progress, int* abort) = 0;
    virtual std::uint64_t GetFileSize() = 0;
    // Starts the count where it can run beside another file's count; the count
    // asked for later then waits for it.
    virtual void CountAhead() {}
};

// 1 when the large mode is to be used. Each file flag gates its file (a file
// may be null); diskStore selects, within the large mode, the line diff that
// keeps its arrays on disk, and is not written in every outcome; aborted is set
// when the user stopped a count (the answer is then 0). linesHeld: line records
// the window holds now, which the new load frees. The 3-way argument is unused.
int UseLargeMode(int folderPair, int firstFile, int secondFile, int thirdFile, int threeWay,
                 zdxLineCountSource* first, zdxLineCountSource* second, zdxLineCountSource* third,
                 int& diskStore, int& aborted, zdxCompareOwner* owner, std::uint64_t linesHeld);

// Whether the sizes alone of the files of a text comparison (0 where a pane has
// none) show that UseLargeMode answers the in-memory store without counting, even
// with spare bytes less memory available than now.
bool SizesFitInMemory(const std::uint64_t (&sizes)[3], std::uint64_t spare);
