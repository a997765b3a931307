#include "comparewindow/model/TextSessionHost.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/NonTextConversions.h"
#include "comparewindow/model/RemotePaneFiles.h"
#include "files/NullDevice.h"
#include "files/RemotePathForms.h"
#include "files/TempFiles.h"
#include "files/UrlUserInfo.h"
#include "services/PromptService.h"
#include "services/zdxEvents.h"
#include "services/zdxThread.h"
#include "sessions/SessionFileNames.h"
#include "sessions/SessionNameCheck.h"
#include "textcompare/CPaneEditor.h"
#include "textcompare/CTextModes.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/WrapperCleanThread.h"

#include <wx/intl.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

TextSessionHost::TextSessionHost(int mode, const wxString& workFolder)
    : m_mode(mode), m_workFolder(workFolder), m_sessionId(static_cast<int>(wxNewId()))
{
    if (const zdConfig* settings = zdConfig::Instance())
        m_nonTextParsingOff = (settings->m_disableWORDParsing ? kNonTextWord : 0) |
                              (settings->m_disablePDFParsing ? kNonTextPdf : 0);
}

wxString TextSessionHost::SelectFileName(int pane)
{
    const stTextPaneSession& ps = PaneSession(pane);
    return ps.nonText && !ps.nonTextName.empty() ? ps.nonTextName : ps.path;
}

bool TextSessionHost::CheckNames()
{
    const int panes = m_mode == 4 ? 3 : 2;
    std::vector<stNameCheckSide> sides(static_cast<size_t>(panes));
    for (int pane = 1; pane <= panes; ++pane) {
        const stTextPaneSession& ps = PaneSession(pane);
        stNameCheckSide& side = sides[static_cast<size_t>(pane - 1)];
        side.name = ::SelectFileName(ps);
        // The null device reads as an empty file; a server's file is fetched first.
        side.checked = ps.hasFile && !ps.remote && !ps.urlDownload && !ps.hasTitle && !ps.pasted &&
                       !IsRemoteAddress(ps.path) && !IsNullDevicePath(ps.path);
    }
    if (!::CheckNames(sides, m_mode))
        return false;
    for (int pane = 1; pane <= panes; ++pane)
        if (sides[static_cast<size_t>(pane - 1)].missing)
            PaneSession(pane).hasFile = false;
    return true;
}

void TextSessionHost::NonTXTOperation(void* request)
{
    std::unique_ptr<stNonTextRequest> owned(static_cast<stNonTextRequest*>(request));
    RunNonTextJobs(*owned, [this] { return m_stop.load(); });
    orv::QueueCommandEvent(GetWindowEventHandler(), zdxEVT_FINISH_NON_TXT_OPERATION, -1,
                           owned.release());
}

void TextSessionHost::RequestStop()
{
    m_stop = true;
    m_progress.Stop();
}

void TextSessionHost::ClearStop()
{
    m_stop = false;
    m_progress.ClearStop();
}

std::unique_ptr<zdxProgressReporter> TextSessionHost::CreateProgress()
{
    return m_progress.CreateReporter();
}

void TextSessionHost::SetTablesWithWorker(bool withWorker)
{
    if (withWorker) {
        m_job.tabWidth = m_tabWidth;
        m_job.wrapLongLines = m_state.wrapLongLines;
        m_job.relationLines = m_state.relationLines;
        m_job.noHighlights = m_noHighlights;
        for (int pane = 1; pane <= 3; ++pane) {
            m_job.alignment[pane - 1] = GetAlignmentLine(pane);
            m_job.encodings[pane - 1] = m_panes[pane - 1].encoding;
        }
        m_job.ignore = m_ignore;
        m_job.columns = m_columns;
        m_job.diff = GetDiffSettings();
    }
    m_tablesWithWorker = withWorker;
}

bool TextSessionHost::OnWorker() const
{
    return m_tablesWithWorker && !wxThread::IsMain();
}

// The worker and the helpers it starts read and rebuild the tables; only the window's
// thread is kept out of them. A worker that ends before its first stage gives them
// back by clearing the running flag, its last act.
bool TextSessionHost::TablesBusy() const
{
    return m_tablesWithWorker && m_compareRunning && wxThread::IsMain();
}

void TextSessionHost::ClearStopRequestIfIdle()
{
    if (!m_compareRunning && !m_runningWork)
        m_stop = false;
}

// A box is a window: workers may not make one.
void TextSessionHost::ErrorMsg(const wxString& message)
{
    if (wxThread::IsMain())
        ::ErrorMsg(message);
    else
        m_workerMessage.Keep(message);
}

// A large table takes long to free: the window goes on while a task thread frees it.
bool TextSessionHost::StartCleanup(LineTableItem* first, int slot)
{
    return StartLineTableCleanup(first, slot);
}

bool TextSessionHost::PaneHasFile(int pane) const
{
    return pane >= 1 && pane <= 3 && m_panes[pane - 1].hasFile;
}

CDiffSettings TextSessionHost::GetDiffSettings() const
{
    if (OnWorker())
        return m_job.diff;
    zdConfig* settings = zdConfig::Instance();
    return settings ? CDiffSettings::FromConfig(*settings) : CDiffSettings();
}

wxString TextSessionHost::CreateEmptyTempFile()
{
    return ::CreateEmptyTempFile(m_workFolder);
}

void TextSessionHost::GetWordSelectionColumns(int& start, int& end) const
{
    start = m_wordStart;
    end = m_wordEnd;
}

void TextSessionHost::ResetWordSelection()
{
    m_wordPane = 0;
    m_wordRow = m_wordStart = m_wordEnd = -1;
}

void TextSessionHost::SetWordSelection(int pane, int row, int start, int end)
{
    m_wordPane = pane;
    m_wordRow = row;
    m_wordStart = start;
    m_wordEnd = end;
}

bool TextSessionHost::SaveToFTP(int pane, int chooseTarget, int& uploadDone)
{
    if (pane < 1 || pane > 3 || (pane == 3 && m_mode != 2 && m_mode != 4))
        return false;
    const stTextPaneSession& ps = PaneSession(pane);
    if (!ps.remote) {
        if (!chooseTarget || ps.path.empty())
            return true;
        uploadDone = 0;
        return ChooseRemoteTarget(pane);
    }
    if (ps.path.empty() || ps.remotePath.empty())
        return false;
    // Until a server takes the copy, the pane counts as changed, so a close asks again
    // rather than dropping the copy with the session.
    if (chooseTarget) {
        uploadDone = 0;
        PaneSession(pane).unsent = true;
        return ChooseRemoteTarget(pane);
    }
    const bool sent = SendRemotePane(pane);
    uploadDone = sent ? 1 : 0;
    return sent;
}

bool TextSessionHost::ChooseRemoteTarget(int)
{
    return false;
}

bool TextSessionHost::SendRemotePane(int pane)
{
    const bool sent = SendPaneCopy(pane);
    PaneSession(pane).unsent = !sent;
    return sent;
}

bool TextSessionHost::SendPaneCopy(int pane)
{
    if (m_remoteTransfer)
        return false; // one transfer at a time: the window waits for this one
    const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    if (!files) {
        ErrorMsg(RemoteFilesUnreachable());
        return false;
    }
    stTextPaneSession& ps = PaneSession(pane);
    const wxString shown = StripUrlUserInfo(ps.remotePath, true);
    RemotePaneFiles remote(*files);
    orv::RemoteAddress where;
    wxString error;
    if (!remote.Resolve(ps.remotePath, ps.remoteAccount, where, error)) {
        ErrorMsg(error);
        return false;
    }
    m_stop = false;
    m_remoteTransfer = true;
    const RemoteSaveResult result =
        remote.Save(ps.path, where, shown, ps.remoteStamp, error, [this] { return m_stop.load(); });
    m_remoteTransfer = false;
    if (result == RemoteSaveResult::Failed)
        ErrorMsg(wxString::Format(_("%s was not sent to the server: %s\nThe changes are in %s."),
                                  shown, error, ps.path));
    return result == RemoteSaveResult::Sent;
}
std::unique_ptr<CDiff> TextSessionHost::CreateDiffEngine()
{
    return std::make_unique<CDiff>(this, GetDiffSettings());
}

// The uploads wait for their server, so the chain runs through in one go; a pane whose
// copy did not reach its server stops it like a cancel, so a close does not go on and
// drop the copy that holds the changes.
int TextSessionHost::SaveMergedFTPFilesChain(int pane, int reason, bool& cancelled, bool)
{
    cancelled = false;
    if (!m_controller)
        return 1;
    for (int p = pane < 1 ? 1 : pane; p <= 3; ++p) {
        bool pending = true;
        bool cancel = false;
        m_remoteSendFailed = false;
        m_controller->TryToSaveMergedFTPFiles(p, reason, pending, cancel);
        if (cancel || m_remoteSendFailed) {
            cancelled = true;
            return 0;
        }
    }
    return 1;
}

bool TextSessionHost::StartRemoteUpload(int pane, int, int)
{
    m_remoteSendFailed = !SendRemotePane(pane);
    return !m_remoteSendFailed;
}

int TextSessionHost::GetAlignmentLine(int pane) const
{
    return OnWorker() ? JobAlignment(pane) : 0;
}

// The comparers say it on the worker: the window shows it when the run has ended.
void TextSessionHost::ShowOutOfVirtualMemoryMessage(const wxString& text)
{
    ErrorMsg(text);
}

void TextSessionHost::WaitAfterOutOfMemory()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
}

zdxResult* TextSessionHost::GetPairResult(int pair) const
{
    return m_controller ? m_controller->GetPairResult(pair) : nullptr;
}

int TextSessionHost::compare(void* request)
{
    m_workerMessage.Take(); // a former run's, never shown
    return RunTextComparison(request);
}

zdxCompareWindowLink* TextSessionHost::RequestWindow(int typeCode, void* request)
{
    if (typeCode != ZDX_TASK_TEXT_COMPARE || !request)
        return nullptr;
    return static_cast<stTextCompareRequest*>(request)->window;
}

void TextSessionHost::FreeLineTableItems(LineTableItem* first, int side)
{
    ::FreeLineTableItems(first, side);
}
