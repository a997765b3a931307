// The session's difference summary for the output window, its result in the status
// bar, and "Save Result...": the report file of the session, written on the
// user-interface thread, its outcome shown through the prompt service.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/ReportFileDialog.h"
#include "comparewindow/model/BinaryReportSession.h"
#include "comparewindow/model/FolderReportSession.h"
#include "comparewindow/model/FolderRunNote.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "reports/DifferenceSummary.h"
#include "reports/ReportSettings.h"
#include "services/PromptService.h"

#include <wx/filename.h>

TextReportSession zdMDIChildFrame::ReportSession()
{
    TextReportSession::Options options;
    options.showWhitespace = m_settings.showTabsAndSpaces != 0;
    options.showLineEnds = m_settings.showLineTerminators != 0;
    options.showLineNumbers = m_settings.textLineNumbers != 0;
    return TextReportSession(*this, options);
}

std::unique_ptr<zdxReportSession> zdMDIChildFrame::ResultReport()
{
    // A binary window's sides are its binary panes', not the text panes'.
    if (zdxBinaryCompareWindow* binary = IsBinaryMode(GetCompareMode()) ? BinarySession() : nullptr)
        return std::make_unique<BinaryReportSession>(binary->Session(), GetCompareMode(),
                                                     GetShowMode());
    zdxFolderCompareWindow* folder = FolderSession();
    if (!folder)
        return std::make_unique<TextReportSession>(ReportSession());
    FolderReportSession::Info info;
    info.mode = folder->Mode();
    info.showMode = folder->ShowFilter();
    info.recursive = folder->Recursive();
    for (int side = 1; side <= (info.mode == 2 ? 3 : 2); ++side) {
        info.paths[side - 1] = folder->GetSidePath(side);
        if (const CZDTreeCtrlEx* view = folder->View(side))
            info.columns[side - 1] = &view->ColumnList();
    }
    return std::make_unique<FolderReportSession>(folder->Modes(), info);
}

wxString zdMDIChildFrame::GetDiffInfoString(bool withNames, int code)
{
    return ::GetDiffInfoString(*ResultReport(), withNames, code);
}

wxString zdMDIChildFrame::ShowDiffInfo()
{
    return ::ShowDiffInfo(*ResultReport());
}

wxString zdMDIChildFrame::StatusNote() const
{
    // The folder modes' field counts the rows shown.
    return IsFolderMode(GetCompareMode()) ? wxString() : m_statusNote;
}

wxString zdMDIChildFrame::StatusText() const
{
    const wxString note = m_folder && IsFolderMode(GetCompareMode())
                              ? FolderRunNote(m_folder->Modes().Engine().LastReport())
                              : wxString();
    if (note.empty())
        return m_lastWord;
    return m_lastWord.empty() ? note : m_lastWord + " | " + note;
}

void zdMDIChildFrame::ShowStatusNote()
{
    if (!m_owner)
        return;
    if (IsFolderMode(GetCompareMode())) {
        // As the run's closing word goes: to the first field only while this tab is in front.
        stProgressShown said;
        said.text = StatusText();
        said.field = zdxCompareWindowOwner::kStatusProgress;
        said.final = true;
        m_owner->ShowProgress(this, said);
        return;
    }
    // A progress text still waiting must not cover the note.
    m_progressTextPending = false;
    m_owner->SetStatusText(zdxCompareWindowOwner::kStatusNote, m_statusNote);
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
    return ::SaveResToFile(*ResultReport(), request, settings);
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
    if (FolderSession())
        DateFilesOnRefresh(true, false, false);
    const stReportOutcome outcome = SaveResToFile(path, reportType, 0);
    if (outcome.result == stReportOutcome::kFailed && outcome.stage == stReportOutcome::kOpen)
        ZDxMessageBox(_("Cannot open temp file").wc_str(), zdxBoxStyle::kOk, _("ZandolinX"));
    else if (outcome.result == stReportOutcome::kFailed)
        ZDxMessageBox(_("Cannot close temp file").wc_str(), zdxBoxStyle::kOk, _("Message"));
    else if (outcome.result == stReportOutcome::kWritten && outcome.unmappable > 0)
        ZDxMessageBox(UnmappableNote(outcome).wc_str(), zdxBoxStyle::kOkInformation);
}
