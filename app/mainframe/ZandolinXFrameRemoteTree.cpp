// A remote folder listed into the children of a tree item whose data names the folder
// (its path) and the account (its name slot). The listing waits for the server, so it
// runs on a loader thread; the item is filled here once the answer is in.
#include "mainframe/ZandolinXFrame.h"

#include "mainframe/FramePlaces.h"
#include "mainframe/RemoteTreeFills.h"
#include "mainframe/stFTPTreeItem.h"

#include "Net/manager/RemoteFiles.h"

#include <wx/dirctrl.h>

#include <memory>

void ZandolinXFrame::BindRemoteTreeListing()
{
    m_remoteTreeFills = std::make_unique<RemoteTreeFills>();
    Bind(zdxEVT_LOAD_FTP_LIST, &ZandolinXFrame::OnLoadFTPDir, this);
}

bool ZandolinXFrame::ListDirToSMFTP(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    if (!tree || !item.IsOk() || !m_places || !m_places->Explorer() || !m_remoteTreeFills)
        return false;
    const auto* data = dynamic_cast<wxDirItemData*>(tree->GetItemData(item));
    if (!data || data->m_path.empty() || data->m_name.empty())
        return true;
    std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    if (!files)
        return false;
    return m_remoteTreeFills->Start(*tree, item, data->m_name, data->m_path, std::move(files));
}

void ZandolinXFrame::OnLoadFTPDir(orvCommandEvent& event)
{
    const std::unique_ptr<stFTPTreeItem> record(static_cast<stFTPTreeItem*>(event.GetClientData()));
    event.SetClientData(nullptr);
    // The item may have gone while the event waited: it is looked for, not followed.
    if (record && record->tree && FindTreeItem(*record->tree, record->item).IsOk())
        ListDirToSMFTP(record->tree, record->item);
}

std::size_t ZandolinXFrame::RemoteTreeListingsRunning() const
{
    return m_remoteTreeFills ? m_remoteTreeFills->Running() : 0;
}
