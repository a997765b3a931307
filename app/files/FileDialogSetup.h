// What the open and save dialogs for the first, second or third file of a comparison
// start with, and what they hand back: titles, wildcards, the start folder and default
// name, the extension a saved name gets. Pure text logic; the dialogs themselves are in
// FileDialogs.h. Paths travel in buffers of 783 wide characters (782 and a terminator).
#pragma once

#include <wx/string.h>

constexpr int zdxFILE_DIALOG_BUFFER = 783;

struct zdxFileDialogStart
{
    wxString folder;
    wxString name;
};

// "Open First File" ... "Open Third File" for which 1..3 (translated), empty otherwise.
wxString OpenDialogTitle(unsigned char which);
wxString SaveDialogTitle(unsigned char which);
// "All files (*.*)|*|Text files (*.txt)|*.txt", translated.
wxString OpenDialogWildcard();

// Both empty for an empty or remote path. An existing file: its folder and last
// component. An existing folder: the whole path and no name, unless a file named as
// the folder's last component exists in the current folder, which becomes the name.
zdxFileDialogStart OpenDialogStart(const wxString& path);
// An existing local file: its folder and last component; else both empty.
zdxFileDialogStart SaveDialogStart(const wxString& path);

// The extension of the name in the buffer text in upper case (at most 257 characters),
// empty when there is none.
wxString SaveDialogLabelExtension(const wxString& bufferText);
// "All files (*.*)|*" without an extension, else "Files (*.TXT)|*.txt" (translated).
wxString SaveDialogWildcard(const wxString& labelExtension);
// The chosen path with "." and the label extension appended when the chosen name has
// no extension of its own, within the buffer's 782 characters.
wxString CompleteSavedPath(const wxString& chosen, const wxString& labelExtension);

// Copies at most 782 characters and the terminator into a 783-character buffer.
void CopyToPathBuffer(wchar_t* buffer, const wxString& text);
