#include "mainframe/CrashReport.h"

#include "Config/zdConfig.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

constexpr const char* kProductVersion = "16.0.0.2";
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
    report.AddText("version.txt", kProductVersion, _("Product Version"));
    wxDebugReportPreviewStd preview;
    if (!preview.Show(report) || !report.Process())
        return;
    wxLogMessage(_("Report generated in \"%s\". Please send a copy of this report, along with "
                   "a description of the problem, to") +
                     " " + kSupportAddress + ".",
                 report.GetCompressedFileName());
    // The program ends after this: the message is shown now, not at the next idle.
    wxLog::FlushActive();
    report.Reset();
}
