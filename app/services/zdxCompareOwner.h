// What the change list, the mapped-file readers and the large-mode check need
// of the compare window whose comparison they serve. The compare window
// implements it; tests use a small fake.
#pragma once

#include "services/zdxProgressReporter.h"

#include <memory>

class zdxCompareOwner
{
public:
    virtual ~zdxCompareOwner() = default;
    // 1 folder, 2 3-way folder, 3 text, 4 3-way text, 5 fast binary,
    // 6 smart binary, 7 synchronisation.
    virtual int GetCompareMode() const = 0;
    // Set while the window compares the text files of one folder pair.
    virtual bool IsFolderPairTextCompare() const = 0;
    // Set while the window's folder result matches the folders of its sides.
    virtual bool IsFolderMatching() const = 0;
    // Folder-compare threads of the window still running.
    virtual int RunningFolderThreads() const = 0;
    // The window's progress options: the int goes to the reporter's constructor
    // (and SetInitDataReqursive), the flag is the reporter's "silent" argument.
    virtual int ProgressStopToggle() const = 0;
    virtual bool ProgressSilent() const = 0;
    // A new reporter for the window's session, built with ProgressStopToggle().
    virtual std::unique_ptr<zdxProgressReporter> CreateProgress() = 0;
};
