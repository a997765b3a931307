// Telling archives from folders and files by name, and the folder part of a path
// (application-wide helpers).
#pragma once

#include <wx/string.h>

// Classification codes: the archive type codes, plus these two.
enum
{
    ZD_PATH_OTHER = 0, // a file, or a name without a known archive suffix
    ZD_PATH_FOLDER = 2 // an existing folder
};

// 0 for an empty path, 2 for an existing folder; else by the suffix, compared
// without case: zip 4, rar 8, jar 16; tar, gz, bz2, tar.gz and tgz 32; tar.bz2,
// tbz and tb2 128; anything else 0. The suffix is everything after the first "."
// of the last component, or the archive suffix the path's name shows. Mode 1
// (the remote commit dialog) reads the extension before one trailing "/" is
// dropped, mode 0 after; both recognise the same suffixes.
int IsArchiveOrFolderOrFile(wxString path, int mode);

// Replaces path by its folder part (an archive, even written with a trailing
// "/", by the folder that holds it; a folder without a trailing "/" by its
// parent). True when a folder exists at the new path.
bool get_folder_path(wxString& path);
