/*
 * Asks for a path in a modal save dialog and leaves the caller's string untouched when the user
 * cancels.
 */
#include "comparewindow/ReportFileDialog.h"

#include <wx/filedlg.h>
#include <wx/intl.h>

bool ReportFileDialog::Choose(const wxString& folder, wxString& path)
{
    wxFileDialog dialog(m_parent, _("Save As"), folder, "Result",
                        _("Text files (*.txt)|*.txt|All files (*.*)|*.*"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return !path.empty();
}
