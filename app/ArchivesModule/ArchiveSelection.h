// The rules the tar and zip processors share for choosing entries: the unpack filter,
// where an entry lands in the unpack folder, the folder handed back to the caller, and
// the repack's skip list.
#pragma once

#include "services/zdxList.h"

#include <wx/string.h>

#include <cstdint>

// An entry name (without a trailing "/") is selected when the filter is empty, equals
// it ignoring case, or lies below it (begins with the filter and "/", exactly).
bool FilterSelects(const wxString& filter, const wxString& name);

// The entry's path inside the unpack folder: targetName when given, else the name,
// which with ignorePaths set first loses everything up to and including its first "/".
wxString UnpackTargetName(const wxString& name, int ignorePaths, const wxString& targetName);

// folder, extended by the first folder entry met (with its "/" dropped) when there was
// one; that entry is then consumed.
wxString FolderWithTopEntry(const wxString& folder, wxString& topFolderEntry);

// True when the repack leaves name out: it equals an item of the skip list or lies
// below one. Compared exactly.
bool SkipListLeavesOut(const zdxList<wxString>& skipList, const wxString& name);

// folder with one trailing "/".
wxString WithSlash(const wxString& folder);

// True when a folder text is given and not empty (nothing is created).
bool FolderTextGiven(const wxString* folder);
// Creates every missing folder of filePath's folder part (mode 0755 less the mask);
// true when there is a folder part, whether or not creating it succeeded.
bool CreateFolderPart(const wxString* filePath);

// The modification time in the MS-DOS form zip records carry (local time).
std::uint32_t DosDateTime(std::int64_t mtime);
