// Compare modes: one integer per session with the same meaning everywhere.
//   1 2-way folder, 2 3-way folder, 3 2-way text, 4 3-way text,
//   5 fast binary, 6 smart binary, 7 folder synchronisation.
// Application-wide helpers.
#pragma once

#include <wx/string.h>

enum
{
    ZDX_MODE_FOLDER = 1,
    ZDX_MODE_FOLDER_3WAY = 2,
    ZDX_MODE_TEXT = 3,
    ZDX_MODE_TEXT_3WAY = 4,
    ZDX_MODE_BINARY_FAST = 5,
    ZDX_MODE_BINARY_SMART = 6,
    ZDX_MODE_FOLDER_SYNC = 7
};

bool IsBMSMode(int mode);  // binary: 5, 6
bool IsFMSMode(int mode);  // folder: 1, 2, 7
bool IsTMSMode(int mode);  // text: 3, 4
bool Is3WayMode(int mode); // 2, 4

// The translated title of the mode ("Text Compare" for any unknown value). A copy also
// replaces buffer: the old buffer is freed (array delete) and the caller owns the new.
wxString GetActiveModeTitle(int mode, wchar_t*& buffer);
