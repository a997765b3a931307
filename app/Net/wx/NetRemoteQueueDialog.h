// The free-floating "Uploads/Downloads" window: the manager's one transfer queue with
// a Clear List button under it. The queue usually lives in a pane of the host; while
// this window is shown it holds the queue, and it hands it back when it is closed.
// Closing only hides the window; the manager shows the same one again.
#pragma once

#include "common/orvDialog.h"

#include <wx/weakref.h>

namespace orv {

class NetManager;
class NetQueueControl;

class NetRemoteQueueDialog : public orvDialog
{
public:
    static constexpr int ID_NETREMOTEQUEUEDIALOG = 10076;
    static constexpr int ID_BUTTON_CLEARLIST = 10086;

    NetRemoteQueueDialog() = default;
    NetRemoteQueueDialog(NetManager* manager, wxWindow* parent, int id = ID_NETREMOTEQUEUEDIALOG,
                         const wxString& caption = wxString(),
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(500, 300),
                         long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                      wxTAB_TRAVERSAL);
    ~NetRemoteQueueDialog() override;

    bool Create(NetManager* manager, wxWindow* parent, int id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);
    bool Show(bool show = true) override;

    NetQueueControl* GetQueueControl() const { return m_queueControl.get(); }

private:
    void CreateControls();
    void TakeQueue();
    void GiveQueueBack();
    void OnCloseWindow(wxCloseEvent& event);
    void OnBtnClearList(wxCommandEvent& event);

    NetManager* m_netManager = nullptr;
    wxWeakRef<NetQueueControl> m_queueControl;
    wxWeakRef<wxWindow> m_queueHome; // where the queue lives while this window is hidden

    wxDECLARE_DYNAMIC_CLASS(NetRemoteQueueDialog);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orv
