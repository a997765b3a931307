// The remote folder listings into tree items under way. Each runs on a loader thread;
// its answer comes back here, on the interface thread, and fills its item only while
// the tree and the item still exist: a tree closed or an item deleted meanwhile is
// never touched. Interface thread only.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/event.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <atomic>
#include <map>
#include <memory>

namespace orv {
class NetEventRelay;
}
struct stFTPDirListed;

class RemoteTreeFills : public wxEvtHandler
{
public:
    RemoteTreeFills();
    // Answers still to come are dropped, and their listings are asked to stop.
    ~RemoteTreeFills() override;
    RemoteTreeFills(const RemoteTreeFills&) = delete;
    RemoteTreeFills& operator=(const RemoteTreeFills&) = delete;

    // Lists the folder itemPath stands for on the loader thread; its entries become
    // item's children when the answer is in. False when no loader could start.
    bool Start(wxTreeCtrl& tree, const wxTreeItemId& item, const wxString& accountId,
               const wxString& itemPath, std::shared_ptr<orv::RemoteFiles> files);

    // Listings whose answer has not been handled yet.
    std::size_t Running() const { return m_pending.size(); }

private:
    struct Pending
    {
        wxWeakRef<wxTreeCtrl> tree;
        wxTreeItemId item;
        wxString accountId;
        wxString itemPath;
    };

    void OnListed(wxThreadEvent& event);
    void Fill(const Pending& pending, const stFTPDirListed& answer);

    std::map<unsigned long, Pending> m_pending; // by token
    unsigned long m_nextToken = 1;
    std::shared_ptr<orv::NetEventRelay> m_relay;
    std::shared_ptr<std::atomic<bool>> m_closing;
};

// item when tree still holds it, else an invalid id; item itself is only compared,
// never followed, so it may be one of an item deleted already.
wxTreeItemId FindTreeItem(const wxTreeCtrl& tree, const wxTreeItemId& item);
