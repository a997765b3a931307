#include "Net/wx/NetQueueControl.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThread.h"
#include "Net/wx/ControlsObjectFactory.h"
#include "Net/wx/NetQueueItem.h"
#include "Net/wx/model/TransferProgressThrottle.h"
#include "common/UuidText.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <iterator>

namespace orv {

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueControl, wxScrolledWindow);

namespace {

wxDEFINE_EVENT(DELAYED_CLEAR_LIST_EVENT_TYPE, wxCommandEvent);

orv::TransferProgressThrottle& Throttle()
{
    static orv::TransferProgressThrottle throttle;
    return throttle;
}

} // namespace

NetQueueControl::NetQueueControl() : m_handlerName(orv::GenerateUUID()) {}

NetQueueControl::NetQueueControl(orv::ControlsObjectFactory* factory, orv::NetManager* manager,
                                 wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                 long style, const wxString& name)
    : m_handlerName(orv::GenerateUUID())
{
    Create(factory, manager, parent, id, pos, size, style, name);
}

// The manager would go on delivering to a gone control.
NetQueueControl::~NetQueueControl()
{
    ReleaseManager();
}

void NetQueueControl::ReleaseManager()
{
    if (m_manager)
        m_manager->UnregisterForEvents(m_handlerName);
    m_manager = nullptr;
    // The factory goes with the manager; an event queued before this makes no row.
    m_factory = nullptr;
}

bool NetQueueControl::Create(orv::ControlsObjectFactory* factory, orv::NetManager* manager,
                             wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name)
{
    m_factory = factory;
    m_manager = manager;
    if (!(style & (wxVSCROLL | wxHSCROLL)))
        style |= wxVSCROLL | wxHSCROLL;
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name))
        return false;
    SetMinSize(wxSize(400, 300));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetScrollRate(10, 10);
    SetSizer(new wxBoxSizer(wxVERTICAL));
    return true;
}

NetQueueItem* NetQueueControl::FindRow(const wxString& operationId) const
{
    const auto [first, last] = m_rows.equal_range(operationId);
    return first == last ? nullptr : std::prev(last)->second;
}

void NetQueueControl::OnProgressResponse(orvCommandEvent& event)
{
    const std::unique_ptr<orv::NetEventData> payload =
        orv::TakeClientObject<orv::NetEventData>(event);
    if (!payload || !m_factory)
        return;
    NetQueueItem* row = FindRow(payload->operationId);
    switch (event.GetId()) {
    case orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN:
        if (row && !row->IsFinished())
            return;
        row = m_factory->CreateNetQueueItem(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxBORDER_NONE | wxTAB_TRAVERSAL);
        row->m_accountId = payload->accountId;
        row->m_operationId = payload->operationId;
        row->m_handlerName = payload->handlerName;
        row->m_threadId = payload->workerId;
        m_rows.emplace(payload->operationId, row);
        row->State().Begin(*payload);
        row->ShowState();
        PlaceRow(row, true);
        return;
    case orv::orvID_NET_PROTOCOL_PROGRESS:
        if (!Throttle().Accept(!payload->success, wxDateTime::Now()) || !row || row->IsFinished())
            return;
        row->State().Progress(*payload);
        row->ShowState();
        if (row->IsFinished())
            PlaceRow(row, false);
        return;
    case orv::orvID_NET_PROTOCOL_PROGRESS_END:
        if (!row || row->IsFinished())
            return;
        row->State().End(*payload, wxDateTime::Now());
        row->ShowState();
        PlaceRow(row, false);
        return;
    }
}

// New rows go first, finished ones last, in the order in which they finished.
void NetQueueControl::PlaceRow(NetQueueItem* row, bool atTop)
{
    wxSizer* sizer = GetSizer();
    sizer->Detach(row);
    if (atTop)
        sizer->Insert(0, row, 0, wxEXPAND | wxALL, 1);
    else
        sizer->Add(row, 0, wxEXPAND | wxALL, 1);
    sizer->Layout();
    FitInside();
}

void NetQueueControl::ClearList()
{
    for (auto entry = m_rows.begin(); entry != m_rows.end();) {
        NetQueueItem* row = entry->second;
        if (!row->IsFinished()) {
            ++entry;
            continue;
        }
        GetSizer()->Detach(row);
        row->Destroy();
        entry = m_rows.erase(entry);
    }
    GetSizer()->Layout();
    Refresh();
    FitInside();
}

void NetQueueControl::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(ID_CLEAR_LIST, _("Clear List"));
    PopupMenu(&menu);
}

// Later, so the menu that chose it is gone before rows are destroyed.
void NetQueueControl::OnClearList(wxCommandEvent&)
{
    wxCommandEvent later(DELAYED_CLEAR_LIST_EVENT_TYPE, 0);
    GetEventHandler()->AddPendingEvent(later);
}

void NetQueueControl::OnDelayedClearList(wxCommandEvent&)
{
    ClearList();
}

void NetQueueControl::OnBtnCancel(wxCommandEvent& event)
{
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* row = source ? dynamic_cast<NetQueueItem*>(source->GetParent()) : nullptr;
    if (!row || !m_manager)
        return;
    wxString key = row->m_handlerName;
    // The manager registers the workers of its own requests per operation.
    if (key == m_manager->GetHandlerName())
        key += row->m_operationId;
    wxString workerId = row->m_threadId;
    if (orv::NetThread* worker =
            m_manager->GetRegisteredThread(row->m_accountId, key, workerId, false))
        worker->Abort(row->m_operationId);
}

// clang-format off
wxBEGIN_EVENT_TABLE(NetQueueControl, wxScrolledWindow)
    EVT_MENU(NetQueueControl::ID_CLEAR_LIST, NetQueueControl::OnClearList)
    EVT_CONTEXT_MENU(NetQueueControl::OnContextMenu)
    EVT_BUTTON(wxID_ANY, NetQueueControl::OnBtnCancel)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, orvEVT_NET_PROTOCOL_EVENT, NetQueueControl::OnProgressResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS, orvEVT_NET_PROTOCOL_EVENT, NetQueueControl::OnProgressResponse)
    EVT_ORV_COMMAND(orv::orvID_NET_PROTOCOL_PROGRESS_END, orvEVT_NET_PROTOCOL_EVENT, NetQueueControl::OnProgressResponse)
    EVT_COMMAND(wxID_ANY, DELAYED_CLEAR_LIST_EVENT_TYPE, NetQueueControl::OnDelayedClearList)
wxEND_EVENT_TABLE()
// clang-format on

} // namespace orv
