// This run's private temporary folder carries a lock held for the life of the
// process; a folder whose lock nobody holds belonged to a run that has ended. The
// start-up clean-up removes only such folders of this user, never the files of
// other users or of running instances. A run removes its own folder on every way
// out it lives through. The folder also holds the run's journal of the entries it
// places in users' folders for a moment (platform/PlacedEntries.h): before an ended
// run's folder goes, what that run left of them goes.
#pragma once

#include <string>

// Creates and locks the run lock in folder; the descriptor to keep open, or -1. The
// run's journal of placed entries is opened there too.
int HoldRunLock(const std::string& folder);

// Removes this run's own folder and all it holds, as the run ends.
void RemoveRunFolder(const std::string& folder);

// Removes the ended runs' folders directly in base (not own); how many it removed.
int RemoveStaleTempFolders(const std::string& base, const std::string& own);
