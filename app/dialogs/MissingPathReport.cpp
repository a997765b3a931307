/*
 * Consults the setting before building the modal dialog; when there is no configuration instance,
 * the dialog is still shown.
 */
#include "dialogs/MissingPathReport.h"

#include "Config/zdConfig.h"
#include "dialogs/zdxFileErrorDialog.h"

int ReportMissingPath(wxWindow* parent, const wxString& path, int kind)
{
    const zdConfig* settings = zdConfig::Instance();
    if (settings && !settings->m_showMessageIfFileDoesNotExist)
        return wxID_NONE;
    zdxFileErrorDialog dialog(parent, wxID_ANY, kind);
    dialog.SetFileName(path);
    return dialog.ShowModal();
}
