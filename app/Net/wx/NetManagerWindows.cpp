#include "Net/wx/NetManagerWindows.h"

#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/wx/NetAccountManager.h"
#include "Net/wx/NetBrowserDialog.h"
#include "Net/wx/NetBrowserStart.h"
#include "Net/wx/NetFileDialog.h"
#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetRemoteQueueDialog.h"
#include "Net/wx/NetTreeControl.h"
#include "common/CommonEvents.h"
#include "services/PromptService.h"

#include <wx/artprov.h>
#include <wx/intl.h>

namespace orv {

NetManagerWindows::NetManagerWindows(NetManager& manager) : m_manager(manager)
{
    // What the user applies is written at once, so that nothing of it waits for the end
    // of the run.
    m_accountEvents.Bind(orvEVT_NET_ACCOUNT_EVENT, [this](orvCommandEvent& event) {
        const auto applied = TakeClientObject<AccountEventData>(event);
        if (!applied)
            return;
        m_manager.SetAccountList(applied->GetAccountList());
        if (m_manager.HasUnsavedAccounts() && !m_manager.SaveAccounts())
            ErrorMsg(_("The remote accounts could not be saved. They are kept for this run, "
                       "and saving is tried again at the next change and when the program "
                       "ends."));
        if (m_applied)
            m_applied(applied->GetAccountList());
    });
}

// The tree and the queue belong to host windows that may outlive the manager; a
// dialog still shown when the manager goes leaves with it.
NetManagerWindows::~NetManagerWindows()
{
    DestroyDialogs();
    if (m_treeControl)
        m_treeControl->ReleaseManager();
    if (m_queueControl)
        m_queueControl->ReleaseManager();
}

bool NetManagerWindows::ShowNetAccountManager(wxWindow* parent, const wxString& accountId,
                                              bool modal)
{
    if (!m_accountManager && !m_manager.HasAccountList())
        return false;
    const AccountList accounts = m_manager.GetAccountList();
    if (!m_accountManager)
        m_accountManager = new NetAccountManager(&m_accountEvents, accounts, parent);
    if (!accountId.empty())
        m_accountManager->SetSelectedAccount(accountId);
    m_accountManager->SetAccountList(accounts);
    if (modal) {
        m_accountManager->ShowModal();
        m_accountManager->Destroy();
        m_accountManager = nullptr;
        return true;
    }
    m_accountManager->Show();
    m_accountManager->Raise();
    return true;
}

NetFileDialog& NetManagerWindows::FileDialog(wxWindow* parent)
{
    if (m_fileDialog)
        return *m_fileDialog;
    m_fileDialog =
        new NetFileDialog(&m_manager, parent, NetFileDialog::ID_NETFILEDIALOG, _("File Dialog"));
    const std::pair<int, wxArtID> bitmaps[] = {
        {NetFileDialog::ID_BITMAPBUTTON_HOME, wxART_GO_HOME},
        {NetFileDialog::ID_BITMAPBUTTON_PARENTDIRECTORY, wxART_GO_UP},
        {NetFileDialog::ID_BITMAPBUTTON_REFRESH, wxART_REFRESH},
        {NetFileDialog::ID_BITMAPBUTTON_GO, wxART_GO_FORWARD}};
    for (const auto& [id, art] : bitmaps)
        m_fileDialog->SetBitmap(id, wxArtProvider::GetBitmap(art, wxART_BUTTON));
    const NET_MANAGER_PARAMS options = m_manager.GetParams();
    m_fileDialog->SetCloseAfterTransfer(options.dialogCloseAfterTransfer);
    m_fileDialog->SetSortOrder(options.dialogSortType);
    m_fileDialog->SetHideDirectories(options.dialogHideRemoteDirectories);
    m_fileDialog->UpdateRemoteFileList();
    m_fileDialog->SetCurrentAccountId(options.dialogLastAccount);
    m_manager.RegisterForEvents(m_fileDialog->GetHandlerName(), m_fileDialog->GetEventHandler(),
                                {orvID_NET_ACCOUNTS_ALL, orvID_NET_PROTOCOL_ALL});
    return *m_fileDialog;
}

bool NetManagerWindows::ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params)
{
    NetFileDialog& dialog = FileDialog(parent);
    dialog.SetOpenParams(params);
    if (params.options & 0x08) {
        m_resultAccountId.clear();
        m_resultUrl.clear();
        dialog.ShowModal();
        m_resultAccountId = dialog.GetResultAccountId();
        m_resultUrl = dialog.GetResultUrl();
        ForgetFileDialog();
        dialog.Destroy();
        return true;
    }
    dialog.Show();
    dialog.Raise();
    return true;
}

bool NetManagerWindows::ShowNetSaveAsDialog(wxWindow* parent, const wxString& localPath,
                                            const wxString& remotePath, const wxString& fileName,
                                            const wxString& accountId,
                                            const NET_SHOW_FILEDLG_PARAMS& params)
{
    NetFileDialog& dialog = FileDialog(parent);
    dialog.SetSaveAsParams(localPath, remotePath, fileName, accountId, params);
    dialog.Show();
    dialog.Raise();
    if (params.options & 0x40) {
        wxCommandEvent connect(wxEVT_BUTTON, NetFileDialog::ID_BUTTON_CONNECT);
        connect.SetEventObject(&dialog);
        dialog.GetEventHandler()->AddPendingEvent(connect);
    }
    return true;
}

void NetManagerWindows::ForgetFileDialog()
{
    if (!m_fileDialog)
        return;
    // The next file dialog starts with these.
    NET_MANAGER_PARAMS options = m_manager.GetParams();
    options.dialogCloseAfterTransfer = m_fileDialog->GetCloseAfterTransfer();
    options.dialogHideRemoteDirectories = m_fileDialog->GetHideDirectories();
    options.dialogSortType = m_fileDialog->GetSortOrder();
    options.dialogLastAccount = m_fileDialog->GetCurrentAccountId();
    m_manager.SetParams(options);
    m_manager.UnregisterForEvents(m_fileDialog->GetHandlerName());
    m_fileDialog = nullptr;
}

bool NetManagerWindows::ShowNetBrowserDialog(wxWindow* parent, const wxString&, const wxString&,
                                             bool)
{
    if (!m_browser) {
        m_browser = new NetBrowserDialog(
            &m_manager, parent, 10000, _("Browser"), wxDefaultPosition, wxSize(600, 300),
            wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        StartNetBrowser(*m_browser, m_manager.GetParams());
        m_manager.RegisterForEvents(m_browser->GetHandlerName(), m_browser,
                                    {orvID_NET_ACCOUNTS_ALL, orvID_NET_PROTOCOL_ALL});
    }
    m_browser->Show();
    m_browser->Raise();
    return true;
}

bool NetManagerWindows::ShowNetRemoteQueueDialog(wxWindow* parent)
{
    if (!m_queueDialog)
        m_queueDialog = new NetRemoteQueueDialog(
            &m_manager, parent, NetRemoteQueueDialog::ID_NETREMOTEQUEUEDIALOG,
            _("Uploads/Downloads"), wxDefaultPosition, wxSize(500, 300),
            wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    m_queueDialog->Show();
    m_queueDialog->Raise();
    return true;
}

NetTreeControl* NetManagerWindows::GetNetTreeControl(wxWindow* parent, unsigned flags,
                                                     NetTreeMenuCallback callback, void* data)
{
    if (!m_treeControl) {
        m_treeControl = m_factory->CreateNetTreeControl(
            &m_manager, parent, NetTreeControl::kWindowId, wxDefaultPosition, wxDefaultSize,
            NetTreeControl::kStyle);
        m_manager.RegisterForEvents(m_treeControl->GetHandlerName(), m_treeControl.get(),
                                    {orvID_NET_ACCOUNTS_ALL, orvID_NET_PROTOCOL_ALL});
    }
    m_treeControl->SetMenuCallback(callback, data);
    m_treeControl->SetFlags(flags);
    return m_treeControl.get();
}

NetQueueControl* NetManagerWindows::GetNetQueueControl(wxWindow* parent)
{
    if (!m_queueControl) {
        m_queueControl = m_factory->CreateNetQueueControl(&m_manager, parent, wxID_ANY,
                                                          wxDefaultPosition, wxDefaultSize);
        m_manager.RegisterForEvents(m_queueControl->GetHandlerName(), m_queueControl.get(),
                                    {orvID_NET_PROTOCOL_PROGRESS, orvID_NET_PROTOCOL_PROGRESS_BEGIN,
                                     orvID_NET_PROTOCOL_PROGRESS_END});
    }
    return m_queueControl.get();
}

void NetManagerWindows::SetControlsFactory(std::unique_ptr<ControlsObjectFactory> factory)
{
    m_factory = std::move(factory);
}

void NetManagerWindows::FileDialogDestroyed()
{
    ForgetFileDialog();
}

void NetManagerWindows::CloseProgressDialog()
{
    if (m_queueDialog)
        m_queueDialog->Hide();
}

void NetManagerWindows::SetPathOpenContainingFolder(const wxString& accountId,
                                                    const wxString& remoteFolder)
{
    if (m_fileDialog)
        m_fileDialog->SetPathOpenContainingFolder(accountId, remoteFolder);
}

void NetManagerWindows::TransferProgress(int id, const NetEventData& progress, bool managerRequest,
                                         bool showWindow)
{
    if (!managerRequest &&
        (!m_treeControl || progress.handlerName != m_treeControl->GetHandlerName()))
        return;
    if (showWindow)
        ShowNetRemoteQueueDialog(m_manager.GetParams().parentWindow);
    if (m_queueControl)
        QueueCommandEvent(m_queueControl.get(), orvEVT_NET_PROTOCOL_EVENT, id,
                          new NetEventData(progress));
}

void NetManagerWindows::DestroyDialogs()
{
    NetFileDialog* fileDialog = m_fileDialog;
    ForgetFileDialog();
    if (fileDialog)
        fileDialog->Destroy();
    if (m_queueDialog)
        m_queueDialog->Destroy();
    m_queueDialog = nullptr;
    DestroyBrowser();
}

// Its options go back into the manager's start-up parameters.
void NetManagerWindows::DestroyBrowser()
{
    if (!m_browser)
        return;
    NET_MANAGER_PARAMS params = m_manager.GetParams();
    params.browserCollapseTree = !m_browser->IsLocalTreeShown();
    params.browserHideRemoteDirectories = m_browser->GetHideRemoteDirectories();
    params.browserSortRemoteListing = m_browser->GetSortRemoteListing();
    params.browserLastAccount = m_browser->GetCurrentAccountId();
    params.browserRemoteSortType = m_browser->GetRemoteSortType();
    m_manager.SetParams(params);
    m_manager.UnregisterForEvents(m_browser->GetHandlerName());
    m_browser->DetachFromManager();
    m_browser->Destroy();
    m_browser = nullptr;
}

} // namespace orv
