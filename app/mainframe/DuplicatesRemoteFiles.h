// The find-duplicates window's own remote-files manager: made with the main manager's
// start-up parameters and given a copy of its accounts, and again each time the main
// manager's accounts are replaced (the Account Manager applied them), so that accounts
// applied in this run and not saved yet are served too. Its requests never queue
// behind the main window's; its remote file dialog, over the window, picks the window's
// remote folders. It goes with the window: the remote files close, the manager shuts
// down and waits for its workers. The main manager may go first: it holds this
// object's subscription weakly.
#pragma once

#include "duplicates/FindDuplicatesRemote.h"

#include <wx/event.h>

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
    DuplicatesRemoteFiles(orv::NetManager& main, wxWindow* parent);
    ~DuplicatesRemoteFiles() override;
    DuplicatesRemoteFiles(const DuplicatesRemoteFiles&) = delete;
    DuplicatesRemoteFiles& operator=(const DuplicatesRemoteFiles&) = delete;

    std::shared_ptr<orv::RemoteFiles> Files() const override;
    orv::NetManager* Manager() const override { return m_manager.get(); }

private:
    std::unique_ptr<orv::NetWindowPrompts> m_prompts; // outlives the manager
    wxEvtHandler m_accountEvents;                     // the main manager's account changes
    std::unique_ptr<orv::NetManager> m_manager;
    std::shared_ptr<orv::NetRemoteFiles> m_files;
};
