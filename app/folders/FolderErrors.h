// What went wrong with one side of a folder row or listing entry: an errno (positive)
// or one of the codes below. Rows and entries carry the code; the run's output lists
// each with its path and this text.
#pragma once

#include <cstdint>
#include <wx/string.h>

enum : int32_t
{
    ZD_ERR_NONE = 0,
    ZD_ERR_SHORT_READ = -1, // the file ended before its listed size
    ZD_ERR_ARCHIVE_CANNOT_OPEN = -2,
    ZD_ERR_ARCHIVE_DAMAGED = -3, // listed up to the damage
    ZD_ERR_UNSAFE_NAME = -4,     // an archive entry that names a place outside the archive
    ZD_ERR_STOPPED = -6,         // the run was stopped before this was read
    ZD_ERR_UNPACK_FAILED = -7,   // an archive entry to read could not be unpacked
    ZD_ERR_REMOTE_LIST = -8,     // the server did not list the remote folder
    ZD_ERR_REMOTE_NAME = -9,     // the server listed a name no file can have ("..", "a/b")
    ZD_ERR_REMOTE_FETCH = -10,   // the remote file could not be downloaded to compare it
    ZD_ERR_REMOTE_UNREAD = -11,  // the server's listing held lines that could not be read
    ZD_ERR_UNUSABLE_NAME = -12   // an archive entry whose stored name no file can have here
};

// The reason in words ("Permission denied" for EACCES).
wxString FolderErrorText(int32_t code);
