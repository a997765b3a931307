/*
 * Composes the text shown for a finished or stopped comparison run. The run's state picks the
 * opening sentence, a remark on remote files may follow, and each error then adds a line whose
 * wording comes from FolderErrorText.
 */
#include "folders/FolderRunReport.h"

#include "folders/FolderErrors.h"

#include <wx/intl.h>

wxString FolderRunReport::Text() const
{
    wxString text;
    switch (state) {
    case FolderRunState::None:
        // Returns before the error loop, so nothing is listed while no run has taken place.
        return text;
    case FolderRunState::Complete:
        text = allIdentical ? _("Folder comparison complete: all files are identical.")
                            : _("Folder comparison complete.");
        break;
    case FolderRunState::Stopped:
        // The count is passed twice: first to choose singular or plural, then to fill %zu.
        text = wxString::Format(wxPLURAL("Folder comparison stopped (%zu error).",
                                         "Folder comparison stopped (%zu errors).", errors.size()),
                                errors.size());
        break;
    case FolderRunState::Failed:
        text = wxString::Format(wxPLURAL("Folder comparison failed: %zu error.",
                                         "Folder comparison failed: %zu errors.", errors.size()),
                                errors.size());
        break;
    }
    if (remoteJudging != RemoteJudging::None)
        text += " " + wxString::Format(_("Remote files compared %s."), RemoteJudgingText());
    for (const FolderRunError& error : errors) {
        // Code -8 for path "/a" with reason "busy" gives "/a: The server did not list the folder
        // (busy)".
        text += "\n" + error.path + ": " + FolderErrorText(error.code);
        if (!error.reason.empty())
            text += " (" + error.reason + ")";
    }
    return text;
}

wxString FolderRunReport::RemoteJudgingText() const
{
    switch (remoteJudging) {
    case RemoteJudging::Checksums:
        return _("by the server's checksums");
    case RemoteJudging::Download:
        return _("by download");
    case RemoteJudging::None:
        break;
    }
    return wxString();
}
