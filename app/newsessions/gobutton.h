// The small panel that carries a Go (Start) tool beside the address bars. It starts
// nothing itself: it asks its parent, the main panel, to start the comparison or to
// move the focus on. Unusable until its owner enables it.
#pragma once

#include <wx/panel.h>

class wxAuiToolBar;
class wxBoxSizer;

enum
{
    ID_GO_TOOLBAR = 10009,
    ID_GO_TOOL = 10019
};

class gobutton : public wxPanel
{
public:
    gobutton() = default;
    gobutton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init();
    void CreateControls();
    // A square toolbar of size pixels.
    void InitGoBtnSize(int size, int padding);
    void EnableAllControls() { SetUsable(true); }
    void DisableAllControls() { SetUsable(false); }
    bool IsUsable() const { return m_enabled; }
    void StartCompareProcess();
    void ChangeTabFocus(int unused);
    // Key-down and character events of the toolbar; a press starts once.
    void ProcessKeyDown(wxKeyEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }
    static bool ShowToolTips() { return true; }
    wxAuiToolBar* GetToolBar() const { return m_toolBar; }

private:
    void SetUsable(bool usable);
    void OnBtnGoClick(wxCommandEvent& event);
    void OnBtnGoUpdate(wxUpdateUIEvent& event) { event.Enable(m_enabled); }
    void OnKeyDown(wxKeyEvent& event) { ProcessKeyDown(event); }
    void OnChar(wxKeyEvent& event);

    wxBoxSizer* m_sizer = nullptr;
    wxAuiToolBar* m_toolBar = nullptr;
    bool m_enabled = false;

    wxDECLARE_DYNAMIC_CLASS(gobutton);
    wxDECLARE_EVENT_TABLE();
};
