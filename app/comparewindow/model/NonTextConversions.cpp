/*
 * Picks the panes whose files are documents, converts them to text one after another and words the
 * failure. NonTextJobs builds the list, and RunNonTextJobs writes each result back into its job,
 * where NonTextFailureText finds the reason.
 */
#include "comparewindow/model/NonTextConversions.h"

#include "sessions/SessionFileNames.h"

#include <wx/filefn.h>
#include <wx/intl.h>

unsigned short ConvertedKind(const wxString& path, int parsingOff)
{
    // Bits set in parsingOff are cleared from the type: type 4 with parsingOff 4 gives 0, with
    // parsingOff 1 it stays 4.
    return static_cast<unsigned short>(GetNonTXTType(path) & ~parsingOff & 0x07);
}

std::vector<stNonTextJob> NonTextJobs(const stTextPaneSession* panes, int count, int parsingOff)
{
    std::vector<stNonTextJob> jobs;
    for (int pane = 1; pane <= count; ++pane) {
        const stTextPaneSession& ps = panes[pane - 1];
        if (!ps.hasFile || ps.urlDownload || ps.pasted)
            continue;
        const unsigned short kind = ConvertedKind(ps.path, parsingOff);
        if (kind == 0 || !wxFileExists(ps.path))
            continue;
        stNonTextJob job;
        job.pane = pane;
        job.document = ps.path;
        job.kind = kind;
        jobs.push_back(job);
    }
    return jobs;
}

void RunNonTextJobs(stNonTextRequest& request, const std::function<bool()>& stop)
{
    for (stNonTextJob& job : request.jobs) {
        job.result = ConvertNonTextDocument(job.document, job.kind, request.folder, stop);
        // Jobs after a failed one are left unconverted.
        if (!job.result.ok)
            return;
    }
}

wxString NonTextFailureText(const stNonTextJob& job)
{
    return wxString::Format(_("The document %s cannot be shown as text: %s"), job.document,
                            job.result.reason);
}
