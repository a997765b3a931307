// The remote tree's page of the workspace, the transfer queue's page of the output
// window, and the main window's entries in the tree's item menu.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "Net/forms/FileItem.h"
#include "Net/manager/NetManager.h"
#include "Net/wx/NetTreeControl.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "mainframe/RemoteItemMenu.h"
#include "mainframe/zdxOutputWindow.h"
#include "menus/wx/CommandImages.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace {

void CustomizeNetItemMenu(const orv::FileItem& item, wxMenu* menu, void* data)
{
    const zdxMenuSession session = static_cast<ZandolinXFrame*>(data)->ActiveSession();
    const int mode = session.present ? session.mode : -1;
    for (const RemoteItemMenuEntry& entry : RemoteItemMenuEntries(item.type, mode)) {
        if (entry.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        auto* added = new wxMenuItem(menu, entry.id, entry.text);
        added->SetBitmap(zdBmpProvider::GetBmp16(entry.image, kIconNormal));
        menu->Append(added);
    }
}

} // namespace

void ZandolinXFrame::AddRemotePages(orv::NetManager& manager)
{
    if (m_output)
        m_output->ShowTransferQueue(manager);
    if (!m_workspace)
        return;
    const wxString caption = _("Remote");
    for (size_t page = 0; page < m_workspace->GetPageCount(); ++page) {
        if (m_workspace->GetPageText(page) != caption)
            continue;
        const bool selected = m_workspace->GetSelection() == static_cast<int>(page);
        m_workspace->DeletePage(page);
        const zdConfig& settings = *zdConfig::Instance();
        if (settings.m_locksFtp)
            return;
        wxWindow* tree = manager.GetNetTreeControl(m_workspace, 0, CustomizeNetItemMenu, this);
        if (!tree)
            return;
        if (settings.m_ftpExplorer > 0)
            m_workspace->InsertPage(page, tree, caption, selected);
        else
            tree->Hide();
        return;
    }
}

void ZandolinXFrame::ShowRemotePage(bool shown)
{
    if (!m_workspace || !m_netManager || zdConfig::Instance()->m_locksFtp)
        return;
    wxWindow* tree = m_netManager->GetNetTreeControl(m_workspace, 0, CustomizeNetItemMenu, this);
    if (!tree)
        return;
    const int page = m_workspace->GetPageIndex(tree);
    if (shown && page == wxNOT_FOUND) {
        m_workspace->AddPage(tree, _("Remote"));
    } else if (!shown && page != wxNOT_FOUND) {
        m_workspace->RemovePage(static_cast<size_t>(page));
        tree->Hide();
    }
}
