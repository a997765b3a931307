#include "textmodel/ConversionOutcome.h"

#include "files/SaveFile.h"
#include "services/zdxProgressReporter.h"
#include "textmodel/zdxTextHost.h"

#include <wx/intl.h>

void ReportDecodingFailure(zdxTextHost& host, zdxProgressReporter* progress, bool stopped)
{
    if (stopped) {
        host.ClearStopRequestIfIdle();
        if (progress)
            progress->SetAborted(5);
        host.SetRunningWork(false);
    } else if (progress) {
        progress->SetComplete(3);
    }
}

bool FinishConvertedSave(zdxTextHost& host, SaveFile& save, zdxProgressReporter* progress,
                         bool stopped, bool failed)
{
    if (!save.Finish()) {
        host.ErrorMsg(_("Could not close file"));
        host.SetRunningWork(false);
        return false;
    }
    host.SetRunningWork(false);
    if (stopped) {
        host.ClearStopRequestIfIdle();
        if (progress)
            progress->SetAborted(5);
        return false;
    }
    if (progress)
        progress->SetComplete(failed ? 3 : 2);
    if (failed)
        return false;
    host.CreateBackUp(save.Target());
    if (save.Replace())
        return true;
    ReportUnwritableFile(host, save.Target());
    return false;
}

void ReportUnwritableFile(zdxTextHost& host, const wxString& path)
{
    host.ErrorMsg(
        wxString::Format(_("The file %s could not be written; it was left as it was."), path));
}

void ReportUnencodableLine(zdxTextHost& host, std::uint64_t line)
{
    host.ErrorMsg(wxString::Format(
        _("Line %llu holds a character that the chosen encoding cannot hold; the file "
          "was not saved."),
        static_cast<unsigned long long>(line)));
}
