#include "textmodel/ConversionOutcome.h"

#include "files/SaveFile.h"
#include "files/ShorterWhileRead.h"
#include "services/zdxProgressReporter.h"
#include "textmodel/CTextFile.h"
#include "textmodel/zdxTextHost.h"

#include <wx/intl.h>

#include <cstring>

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

bool ReportShorterFile(zdxTextHost& host, const CTextFile& file)
{
    if (!file.BecameShorter())
        return false;
    host.ErrorMsg(ShorterWhileReadText(file.GetFilePath()));
    return true;
}

// The progress ends as the save did: "Complete" only once the target was replaced.
bool FinishConvertedSave(zdxTextHost& host, SaveFile& save, zdxProgressReporter* progress,
                         bool stopped, bool failed)
{
    const auto complete = [progress](bool replaced) {
        if (progress)
            progress->SetComplete(replaced ? 2 : 3);
    };
    if (!save.Finish()) {
        host.ErrorMsg(_("Could not close file"));
        host.SetRunningWork(false);
        complete(false);
        return false;
    }
    host.SetRunningWork(false);
    if (stopped) {
        host.ClearStopRequestIfIdle();
        if (progress)
            progress->SetAborted(5);
        return false;
    }
    if (failed) {
        if (save.Error() != 0)
            ReportUnwritableFile(host, save.Target(), SystemReason(save.Error()));
        complete(false);
        return false;
    }
    host.CreateBackUp(save.Target());
    const bool replaced = save.Replace();
    complete(replaced);
    if (!replaced)
        ReportUnwritableFile(host, save.Target(), SystemReason(save.Error()));
    return replaced;
}

void ReportUnwritableFile(zdxTextHost& host, const wxString& path, const wxString& reason)
{
    if (reason.empty())
        host.ErrorMsg(
            wxString::Format(_("The file %s could not be written; it was left as it was."), path));
    else
        host.ErrorMsg(wxString::Format(
            _("The file %s could not be written (%s); it was left as it was."), path, reason));
}

wxString SystemReason(int error)
{
    return error != 0 ? wxString(std::strerror(error)) : wxString();
}

void ReportUnencodableLine(zdxTextHost& host, std::uint64_t line)
{
    host.ErrorMsg(wxString::Format(
        _("Line %llu holds a character that the chosen encoding cannot hold; the file "
          "was not saved."),
        static_cast<unsigned long long>(line)));
}
