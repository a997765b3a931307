#include "Net/manager/ProgramNetManager.h"

#include "Config/zdConfig.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/manager/ProgramAccountStore.h"
#include "Net/manager/ProgramConnectionSettings.h"
#include "Net/manager/RemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"

#include <mutex>

namespace orv {

namespace {

const char* const kRemoteSettings = "Remote Settings";

// Workers connect on threads of their own, which never read the settings store: they
// take what the window's thread read last.
std::mutex g_connectionLock;
NetConnectionSettings g_connection;

NetConnectionSettings TakenConnectionSettings()
{
    std::lock_guard<std::mutex> hold(g_connectionLock);
    return g_connection;
}

template <typename T> T RemoteSetting(const char* key, const char* defaultText)
{
    T value{};
    zdConfig::Instance()->LoadSetting(value, kRemoteSettings, key, defaultText, "", "", ZD_MAIN);
    return value;
}

} // namespace

NET_MANAGER_PARAMS ProgramNetManagerParams()
{
    NET_MANAGER_PARAMS params;
    params.accountStoreDescriptor = ProgramAccountStoreDescriptor();
    params.dialogSortType = RemoteSetting<int>("DialogSortType", "0");
    params.dialogCloseAfterTransfer = RemoteSetting<bool>("DialogCloseAfterTransfer", "false");
    params.dialogHideRemoteDirectories =
        RemoteSetting<bool>("DialogHideRemoteDirectories", "false");
    params.dialogLastAccount = RemoteSetting<wxString>("DialogLastAccount", "");
    params.dialogSortRemoteListing = RemoteSetting<bool>("DialogSortRemoteListing", "false");
    // The browser's own settings as the settings catalogue gives them: the local folder
    // tree starts hidden.
    params.browserCollapseTree = zdConfig::Instance()->m_browserCollapseTree;
    params.browserHideRemoteDirectories =
        RemoteSetting<bool>("BrowserHideRemoteDirectories", "false");
    params.browserLastAccount = RemoteSetting<wxString>("BrowserLastAccount", "");
    params.browserLocalSortType = RemoteSetting<int>("BrowserLocalSortType", "0");
    params.browserRemoteSortType = RemoteSetting<int>("BrowserRemoteSortType", "0");
    params.browserSortRemoteListing = zdConfig::Instance()->m_browserSortRemoteListing;
    return params;
}

void TakeProgramConnectionSettings()
{
    const NetConnectionSettings connection = ProgramConnectionSettings();
    std::lock_guard<std::mutex> hold(g_connectionLock);
    g_connection = connection;
}

NetManager::WorkerFactory ProgramWorkerFactory()
{
    TakeProgramConnectionSettings();
    return [](const AccountSettings& account, std::shared_ptr<wxEvtHandler> handler) {
        return ThreadFactory(account, std::move(handler), &TakenConnectionSettings);
    };
}

std::unique_ptr<NetManager> MakeProgramNetManager(const NET_MANAGER_PARAMS& params)
{
    // Cannot fail: the network library starts at its first use.
    NetManager::ClassInit(zdConfig::TempPath(false));
    ApplyKeyringTimeLimit();
    TakeOverAccountsLeftElsewhere(params.accountStoreDescriptor);
    return std::make_unique<NetManager>(params, ProgramWorkerFactory());
}

std::shared_ptr<NetRemoteFiles> InstallProgramRemoteFiles(NetManager& manager)
{
    auto files = std::make_shared<NetRemoteFiles>(manager);
    SetProgramRemoteFiles(files);
    return files;
}

void RemoveProgramRemoteFiles(std::shared_ptr<NetRemoteFiles>& files)
{
    if (!files)
        return;
    SetProgramRemoteFiles(nullptr);
    files->Close();
    files.reset();
}

} // namespace orv
