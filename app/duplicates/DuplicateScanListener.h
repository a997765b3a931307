// What a running search tells its window. Called on the scan thread: an
// implementation posts what it gets to its own thread (the payloads are its to keep)
// and never waits for the window.
#pragma once

#include "duplicates/DuplicateGroup.h"
#include "duplicates/DuplicateWalk.h"

#include <vector>

struct DuplicateScanSummary
{
    unsigned files = 0; // files the search looked at
    unsigned groups = 0;
    std::vector<UnreadablePath> unreadable;
    std::vector<UnreadablePath> refusedFolders;
};

class DuplicateScanListener
{
public:
    virtual ~DuplicateScanListener() = default;
    // The gauge's range, once the files are counted.
    virtual void OnSetRange(int range) = 0;
    // One step of the gauge.
    virtual void OnIncreaseProgress() = 0;
    // Groups found since the last call, at most one call each 100 ms or so.
    virtual void OnGroupsFound(std::vector<DuplicateGroup> groups) = 0;
    // The search ended by itself; never sent after a stop.
    virtual void OnSearchFinished(DuplicateScanSummary summary) = 0;
};
