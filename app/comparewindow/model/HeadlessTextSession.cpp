/*
 * Runs one text comparison to its end without showing anything. Compare loads the panes, starts
 * the controller from inside a console event loop of its own, and returns once the completion
 * event, or a failed start, ends that loop. The handlers that BindStages installs on m_events
 * answer the stages and leave the outcome in m_result and m_finished. Worker threads use this
 * object, so both Compare and the destructor wait for them before going on.
 */
#include "comparewindow/model/HeadlessTextSession.h"

#include "comparewindow/model/ColumnRule.h"
#include "comparewindow/model/NonTextConversions.h"
#include "comparewindow/model/RemotePaneFiles.h"
#include "encoding/TextEncodings.h"
#include "files/OpenFailure.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxThread.h"
#include "textcompare/CTextModes.h"
#include "textmodel/CTextFile.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/intl.h>

#include <chrono>
#include <thread>

HeadlessTextSession::HeadlessTextSession(const stSessionSettings& settings,
                                         const wxString& workFolder)
    : TextSessionHost(settings.mode == 4 ? 4 : 3, workFolder), m_settings(settings)
{
    // Any mode other than 4 was turned into 3 by the base's initializer, so the choice is made on
    // the host's mode and not on settings.mode.
    const bool threeWay = GetCompareMode() == 4;
    m_modes = std::make_unique<CTextModes>(this, threeWay ? 1 : 0);
    SetTextController(m_modes.get());
    IgnoreOptions() = settings.ignore;
    SetColumnRule(ColumnRule(settings));
    SetShowMode(settings.showMode);
    SetTabWidth(std::max(1, settings.tabStop));
    SetCharacterHighlightingDisabled(settings.disableCharHighlighting != 0);
    Session().relationLines = settings.relationalLines != 0;
    Session().showLineNumbers = settings.textLineNumbers != 0;
    Session().openedWithPaths = true;
    BindStages();
}

HeadlessTextSession::~HeadlessTextSession()
{
    // Closing is announced before the wait, and the controller is detached after it. m_modes is
    // destroyed before the base class is, so the base must not be left with a pointer to it.
    SetClosing(true);
    // The program may end right after this: the session outlives its threads.
    WaitForWorkers();
    SetTextController(nullptr);
}

// A worker goes on for a moment after its completion event: it still wakes the loop
// it posted to up, and uses the session.
void HeadlessTextSession::WaitForWorkers()
{
    while (zdxThread::HasWindowTasks(GetWindowLink()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

wxString HeadlessTextSession::FetchRemotePane(int pane, const wxString& address, wxString* problem)
{
    // Every failure ends at the bottom with an empty path and the reason in error: no remote
    // files, an address that does not resolve, no local path, or a failed fetch. The pane is
    // marked remote only after the fetch succeeded. The stop callback answers false, so the fetch
    // is not cancelled from here.
    const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    wxString error = files ? wxString() : RemoteFilesUnreachable();
    stTextPaneSession& session = PaneSession(pane);
    wxString local;
    if (files) {
        RemotePaneFiles remote(*files);
        orv::RemoteAddress where;
        if (remote.Resolve(address, wxString(), where, error)) {
            local =
                NewRemoteCopyPath(GetWorkFolder(), wxString::Format("remote-%d", pane), where.path);
            if (local.empty())
                error = _("No private folder could be made for the remote file's copy.");
            else if (remote.Fetch(where, local, session.remoteStamp, error, [] { return false; })) {
                session.remote = true;
                session.remotePath = address;
                session.remoteAccount = where.accountId;
                return local;
            }
        }
    }
    // The user information is stripped from the address before it goes into a message.
    if (problem)
        *problem = wxString::Format(_("The remote file %s could not be fetched: %s"),
                                    StripUrlUserInfo(address, true), error);
    return wxString();
}

bool HeadlessTextSession::LoadPane(int pane, wxString* problem)
{
    const wxString& given = m_settings.panes[pane - 1].path;
    wxString path = IsRemoteAddress(given) ? FetchRemotePane(pane, given, problem) : given;
    // An empty result for a non-empty address means the fetch failed, and *problem is already
    // filled. An address that was empty from the start is a pane without a file, handled below.
    if (path.empty() && !given.empty())
        return false;
    // A reference to the controller's own pointer, so the assignments below give the file object
    // to m_modes directly.
    CTextFile*& file = pane == 1   ? m_modes->m_pFile1
                       : pane == 2 ? m_modes->m_pFile2
                                   : m_modes->m_pFile3;
    // A pane without a file still has its (empty) file object, as the window's.
    if (path.empty()) {
        file = new CTextFile(this, static_cast<unsigned char>(pane), L"", 1);
        return true;
    }
    // Checked before any conversion, so an unreadable document is reported as a file that cannot
    // be opened.
    if (!OpenFailureReason(path).empty()) {
        if (problem)
            *problem = FileCannotBeOpenedText(path);
        return false;
    }
    stTextPaneSession& session = PaneSession(pane);
    // May replace path by the converted text's file; from here on path, and so session.path, names
    // what is really read.
    if (!ConvertDocument(pane, path, problem))
        return false;
    session.hasFile = true;
    session.path = path;
    session.fixedEncoding = m_settings.panes[pane - 1].lockedEncoding;
    // Opened and its encoding detected as the window's load does.
    file = new CTextFile(this, static_cast<unsigned char>(pane), path.wc_str(), 1);
    // largeMode belongs to the whole session: once one pane is opened through a window, the panes
    // loaded after it are opened with large = 1.
    int large = Session().largeMode ? 1 : 0;
    const int opened = file->Open(&large);
    if (opened == 0) {
        if (problem)
            *problem = FileCannotBeOpenedText(path);
        return false;
    }
    if (opened == kOpenedThroughWindow)
        Session().largeMode = true;
    // Detection works on the opened file, so Close comes after it. An undecided encoding is
    // settled as ANSI, and the session gets the same value as the file.
    const int detected = m_modes->DetectedEncoding(pane, file);
    file->m_nEncoding = detected == ENC_UNDECIDED ? ENC_ANSI : static_cast<unsigned>(detected);
    file->Close(1);
    session.encoding = static_cast<int>(file->m_nEncoding);
    (pane == 1   ? m_modes->m_bHasFile1
     : pane == 2 ? m_modes->m_bHasFile2
                 : m_modes->m_bHasFile3) = 1;
    (pane == 1   ? m_modes->m_bNewFile1
     : pane == 2 ? m_modes->m_bNewFile2
                 : m_modes->m_bNewFile3) = 1;
    return true;
}

// A Word, RTF or PDF document is compared as its text, named by the document.
bool HeadlessTextSession::ConvertDocument(int pane, wxString& path, wxString* problem)
{
    // path is both input and output: a plain file leaves it untouched, a converted document
    // replaces it with the text's path while nonTextName keeps the document's. On failure neither
    // path nor the session is changed.
    stNonTextJob job;
    job.kind = ConvertedKind(path, NonTextParsingOff());
    if (job.kind == 0)
        return true;
    job.document = path;
    wxString folder = GetWorkFolder();
    if (!folder.EndsWith("/"))
        folder += "/";
    job.result = ConvertNonTextDocument(path, job.kind, folder, [] { return false; });
    if (!job.result.ok) {
        if (problem)
            *problem = NonTextFailureText(job);
        return false;
    }
    stTextPaneSession& session = PaneSession(pane);
    session.nonText = job.kind;
    session.nonTextName = path;
    path = job.result.textPath;
    return true;
}

int HeadlessTextSession::Compare(wxString* problem)
{
    // Pane 3 is visited in two-pane sessions too; with an empty path it just gets its empty file
    // object. The first pane that fails ends the run before a loop exists.
    for (int pane = 1; pane <= 3; ++pane)
        if (!LoadPane(pane, problem))
            return -1;
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    m_loop = &loop;
    // Reset for each call, so an earlier run's outcome cannot pass for this one's.
    m_result = -1;
    m_finished = false;
    // Queued rather than called, so the comparison starts when the loop is already running: its
    // stage events need the loop, and ScheduleExit needs a loop that runs.
    wxTheApp->CallAfter([this] {
        m_modes->Compare(0, 0, false, false);
        // The comparison could not start, or failed before its first stage: nothing
        // else ends the loop (a failure's code is then lost, never turned into success).
        if (!IsCompareRunning() && !m_finished && m_loop)
            m_loop->ScheduleExit();
    });
    loop.Run();
    // The loop is a local object; a handler that runs later must find null instead of its address.
    m_loop = nullptr;
    // Not before the worker has woken the loop up for the last time.
    WaitForWorkers();
    // Without a completion event the answer is -1, whatever ended the loop.
    return m_finished ? m_result : -1;
}

void HeadlessTextSession::BindStages()
{
    // There is nothing to draw, so these stages are marked done as soon as their event arrives.
    // The initializing stage below has real work, which must come before its mark.
    auto stage = [this](orvCommandEvent&) { m_modes->MarkStageDone(); };
    m_events.Bind(zdxEVT_INIT_ALL, [this](orvCommandEvent&) {
        m_modes->InitAll(nullptr);
        m_modes->MarkStageDone();
    });
    m_events.Bind(zdxEVT_ENABLE_BUT, stage);
    m_events.Bind(zdxEVT_TEXT_REFRESH, stage);
    m_events.Bind(zdxEVT_ON_SYNC, stage);
    m_events.Bind(zdxEVT_THREAD_COMPLETED_EVENT, [this](orvCommandEvent& event) {
        auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
        // An event without parameters counts as a failure, yet still as an end, so the loop is
        // left in either case.
        m_result = completion ? completion->m_nInt1 : -1;
        m_finished = true;
        if (m_loop)
            m_loop->ScheduleExit();
    });
}
