// Path rules of folder sessions whose sides may be archives: the folder above a row's
// name, the entry inside an archive side that a folder-view path names (checked: an
// archive's names are outside input), the classification of a pending operation on
// archive contents, and the byte count of an unpack folder. Display-free; no state.
#pragma once

#include "ArchivesModule/stMergeOperations.h"

#include <cstdint>
#include <wx/string.h>

// The path up to and including the separator before its trailing name (a trailing "/"
// after the name allowed); the whole path when it does not end in the name as its last
// component; empty when either is empty.
wxString GetParentFilePath(const wxString& path, const wxString& name);

// Where an entry of an archive side lies inside the archive.
struct ArchiveEntryPlace
{
    wxString relative; // the entry's folder inside the archive, "" or ending in "/"
    wxString entry;    // relative + name (the folder alone for an empty name)
};

// The entry that parentPath (the archive's path, "/", the folder inside it) and name
// address. False when parentPath does not begin with archivePath at a separator, or a
// component is "..", "." or the name holds a "/": nothing inside it may leave the
// unpack folder.
bool ArchiveEntryOf(const wxString& archivePath, const wxString& parentPath, const wxString& name,
                    ArchiveEntryPlace& out);

// Classifies op in place against the session's archive files (index side-1, empty for
// a side that is none) and the archive being packed (may be empty); 0 when the
// operation concerns no archive of the session (op then keeps its kind).
int IsMergeOperationsItemToAdd(const wxString archives[3], const wxString& packing,
                               stMergeOperations& op);

// Bytes of the files below folder (links are counted as themselves, never followed);
// with filter, only files whose full path contains it. emptyFileSeen (may be null)
// turns true at a file of 0 bytes. A folder that cannot be opened counts 0.
uint64_t GetDirDetails(const wxString& folder, bool* emptyFileSeen, const wxString& filter);
