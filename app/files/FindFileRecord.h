// A find-first / find-next enumeration that fills a Windows-style find record
// (application-wide helpers); no state between calls, any thread.
#pragma once

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/string.h>

#include <cstdint>

enum : uint64_t
{
    ZDX_FIND_FOLDER = 16, // attributes of a folder
    ZDX_FIND_OTHER = 128  // attributes of anything else
};

const int kFindNameLength = 260;
const int kFindShortNameLength = 14;

// Every fill clears the whole record first; "." and ".." read by find-next keep
// attributes 0. The times are zero (1970) after a clear; a modification time that
// cannot be read is the invalid date-time.
struct _WIN32_FIND_DATA_ZDX
{
    uint64_t dwFileAttributes;
    wxDateTime ftCreationTime;   // never filled
    wxDateTime ftLastAccessTime; // never filled
    wxDateTime ftLastWriteTime;
    uint64_t nFileSizeHigh; // stays 0
    uint64_t nFileSizeLow;  // the whole size of a file; 0 for a folder
    uint64_t dwReserved0;
    uint64_t dwReserved1;
    wchar_t cFileName[kFindNameLength];               // the bare name, cut to fit
    wchar_t cAlternateFileName[kFindShortNameLength]; // stays empty

    _WIN32_FIND_DATA_ZDX() { Clear(); }
    void Clear();
};

// A searchPath ending in "*" is cut back before its last "/" and every entry of that
// folder is enumerated, "." and ".." and hidden ones included, whatever the
// pattern said; any other searchPath is a plain path. name receives the first entry's
// name (for a folder) or the searchPath itself. False when nothing is described.
bool ORV_FindFirstFile(const wchar_t* searchPath, wxString& name, wxDir& dir,
                       _WIN32_FIND_DATA_ZDX* record);

// The next entry of dir into name and record; false when none is left (name keeps
// its value), the record is missing or dir is not open.
bool ORV_FindNextFile(wxString& name, wxDir& dir, _WIN32_FIND_DATA_ZDX* record);
