// One entry of the file-extension table: how files with one extension are
// compared. Only type, extension and description reach the table file.
#pragma once

#include <wx/string.h>

// Entry types, the same numbers as the file kinds of folder results.
enum : unsigned short
{
    ZD_EXT_TEXT = 1,
    ZD_EXT_BINARY = 2,
    ZD_EXT_UNSET = 3,
    ZD_EXT_FOLDER = 4,
    ZD_EXT_ARCHIVE = 5
};

struct stFilesExtensions
{
    unsigned short type = ZD_EXT_UNSET;
    int index = -1;
    int value = 0;
    wxString extension; // "*." and the extension, such as "*.cpp"; "..." for folders
    wxString description;
    unsigned char flag = 0;
};
