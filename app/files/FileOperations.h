// Deleting, creating, testing and comparing files and folders, and opening a file
// in its default application (application-wide helpers). No state; any thread.
// Changes made to the same paths at the same time by others are not guarded.
#pragma once

#include "platform/DocumentOpener.h"

#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/string.h>

#include <cstdint>

// True when a file existed at path and was removed; a folder is not touched. The
// further arguments have no effect.
bool ZDDeleteFile(const wxString& path, int = 0, bool = false, wxArrayString* = nullptr, int = 0);
bool ZDDeleteFileW(const wchar_t* path, int = 0, int = 0, bool = false);

// Removes whatever is at path (trailing "/" ignored) directly through the file
// system: a file or link itself, a folder depth first with hidden entries. Links
// below are removed as links; what they point to is left alone. True when nothing
// is left at path, also when nothing was there. A relative path, the root, the
// home folder and what holds it are refused (false), in whatever form they are
// written ("/.", "/usr/.."). The further arguments have no effect.
bool ZDDeleteFolder(const wxString& path, int = 0, int = 0, bool = false, wxArrayString* = nullptr,
                    int = 0);

// An empty file at path (an existing one is emptied), mode 0666 before the umask.
bool CreateEmptyFile(const wchar_t* path);

bool IsFileFolderExists(const wchar_t* path);

// isFile: a file exists at path (one trailing "/" ignored). Otherwise: a folder
// exists there, or a file whose name classifies as a folder-like archive (zip,
// rar, jar, the tar family; not tar.bz2). The file must really be there: a name
// alone does not count.
bool IsFileExistW(const wchar_t* path, int isFile);

// 0 when at least one file (not a folder) matches the path or wildcard pattern,
// -4 when none does, -1 for a null pattern.
int ZDxFindFile(const wchar_t* pattern);

// Compares exactly sizeA bytes of both open files from their current positions,
// in blocks of 65536; false when a file is closed, the sizes differ, a read comes
// up short or the buffers cannot be had; true for size 0 without reading.
bool IsFilesContentIdentical(wxFile& a, wxFile& b, uint64_t sizeA, uint64_t sizeB);

// With open set and a file at path, starts the desktop's opener for it (argument
// vector, no shell, no wait). True when the opener could be started.
bool OpenFile(const wxString& path, bool open);
bool OpenFile(const wxString& path, bool open, const zdPlatform::ProgramStarter& start);

// Names of Windows calls that callers use, with their fixed answers here.
inline unsigned long ORV_GetFileAttributes(const wchar_t*)
{
    return 0;
}
inline unsigned long ORV_GetLastError()
{
    return 0;
}
inline void ORV_SetLastError(unsigned long) {}
inline bool ZD_IsDrive(const wchar_t*)
{
    return false; // paths have no drive letters
}
