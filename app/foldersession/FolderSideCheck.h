// Whether a path typed, dropped or chosen for a side of a folder comparison can be
// compared: a folder that opens, a file the archive lister may read, or a remote
// address ("sftp://", "ftp://", "ftps://", "FTP::") an account serves. Checked with
// opendir and stat, never by entering the folder: the process's working folder is
// every thread's, so it stays where it is.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

#include <cstdint>

enum class FolderSideKind
{
    Folder,
    File,   // to be read as an archive
    Remote, // a folder on a server: remote says which account and where
    Failed  // none of these: reason says why
};

struct FolderSideCheck
{
    FolderSideKind kind = FolderSideKind::Failed;
    wxString reason;          // the system's text of the failure
    bool missing = false;     // Failed: nothing of that name is there
    bool plainFile = false;   // Failed: a file whose name is no archive's
    uint64_t archiveType = 0; // File: the archive's type code (files/ArchiveKinds.h)
    orv::RemoteAddress remote;
};

// A file is taken when its name makes it an archive the reader knows and the reader
// opens it. A remote address is resolved through remoteFiles (the program's when
// not given); the server is not asked yet.
FolderSideCheck CheckFolderSide(const wxString& path);
FolderSideCheck CheckFolderSide(const wxString& path, orv::RemoteFiles* remoteFiles);
// A remote side's address as the session shows it: without a password typed into it
// (the account holds the login); of an address naming its account, its URL.
wxString RemoteSideShownPath(const wxString& path);
// The type code of an archive side named path; 0 when the name is no archive's.
uint64_t ArchiveTypeOfSide(const wxString& path);
// What the user is told of a side that failed the check.
wxString FolderSideFailureText(const wxString& path, const FolderSideCheck& check);
