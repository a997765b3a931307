// The scrolling list of remote transfers: one row per transferred file, keyed by
// operation id, made on the file's first begin event (13022) and driven by its
// progress (13016) and end (13023) events, which the manager delivers. The files of
// a batch share its operation id: a begin after the operation's row has ended is
// the batch's next file and gets a row of its own. New rows come first;
// finished ones move to the end, and Clear List removes them. A row's cancel button
// aborts its operation on its worker.
//
// Progress redraws are throttled across every queue of the process (one a second);
// the end of a transfer is never held back. User-interface thread only.
#pragma once

#include <wx/scrolwin.h>

#include <map>

class orvCommandEvent;

namespace orv {

class ControlsObjectFactory;
class NetManager;
class NetQueueItem;

class NetQueueControl : public wxScrolledWindow
{
public:
    static constexpr int ID_CLEAR_LIST = 20000;

    NetQueueControl();
    NetQueueControl(orv::ControlsObjectFactory* factory, orv::NetManager* manager, wxWindow* parent,
                    int id, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& name = "panel");
    ~NetQueueControl() override;

    bool Create(orv::ControlsObjectFactory* factory, orv::NetManager* manager, wxWindow* parent,
                int id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name = "panel");

    // Removes every finished row.
    void ClearList();
    // Withdraws the subscription; the manager calls it before it goes, and the queue
    // does when it goes first.
    void ReleaseManager();

    const wxString& GetHandlerName() const { return m_handlerName; }
    orv::ControlsObjectFactory& GetFactory() const { return *m_factory; }
    // The operation's latest row, or null.
    NetQueueItem* FindRow(const wxString& operationId) const;
    const std::multimap<wxString, NetQueueItem*>& Rows() const { return m_rows; }

private:
    void OnProgressResponse(orvCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnClearList(wxCommandEvent& event);
    void OnDelayedClearList(wxCommandEvent& event);
    void OnBtnCancel(wxCommandEvent& event);
    void PlaceRow(NetQueueItem* row, bool atTop);

    orv::ControlsObjectFactory* m_factory = nullptr;
    orv::NetManager* m_manager = nullptr;
    wxString m_handlerName;
    std::multimap<wxString, NetQueueItem*> m_rows;

    wxDECLARE_DYNAMIC_CLASS(NetQueueControl);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orv
