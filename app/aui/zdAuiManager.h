// The docking manager of a frame or window, over the toolkit's. Callers change
// pane records (found by their fixed names, captions apart) and call Update, which
// applies them: the toolkit lays out the docks, and panes carrying
// zdAui::optionAutoHide take no room there.
//
// The toolkit's Update, SavePerspective and LoadPerspective are not virtual: call
// them through this class. The perspective keeps each auto-hidden pane's panel
// size ("autow", "autoh") and escapes backslashes in names and captions.
#pragma once

#include <wx/aui/framemanager.h>

#include <map>

class zdAuiManager : public wxAuiManager
{
public:
    explicit zdAuiManager(wxWindow* managedWindow = nullptr,
                          unsigned int flags = wxAUI_MGR_DEFAULT);

    void Update();

    wxString SavePaneInfo(const wxAuiPaneInfo& pane) const;
    // Applies an entry as SavePaneInfo writes it to pane and to the auto-hide size
    // kept under the name the entry leaves pane with.
    void LoadPaneInfo(const wxString& entry, wxAuiPaneInfo& pane);
    wxString SavePerspective() const;
    // False, changing nothing, unless the header is "layout2". Panes the text does
    // not name end hidden. A pane keeps its current caption: the text's is the
    // language of the run that saved it.
    bool LoadPerspective(const wxString& perspective, bool update = true);

    // The width (left and right bars) or height (top and bottom) of a pane's
    // slide-out panel; -1, -1 until set.
    void SetAutoHideSize(const wxString& name, const wxSize& size);
    wxSize GetAutoHideSize(const wxString& name) const;

protected:
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

private:
    void ReleaseLeftCapture();

    std::map<wxString, wxSize> autoHideSizes_;

    wxDECLARE_EVENT_TABLE();
};
