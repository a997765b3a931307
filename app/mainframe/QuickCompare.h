// The quick check: are two files byte for byte the same? Answers as cmp does, so a
// script can tell identical, different and unreadable files apart.
#pragma once

#include <wx/string.h>

enum class QuickCompareResult
{
    Same = 0,
    Different = 1,
    Trouble = 2 // a file could not be opened or read; problem says why
};

// Compares in 1 MiB blocks. As cmp: two names of one file (same device and inode) are
// Same at once; regular files of different sizes are Different without reading;
// devices and pipes are read as they come; a folder is Trouble.
QuickCompareResult QuickCompare(const wxString& first, const wxString& second,
                                wxString* problem = nullptr);
