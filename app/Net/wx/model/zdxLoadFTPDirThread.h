// The loader thread of a remote folder tree: lists one item's folder on the server and
// queues the outcome back to the interface thread, which fills the item. The item
// itself never leaves the interface thread: the record names it by a token, so the
// loader touches no window.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "Net/wx/model/RemoteTreeChildren.h"

#include <wx/event.h>
#include <wx/thread.h>

#include <memory>
#include <vector>

// One listing; owned by the loader, which deletes it.
struct stFTPLoadDir
{
    std::shared_ptr<orv::RemoteFiles> files;
    wxString accountId;
    wxString itemPath; // the item's path, as RemoteTreeItemFolder reads it
    unsigned long token = 0;
    // Gets the answer: a wxThreadEvent whose payload is an stFTPDirListed. Shared, so
    // that the interface side can let go of it (a relay) before the loader ends.
    std::shared_ptr<wxEvtHandler> reply;
    orv::RemoteStop stop;
};

// The answer of one listing.
struct stFTPDirListed
{
    unsigned long token = 0;
    bool listed = false;
    std::vector<orv::RemoteTreeChild> children;
    wxString error;
};

// The answer event's id (wxEVT_THREAD).
constexpr int zdxFTP_DIR_LISTED = 29100;

// Loader thread: lists the record's folder, queues the answer to its reply handler and
// deletes the record. A null record does nothing. Returns 0.
int ListDirToSMFTPThread(void* params);

class zdxLoadFTPDirThread : public wxThread
{
public:
    // Detached: it deletes itself once Entry returned.
    explicit zdxLoadFTPDirThread(stFTPLoadDir* params);

    // Starts the listing on a thread of its own; false, with the record deleted and no
    // answer to come, when no thread could be started.
    static bool Start(std::unique_ptr<stFTPLoadDir> params);

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    stFTPLoadDir* m_pParams; // owned until Entry hands it on
};
