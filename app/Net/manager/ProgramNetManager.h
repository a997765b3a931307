// The program's remote-files manager as the main window and a run without a window
// both start it: the accounts of the store the settings name, workers over the
// program's connection settings, and the sessions' remote files (ProgramRemoteFiles)
// over it, taken away again before the manager shuts down.
#pragma once

#include "Net/manager/NetManager.h"
#include "Net/manager/NetManagerParams.h"

#include <memory>

namespace orv {

class NetRemoteFiles;

// The account store and the windows' options the settings' "Remote Settings" hold;
// the host adds its event handler, its windows' parent and its flags. Reads the
// settings store.
NET_MANAGER_PARAMS ProgramNetManagerParams();

// The workers over the program's connection settings: each new connection takes them
// as they were read last (here, and by TakeProgramConnectionSettings).
NetManager::WorkerFactory ProgramWorkerFactory();
// Reads the connection settings again for the connections made from now on, as when
// the Preferences have changed them. Interface thread.
void TakeProgramConnectionSettings();

// The manager of params over the program's workers; throws std::bad_alloc. Downloads
// go to the run's private folder (or one the library makes); once every manager has
// gone, the host calls NetManager::ClassCleanup. Accounts an earlier run left at the
// other place come into the store first (ProgramAccountStore.h).
std::unique_ptr<NetManager> MakeProgramNetManager(const NET_MANAGER_PARAMS& params);

// The sessions' remote files over manager, installed as the program's. Interface
// thread; the manager must live until they are removed.
std::shared_ptr<NetRemoteFiles> InstallProgramRemoteFiles(NetManager& manager);
// Uninstalls and closes them (waiting requests answer false); files is left empty.
void RemoveProgramRemoteFiles(std::shared_ptr<NetRemoteFiles>& files);

} // namespace orv
