// The session notebook of a document-parent frame (wxAuiMDIParentFrame), with the
// notebook's behaviour of zdAuiNotebook: a frame hands it out from its
// OnCreateClient. A child frame that refuses to close keeps its tab and no
// PAGE_CLOSED is sent for it.
#pragma once

#include <wx/aui/tabmdi.h>

class zdAuiMDIClientWindow : public wxAuiMDIClientWindow
{
public:
    // id: the notebook's own, moved off the tab strips' range when it falls there.
    explicit zdAuiMDIClientWindow(wxAuiMDIParentFrame* parent, wxWindowID id = wxID_ANY,
                                  long style = wxVSCROLL | wxHSCROLL);

    bool CreateClient(wxAuiMDIParentFrame* parent, long style = wxVSCROLL | wxHSCROLL) override;

protected:
    void AddChild(wxWindowBase* child) override;

private:
    void OnPageClose(wxAuiNotebookEvent& event);

    wxWindowID id_;
};
