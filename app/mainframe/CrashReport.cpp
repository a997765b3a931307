#include "mainframe/CrashReport.h"

#include "Config/zdConfig.h"
#include "services/AppVersion.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

constexpr const char* kSupportAddress = "support@zandolin.example";

} // namespace

void GenerateReport(wxDebugReport::Context context)
{
    wxDebugReportCompress report;
    // Kept with the program's own files, each under its own name so an earlier report
    // stays.
    report.SetCompressedFileDirectory(zdConfig::ConfigPath(false));
    report.SetCompressedFileBaseName("crash-report-" + wxDateTime::Now().Format("%Y%m%d-%H%M%S"));
    report.AddAll(context);
    report.AddText("version.txt", ZdxAppVersion(), _("Product Version"));
    wxDebugReportPreviewStd preview;
    if (!preview.Show(report))
        return;
    // The program ends after this: what is logged is shown now, not at the next idle.
    if (!report.Process()) {
        wxLog::FlushActive();
        return;
    }
    wxLogMessage(_("Report generated in \"%s\". Please send a copy of this report, along with "
                   "a description of the problem, to") +
                     " " + kSupportAddress + ".",
                 report.GetCompressedFileName());
    wxLog::FlushActive();
    report.Reset();
}
