/*
 * Writes a report from a handed-over record, then tells the window that the thread is done, even
 * when the report was skipped.
 */
#include "comparewindow/zdxSaveResultThread.h"

#include "comparewindow/zdMDIChildFrame.h"

#include <memory>

int SaveResultThread(stSaveResultParams* params)
{
    if (!params)
        return 0;
    // Owned from here on, so each later return frees the record.
    std::unique_ptr<stSaveResultParams> record(params);
    zdMDIChildFrame* window = record->window;
    if (!window)
        return 1;
    if (!record->path.empty() && window->ReportThreadRunning() && !window->IsClosing()) {
        stReportRequest request;
        request.path = record->path;
        request.reportType = record->reportType;
        window->WriteReport(request, record->settings);
    }
    // The last touch of the window: a closing window waits for this.
    window->EndReportThread();
    return 1;
}

wxThread::ExitCode zdxSaveResultThread::Entry()
{
    SaveResultThread(m_params);
    // The body has freed the record, so the pointer must not be kept.
    m_params = nullptr;
    return nullptr;
}
