#include "Net/wx/NetManagerWindows.h"

#include "Net/NetEventData.h"
#include "Net/NetEventIds.h"
#include "Net/NetEvents.h"
#include "Net/NetManager.h"
#include "common/CommonEvents.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace orv {

NetManagerWindows::NetManagerWindows(NetManager& manager,
                                     std::unique_ptr<ControlsObjectFactory> factory)
    : m_manager(manager),
      m_factory(factory ? std::move(factory) : std::make_unique<ControlsObjectFactory>())
{
}

NetManagerWindows::~NetManagerWindows() = default;

bool NetManagerWindows::ShowNetAccountManager(wxWindow*, const wxString&, bool)
{
    ErrorMsg(_("The account manager is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetOpenDialog(wxWindow*, const NET_SHOW_FILEDLG_PARAMS&)
{
    ErrorMsg(_("The remote file dialog is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetSaveAsDialog(wxWindow*, const wxString&, const wxString&,
                                            const wxString&, const wxString&,
                                            const NET_SHOW_FILEDLG_PARAMS&)
{
    ErrorMsg(_("The remote file dialog is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetBrowserDialog(wxWindow*, const wxString&, const wxString&, bool)
{
    ErrorMsg(_("The remote browser is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetRemoteQueueDialog(wxWindow*)
{
    ErrorMsg(_("The transfer window is not available yet."));
    return true;
}

NetTreeControl* NetManagerWindows::GetNetTreeControl(wxWindow* parent, unsigned flags,
                                                     NetTreeMenuCallback callback, void* data)
{
    if (!m_tree) {
        m_tree = m_factory->CreateNetTreeControl(&m_manager, parent, NetTreeControl::kWindowId,
                                                 wxDefaultPosition, wxDefaultSize,
                                                 NetTreeControl::kStyle);
        if (!m_tree)
            return nullptr;
        m_manager.RegisterForEvents(m_tree->GetHandlerName(), m_tree->GetEventHandler(),
                                    {orvID_NET_ACCOUNTS_ALL, orvID_NET_PROTOCOL_ALL});
    }
    m_tree->SetMenuCallback(callback, data);
    m_tree->SetFlags(flags);
    return m_tree;
}

NetQueueControl* NetManagerWindows::GetNetQueueControl(wxWindow* parent)
{
    if (!m_queue) {
        m_queue = m_factory->CreateNetQueueControl(&m_manager, parent, wxID_ANY, wxDefaultPosition,
                                                   wxDefaultSize);
        if (!m_queue)
            return nullptr;
        m_manager.RegisterForEvents(m_queue->GetHandlerName(), m_queue->GetEventHandler(),
                                    {orvID_NET_PROTOCOL_PROGRESS, orvID_NET_PROTOCOL_PROGRESS_BEGIN,
                                     orvID_NET_PROTOCOL_PROGRESS_END});
    }
    return m_queue;
}

void NetManagerWindows::FileDialogDestroyed() {}

void NetManagerWindows::CloseProgressDialog() {}

void NetManagerWindows::SetPathOpenContainingFolder(const wxString&, const wxString&) {}

void NetManagerWindows::TransferProgress(int id, const NetEventData& progress, bool managerRequest,
                                         bool /*showWindow*/)
{
    if (!managerRequest && (!m_tree || progress.handlerName != m_tree->GetHandlerName()))
        return;
    if (m_queue)
        QueueCommandEvent(m_queue->GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT, id,
                          new NetEventData(progress));
}

void NetManagerWindows::DestroyDialogs() {}

} // namespace orv
