// Entries the program puts for a moment into the user's folders (the save file of a
// text save, the staged copies of a synchronisation) are listed in the run's journal
// from the moment they are made until they are renamed into place or removed. A run
// killed in between leaves them behind; a later start removes those its journal lists
// that are still the entries it made (the same folder, name, device and inode), and
// nothing else: a file of the user's that took the name meanwhile stays.
//
// Any thread: a note is one write to the journal, opened for appending.
#pragma once

#include <string>

namespace zdPlatform {

// Where this run notes its entries (a file in its private temporary folder); until it
// is opened nothing is noted. False when it cannot be made.
bool OpenPlacedJournal(const std::string& path);
void ClosePlacedJournal();

// name was just made in the folder open at folderFd (or at path, absolute).
void NotePlaced(int folderFd, const std::string& name);
void NotePlaced(const std::string& path);
// name (at path) was renamed into place or removed.
void NoteGone(int folderFd, const std::string& name);
void NoteGone(const std::string& path);

// Removes what the journal at path lists as placed and not gone, each only while it is
// still the entry that was made (a folder only when empty); how many it removed.
int RemoveLeftPlacedEntries(const std::string& journal);

} // namespace zdPlatform
