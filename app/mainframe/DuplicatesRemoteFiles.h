// The find-duplicates window's own remote-files manager: made with the main manager's
// start-up parameters and given a copy of its accounts, then again whenever the main
// window's accounts change, so that accounts applied in this run and not saved yet
// are served too. Its requests never queue behind the main window's. It goes with the
// window: the remote files close, the manager shuts down and waits for its workers.
#pragma once

#include "duplicates/FindDuplicatesRemote.h"

#include <memory>

class wxWindow;

namespace orv {
class NetManager;
class NetRemoteFiles;
class NetWindowPrompts;
} // namespace orv

class DuplicatesRemoteFiles : public zdxFindDuplicatesRemote
{
public:
    // Questions for passwords and host keys are asked over parent.
    DuplicatesRemoteFiles(const orv::NetManager& main, wxWindow* parent);
    ~DuplicatesRemoteFiles() override;
    DuplicatesRemoteFiles(const DuplicatesRemoteFiles&) = delete;
    DuplicatesRemoteFiles& operator=(const DuplicatesRemoteFiles&) = delete;

    std::shared_ptr<orv::RemoteFiles> Files() const override;
    const orv::NetManager* Manager() const { return m_manager.get(); }
    // The main manager's accounts for the next requests; the logged-in workers of a
    // changed account take its new settings.
    void TakeAccounts(const orv::NetManager& main);

private:
    std::unique_ptr<orv::NetWindowPrompts> m_prompts; // outlives the manager
    std::unique_ptr<orv::NetManager> m_manager;
    std::shared_ptr<orv::NetRemoteFiles> m_files;
};
