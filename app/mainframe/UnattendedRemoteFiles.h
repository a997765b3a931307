// The program's remote files for a run without a window, while the object lives: the
// program's manager with the accounts of its store, and the sessions' remote files
// over it. Nobody answers a worker's question in such a run, so a login that needs
// one (a host key not accepted before, a password not saved) is refused.
//
// Threads: made and destroyed on the thread that started the toolkit; the answers to
// remote requests are its queued events, which whoever waits there handles.
#pragma once

#include "Net/accounts/AccountList.h"

#include <memory>

namespace orv {
class NetManager;
class NetRemoteFiles;
} // namespace orv

class UnattendedRemoteFiles
{
public:
    // Without memory for the manager the program has no remote files, and its sides
    // say so.
    UnattendedRemoteFiles();
    ~UnattendedRemoteFiles();
    UnattendedRemoteFiles(const UnattendedRemoteFiles&) = delete;
    UnattendedRemoteFiles& operator=(const UnattendedRemoteFiles&) = delete;

    // The accounts the run read; none without remote files.
    orv::AccountList Accounts() const;

private:
    std::unique_ptr<orv::NetManager> m_manager;
    std::shared_ptr<orv::NetRemoteFiles> m_files;
};
