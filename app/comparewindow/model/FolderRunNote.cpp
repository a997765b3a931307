/*
 * Builds the note by appending parts to the compare method, each part bringing its own separator;
 * the count of unread lines picks the singular or plural wording.
 */
#include "comparewindow/model/FolderRunNote.h"

#include "folders/FolderRunReport.h"
#include "reports/CompareMethodText.h"

#include <wx/intl.h>

wxString FolderRunNote(const FolderRunReport& report)
{
    if (report.state == FolderRunState::None || report.state == FolderRunState::Stopped)
        return wxString();
    // The method comes first and unconditionally, so the later parts can start with " | " without
    // checking for empty text.
    wxString text = FolderCompareMethodText(report.compareMethod);
    // None adds neither text nor separator.
    if (report.remoteJudging != FolderRunReport::RemoteJudging::None)
        text += " | " + report.RemoteJudgingText();
    // A server folder may hold more than its listing showed.
    if (report.unreadLines > 0)
        text += " | " + wxString::Format(wxPLURAL("%llu line of a server's listing could not be "
                                                  "read (the output window names the folder)",
                                                  "%llu lines of a server's listing could not be "
                                                  "read (the output window names the folders)",
                                                  report.unreadLines),
                                         static_cast<unsigned long long>(report.unreadLines));
    return text;
}
