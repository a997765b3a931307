#include "appgui/FileDialogs.h"

#include "files/FileDialogSetup.h"

#include <wx/brush.h>
#include <wx/filedlg.h>

namespace {

bool RunDialog(wxFileDialog& dialog, wxString& path, wchar_t* buffer)
{
    const bool confirmed = dialog.ShowModal() == wxID_OK;
    CopyToPathBuffer(buffer, dialog.GetPath());
    path = dialog.GetDirectory();
    return confirmed;
}

void FillRect(wxDC& dc, const tagRECT& rect, const wxColour& colour)
{
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

bool ZD_GetOpenFileNameW(unsigned char which, wxString& path, wchar_t* buffer)
{
    const zdxFileDialogStart start = OpenDialogStart(path);
    wxFileDialog dialog(nullptr, OpenDialogTitle(which), start.folder, start.name,
                        OpenDialogWildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return RunDialog(dialog, path, buffer);
}

bool ZD_GetSaveFileNameW(unsigned char which, wxString& path, wchar_t* buffer)
{
    const wxString labelExtension = SaveDialogLabelExtension(buffer ? wxString(buffer) : "");
    const zdxFileDialogStart start = SaveDialogStart(path);
    wxFileDialog dialog(nullptr, SaveDialogTitle(which), start.folder, start.name,
                        SaveDialogWildcard(labelExtension), wxFD_SAVE);
    const bool confirmed = RunDialog(dialog, path, buffer);
    if (confirmed && buffer)
        CopyToPathBuffer(buffer, CompleteSavedPath(buffer, labelExtension));
    return confirmed;
}

void DrawButtonSelection(wxDC* dc, tagRECT& rect)
{
    if (!dc)
        return;
    FillRect(*dc, rect, wxColour(51, 153, 255));
    ++rect.left;
    ++rect.top;
    --rect.right;
    --rect.bottom;
    FillRect(*dc, rect, wxColour(194, 226, 255));
}
