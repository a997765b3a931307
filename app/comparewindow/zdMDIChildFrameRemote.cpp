// The window's side of remote files: the list of remote operations running for the
// session, a fetched remote file arriving, the answer to a remote save and the steps
// of the merged-files upload chain. The remote work itself belongs to the remote-files
// manager; opening a remote path without it says so.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "files/TypedPath.h"
#include "services/PromptService.h"
#include "services/stFTPResponse.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "textcompare/CTextModes.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include <cwchar>
#include <memory>

namespace {

// The payload's operation id, and the payload and its text released.
wxString TakeOperationId(orvCommandEvent& event)
{
    // The returned pointer owns the payload, so it is freed on every way out, including the early
    // return.
    std::unique_ptr<stORVSendMessageParams> params =
        orv::TakeClientData<stORVSendMessageParams>(event);
    if (!params)
        return wxString();
    // The text is a separate array behind a raw pointer. Moving it into its own owner frees it
    // with delete[], and clearing the field leaves the payload without a pointer to memory that is
    // about to go.
    std::unique_ptr<wchar_t[]> text(params->m_pText);
    params->m_pText = nullptr;
    // The wxString copies the characters before the array is released; a payload without text
    // gives an empty id, as a missing payload does.
    return text ? wxString(text.get()) : wxString();
}

} // namespace

void zdMDIChildFrame::BindRemoteEvents()
{
    Bind(zdxEVT_ADD_FTP_SESSSION_OP_ID,
         [this](orvCommandEvent& event) { m_remoteOps.Add(TakeOperationId(event)); });
    Bind(zdxEVT_REM_FTP_SESSION_OP_ID, [this](orvCommandEvent& event) {
        // The owner goes on with a postponed close only when Remove returns true for this id.
        if (m_remoteOps.Remove(TakeOperationId(event)) && m_owner)
            m_owner->ResumeSessionClose(this);
    });
    Bind(zdxEVT_ABORT_FTP_SESSION_OP_ID, [this](orvCommandEvent& event) {
        std::unique_ptr<stORVSendMessageParams> params =
            orv::TakeClientData<stORVSendMessageParams>(event);
        // The abort does not read the text, but the payload holds it by raw pointer, so it is
        // released here.
        if (params)
            delete[] params->m_pText;
        // FTPAbortOperationID packs its flag into m_nInt1 as 1 or 0; a missing payload counts as
        // "do not close afterwards".
        const bool closeAfter = params && params->m_nInt1 != 0;
        m_remoteOps.AbortAll(
            [this](const wxString& id) {
                if (m_owner)
                    m_owner->AbortRemoteOperation(id);
            },
            closeAfter);
    });
    Bind(zdxEVT_SET_FTP_NAME, &zdMDIChildFrame::OnSetFTPName, this);
    Bind(zdxEVT_FTP_SAVE_RESPONSE, &zdMDIChildFrame::OnFTPSaveResponse, this);
    Bind(zdxEVT_SAVE_MERGED_FTP_FILES_CHAIN, [this](orvCommandEvent& event) {
        std::unique_ptr<stORVSendMessageParams> params =
            orv::TakeClientData<stORVSendMessageParams>(event);
        bool cancelled = false;
        if (params)
            SaveMergedFTPFilesChain(params->m_nInt1, params->m_nInt2, cancelled, true);
    });
}

// The event is handled later, when the caller's string may be gone, so the id travels as a heap
// copy with room for the terminator. TakeOperationId on the receiving side frees both the copy and
// the payload.
void zdMDIChildFrame::QueueOperationId(int type, const wxString& id)
{
    auto* params = new stORVSendMessageParams;
    params->m_pText = new wchar_t[id.length() + 1];
    std::wcscpy(params->m_pText, id.wc_str());
    orv::QueueCommandEvent(GetEventHandler(), type, -1, nullptr, params);
}

// The list itself changes only when the queued event reaches its handler in BindRemoteEvents, so
// m_remoteOps.Count() can lag behind this call.
void zdMDIChildFrame::FTPAddOperationID(const wxString& id)
{
    QueueOperationId(zdxEVT_ADD_FTP_SESSSION_OP_ID, id);
}

void zdMDIChildFrame::FTPRemOperationID(const wxString& id)
{
    QueueOperationId(zdxEVT_REM_FTP_SESSION_OP_ID, id);
}

// False means no operation was listed and nothing was queued. True means only that the abort is
// queued: the operations are still listed when this returns.
bool zdMDIChildFrame::FTPAbortOperationID(bool closeAfter)
{
    if (m_remoteOps.Count() == 0)
        return false;
    auto* params = new stORVSendMessageParams;
    params->m_nInt1 = closeAfter ? 1 : 0;
    orv::QueueCommandEvent(GetEventHandler(), zdxEVT_ABORT_FTP_SESSION_OP_ID, -1, nullptr, params);
    return true;
}

void zdMDIChildFrame::OnSetFTPName(orvCommandEvent& event)
{
    std::unique_ptr<stFTPResponse> response = orv::TakeClientData<stFTPResponse>(event);
    const int mode = GetCompareMode();
    if (!response || !m_sessionReady)
        return;
    const int pane = response->pane;
    // Panes count from 1, and 3 is valid only in a three-way mode: a response for pane 3 in a
    // two-way mode is dropped.
    if (pane < 1 || pane > (IsThreeWayMode(mode) ? 3 : 2))
        return;
    if (IsTextMode(mode) && m_modes) {
        // The cut leaves room for the terminator in buffers of kTypedPathCapacity characters, such
        // as the one in RemotePanesReady. The session is marked remote only if the pane took the
        // path.
        if (SetTextPanePath(pane, response->localPath.Left(kTypedPathCapacity - 1))) {
            PaneSession(pane).remote = true;
            PaneSession(pane).remotePath = response->remotePath;
        }
    } else if (IsBinaryMode(mode) && m_binary) {
        m_binary->LoadPath(pane, response->localPath);
    } else if (IsFolderMode(mode)) {
        // A folder side is given the remote path itself; the local path serves only when the
        // response has no remote one.
        SetFolderPanePath(pane, response->remotePath.empty() ? response->localPath
                                                             : response->remotePath);
    }
    EnableGoButton(EnableGoState());
}

void zdMDIChildFrame::OnFTPSaveResponse(orvCommandEvent& event)
{
    std::unique_ptr<stFTPResponse> response = orv::TakeClientData<stFTPResponse>(event);
    if (!response || !m_sessionReady || !m_modes || !IsTextMode(GetCompareMode()))
        return;
    const stUploadChainStep step = UploadChainStep(response->chainFlags);
    // A chained response only queues the next step, whose two numbers become the first two
    // arguments of SaveMergedFTPFilesChain. The path update and the comparison below wait for a
    // response that is not chained.
    if (step.chained) {
        auto* params = new stORVSendMessageParams;
        params->m_nInt1 = step.first;
        params->m_nInt2 = step.second;
        orv::QueueCommandEvent(GetEventHandler(), zdxEVT_SAVE_MERGED_FTP_FILES_CHAIN, -1, nullptr,
                               params);
        return;
    }
    const int pane = response->pane;
    // SetTextPanePath stands last in the condition, so the pane changes only when both paths and
    // the pane number have passed. If a check fails the update is skipped, but the comparison
    // below still runs.
    if (!response->localPath.empty() && pane >= 1 && pane <= 3 && !response->remotePath.empty() &&
        SetTextPanePath(pane, response->localPath)) {
        PaneSession(pane).remote = true;
        PaneSession(pane).remotePath = response->remotePath;
    }
    // A stop request left from earlier would end the new comparison at once.
    ClearStop();
    m_modes->Compare(0, 0, false, false);
}

// A pane naming a remote path that was never fetched cannot be compared yet.
bool zdMDIChildFrame::RemotePanesReady()
{
    const int panes = GetCompareMode() == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const stTextPaneSession& ps = PaneSession(pane);
        if (!ps.hasFile || wxFileExists(ps.path))
            continue;
        wchar_t buffer[kTypedPathCapacity] = {};
        // At most capacity - 1 characters are copied into a zeroed buffer, so the last element
        // stays the terminator whatever the path's length.
        std::wcsncpy(buffer, ps.path.Left(kTypedPathCapacity - 1).wc_str(), kTypedPathCapacity - 1);
        int empty = 0, web = 0, remote = 0;
        TestForFullPathW(buffer, empty, web, remote, kTypedPathCapacity, 0);
        // An address also recognised as a web one passes; the first pane that is remote but not
        // web ends the check.
        if (remote && !web) {
            ::ErrorMsg(_("Opening remote files is not available yet."));
            return false;
        }
    }
    return true;
}
