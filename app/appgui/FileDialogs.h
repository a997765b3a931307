// The open and save dialogs for the first, second or third file of a comparison, and
// the face of a selected button (application-wide helpers). User-interface thread.
#pragma once

#include <wx/dc.h>
#include <wx/string.h>

// The rectangle form that DrawButtonSelection keeps.
struct tagRECT
{
    long left;
    long top;
    long right;
    long bottom;
};

// Open: path is the current path on entry and the chosen folder on return; buffer (783
// characters) receives the dialog's full path whatever the user did. True on OK.
bool ZD_GetOpenFileNameW(unsigned char which, wxString& path, wchar_t* buffer);
// Save: buffer holds the current file's path on entry; a chosen name without an
// extension gets the current one's, in upper case. True on OK.
bool ZD_GetSaveFileNameW(unsigned char which, wxString& path, wchar_t* buffer);

// Fills rect in (51, 153, 255), shrinks it by one pixel on every side and fills that in
// (194, 226, 255); nothing without a context.
void DrawButtonSelection(wxDC* dc, tagRECT& rect);
