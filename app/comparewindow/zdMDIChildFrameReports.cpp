// The session's difference summary for the output window, and "Save Result...": the
// report file of the session, written on the user-interface thread, its outcome shown
// through the prompt service.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/ReportFileDialog.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "reports/DifferenceSummary.h"
#include "reports/ReportSettings.h"
#include "services/PromptService.h"

#include <wx/filename.h>

TextReportSession zdMDIChildFrame::ReportSession()
{
    TextReportSession::Options options;
    options.showWhitespace = m_settings.showTabsAndSpaces != 0;
    options.showLineNumbers = m_settings.textLineNumbers != 0;
    return TextReportSession(*this, options);
}

wxString zdMDIChildFrame::GetDiffInfoString(bool withNames, int code)
{
    return ::GetDiffInfoString(ReportSession(), withNames, code);
}

wxString zdMDIChildFrame::ShowDiffInfo()
{
    return ::ShowDiffInfo(ReportSession());
}

void zdMDIChildFrame::RefreshOutputWindow()
{
    if (m_owner)
        m_owner->WriteToOutput(ShowDiffInfo());
}

void zdMDIChildFrame::SetReportPathChooser(std::unique_ptr<zdxReportPathChooser> chooser)
{
    m_reportPath = std::move(chooser);
}

stReportOutcome zdMDIChildFrame::WriteReport(const stReportRequest& request,
                                             const stReportSettings& settings)
{
    return ::SaveResToFile(ReportSession(), request, settings);
}

void zdMDIChildFrame::BeginReportThread()
{
    ++m_reportThreads;
    SetCursorState(1);
}

void zdMDIChildFrame::EndReportThread()
{
    // Queued before the count drops, so it is handled (or dropped with the window)
    // while the window still waits for the thread.
    CallAfter([this] {
        if (IsClosing() || ReportThreadRunning())
            return;
        SetCursorState(0);
        EnableGoButton(EnableGoState());
        InvalidateControls();
    });
    --m_reportThreads;
}

stReportOutcome zdMDIChildFrame::SaveResToFile(const wxString& path, unsigned reportType,
                                               int noHeaderFooter)
{
    stReportRequest request;
    request.path = path;
    request.reportType = reportType;
    request.append = m_appendReport;
    request.noHeaderFooter = noHeaderFooter != 0;
    const stReportOutcome outcome = WriteReport(request, ReportSettingsFromConfig());
    // A later report of the window creates its file.
    if (outcome.result == stReportOutcome::kFailed)
        m_appendReport = false;
    return outcome;
}

void zdMDIChildFrame::SaveResult(unsigned reportType)
{
    if (IsCompareRunning())
        return;
    if (!m_reportPath)
        m_reportPath = std::make_unique<ReportFileDialog>(this);
    wxString path;
    if (!m_reportPath->Choose(m_lastReportFolder, path) || path.empty())
        return;
    m_lastReportFolder = wxFileName(path).GetPath();
    const stReportOutcome outcome = SaveResToFile(path, reportType, 0);
    if (outcome.result == stReportOutcome::kFailed)
        ::ErrorMsg(outcome.message);
    else if (outcome.result == stReportOutcome::kWritten && outcome.unmappable > 0)
        ZDxMessageBox(UnmappableNote(outcome).wc_str(), zdxBoxStyle::kOkInformation);
}
