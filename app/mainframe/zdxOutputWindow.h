// The "Output Window" pane: a notebook of two output lists ("Output" and "Output 2")
// and the remote transfer queue's page. One list is current and takes what is written;
// picking the transfer page keeps the list that was current. User-interface thread only.
#pragma once

#include <wx/panel.h>

class OUTWINSTRUCT;
class wxAuiNotebookEvent;
class zdxListBox;
namespace orv {
class NetManager;
}
namespace orvThemes {
class orvAuiNotebook;
class orvPanel;
} // namespace orvThemes

class zdxOutputWindow : public wxPanel
{
public:
    static constexpr int kNotebookId = 20004;
    static constexpr int kListIds[2] = {20005, 20006};

    explicit zdxOutputWindow(wxWindow* parent);

    // Appends text to the current list and shows its last row (scrolling on) or its
    // first row.
    void Write(const wxString& text, OUTWINSTRUCT* record, bool noSeparator);
    void Clear();
    bool HasRows() const;
    // Every row of the current list, each ended by CR LF.
    wxString Text() const;
    zdxListBox* CurrentList() const { return m_current; }
    zdxListBox* List(int index) const { return m_lists[index]; }
    orvThemes::orvAuiNotebook* Notebook() const { return m_notebook; }
    // The manager's transfer queue fills the "Remote Transfers" page.
    void ShowTransferQueue(orv::NetManager& manager);

    bool Scrolling() const { return m_scroll; }
    void SetScrolling(bool scroll) { m_scroll = scroll; }

private:
    void OnPageChanged(wxAuiNotebookEvent& event);
    // With scrolling on, the current list's last row in view.
    void ShowLastRow();

    orvThemes::orvAuiNotebook* m_notebook = nullptr;
    zdxListBox* m_lists[2] = {};
    zdxListBox* m_current = nullptr;
    orvThemes::orvPanel* m_transfers = nullptr;
    bool m_scroll = true;
};
