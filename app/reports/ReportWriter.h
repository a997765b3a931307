// A report file of a compare session: the header lines, the body of the compare mode
// and report format, the footer lines and the summary. Every line ends in CR LF but
// the summary's, which keep LF.
//
// The file is replaced whole: the report goes to a new file beside the target, synced
// and renamed over it with the target's permission bits (a new file's are 0666 less
// the creation mask), so a failure at any step leaves the old file as it was. An
// appended report is the old bytes, CR LF and the new report, written the same way.
// The writer shows nothing; it says what happened, for the caller to show.
#pragma once

#include <wx/string.h>

class ReportOut;
class zdxReportSession;
struct stReportSettings;

struct stReportRequest
{
    wxString path;
    unsigned reportType = 0; // 0 all rows, 1 differences, 2 matching
    bool append = false;
    bool noHeaderFooter = false;
};

struct stReportOutcome
{
    enum Result
    {
        kWritten,
        kNothing, // the session lacks what its mode needs: no file touched
        kFailed
    };
    // Where a failed report failed: its file could not be made (or take the target's
    // place), or what was written could not be finished.
    enum Stage
    {
        kOpen,
        kClose
    };
    Result result = kNothing;
    Stage stage = kOpen;
    wxString message;         // the failure with the path and the reason
    long long unmappable = 0; // characters written as "?" (ISO 8859-1)
};

// Writes the report of the session to the request's path.
stReportOutcome SaveResToFile(const zdxReportSession& session, const stReportRequest& request,
                              const stReportSettings& settings);

// The report's pieces in order, to out: what SaveResToFile writes after an append's
// CR LF.
void WriteReport(const zdxReportSession& session, const stReportRequest& request,
                 const stReportSettings& settings, ReportOut& out);

// The text a caller shows for an outcome that was written with characters left out.
wxString UnmappableNote(const stReportOutcome& outcome);
