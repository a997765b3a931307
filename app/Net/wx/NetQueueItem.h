// One row of the transfer queue: the file's name, a state text, a detail line, a
// progress gauge and a cancel button, all made through the queue's factory. What it
// shows comes from its TransferRowState.
#pragma once

#include "Net/wx/model/TransferRowState.h"

#include <wx/panel.h>

class wxBitmapButton;
class wxGauge;
class wxStaticText;

namespace orv {

class NetQueueControl;

class NetQueueItem : public wxPanel
{
public:
    static constexpr int ID_CANCEL_TRANSFER = 5101;

    NetQueueItem() = default;
    NetQueueItem(NetQueueControl* owner, int id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name = "panel");

    bool Create(NetQueueControl* owner, int id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name = "panel");

    // Shows the state's texts, gauge and button.
    void ShowState();

    orv::TransferRowState& State() { return m_state; }
    const orv::TransferRowState& State() const { return m_state; }
    bool IsFinished() const { return m_state.Finished(); }

    wxStaticText* GetFileText() const { return m_file; }
    wxStaticText* GetStatusText() const { return m_status; }
    wxStaticText* GetProgressText() const { return m_progress; }
    wxGauge* GetGauge() const { return m_gauge; }
    wxBitmapButton* GetCancelButton() const { return m_cancel; }

    // The 8 x 8 black cross on transparent of the cancel button.
    static wxBitmap CancelBitmap();

    wxString m_accountId;
    wxString m_handlerName;
    wxString m_threadId;
    wxString m_operationId;

private:
    NetQueueControl* m_owner = nullptr;
    wxStaticText* m_file = nullptr;
    wxStaticText* m_status = nullptr;
    wxStaticText* m_progress = nullptr;
    wxGauge* m_gauge = nullptr;
    wxBitmapButton* m_cancel = nullptr;
    orv::TransferRowState m_state;

    wxDECLARE_DYNAMIC_CLASS(NetQueueItem);
};

} // namespace orv
