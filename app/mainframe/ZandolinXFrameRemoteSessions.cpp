// The main window's part in remote files of the comparisons: the remote file dialog's
// pick and its save-as answer go to the session that asked, the remote tree's items
// load into the active session or a new one, and "Save FTP File As" sends the active
// text session's files to a server.
#include "mainframe/ZandolinXFrame.h"

#include "Net/accounts/AccountPathForms.h"
#include "Net/accounts/NetPathForms.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/FileItemType.h"
#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetShowFileDlgParams.h"
#include "Net/wx/NetTreeControl.h"
#include "Net/wx/NetTreeItemData.h"
#include "common/orvCommandEvent.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/FramePlaces.h"
#include "mainframe/zdxSessionPage.h"
#include "services/stFTPResponse.h"
#include "services/zdxEvents.h"

namespace {

// The request's caller data names the session by its id.
zdxSessionPage* SessionOfRequest(const std::vector<zdxSessionPage*>& sessions, std::uint64_t target)
{
    for (zdxSessionPage* page : sessions)
        if (target != 0 && static_cast<std::uint64_t>(page->SessionId()) == target)
            return page;
    return nullptr;
}

void SendAnswer(zdxSessionPage& page, int type, const orv::NetEventData& answer,
                const wxString& localPath)
{
    const int pane = static_cast<int>(answer.userData.pane);
    if (pane < 1 || pane > 3 || answer.url.empty())
        return;
    auto* response = new stFTPResponse;
    response->localPath = localPath;
    response->remotePath = orv::AddressAsWritten(answer.url);
    response->accountId = answer.accountId;
    response->pane = static_cast<unsigned char>(pane);
    if (!orv::QueueCommandEvent(page.GetEventHandler(), type, -1, nullptr, response))
        delete response;
}

} // namespace

void ZandolinXFrame::BindRemoteSessionEvents()
{
    // Others take these answers too: each handler lets them go on.
    Bind(orvEVT_NET_PROTOCOL_EVENT, &ZandolinXFrame::OnRemotePick, this,
         orv::orvID_NET_PROTOCOL_RETRIEVE_URL);
    Bind(orvEVT_NET_PROTOCOL_EVENT, &ZandolinXFrame::OnRemoteSaveAnswer, this,
         orv::orvID_NET_PROTOCOL_FILE_SAVE);
    Bind(orvEVT_NET_TREE_MENU_EVENT, &ZandolinXFrame::OnNetMenuEvent, this, 29000, 29004);
    Bind(wxEVT_MENU, &ZandolinXFrame::OnFTPSave, this, 30195);
}

void ZandolinXFrame::OnRemotePick(orvCommandEvent& event)
{
    event.Skip();
    const auto* answer = dynamic_cast<const orv::NetEventData*>(event.GetClientObject());
    if (!answer || !answer->success)
        return;
    if (zdxSessionPage* page = SessionOfRequest(Sessions(), answer->userData.target)) {
        ProgramRecentRemotes().AddFTPAccontToList(orv::AddressAsWritten(answer->url),
                                                  answer->accountId);
        SendAnswer(*page, zdxEVT_SET_FTP_NAME, *answer, answer->url);
    }
}

void ZandolinXFrame::OnRemoteSaveAnswer(orvCommandEvent& event)
{
    event.Skip();
    const auto* answer = dynamic_cast<const orv::NetEventData*>(event.GetClientObject());
    if (!answer || !answer->success || !m_netManager ||
        answer->handlerName == m_netManager->GetHandlerName())
        return;
    if (zdxSessionPage* page = SessionOfRequest(Sessions(), answer->userData.target))
        SendAnswer(*page, zdxEVT_FTP_SAVE_RESPONSE, *answer, answer->localPath);
}

bool ZandolinXFrame::ShowRemoteSaveAs(wxWindow* window, int pane, const wxString& localPath,
                                      const wxString& remotePath, const wxString& name,
                                      const wxString& accountId)
{
    const std::vector<zdxSessionPage*> sessions = Sessions();
    const auto found = std::find(sessions.begin(), sessions.end(), window);
    if (found == sessions.end() || pane < 1 || pane > 3)
        return false;
    if (!m_netManager) {
        RemoteFilesNotStarted();
        return false;
    }
    static const int kEnabled[3] = {0x08, 0x20, 0x80};
    orv::NET_SHOW_FILEDLG_PARAMS params;
    params.buttons = 0x54 | kEnabled[pane - 1];
    params.options = 0x40 | 0x10; // connected at once, one target
    params.userData.target = static_cast<std::uint64_t>((*found)->SessionId());
    params.userData.pane = static_cast<std::uint64_t>(pane);
    return m_netManager->ShowNetSaveAsDialog(this, localPath, remotePath, name, accountId, params);
}

void ZandolinXFrame::OnFTPSave(wxCommandEvent&)
{
    zdxSessionPage* page = ActiveSessionPage();
    if (!page)
        return;
    if (IsTextMode(page->GetCompareMode()))
        page->MSave(1);
    else if (IsFolderMode(page->GetCompareMode()) && page->FolderSession())
        page->FolderSession()->ShowUploadDialog();
}

void ZandolinXFrame::OnNetMenuEvent(orvCommandEvent& event)
{
    auto* tree = dynamic_cast<orv::NetTreeControl*>(event.GetEventObject());
    wxArrayTreeItemIds selected;
    if (!tree || !m_netManager || tree->GetSelections(selected) == 0)
        return;
    const orv::NetTreeItemData* data = tree->GetNetItemData(selected[0]);
    if (!data)
        return;
    const orv::FileItem& item = data->m_item;
    if (item.type == orv::FileItemTypeUpDir || item.type == orv::FileItemTypeStatus ||
        item.type == orv::FileItemTypeAccount)
        return;
    const bool folder = orv::IsTypeDir(item.type);
    const orv::AccountList accounts = m_netManager->GetAccountList();
    const wxString path =
        orv::BuildPathFromParts(accounts, item.accountId, item.remoteFolder, item.name, folder);
    const wxString url =
        orv::AddressAsWritten(orv::BuildURL(accounts, item.accountId, path, folder));
    if (url.empty() || !m_places)
        return;
    // The address is looked up again when it is loaded: it goes to the item's account.
    ProgramRecentRemotes().AddFTPAccontToList(url, item.accountId);
    const int id = event.GetId();
    if (id <= 29002)
        m_places->LoadFileToFrame(id - 29000 + 1, url, item.accountId, folder ? 1 : 0);
    else if (id == 29003)
        m_places->LoadFileToNewSession(url, folder, item.accountId);
    else
        m_places->LoadFileToNew3WaySession(url, folder, item.accountId);
}
