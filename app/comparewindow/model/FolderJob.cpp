#include "comparewindow/model/FolderJob.h"

#include <wx/intl.h>

std::unique_ptr<FolderJob> UnavailableFolderJobs::MakeCopyJob(const FolderCopyPlan&, wxString& why)
{
    why = _("Folder copies are not available yet.");
    return nullptr;
}
