// The main window's remote files: its manager, made at start-up with the account
// store the settings name, the library's windows and the themed controls, and the
// sessions' remote files over it; both shut down when the window closes.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "Net/NetEventIds.h"
#include "Net/NetEvents.h"
#include "Net/NetManager.h"
#include "Net/NetRemoteFiles.h"
#include "Net/RemoteFiles.h"
#include "Net/accounts/AccountStoreLocation.h"
#include "Net/wx/NetManagerWindows.h"
#include "Net/wx/NetWindowPrompts.h"
#include "Net/wx/zdxThemedControlsObjectFactory.h"
#include "mainframe/ProgramWorkerFactory.h"

#include <new>

namespace {

const char* const kRemoteSettings = "Remote Settings";

template <typename T> T RemoteSetting(const char* key, const char* defaultText)
{
    T value{};
    zdConfig::Instance()->LoadSetting(value, kRemoteSettings, key, defaultText, "", "", ZD_MAIN);
    return value;
}

} // namespace

wxString ZandolinXFrame::CreateAccountStoreDescriptor() const
{
    const bool external = RemoteSetting<bool>("FTP External Accounts", "false");
    return orv::AccountStoreDescriptor(
        RemoteSetting<bool>("Share FTP Accounts", "true"), zdConfig::CommonConfigPath(false),
        external ? RemoteSetting<wxString>("FTP Accounts File", "") : wxString(),
        zdConfig::ConfigPath(false));
}

bool ZandolinXFrame::NetInit()
{
    // Cannot fail: the network library starts at its first use. Downloads go to the
    // folder it keeps or makes, which goes at exit.
    orv::NetManager::ClassInit(zdConfig::TempPath(false));
    orv::NET_MANAGER_PARAMS params;
    params.accountStoreDescriptor = CreateAccountStoreDescriptor();
    params.eventHandler = GetEventHandler();
    params.parentWindow = this;
    params.eventIds = {orv::orvID_NET_PROTOCOL_FILE_OPEN,
                       orv::orvID_NET_PROTOCOL_FILE_SAVE,
                       orv::orvID_NET_LOGGING_ALL,
                       orv::orvID_NET_PROTOCOL_RETRIEVE_URL,
                       orv::orvID_NET_PROTOCOL_BATCH_DOWNLOAD,
                       orv::orvID_NET_PROTOCOL_BATCH_UPLOAD,
                       orv::orvID_NET_PROTOCOL_BATCH_DELETE,
                       orv::orvID_NET_PROTOCOL_LIST,
                       orv::orvID_NET_PROTOCOL_REMOTE_CRC_OPEN,
                       orv::orvID_NET_PROTOCOL_CHECK_FEATURES,
                       orv::orvID_NET_ACCOUNTS_ALL};
    params.dialogSortType = RemoteSetting<int>("DialogSortType", "0");
    params.dialogCloseAfterTransfer = RemoteSetting<bool>("DialogCloseAfterTransfer", "false");
    params.dialogHideRemoteDirectories =
        RemoteSetting<bool>("DialogHideRemoteDirectories", "false");
    params.dialogLastAccount = RemoteSetting<wxString>("DialogLastAccount", "");
    params.dialogSortRemoteListing = RemoteSetting<bool>("DialogSortRemoteListing", "false");
    params.browserCollapseTree = RemoteSetting<bool>("BrowserCollapseTree", "false");
    params.browserHideRemoteDirectories =
        RemoteSetting<bool>("BrowserHideRemoteDirectories", "false");
    params.browserLastAccount = RemoteSetting<wxString>("BrowserLastAccount", "");
    params.browserLocalSortType = RemoteSetting<int>("BrowserLocalSortType", "0");
    params.browserRemoteSortType = RemoteSetting<int>("BrowserRemoteSortType", "0");
    params.browserSortRemoteListing = RemoteSetting<bool>("BrowserSortRemoteListing", "false");
    // The window shows the transfers on its own page.
    params.managerFlags = orv::NET_MANAGER_OWN_TRANSFER_VIEW;
    try {
        m_netManager = std::make_unique<orv::NetManager>(params, ProgramWorkerFactory());
        auto windows = std::make_unique<orv::NetManagerWindows>(*m_netManager);
        windows->SetControlsFactory(std::make_unique<zdxThemedControlsObjectFactory>());
        m_netManager->SetWindows(std::move(windows));
        m_netPrompts = std::make_unique<orv::NetWindowPrompts>(this);
        m_netManager->SetPromptAnswerer(m_netPrompts.get());
    } catch (const std::bad_alloc&) {
        m_netManager.reset();
        return false;
    }
    // The tree lists the accounts it finds when it is made.
    const bool started = m_netManager->StartUp();
    AddRemotePages(*m_netManager);
    Bind(orvEVT_NET_LOGGING_EVENT, &ZandolinXFrame::OnNetLogging, this);
    Bind(orvEVT_NET_PROTOCOL_EVENT, &ZandolinXFrame::OnNetProtocolAnswer, this);
    m_remoteFiles = std::make_shared<orv::NetRemoteFiles>(*m_netManager);
    orv::SetProgramRemoteFiles(m_remoteFiles);
    return started;
}

void ZandolinXFrame::RemoteFilesShutDown()
{
    if (!m_remoteFiles)
        return;
    orv::SetProgramRemoteFiles(nullptr);
    m_remoteFiles->Close();
    m_remoteFiles.reset();
}

bool ZandolinXFrame::NetShutDown()
{
    RemoteFilesShutDown();
    if (!m_netManager)
        return true;
    m_netManager->ShutDown();
    return m_netManager->IsShutdownComplete();
}
