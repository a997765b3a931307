// Whether a path typed, dropped or chosen for a side of a folder comparison can be
// compared: a folder that opens, or a file the archive lister may read. Checked with
// opendir and stat, never by entering the folder: the process's working folder is
// every thread's, so it stays where it is.
#pragma once

#include <wx/string.h>

#include <cstdint>

enum class FolderSideKind
{
    Folder,
    File,  // to be read as an archive
    Failed // neither: reason says why
};

struct FolderSideCheck
{
    FolderSideKind kind = FolderSideKind::Failed;
    wxString reason;          // the system's text of the failure
    uint64_t archiveType = 0; // File: the archive's type code (files/ArchiveKinds.h)
};

// A file is taken when its name makes it an archive the reader knows and the reader
// opens it.
FolderSideCheck CheckFolderSide(const wxString& path);
// The type code of an archive side named path; 0 when the name is no archive's.
uint64_t ArchiveTypeOfSide(const wxString& path);
// What the user is told of a side that failed the check.
wxString FolderSideFailureText(const wxString& path, const FolderSideCheck& check);
