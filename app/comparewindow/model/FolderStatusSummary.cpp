/*
 * Words the outcome of a folder run, adding how it was judged only when the run gave a result.
 */
#include "comparewindow/model/FolderStatusSummary.h"

#include "folders/FolderRunReport.h"
#include "reports/CompareMethodText.h"

#include <wx/intl.h>

wxString FolderStatusSummary(const FolderRunReport& report)
{
    switch (report.state) {
    case FolderRunState::None:
        return wxString();
    case FolderRunState::Stopped:
        return _("Comparison interrupted");
    // States other than None and Stopped carry a verdict, taken from allIdentical alone.
    default:
        break;
    }
    wxString text = (report.allIdentical ? _("Matching") : _("Different")) + " | " +
                    FolderCompareMethodText(report.compareMethod);
    if (report.remoteJudging != FolderRunReport::RemoteJudging::None)
        text += " | " + report.RemoteJudgingText();
    return text;
}
