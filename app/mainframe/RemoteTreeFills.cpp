#include "mainframe/RemoteTreeFills.h"

#include "Net/workers/NetEventRelay.h"
#include "Net/wx/model/zdxLoadFTPDirThread.h"

#include <wx/dirctrl.h>

namespace {

wxTreeItemId FindBelow(const wxTreeCtrl& tree, const wxTreeItemId& parent,
                       const wxTreeItemId& wanted)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie)) {
        if (child == wanted)
            return child;
        const wxTreeItemId found = FindBelow(tree, child, wanted);
        if (found.IsOk())
            return found;
    }
    return {};
}

} // namespace

wxTreeItemId FindTreeItem(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    const wxTreeItemId root = tree.GetRootItem();
    if (!item.IsOk() || !root.IsOk())
        return {};
    return root == item ? root : FindBelow(tree, root, item);
}

RemoteTreeFills::RemoteTreeFills()
    : m_relay(std::make_shared<orv::NetEventRelay>(this)),
      m_closing(std::make_shared<std::atomic<bool>>(false))
{
    Bind(wxEVT_THREAD, &RemoteTreeFills::OnListed, this, zdxFTP_DIR_LISTED);
}

RemoteTreeFills::~RemoteTreeFills()
{
    m_closing->store(true);
    m_relay->Detach();
}

bool RemoteTreeFills::Start(wxTreeCtrl& tree, const wxTreeItemId& item, const wxString& accountId,
                            const wxString& itemPath, std::shared_ptr<orv::RemoteFiles> files)
{
    const unsigned long token = m_nextToken++;
    auto load = std::make_unique<stFTPLoadDir>();
    load->files = std::move(files);
    load->accountId = accountId;
    load->itemPath = itemPath;
    load->token = token;
    load->reply = m_relay;
    load->stop = [closing = m_closing] { return closing->load(); };
    m_pending[token] = {&tree, item, accountId, itemPath};
    if (zdxLoadFTPDirThread::Start(std::move(load)))
        return true;
    m_pending.erase(token);
    return false;
}

void RemoteTreeFills::OnListed(wxThreadEvent& event)
{
    const stFTPDirListed answer = event.GetPayload<stFTPDirListed>();
    const auto found = m_pending.find(answer.token);
    if (found == m_pending.end())
        return;
    const Pending pending = found->second;
    m_pending.erase(found);
    Fill(pending, answer);
}

void RemoteTreeFills::Fill(const Pending& pending, const stFTPDirListed& answer)
{
    wxTreeCtrl* tree = pending.tree.get();
    if (!tree)
        return;
    const wxTreeItemId item = FindTreeItem(*tree, pending.item);
    // Another item made where a deleted one was is filled only when it stands for the
    // same folder of the same account.
    const auto* data =
        item.IsOk() ? dynamic_cast<wxDirItemData*>(tree->GetItemData(item)) : nullptr;
    if (!data || data->m_path != pending.itemPath || data->m_name != pending.accountId)
        return;
    tree->DeleteChildren(item);
    if (!answer.listed)
        return;
    for (const orv::RemoteTreeChild& entry : answer.children) {
        const int image = entry.folder ? wxFileIconsTable::folder : wxFileIconsTable::file;
        const wxTreeItemId child =
            tree->AppendItem(item, entry.name, image, image,
                             new wxDirItemData(entry.path, pending.accountId, entry.folder));
        if (entry.folder)
            tree->SetItemHasChildren(child, true);
    }
}
