/*
 * Builds the manager from the program's settings and puts the sessions' remote files over it.
 * Connection settings are read on the interface thread into a locked copy, which the workers fetch
 * through a function. The host makes the manager, installs the remote files, and removes them
 * before the manager goes.
 */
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

// Workers connect on threads of their own, which never read the settings store: they
// take what the window's thread read last.
std::mutex g_connectionLock;
NetConnectionSettings g_connection;

// Returns a copy made under the lock, so a connecting worker never sees settings half replaced.
NetConnectionSettings TakenConnectionSettings()
{
    std::lock_guard<std::mutex> hold(g_connectionLock);
    return g_connection;
}

} // namespace

NET_MANAGER_PARAMS ProgramNetManagerParams()
{
    const zdConfig& settings = *zdConfig::Instance();
    NET_MANAGER_PARAMS params;
    // The same descriptor later serves both the account merge and the manager, so the two agree on
    // the store.
    params.accountStoreDescriptor = ProgramAccountStoreDescriptor();
    params.dialogSortType = settings.m_dialogSortType;
    params.dialogCloseAfterTransfer = settings.m_dialogCloseAfterTransfer;
    params.dialogHideRemoteDirectories = settings.m_dialogHideRemoteDirectories;
    params.dialogLastAccount = settings.m_dialogLastAccount;
    params.dialogSortRemoteListing = settings.m_dialogSortRemoteListing;
    params.browserCollapseTree = settings.m_browserCollapseTree;
    params.browserHideRemoteDirectories = settings.m_browserHideRemoteDirectories;
    params.browserLastAccount = settings.m_browserLastAccount;
    params.browserLocalSortType = settings.m_browserLocalSortType;
    params.browserRemoteSortType = settings.m_browserRemoteSortType;
    params.browserSortRemoteListing = settings.m_browserSortRemoteListing;
    return params;
}

void TakeProgramConnectionSettings()
{
    // Read before the lock is taken, so workers wait only for the assignment and not for the
    // settings store.
    const NetConnectionSettings connection = ProgramConnectionSettings();
    std::lock_guard<std::mutex> hold(g_connectionLock);
    g_connection = connection;
}

NetManager::WorkerFactory ProgramWorkerFactory()
{
    // Filled before the factory is handed out; otherwise the first connections would get default
    // settings.
    TakeProgramConnectionSettings();
    return [](const AccountSettings& account, std::shared_ptr<wxEvtHandler> handler) {
        // The function is passed, not its result, so settings taken later still reach new
        // connections.
        return ThreadFactory(account, std::move(handler), &TakenConnectionSettings);
    };
}

std::unique_ptr<NetManager> MakeProgramNetManager(const NET_MANAGER_PARAMS& params)
{
    // Cannot fail: the network library starts at its first use.
    NetManager::ClassInit(zdConfig::TempPath(false));
    ApplyKeyringTimeLimit();
    // Must come before the manager is made, so that it finds the merged accounts in its store.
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
    // Makes a second call harmless, since the first leaves the pointer empty.
    if (!files)
        return;
    // Uninstalled before closing, so that nobody newly asking for the program's remote files gets
    // a closed object.
    SetProgramRemoteFiles(nullptr);
    files->Close();
    files.reset();
}

} // namespace orv
